// Dialogs from templates and their data exchange with range checks.
#include <QLineEdit>

#include "core_support.h"

namespace {

// Opens a dialog of two number fields, types text into them and checks what OK and Cancel make of
// it: the members' new values, or the message, the focus and the selection after a refused entry.
// DoModal blocks, so the tests act through a modal observer, which is called when the dialog waits
// for input and again if it is still open. Message boxes raised meanwhile come to the same
// observer.
class CGoalsTestDlg : public CDialog {
public:
    CGoalsTestDlg() : CDialog(kDlgGoals) {}
    short m_nGoalSpeed = 0;
    short m_nGoalAccuracy = 0;
protected:
    // Runs both ways: the members fill the controls on opening, and OK reads the controls back.
    // Each range check directly follows its own field, and the speed comes first, so with both
    // fields wrong only the speed is reported.
    void DoDataExchange(CDataExchange* pDX) override
    {
        // The member is a short, so "32768" is refused as no integer before the range is looked
        // at, while "-32768" fits and fails the range check instead.
        DDX_Text(pDX, kIdcSpeed, m_nGoalSpeed);
        DDV_MinMaxInt(pDX, m_nGoalSpeed, 0, 1000);
        DDX_Text(pDX, kIdcAccuracy, m_nGoalAccuracy);
        DDV_MinMaxInt(pDX, m_nGoalAccuracy, 0, 100);
    }
};

CString Text(CDialog* pDlg, int nID)
{
    CString s;
    pDlg->GetDlgItem(nID)->GetWindowText(s);
    return s;
}

struct Entry {
    const char* accuracy;
    const char* speed;
    const char* message;   // the first message, or nullptr when OK closes the box
    int nFocus;            // the control that gets the focus back
    // Compared only when message is null; the zeros in the refused rows are fillers.
    short nAccuracy, nSpeed;
};

// Blanks around a number and a leading plus are accepted, as in "\t+60\t"; a blank between the
// sign and the digits, as in "- 5", is not.
const Entry kEntries[] = {
    {"100", "1000", nullptr, 0, 100, 1000},
    {"0", "0", nullptr, 0, 0, 0},
    {"  95 ", "\t+60\t", nullptr, 0, 95, 60},
    {"101", "60", "Please enter an integer between 0 and 100.", kIdcAccuracy, 0, 0},
    {"80", "-1", "Please enter an integer between 0 and 1000.", kIdcSpeed, 0, 0},
    {"", "60", "Please enter an integer.", kIdcAccuracy, 0, 0},
    {"12a", "60", "Please enter an integer.", kIdcAccuracy, 0, 0},
    {"1.5", "60", "Please enter an integer.", kIdcAccuracy, 0, 0},
    {"80", "- 5", "Please enter an integer.", kIdcSpeed, 0, 0},
    {"80", "32768", "Please enter an integer.", kIdcSpeed, 0, 0},     // beyond 16 bits
    {"80", "-32768", "Please enter an integer between 0 and 1000.", kIdcSpeed, 0, 0},
    {"x", "y", "Please enter an integer.", kIdcSpeed, 0, 0},          // the speed is checked first
};

class CoreDdx : public CoreTest {};

TEST_F(CoreDdx, OkChecksTheFieldsInExchangeOrder)
{
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(std::string(e.accuracy) + " / " + e.speed);
        CGoalsTestDlg dlg;
        dlg.m_nGoalAccuracy = 80;
        dlg.m_nGoalSpeed = 60;
        std::vector<CString> messages;
        std::vector<UINT> types;
        int nFocusAfter = -1;
        bool bSelectedAll = false;
        int nOkTurns = 0;
        AfxTestSetModalObserver([&](CModalBox& box) {
            // The message box opens while the dialog's OK is still being handled, and it has to be
            // answered before the dialog can get its next turn.
            if (box.bMessageBox) {
                messages.push_back(box.strText);
                types.push_back(box.nType);
                box.Answer(IDOK);
                return;
            }
            if (box.nTurn == 0) {
                EXPECT_EQ(Text(box.pDialog, kIdcAccuracy), CString("80"));
                EXPECT_EQ(Text(box.pDialog, kIdcSpeed), CString("60"));
                box.pDialog->GetDlgItem(kIdcAccuracy)->SetWindowText(e.accuracy);
                box.pDialog->GetDlgItem(kIdcSpeed)->SetWindowText(e.speed);
                ++nOkTurns;
                box.Answer(IDOK);
                return;
            }
            // Still open after a failed check: where is the focus?
            CWnd* pFocus = CWnd::GetFocus();
            nFocusAfter = pFocus ? pFocus->GetDlgCtrlID() : -1;
            if (pFocus) {
                // The low word is the selection's start and the high word its end: all of "101"
                // gives 0 and 3. An empty field passes with 0 and 0.
                LONG sel = (LONG)pFocus->SendMessage(EM_GETSEL);
                CString s;
                pFocus->GetWindowText(s);
                bSelectedAll = LOWORD(sel) == 0 && HIWORD(sel) == s.GetLength();
            }
            box.Answer(IDCANCEL);
        });
        int result = dlg.DoModal();
        if (!e.message) {
            EXPECT_EQ(result, IDOK);
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(dlg.m_nGoalAccuracy, e.nAccuracy);
            EXPECT_EQ(dlg.m_nGoalSpeed, e.nSpeed);
        } else {
            EXPECT_EQ(result, IDCANCEL);
            ASSERT_EQ(messages.size(), 1u) << "one message, then the dialog stays open";
            EXPECT_EQ(messages[0], CString(e.message));
            EXPECT_EQ(types[0] & MB_ICONMASK, (UINT)MB_ICONEXCLAMATION);
            EXPECT_EQ(nFocusAfter, e.nFocus);
            EXPECT_TRUE(bSelectedAll);
        }
    }
}

