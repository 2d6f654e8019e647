// Edit controls: characters to the attached object before the edit, the
// edit's own keys, the hidden edit, code page 1253 only.
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>

#include "core_support.h"

namespace {

// Sends keys, drops, clipboard commands and menu requests to the line edits behind the framework's
// edit controls and checks both the text and the messages that result. An edit with this class
// attached hands its characters to OnChar, which records the code page 1253 byte and passes
// nothing on, so the text stays as it was. A field without an attached object takes the characters
// itself and reports its changes to the owner window, which counts them.
class CCharEdit : public CEdit {
public:
    std::vector<UINT> m_chars;
    void OnChar(UINT nChar, UINT nRepCnt, UINT) { m_chars.push_back(nChar); EXPECT_EQ(nRepCnt, 1u); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCharEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

class CChangeOwner : public CWnd {
public:
    int m_nChanges = 0;
    void OnChangePlain() { ++m_nChanges; }
    DECLARE_MESSAGE_MAP()
};

// Change notifications arrive at the edit's owner, not at the edit, and only those of kIdcPlain
// are counted.
BEGIN_MESSAGE_MAP(CChangeOwner, CWnd)
    ON_EN_CHANGE(kIdcPlain, OnChangePlain)
END_MESSAGE_MAP()

class CoreEdit : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        m_host = std::make_unique<ControlHost>(&m_owner);
    }
    void TearDown() override
    {
        // The host goes before the base class tears down, the reverse of SetUp, and while m_owner
        // still exists.
        m_host.reset();
        CoreTest::TearDown();
    }
    // The cast is unchecked, so the id has to be that of an edit control.
    QLineEdit* Edit(int nID) { return static_cast<QLineEdit*>(m_host->control(nID)); }
    CChangeOwner m_owner;
    std::unique_ptr<ControlHost> m_host;
};

TEST_F(CoreEdit, SubclassedEditHandsOverCharactersAndKeepsItsCaretKeys)
{
    CCharEdit edit;
    EXPECT_TRUE(edit.SubclassDlgItem(kIdcTyping, &m_owner));
    EXPECT_TRUE(edit.SubclassDlgItem(kIdcTyping, &m_owner)) << "again: nothing changes";
    EXPECT_FALSE(edit.SubclassDlgItem(999, &m_owner));
    EXPECT_EQ(edit.GetDlgCtrlID(), kIdcTyping) << "a missing id leaves the attachment alone";
    edit.SetWindowText(CpString("καλή"));
    // Puts the caret behind the four letters; the Left key below then moves it to 3.
    edit.SendMessage(EM_SETSEL, 0, MAKELPARAM(4, 4));
    QLineEdit* w = Edit(kIdcTyping);
    TypeText(w, QString::fromUtf8("αΆ"));
    QTest::keyClicks(w, ";");
    TypeText(w, QString::fromUtf8("€ж"));
    QTest::keyClick(w, Qt::Key_Backspace);
    QTest::keyClick(w, Qt::Key_Return);
    QTest::keyClick(w, Qt::Key_Escape);
    // α is 0xE1 and Ά is 0xA2 in code page 1253; ж has no place there and arrives as 0xFF.
    // Backspace, Return and Escape arrive as 8, 13 and 27.
    EXPECT_EQ(edit.m_chars, (std::vector<UINT>{0xE1, 0xA2, ';', 0x80, 0xFF, 8, 13, 27}));
    EXPECT_EQ(w->text(), QString::fromUtf8("καλή")) << "the edit inserted nothing";
    QTest::keyClick(w, Qt::Key_Left);
    EXPECT_EQ(w->cursorPosition(), 3);
    QTest::keyClick(w, Qt::Key_Home);
    EXPECT_EQ(w->cursorPosition(), 0);
    // Delete gives no character, so the edit handles it: with the caret at 0 it removes κ, and the
    // count of characters stays at eight.
    QTest::keyClick(w, Qt::Key_Delete);
    EXPECT_EQ(w->text(), QString::fromUtf8("αλή"));
    EXPECT_EQ(edit.m_chars.size(), 8u) << "keys without a character are the edit's";
}

TEST_F(CoreEdit, CommandKeysAreNeitherCharactersNorText)
{
    CCharEdit edit;
    ASSERT_TRUE(edit.SubclassDlgItem(kIdcTyping, &m_owner));
    QLineEdit* typing = Edit(kIdcTyping);
    QLineEdit* plain = Edit(kIdcPlain);
    struct Case {
        const char* what;
        // An int, because 0x395 is the code point of Ε and not a named Qt key; it is cast when
        // sent.
        int key;
        const char* text;
        Qt::KeyboardModifiers mods;
    };
    const Case cases[] = {
        {"Alt+ε, a Greek layout's menu key", 0x395, "ε", Qt::AltModifier},
        {"Alt+Shift+Ε", 0x395, "Ε", Qt::AltModifier | Qt::ShiftModifier},
        {"Alt+e", Qt::Key_E, "e", Qt::AltModifier},
        {"Ctrl+ε", 0x395, "ε", Qt::ControlModifier},
        {"Ctrl+Backspace", Qt::Key_Backspace, "\b", Qt::ControlModifier},
        {"Super+a", Qt::Key_A, "a", Qt::MetaModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (QLineEdit* w : {typing, plain}) {
            // Ctrl's editing keys (Ctrl+Backspace) are an ordinary field's own.
            if (w == plain && (c.mods & Qt::ControlModifier))
                continue;
            // Restored for each case, with the caret at the end, so that an added letter and a
            // deleted β would both show.
            w->setText(QString::fromUtf8("αβ"));
            w->setFocus();
            w->setCursorPosition(2);
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.key), QString::fromUtf8(c.text), c.mods);
            EXPECT_EQ(w->text(), QString::fromUtf8("αβ")) << (w == plain ? "plain" : "typing");
        }
    }
    EXPECT_TRUE(edit.m_chars.empty()) << "no command key reached the character handler";
}

