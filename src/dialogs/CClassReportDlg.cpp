// The class report dialog.
#include "dialogs/CClassReportDlg.h"

#include <cstring>

#include "data/CHistory.h"
#include "data/PlayerRecord.h"
#include "res/resource.h"

namespace {

CString Str(UINT nID)
{
    CString s;
    s.LoadString(nID);
    return s;
}

}  // namespace

BEGIN_MESSAGE_MAP(CClassReportDlg, CDialog)
    ON_BN_CLICKED(IDC_REPORT_EXPORT, OnExport)
    ON_BN_CLICKED(IDC_REPORT_PRINT, OnPrint)
END_MESSAGE_MAP()

CClassReportDlg::CClassReportDlg(CWnd* pParent)
    : CDialog(IDD_CLASS_REPORT, pParent), m_pHistory(nullptr), m_pPlayers(nullptr)
{
}

CClassReportDlg::~CClassReportDlg() = default;

// Builds one row for each named slot in register order, taking the figures from the history where
// it knows the player. Without a register the report is empty; without a history the rows carry
// only slot and name.
CClassReport CClassReportDlg::MakeReport(CHistory* pHistory, const PlayerRecord* pPlayers)
{
    std::vector<PlayerSummary> known;
    if (pHistory)
        known = pHistory->Players();
    std::vector<PlayerSummary> rows;
    for (int i = 0; pPlayers && i < MAX_PLAYERS; i++) {
        if (pPlayers[i].name[0] == '\0')
            continue;
        // The length is bounded because a name may fill its field without a terminating zero.
        const std::string name(pPlayers[i].name, strnlen(pPlayers[i].name, PLAYER_NAME_SIZE));
        PlayerSummary row;
        row.nSlot = i;
        row.strName = name;
        // Slot and name must both match, or a player entered in a reused slot would inherit the
        // former player's figures.
        for (const PlayerSummary& p : known)
            if (p.nSlot == i && p.strName == name)
                row = p;
        // The register's score can only raise the best exam, and only for a player with attempts;
        // other rows keep their default.
        if (pPlayers[i].examScore > row.nBestExam && row.nAttempts > 0)
            row.nBestExam = pPlayers[i].examScore;
        rows.push_back(row);
    }
    return CClassReport(rows);
}

BOOL CClassReportDlg::OnInitDialog()
{
    m_grid.CreateOver(IDC_REPORT_TABLE, this);
    CDialog::OnInitDialog();
    m_grid.SetAccessibleName(Str(IDS_REPORT_TITLE));
    m_grid.SetColumns(Str(IDS_REPORT_COLUMNS));
    m_report = MakeReport(m_pHistory, m_pPlayers);
    // Rows and columns must exist before the cells are filled, since SetItemText ignores positions
    // outside them.
    m_grid.SetRowCount(m_report.RowCount());
    for (int r = 0; r < m_report.RowCount(); r++)
        for (int c = 0; c < CClassReport::kColumns; c++)
            m_grid.SetItemText(r, c, m_report.Cell(r, c).c_str());
    m_grid.FitColumns();
    return TRUE;
}

void CClassReportDlg::OnExport()
{
    CString path;
    if (!AfxPromptSaveFileName(path, Str(IDS_REPORT_CSV_FILTER), ".csv", Str(IDS_REPORT_CSV_NAME)))
        return;
    std::vector<std::string> headers;
    const CString all = Str(IDS_REPORT_COLUMNS);
    std::string h(all);
    // Splits at line feeds, the separator SetColumns uses too: "A\nB" gives "A" and "B", and a
    // text without a line feed gives one header.
    for (std::size_t start = 0;;) {
        const std::size_t n = h.find('\n', start);
        headers.push_back(h.substr(start, n == std::string::npos ? std::string::npos : n - start));
        if (n == std::string::npos)
            break;
        start = n + 1;
    }
    const std::string csv = m_report.Csv(headers);
    if (!AfxReplaceFileContents(path, csv.data(), csv.size()))
        AfxMessageBox(IDS_REPORT_SAVE_FAILED);
}

void CClassReportDlg::OnPrint()
{
    if (!m_grid.Print(Str(IDS_REPORT_TITLE)))
        AfxMessageBox(IDS_REPORT_PRINT_FAILED);
}
