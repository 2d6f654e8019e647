// The goals dialog driven through its edits: accepted values, the two
// framework messages in the order of the exchange, and Cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/CGoalsDlg.h"
#include "framework/qt/FwPeer.h"
#include "framework/afxtest.h"
#include "res/resource.h"

namespace {

// One press of a button. With accuracy null, speed is not looked at.
struct Entry {
    const char* accuracy;   // nullptr: press Cancel instead of OK
    const char* speed;
};

struct Outcome {
    int nResult = 0;
    std::vector<std::string> messages;
    std::string shownAccuracy, shownSpeed;   // the edits when the dialog came up
};

// Runs the dialog with goals 80 % and 60, entering each entry and pressing OK
// (or Cancel) on the dialog's following turns; message boxes are answered OK.
Outcome RunGoals(CGoalsDlg& dlg, const std::vector<Entry>& entries)
{
    Outcome out;
    // Counts the entries used so far. It moves on a turn of the dialog, not on a message box, so a
    // refused entry is followed by the next one in the list.
    size_t nNext = 0;
    // The observer holds references to out, nNext, dlg and entries, so it must be removed before
    // this function returns.
    AfxTestSetModalObserver([&](CModalBox& box) {
        // Message boxes are handled first and return at once: they use up no entry, and their
        // texts are collected in the order they appear.
        if (box.bMessageBox) {
            out.messages.push_back((LPCSTR)box.strText);
            box.Answer(IDOK);
            return;
        }
        if (box.pDialog != &dlg)
            return;
        CWnd* pAccuracy = box.pDialog->GetDlgItem(IDC_GOAL_ACCURACY_EDIT);
        CWnd* pSpeed = box.pDialog->GetDlgItem(IDC_GOAL_SPEED_EDIT);
        if (pAccuracy == nullptr || pSpeed == nullptr) {
            // ADD_FAILURE lets the code go on to answer Cancel, so DoModal can end; an ASSERT
            // would leave the lambda with the dialog unanswered.
            ADD_FAILURE() << "edits 200 and 104 missing";
            box.Answer(IDCANCEL);
            return;
        }
        // Read before the first entry overwrites the edits, so these are the texts the dialog made
        // from its members.
        if (nNext == 0) {
            CString a, s;
            pAccuracy->GetWindowText(a);
            pSpeed->GetWindowText(s);
            out.shownAccuracy = (LPCSTR)a;
            out.shownSpeed = (LPCSTR)s;
        }
        if (nNext >= entries.size()) {
            box.Answer(IDCANCEL);   // the dialog stayed open longer than expected
            return;
        }
        const Entry& e = entries[nNext++];
        if (e.accuracy == nullptr) {
            box.Answer(IDCANCEL);
            return;
        }
        pAccuracy->SetWindowText(e.accuracy);
        pSpeed->SetWindowText(e.speed);
        box.Answer(IDOK);
    });
    // Set before DoModal, as the dialog fills its edits from these members when it comes up.
    dlg.m_nGoalAccuracy = 80;
    dlg.m_nGoalSpeed = 60;
    out.nResult = dlg.DoModal();
    AfxTestSetModalObserver({});
    // Catches a dialog that closed too early, for instance by accepting a value that should have
    // been refused. The opposite, a dialog that stays open too long, ends in the Cancel above.
    EXPECT_EQ(nNext, entries.size()) << "every entry was used";
    return out;
}

const std::string kInteger = "Please enter an integer.";
const std::string kSpeedRange = "Please enter an integer between 0 and 1000.";
const std::string kAccuracyRange = "Please enter an integer between 0 and 100.";

TEST(GoalsDialog, Entries)
{
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        int nResult;
        std::vector<std::string> messages;
        int nAccuracy, nSpeed;   // the members afterwards
    };
    // Each press of OK reports one problem at most. In the last row "abc" with "-5" brings only
    // the speed message; with speed corrected to 70 the accuracy is reached and reported; "90"
    // with "70" is then accepted. Hence two messages for three entries.
    const Case cases[] = {
        {"upper bounds", {{"100", "1000"}}, IDOK, {}, 100, 1000},
        {"lower bounds", {{"0", "0"}}, IDOK, {}, 0, 0},
        {"blanks around numbers", {{" 95 ", "\t120 "}}, IDOK, {}, 95, 120},
        {"accuracy too high", {{"101", "60"}, {nullptr, nullptr}}, IDCANCEL, {kAccuracyRange}, 80, 60},
        {"negative speed", {{"80", "-1"}, {nullptr, nullptr}}, IDCANCEL, {kSpeedRange}, 80, 60},
        {"speed too high", {{"80", "1001"}, {"80", "1000"}}, IDOK, {kSpeedRange}, 80, 1000},
        {"empty accuracy", {{"", "60"}, {nullptr, nullptr}}, IDCANCEL, {kInteger}, 80, 60},
        {"letters after digits", {{"12a", "60"}, {nullptr, nullptr}}, IDCANCEL, {kInteger}, 80, 60},
        {"decimal point", {{"80", "1.5"}, {nullptr, nullptr}}, IDCANCEL, {kInteger}, 80, 60},
        {"both wrong: speed first, then accuracy",
         {{"abc", "-5"}, {"abc", "70"}, {"90", "70"}}, IDOK, {kSpeedRange, kInteger}, 90, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CGoalsDlg dlg;
        Outcome out = RunGoals(dlg, c.entries);
        EXPECT_EQ(out.nResult, c.nResult);
        EXPECT_EQ(out.messages, c.messages);
        EXPECT_EQ(out.shownAccuracy, "80");
        EXPECT_EQ(out.shownSpeed, "60");
        // The members are compared after OK only; the next test covers them after Cancel.
        if (c.nResult == IDOK) {
            EXPECT_EQ(dlg.m_nGoalAccuracy, c.nAccuracy);
            EXPECT_EQ(dlg.m_nGoalSpeed, c.nSpeed);
        }
    }
}

TEST(GoalsDialog, CancelKeepsTypedValuesOut)
{
    CGoalsDlg dlg;
    EXPECT_EQ(dlg.m_nGoalAccuracy, 0);
    EXPECT_EQ(dlg.m_nGoalSpeed, 0);
    // Makes the typing happen once, should the dialog take a further turn.
    bool bTyped = false;
    AfxTestSetModalObserver([&](CModalBox& box) {
        if (box.pDialog != &dlg)
            return;
        if (!bTyped) {
            bTyped = true;
            // Both values lie within the accepted ranges, so it is Cancel and not a range check
            // that keeps them out.
            box.pDialog->GetDlgItem(IDC_GOAL_ACCURACY_EDIT)->SetWindowText("50");
            box.pDialog->GetDlgItem(IDC_GOAL_SPEED_EDIT)->SetWindowText("500");
        }
        box.Answer(IDCANCEL);
    });
    dlg.m_nGoalAccuracy = 80;
    dlg.m_nGoalSpeed = 60;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    AfxTestSetModalObserver({});
    EXPECT_EQ(dlg.m_nGoalAccuracy, 80);
    EXPECT_EQ(dlg.m_nGoalSpeed, 60);
}

}  // namespace

// A screen reader names each field by the label before it.
TEST(GoalsDialog, FieldsAreNamedByTheirLabels)
{
    CGoalsDlg dlg;
    // Both stay empty if an edit has no widget, which then fails the comparisons at the end.
    QString accuracy, speed;
    AfxTestSetModalObserver([&](CModalBox& box) {
        if (QWidget* w = FwWidget(box.pDialog->GetDlgItem(IDC_GOAL_ACCURACY_EDIT)))
            accuracy = w->accessibleName();
        if (QWidget* w = FwWidget(box.pDialog->GetDlgItem(IDC_GOAL_SPEED_EDIT)))
            speed = w->accessibleName();
        box.Answer(IDCANCEL);
    });
    dlg.DoModal();
    AfxTestSetModalObserver(nullptr);
    EXPECT_EQ(accuracy, QString::fromUtf8("Ακρίβεια"));
    EXPECT_EQ(speed, QString::fromUtf8("Χαρακτ./λεπτό"));
}
