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

#include "framework/FwFrame.h"
#include "framework/HelpEngine.h"
#include "framework/SessionEnd.h"

namespace {

// Set by the constructor and cleared by the destructor. The application object must exist before
// AfxWinInit for its names and paths to be filled in.
CWinApp* g_pApp = nullptr;

// The toolkit application lives for the whole process; its argc/argv must
// outlive it.
int g_argc = 0;
// Owns the argument strings that g_argv points into. Neither vector may change once QApplication
// has been built on them.
std::vector<std::string> g_argStore;
std::vector<char*> g_argv;
QApplication* g_pQApp = nullptr;

CString ExecutablePath()
{
    char buf[4096];
    // Leaves an empty string if the call below writes nothing, which AfxWinInit takes as the sign
    // to use argv[0].
    buf[0] = 0;
    AfxGetModuleFileName(buf, (int)sizeof buf);
    return CString(buf);
}

}  // namespace

CWinApp* AfxGetApp() { return g_pApp; }

CWnd* AfxGetMainWnd() { return g_pApp ? g_pApp->m_pMainWnd : nullptr; }

// Sets up the toolkit once, then fills the application object's names, paths and command line.
// Without an application object the toolkit part is all that happens, and the result is still
// TRUE.
BOOL AfxWinInit(int argc, char** argv)
{
    if (!g_pQApp && !QApplication::instance()) {
        g_argStore.clear();
        for (int i = 0; i < argc; ++i)
            g_argStore.emplace_back(argv[i] ? argv[i] : "");
        // The toolkit expects at least a program name in argv[0].
        if (g_argStore.empty())
            g_argStore.emplace_back("vostrel");
        g_argv.clear();
        // Pointers are taken after the store is complete: a growing vector moves its strings, and
        // short strings keep their characters inside the moved object.
        for (auto& s : g_argStore)
            g_argv.push_back(s.data());
        // The closing null follows the C convention for argv and is not counted in g_argc.
        g_argv.push_back(nullptr);
        g_argc = (int)g_argStore.size();
        g_pQApp = new QApplication(g_argc, g_argv.data());
        // The loop ends with the main window, not with the last window shown.
        QApplication::setQuitOnLastWindowClosed(false);
        // The windows' default face: the sans family at the size of the
        // templates' 8-point font.
        QFont font(QStringLiteral("DejaVu Sans"));
        // At 96 dots per inch 8 points are 8 * 96 / 72 = 10.67 pixels, rounded to 11.
        font.setPixelSize(11);
        QApplication::setFont(font);
        FwInstallSessionEndHandlers();
        FwPrepareBeep();
    }

    CWinApp* pApp = g_pApp;
    if (!pApp)
        return TRUE;

    CString title;
    // The name given to the constructor stays when the title resource does not load.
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
    // Starts at 1 to leave out the program name. The arguments "a" and "b" become "a b".
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            cmd += ' ';
        cmd += argv[i];
    }
    pApp->m_strCmdLine = cmd;
    // Points into m_strCmdLine, so it is set after that string has its final value and must be set
    // again if the string changes.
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
    // If another application object was constructed later, it is the registered one and stays so.
    if (g_pApp == this)
        g_pApp = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

namespace {
const char kRecentSection[] = "Recent File List";

// Profile keys count from one: index 0 is stored as File1.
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
    // The limit is zero until LoadStdProfileSettings sets it, so a program that keeps no recent
    // files writes nothing.
    if (m_nMaxMRU > 0) {
        CString file = m_strProfileName.IsEmpty() ? AfxGetProfilePath() : m_strProfileName;
        for (size_t i = 0; i < m_recentFiles.size(); ++i)
            AfxWritePrivateProfileString(file, kRecentSection, RecentKey(i), m_recentFiles[i]);
    }
    return 0;
}

void CWinApp::SetDialogBkColor(COLORREF clrCtlBk, COLORREF clrCtlText)
{
    m_clrDlgBk = clrCtlBk;
    m_clrDlgText = clrCtlText;
    FwSetDialogColors(clrCtlBk, clrCtlText);
}

