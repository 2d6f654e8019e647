// A form view: the controls of a dialog template on the view's window, with
// the dialog colours, the template's font and the dialog keys.
#include "framework/qt/FwDocView.h"

IMPLEMENT_DYNAMIC(CFormView, CView)

CFormView::CFormView(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

BOOL CFormView::Create(CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    const DlgTemplate* pTemplate = AfxFindDialogTemplate(m_nIDTemplate);
    if (!pTemplate)
        return FALSE;
    return FwCreateViewWindow(this, pParentWnd, nID, pContext, pTemplate);
}

void CFormView::OnInitialUpdate()
{
    UpdateData(FALSE);
}

BOOL CFormView::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.m_bFailed;
}

void CFormView::DoDataExchange(CDataExchange*) {}

DWORD CFormView::GetHelpContext() const
{
    return HID_BASE_RESOURCE + m_nIDTemplate;
}

void CFormView::ResizeParentToFit(BOOL bShrinkOnly)
{
    FwResizeFrameToForm(this, bShrinkOnly);
}
