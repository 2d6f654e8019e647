// The widget behind a view: a plain child of the frame, or a form with the
// controls of a dialog template and its dialog keys; the view as the
// frame's central widget.
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>

#include "framework/qt/FwDocView.h"
#include "framework/qt/FwFrame.h"

namespace {

class FwViewWidget : public QWidget {
public:
    explicit FwViewWidget(bool bForm) : m_bForm(bForm) {}
    bool m_bForm;
    QSize m_formSize;   // forms: the template's size in pixels
protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // A key that no control used: Enter presses the form's default button.
        if (m_bForm && FwHandleDialogKey(this, e))
            return;
        QWidget::keyPressEvent(e);
    }
};

}  // namespace

BOOL FwCreateViewWindow(CView* pView, CWnd* pParentWnd, UINT nID, CCreateContext* pContext, const DlgTemplate* pForm)
{
    QWidget* parent = FwWidget(pParentWnd);
    if (!parent)
        return FALSE;
    auto* w = new FwViewWidget(pForm != nullptr);
    if (pForm) {
        FwApplyDialogColors(w);
        FwBuildControls(pForm, w);
        QRect r = FwDluRect(0, 0, pForm->cx, pForm->cy);
        w->m_formSize = r.size();
        w->resize(w->m_formSize);
        w->setAccessibleName(FwFromUtf8(pForm->caption));
    }
    if (auto* frame = dynamic_cast<FwFrameWidget*>(parent))
        frame->setCentralWidget(w);
    else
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

void FwForgetActiveView(CView* pView)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* frame = dynamic_cast<FwFrameWidget*>(top))
            if (CFrameWnd* pFrame = frame->Frame(); pFrame && pFrame->GetActiveView() == pView)
                pFrame->SetActiveView(nullptr);
}

void FwResizeFrameToForm(CFormView* pView, BOOL bShrinkOnly)
{
    auto* w = dynamic_cast<FwViewWidget*>(FwWidget(pView));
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
