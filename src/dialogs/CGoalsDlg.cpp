// The goals dialog: the player's speed and accuracy goals, range-checked.
#include "dialogs/CGoalsDlg.h"

#include "res/resource.h"

BEGIN_MESSAGE_MAP(CGoalsDlg, CDialog)
END_MESSAGE_MAP()

CGoalsDlg::CGoalsDlg(CWnd* pParent)
    : CDialog(IDD_GOALS, pParent), m_nGoalSpeed(0), m_nGoalAccuracy(0)
{
}

CGoalsDlg::~CGoalsDlg() = default;

// The speed is exchanged first, so an invalid speed is reported before an
// invalid accuracy although the accuracy field comes first on the screen.
void CGoalsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_GOAL_SPEED_EDIT, m_nGoalSpeed);
    DDV_MinMaxInt(pDX, m_nGoalSpeed, 0, 1000);
    DDX_Text(pDX, IDC_GOAL_ACCURACY_EDIT, m_nGoalAccuracy);
    DDV_MinMaxInt(pDX, m_nGoalAccuracy, 0, 100);
}
