// The teacher's class report: every player's latest figures and their
// trend, as table rows and as CSV (UTF-8, one row a player).
#pragma once

#include <string>
#include <vector>

#include "data/CHistory.h"

class CClassReport {
public:
    static const int kColumns = 9;

    explicit CClassReport(std::vector<PlayerSummary> players);

    int RowCount() const { return (int)m_players.size(); }
    // The text of a cell, code page 1253 (the name as the register holds it).
    std::string Cell(int nRow, int nColumn) const;
    // The whole report as CSV: a byte-order mark, the header row, then one
    // row a player; every field quoted, names that a spreadsheet would take
    // for a formula (starting with = + - @, a tab or a CR) prefixed with '.
    // Headers are code page 1253, like the cells; the file is UTF-8.
    std::string Csv(const std::vector<std::string>& headers) const;

    static std::string CsvField(const std::string& utf8, bool bText);
    // A change as shown: "+3", "-2", "0".
    static std::string Trend(double fChange);

private:
    std::vector<PlayerSummary> m_players;
};
