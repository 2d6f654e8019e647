// The history of the form: what a completed attempt leaves in the database
// (per expected character: right, wrong, what was typed instead, the time
// from the previous key), the status-bar hints, a database that cannot be
// written, and the drill of the weakest keys.
#include "typing/FormFixture.h"

#include "app/CTypingFrame.h"
#include "data/CHistory.h"
#include "data/CWeakKeyDrill.h"

namespace {

class RecordingTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        RemoveHistory();
    }
    void TearDown() override
    {
        FormTest::TearDown();
        RemoveHistory();
    }
    void RemoveHistory()
    {
        std::error_code ec;
        for (const char* f : {"vostrel.db", "vostrel.db-wal", "vostrel.db-shm"})
            fs::remove_all(m_dir / f, ec);
    }
    std::string DbPath() const { return (m_dir / "vostrel.db").string(); }
    std::string Name() const { return G("Ελένη"); }
    std::string Status() const
    {
        auto* pFrame = dynamic_cast<CTypingFrame*>(AfxGetMainWnd());
        return pFrame ? std::string(pFrame->m_wndStatusBar.GetPaneText(0)) : std::string();
    }
};

struct Step {
    int nSeconds;       // clock advance before the key
    Qt::Key key;        // Qt::Key_unknown: the text
    const char* text;
};

struct Row {
    const char* ch;     // UTF-8, one character
    int nRight, nWrong;
    std::int64_t nTimeMs;
    int nTimed;
};

struct Typo {
    const char* expected;
    const char* typed;   // UTF-8, or "\b"
    int nCount;
};

struct RecordCase {
    const char* name;
    int nPos;            // in lesson 1
    std::vector<Step> steps;
    std::vector<Row> rows;
    std::vector<Typo> typos;
    int nCorrect, nWrong;
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class RecordCaseTest : public RecordingTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordCaseTest, ACompletedLineLeavesItsKeys)
{
    const RecordCase& c = GetParam();
    StartAt(0, c.nPos);
    for (const Step& s : c.steps) {
        m_now += s.nSeconds;
        Press(s.key, s.text);
    }
    Pump();   // the end of the line: recorded, judged, the next one loaded

    CHistory h(DbPath());
    const std::vector<AttemptSummary> attempts = h.Attempts(0, Name());
    ASSERT_EQ(attempts.size(), 1u);
    EXPECT_EQ(attempts[0].nPosition, c.nPos);
    EXPECT_EQ(attempts[0].nCorrect, c.nCorrect);
    EXPECT_EQ(attempts[0].nWrong, c.nWrong);
    EXPECT_FLOAT_EQ((float)attempts[0].fAccuracy, V().m_fPrevAccuracy);
    EXPECT_FALSE(attempts[0].bDrill);

    const std::vector<KeyTotal> keys = h.KeyTotals(0, Name());
    ASSERT_EQ(keys.size(), c.rows.size());
    for (std::size_t i = 0; i < keys.size(); i++) {
        SCOPED_TRACE(c.rows[i].ch);
        EXPECT_EQ(keys[i].ch, (unsigned char)G(c.rows[i].ch)[0]);
        EXPECT_EQ(keys[i].nRight, c.rows[i].nRight);
        EXPECT_EQ(keys[i].nWrong, c.rows[i].nWrong);
        EXPECT_EQ(keys[i].nTimeMs, c.rows[i].nTimeMs);
        EXPECT_EQ(keys[i].nTimed, c.rows[i].nTimed);
    }
    const std::vector<TypoFigures> typos = h.Confusions(0, Name(), 10);
    ASSERT_EQ(typos.size(), c.typos.size());
    for (std::size_t i = 0; i < typos.size(); i++) {
        EXPECT_EQ(typos[i].expected, (unsigned char)G(c.typos[i].expected)[0]);
        EXPECT_EQ(typos[i].typed, (unsigned char)G(c.typos[i].typed)[0]);
        EXPECT_EQ(typos[i].nCount, c.typos[i].nCount);
    }
}

const Step K(int s, const char* text) { return {s, Qt::Key_unknown, text}; }

