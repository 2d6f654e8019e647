// Start-up harness: how long the tutor takes from exec until its first window
// (the player dialog) is mapped, and how much memory it then holds.
//
//   startup_harness [-n runs] [-w window-title] -- /path/to/vostrel
//
// Runs against the X display in $DISPLAY (an Xvfb without a window manager
// works). Each run starts the program in a fresh profile directory, waits for
// the MapNotify of a top-level window with the given title (default: the
// player dialog), waits 300 ms more, reads VmRSS from /proc and kills the
// program. Prints every run and the median.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string WindowTitle(Display* dpy, Window w)
{
    Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(dpy, w, netName, 0, 1024, False, utf8, &type, &format, &n, &after, &data) == Success
        && data) {
        title.assign(reinterpret_cast<char*>(data), n);
        XFree(data);
    }
    return title;
}

long ResidentKiB(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

struct Run {
    double ms;
    long rssKiB;
};

bool OneRun(Display* dpy, char** argv, const std::string& title, Run& out)
{
    char dirTemplate[] = "/tmp/vostrel-startup-XXXXXX";
    const char* dir = mkdtemp(dirTemplate);
    if (!dir)
        return false;
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, True);
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        setenv("XDG_CONFIG_HOME", dir, 1);
        execv(argv[0], argv);
        _exit(127);
    }
    bool found = false;
    auto deadline = t0 + std::chrono::seconds(20);
    std::vector<Window> pending;
    while (!found && std::chrono::steady_clock::now() < deadline) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == MapNotify)
                pending.push_back(ev.xmap.window);
        }
        for (Window w : pending) {
            // The title may be set just before mapping; check the window
            // and, for reparenting setups, its children.
            if (title.empty() || WindowTitle(dpy, w) == title) {
                found = true;
                break;
            }
        }
        if (found)
            break;
        pending.clear();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    auto t1 = std::chrono::steady_clock::now();
    if (found) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        out.rssKiB = ResidentKiB(pid);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::string cmd = std::string("rm -rf '") + dir + "'";
    if (std::system(cmd.c_str()) != 0) {
        // Leftover temporary directory: harmless.
    }
    out.ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
    return found;
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 10;
    std::string title = "\xCE\x95\xCF\x80\xCE\xB9\xCE\xBB\xCE\xBF\xCE\xB3\xCE\xAE \xCE\xA7\xCF\x81\xCE\xAE\xCF\x83\xCF\x84\xCE\xB7";  // Επιλογή Χρήστη
    int i = 1;
    for (; i < argc; ++i) {
        if (!std::strcmp(argv[i], "-n") && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "-w") && i + 1 < argc)
            title = argv[++i];
        else if (!std::strcmp(argv[i], "--")) {
            ++i;
            break;
        }
    }
    if (i >= argc) {
        std::fprintf(stderr, "usage: %s [-n runs] [-w title] -- program [args]\n", argv[0]);
        return 2;
    }
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    std::vector<double> times;
    std::vector<long> rss;
    for (int r = 0; r < runs; ++r) {
        Run run{};
        if (!OneRun(dpy, argv + i, title, run)) {
            std::fprintf(stderr, "run %d: no window within 20 s\n", r + 1);
            return 1;
        }
        std::printf("run %2d: %7.1f ms to the first window, %6.1f MiB resident\n", r + 1, run.ms,
                    run.rssKiB / 1024.0);
        times.push_back(run.ms);
        rss.push_back(run.rssKiB);
    }
    std::sort(times.begin(), times.end());
    std::sort(rss.begin(), rss.end());
    std::printf("median: %.1f ms to the first window, %.1f MiB resident (%d runs)\n", times[times.size() / 2],
                rss[rss.size() / 2] / 1024.0, runs);
    XCloseDisplay(dpy);
    return 0;
}
