// The windows of dlg/: a modal dialog's (CDialog), the message box and the
// file dialog of the File Open and File Save As prompts.
#include <QDialog>
#include <QFileDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

#include "framework/afxtest.h"
#include "framework/qt/FwDlg.h"
#include "framework/qt/FwPeer.h"

namespace {

// A title bar's icon, buttons and margins.
constexpr int kTitleBarRoom = 130;

// The window of a CDialog.
class FwDialog : public QDialog {
public:
    FwDialog(QWidget* owner, CDialog* pDlg)
        : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
          m_pDlg(pDlg)
    {
    }

    // Esc and the close box: IDCANCEL to the dialog.
    void reject() override
    {
        // The base reject() is not called, so the window stays open until the dialog's handling of
        // IDCANCEL ends it, as FwEndDialogWindow does.
        if (m_pDlg)
            m_pDlg->SendMessage(WM_COMMAND, (WPARAM)(DWORD)MAKELONG(IDCANCEL, BN_CLICKED), 0);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // F1 in a dialog: the help topic of the dialog.
        if (e->key() == Qt::Key_F1 && !(e->modifiers() & ~Qt::KeypadModifier)) {
            if (CWinApp* pApp = AfxGetApp())
                pApp->OnHelp();
            // F1 is used up even without an application object; with Shift, Ctrl or Alt it goes on
            // to the handling below.
            return;
        }
        if (FwHandleDialogKey(this, e))
            return;
        QDialog::keyPressEvent(e);
    }

private:
    CDialog* m_pDlg;
};

// Where a window's client area begins on the screen: a frame's lies below
// its menu bar.
QPoint ClientOrigin(QWidget* owner)
{
    QPoint at(0, 0);
    // QRect::bottom() is the last row inside the bar: one at 0 and 24 high gives 23, so the client
    // area starts at 24.
    if (auto* frame = qobject_cast<QMainWindow*>(owner))
        if (QWidget* bar = frame->menuWidget(); bar && !bar->isHidden())
            at.setY(bar->geometry().bottom() + 1);
    return owner->mapToGlobal(at);
}

// Null for no peer and for a widget that is no QDialog; running or ending such a window then does
// nothing.
QDialog* DialogOf(CWndPeer* pPeer)
{
    return pPeer ? qobject_cast<QDialog*>(pPeer->widget()) : nullptr;
}

}  // namespace

CWndPeer* FwCreateDialogWindow(CDialog* pDlg, const DlgTemplate* pTemplate, CWnd* pParentWnd)
{
    QWidget* owner = FwOwnerWidget(pParentWnd);
    auto* dlg = new FwDialog(owner, pDlg);
    dlg->setModal(true);
    dlg->setWindowTitle(FwFromUtf8(pTemplate->caption));
    FwApplyDialogColors(dlg);
    FwBuildControls(pTemplate, dlg);
    dlg->setFixedSize(FwDluToPxX(pTemplate->cx), FwDluToPxY(pTemplate->cy));
    // The template's position is taken from the owner's client area.
    QPoint origin = owner ? ClientOrigin(owner) : QPoint(0, 0);
    // An origin of (100, 80) and a template offset of (20, 10) in pixels give (120, 90); without
    // an owner the offset counts from the screen's origin.
    dlg->move(origin + QPoint(FwDluToPxX(pTemplate->x), FwDluToPxY(pTemplate->y)));
    CWndPeer* pPeer = FwCreatePeer(dlg, FwClass::Dialog, 0, pTemplate->style);
    FwAttach(pDlg, pPeer);
    return pPeer;
}

void FwFocusFirstTabStop(CWndPeer* pPeer)
{
    QWidget* container = pPeer ? pPeer->widget() : nullptr;
    if (!container)
        return;
    // The focus chain keeps the template order (the stacking order does not).
    for (QWidget* w = container->nextInFocusChain(); w && w != container; w = w->nextInFocusChain()) {
        CWndPeer* p = FwPeerOf(w);
        // The chain is a ring that also holds widgets without a peer and ones nested inside a
        // control; only direct children of the container count. The peer's bHidden is tested
        // because isVisible() is false for every child until the window itself is shown. When
        // nothing qualifies, the focus stays where it is.
        if (!p || w->parentWidget() != container || !(p->dwStyle & WS_TABSTOP) || p->bHidden || !w->isEnabled())
            continue;
        w->setFocus(Qt::TabFocusReason);
        if (auto* e = dynamic_cast<QLineEdit*>(w))
            e->selectAll();
        return;
    }
}

void FwRunDialogWindow(CWndPeer* pPeer, CModalBox& info)
{
    if (QDialog* dlg = DialogOf(pPeer))
        FwExecModal(dlg, info);
}

void FwEndDialogWindow(CWndPeer* pPeer, int nResult)
{
    // done() closes the window without passing through reject(), so no IDCANCEL is sent back to
    // the dialog.
    if (QDialog* dlg = DialogOf(pPeer))
        dlg->done(nResult);
}

void FwReselectEditLater(CWnd* pEdit)
{
    // The edit may be destroyed before the posted call runs; the QPointer is then null and the
    // call does nothing, as it does when pEdit is no line edit.
    QPointer<QLineEdit> edit(dynamic_cast<QLineEdit*>(FwWidget(pEdit)));
    FwPostCall([edit]() {
        if (edit && edit->window()->focusWidget() == edit)
            edit->selectAll();
    });
}

