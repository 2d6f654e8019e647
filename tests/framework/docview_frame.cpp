// The frame: accelerators before the focused control, menu update handlers,
// status-bar prompts, fitting the frame to the form and the fixed size.
#include "framework/docview_support.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

#include "framework/qt/FwPeer.h"

namespace {

// Drives a live frame with synthetic keys, clicks and menu popups, then checks what reached the
// controls, the menus, the status bar and the window size. Each test calls Open() first, because
// the frame, view and controls it looks up depend on that. Handlers are steered and counted
// through the shared Switches(), and Pump() runs between an action and the checks that depend on
// its events. Sizes and texts are read from the Qt widgets and, in places, through the framework's
// own calls too, so that both sides must agree.
QMenu* TestMenu(QMainWindow* w)
{
    for (QAction* a : w->menuBar()->actions())
        if (a->text() == QStringLiteral("&Test"))
            return a->menu();
    return nullptr;
}

// The match is exact and includes the mnemonic's ampersand: "Save" would not find "&Save".
QAction* Item(QMenu* menu, const char* text)
{
    for (QAction* a : menu->actions())
        if (a->text() == QLatin1String(text))
            return a;
    return nullptr;
}

// Takes the first label findChild meets, so the message pane must come before other labels in the
// bar. QMainWindow::statusBar() makes an empty bar if there is none, and the result is then null
// for want of a label.
QLabel* MessagePane(QMainWindow* w)
{
    return w->statusBar() ? w->statusBar()->findChild<QLabel*>() : nullptr;
}

}  // namespace

TEST_F(DocViewTest, AcceleratorsBeatTheFocusedEdit)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int nPasteCommands;   // ID_EDIT_PASTE has a handler, ID_EDIT_CUT none
    };
    // The Ctrl+X row expects no command and still an unchanged edit: an accelerator without a
    // handler swallows its key all the same.
    const Case cases[] = {
        {Qt::Key_V, Qt::ControlModifier, 1},
        {Qt::Key_Insert, Qt::ShiftModifier, 1},
        {Qt::Key_X, Qt::ControlModifier, 0},
    };
    ASSERT_NE(Open(), nullptr);
    auto* edit = qobject_cast<QLineEdit*>(FwWidget(View()->GetDlgItem(kIdcEdit)));
    ASSERT_NE(edit, nullptr);
    // Differs from "abc", so a paste that slipped through to the edit would show in its text.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    for (const Case& c : cases) {
        Switches().nPasteCommands = 0;
        edit->setText(QStringLiteral("abc"));
        // With nothing selected, Ctrl+X would leave the text alone even if the edit received it,
        // and the check would prove nothing.
        edit->selectAll();
        edit->setFocus();
        QTest::keyClick(edit, c.key, c.mods);
        Pump();
        EXPECT_EQ(edit->text(), QStringLiteral("abc")) << c.key;
        EXPECT_EQ(Switches().nPasteCommands, c.nPasteCommands) << c.key;
    }
    // Keys outside the table still reach the edit.
    edit->setText(QString());
    QTest::keyClick(edit, Qt::Key_Q);
    EXPECT_EQ(edit->text(), QStringLiteral("q"));
}

TEST_F(DocViewTest, EnterInAPlainEditPressesTheDefaultButtonTabFollowsTheTemplate)
{
    ASSERT_NE(Open(), nullptr);
    QMainWindow* w = FrameWidget();
    QWidget* edit = FwWidget(View()->GetDlgItem(kIdcEdit));
    auto* ok = qobject_cast<QPushButton*>(FwWidget(View()->GetDlgItem(IDOK)));
    QWidget* other = FwWidget(View()->GetDlgItem(kIdcOther));
    ASSERT_TRUE(edit && ok && other);
    // QApplication::focusWidget() reports a widget only in the active window, so the focus checks
    // below need this.
    QApplication::setActiveWindow(w);
    edit->setFocus();
    int nClicks = 0;
    QObject::connect(ok, &QPushButton::clicked, [&nClicks]() { ++nClicks; });
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(nClicks, 1);

    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), other);
    QTest::keyClick(other, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), ok);

    // A control's notification goes through the view's map.
    DocViewLog().clear();
    // The log was emptied just before, so the comparison also proves that the click caused no
    // second entry.
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(DocViewLog(), std::vector<std::string>{"Other clicked"});
}

