// The figures of an attempt as the typing form shows and judges them.
#include "data/AttemptStats.h"

#include "res/resource.h"

float AttemptStats::Accuracy(int nKeys, int nErrors)
{
    return (float)((double)(nKeys - nErrors) * 100.0 / (double)nKeys);
}

std::int16_t AttemptStats::KeysPerMinute(std::int16_t nKeys, std::int16_t nErrors, LONG lSeconds)
{
    std::int16_t nSeconds = (std::int16_t)LOWORD(lSeconds);
    if (nSeconds < 1)
        nSeconds = 1;
    const std::int16_t nRight = (std::int16_t)(nKeys - nErrors);
    const std::int16_t nPerMinute = (std::int16_t)(nRight * 60);
    return (std::int16_t)(nPerMinute / nSeconds);
}

std::int16_t AttemptStats::Mood(float fAccuracy, int nGoalAccuracy)
{
    if (fAccuracy > nGoalAccuracy)
        return 3;
    if ((double)fAccuracy > nGoalAccuracy * 0.9)
        return 2;
    return 1;
}

int AttemptStats::GoalOutcome(float fAccuracy, std::int16_t nSpeed, int nGoalAccuracy, int nGoalSpeed)
{
    int nOutcome = 0;
    if (fAccuracy < nGoalAccuracy)
        nOutcome |= 1;
    if (nSpeed < nGoalSpeed)
        nOutcome |= 2;
    return nOutcome;
}

UINT AttemptStats::FeedbackMessage(int nOutcome)
{
    static const UINT kFeedback[4] = {IDS_REACHED_BOTH, IDS_MISSED_ACCURACY, IDS_MISSED_SPEED, IDS_MISSED_BOTH};
    return kFeedback[nOutcome & 3];
}

// q is the accuracy divided by 100 in double precision; the product with
// the points is taken in extended precision, whose 64-bit mantissa holds a
// 16-bit integer times a double exactly, so 10 points at 70 percent earn 6
// (0.7 lies just below 0.7) and at 75 percent 7.
std::int16_t AttemptStats::ExamPointsEarned(std::int16_t nPoints, float fAccuracy)
{
    const double q = (double)fAccuracy / 100.0;
    const long double product = (long double)nPoints * (long double)q;
    return (std::int16_t)(long long)product;
}
