// Message boxes: caption, icon rule, buttons and answers, formatted prompts, the beep.
#include <QAbstractButton>
#include <QMessageBox>

#include "core_support.h"

namespace {

// Checks message boxes, formatted prompts and the beep. AfxMessageBox blocks, so the box tests
// look at it from a modal observer, which copies the CModalBox record or reads the live widget and
// then answers or presses a key; the results are compared after the call returns. Captions, labels
// and format strings come from the table CoreTest installs. Its TearDown also clears the observer
// and the beep hook, whose lambdas refer to a test's locals.
class CoreMessageBox : public CoreTest {};

struct BoxCase {
    UINT nType;
    UINT nExpectedType;    // with the icon the framework chose
    int nAnswer;
    std::vector<const char*> buttons;
};

// A box without an icon gets the question mark when it has Yes and No, otherwise the exclamation
// mark. An icon the caller names is kept, as MB_YESNO with MB_ICONINFORMATION shows.
const BoxCase kBoxes[] = {
    {MB_OK, MB_OK | MB_ICONEXCLAMATION, IDOK, {"OK"}},
    {MB_OKCANCEL, MB_OKCANCEL | MB_ICONEXCLAMATION, IDCANCEL, {"OK", "Άκυρο"}},
    {MB_YESNO, MB_YESNO | MB_ICONQUESTION, IDYES, {"Ναι", "Όχι"}},
    {MB_YESNOCANCEL, MB_YESNOCANCEL | MB_ICONQUESTION, IDNO, {"Ναι", "Όχι", "Άκυρο"}},
    {MB_YESNO | MB_ICONINFORMATION, MB_YESNO | MB_ICONINFORMATION, IDNO, {"Ναι", "Όχι"}},
    {MB_OK | MB_ICONSTOP, MB_OK | MB_ICONSTOP, IDOK, {"OK"}},
};

TEST_F(CoreMessageBox, CaptionIconButtonsAndAnswer)
{
    for (const BoxCase& c : kBoxes) {
        SCOPED_TRACE(c.nType);
        CModalBox seen;
        // Fresh for each case, or the labels of earlier boxes would add to the count.
        QStringList labels;
        AfxTestSetModalObserver([&](CModalBox& box) {
            seen = box;
            if (auto* mb = dynamic_cast<QMessageBox*>(QApplication::activeModalWidget()))
                for (QAbstractButton* b : mb->buttons())
                    labels.push_back(b->text());
            box.Answer(c.nAnswer);
        });
        EXPECT_EQ(AfxMessageBox(CpString("Να συνεχίσω;"), c.nType, 77), c.nAnswer);
        EXPECT_TRUE(seen.bMessageBox);
        EXPECT_EQ(seen.strCaption, CpString("Δοκιμή Πλαισίου"));
        EXPECT_EQ(seen.strText, CpString("Να συνεχίσω;"));
        EXPECT_EQ(seen.nType, c.nExpectedType);
        EXPECT_EQ(seen.nIDHelp, 77u);
        // The number and the presence of the labels are checked, not their order. No labels are
        // collected if the active modal widget is no QMessageBox, and the test stops here.
        ASSERT_EQ((size_t)labels.size(), c.buttons.size());
        for (size_t i = 0; i < c.buttons.size(); ++i)
            EXPECT_TRUE(labels.contains(QString::fromUtf8(c.buttons[i]))) << c.buttons[i];
    }
}

// Enter presses the first button; Esc presses Cancel, OK when it is the
// only button, No of a question without Cancel.
TEST_F(CoreMessageBox, EnterAndEscapeKeys)
{
    struct KeyCase { UINT nType; int nKey; int nExpected; };
    const KeyCase cases[] = {
        {MB_OK, Qt::Key_Return, IDOK},          {MB_OK, Qt::Key_Escape, IDOK},
        {MB_OKCANCEL, Qt::Key_Return, IDOK},    {MB_OKCANCEL, Qt::Key_Escape, IDCANCEL},
        {MB_YESNO, Qt::Key_Return, IDYES},      {MB_YESNO, Qt::Key_Escape, IDNO},
        {MB_YESNOCANCEL, Qt::Key_Return, IDYES}, {MB_YESNOCANCEL, Qt::Key_Escape, IDCANCEL},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nType << " key " << c.nKey);
        AfxTestSetModalObserver([&](CModalBox& box) {
            if (box.nTurn > 0) {   // the key left the box open
                // No expected answer is -1, so a key that leaves the box open fails the case
                // instead of blocking it.
                box.Answer(-1);
                return;
            }
            QTest::keyClick(QApplication::activeModalWidget(), (Qt::Key)c.nKey);
        });
        EXPECT_EQ(AfxMessageBox("?", c.nType), c.nExpected);
    }
}

TEST_F(CoreMessageBox, PromptByStringNumberHelpsWithThatNumber)
{
    CModalBox seen;
    AfxTestSetModalObserver([&](CModalBox& box) {
        seen = box;
        box.Answer(IDOK);
    });
    // Called with a number alone, the box loads that string and takes the same number as its help
    // topic.
    EXPECT_EQ(AfxMessageBox(AFX_IDP_PARSE_INT), IDOK);
    EXPECT_EQ(seen.strText, CString("Please enter an integer."));
    EXPECT_EQ(seen.nIDHelp, (UINT)AFX_IDP_PARSE_INT);
}

TEST_F(CoreMessageBox, FormatStringsReplaceOnce)
{
    CString s;
    // The inserted "%2" must not be scanned again: "%1 and %2" becomes "%2 and Ένα", not "Ένα and
    // Ένα".
    AfxFormatString2(s, kIdsFormat, "%2", CpString("Ένα"));
    EXPECT_EQ(s, CpString("%2 and Ένα"));
    AfxFormatString1(s, kIdsFormat, "1");
    EXPECT_EQ(s, CString("1 and %2"));
}

TEST_F(CoreMessageBox, BeepGoesToTheHookWhenSet)
{
    std::vector<UINT> beeps;
    AfxTestSetBeepHook([&](UINT u) { beeps.push_back(u); });
    EXPECT_TRUE(MessageBeep(0));
    EXPECT_TRUE(MessageBeep(MB_ICONEXCLAMATION));
    EXPECT_EQ(beeps, (std::vector<UINT>{0, MB_ICONEXCLAMATION}));
}

}  // namespace
