// Edit controls: characters to the attached object before the edit, the
// edit's own keys, the hidden edit, code page 1253 only.
#include <QAccessible>
#include <QLineEdit>

#include "core_support.h"

namespace {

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
        m_host.reset();
        CoreTest::TearDown();
    }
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
    edit.SendMessage(EM_SETSEL, 0, MAKELPARAM(4, 4));
    QLineEdit* w = Edit(kIdcTyping);
    TypeText(w, QString::fromUtf8("αΆ"));
    QTest::keyClicks(w, ";");
    TypeText(w, QString::fromUtf8("€ж"));
    QTest::keyClick(w, Qt::Key_Backspace);
    QTest::keyClick(w, Qt::Key_Return);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(edit.m_chars, (std::vector<UINT>{0xE1, 0xA2, ';', 0x80, 0xFF, 8, 13, 27}));
    EXPECT_EQ(w->text(), QString::fromUtf8("καλή")) << "the edit inserted nothing";
    QTest::keyClick(w, Qt::Key_Left);
    EXPECT_EQ(w->cursorPosition(), 3);
    QTest::keyClick(w, Qt::Key_Home);
    EXPECT_EQ(w->cursorPosition(), 0);
    QTest::keyClick(w, Qt::Key_Delete);
    EXPECT_EQ(w->text(), QString::fromUtf8("αλή"));
    EXPECT_EQ(edit.m_chars.size(), 8u) << "keys without a character are the edit's";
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
    EXPECT_GE(nTyped, 2);
    w->insert(QString::fromUtf8("中γ"));   // as pasted
    EXPECT_EQ(w->text(), QString::fromUtf8("aβγ"));
    CString s;
    plain->GetWindowText(s);
    EXPECT_EQ(s, CpString("aβγ"));
    int before = m_owner.m_nChanges;
    plain->SetWindowText("");
    plain->SetWindowText("");
    EXPECT_EQ(m_owner.m_nChanges, before + 2) << "setting the text always reports a change";
    plain->SendMessage(EM_LIMITTEXT, 3);
    QTest::keyClicks(w, "abcdef");
    EXPECT_EQ(w->text(), QString("abc"));
}

}  // namespace
