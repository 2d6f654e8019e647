/*
 * Brings up a dialog with the guide controls and lets a test work on it while its modal loop runs.
 * The host template is first added to a copy of the current resource table; the modal observer
 * then calls the test's body and cancels the dialog. Separate helpers turn a painted control or a
 * stored bitmap into RGB32 images, so that tests can compare the two pixel by pixel.
 */
#include "GuideHost.h"

#include <gtest/gtest.h>

#include <QPixmap>

BEGIN_MESSAGE_MAP(CGuideHostDlg, CDialog)
    ON_WM_CHAR()
END_MESSAGE_MAP()

namespace {

const DlgItemTemplate kHostItems[] = {
    {IDC_TYPING, DlgItemClass::Edit, WS_CHILD | WS_VISIBLE | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 5, 5, 200, 12, ""},
    {IDC_HANDS, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 5, 20, 128, 96, "Button1"},
    {IDC_DRILL_EDIT, DlgItemClass::Edit, WS_CHILD | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER, 210, 5, 6, 12, ""},
    {IDC_KEYBOARD, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW | WS_DISABLED, 140, 20, 204, 77, "Button1"},
};

const DlgTemplate kHostTemplate = {
    IDD_GUIDE_HOST, WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_SETFONT, 0, 0, 360, 130,
    "Guide", "MS Sans Serif", 8, kHostItems, (int)(sizeof(kHostItems) / sizeof(kHostItems[0])),
};

}  // namespace

void UseGuideHostTemplate()
{
    static std::vector<DlgTemplate> dialogs;
    static ResourceTable table;
    // A filled list means the table is already installed; a second pass would add the template
    // again.
    if (!dialogs.empty())
        return;
    const ResourceTable* pBase = AfxGetResourceTable();
    table = *pBase;
    dialogs.assign(pBase->dialogs, pBase->dialogs + pBase->nDialogs);
    dialogs.push_back(kHostTemplate);
    table.dialogs = dialogs.data();
    table.nDialogs = (int)dialogs.size();
    AfxSetResourceTable(&table);
}

void RunInGuideHost(const std::function<void(CGuideHostDlg&)>& body)
{
    UseGuideHostTemplate();
    CGuideHostDlg dlg;
    bool bRan = false;
    AfxTestSetModalObserver([&](CModalBox& box) {
        if (box.bMessageBox) {
            ADD_FAILURE() << "unexpected message box";
            box.Answer(IDOK);
            return;
        }
        // A failed ASSERT inside body returns from body only, so the dialog is still cancelled
        // afterwards. bRan keeps later turns from running it again.
        if (box.pDialog == &dlg && !bRan) {
            bRan = true;
            body(dlg);
            box.Answer(IDCANCEL);
        }
    });
    dlg.DoModal();
    // The observer refers to dlg and bRan, so it is removed before they go out of scope.
    AfxTestSetModalObserver({});
    EXPECT_TRUE(bRan) << "the host dialog did not come up";
}

QImage Snapshot(CWnd& wnd)
{
    QWidget* w = FwWidget(&wnd);
    if (w == nullptr)
        return QImage();
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage ResourceImage(UINT nID)
{
    const BinaryResource* res = AfxFindBitmap(nID);
    if (res == nullptr)
        return QImage();
    QImage img = QImage::fromData(res->data, (int)res->size, "BMP");
    return img.convertToFormat(QImage::Format_RGB32);
}
