// The progress views' figures.
#include "data/CProgressFigures.h"

#include <cstdio>
#include <ctime>

std::vector<ChartPoint> CProgressFigures::ChartPoints(const std::vector<AttemptSummary>& attempts)
{
    std::vector<const AttemptSummary*> lines;
    for (const AttemptSummary& a : attempts)
        if (!a.bDrill)
            lines.push_back(&a);
    std::vector<ChartPoint> out;
    if ((int)lines.size() <= kPerLineMax) {
        for (std::size_t i = 0; i < lines.size(); i++)
            out.push_back({std::to_string(i + 1), lines[i]->fAccuracy, (double)lines[i]->nSpeed, 1});
        return out;
    }
    // Only neighbouring attempts are joined, so a day stays one point as long as the list is in
    // time order.
    int nDay = -1;
    for (const AttemptSummary* a : lines) {
        const std::time_t t = (std::time_t)a->tEnded;
        struct tm tmDay;
        localtime_r(&t, &tmDay);
        // The year is part of the key: 1 February 2024 (2024031) stays apart from that day in
        // 2025, though both labels read 01/02.
        const int nThis = (tmDay.tm_year + 1900) * 1000 + tmDay.tm_yday;
        if (nThis != nDay || out.empty()) {
            char label[16];
            std::snprintf(label, sizeof label, "%02d/%02d", tmDay.tm_mday, tmDay.tm_mon + 1);
            out.push_back({label, 0, 0, 0});
            nDay = nThis;
        }
        ChartPoint& p = out.back();
        p.fAccuracy += a->fAccuracy;
        p.fSpeed += a->nSpeed;
        p.nLines++;
    }
    // Until here the points hold sums. A point is made only together with its first line, so
    // nLines is at least 1.
    for (ChartPoint& p : out) {
        p.fAccuracy /= p.nLines;
        p.fSpeed /= p.nLines;
    }
    return out;
}

COLORREF CProgressFigures::HeatColour(double fErrorRate)
{
    const int green[3] = {0, 170, 0}, yellow[3] = {230, 210, 0}, red[3] = {220, 0, 0};
    const int *a, *b;
    double f;
    // Each half of the scale blends two colours by f: a rate of 0.0625 gives f = 0.5 and the
    // colour (115, 190, 0).
    if (fErrorRate <= 0.125) {
        a = green;
        b = yellow;
        f = fErrorRate / 0.125;
    } else {
        a = yellow;
        b = red;
        f = fErrorRate >= 0.25 ? 1.0 : (fErrorRate - 0.125) / 0.125;
    }
    if (f < 0)
        f = 0;
    auto mix = [f](int x, int y) { return (BYTE)(x + (y - x) * f + 0.5); };
    return RGB(mix(a[0], b[0]), mix(a[1], b[1]), mix(a[2], b[2]));
}

// Keys weigh in by their timed count: 9 at 100 ms and 1 at 300 ms give 120, not 200.
double CProgressFigures::MeanKeyMs(const std::vector<KeyTotal>& totals)
{
    std::int64_t nMs = 0;
    std::int64_t nTimed = 0;
    for (const KeyTotal& k : totals) {
        nMs += k.nTimeMs;
        nTimed += k.nTimed;
    }
    return nTimed > 0 ? (double)nMs / (double)nTimed : 0.0;
}

// With a mean of 200 ms, a key at exactly 300 is not slow; a mean of 0 makes no key slow.
bool CProgressFigures::IsSlow(const KeyTotal& k, double fMeanAllMs)
{
    return k.nTimed >= 3 && fMeanAllMs > 0 && k.MeanMs() > 1.5 * fMeanAllMs;
}
