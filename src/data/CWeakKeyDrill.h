// A letter drill of the learner's weakest keys: the keys chosen by their
// error rate and time from the history, the letters drawn with the
// program's generator in proportion to each key's weight.
#pragma once

#include <string>
#include <vector>

#include "data/CHistory.h"

struct WeakKey {
    unsigned char ch = 0;
    int nWeight = 0;
    double fErrorRate = 0;
    double fMeanMs = 0;
};

class CWeakKeyDrill {
public:
    static const int kKeys = 6;          // keys in one drill
    static const int kLength = 30;       // right keys that end it
    static const int kMinJudged = 3;     // keys with fewer judged keys carry no evidence

    // A key's weight: 10, plus up to 1000 for its error rate, plus up to
    // 1000 for its mean time (2 seconds and more count as 2 seconds).
    static int Weight(const KeyTotal& k);
    // The nMax heaviest of the candidate characters (heaviest first, ties by
    // character); keys the history knows too little about are left out.
    static std::vector<WeakKey> Choose(const std::vector<KeyTotal>& totals, const std::string& strCandidates,
                                       int nMax = kKeys);

    explicit CWeakKeyDrill(std::vector<WeakKey> keys, int nLength = kLength);
    // The next letter, never chPrevious again when there is another key:
    // one draw of AfxRand over the weights of the other keys.
    char Next(char chPrevious) const;
    int Length() const { return m_nLength; }
    const std::vector<WeakKey>& Keys() const { return m_keys; }
    std::string Letters() const;

private:
    std::vector<WeakKey> m_keys;
    int m_nLength;
};
