// The class report's cells and CSV.
#include "data/CClassReport.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "framework/afx.h"

// Turns player summaries into cell texts, which Csv converts to UTF-8, quotes and joins into rows.
// Csv takes its values from Cell, so a table filled from Cell and the exported file agree.
CClassReport::CClassReport(std::vector<PlayerSummary> players) : m_players(std::move(players)) {}

std::string CClassReport::Trend(double fChange)
{
    // Rounding to a whole number first decides the sign: 2.5 gives +3, while -0.4 gives 0 and not
    // -0.
    const long n = std::lround(fChange);
    char buf[32];
    std::snprintf(buf, sizeof buf, n > 0 ? "+%ld" : "%ld", n);
    return buf;
}

// Columns: name, lines typed, last attempt (date), accuracy, speed, their
// trends (mean of the last five lines against the five before), lessons,
// best exam score.
std::string CClassReport::Cell(int nRow, int nColumn) const
{
    const PlayerSummary& p = m_players[(std::size_t)nRow];
    char buf[64];
    switch (nColumn) {
    case 0:
        return p.strName;
    case 1:
        return std::to_string(p.nAttempts);
    case 2: {
        // A player with no counted lines has no date, accuracy, speed or trend, so these cells
        // stay empty instead of showing zeros.
        if (p.nAttempts == 0)
            return "";
        const std::time_t t = (std::time_t)p.tLast;
        struct tm tmLast;
        localtime_r(&t, &tmLast);
        std::strftime(buf, sizeof buf, "%Y-%m-%d", &tmLast);
        return buf;
    }
    case 3:
        if (p.nAttempts == 0)
            return "";
        std::snprintf(buf, sizeof buf, "%.0f%%", p.fLastAccuracy);
        return buf;
    case 4:
        return p.nAttempts == 0 ? "" : std::to_string(p.nLastSpeed);
    case 5:
        return p.nAttempts == 0 ? "" : Trend(p.fRecentAccuracy - p.fEarlierAccuracy);
    case 6:
        return p.nAttempts == 0 ? "" : Trend(p.fRecentSpeed - p.fEarlierSpeed);
    case 7:
        return std::to_string(p.nLessons);
    case 8:
        return p.nBestExam < 0 ? "" : std::to_string(p.nBestExam);
    default:
        return "";
    }
}

std::string CClassReport::CsvField(const std::string& utf8, bool bText)
{
    std::string s = utf8;
    // Checked before quoting, since a spreadsheet drops the quotes and then looks at the first
    // character: =1+1 becomes '=1+1.
    if (bText && !s.empty() && (s[0] == '=' || s[0] == '+' || s[0] == '-' || s[0] == '@' || s[0] == '\t' || s[0] == '\r'))
        s.insert(s.begin(), '\'');
    std::string out = "\"";
    for (char c : s) {
        // A quote inside a field is doubled, as CSV requires, so it does not end the field.
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string CClassReport::Csv(const std::vector<std::string>& headers) const
{
    std::string out = "\xEF\xBB\xBF";
    for (std::size_t i = 0; i < headers.size(); i++) {
        if (i)
            out += ',';
        out += CsvField(AfxCp1253ToUtf8(headers[i]), true);
    }
    out += "\r\n";
    for (int r = 0; r < RowCount(); r++) {
        for (int c = 0; c < kColumns; c++) {
            if (c)
                out += ',';
            // Only the name counts as text; a trend such as +3 must keep its sign without an
            // apostrophe.
            out += CsvField(AfxCp1253ToUtf8(Cell(r, c)), c == 0);
        }
        out += "\r\n";
    }
    return out;
}
