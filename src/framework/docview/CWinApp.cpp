// The application object: start-up of the toolkit, names derived from the
// executable, profile values, the recent-file list, the document template
// commands and the message loop.
#include <QApplication>
#include <QFileInfo>
#include <QFont>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "framework/qt/FwFrame.h"
#include "framework/help/HelpEngine.h"
#include "framework/docview/SessionEnd.h"
#include "framework/qt/Toolkit.h"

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

}  // namespace

CWinApp* AfxGetApp() { return g_pApp; }

CWnd* AfxGetMainWnd() { return g_pApp ? g_pApp->m_pMainWnd : nullptr; }

BOOL AfxWinInit(int argc, char** argv)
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
        FwInstallToolkitTexts();
        // The loop ends with the main window, not with the last window shown.
        QApplication::setQuitOnLastWindowClosed(false);
        // The windows' default face: the sans family at the size of the
        // templates' 8-point font.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        QApplication::setFont(font);
        FwInstallSessionEndHandlers();
        FwPrepareBeep();
        args.clear();
        for (int i = 1; i < g_argc && g_argv[(size_t)i]; ++i)
            args.emplace_back(g_argv[(size_t)i]);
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
    pApp->m_strHelpFilePath = AfxMakePath(drive, dir, fname, ".hlp");
    pApp->m_strProfileName = AfxGetProfilePath();

    // The rest names the file to open, as the file system's bytes.
    CString cmd;
    for (std::size_t i = 0; i < args.size(); ++i) {
        int nKind = ToolkitOption(args[i].c_str());
        if (nKind >= 0) {
            i += (std::size_t)nKind;
            continue;
        }
        if (!cmd.IsEmpty())
            cmd += ' ';
        cmd += args[i].c_str();
    }
    pApp->m_strCmdLine = cmd;
    return TRUE;
}

// The command target has no run-time class of its own: the chain goes to CObject.
IMPLEMENT_DYNAMIC(CWinApp, CObject)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCSTR lpszAppName)
    : m_pMainWnd(nullptr), m_strAppName(lpszAppName), m_nMaxMRU(0)
{
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    for (CDocTemplate* pTemplate : m_templateList)
        delete pTemplate;
    m_templateList.clear();
    if (g_pApp == this)
        g_pApp = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

namespace {
const char kRecentSection[] = "Recent File List";

// The profile file: the one derived at start, else the default path.
CString ProfileFile(const CString& strDerived)
{
    return strDerived.IsEmpty() ? AfxGetProfilePath() : strDerived;
}

CString RecentKey(size_t i)
{
    char key[16];
    std::snprintf(key, sizeof key, "File%u", (unsigned)(i + 1));
    return CString(key);
}
}  // namespace

// The recent-file list goes back into the profile.
int CWinApp::ExitInstance()
{
    if (m_nMaxMRU > 0) {
        const CString file = ProfileFile(m_strProfileName);
        for (size_t i = 0; i < m_recentFiles.size(); ++i)
            AfxWritePrivateProfileString(file, kRecentSection, RecentKey(i), m_recentFiles[i]);
    }
    return 0;
}

void CWinApp::SetDialogBkColor(COLORREF clrCtlBk, COLORREF clrCtlText)
{
    FwSetDialogColors(clrCtlBk, clrCtlText);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    m_nMaxMRU = nMaxMRU;
    m_recentFiles.clear();
    const CString file = ProfileFile(m_strProfileName);
    for (UINT i = 0; i < nMaxMRU; ++i) {
        CString path = AfxGetPrivateProfileString(file, kRecentSection, RecentKey(i), "");
        if (!path.IsEmpty())
            m_recentFiles.push_back(path);
    }
}

void CWinApp::AddToRecentFileList(LPCSTR lpszPathName)
{
    if (m_nMaxMRU == 0 || !lpszPathName || !*lpszPathName)
        return;
    CString path = lpszPathName;
    for (auto it = m_recentFiles.begin(); it != m_recentFiles.end(); ++it)
        if (*it == path) {
            m_recentFiles.erase(it);
            break;
        }
    m_recentFiles.insert(m_recentFiles.begin(), path);
    if (m_recentFiles.size() > m_nMaxMRU)
        m_recentFiles.resize(m_nMaxMRU);
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (pTemplate)
        m_templateList.push_back(pTemplate);
}

UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault)
{
    const CString file = ProfileFile(m_strProfileName);
    return AfxGetPrivateProfileInt(file, lpszSection, lpszEntry, nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", nValue);
    return WriteProfileString(lpszSection, lpszEntry, buf);
}

BOOL CWinApp::WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue)
{
    const CString file = ProfileFile(m_strProfileName);
    return AfxWritePrivateProfileString(file, lpszSection, lpszEntry, lpszValue);
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return FwLoadIcon(nIDResource);
}

