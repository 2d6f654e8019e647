// A form view: the controls of a dialog template on the view's window, with
// the dialog colours, the template's font and the dialog keys.
#include <QLayout>
#include <QMainWindow>

#include "framework/qt/FwFrame.h"

IMPLEMENT_DYNAMIC(CFormView, CView)

CFormView::CFormView(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

CFormView::~CFormView() = default;

BOOL CFormView::Create(CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    const DlgTemplate* pTemplate = AfxFindDialogTemplate(m_nIDTemplate);
    if (!pTemplate || !FwWidget(pParentWnd))
        return FALSE;
    auto* w = new FwViewWidget(nullptr, true);
    FwApplyDialogColors(w);
    FwBuildControls(pTemplate, w);
    QRect r = FwDluRect(0, 0, pTemplate->cx, pTemplate->cy);
    w->m_formSize = r.size();
    w->resize(w->m_formSize);
    w->setAccessibleName(FwFromUtf8(pTemplate->caption));
    return FwCreateViewWindow(this, w, pParentWnd, nID, pContext);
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
    auto* w = dynamic_cast<FwViewWidget*>(FwWidget(this));
    QWidget* frame = w ? w->window() : nullptr;
    if (!w || !frame || frame == w)
        return;
    const QSize want = w->m_formSize;
    const bool bFixed = frame->minimumSize() == frame->maximumSize() && frame->minimumSize() != QSize(0, 0);
    // The frame's parts around the view keep their size: grow or shrink the
    // frame by what the view lacks or has too much.
    for (int pass = 0; pass < 3; ++pass) {
        if (frame->layout())
            frame->layout()->activate();
        QSize have = w->size();
        QSize delta = want - have;
        if (bShrinkOnly)
            delta = delta.expandedTo(QSize(0, 0));
        if (delta.isNull())
            break;
        QSize target = frame->size() + delta;
        if (bFixed)
            frame->setFixedSize(target);
        else {
            frame->setMinimumSize(0, 0);
            frame->resize(target);
        }
    }
}