TEST_F(CoreEdit, ATypingFieldTakesNothingButTheKeyboard)
{
    CCharEdit edit;
    ASSERT_TRUE(edit.SubclassDlgItem(kIdcTyping, &m_owner));
    QLineEdit* typing = Edit(kIdcTyping);
    QLineEdit* plain = Edit(kIdcPlain);
    QApplication::clipboard()->setText(QString::fromUtf8("γδ"));
    for (QLineEdit* w : {typing, plain})
        w->setFocus(), w->setText(QString::fromUtf8("α")), w->setCursorPosition(1);

    // The clipboard's keys.
    QTest::keyClick(typing, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(typing, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(typing, Qt::Key_Delete, Qt::ShiftModifier);
    QTest::keyClick(typing, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(typing->text(), QString::fromUtf8("α"));
    // The same key on an ordinary field shows that the clipboard did hold text and that the typing
    // field refused it.
    QTest::keyClick(plain, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(plain->text(), QString::fromUtf8("αγδ")) << "an ordinary field keeps its clipboard";

    // A drop of text.
    QMimeData mime;
    mime.setText(QString::fromUtf8("εζ"));
    const QPoint at = typing->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(typing, &enter);
    EXPECT_FALSE(enter.isAccepted());
    // Sent although the drag was refused above, so that the drop itself is tested as well.
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(typing, &drop);
    EXPECT_EQ(typing->text(), QString::fromUtf8("α"));

    // The context menu, of the typing field and of a read-only field.
    plain->setReadOnly(true);
    for (QLineEdit* w : {typing, plain}) {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &menu);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        // A menu left open would still be the active popup in the next round and make that field
        // fail too.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
    EXPECT_TRUE(edit.m_chars.empty());
}

TEST_F(CoreEdit, HiddenEditTakesTheFocusAndTheKeys)
{
    CCharEdit hidden;
    ASSERT_TRUE(hidden.SubclassDlgItem(kIdcHidden, &m_owner));
    EXPECT_FALSE(hidden.IsWindowVisible());
    QLineEdit* w = Edit(kIdcHidden);
    QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(acc, nullptr);
    EXPECT_TRUE(acc->state().invisible);
    hidden.SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), &hidden);
    // Sent to whichever widget has the focus rather than to w, so this also shows that the focus
    // really reached the hidden edit.
    TypeText(QApplication::focusWidget(), QString::fromUtf8("ασ"));
    EXPECT_EQ(hidden.m_chars, (std::vector<UINT>{0xE1, 0xF3}));
    QTest::keyClick(m_host->widget(), Qt::Key_Tab);
    EXPECT_NE(CWnd::GetFocus(), &hidden);
}

TEST_F(CoreEdit, PlainEditKeepsOnlyCodePageCharactersAndReportsEveryChange)
{
    CWnd* plain = m_owner.GetDlgItem(kIdcPlain);
    ASSERT_NE(plain, nullptr);
    QLineEdit* w = Edit(kIdcPlain);
    TypeText(w, QString::fromUtf8("aжβ"));
    EXPECT_EQ(w->text(), QString::fromUtf8("aβ"));
    int nTyped = m_owner.m_nChanges;
    // The ж is dropped, while a and β make at least one change each.
    EXPECT_GE(nTyped, 2);
    // Unlike typing, this inserts the whole string at once; 中 is taken out and γ is kept.
    w->insert(QString::fromUtf8("中γ"));   // as pasted
    EXPECT_EQ(w->text(), QString::fromUtf8("aβγ"));
    CString s;
    plain->GetWindowText(s);
    EXPECT_EQ(s, CpString("aβγ"));
    int before = m_owner.m_nChanges;
    plain->SetWindowText("");
    // The text is already empty here, yet the call has to count as a change too, hence the 2
    // below.
    plain->SetWindowText("");
    EXPECT_EQ(m_owner.m_nChanges, before + 2) << "setting the text always reports a change";
    // Of the six letters typed next, d, e and f are over the limit and are refused.
    plain->SendMessage(EM_LIMITTEXT, 3);
    QTest::keyClicks(w, "abcdef");
    EXPECT_EQ(w->text(), QString("abc"));
}

}  // namespace
