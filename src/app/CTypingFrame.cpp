// The main window: menu, accelerators, status bar and the typing form.
#include "app/CTypingFrame.h"

#include "res/resource.h"

IMPLEMENT_DYNCREATE(CTypingFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CTypingFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_PRACTICE, OnPractice)
    ON_UPDATE_COMMAND_UI(ID_PRACTICE, OnUpdatePractice)
    ON_COMMAND(ID_EXAM, OnExam)
    ON_UPDATE_COMMAND_UI(ID_EXAM, OnUpdateExam)
    ON_COMMAND(ID_RANKING, OnRanking)
    ON_COMMAND(ID_PROGRESS, OnProgress)
END_MESSAGE_MAP()

static const UINT indicators[] = {
    ID_SEPARATOR,        // message pane
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

CTypingFrame::CTypingFrame() = default;

CTypingFrame::~CTypingFrame() = default;

// The caption stays the program's title: the document's name is never added.
BOOL CTypingFrame::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    dwDefaultStyle &= ~FWS_ADDTOTITLE;
    return CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
}

int CTypingFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR))
        return -1;
    if (!m_wndStatusBar.SetIndicators(indicators, sizeof indicators / sizeof indicators[0]))
        return -1;
    return 0;
}

// The menu commands are posted, so the menu has closed before the view acts.
void CTypingFrame::OnPractice()
{
    if (CView* pView = GetActiveView())
        pView->PostMessage(WM_TUTOR_SETMODE, 0, 0);
}

void CTypingFrame::OnExam()
{
    if (CView* pView = GetActiveView())
        pView->PostMessage(WM_TUTOR_SETMODE, 1, 0);
}

void CTypingFrame::OnRanking()
{
    if (CView* pView = GetActiveView())
        pView->PostMessage(WM_TUTOR_RANKING, 0, 0);
}

void CTypingFrame::OnProgress()
{
    if (CView* pView = GetActiveView())
        pView->PostMessage(WM_TUTOR_PROGRESS, 0, 0);
}

// Check marks follow the view's mode: 0 practice, 1 exam; any other answer
// marks neither item.
void CTypingFrame::OnUpdatePractice(CCmdUI* pCmdUI)
{
    if (CView* pView = GetActiveView()) {
        DWORD dwMode = static_cast<DWORD>(pView->SendMessage(WM_TUTOR_GETMODE, 0, 0));
        pCmdUI->SetCheck(dwMode == 0);
    }
}

void CTypingFrame::OnUpdateExam(CCmdUI* pCmdUI)
{
    if (CView* pView = GetActiveView()) {
        DWORD dwMode = static_cast<DWORD>(pView->SendMessage(WM_TUTOR_GETMODE, 0, 0));
        pCmdUI->SetCheck(LOWORD(dwMode) == 1 && HIWORD(dwMode) == 0);
    }
}
