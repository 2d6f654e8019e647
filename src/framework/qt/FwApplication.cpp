// The application's toolkit side: the settings made before the toolkit
// starts (the name the desktop knows the program by, the input method on
// Wayland), the toolkit's application object and its command line, the
// message loop, and the end of the desktop session (or a request to
// terminate): a signal is turned into an event of the loop through a pipe,
// and the program then closes the way its close box does.
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "framework/qt/FwDocView.h"
#include "framework/qt/FwPeer.h"
#include "framework/qt/FwToolkitTexts.h"

namespace {

bool IsSet(const char* name)
{
    const char* v = std::getenv(name);
    return v && *v;
}

bool MayUseWayland()
{
    if (IsSet("QT_QPA_PLATFORM"))
        return std::strstr(std::getenv("QT_QPA_PLATFORM"), "wayland") != nullptr;
    const char* session = std::getenv("XDG_SESSION_TYPE");
    return IsSet("WAYLAND_DISPLAY") || (session && std::strcmp(session, "wayland") == 0);
}

// Called once, before the application object of the toolkit exists.
void PrepareToolkit()
{
#ifdef TUTOR_APP_ID
    // Wayland compositors match the window to its desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(TUTOR_APP_ID));
#endif
    // The typing fields take every key as it comes; an input method has
    // nothing to compose for them. Without one named, Qt's Wayland client
    // speaks the compositor's text-input protocol, and on a compositor that
    // offers no seat it dereferences the missing seat as soon as a field is
    // painted. The compose input method avoids both and still composes dead
    // keys. It is chosen only where the toolkit may take Wayland (named, or
    // a Wayland session without a platform named), and an input method the
    // user names is kept.
    if (MayUseWayland() && !IsSet("QT_IM_MODULE"))
        setenv("QT_IM_MODULE", "compose", 1);
}

// The toolkit application lives for the whole process; its argc/argv must
// outlive it.
int g_argc = 0;
std::vector<std::string> g_argStore;
std::vector<char*> g_argv;

bool g_bInLoop = false;

// The toolkit's own command-line options (its documented ones), which it
// takes for itself: 1 when the option is followed by its value, 0 when it
// stands alone, -1 when it is none of them. "--opt" and "-opt=value" too.
int ToolkitOption(const char* arg)
{
    static const char* const kWithValue[] = {
        "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
        "qwindowtitle", "session", "display", "geometry", "style", "stylesheet", "name", "title", "visual",
        "fn", "font", "bg", "background", "fg", "foreground", "btn", "button", "im", "inputstyle", "ncols",
    };
    static const char* const kAlone[] = {
        "reverse", "widgetcount", "nograb", "dograb", "sync", "testability", "cmap",
    };
    static const char* const kOnlyWithEquals[] = {"qmljsdebugger", "dialogs", "fontengine", "darkmode"};
    if (!arg || arg[0] != '-' || arg[1] == 0)
        return -1;
    std::string opt = arg + (arg[1] == '-' ? 2 : 1);
    const std::size_t eq = opt.find('=');
    const bool bEquals = eq != std::string::npos;
    if (bEquals)
        opt.resize(eq);
    for (const char* o : kWithValue)
        if (opt == o)
            return bEquals ? 0 : 1;
    for (const char* o : kAlone)
        if (opt == o && !bEquals)
            return 0;
    for (const char* o : kOnlyWithEquals)
        if (opt == o && bEquals)
            return 0;
    return -1;
}

// ---------------------------------------------------------------- session end
int g_pipe[2] = {-1, -1};

void OnSignal(int)
{
    const char c = 1;
    ssize_t r = write(g_pipe[1], &c, 1);
    (void)r;
}

// What the signals lead to: every open modal box is cancelled, then the
// main window gets WM_CLOSE (or, without one, the message loop ends).
void EndSession()
{
    // Modal boxes first: each returns to the code that opened it as if
    // cancelled, and that code finishes before the window closes.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dlg = qobject_cast<QDialog*>(modal))
            dlg->reject();
        else
            modal->close();
        QTimer::singleShot(20, [] { EndSession(); });
        return;
    }
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->PostMessage(WM_CLOSE);
    else
        QCoreApplication::quit();
}

// Installs the handlers of SIGTERM, SIGHUP and SIGINT (once).
void InstallSessionEndHandlers()
{
    if (g_pipe[0] >= 0 || !QCoreApplication::instance())
        return;
    if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return;
    }
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char buf[16];
        while (read(g_pipe[0], buf, sizeof buf) > 0) {
        }
        EndSession();
    });
    struct sigaction sa = {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGHUP, SIGINT})
        sigaction(sig, &sa, nullptr);
}

}  // namespace

std::vector<std::string> FwStartToolkit(int argc, char** argv)
{
    // The command line the toolkit leaves when it is made here (it takes its
    // own options out of the copy it is given), else the one given.
    int n = argc;
    char** args = argv;
    if (!QApplication::instance()) {
        g_argStore.clear();
        for (int i = 0; i < argc; ++i)
            g_argStore.emplace_back(argv[i] ? argv[i] : "");
        if (g_argStore.empty())
            g_argStore.emplace_back("vostrel");
        g_argv.clear();
        for (auto& s : g_argStore)
            g_argv.push_back(s.data());
        g_argv.push_back(nullptr);
        g_argc = (int)g_argStore.size();
        PrepareToolkit();
        new QApplication(g_argc, g_argv.data());
        FwInstallToolkitTexts();
        // The loop ends with the main window, not with the last window shown.
        QApplication::setQuitOnLastWindowClosed(false);
        // The windows' default face: the sans family at the size of the
        // templates' 8-point font.
        QFont font(QString::fromLatin1(kFwSansFamily));
        font.setPixelSize(11);
        QApplication::setFont(font);
        InstallSessionEndHandlers();
        FwPrepareBeep();
        n = g_argc;
        args = g_argv.data();
    }
    std::vector<std::string> own;
    for (int i = 1; i < n; ++i) {
        const char* arg = args[i] ? args[i] : "";
        int nKind = ToolkitOption(arg);
        if (nKind >= 0)
            i += nKind;
        else
            own.emplace_back(arg);
    }
    return own;
}

int FwRunMainLoop()
{
    g_bInLoop = true;
    int rc = QApplication::exec();
    g_bInLoop = false;
    return rc;
}

// Nothing when the loop does not run (a request made outside the loop
// would make every later loop, modal boxes too, end at once).
void FwEndMainLoop()
{
    if (g_bInLoop)
        QCoreApplication::exit(0);
}

CWnd* FwActiveModalWnd()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        for (QWidget* w = modal; w; w = w->parentWidget())
            if (CWndPeer* p = FwPeerOf(w); p && p->pWnd)
                return p->pWnd;
    return nullptr;
}
