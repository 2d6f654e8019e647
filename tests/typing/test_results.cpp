// The end of an exercise: goal feedback, the previous column, the move to
// the next exercise or lesson, the end of the course and the exam score.
#include "FormFixture.h"

namespace {

class ResultsTest : public FormTest {
protected:
    // The line άλφα (last of lesson 1) typed ά x λ φ, a tick 3 s after the
    // first key (3 right keys: 60 a minute), then α: accuracy 4 of 5, 80%.
    void TypeAlfaAt80Percent()
    {
        StartAt(0, 3);
        Type("άxλφ");
        m_now += 3;
        Tick();
        Type("α");
    }
};

struct OutcomeCase {
    int nGoalAccuracy, nGoalSpeed;
    UINT nString;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.nGoalAccuracy << "%, " << c.nGoalSpeed; }

class OutcomeTest : public ResultsTest, public ::testing::WithParamInterface<OutcomeCase> {};

// 80% and 60 a minute against goals on either side of them: a goal equal
// to the figure counts as reached. Keys typed while the box is open are
// dropped; the next lesson's drill then starts without Start.
TEST_P(OutcomeTest, TellsWhichGoalsWereReached)
{
    const OutcomeCase& c = GetParam();
    Player().goalAccuracy = (std::int16_t)c.nGoalAccuracy;
    Player().goalSpeed = (std::int16_t)c.nGoalSpeed;
    int nKeysInBox = -1, nBeepsInBox = -1;
    m_onMessage = [&]() {
        Type("xα");
        nKeysInBox = V().m_nKeys;
        nBeepsInBox = m_nBeeps;
    };
    TypeAlfaAt80Percent();
    EXPECT_EQ(V().m_fAccuracy, 80.0f);
    Pump();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, Str(c.nString));
    EXPECT_EQ(m_boxes[0].nType, (UINT)(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(m_boxes[0].nIDHelp, c.nString);   // help -1: the string's own topic
    EXPECT_EQ(nKeysInBox, 5);
    EXPECT_EQ(nBeepsInBox, 1);

    EXPECT_EQ(Text(V().m_stcPrevAccuracy), "80%");
    EXPECT_EQ(Text(V().m_stcPrevSpeed), "60");
    EXPECT_EQ(Text(V().m_stcPrevTime), "00:03");
    EXPECT_EQ(V().m_fAccuracy, 0.0f);
    // On to the first place of lesson 2, its drill.
    EXPECT_TRUE(V().m_bRunning);
    EXPECT_EQ(Player().practiceLesson, 1);
    EXPECT_EQ(Player().practiceExercise, 0);
    EXPECT_EQ(V().m_cmbLesson.GetCurSel(), 1);
    EXPECT_EQ(V().m_cmbExercise.GetCount(), 2);
    EXPECT_EQ(FormFocus(), DrillField());
    EXPECT_EQ(Text(V().m_editLine), "");
}

INSTANTIATE_TEST_SUITE_P(Outcomes, OutcomeTest,
                         ::testing::Values(OutcomeCase{80, 60, IDS_REACHED_BOTH}, OutcomeCase{81, 60, IDS_MISSED_ACCURACY},
                                           OutcomeCase{80, 61, IDS_MISSED_SPEED}, OutcomeCase{81, 61, IDS_MISSED_BOTH}));

TEST_F(ResultsTest, EndOfTheLastLessonEndsTheAttempt)
{
    StartAt(3, 1);
    TypeAndPump("λ");
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes[0].text, Str(IDS_MISSED_SPEED));
    EXPECT_EQ(m_boxes[1].text, Str(IDS_END_OF_LESSONS));
    EXPECT_EQ(m_boxes[1].nType, (UINT)MB_ICONINFORMATION);
    EXPECT_EQ(m_boxes[1].nIDHelp, (UINT)IDS_END_OF_LESSONS);
    EXPECT_FALSE(V().m_bRunning);
    EXPECT_TRUE(V().m_btnStart.IsWindowEnabled());
    EXPECT_EQ(Text(V().m_stcPrevAccuracy), "100%");
    EXPECT_EQ(Player().practiceLesson, 3);
    EXPECT_EQ(Player().practiceExercise, 1);
}

// Next skips without a message; a skipped line moves its figures to the
// previous column, a drill (completed or skipped) moves nothing.
TEST_F(ResultsTest, NextSkipsAndOnlyLinesFillThePreviousColumn)
{
    StartAt(0, 0);
    ClickAndPump(IDC_NEXT);
    EXPECT_EQ(Player().practiceExercise, 1);
    EXPECT_EQ(Text(V().m_stcPrevAccuracy), "");
    EXPECT_EQ(Text(V().m_editLine), G("αβ"));

    Type("αx");
    ClickAndPump(IDC_NEXT);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(Text(V().m_stcPrevAccuracy), "50%");
    EXPECT_EQ(Player().practiceExercise, 2);
    EXPECT_EQ(Text(V().m_editLine), G("σδ φα"));
    EXPECT_EQ(Player().examScore, 0);

    ClickAndPump(IDC_NEXT);
    ClickAndPump(IDC_NEXT);   // past the last line: lesson 2's drill
    EXPECT_EQ(Player().practiceLesson, 1);
    TypeDrill(QString(QChar((char16_t)AfxCp1253ToUnicode((BYTE)V().m_chDrill))).toUtf8().constData());
    Pump();                   // 0 points: one right letter completes it
    EXPECT_EQ(Player().practiceExercise, 1);
    EXPECT_EQ(Text(V().m_stcPrevAccuracy), "0%");
    EXPECT_TRUE(m_boxes.empty());
}

// An end posted by the last key is not judged when the attempt has been
// ended before it runs.
TEST_F(ResultsTest, EndOfALineAfterEndIsNotJudged)
{
    StartAt(0, 1);
    Type("αβ");
    Click(IDC_END);
    Pump();
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_FALSE(V().m_bRunning);
    EXPECT_EQ(Player().practiceExercise, 1);
    EXPECT_EQ(Text(V().m_stcPrevAccuracy), "");
    EXPECT_EQ(Text(V().m_editLine), "");
}

// Three exam lines worth 10, 20 and 30 typed at 100, 90 and 50 percent.
TEST_F(ResultsTest, ExamScoreAndItsEnd)
{
    SetMode(1);
    ClickAndPump(IDC_START);
    TypeAndPump("αβγδε");
    EXPECT_EQ(Text(V().m_stcGrade), "10");
    TypeAndPump("ζηθικλμxνξ");
    EXPECT_EQ(Text(V().m_stcGrade), "28");
    EXPECT_EQ(Text(V().m_stcPrevAccuracy), "90%");
    TypeAndPump("οxyρ");
    EXPECT_EQ(Player().examScore, 43);
    EXPECT_EQ(Text(V().m_stcGrade), "43");
    ASSERT_EQ(m_boxes.size(), 1u);   // no goal feedback in the exam
    EXPECT_EQ(m_boxes[0].text, G("Τελειώσατε τις εξετάσεις με βαθμό 43 στα 60."));
    EXPECT_EQ(m_boxes[0].nType, (UINT)MB_ICONINFORMATION);
    EXPECT_EQ(m_boxes[0].nIDHelp, 0u);
    EXPECT_FALSE(V().m_bRunning);
    EXPECT_EQ(V().m_cmbExercise.GetCurSel(), 2);
    EXPECT_EQ(Player().practiceLesson, 0);   // the practice place is untouched
    EXPECT_EQ(Player().practiceExercise, 0);
}

// Exam lines of 20 letters worth 10 and 7 points; the course has no lessons.
class ExamScoreTest : public FormTest {
protected:
    const char* Course() const override
    {
        return "0#1#αβγδεζηθικλμνξοπρστυ#10\n"
               "0#1#αβγδεζηθικλμνξοπρστυ#7\n";
    }
};

struct ScoreCase {
    int nExercise;
    int nRight, nWrong;   // typed, then Next
    int nEarned;
};

void PrintTo(const ScoreCase& c, std::ostream* os)
{
    *os << "exercise " << c.nExercise << ", " << c.nRight << " right, " << c.nWrong << " wrong";
}

class ExamPointsTest : public ExamScoreTest, public ::testing::WithParamInterface<ScoreCase> {};

// The points times the accuracy, truncated, with the product taken exactly.
TEST_P(ExamPointsTest, EarnsThePointsTimesTheAccuracy)
{
    const ScoreCase& c = GetParam();
    SetMode(1);
    Select(V().m_cmbExercise, c.nExercise);
    ClickAndPump(IDC_START);
    const QString line = QString::fromUtf8("αβγδεζηθικλμνξοπρστυ");
    Type(std::string(c.nWrong, 'x').c_str());
    Type(line.left(c.nRight).toUtf8().constData());
    ClickAndPump(IDC_NEXT);
    EXPECT_EQ(Player().examScore, c.nEarned);
    EXPECT_EQ(Text(V().m_stcGrade), std::to_string(c.nEarned));
}

INSTANTIATE_TEST_SUITE_P(Points, ExamPointsTest,
                         ::testing::Values(ScoreCase{0, 7, 3, 6},     // 70%: 0.7 lies below 0.7
                                           ScoreCase{0, 3, 1, 7},     // 75%: 7.5
                                           ScoreCase{0, 17, 3, 8},    // 85%: just below 8.5
                                           ScoreCase{1, 9, 1, 6},     // 90% of 7: 6.3
                                           ScoreCase{0, 0, 0, 0},     // Next before any key
                                           ScoreCase{0, 20, 0, 10}));

TEST_F(ExamScoreTest, CourseWithoutLessonsOffersOneEmptyLesson)
{
    EXPECT_EQ(Items(V().m_cmbLesson), std::vector<std::string>{G("1ο Μάθημα")});
    EXPECT_EQ(V().m_cmbExercise.GetCount(), 0);
    ClickAndPump(IDC_START);
    Type("α");
    EXPECT_EQ(m_nBeeps, 1);   // no text: every key is wrong
    ClickAndPump(IDC_NEXT);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, Str(IDS_END_OF_LESSONS));
    EXPECT_EQ(Player().practiceExercise, 0);
}

}  // namespace