TEST_F(DocViewTest, OpeningTheMenuRunsTheUpdateHandlers)
{
    ASSERT_NE(Open(), nullptr);
    QMainWindow* w = FrameWidget();
    QMenu* menu = TestMenu(w);
    ASSERT_NE(menu, nullptr);
    // Going from 1 to 0 shows that the handler runs at each opening; a check mark left from the
    // first round would fail the second.
    for (int nCheck : {1, 0}) {
        Switches().nCheck = nCheck;
        // popup() returns at once, unlike exec(), so the test can go on while the menu is open.
        menu->popup(w->mapToGlobal(QPoint(0, 0)));
        Pump();
        QAction* checked = Item(menu, "&Checked");
        ASSERT_NE(checked, nullptr);
        EXPECT_EQ(checked->isChecked(), nCheck == 1);
        EXPECT_TRUE(checked->isEnabled());
        // No handler anywhere: disabled; the document's save command: enabled.
        EXPECT_FALSE(Item(menu, "&Orphan")->isEnabled());
        EXPECT_TRUE(Item(menu, "&Save")->isEnabled());

        // The highlighted item's prompt shows in the message pane.
        menu->setActiveAction(checked);
        Pump();
        EXPECT_EQ(MessagePane(w)->text(), QStringLiteral("Prompt of the checked item"));
        menu->hide();
        Pump();
        EXPECT_EQ(MessagePane(w)->text(), QStringLiteral("For Help, press F1"));
    }
    // trigger() does nothing on a disabled action, so this relies on the item having been left
    // enabled. A count of exactly 1 also shows that opening and highlighting ran no command.
    Item(menu, "&Checked")->trigger();
    EXPECT_EQ(Switches().nCheckedCommands, 1);
}

TEST_F(DocViewTest, ResizeParentToFitMakesTheClientAreaTheFormsSize)
{
    struct Case {
        QSize start;
        BOOL bShrinkOnly;
        bool bFits;   // else the frame keeps its size
    };
    // With bShrinkOnly TRUE the start decides: from 200 by 150 the form must still get its exact
    // size, while from 900 by 700 the frame must stay as it is.
    const Case cases[] = {
        {QSize(900, 700), FALSE, true},
        {QSize(200, 150), FALSE, true},
        {QSize(200, 150), TRUE, true},
        {QSize(900, 700), TRUE, false},
    };
    ASSERT_NE(Open(), nullptr);
    QMainWindow* w = FrameWidget();
    QWidget* form = FwWidget(View());
    // The form's measures are in dialog units and must become pixels before they can be compared
    // with widget sizes.
    const QSize formSize = FwDluRect(0, 0, kFormCx, kFormCy).size();
    for (const Case& c : cases) {
        // The case before may have fitted the frame, so each one sets its own start and lets it
        // settle before fitting.
        w->resize(c.start);
        Pump();
        View()->ResizeParentToFit(c.bShrinkOnly);
        Pump();
        if (c.bFits) {
            EXPECT_EQ(form->size(), formSize) << c.start.width() << " " << c.bShrinkOnly;
            CRect rc;
            View()->GetClientRect(rc);
            EXPECT_EQ(rc.Width(), formSize.width());
            EXPECT_EQ(rc.Height(), formSize.height());
        } else {
            EXPECT_EQ(w->size(), c.start);
        }
    }
}

TEST_F(DocViewTest, FrameWithoutSizingBorderStaysFixedAfterFitting)
{
    ASSERT_NE(Open(), nullptr);
    CFrameWnd* pFrame = Frame();
    QMainWindow* w = FrameWidget();
    w->resize(900, 700);
    Pump();
    LONG style = pFrame->GetWindowLong(GWL_STYLE);
    EXPECT_TRUE(style & WS_THICKFRAME);
    style = (style & ~(WS_MAXIMIZEBOX | WS_THICKFRAME)) | WS_BORDER;
    // The style has to change before the fitting, which is then expected to pin the frame at the
    // size it reaches.
    pFrame->SetWindowLong(GWL_STYLE, style);
    View()->ResizeParentToFit(FALSE);
    Pump();
    EXPECT_EQ(FwWidget(View())->size(), FwDluRect(0, 0, kFormCx, kFormCy).size());
    // Equal minimum and maximum sizes are how Qt expresses a window the user cannot resize.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(w->size(), w->minimumSize());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(pFrame->GetWindowLong(GWL_STYLE) & WS_BORDER);
    // Qt hides a window when its flags change, so the frame must have been shown again.
    EXPECT_TRUE(pFrame->IsWindowVisible());
}

TEST_F(DocViewTest, StatusBarShowsIdleTextAndIndicatorsOnlyWhileTheirLockIsOn)
{
    ASSERT_NE(Open(), nullptr);
    QMainWindow* w = FrameWidget();
    EXPECT_EQ(MessagePane(w)->text(), QStringLiteral("For Help, press F1"));
    EXPECT_EQ(Frame()->m_wndStatusBar.GetPaneText(0), "For Help, press F1");
    // Without a display that reports them, the locks are not known: their
    // panes show nothing, also after keys.
    QTest::keyClick(w, Qt::Key_A);
    QCoreApplication::processEvents();
    // Pane 0 holds the message; the indicators are panes 1 to 3.
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(Frame()->m_wndStatusBar.GetPaneText(i).IsEmpty()) << i;
    Frame()->SetMessageText("Working");
    EXPECT_EQ(Frame()->m_wndStatusBar.GetPaneText(0), "Working");

    // A missing indicator string fails.
    const UINT missing[] = {ID_SEPARATOR, 59140};
    // A separator needs no string, so the failure must come from the second entry.
    EXPECT_FALSE(Frame()->m_wndStatusBar.SetIndicators(missing, 2));
}