// ---------------------------------------------------------------- message box
int FwRunMessageBox(LPCSTR pszCaption, LPCSTR pszText, UINT nType, const std::vector<int>& ids, int nEscapeId,
                    int nClosedId, CModalBox& info)
{
    QWidget* owner = FwOwnerWidget(nullptr);
    if (owner && !owner->isVisible())
        owner = nullptr;
    QMessageBox box(owner);
    box.setWindowTitle(FwToQString(pszCaption));
    box.setText(FwToQString(pszText));
    // Qt would otherwise guess the format, and a text that looks like markup would be shown as
    // rich text.
    box.setTextFormat(Qt::PlainText);
    switch (nType & MB_ICONMASK) {
    case MB_ICONHAND: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONASTERISK: box.setIcon(QMessageBox::Information); break;
    // Also the icon when nType has no icon bits at all.
    default: box.setIcon(QMessageBox::Warning); break;
    }
    FwApplyDialogColors(&box);
    // The box is wide enough for its caption in a title bar's bolder, larger
    // face, with room for the bar's icon and buttons: the caption is not cut.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        QFont titleFont = box.font();
        titleFont.setBold(true);
        // Four thirds of the box's font size, rounded up, and at least 15: 13 gives 54 / 3 = 18,
        // while 9 gives 12 and is raised to 15. QFontInfo supplies pixels even for a font set in
        // points, where QFont::pixelSize() is -1.
        titleFont.setPixelSize(std::max(15, (QFontInfo(box.font()).pixelSize() * 4 + 2) / 3));
        const int nWidth = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
        // An item of no height in a new row across all columns: it adds only a minimum width to
        // the grid.
        grid->addItem(new QSpacerItem(nWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }

    // This value stands when the box ends without a button clicked or an answer given.
    int nResult = nClosedId;
    for (size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        // IDOK has no case of its own below: it keeps this text and role, as would an id not
        // listed, which is still returned as itself.
        QString text = FwResourceText(AFX_IDS_MSGBOX_OK, "OK");
        QMessageBox::ButtonRole role = QMessageBox::AcceptRole;
        switch (id) {
        case IDCANCEL: text = FwResourceText(AFX_IDS_MSGBOX_CANCEL, "Cancel"); role = QMessageBox::RejectRole; break;
        case IDYES: text = FwResourceText(AFX_IDS_MSGBOX_YES, "Yes"); role = QMessageBox::YesRole; break;
        case IDNO: text = FwResourceText(AFX_IDS_MSGBOX_NO, "No"); role = QMessageBox::NoRole; break;
        default: break;
        }
        QPushButton* b = box.addButton(text, role);
        // id is captured by value because it ends with each pass of the loop; nResult lives until
        // the box is done.
        QObject::connect(b, &QPushButton::clicked, &box, [&nResult, id]() { nResult = id; });
        if (i == 0)
            box.setDefaultButton(b);
        if (id == nEscapeId)
            box.setEscapeButton(b);
    }

    // The answer refers to this function's locals, so it may be called only while the box runs. It
    // sets the result itself, since done() clicks no button.
    info.m_fnAnswer = [&nResult, &box](int n) {
        nResult = n;
        box.done(n);
    };
    FwExecModal(&box, info);
    // The loop's own return value is not used: for buttons added with a text and a role it is not
    // the id.
    return nResult;
}

// ---------------------------------------------------------------- file dialog
BOOL FwRunFileDialog(CString& rPath, BOOL bOpen, LPCSTR pszFilter, LPCSTR pszSuffix, CModalBox& info)
{
    QFileDialog dlg(FwOwnerWidget(nullptr), FwToQString(info.strCaption));
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dlg.setFileMode(bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dlg.setNameFilter(FwToQString(pszFilter));
    if (pszSuffix && *pszSuffix)
        dlg.setDefaultSuffix(FwToQString(pszSuffix));
    if (!info.strFileName.IsEmpty())
        dlg.selectFile(FwToQString(info.strFileName));

    bool bAnswered = false;
    // The qualified calls go past QFileDialog's own accept(), which checks the typed name and can
    // keep the dialog open. bAnswered records that the dialog's selection is not the source of the
    // path. Like the message box's answer, this one is valid only while the dialog runs.
    info.m_fnAnswer = [&dlg, &bAnswered](int nResult) {
        bAnswered = true;
        if (nResult == IDOK)
            dlg.QDialog::accept();
        else
            dlg.QDialog::reject();
    };
    // rPath is left untouched on this and the other FALSE return.
    if (FwExecModal(&dlg, info) != QDialog::Accepted)
        return FALSE;
    // Whoever answers IDOK must have put the path in info.strFileName beforehand; it is taken as
    // it stands, with no suffix added.
    if (bAnswered) {
        rPath = info.strFileName;
        return TRUE;
    }
    const QStringList files = dlg.selectedFiles();
    if (files.isEmpty())
        return FALSE;
    // Both file modes allow a single file, so the first entry is the whole choice.
    rPath = FwPathFromQString(files.first());
    return TRUE;
}
