// The weak-key drill: choice of keys and weighted draws.
#include "data/CWeakKeyDrill.h"

#include <algorithm>

#include "framework/afx.h"

// Errors and time add up to 1000 each, and the 10 keeps a flawless key in the draw: 10 % errors at
// 400 ms weigh 10 + 100 + 200 = 310.
int CWeakKeyDrill::Weight(const KeyTotal& k)
{
    const double fTime = std::min(k.MeanMs(), 2000.0) / 2.0;
    return 10 + (int)(k.ErrorRate() * 1000.0 + 0.5) + (int)(fTime + 0.5);
}

std::vector<WeakKey> CWeakKeyDrill::Choose(const std::vector<KeyTotal>& totals, const std::string& strCandidates,
                                           int nMax)
{
    std::vector<WeakKey> keys;
    for (const KeyTotal& k : totals) {
        if (k.nRight + k.nWrong < kMinJudged || strCandidates.find((char)k.ch) == std::string::npos)
            continue;
        keys.push_back({k.ch, Weight(k), k.ErrorRate(), k.MeanMs()});
    }
    // Equal weights fall back to the character code, so the cut to nMax does not depend on the
    // order of totals.
    std::sort(keys.begin(), keys.end(), [](const WeakKey& a, const WeakKey& b) {
        return a.nWeight != b.nWeight ? a.nWeight > b.nWeight : a.ch < b.ch;
    });
    if ((int)keys.size() > nMax)
        keys.resize(nMax);
    return keys;
}

CWeakKeyDrill::CWeakKeyDrill(std::vector<WeakKey> keys, int nLength) : m_keys(std::move(keys)), m_nLength(nLength) {}

char CWeakKeyDrill::Next(char chPrevious) const
{
    if (m_keys.empty())
        return '\0';
    // The previous key is left out of the total and of the draw below alike, so both cover the
    // same weights; a sole key may repeat.
    const bool bSkip = m_keys.size() > 1;
    int nTotal = 0;
    for (const WeakKey& k : m_keys)
        if (!bSkip || (char)k.ch != chPrevious)
            nTotal += k.nWeight;
    if (nTotal <= 0)
        return (char)m_keys.front().ch;
    int r = AfxRand() % nTotal;
    // With weights 30 and 10, r = 35 passes the first key, becomes 5 and falls to the second.
    for (const WeakKey& k : m_keys) {
        if (bSkip && (char)k.ch == chPrevious)
            continue;
        if (r < k.nWeight)
            return (char)k.ch;
        r -= k.nWeight;
    }
    return (char)m_keys.back().ch;
}

std::string CWeakKeyDrill::Letters() const
{
    std::string s;
    for (const WeakKey& k : m_keys)
        s += (char)k.ch;
    return s;
}
