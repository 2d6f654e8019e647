// Ending with the session: a signal is turned into an event of the loop
// through a pipe, and the program then closes the way its close box does.
#include "framework/docview/SessionEnd.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "framework/afxwin.h"

namespace {

int g_pipe[2] = {-1, -1};
bool g_bDisplayGone = false;

void SaveDocumentsNow()
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return;
    g_bDisplayGone = true;
    for (CDocTemplate* pTemplate : pApp->m_templateList)
        if (auto* pSingle = dynamic_cast<CSingleDocTemplate*>(pTemplate))
            if (pSingle->m_pOnlyDoc)
                pSingle->m_pOnlyDoc->DeleteContents();
}

void OnSignal(int)
{
    const char c = 1;
    ssize_t r = write(g_pipe[1], &c, 1);
    (void)r;
}

}  // namespace

void FwEndSession()
{
    // Modal boxes first: each returns to the code that opened it as if
    // cancelled, and that code finishes before the window closes.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dlg = qobject_cast<QDialog*>(modal))
            dlg->reject();
        else
            modal->close();
        QTimer::singleShot(20, [] { FwEndSession(); });
        return;
    }
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->PostMessage(WM_CLOSE);
    else
        QCoreApplication::quit();
}

void FwInstallSessionEndHandlers()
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
        FwEndSession();
    });
    struct sigaction sa = {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGHUP, SIGINT})
        sigaction(sig, &sa, nullptr);
}

void FwSaveDocumentsAtExit()
{
    static bool bInstalled = false;
    if (!bInstalled) {
        bInstalled = true;
        std::atexit(SaveDocumentsNow);
    }
}

bool FwDisplayGone()
{
    return g_bDisplayGone;
}
