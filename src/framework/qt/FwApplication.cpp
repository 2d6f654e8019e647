// The application's toolkit side: the toolkit's application object and its
// command line, the message loop, and the end of the desktop session (or a
// request to terminate): a signal is turned into an event of the loop
// through a pipe, and the program then closes the way its close box does.
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "framework/qt/FwDocView.h"
#include "framework/qt/FwPeer.h"
#include "framework/qt/Toolkit.h"

namespace {

// The toolkit application lives for the whole process; its argc/argv must
// outlive it.
int g_argc = 0;
std::vector<std::string> g_argStore;
std::vector<char*> g_argv;
QApplication* g_pQApp = nullptr;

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
    // What the toolkit leaves of the command line (it takes its own options
    // out of the copy it is given).
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i] ? argv[i] : "");
    if (!g_pQApp && !QApplication::instance()) {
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
        FwPrepareToolkit();
        g_pQApp = new QApplication(g_argc, g_argv.data());
        // The loop ends with the main window, not with the last window shown.
        QApplication::setQuitOnLastWindowClosed(false);
        // The windows' default face: the sans family at the size of the
        // templates' 8-point font.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        QApplication::setFont(font);
        InstallSessionEndHandlers();
        FwPrepareBeep();
        args.clear();
        for (int i = 1; i < g_argc && g_argv[(size_t)i]; ++i)
            args.emplace_back(g_argv[(size_t)i]);
    }
    std::vector<std::string> own;
    for (std::size_t i = 0; i < args.size(); ++i) {
        int nKind = ToolkitOption(args[i].c_str());
        if (nKind >= 0)
            i += (std::size_t)nKind;
        else
            own.push_back(args[i]);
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
