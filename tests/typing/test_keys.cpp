// The keyboard's commands on the form: the accelerators and the menus' keys
// under a Greek layout as under a Latin one, before the form's buttons and
// fields.
#include "FormFixture.h"

#include <QMenu>
#include <QMenuBar>

namespace {

class FormKeysTest : public FormTest {
protected:
    // A key as the window system delivers it: the layout's symbol and text,
    // and the key's code (its place on the keyboard, evdev + 8).
    static void Press(QWidget* w, int key, const char* utf8, Qt::KeyboardModifiers mods, quint32 code)
    {
        const QString text = QString::fromUtf8(utf8);
        QKeyEvent over(QEvent::ShortcutOverride, key, mods, code, 0, 0, text);
        QApplication::sendEvent(w, &over);
        QKeyEvent press(QEvent::KeyPress, key, mods, code, 0, 0, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, code, 0, 0, text);
        QApplication::sendEvent(w, &release);
    }
    static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    static void CloseMenus()
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        Pump();
    }
};

TEST_F(FormKeysTest, AcceleratorsGoByTheKeysPlaceUnderAGreekLayout)
{
    StartAt(0, 1);
    // Ctrl and the key N, which a Greek layout calls ν.
    Press(TypingField(), 0x39D, "ν", Qt::ControlModifier, 57);
    Pump();
    EXPECT_EQ(m_dialogs, (std::vector<UINT>{IDD_PLAYER, IDD_REMINDER})) << "Ctrl+N: a new document";
    EXPECT_FALSE(V().m_bRunning);
    EXPECT_EQ(V().m_nKeys, 0) << "the key was not judged";
    // Ctrl and V (ω): the paste command, which does nothing.
    StartAt(0, 1);
    Press(TypingField(), 0x3A9, "ω", Qt::ControlModifier, 55);
    Pump();
    EXPECT_EQ(TypingLine()->text(), QString());
    EXPECT_EQ(V().m_nKeys, 0);
    EXPECT_EQ(m_nBeeps, 0);
}

TEST_F(FormKeysTest, MenusOpenFromTheKeyboardBeforeTheFormsButtons)
{
    StartAt(0, 1);
    ASSERT_TRUE(V().m_btnNext.IsWindowEnabled());
    struct Case {
        const char* what;
        int key;
        const char* text;
        Qt::KeyboardModifiers mods;
        quint32 code;
        const char* menu;
    };
    const Case cases[] = {
        {"F10", Qt::Key_F10, "", Qt::NoModifier, 76, "&Επιλογές"},
        {"Alt+Ε under a Greek layout, not the button Επόμενη", 0x395, "ε", Qt::AltModifier, 26, "&Επιλογές"},
        {"Alt+Β", 0x392, "β", Qt::AltModifier, 56, "&Βοήθεια"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TypingField()->setFocus();
        QTest::sendKeyEvent(QTest::Click, TypingField(), Qt::Key(c.key), QString::fromUtf8(c.text), c.mods);
        Pump();
        QMenu* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), QString::fromUtf8(c.menu));
        ASSERT_NE(menu->activeAction(), nullptr) << "its first item is selected";
        EXPECT_EQ(menu->activeAction(), menu->actions().front());
        CloseMenus();
        EXPECT_TRUE(V().m_bRunning) << "Next was not pressed";
        EXPECT_EQ(V().m_nKeys, 0) << "nor the key judged";
        EXPECT_EQ(Player().practiceExercise, 1);
    }
}

}  // namespace
