// Modal dialogs built from dialog templates.
#include "framework/afxtest.h"
#include "framework/qt/FwDlg.h"

namespace {
// m_bInModal: where the dialog stands.
enum : BOOL { kNotModal = 0, kInitialising = 1, kInLoop = 2, kEndedEarly = 3 };
}

// Runs a dialog template as a modal dialog. DoModal creates the window, lets OnInitDialog move
// data into the controls, runs the loop and tears the window down. OnOK and OnCancel finish
// through EndDialog, which stores the result that DoModal returns. m_bInModal tells EndDialog
// whether a loop is there to be stopped or has yet to start.
IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd), m_nModalResult(-1), m_bInModal(kNotModal)
{
}

CDialog::~CDialog() = default;

DWORD CDialog::GetHelpContext() const
{
    return HID_BASE_RESOURCE + m_nIDTemplate;
}

int CDialog::DoModal()
{
    const DlgTemplate* pTemplate = AfxFindDialogTemplate(m_nIDTemplate);
    if (!pTemplate)
        return -1;
    CWndPeer* pPeer = FwCreateDialogWindow(this, pTemplate, m_pParentWnd);

    m_nModalResult = -1;
    m_bInModal = kInitialising;
    BOOL bFocusFirst = OnInitDialog();
    if (bFocusFirst && m_bInModal == kInitialising)
        FwFocusFirstTabStop(m_pPeer);
    if (m_bInModal == kInitialising) {
        m_bInModal = kInLoop;
        CModalBox info;
        info.bMessageBox = FALSE;
        GetWindowText(info.strCaption);
        info.pDialog = this;
        info.nIDTemplate = m_nIDTemplate;
        // The answer travels as a button's command, so IDOK still passes through OnOK, where a
        // failed validation keeps the dialog open.
        info.m_fnAnswer = [this](int n) {
            if (m_bInModal == kInLoop)
                SendMessage(WM_COMMAND, (WPARAM)(DWORD)MAKELONG(n, BN_CLICKED), 0);
        };
        FwRunDialogWindow(m_pPeer, info);
    }
    m_bInModal = kNotModal;
    int nResult = m_nModalResult;
    // A window the program destroyed itself is gone already.
    if (m_pPeer == pPeer)
        FwDestroyWindowTree(pPeer, true);
    return nResult;
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    if (m_bInModal == kInLoop) {
        FwEndDialogWindow(m_pPeer, nResult);
    } else if (m_bInModal == kInitialising) {
        // No loop runs yet: the mark makes DoModal skip the focus and the loop.
        // EndDialog(IDCANCEL) inside OnInitDialog thus has DoModal return IDCANCEL without waiting
        // for the user.
        m_bInModal = kEndedEarly;
    }
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.m_bFailed;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}
