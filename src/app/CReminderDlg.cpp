// The reminder box (template 104), centred over the main window.
#include "app/CReminderDlg.h"

#include "res/resource.h"

CReminderDlg::CReminderDlg(CWnd* pParent)
    : CDialog(IDD_REMINDER, pParent)
{
}

CReminderDlg::~CReminderDlg() = default;

void CReminderDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

BEGIN_MESSAGE_MAP(CReminderDlg, CDialog)
END_MESSAGE_MAP()

BOOL CReminderDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;   // the focus goes to OK, the only control that takes it
}
