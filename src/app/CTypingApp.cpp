// The application object: start-up, the application's commands and exit.
#include "app/CTypingApp.h"

#include "app/CAboutDlg.h"
#include "app/CReminderDlg.h"
#include "app/CTypingFrame.h"
#include "data/CTypingDoc.h"
#include "res/resource.h"
#include "typing/CTypingView.h"

CTypingApp theApp;

BEGIN_MESSAGE_MAP(CTypingApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_APP_EXIT, OnConfirmExit)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
    ON_COMMAND(ID_HELP_INDEX, CWinApp::OnHelpIndex)
    ON_COMMAND(ID_HELP_USING, CWinApp::OnHelpUsing)
    ON_COMMAND(ID_HELP, CWinApp::OnHelp)
    ON_COMMAND(ID_CONTEXT_HELP, CWinApp::OnContextHelp)
    ON_COMMAND(ID_DEFAULT_HELP, CWinApp::OnHelpIndex)
END_MESSAGE_MAP()

namespace {
void ShowReminder()
{
    CReminderDlg dlg(nullptr);
    dlg.DoModal();
}
} // namespace

CTypingApp::CTypingApp()
    : CWinApp(nullptr)
{
    CTypingView::s_pfnShowReminder = &ShowReminder;
}

CTypingApp::~CTypingApp() = default;

BOOL CTypingApp::InitInstance()
{
    SetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0));
    LoadStdProfileSettings();

    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CTypingDoc),
                                          RUNTIME_CLASS(CTypingFrame), RUNTIME_CLASS(CTypingView)));

    // A file named on the command line is opened only after a normal start
    // (course, register and player), so the program never runs without them.
    OnFileNew();
    if (!m_strCmdLine.IsEmpty() && m_pMainWnd)
        OpenDocumentFile(m_strCmdLine);
    return TRUE;
}

void CTypingApp::OnAppAbout()
{
    CAboutDlg dlg;
    dlg.DoModal();
}

void CTypingApp::OnConfirmExit()
{
    if (AfxMessageBox(IDS_CONFIRM_EXIT, MB_YESNO) == IDYES)
        OnAppExit();
}
