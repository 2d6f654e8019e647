// The figures of one attempt, gathered key by key.
#include "data/CAttemptRecorder.h"

#include <algorithm>
#include <cstring>

// Counts each judged key into a slot for its expected character and logs each wrong key as a
// packed pair; Fill later sorts and groups both for the record. Begin must run before each further
// attempt.
CAttemptRecorder::CAttemptRecorder()
{
    m_typos.reserve(256);
    Begin();
}

void CAttemptRecorder::Begin()
{
    std::memset(m_slots.data(), 0, sizeof m_slots);
    m_nUsed = 0;
    m_typos.clear();
    m_nKeys = 0;
    m_nWrongKeys = 0;
    m_nLatinAtStart = 0;
    m_nLastMs = 0;
}

bool CAttemptRecorder::IsLatinLetter(unsigned char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

// The Greek letters of code page 1253, accented ones included.
bool CAttemptRecorder::IsGreekLetter(unsigned char ch)
{
    if (ch == 0xB6 || (ch >= 0xB8 && ch <= 0xBA) || ch == 0xBC)
        return true;
    return ch >= 0xBE && ch <= 0xFE && ch != 0xD2;
}

void CAttemptRecorder::Key(unsigned char chExpected, unsigned char chTyped, std::int64_t nNowMs)
{
    Slot& s = m_slots[chExpected];
    // Tested before the counts change, so a character enters m_used once and m_nUsed stays within
    // 256.
    if (s.nRight == 0 && s.nWrong == 0)
        m_used[m_nUsed++] = chExpected;
    // An expected 0 means nothing was due, so even a typed 0 counts as wrong.
    if (chTyped == chExpected && chExpected != 0) {
        s.nRight++;
        if (m_nKeys > 0) {
            // Measured from the previous key, right or wrong: a wrong key at 1300 ms and the right
            // one at 1500 add 200.
            s.nTimeMs += nNowMs - m_nLastMs;
            s.nTimed++;
        }
    } else {
        s.nWrong++;
        m_nWrongKeys++;
        m_typos.push_back((std::uint16_t)(chExpected << 8 | chTyped));
    }
    if (m_nKeys < 2 && IsGreekLetter(chExpected) && IsLatinLetter(chTyped))
        m_nLatinAtStart++;
    m_nKeys++;
    m_nLastMs = nNowMs;
}

void CAttemptRecorder::Fill(AttemptRecord& rec) const
{
    rec.keys.clear();
    rec.typos.clear();
    std::array<unsigned char, 256> order = m_used;
    // Only the first m_nUsed entries are valid.
    std::sort(order.begin(), order.begin() + m_nUsed);
    for (int i = 0; i < m_nUsed; i++) {
        const Slot& s = m_slots[order[i]];
        rec.keys.push_back({order[i], s.nRight, s.nWrong, s.nTimeMs, s.nTimed});
    }
    std::vector<std::uint16_t> typos = m_typos;
    std::sort(typos.begin(), typos.end());
    // Equal pairs are now neighbours, so each run from i to j becomes one entry with its length as
    // count.
    for (std::size_t i = 0; i < typos.size();) {
        std::size_t j = i;
        while (j < typos.size() && typos[j] == typos[i])
            j++;
        rec.typos.push_back({(unsigned char)(typos[i] >> 8), (unsigned char)(typos[i] & 0xFF), (int)(j - i)});
        i = j;
    }
}
