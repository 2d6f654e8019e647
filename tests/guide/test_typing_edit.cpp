// The typing edits hand every character to the form and insert nothing;
// keys without a character keep the edit's behaviour.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <string>
#include <vector>

#include "GuideHost.h"

namespace {

std::string Text(CWnd& wnd)
{
    CString s;
    wnd.GetWindowText(s);
    return std::string((LPCSTR)s);
}

// Each character as one key press and release carrying its text.
void TypeText(QWidget* w, const QString& text)
{
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(ch.toUpper().unicode()), QString(ch), Qt::NoModifier);
}

int Caret(CWnd& wnd)
{
    return (int)HIWORD(wnd.SendMessage(EM_GETSEL));
}

std::vector<UINT> CharsOf(const std::vector<CharMessage>& v)
{
    std::vector<UINT> out;
    for (const CharMessage& m : v)
        out.push_back(m.nChar);
    return out;
}

TEST(TypingEdit, KeysReachTheParentAndInsertNothing)
{
    struct Step {
        const char* what;
        QString type;                        // typed text, or empty for key
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        std::vector<UINT> chars;             // character messages at the parent
        const char* text;                    // the edit's text afterwards
        int nCaret;                          // caret afterwards, -1 not checked
    };
    const Step steps[] = {
        // The edit starts with "abc", caret at the end.
        {"Greek letters", QString::fromUtf8("ασ"), Qt::Key_unknown, {}, {0xE1, 0xF3}, "abc", 3},
        {"Latin letter and space", QString::fromUtf8("x "), Qt::Key_unknown, {}, {'x', ' '}, "abc", 3},
        {"Backspace", {}, Qt::Key_Backspace, {}, {8}, "abc", 3},
        {"Enter", {}, Qt::Key_Return, {}, {13}, "abc", 3},
        {"Left", {}, Qt::Key_Left, {}, {}, "abc", 2},
        {"Delete", {}, Qt::Key_Delete, {}, {}, "ab", 2},
        {"Home", {}, Qt::Key_Home, {}, {}, "ab", 0},
        {"End", {}, Qt::Key_End, {}, {}, "ab", 2},
    };
    RunInGuideHost([&](CGuideHostDlg& dlg) {
        dlg.AttachAll();
        for (CTypingEdit* pEdit : {&dlg.m_typingEdit, &dlg.m_drillEdit}) {
            SCOPED_TRACE(pEdit->GetDlgCtrlID());
            QWidget* w = FwWidget(pEdit);
            ASSERT_NE(w, nullptr);
            pEdit->SetFocus();
            pEdit->SetWindowText("abc");
            pEdit->SetSel(3, 3);
            for (const Step& s : steps) {
                SCOPED_TRACE(s.what);
                dlg.m_chars.clear();
                if (!s.type.isEmpty())
                    TypeText(w, s.type);
                else
                    QTest::keyClick(w, s.key, s.mods);
                EXPECT_EQ(CharsOf(dlg.m_chars), s.chars);
                for (const CharMessage& m : dlg.m_chars)
                    EXPECT_EQ(m.nRepCnt, 1u);
                EXPECT_EQ(Text(*pEdit), s.text);
                if (s.nCaret >= 0) {
                    EXPECT_EQ(Caret(*pEdit), s.nCaret);
                }
            }

            // Pasting would put untested text in the field.
            QGuiApplication::clipboard()->setText("xyz");
            dlg.m_chars.clear();
            // The key as the keyboard delivers it, with its control character.
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
            EXPECT_EQ(Text(*pEdit), "ab");
            for (const CharMessage& m : dlg.m_chars)
                EXPECT_EQ(m.nChar, 0x16u) << "only Ctrl+V's own character may arrive";

            // The three values arrive unchanged, the repeat count among them.
            dlg.m_chars.clear();
            pEdit->SendMessage(WM_CHAR, 0xE1, MAKELPARAM(3, 0x1E));
            ASSERT_EQ(dlg.m_chars.size(), 1u);
            EXPECT_EQ(dlg.m_chars[0], (CharMessage{0xE1, 3, 0x1E}));
            EXPECT_EQ(Text(*pEdit), "ab");
        }
    });
}

}  // namespace
