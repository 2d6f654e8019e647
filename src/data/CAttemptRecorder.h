// Collects the figures of one attempt while it is typed: cheap enough to be
// told every key, and handed over whole when the attempt has ended.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/AttemptRecord.h"

class CAttemptRecorder {
public:
    CAttemptRecorder();

    // A new attempt: everything collected so far is forgotten.
    void Begin();
    // One judged key: the character the exercise expected (0 when it
    // expected nothing), the one typed, and the time in milliseconds.
    void Key(unsigned char chExpected, unsigned char chTyped, std::int64_t nNowMs);

    int KeyCount() const { return m_nKeys; }
    int WrongCount() const { return m_nWrongKeys; }
    // The attempt began with Latin letters where Greek ones were expected:
    // its first two keys were both such letters.
    bool LatinLayoutSuspected() const { return m_nLatinAtStart >= 2; }

    // The per-character figures and the keys typed instead, in the record.
    void Fill(AttemptRecord& rec) const;

    static bool IsLatinLetter(unsigned char ch);
    static bool IsGreekLetter(unsigned char ch);

private:
    struct Slot {
        int nRight;
        int nWrong;
        std::int64_t nTimeMs;
        int nTimed;
    };
    std::array<Slot, 256> m_slots;
    std::array<unsigned char, 256> m_used;   // characters touched, in order of first use
    int m_nUsed;
    std::vector<std::uint16_t> m_typos;      // expected << 8 | typed, one per wrong key
    int m_nKeys;
    int m_nWrongKeys;
    int m_nLatinAtStart;
    std::int64_t m_nLastMs;
};
