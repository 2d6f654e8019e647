// Placement of boxes: the template's place over the owner, centring over
// the owner or the screen inside its available area; styles of top-level windows.
#include <QScreen>

#include "core_support.h"

namespace {

// Checks where dialogs are placed and how style bits change a top-level window. The dialog tests
// measure in the modal observer, while DoModal has the dialog on screen, and compare after it
// returns. The style test sets bits through SetWindowLong and reads their effect from the Qt
// widget.
class CoreWindows : public CoreTest {};

QPoint FrameCentre(QWidget* w)
{
    return w->frameGeometry().center();
}

TEST_F(CoreWindows, DialogSitsAtItsTemplatePlaceInTheOwnerAndCentresOverIt)
{
    CWnd owner;
    ControlHost host(&owner);
    // Away from the screen's origin, so a place relative to the owner differs from one relative to
    // the screen.
    host.widget()->move(100, 80);
    CDialog dlg(kDlgGoals, &owner);
    QPoint placed, centred, ownerCentre;
    AfxTestSetModalObserver([&](CModalBox& box) {
        QWidget* w = FwWidget(box.pDialog);
        // Read before CenterWindow moves the dialog.
        placed = w->pos();
        box.pDialog->CenterWindow();
        centred = FrameCentre(w);
        ownerCentre = FrameCentre(host.widget());
        box.Answer(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_EQ(placed, host.widget()->mapToGlobal(QPoint(0, 0)) + QPoint(FwDluToPxX(20), FwDluToPxY(20)));
    // Two pixels in all, across and down, allow for rounding when sizes are halved.
    EXPECT_LE((centred - ownerCentre).manhattanLength(), 2);
}

TEST_F(CoreWindows, WithoutOwnerCentresOnTheScreenAndStaysInside)
{
    CDialog dlg(kDlgGoals);
    QRect frame;
    QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    AfxTestSetModalObserver([&](CModalBox& box) {
        box.pDialog->CenterWindow();
        frame = FwWidget(box.pDialog)->frameGeometry();
        box.Answer(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_LE((frame.center() - area.center()).manhattanLength(), 2);
    EXPECT_TRUE(area.contains(frame));
}

TEST_F(CoreWindows, StyleWithoutThickFrameFixesTheSizeAndDropsMaximise)
{
    CWnd top;
    ControlHost host(&top);
    QWidget* w = host.widget();
    LONG style = top.GetWindowLong(GWL_STYLE);
    top.SetWindowLong(GWL_STYLE, style | WS_OVERLAPPEDWINDOW);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_NE(w->minimumSize(), w->maximumSize());
    top.SetWindowLong(GWL_STYLE, (top.GetWindowLong(GWL_STYLE) & ~(WS_THICKFRAME | WS_MAXIMIZEBOX)));
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Equal minimum and maximum sizes are how a Qt window is kept from being resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_TRUE(w->isVisible()) << "changing the frame keeps the window shown";
    EXPECT_TRUE(top.GetWindowLong(GWL_STYLE) & WS_VISIBLE);
}

}  // namespace
