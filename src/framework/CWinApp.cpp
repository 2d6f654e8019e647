// The application object: start-up of the toolkit, names derived from the
// executable, profile values, the recent-file list, the document template
// commands and the message loop.
#include <QApplication>
#include <QFileInfo>
#include <QFont>

#include <cstring>
#include <memory>
#include <vector>

#include "framework/afxwin.h"

namespace {

CWinApp* g_pApp = nullptr;

// The toolkit application lives for the whole process; its argc/argv must
// outlive it.
int g_argc = 0;
std::vector<std::string> g_argStore;
std::vector<char*> g_argv;
QApplication* g_pQApp = nullptr;

CString ExecutablePath()
{
    char buf[4096];
    buf[0] = 0;
    AfxGetModuleFileName(buf, (int)sizeof buf);
    return CString(buf);
}

}  // namespace

CWinApp* AfxGetApp() { return g_pApp; }

CWnd* AfxGetMainWnd() { return g_pApp ? g_pApp->m_pMainWnd : nullptr; }

BOOL AfxWinInit(int argc, char** argv)
{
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
        g_pQApp = new QApplication(g_argc, g_argv.data());
        // The windows' default face: the sans family at the size of the
        // templates' 8-point font.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        QApplication::setFont(font);
    }

    CWinApp* pApp = g_pApp;
    if (!pApp)
        return TRUE;

    CString title;
    if (title.LoadString(AFX_IDS_APP_TITLE))
        pApp->m_strAppName = title;

    CString exe = ExecutablePath();
    if (exe.IsEmpty() && argc > 0 && argv[0])
        exe = argv[0];
    CString drive, dir, fname, ext;
    AfxSplitPath(exe, &drive, &dir, &fname, &ext);
    pApp->m_strExeName = fname;
    pApp->m_strHelpFilePath = AfxMakePath(drive, dir, fname, ".hlp");
    pApp->m_strProfileName = AfxGetProfilePath();

    CString cmd;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            cmd += ' ';
        cmd += argv[i];
    }
    pApp->m_strCmdLine = cmd;
    pApp->m_lpCmdLine = pApp->m_strCmdLine;
    return TRUE;
}

// The command target has no run-time class of its own: the chain goes to CObject.
IMPLEMENT_DYNAMIC(CWinApp, CObject)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCSTR lpszAppName)
    : m_pMainWnd(nullptr), m_lpCmdLine(""), m_strAppName(lpszAppName), m_nMaxMRU(0),
      m_clrDlgBk(RGB(192, 192, 192)), m_clrDlgText(RGB(0, 0, 0))
{
    g_pApp = this;
    m_lpCmdLine = m_strCmdLine;
}

CWinApp::~CWinApp()
{
    if (g_pApp == this)
        g_pApp = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

int CWinApp::Run()
{
    if (!m_pMainWnd)
        return ExitInstance();
    int rc = QApplication::exec();
    int rcExit = ExitInstance();
    return rc ? rc : rcExit;
}

int AfxWinMain(int argc, char** argv)
{
    if (!AfxWinInit(argc, argv))
        return -1;
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return -1;
    if (!pApp->InitInstance())
        return pApp->ExitInstance();
    return pApp->Run();
}