CDocument* CWinApp::OpenDocumentFile(LPCSTR lpszFileName)
{
    if (m_templateList.empty() || !lpszFileName)
        return nullptr;
    return m_templateList.front()->OpenDocumentFile(lpszFileName);
}

// ---------------------------------------------------------------- commands
void CWinApp::OnFileNew()
{
    if (!m_templateList.empty())
        m_templateList.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    CDocTemplate* pTemplate = m_templateList.empty() ? nullptr : m_templateList.front();
    CString path;
    if (!FwPromptFileName(path, TRUE, pTemplate, nullptr))
        return;
    OpenDocumentFile(path);
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

namespace {

// The help context of what the user works in: the active modal box, else
// the main frame's view.
DWORD CurrentHelpContext(CWnd* pMainWnd)
{
    if (QWidget* modal = QApplication::activeModalWidget())
        for (QWidget* w = modal; w; w = w->parentWidget())
            if (CWndPeer* p = FwPeerOf(w); p && p->pWnd)
                return p->pWnd->GetHelpContext();
    if (pMainWnd && pMainWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        if (CView* pView = static_cast<CFrameWnd*>(pMainWnd)->GetActiveView())
            return pView->GetHelpContext();
    return 0;
}

}  // namespace

void CWinApp::OnHelp()
{
    DWORD ctx = CurrentHelpContext(m_pMainWnd);
    if (ctx)
        WinHelp(ctx, HELP_CONTEXT);
    else
        WinHelp(0, HELP_INDEX);
}

void CWinApp::OnHelpIndex()
{
    WinHelp(0, HELP_INDEX);
}

void CWinApp::OnHelpUsing()
{
    WinHelp(0, HELP_HELPONHELP);
}

void CWinApp::OnContextHelp()
{
    if (FwHelpInMode())
        return;
    FwHelpEnterMode(m_strHelpFilePath);
    if (m_pMainWnd && m_pMainWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        static_cast<CFrameWnd*>(m_pMainWnd)->SetMessageText(AFX_IDS_HELPMODEMESSAGE);
}

void CWinApp::WinHelp(DWORD dwData, UINT nCmd)
{
    switch (nCmd) {
    case HELP_CONTEXT:
        FwHelpShowFile(m_strHelpFilePath, dwData);
        break;
    case HELP_INDEX:
        FwHelpShowFile(m_strHelpFilePath, 0);
        break;
    case HELP_HELPONHELP:
        FwHelpShowUsing();
        break;
    case HELP_QUIT:
        FwHelpClose();
        break;
    default:
        break;
    }
}

namespace {
bool g_bInLoop = false;
}

// Ends the application's loop; nothing when it does not run (a request made
// outside the loop would make every later loop, modal boxes too, end at once).
void FwEndMainLoop()
{
    if (g_bInLoop)
        QCoreApplication::exit(0);
}

int CWinApp::Run()
{
    if (!m_pMainWnd)
        return ExitInstance();
    g_bInLoop = true;
    int rc = QApplication::exec();
    g_bInLoop = false;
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
    FwSaveDocumentsAtExit();
    if (!pApp->InitInstance())
        return pApp->ExitInstance();
    return pApp->Run();
}
