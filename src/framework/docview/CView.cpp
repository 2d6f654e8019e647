// A view: a child window of the frame that shows its document, first in the
// route of commands (the view's map, then the document's).
#include <QApplication>
#include <QKeyEvent>

#include "framework/qt/FwFrame.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

FwViewWidget::FwViewWidget(QWidget* parent, bool bForm) : QWidget(parent), m_bForm(bForm) {}

void FwViewWidget::keyPressEvent(QKeyEvent* e)
{
    // A key that no control used: Enter presses the form's default button.
    if (m_bForm && FwHandleDialogKey(this, e))
        return;
    QWidget::keyPressEvent(e);
}

BOOL FwCreateViewWindow(CView* pView, FwViewWidget* w, CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    QWidget* parent = FwWidget(pParentWnd);
    if (auto* frame = dynamic_cast<FwFrameWidget*>(parent))
        frame->setCentralWidget(w);
    else if (parent)
        w->setParent(parent);
    CWndPeer* peer = FwCreatePeer(w, FwClass::View, (int)nID, WS_CHILD | WS_VISIBLE);
    FwAttach(pView, peer);
    w->show();
    if (pContext && pContext->m_pCurrentDoc)
        pContext->m_pCurrentDoc->AddView(pView);

    CREATESTRUCT cs{};
    cs.lpCreateParams = pContext;
    cs.cx = w->width();
    cs.cy = w->height();
    cs.style = (LONG)(WS_CHILD | WS_VISIBLE);
    if (pView->SendMessage(WM_CREATE, 0, (LPARAM)&cs) == -1) {
        pView->DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

CView::CView() : m_pDocument(nullptr) {}

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

void CView::OnInitialUpdate()
{
    if (QWidget* w = FwWidget(this))
        w->update();
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra);
}

BOOL CView::Create(CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    if (!FwWidget(pParentWnd))
        return FALSE;
    auto* w = new FwViewWidget(nullptr, false);
    return FwCreateViewWindow(this, w, pParentWnd, nID, pContext);
}

// The window is gone: the document loses the view, then the view object goes.
void CView::PostNcDestroy()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* frame = dynamic_cast<FwFrameWidget*>(top))
            if (CFrameWnd* pFrame = frame->Frame(); pFrame && pFrame->GetActiveView() == this)
                pFrame->SetActiveView(nullptr);
    if (m_pDocument)
        m_pDocument->RemoveView(this);
    delete this;
}
