// The clock tick: elapsed time, accuracy, speed in correct keys per minute
// and the face, refreshed while an attempt's clock runs.
#include "framework/qt/FwPeer.h"
#include "FormFixture.h"

namespace {

class TimingTest : public FormTest {
protected:
    // A running line whose clock started nSeconds ago with the given keys.
    void Running(int nKeys, int nErrors, int nSeconds)
    {
        StartAt(0, 1);
        V().m_nKeys = (std::int16_t)nKeys;
        V().m_nErrors = (std::int16_t)nErrors;
        V().m_fAccuracy = nKeys ? (float)((nKeys - nErrors) * 100.0 / nKeys) : 0.0f;
        V().m_bTiming = TRUE;
        V().m_timeStart = (std::int32_t)(m_now - nSeconds);
    }
};

struct TickCase {
    int nKeys, nErrors, nSeconds;
    const char* speed;
    const char* accuracy;
    const char* time;
};

void PrintTo(const TickCase& c, std::ostream* os)
{
    *os << c.nKeys << " keys, " << c.nErrors << " wrong, " << c.nSeconds << " s";
}

class TickTest : public TimingTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(TickTest, ShowsTimeAccuracyAndSpeed)
{
    const TickCase& c = GetParam();
    Running(c.nKeys, c.nErrors, c.nSeconds);
    Tick();
    EXPECT_EQ(Text(V().m_stcSpeed), c.speed);
    EXPECT_EQ(Text(V().m_stcAccuracy), c.accuracy);
    EXPECT_EQ(Text(V().m_stcTime), c.time);
    EXPECT_EQ(V().m_spanElapsed.GetTotalSeconds(), c.nSeconds);
}

INSTANTIATE_TEST_SUITE_P(Ticks, TickTest,
                         ::testing::Values(TickCase{32, 2, 12, "150", "94%", "00:12"},
                                           TickCase{10, 0, 0, "600", "100%", "00:00"},   // below 1 s counts as 1
                                           TickCase{7, 0, 8, "52", "100%", "00:08"},     // 52.5 truncated
                                           TickCase{3, 1, 5, "24", "67%", "00:05"},
                                           TickCase{5, 0, 75, "4", "100%", "01:15"},
                                           TickCase{5, 0, 3725, "0", "100%", "02:05"}));  // hours not shown

struct FaceCase {
    int nGoal;
    float fAccuracy;
    int nLevel;
};

void PrintTo(const FaceCase& c, std::ostream* os) { *os << "goal " << c.nGoal << ", accuracy " << c.fAccuracy; }

class FaceTest : public TimingTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(FaceTest, FollowsTheAccuracyGoal)
{
    const FaceCase& c = GetParam();
    Running(4, 0, 2);
    Player().goalAccuracy = (std::int16_t)c.nGoal;
    V().m_fAccuracy = c.fAccuracy;
    EXPECT_EQ(V().m_nMood, -1);   // no face chosen yet: the first tick sends one
    Tick();
    const HICON icons[] = {V().m_hIconMood1, V().m_hIconMood2, V().m_hIconMood3};
    EXPECT_EQ(V().m_nMood, c.nLevel);
    EXPECT_EQ(Mood(), icons[c.nLevel - 1]);
    // A screen reader hears the face too.
    const char* names[] = {"Πρόσωπο: σοβαρό", "Πρόσωπο: χαμογελαστό", "Πρόσωπο: γελαστό"};
    EXPECT_EQ(FwWidget(&V().m_stcMood)->accessibleName(), QString::fromUtf8(names[c.nLevel - 1]));
}

INSTANTIATE_TEST_SUITE_P(Faces, FaceTest,
                         ::testing::Values(FaceCase{80, 80.5f, 3}, FaceCase{80, 80.0f, 2}, FaceCase{80, 72.5f, 2},
                                           FaceCase{80, 72.0f, 1}, FaceCase{80, 50.0f, 1}, FaceCase{0, 0.5f, 3},
                                           FaceCase{0, 0.0f, 1}));

// The icon goes to the face only when the level changes.
TEST_F(TimingTest, FaceIconIsSentOnlyOnAChange)
{
    Running(4, 0, 2);
    ASSERT_NE(V().m_hIconMood1, nullptr);
    Tick();
    EXPECT_EQ(Mood(), V().m_hIconMood3);
    V().m_stcMood.SetIcon(nullptr);   // a mark: a new send would replace it
    Tick();
    EXPECT_EQ(Mood(), nullptr);
    V().m_fAccuracy = 10;
    Tick();
    EXPECT_EQ(Mood(), V().m_hIconMood1);
}

// Without a running clock a tick changes nothing on the form.
TEST_F(TimingTest, IdleTicksChangeNothing)
{
    Tick();
    EXPECT_EQ(Text(V().m_stcTime), "");
    EXPECT_EQ(V().m_nMood, -1);
    StartAt(0, 1);   // loaded, no key yet
    m_now += 30;
    Tick();
    EXPECT_EQ(Text(V().m_stcTime), "");
    EXPECT_EQ(Text(V().m_stcSpeed), "");
    EXPECT_EQ(V().m_nMood, -1);
}

// Typed keys and real ticks: a line completed between two ticks is judged
// with the time and speed of the earlier tick.
TEST_F(TimingTest, CompletedLineKeepsTheLastTick)
{
    StartAt(0, 1);
    Type("α");
    m_now += 2;
    Tick();
    EXPECT_EQ(Text(V().m_stcSpeed), "30");
    EXPECT_EQ(Text(V().m_stcTime), "00:02");
    m_now += 5;
    Type("β");
    Tick();   // the clock has stopped
    EXPECT_EQ(Text(V().m_stcTime), "00:02");
    Pump();
    EXPECT_EQ(Text(V().m_stcPrevSpeed), "30");
    EXPECT_EQ(Text(V().m_stcPrevTime), "00:02");
    EXPECT_EQ(Text(V().m_stcPrevAccuracy), "100%");
}

}  // namespace
