// The application object: start-up of the toolkit, names derived from the
// executable, profile values, the recent-file list, the document template
// commands and the message loop.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/dlg/FileDialogs.h"
#include "framework/qt/FwDocView.h"
#include "framework/qt/FwPeerApi.h"
#include "framework/help/HelpEngine.h"
#include "framework/docview/SessionEnd.h"

namespace {
CWinApp* g_pApp = nullptr;
}

CWinApp* AfxGetApp() { return g_pApp; }

CWnd* AfxGetMainWnd() { return g_pApp ? g_pApp->m_pMainWnd : nullptr; }

BOOL AfxWinInit(int argc, char** argv)
{
    const std::vector<std::string> args = FwStartToolkit(argc, argv);

    CWinApp* pApp = g_pApp;
    if (!pApp)
        return TRUE;

    CString title;
    if (title.LoadString(AFX_IDS_APP_TITLE))
        pApp->m_strAppName = title;

    char buf[4096] = "";
    AfxGetModuleFileName(buf, (int)sizeof buf);
    CString exe = buf;
    if (exe.IsEmpty() && argc > 0 && argv[0])
        exe = argv[0];
    CString drive, dir, fname, ext;
    AfxSplitPath(exe, &drive, &dir, &fname, &ext);
    pApp->m_strHelpFilePath = AfxMakePath(drive, dir, fname, ".hlp");
    pApp->m_strProfileName = AfxGetProfilePath();

    // The rest names the file to open, as the file system's bytes.
    CString cmd;
    for (const std::string& arg : args) {
        if (!cmd.IsEmpty())
            cmd += ' ';
        cmd += arg.c_str();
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
    if (CWnd* pModal = FwActiveModalWnd())
        return pModal->GetHelpContext();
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

int CWinApp::Run()
{
    if (!m_pMainWnd)
        return ExitInstance();
    int rc = FwRunMainLoop();
    int rcExit = ExitInstance();
    return rc ? rc : rcExit;
}

namespace {

bool g_bDisplayGone = false;

// When the display goes away under the program (the X server ends with the
// session), the toolkit ends the process at once. At that exit every open
// document discards its contents the way it does when closed (the tutor's
// document saves its register), while message boxes answer by themselves.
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

}  // namespace

bool FwDisplayGone()
{
    return g_bDisplayGone;
}

int AfxWinMain(int argc, char** argv)
{
    if (!AfxWinInit(argc, argv))
        return -1;
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return -1;
    std::atexit(SaveDocumentsNow);
    if (!pApp->InitInstance())
        return pApp->ExitInstance();
    return pApp->Run();
}
