// Modal dialogs built from dialog templates.
#include <QMainWindow>

#include "framework/afxtest.h"
#include "framework/qt/FwWidgets.h"

namespace {
// m_bInModal: where the dialog stands.
enum : BOOL { kNotModal = 0, kInitialising = 1, kInLoop = 2, kEndedEarly = 3 };

// Where a window's client area begins on the screen: a frame's lies below
// its menu bar.
QPoint ClientOrigin(QWidget* owner)
{
    QPoint at(0, 0);
    if (auto* frame = qobject_cast<QMainWindow*>(owner))
        if (QWidget* bar = frame->menuWidget(); bar && !bar->isHidden())
            at.setY(bar->geometry().bottom() + 1);
    return owner->mapToGlobal(at);
}
}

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
    QWidget* owner = FwOwnerWidget(m_pParentWnd);
    auto* dlg = new FwDialog(owner, this);
    dlg->setModal(true);
    dlg->setWindowTitle(FwFromUtf8(pTemplate->caption));
    FwApplyDialogColors(dlg);
    FwBuildControls(pTemplate, dlg);
    dlg->setFixedSize(FwDluToPxX(pTemplate->cx), FwDluToPxY(pTemplate->cy));
    // The template's position is taken from the owner's client area.
    QPoint origin = owner ? ClientOrigin(owner) : QPoint(0, 0);
    dlg->move(origin + QPoint(FwDluToPxX(pTemplate->x), FwDluToPxY(pTemplate->y)));
    CWndPeer* pPeer = FwCreatePeer(dlg, FwClass::Dialog, 0, pTemplate->style);
    FwAttach(this, pPeer);

    m_nModalResult = -1;
    m_bInModal = kInitialising;
    BOOL bFocusFirst = OnInitDialog();
    if (bFocusFirst && m_bInModal == kInitialising)
        FwFocusFirstTabStop(dlg);
    if (m_bInModal == kInitialising) {
        m_bInModal = kInLoop;
        CModalBox info;
        info.bMessageBox = FALSE;
        info.strCaption = FwFromQString(dlg->windowTitle());
        info.pDialog = this;
        info.nIDTemplate = m_nIDTemplate;
        info.m_fnAnswer = [this](int n) {
            if (m_bInModal == kInLoop)
                SendMessage(WM_COMMAND, (WPARAM)(DWORD)MAKELONG(n, BN_CLICKED), 0);
        };
        FwExecModal(dlg, info);
    }
    m_bInModal = kNotModal;
    int nResult = m_nModalResult;
    if (m_pPeer == pPeer)
        FwDestroyWindowTree(pPeer, true);
    else
        delete dlg;
    return nResult;
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    if (m_bInModal == kInLoop) {
        if (auto* dlg = dynamic_cast<QDialog*>(FwWidget(this)))
            dlg->done(nResult);
    } else if (m_bInModal == kInitialising) {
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

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    return CWnd::OnCommand(wParam, lParam);
}