// Rows come by character code: in code page 1253 ά (0xDC) < α (0xE1) < β < λ < σ < φ; space first.
INSTANTIATE_TEST_SUITE_P(
    Keys, RecordCaseTest,
    ::testing::Values(
        RecordCase{"RightKeys", 1, {K(1, "α"), K(3, "β")}, {{"α", 1, 0, 0, 0}, {"β", 1, 0, 3000, 1}}, {}, 2, 0},
        RecordCase{"WrongKeyThenRight", 1, {K(1, "α"), K(2, "x"), K(2, "β")},
                   {{"α", 1, 0, 0, 0}, {"β", 1, 1, 2000, 1}}, {{"β", "x", 1}}, 2, 1},
        RecordCase{"BackspaceIsTypedInstead", 1, {K(1, "α"), {1, Qt::Key_Backspace, ""}, {0, Qt::Key_Backspace, ""}, K(1, "β")},
                   {{"α", 1, 0, 0, 0}, {"β", 1, 2, 1000, 1}}, {{"β", "\b", 2}}, 2, 2},
        RecordCase{"DeadKeyAndLetterAreOneKey", 3,
                   {K(1, "α"), {1, Qt::Key_Dead_Acute, ""}, K(0, "ά"), K(1, "λ"), K(1, "φ"), K(1, "α")},
                   {{"ά", 1, 1, 1000, 1}, {"α", 1, 0, 1000, 1}, {"λ", 1, 0, 1000, 1}, {"φ", 1, 0, 1000, 1}},
                   {{"ά", "α", 1}}, 4, 1},
        RecordCase{"SpaceAndAWrongFirstKey", 2, {K(1, "x"), K(1, "σ"), K(1, "δ"), K(1, " "), K(1, "φ"), K(1, "α")},
                   {{" ", 1, 0, 1000, 1}, {"α", 1, 0, 1000, 1}, {"δ", 1, 0, 1000, 1}, {"σ", 1, 1, 1000, 1}, {"φ", 1, 0, 1000, 1}},
                   {{"σ", "x", 1}}, 5, 1}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

// A line skipped with Next or left with End is not recorded; a drill is, as a drill.
TEST_F(RecordingTest, OnlyCompletedAttemptsAreRecorded)
{
    StartAt(0, 1);
    Type("α");
    ClickAndPump(IDC_NEXT);
    Type("σδ");
    ClickAndPump(IDC_END);
    StartAt(0, 0);
    for (int i = 0; i < 3; i++)
        TypeDrill(AfxCp1253ToUtf8(std::string(1, V().m_chDrill)).c_str());
    Pump();
    CHistory h(DbPath());
    const std::vector<AttemptSummary> attempts = h.Attempts(0, Name());
    ASSERT_EQ(attempts.size(), 1u);
    EXPECT_TRUE(attempts[0].bDrill);
    EXPECT_EQ(attempts[0].nCorrect, 3);
}

TEST_F(RecordingTest, TheStatusBarTellsOfALatinLayoutOncePerAttempt)
{
    StartAt(0, 1);
    const std::string idle = Status();
    Type("a");
    EXPECT_EQ(Status(), idle);   // one slip says nothing
    Type("b");
    EXPECT_EQ(Status(), Str(IDS_LATIN_LAYOUT));
    V().GetParentFrame()->SetMessageText("x");
    Type("ab");
    EXPECT_EQ(Status(), "x");
}

TEST_F(RecordingTest, DuringADrillTheStatusBarCountsTheRightKeysLeft)
{
    StartAt(0, 0);   // a drill of 3 right keys
    EXPECT_EQ(Status(), G("Απομένουν 3 σωστά πλήκτρα"));
    TypeDrill("x");
    EXPECT_EQ(Status(), G("Απομένουν 3 σωστά πλήκτρα"));
    TypeDrill(AfxCp1253ToUtf8(std::string(1, V().m_chDrill)).c_str());
    EXPECT_EQ(Status(), G("Απομένουν 2 σωστά πλήκτρα"));
    TypeDrill(AfxCp1253ToUtf8(std::string(1, V().m_chDrill)).c_str());
    TypeDrill(AfxCp1253ToUtf8(std::string(1, V().m_chDrill)).c_str());
    Pump();   // the first line of the lesson is loaded
    EXPECT_EQ(Status(), Str(AFX_IDS_IDLEMESSAGE));
}

// A history that cannot be opened (here a folder in its place) loses the
// attempts, says so once, and leaves the form and the register alone.
TEST_F(RecordingTest, AHistoryThatCannotBeSavedIsToldOnceAndTheFormGoesOn)
{
    fs::create_directory(m_dir / "vostrel.db");
    StartAt(0, 1);
    TypeAndPump("αβ");
    EXPECT_EQ(Status(), Str(IDS_HISTORY_FAILED));
    ASSERT_EQ(m_boxes.size(), 1u);   // the goal feedback as ever
    V().GetParentFrame()->SetMessageText("x");
    TypeAndPump("σδ φα");
    EXPECT_EQ(Status(), "x");
    EXPECT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(Player().practiceExercise, 3);
}

// A damaged history is moved aside on the way and a new one begun; the
// learner sees nothing of it.
TEST_F(RecordingTest, ACorruptHistoryIsMovedAsideWhileTheFormGoesOn)
{
    const std::string junk(4096, 'J');
    std::ofstream(DbPath(), std::ios::binary) << junk;
    StartAt(0, 1);
    TypeAndPump("αβ");
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(Status(), Str(IDS_HISTORY_FAILED));
    EXPECT_EQ(CHistory(DbPath()).Attempts(0, Name()).size(), 1u);
    int nMoved = 0;
    for (const auto& e : fs::directory_iterator(m_dir)) {
        const std::string f = e.path().filename().string();
        if (f.rfind("vostrel.db.corrupt-", 0) == 0 && f.find("-wal") == std::string::npos) {
            nMoved++;
            std::ifstream in(e.path(), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), junk);
            fs::remove(e.path());
        }
    }
    EXPECT_EQ(nMoved, 1);
}

// "Εξάσκηση στα δύσκολα" in the progress window: a drill of the weakest
// letters runs on the form and ends the attempt when its count is reached.
TEST_F(RecordingTest, TheWeakKeyDrillRunsOnTheFormAndIsRecorded)
{
    {
        CHistory h(DbPath());
        AttemptRecord rec;
        rec.strName = Name();
        rec.keys = {{(unsigned char)G("κ")[0], 5, 5, 5000, 5},
                    {(unsigned char)G("λ")[0], 9, 1, 3000, 9},
                    {(unsigned char)G("α")[0], 20, 0, 4000, 20}};
        ASSERT_TRUE(h.Record(rec));
    }
    m_onDialog = [](CModalBox& box) {
        if (box.nIDTemplate == IDD_PROGRESS)
            box.Answer(IDC_WEAK_DRILL);
        else
            box.Answer(IDOK);
    };
    V().PostMessage(WM_TUTOR_PROGRESS);
    Pump();
    ASSERT_NE(V().m_pWeakDrill, nullptr);
    EXPECT_EQ(V().m_pWeakDrill->Letters(), G("κλα"));
    EXPECT_TRUE(V().m_bRunning);
    EXPECT_EQ(Status(), G("Απομένουν 30 σωστά πλήκτρα"));
    const std::string letters = G("κλα");
    for (int i = 0; i < CWeakKeyDrill::kLength; i++) {
        ASSERT_NE(letters.find(V().m_chDrill), std::string::npos);
        TypeDrill(AfxCp1253ToUtf8(std::string(1, V().m_chDrill)).c_str());
    }
    Pump();
    EXPECT_FALSE(V().m_bRunning);
    EXPECT_EQ(V().m_pWeakDrill, nullptr);
    EXPECT_TRUE(m_boxes.empty());
    CHistory h(DbPath());
    const std::vector<AttemptSummary> attempts = h.Attempts(0, Name());
    ASSERT_EQ(attempts.size(), 2u);
    EXPECT_TRUE(attempts[1].bDrill);
    EXPECT_EQ(attempts[1].nPosition, -1);
    EXPECT_EQ(attempts[1].nCorrect, 30);
}

}  // namespace
