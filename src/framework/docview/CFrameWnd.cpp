// The frame window: a top-level window with caption, icon, menu bar,
// accelerators, the view in its client area and a status bar; first in the
// route of commands after the active view.
#include "framework/qt/FwDocView.h"
#include "framework/help/HelpEngine.h"

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    {WM_CLOSE, 0, 0, 0, AfxSig_vv, AFX_PMSG_CAST(void (CCmdTarget::*)(), &ThisClass::OnClose)},
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() : m_pViewActive(nullptr), m_nIDResource(0) {}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDResource = nIDResource;
    // The caption: the first field of the resource's string.
    CString caption;
    caption.LoadString(nIDResource);
    int nl = caption.Find('\n');
    if (nl >= 0)
        caption = caption.Left(nl);
    FwCreateFrameWindow(this, nIDResource, caption, dwDefaultStyle, pParentWnd);
    // What the message pane shows at rest, also for a bar made in OnCreate.
    SetMessageText(AFX_IDS_IDLEMESSAGE);

    CREATESTRUCT cs{pContext};
    if (SendMessage(WM_CREATE, 0, (LPARAM)&cs) == -1) {
        // The failed window goes with everything made in it; its last call
        // deletes the frame object.
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    auto* pContext = lpCreateStruct ? static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams) : nullptr;
    if (pContext && pContext->m_pNewViewClass) {
        CObject* pObject = pContext->m_pNewViewClass->CreateObject();
        auto* pView = dynamic_cast<CView*>(pObject);
        if (!pView) {
            delete pObject;
            return -1;
        }
        // A view whose window was made and failed has gone with its window.
        if (!pView->Create(this, AFX_IDW_PANE_FIRST, pContext))
            return -1;
        SetActiveView(pView);
    }
    SetMessageText(AFX_IDS_IDLEMESSAGE);
    return 0;
}

void CFrameWnd::OnClose()
{
    if (CDocument* pDoc = GetActiveDocument())
        if (!pDoc->CanCloseFrame(this))
            return;
    // The view goes first (the document, losing its last view, closes),
    // then the frame.
    if (CView* pView = m_pViewActive)
        pView->DestroyWindow();
    DestroyWindow();
}

void CFrameWnd::PostNcDestroy()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_pMainWnd == this) {
        pApp->m_pMainWnd = nullptr;
        FwHelpClose();
        FwEndMainLoop();
    }
    delete this;
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible)
{
    if (m_pViewActive)
        m_pViewActive->OnInitialUpdate();
    if (bMakeVisible && IsWindow())
        ShowWindow(SW_SHOW);
}

void CFrameWnd::SetMessageText(LPCSTR lpszText)
{
    FwSetFrameMessage(this, lpszText, FALSE);
}

void CFrameWnd::SetMessageText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    FwSetFrameMessage(this, text, nID == AFX_IDS_IDLEMESSAGE);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra)
{
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->OnCmdMsg(nID, nCode, pExtra);
}
