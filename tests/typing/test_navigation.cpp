// The form's control panel: the lists, Start, End, Previous, Next, the
// goals, the two modes, the reminder, the ranking and Exit.
#include "FormFixture.h"

#include <QWheelEvent>

#include "dialogs/CRankingDlg.h"
#include "guide/KeyboardLayout.h"

namespace {

// Shared checks for the control panel: each helper compares the view's own state with what the
// widgets show, so a test fails if one is updated without the other. The parameterised suites
// below derive from it to use the same helpers. The checks are EXPECTs, so a test goes on after a
// failure and reports the rest.
class NavigationTest : public FormTest {
protected:
    // Idle means that, of the four attempt buttons, Start alone can be pressed. The flag and the
    // buttons are checked together because ending an attempt has to change both.
    void ExpectIdle()
    {
        EXPECT_FALSE(V().m_bRunning);
        EXPECT_TRUE(V().m_btnStart.IsWindowEnabled());
        EXPECT_FALSE(V().m_btnEnd.IsWindowEnabled());
        EXPECT_FALSE(V().m_btnNext.IsWindowEnabled());
        EXPECT_FALSE(V().m_btnPrevious.IsWindowEnabled());
    }
    void ExpectRunning()
    {
        EXPECT_TRUE(V().m_bRunning);
        EXPECT_FALSE(V().m_btnStart.IsWindowEnabled());
        EXPECT_TRUE(V().m_btnEnd.IsWindowEnabled());
        EXPECT_TRUE(V().m_btnNext.IsWindowEnabled());
        EXPECT_TRUE(V().m_btnPrevious.IsWindowEnabled());
    }
    // The place is held twice, in the player's record and in the two lists. Call this only where
    // they must agree: an exercise that is chosen but not yet started, or exam mode, makes them
    // differ, and the tests then check each side alone. nPos is the index in the list, so it is 0
    // for the drill, or for the first line of a lesson without one.
    void ExpectPosition(int nLesson, int nPos)
    {
        EXPECT_EQ(Player().practiceLesson, nLesson);
        EXPECT_EQ(Player().practiceExercise, nPos);
        EXPECT_EQ(V().m_cmbLesson.GetCurSel(), nLesson);
        EXPECT_EQ(V().m_cmbExercise.GetCurSel(), nPos);
    }
};

TEST_F(NavigationTest, StartsIdleAtTheStoredPositionWithTheGoals)
{
    // SetUp moves the start-up dialogs here and empties m_dialogs, so the other tests see only the
    // dialogs they cause themselves.
    EXPECT_EQ(m_startDialogs, (std::vector<UINT>{IDD_PLAYER, IDD_REMINDER}));
    ExpectIdle();
    ExpectPosition(0, 0);
    EXPECT_TRUE(V().m_cmbLesson.IsWindowEnabled());
    EXPECT_TRUE(V().m_cmbExercise.IsWindowEnabled());
    // The mode is the message's result: 0 for practice, 1 for the exam.
    EXPECT_EQ(V().SendMessage(WM_TUTOR_GETMODE), 0);
    EXPECT_EQ(Text(V().m_stcGoalAccuracy), "80%");
    EXPECT_EQ(Text(V().m_stcGoalSpeed), "60");
    EXPECT_EQ(Text(V().m_stcGrade), "0");
    for (CStatic* s : {&V().m_stcTime, &V().m_stcAccuracy, &V().m_stcSpeed, &V().m_stcPrevTime,
                       &V().m_stcPrevAccuracy, &V().m_stcPrevSpeed})
        EXPECT_EQ(Text(*s), "");
    // The reminder came after the frame was fixed to the form's size.
    const LONG style = AfxGetMainWnd()->GetWindowLong(GWL_STYLE);
    // The two bits are masked together, so the result is 0 only when neither the maximize box nor
    // the sizing border is left.
    EXPECT_EQ(style & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
    EXPECT_NE(style & WS_BORDER, 0);
    // The fields without labels of their own are named for screen readers.
    EXPECT_EQ(FwWidget(&V().m_editLine)->accessibleName(), QString::fromUtf8("Γραμμή προς αντιγραφή"));
    EXPECT_EQ(FwWidget(V().m_pTypingEdit)->accessibleName(), QString::fromUtf8("Πεδίο πληκτρολόγησης"));
    EXPECT_EQ(FwWidget(&V().m_cmbLesson)->accessibleName(), QString::fromUtf8("Μάθημα"));
    EXPECT_EQ(FwWidget(&V().m_cmbExercise)->accessibleName(), QString::fromUtf8("Άσκηση"));
}

TEST_F(NavigationTest, ListsShowLessonsExercisesAndTheExam)
{
    EXPECT_EQ(Items(V().m_cmbLesson),
              (std::vector<std::string>{G("1ο Μάθημα"), G("2ο Μάθημα"), G("3ο Μάθημα"), G("4ο Μάθημα")}));
    EXPECT_EQ(Items(V().m_cmbExercise),
              (std::vector<std::string>{G("Εξάσκηση"), G("1η Άσκηση"), G("2η Άσκηση"), G("3η Άσκηση")}));
    // The lesson choice refills the exercise list. This lesson has no drill, so the Εξάσκηση item
    // is gone and the first numbered line moves from index 1 to index 0.
    Choose(V().m_cmbLesson, 2);
    EXPECT_EQ(Items(V().m_cmbExercise), (std::vector<std::string>{G("1η Άσκηση"), G("2η Άσκηση")}));

    SetMode(1);
    EXPECT_EQ(Items(V().m_cmbLesson), std::vector<std::string>{G("Εξετάσεις")});
    EXPECT_EQ(Items(V().m_cmbExercise),
              (std::vector<std::string>{G("1η Άσκηση"), G("2η Άσκηση"), G("3η Άσκηση")}));
    EXPECT_EQ(V().m_cmbLesson.GetCurSel(), 0);
    EXPECT_EQ(V().m_cmbExercise.GetCurSel(), 0);
    EXPECT_FALSE(V().m_cmbLesson.IsWindowEnabled());
    EXPECT_FALSE(V().m_cmbExercise.IsWindowEnabled());
}

TEST_F(NavigationTest, StartOnTheDrillAsksALetterThroughTheHiddenField)
{
    StartAt(0, 0);
    ExpectRunning();
    ExpectPosition(0, 0);
    EXPECT_EQ(FormFocus(), DrillField());
    // The test does not assume which letter is asked; it only requires that there is one and that
    // the hands display tells the same one.
    EXPECT_NE(V().m_chDrill, '\0');
    EXPECT_EQ(HandsChar(), V().m_chDrill);
    EXPECT_EQ(Text(V().m_editLine), "");
    EXPECT_EQ(std::string(V().m_pKeyboard->m_strKeys), G("ασδφ"));
    ClickAndPump(IDC_START);   // Start while running does nothing
    EXPECT_EQ(Player().practiceExercise, 0);
}

// One line to start on and what the form must show for it. The texts are UTF-8 here and pass
// through G() before they are compared with the form's code page 1253 strings.
struct LineCase {
    const char* name;
    int nMode;
    int nLesson, nPos;     // practice position (exam: nPos only)
    const char* line;
    const char* hands;     // first character told, "" for none
    const char* keys;      // the keyboard's marked keys
};

// Google Test calls this to print the parameter in its messages; without it the struct would
// appear as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class StartLineTest : public NavigationTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(StartLineTest, ShowsTheLineAndFocusesTheTypingField)
{
    const LineCase& c = GetParam();
    if (c.nMode == 1) {
        SetMode(1);
        // The exercise list is disabled in exam mode, so the index is set from code; Start then
        // takes the line from the list's selection. Index 1 gives the second exam line.
        Select(V().m_cmbExercise, c.nPos);
        ClickAndPump(IDC_START);
    } else {
        StartAt(c.nLesson, c.nPos);
    }
    ExpectRunning();
    EXPECT_EQ(Text(V().m_editLine), G(c.line));
    EXPECT_EQ(TypingLine()->text(), QString());
    EXPECT_EQ(FormFocus(), TypingField());
    EXPECT_EQ(Text(V().m_stcTime), "");
    EXPECT_EQ(Text(V().m_stcAccuracy), "");
    EXPECT_EQ(Text(V().m_stcSpeed), "");
    EXPECT_EQ(HandsChar(), G(c.hands)[0]);
    EXPECT_EQ(std::string(V().m_pKeyboard->m_strKeys), G(c.keys));
}

// The Numbered row marks ασδφ although its line is σδ φα: the same keys are marked as on this
// lesson's drill. The row names become part of the test names, so they must be unique and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Lines, StartLineTest,
    ::testing::Values(LineCase{"Numbered", 0, 0, 2, "σδ φα", "σ", "ασδφ"},
                      // a lesson without a drill: the list's first item is its first line
                      LineCase{"NoDrillFirst", 0, 2, 0, "πρώτη", "π", ""},
                      LineCase{"NoDrillSecond", 0, 2, 1, "δεύτερη", "δ", ""},
                      LineCase{"Exam", 1, -1, 1, "ζηθικλμνξ", "", "ςερτυθιοπασδφγηξκλζχψωβνμ"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, PreviousGoesBackAcrossLessonsAndEndsAtTheFirst)
{
    StartAt(0, 2);
    ClickAndPump(IDC_PREVIOUS);
    ExpectPosition(0, 1);
    EXPECT_EQ(Text(V().m_editLine), G("αβ"));

    ClickAndPump(IDC_END);
    StartAt(2, 0);
    ClickAndPump(IDC_PREVIOUS);
    ExpectRunning();
    // Going back from the first item of lesson index 2 lands on the last item of lesson index 1,
    // not on its drill. That lesson has two items, so the position is 1, and the exercise list
    // must have been refilled for it.
    ExpectPosition(1, 1);
    EXPECT_EQ(Items(V().m_cmbExercise), (std::vector<std::string>{G("Εξάσκηση"), G("1η Άσκηση")}));
    EXPECT_EQ(Text(V().m_editLine), G("κλ"));

    ClickAndPump(IDC_END);
    StartAt(0, 0);
    // Nothing lies before the first item of the first lesson, so Previous ends the attempt there
    // instead of wrapping round, and the focus goes from the drill field to Start.
    ClickAndPump(IDC_PREVIOUS);
    ExpectIdle();
    ExpectPosition(0, 0);
    EXPECT_EQ(HandsChar(), '\0');
    EXPECT_EQ(FormFocus(), FwWidget(&V().m_btnStart));

    SetMode(1);
    ClickAndPump(IDC_START);
    // The exam has the same lower end: Previous on its first line ends the attempt and does not
    // fall back into the practice lessons.
    ClickAndPump(IDC_PREVIOUS);
    ExpectIdle();
}

TEST_F(NavigationTest, ListFocusEndsTheAttemptAndALessonChoiceStoresItsStart)
{
    StartAt(0, 1);
    Type("α");
    // Moving the focus to a list is enough to end the attempt; no item has been chosen yet.
    Combo(V().m_cmbLesson)->setFocus();
    Pump();
    ExpectIdle();
    EXPECT_EQ(Text(V().m_editLine), "");
    EXPECT_EQ(std::string(V().m_strTyped), G("α"));   // not judged, nothing reset

    // A new lesson is written to the record at once, together with position 0; an exercise is
    // written only by Start.
    Choose(V().m_cmbLesson, 2);
    ExpectPosition(2, 0);
    Select(V().m_cmbExercise, 1);
    // The notification is sent by hand with the lesson unchanged. The view must notice this and
    // leave the exercise list alone: a refill would put the selection back from 1 to 0. The record
    // still says 0 because Start has not been pressed.
    V().SendMessage(WM_COMMAND, MAKELONG(IDC_LESSON, CBN_SELCHANGE), 0);   // the same lesson again
    EXPECT_EQ(V().m_cmbExercise.GetCurSel(), 1);
    EXPECT_EQ(Player().practiceExercise, 0);

    StartAt(2, 1);
    Combo(V().m_cmbExercise)->setFocus();
    Pump();
    ExpectIdle();
}

TEST_F(NavigationTest, AChangeOfLessonOrExerciseByAnyRouteEndsTheAttempt)
{
    // The wheel over a closed list that has not the focus turns nothing.
    StartAt(0, 1);
    Type("α");
    QComboBox* lesson = Combo(V().m_cmbLesson);
    const QPointF at = QPointF(lesson->rect().center());
    // One notch downwards, sent straight to the list while the typing field has the focus. If the
    // list took it, the lesson would go from 0 to 1 and the attempt would end.
    QWheelEvent wheel(at, QPointF(lesson->mapToGlobal(at.toPoint())), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(lesson, &wheel);
    Pump();
    ExpectRunning();
    ExpectPosition(0, 1);
    EXPECT_EQ(std::string(V().m_strTyped), G("α"));

    // A choice that comes without the focus (a screen reader sets it).
    Choose(V().m_cmbLesson, 1);
    ExpectIdle();
    ExpectPosition(1, 0);
    EXPECT_EQ(Text(V().m_editLine), "");
    EXPECT_EQ(HandsChar(), '\0');

    StartAt(0, 2);
    // The attempt ends through the selection change alone, as the list never gets the focus. The
    // record stays at 2 until Start writes 3.
    Choose(V().m_cmbExercise, 3);
    ExpectIdle();
    EXPECT_EQ(Text(V().m_editLine), "");
    EXPECT_EQ(Player().practiceExercise, 2) << "choosing only selects; Start takes it";
    ClickAndPump(IDC_START);
    ExpectPosition(0, 3);
}

// Every display is given something to lose first: a judged line fills the previous column, then
// one key and a tick fill the current one. Without that the checks for empty fields would pass on
// a form that was never cleared.
TEST_F(NavigationTest, ANewDocumentInTheMiddleOfALineStartsACleanForm)
{
    StartAt(0, 1);
    m_now += 10;
    TypeAndPump("αβ");   // judged: the previous column fills, the next line loads
    ASSERT_EQ(Text(V().m_editLine), G("σδ φα"));
    m_now += 1;
    Type("σ");
    // The clock began with the right key σ, so the tick finds 2 units gone and has a time to show.
    m_now += 2;
    Tick();
    ASSERT_NE(Text(V().m_stcPrevAccuracy), "");
    ASSERT_NE(Text(V().m_stcTime), "");

    QTest::keyClick(TypingField(), Qt::Key_N, Qt::ControlModifier);
    Pump();
    EXPECT_EQ(m_dialogs, (std::vector<UINT>{IDD_PLAYER, IDD_REMINDER}));
    ExpectIdle();
    // Observe enters the same name as at start-up, and the form comes up at the line that player
    // had reached, index 2 after αβ was finished.
    ExpectPosition(0, 2);
    EXPECT_EQ(Text(V().m_editLine), "");
    EXPECT_EQ(TypingLine()->text(), QString());
    EXPECT_EQ(std::string(V().m_strTyped), "");
    EXPECT_EQ(HandsChar(), '\0');
    EXPECT_EQ(std::string(V().m_pKeyboard->m_strKeys), "");
    for (CStatic* s : {&V().m_stcTime, &V().m_stcAccuracy, &V().m_stcSpeed, &V().m_stcPrevTime,
                       &V().m_stcPrevAccuracy, &V().m_stcPrevSpeed})
        EXPECT_EQ(Text(*s), "");
    EXPECT_EQ(Mood(), V().m_hIconMood2) << "the face the form starts with";
    EXPECT_EQ(FwWidget(&V().m_stcMood)->accessibleName(), QString::fromUtf8("Πρόσωπο: χαμογελαστό"));
}

TEST_F(NavigationTest, DialogsOpenAtTheirPlaceInTheFramesClientArea)
{
    // The frame's client area begins below its menu bar, where the form is.
    QWidget* frame = FwWidget(AfxGetMainWnd());
    // Away from the screen's corner, client and screen coordinates differ, so a dialog placed
    // without the frame's offset shows up as wrong.
    frame->move(100, 80);
    Pump();
    const QPoint client = FwWidget(&V())->mapToGlobal(QPoint(0, 0));
    std::vector<std::pair<UINT, QPoint>> seen;
    m_onDialog = [&](CModalBox& box) {
        // The position is copied while the dialog is up, inside the observer; the comparison comes
        // after all three have closed.
        seen.push_back({box.nIDTemplate, FwWidget(box.pDialog)->pos()});
        box.Answer(IDCANCEL);
    };
    AfxGetMainWnd()->SendMessage(WM_COMMAND, ID_APP_ABOUT, 0);
    Click(IDC_GOALS);
    V().SendMessage(WM_TUTOR_RANKING);
    Pump();
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [nID, pos] : seen) {
        SCOPED_TRACE(nID);
        const DlgTemplate* t = AfxFindDialogTemplate(nID);
        ASSERT_NE(t, nullptr);
        // The template gives its place in dialog units, which are turned into pixels before the
        // client area's origin is added.
        EXPECT_EQ(pos, client + QPoint(FwDluToPxX(t->x), FwDluToPxY(t->y)));
    }
    EXPECT_EQ(seen[0].first, (UINT)IDD_ABOUTBOX);
    EXPECT_GT(client.y(), frame->mapToGlobal(QPoint(0, 0)).y()) << "the menu bar lies above the client area";
}

TEST_F(NavigationTest, ExamModeEndsTheAttemptResetsTheScoreAndLocksTheLists)
{
    StartAt(0, 2);
    // A score that is not 0 is put in by hand, so that the reset on entering the exam can be seen.
    Player().examScore = 7;
    SetMode(1);
    ExpectIdle();
    EXPECT_EQ(Player().examScore, 0);
    EXPECT_EQ(V().SendMessage(WM_TUTOR_GETMODE), 1);
    EXPECT_EQ(V().m_cmbExercise.GetCurSel(), 0);
    EXPECT_EQ(Player().practiceExercise, 2);   // the record keeps the practice place

    Player().examScore = 5;
    SetMode(1);   // already there: nothing happens
    EXPECT_EQ(Player().examScore, 5);

    // The return to practice takes the place from the record, which the exam left at 2, and keeps
    // the score; only entering the exam clears it.
    SetMode(0);
    EXPECT_EQ(V().SendMessage(WM_TUTOR_GETMODE), 0);
    ExpectPosition(0, 2);
    EXPECT_TRUE(V().m_cmbLesson.IsWindowEnabled());
    EXPECT_TRUE(V().m_cmbExercise.IsWindowEnabled());
    EXPECT_EQ(Player().examScore, 5);
}

struct StoredCase {
    int nLesson, nPos;      // in the record, written for another course
    int nWantLesson, nWantPos;
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.nLesson << "," << c.nPos; }

class StoredPositionTest : public NavigationTest, public ::testing::WithParamInterface<StoredCase> {};

// A stored position outside the lists is brought inside them, at the
// initial update and on the return to practice mode, so Start stores a
// place the lists show.
TEST_P(StoredPositionTest, IsBroughtInsideTheLists)
{
    const StoredCase& c = GetParam();
    Player().practiceLesson = (std::int16_t)c.nLesson;
    Player().practiceExercise = (std::int16_t)c.nPos;
    // Called directly, this repeats the form's start with the altered record, without starting the
    // program again.
    V().OnInitialUpdate();
    Pump();
    ExpectPosition(c.nWantLesson, c.nWantPos);

    // The first pass has already written the corrected place back to the record, so the bad one
    // must be stored again to test the way through the modes.
    Player().practiceLesson = (std::int16_t)c.nLesson;
    Player().practiceExercise = (std::int16_t)c.nPos;
    SetMode(1);
    SetMode(0);
    ExpectPosition(c.nWantLesson, c.nWantPos);
    ClickAndPump(IDC_START);
    ExpectPosition(c.nWantLesson, c.nWantPos);
    ExpectRunning();
}

// The lesson is limited first, then the position within that lesson's list. 9,7 becomes the last
// of four lessons, index 3, and its last item, index 1; negative values become 0; 1,5 keeps its
// lesson and drops to item 1. 0,3 is the last valid place of its lesson and stays.
INSTANTIATE_TEST_SUITE_P(Stored, StoredPositionTest,
                         ::testing::Values(StoredCase{9, 7, 3, 1}, StoredCase{-3, -1, 0, 0}, StoredCase{1, 5, 1, 1},
                                           StoredCase{0, 3, 0, 3}));

struct GoalsCase {
    int nAnswer;
    const char* accuracy;
    const char* speed;
    int nAccuracy, nSpeed;   // in the record
};

void PrintTo(const GoalsCase& c, std::ostream* os) { *os << (c.nAnswer == IDOK ? "OK" : "Cancel"); }

class GoalsTest : public NavigationTest, public ::testing::WithParamInterface<GoalsCase> {};

TEST_P(GoalsTest, EndTheAttemptAndShowWhatWasAccepted)
{
    const GoalsCase& c = GetParam();
    m_onDialog = [&c](CModalBox& box) {
        ASSERT_EQ(box.nIDTemplate, (UINT)IDD_GOALS);
        // Both fields are changed whatever the answer will be, so the Cancel row proves that typed
        // values are dropped: 90 and 120 are entered, 80 and 60 remain.
        box.pDialog->GetDlgItem(IDC_GOAL_ACCURACY_EDIT)->SetWindowText("90");
        box.pDialog->GetDlgItem(IDC_GOAL_SPEED_EDIT)->SetWindowText("120");
        box.Answer(c.nAnswer);
    };
    // An attempt must be running first, or the idle check below would hold without the button
    // doing anything. It ends on Cancel as well as on OK.
    StartAt(0, 1);
    ClickAndPump(IDC_GOALS);
    EXPECT_EQ(m_dialogs, std::vector<UINT>{IDD_GOALS});
    ExpectIdle();
    EXPECT_EQ(Text(V().m_stcGoalAccuracy), c.accuracy);
    EXPECT_EQ(Text(V().m_stcGoalSpeed), c.speed);
    EXPECT_EQ(Player().goalAccuracy, c.nAccuracy);
    EXPECT_EQ(Player().goalSpeed, c.nSpeed);
}

INSTANTIATE_TEST_SUITE_P(Goals, GoalsTest,
                         ::testing::Values(GoalsCase{IDOK, "90%", "120", 90, 120},
                                           GoalsCase{IDCANCEL, "80%", "60", 80, 60}));

TEST_F(NavigationTest, RankingListsTheDocumentsPlayers)
{
    const PlayerRecord* pSeen = nullptr;
    m_onDialog = [&](CModalBox& box) {
        // The dialog is looked into while it is open. pSeen stays null if a dialog of another
        // class comes up, and the comparison below then fails.
        if (auto* p = dynamic_cast<CRankingDlg*>(box.pDialog))
            pSeen = p->m_pPlayers;
        box.Answer(IDOK);
    };
    V().PostMessage(WM_TUTOR_RANKING);
    Pump();
    EXPECT_EQ(m_dialogs, std::vector<UINT>{IDD_RANKING});
    // The addresses are compared, not the contents: the dialog has to work on the document's own
    // players, not on a copy.
    EXPECT_EQ(pSeen, V().GetDocument()->m_players);
}

TEST_F(NavigationTest, ExitAsksAndClosesOnYes)
{
    // The fixture answers IDOK by default, which is not IDYES, so the first try must leave the
    // main window open.
    ClickAndPump(IDC_EXIT);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, Str(IDS_CONFIRM_EXIT));
    ASSERT_NE(AfxGetMainWnd(), nullptr);
    m_nAnswer = IDYES;
    ClickAndPump(IDC_EXIT);
    // With the main window gone View() returns null, so V() and the helpers built on it must not
    // be used after this point.
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

}  // namespace
