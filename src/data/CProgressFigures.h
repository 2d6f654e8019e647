// The figures the progress views show, worked out from the history: the
// chart's points, the heat map's colours and the slow keys.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/CHistory.h"
#include "framework/afx.h"

struct ChartPoint {
    std::string strLabel;   // the attempt's number, or the day (dd/mm)
    double fAccuracy = 0;
    double fSpeed = 0;
    int nLines = 0;         // copied lines in the point
};

class CProgressFigures {
public:
    // Up to this many copied lines the chart has a point per line; beyond, a point per day.
    static const int kPerLineMax = 40;

    // Drills are left out: the form shows no figures for them.
    static std::vector<ChartPoint> ChartPoints(const std::vector<AttemptSummary>& attempts);
    // Green at no errors, through yellow at 12.5 % to red from 25 % on.
    static COLORREF HeatColour(double fErrorRate);
    // The mean time of a right key over all keys.
    static double MeanKeyMs(const std::vector<KeyTotal>& totals);
    // Slow: its mean time is more than 1.5 times the mean of all keys, over
    // at least three timed keys.
    static bool IsSlow(const KeyTotal& k, double fMeanAllMs);
};
