// One completed attempt as the history keeps it: who typed it, what, how it
// went, and what happened at every expected character.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The figures of one expected character within an attempt.
struct KeyFigures {
    unsigned char ch = 0;        // the expected character (code page 1253)
    int nRight = 0;              // typed right
    int nWrong = 0;              // keys typed instead of it
    std::int64_t nTimeMs = 0;    // sum of the times from the previous key to each right key
    int nTimed = 0;              // right keys that had a previous key (and so a time)
};

// A key typed instead of the expected one, and how often.
struct TypoFigures {
    unsigned char expected = 0;
    unsigned char typed = 0;
    int nCount = 0;
};

struct AttemptRecord {
    int nSlot = 0;               // register slot of the player
    std::string strName;         // the player's name, code page 1253
    std::int64_t tEnded = 0;     // seconds of the system clock
    int nMode = 0;               // 0 practice, 1 exam
    int nLesson = 0;             // -1 in exam mode
    int nPosition = 0;
    bool bDrill = false;         // a letter drill (no figures on the form)
    int nSeconds = 0;            // elapsed time as the form showed it
    int nCorrect = 0;            // right keys
    int nWrong = 0;              // wrong keys
    double fAccuracy = 0;        // percent, as the form showed it (drill: right of all keys)
    int nSpeed = 0;              // keys per minute as the form showed it (drill: 0)
    int nExamScore = -1;         // exam mode: the player's exam score after this line
    std::vector<KeyFigures> keys;     // by character, ascending
    std::vector<TypoFigures> typos;   // by expected, then typed character
};
