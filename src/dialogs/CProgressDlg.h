// The progress window (template 110): the current player's accuracy and
// speed per attempt with the goals, the keyboard coloured by errors, the
// keys most often confused, lessons done and the best exam score.
#pragma once

#include <string>
#include <vector>

#include "data/CWeakKeyDrill.h"
#include "framework/afxctrls.h"
#include "framework/afxwin.h"

class CHistory;
struct PlayerRecord;

class CProgressDlg : public CDialog {
public:
    explicit CProgressDlg(CWnd* pParent = nullptr);
    ~CProgressDlg() override;

    // Set before DoModal.
    CHistory* m_pHistory;
    const PlayerRecord* m_pPlayers;   // the register, for the class report
    int m_nSlot;
    // The letter keys of the keyboard picture and where they lie on it: the
    // heat map's keys and the letters the weak-key drill may ask for.
    void AddKey(char ch, const RECT& rc);
    // After DoModal returned IDC_WEAK_DRILL: the keys to practise.
    std::vector<WeakKey> m_weakKeys;

    CChartCtrl m_chart;
    CHeatMapCtrl m_heatMap;
    CGridCtrl m_gridKeys;
    CGridCtrl m_gridConfused;
    CStatic m_stcSummary;

    BOOL KeyRect(char ch, RECT* pRect) const;
    static CString KeyLabel(unsigned char ch);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnWeakDrill();
    void OnClassReport();
    DECLARE_MESSAGE_MAP()

private:
    void FillChart(const PlayerRecord& player);
    void FillKeys(const PlayerRecord& player);
    void FillSummary(const PlayerRecord& player);
    std::string m_strKeys;
    std::vector<RECT> m_keyRects;
};
