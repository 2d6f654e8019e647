// The figures of an attempt: accuracy, keys per minute, the face, the goal
// feedback and the exam points, each a table of cases.
#include <gtest/gtest.h>

#include "data/AttemptStats.h"
#include "res/resource.h"

namespace {

TEST(AttemptStats, AccuracyIsThePercentOfRightKeysInSinglePrecision)
{
    struct Case { int nKeys, nErrors; float expected; };
    const Case cases[] = {
        {3, 1, 66.666664f}, {32, 2, 93.75f}, {20, 3, 85.0f}, {1, 0, 100.0f}, {5, 5, 0.0f}, {32767, 1, 99.99695f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AttemptStats::Accuracy(c.nKeys, c.nErrors), c.expected) << c.nKeys << " " << c.nErrors;
}

TEST(AttemptStats, KeysPerMinuteCountsRightKeysIn16BitArithmetic)
{
    struct Case { std::int16_t nKeys, nErrors; LONG lSeconds; std::int16_t expected; };
    const Case cases[] = {
        {32, 2, 12, 150},
        {10, 0, 0, 600},          // below one second counts as one
        {7, 0, 8, 52},            // truncated
        {7, 0, -5, 420},          // a clock that went back counts as one second
        {30, 0, 65536 + 2, 900},  // the seconds' low 16 bits
        {600, 0, 1, -29536},      // 600 x 60 wraps in 16 bits
        {0, 0, 30, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AttemptStats::KeysPerMinute(c.nKeys, c.nErrors, c.lSeconds), c.expected)
            << c.nKeys << " " << c.nErrors << " " << c.lSeconds;
}

TEST(AttemptStats, MoodFollowsTheAccuracyGoal)
{
    struct Case { float fAccuracy; int nGoal; int expected; };
    const Case cases[] = {
        {80.5f, 80, 3}, {80.0f, 80, 2}, {72.5f, 80, 2}, {72.0f, 80, 1}, {50.0f, 80, 1},
        {0.1f, 0, 3},   {0.0f, 0, 1},   {100.0f, 100, 2}, {90.0f, 100, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AttemptStats::Mood(c.fAccuracy, c.nGoal), c.expected) << c.fAccuracy << " " << c.nGoal;
}

TEST(AttemptStats, GoalFeedbackTellsWhichGoalsWereMissed)
{
    struct Case { float fAccuracy; std::int16_t nSpeed; UINT expected; };
    // Goals 80 percent and 60 keys per minute.
    const Case cases[] = {
        {85.0f, 75, IDS_REACHED_BOTH}, {79.9f, 75, IDS_MISSED_ACCURACY}, {80.0f, 59, IDS_MISSED_SPEED},
        {50.0f, 30, IDS_MISSED_BOTH},  {80.0f, 60, IDS_REACHED_BOTH},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AttemptStats::FeedbackMessage(AttemptStats::GoalOutcome(c.fAccuracy, c.nSpeed, 80, 60)), c.expected)
            << c.fAccuracy << " " << c.nSpeed;
    EXPECT_EQ(AttemptStats::GoalOutcome(79.9f, 59, 80, 60), 3);
    EXPECT_EQ(AttemptStats::GoalOutcome(79.9f, 60, 80, 60), 1);
    EXPECT_EQ(AttemptStats::GoalOutcome(80.0f, 59, 80, 60), 2);
}

TEST(AttemptStats, ExamPointsAreThePointsTimesTheAccuracyTruncated)
{
    struct Case { std::int16_t nPoints; float fAccuracy; std::int16_t expected; };
    const Case cases[] = {
        {10, 85.0f, 8}, {10, 70.0f, 6},   // 0.7 lies just below 0.7
        {10, 75.0f, 7}, {7, 90.0f, 6},   {10, 100.0f, 10}, {20, 90.0f, 18},
        {30, 50.0f, 15}, {10, 0.0f, 0},  {0, 100.0f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AttemptStats::ExamPointsEarned(c.nPoints, c.fAccuracy), c.expected)
            << c.nPoints << " " << c.fAccuracy;
}

}  // namespace
