// The class report (template 111): every player's latest figures and
// trend, exported as CSV or printed to PDF.
#pragma once

#include "data/CClassReport.h"
#include "framework/afxctrls.h"
#include "framework/afxwin.h"

class CHistory;
struct PlayerRecord;

class CClassReportDlg : public CDialog {
public:
    explicit CClassReportDlg(CWnd* pParent = nullptr);
    ~CClassReportDlg() override;

    CHistory* m_pHistory;
    const PlayerRecord* m_pPlayers;   // the register: one row a named player
    CGridCtrl m_grid;

    // The report's rows: the register's players with their figures.
    static CClassReport MakeReport(CHistory* pHistory, const PlayerRecord* pPlayers);

protected:
    BOOL OnInitDialog() override;
    void OnExport();
    void OnPrint();
    DECLARE_MESSAGE_MAP()

private:
    CClassReport m_report{{}};
};
