// A view: a child window of the frame that shows its document, first in the
// route of commands (the view's map, then the document's).
#include "framework/qt/FwDocView.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

CView::CView() : m_pDocument(nullptr) {}

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

void CView::OnInitialUpdate()
{
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE);
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra);
}

BOOL CView::Create(CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    return FwCreateViewWindow(this, pParentWnd, nID, pContext, nullptr);
}

// The window is gone: the document loses the view, then the view object goes.
void CView::PostNcDestroy()
{
    FwForgetActiveView(this);
    if (m_pDocument)
        m_pDocument->RemoveView(this);
    delete this;
}