// Call this before AddToRecentFileList, which does nothing while the limit is zero. Empty entries
// are closed up: with File1 and File3 set and File2 missing, the list holds two paths.
void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    m_nMaxMRU = nMaxMRU;
    m_recentFiles.clear();
    CString file = m_strProfileName.IsEmpty() ? AfxGetProfilePath() : m_strProfileName;
    for (UINT i = 0; i < nMaxMRU; ++i) {
        CString path = AfxGetPrivateProfileString(file, kRecentSection, RecentKey(i), "");
        if (!path.IsEmpty())
            m_recentFiles.push_back(path);
    }
}

// Moves a known path to the front instead of listing it twice. With a limit of 3 and the list A,
// B, C, adding C gives C, A, B, while adding D gives D, A, B.
void CWinApp::AddToRecentFileList(LPCSTR lpszPathName)
{
    if (m_nMaxMRU == 0 || !lpszPathName || !*lpszPathName)
        return;
    // Copied before the list changes, since the argument may point into one of its entries.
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

// Order matters: the first template added is the one that New and Open use.
void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (pTemplate)
        m_templateList.push_back(pTemplate);
}

UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault)
{
    CString file = m_strProfileName.IsEmpty() ? AfxGetProfilePath() : m_strProfileName;
    return AfxGetPrivateProfileInt(file, lpszSection, lpszEntry, nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue)
{
    // Large enough for the longest int, "-2147483648", which takes 11 characters and the
    // terminator.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", nValue);
    return WriteProfileString(lpszSection, lpszEntry, buf);
}

CString CWinApp::GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault)
{
    CString file = m_strProfileName.IsEmpty() ? AfxGetProfilePath() : m_strProfileName;
    return AfxGetPrivateProfileString(file, lpszSection, lpszEntry, lpszDefault ? lpszDefault : "");
}

BOOL CWinApp::WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue)
{
    CString file = m_strProfileName.IsEmpty() ? AfxGetProfilePath() : m_strProfileName;
    return AfxWritePrivateProfileString(file, lpszSection, lpszEntry, lpszValue);
}

// The icon belongs to the cache in FwLoadIcon, so the caller must not delete it.
HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return FwLoadIcon(nIDResource);
}

// The one cursor of the program is the help-mode arrow, which the help mode
// sets itself; there is nothing to hand out.
HCURSOR CWinApp::LoadCursor(UINT) const
{
    return nullptr;
}

CDocument* CWinApp::OpenDocumentFile(LPCSTR lpszFileName)
{
    // A null name is refused here because the template takes it as a request for a new document,
    // which is what OnFileNew passes.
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
    // Leaving the file prompt without a choice ends the command with nothing opened.
    if (!FwPromptFileName(path, TRUE, pTemplate, nullptr))
        return;
    OpenDocumentFile(path);
}

// Asks the main window to close, so leaving by the menu takes the same path as a WM_CLOSE from
// elsewhere. The loop is not ended here.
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
    // The modal widget may be an inner toolkit widget, so its parents are searched for the nearest
    // one with a window object. If none has one, the main frame's view decides.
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
    // A context of 0 means that there is no specific topic, and the index is shown.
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
    // Help mode is not entered a second time while it is active.
    if (FwHelpInMode())
        return;
    FwHelpEnterMode(m_strHelpFilePath);
    if (m_pMainWnd && m_pMainWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        static_cast<CFrameWnd*>(m_pMainWnd)->SetMessageText(AFX_IDS_HELPMODEMESSAGE);
}

// dwData counts for HELP_CONTEXT alone. The index is the same help file shown with context 0, and
// unknown commands are ignored.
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
// True just while Run is inside exec, so FwEndMainLoop can tell the application's loop from a
// modal box opened during start-up.
bool g_bInLoop = false;
}

// Ends the application's loop; nothing when it does not run (a request made
// outside the loop would make every later loop, modal boxes too, end at once).
void FwEndMainLoop()
{
    if (g_bInLoop)
        QCoreApplication::exit(0);
}

// Without a main window no loop is started and only the exit work is done. A nonzero loop code
// wins: codes 0 and 3 return 3, codes 2 and 3 return 2.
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
    // A start-up that declines to go on still runs ExitInstance, whose result becomes the
    // program's exit code.
    if (!pApp->InitInstance())
        return pApp->ExitInstance();
    return pApp->Run();
}
