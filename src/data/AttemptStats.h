// The figures of an attempt as the typing form shows and judges them:
// accuracy, correct keys per minute, the face, the goal feedback and the
// exam points. Plain arithmetic, the same wherever an attempt is counted.
#pragma once

#include <cstdint>

#include "framework/afx.h"

class AttemptStats {
public:
    // Percent of right keys, (keys - errors) x 100 / keys in double
    // precision stored in single precision. nKeys must not be 0.
    static float Accuracy(int nKeys, int nErrors);
    // Correct keys per minute after lSeconds: the seconds' low 16 bits,
    // below 1 counted as 1, in the 16-bit arithmetic of the counters with
    // the quotient truncated toward zero.
    static std::int16_t KeysPerMinute(std::int16_t nKeys, std::int16_t nErrors, LONG lSeconds);
    // The face level: 3 (laughing) above the goal, 2 (smiling) above nine
    // tenths of it, else 1 (straight mouth).
    static std::int16_t Mood(float fAccuracy, int nGoalAccuracy);
    // Bit 0 set when the accuracy goal was missed, bit 1 when the speed goal
    // was; reaching a goal exactly counts as reached.
    static int GoalOutcome(float fAccuracy, std::int16_t nSpeed, int nGoalAccuracy, int nGoalSpeed);
    // The string that tells the learner an outcome of GoalOutcome.
    static UINT FeedbackMessage(int nOutcome);
    // The exam points earned by an exercise worth nPoints typed at
    // fAccuracy percent: the whole part of nPoints x (fAccuracy / 100),
    // the product taken exactly.
    static std::int16_t ExamPointsEarned(std::int16_t nPoints, float fAccuracy);
};