TEST_F(CoreDdx, OpeningFocusesTheFirstTabStopAndCancelKeepsTheMembers)
{
    CGoalsTestDlg dlg;
    // Differs from the 55 typed below, so the last check on it shows whether Cancel copied the
    // control into the member.
    dlg.m_nGoalAccuracy = 7;
    CString caption;
    int nFocus = -1;
    bool bFixedFont = false;
    AfxTestSetModalObserver([&](CModalBox& box) {
        caption = box.strCaption;
        EXPECT_EQ(box.nIDTemplate, (UINT)kDlgGoals);
        CWnd* pFocus = CWnd::GetFocus();
        nFocus = pFocus ? pFocus->GetDlgCtrlID() : -1;
        QWidget* w = FwWidget(box.pDialog);
        bFixedFont = w && w->font().pixelSize() == 11 && w->width() == FwDluToPxX(140) && w->height() == FwDluToPxY(70);
        box.pDialog->GetDlgItem(kIdcAccuracy)->SetWindowText("55");
        box.Answer(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(caption, CpString("Στόχοι"));
    EXPECT_EQ(nFocus, kIdcAccuracy);
    EXPECT_TRUE(bFixedFont);
    EXPECT_EQ(dlg.m_nGoalAccuracy, 7);
    EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(7, 14));
}

TEST_F(CoreDdx, EscapeCancelsAndAMissingTemplateGivesMinusOne)
{
    CGoalsTestDlg dlg;
    // Gives no answer of its own, so DoModal can return only through the key.
    AfxTestSetModalObserver([&](CModalBox& box) {
        QTest::keyClick(FwWidget(box.pDialog), Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The result -1 differs from IDCANCEL, so a caller can tell a box that never opened from one
    // that was cancelled.
    CDialog missing(4711);
    EXPECT_EQ(missing.DoModal(), -1);
}

TEST_F(CoreDdx, EnterPressesTheDefaultButtonOnlyWhileEnabled)
{
    CGoalsTestDlg dlg;
    int nAttempts = 0;
    AfxTestSetModalObserver([&](CModalBox& box) {
        QWidget* w = FwWidget(box.pDialog);
        // The first Return has to leave the dialog open, which shows in the observer being called
        // a second time; nAttempts then ends at 2.
        if (++nAttempts == 1) {
            box.pDialog->GetDlgItem(IDOK)->EnableWindow(FALSE);
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Return);
            return;   // still open: the default button is disabled
        }
        box.pDialog->GetDlgItem(IDOK)->EnableWindow(TRUE);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(nAttempts, 2);
}

}  // namespace
