// Every key judged against the line or the drill letter, typed into the
// form's real edit widgets.
#include "FormFixture.h"

#include <QApplication>

#include <set>

namespace {

class JudgingTest : public FormTest {};

// The copied line αβ typed α, x, β: the field only ever holds the right
// beginning, the wrong key beeps and is counted, the end is posted once.
TEST_F(JudgingTest, LineWithAWrongKey)
{
    StartAt(0, 1);
    ASSERT_EQ(Text(V().m_editLine), G("αβ"));
    EXPECT_EQ(FormFocus(), TypingField());

    Type("α");
    EXPECT_EQ(std::string(V().m_strTyped), G("α"));
    EXPECT_EQ(TypingLine()->text(), QString::fromUtf8("α"));
    EXPECT_EQ(TypingLine()->cursorPosition(), 1);
    EXPECT_EQ(HandsChar(), G("β")[0]);

    Type("x");
    EXPECT_EQ(m_nBeeps, 1);
    EXPECT_EQ(TypingLine()->text(), QString::fromUtf8("α"));
    EXPECT_EQ(HandsChar(), G("β")[0]);

    Type("β");
    EXPECT_EQ(std::string(V().m_strTyped), G("αβ"));
    EXPECT_EQ(TypingLine()->text(), QString::fromUtf8("αβ"));
    EXPECT_EQ(TypingLine()->cursorPosition(), 2);
    EXPECT_EQ(V().m_nKeys, 3);
    EXPECT_EQ(V().m_nErrors, 1);
    EXPECT_EQ(m_nBeeps, 1);
    EXPECT_FLOAT_EQ(V().m_fAccuracy, 66.666664f);
    EXPECT_EQ(V().m_fAccuracy, (float)(200.0 / 3));
    EXPECT_FALSE(V().m_bTiming);
    EXPECT_EQ(HandsChar(), G("β")[0]);   // nothing told after the last key
    EXPECT_TRUE(m_boxes.empty());        // the end is posted, not run inside the key

    Pump();
    ASSERT_EQ(m_boxes.size(), 1u);       // one end, one feedback box
    EXPECT_EQ(Text(V().m_editLine), G("σδ φα"));
    Pump();
    EXPECT_EQ(m_boxes.size(), 1u);
}

// Keys typed after the last one of a line, before its end has run, are
// not judged against it.
TEST_F(JudgingTest, KeysAfterTheEndOfALineAreDropped)
{
    StartAt(0, 1);
    Type("αβxy");
    EXPECT_EQ(m_nBeeps, 0);
    EXPECT_EQ(V().m_nKeys, 2);
    EXPECT_EQ(V().m_fAccuracy, 100.0f);
    Pump();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(Text(V().m_stcPrevAccuracy), "100%");
}

struct KeyStep {
    Qt::Key key;        // Qt::Key_unknown: type the text
    const char* text;
};

struct KeyCase {
    const char* name;
    int nPos;                       // in lesson 1
    std::vector<KeyStep> steps;
    const char* typed;
    int nKeys, nErrors, nBeeps;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyCaseTest : public FormTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyCaseTest, JudgesEveryCharacterKey)
{
    const KeyCase& c = GetParam();
    StartAt(0, c.nPos);
    for (const KeyStep& s : c.steps) {
        Press(s.key, s.text);
    }
    EXPECT_EQ(std::string(V().m_strTyped), G(c.typed));
    EXPECT_EQ(TypingLine()->text(), QString::fromUtf8(c.typed));
    EXPECT_EQ(V().m_nKeys, c.nKeys);
    EXPECT_EQ(V().m_nErrors, c.nErrors);
    EXPECT_EQ(m_nBeeps, c.nBeeps);
}

const KeyStep T(const char* s) { return {Qt::Key_unknown, s}; }

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCaseTest,
    ::testing::Values(
        KeyCase{"BackspaceIsAWrongKey", 1, {T("α"), {Qt::Key_Backspace, ""}}, "α", 2, 1, 1},
        KeyCase{"EnterAndEscapeAreWrongKeys", 1, {T("α"), {Qt::Key_Return, ""}, {Qt::Key_Escape, ""}}, "α", 3, 2, 2},
        KeyCase{"CapitalForSmallIsWrong", 1, {T("Α")}, "", 1, 1, 1},
        KeyCase{"DeadKeyAndLetterAreOneKey", 3, {{Qt::Key_Dead_Acute, ""}, T("ά")}, "ά", 1, 0, 0},
        KeyCase{"PlainForAccentedIsWrong", 3, {T("α")}, "", 1, 1, 1},
        KeyCase{"SpaceIsJudgedLikeALetter", 2, {T("σδ φ")}, "σδ φ", 4, 0, 0},
        KeyCase{"CaretKeysAreNotJudged", 1, {T("α"), {Qt::Key_Left, ""}, {Qt::Key_Home, ""}, {Qt::Key_End, ""}}, "α", 1, 0, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// The clock starts with the first key and again with every key until one
// is right.
TEST_F(JudgingTest, ClockRestartsUntilTheFirstRightKey)
{
    StartAt(0, 1);
    m_now = 2000;
    Type("x");
    EXPECT_TRUE(V().m_bTiming);
    EXPECT_EQ(V().m_timeStart, 2000);
    m_now = 2005;
    Type("α");
    EXPECT_EQ(V().m_timeStart, 2005);
    m_now = 2009;
    Type("y");
    EXPECT_EQ(V().m_timeStart, 2005);
    EXPECT_EQ(V().m_nKeys, 3);
    EXPECT_EQ(V().m_nErrors, 2);
}

// Keys before Start and after End are ignored without a beep.
TEST_F(JudgingTest, KeysOutsideAnAttemptAreIgnored)
{
    Type("αβ");
    EXPECT_EQ(m_nBeeps, 0);
    EXPECT_EQ(V().m_nKeys, 0);
    StartAt(0, 1);
    ClickAndPump(IDC_END);
    Type("αx");
    EXPECT_EQ(m_nBeeps, 0);
    EXPECT_EQ(V().m_nKeys, 0);
    EXPECT_TRUE(V().m_strTyped.IsEmpty());
}

// Keys held far beyond the range of the counters: both stop at the top, so
// the accuracy stays a percentage.
TEST_F(JudgingTest, CountersStopAtTheTopOfTheirRange)
{
    StartAt(0, 1);
    V().m_nKeys = 32765;
    V().m_nErrors = 32765;
    Type("xxxx");
    EXPECT_EQ(V().m_nKeys, 32767);
    EXPECT_EQ(V().m_nErrors, 32767);
    EXPECT_EQ(m_nBeeps, 4);
    EXPECT_EQ(V().m_fAccuracy, 0.0f);
    Type("α");
    EXPECT_EQ(V().m_nKeys, 32767);
    EXPECT_GE(V().m_fAccuracy, 0.0f);
    EXPECT_LE(V().m_fAccuracy, 100.0f);
}

// The drill on ασδφ with 3 points: wrong letters beep and count nothing,
// no letter is asked twice in a row, the third right letter ends it.
TEST_F(JudgingTest, DrillAsksLettersUntilItsCount)
{
    StartAt(0, 0);
    EXPECT_EQ(FormFocus(), DrillField());
    EXPECT_TRUE(Text(V().m_editLine).empty());
    const std::string letters = G("ασδφ");
    std::set<char> asked;
    for (int i = 0; i < 3; i++) {
        const char want = V().m_chDrill;
        ASSERT_NE(letters.find(want), std::string::npos);
        EXPECT_EQ(HandsChar(), want);
        asked.insert(want);
        const char wrong = letters[(letters.find(want) + 1) % letters.size()];
        TypeDrill(QString(QChar((char16_t)AfxCp1253ToUnicode((BYTE)wrong))).toUtf8().constData());
        EXPECT_EQ(V().m_chDrill, want);
        EXPECT_EQ(V().m_nDrillCount, i);
        TypeDrill(QString(QChar((char16_t)AfxCp1253ToUnicode((BYTE)want))).toUtf8().constData());
        if (i < 2) {
            EXPECT_NE(V().m_chDrill, want);
        }
    }
    // Letters that come before the end has run belong to no drill.
    TypeDrill("ασδφ");
    EXPECT_EQ(m_nBeeps, 3);
    EXPECT_EQ(HandsChar(), '\0');
    EXPECT_EQ(V().m_nKeys, 0);
    EXPECT_FALSE(V().m_bTiming);
    Pump();
    EXPECT_TRUE(m_boxes.empty());                  // a drill is not judged
    EXPECT_EQ(Player().practiceExercise, 1);       // posted once: on to the first line
    EXPECT_EQ(Text(V().m_editLine), G("αβ"));
}

struct DrillCase {
    const char* name;
    int nLesson;
    int nRightKeys;   // until the drill ends
};

void PrintTo(const DrillCase& c, std::ostream* os) { *os << c.name; }

class DrillCaseTest : public FormTest, public ::testing::WithParamInterface<DrillCase> {};

// A drill of 0 points ends at the first right letter; a drill line of one
// letter asks that letter again rather than hang.
TEST_P(DrillCaseTest, EndsAfterItsCount)
{
    const DrillCase& c = GetParam();
    StartAt(c.nLesson, 0);
    for (int i = 0; i < c.nRightKeys; i++) {
        ASSERT_NE(V().m_chDrill, '\0') << i;
        Pump();
        EXPECT_EQ(Player().practiceExercise, 0);
        TypeDrill(QString(QChar((char16_t)AfxCp1253ToUnicode((BYTE)V().m_chDrill))).toUtf8().constData());
    }
    EXPECT_EQ(m_nBeeps, 0);
    Pump();
    EXPECT_EQ(Player().practiceExercise, 1);
    EXPECT_FALSE(Text(V().m_editLine).empty());
}

INSTANTIATE_TEST_SUITE_P(Drills, DrillCaseTest,
                         ::testing::Values(DrillCase{"ZeroPoints", 1, 1}, DrillCase{"OneLetterLine", 3, 2}),
                         [](const ::testing::TestParamInfo<DrillCase>& info) { return std::string(info.param.name); });

// In exam mode keys are judged alike but the hands display stays blank.
TEST_F(JudgingTest, ExamKeysLeaveTheHandsBlank)
{
    SetMode(1);
    ClickAndPump(IDC_START);
    EXPECT_EQ(HandsChar(), '\0');
    Type("αx");
    EXPECT_EQ(V().m_nKeys, 2);
    EXPECT_EQ(V().m_nErrors, 1);
    EXPECT_EQ(m_nBeeps, 1);
    EXPECT_EQ(HandsChar(), '\0');
}

// Every owned guide control missing: an attempt runs without them.
TEST_F(JudgingTest, MissingGuideControlsAreLeftOut)
{
    CTypingView& v = V();
    delete v.m_pHands;
    v.m_pHands = nullptr;
    delete v.m_pKeyboard;
    v.m_pKeyboard = nullptr;
    StartAt(0, 0);
    v.SendMessage(WM_CHAR, (BYTE)v.m_chDrill, 0);
    ClickAndPump(IDC_NEXT);
    EXPECT_EQ(Text(v.m_editLine), G("αβ"));
    delete v.m_pTypingEdit;
    v.m_pTypingEdit = nullptr;
    delete v.m_pDrillEdit;
    v.m_pDrillEdit = nullptr;
    v.SendMessage(WM_CHAR, (BYTE)G("α")[0], 0);
    v.SendMessage(WM_CHAR, (BYTE)G("β")[0], 0);
    Pump();
    EXPECT_EQ(m_boxes.size(), 1u);
    ClickAndPump(IDC_PREVIOUS);
    ClickAndPump(IDC_END);
    EXPECT_FALSE(v.m_bRunning);
}

}  // namespace
