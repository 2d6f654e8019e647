/*
 * Copies the named players from m_pPlayers, which must be set before DoModal, into 32-byte
 * entries, sorts them with CompareRankEntries and fills the list box.
 */
#pragma once

#include <cstdint>

#include "framework/afxwin.h"
#include "data/PlayerRecord.h"

#pragma pack(push, 1)
struct RankEntry {
    char name[30];
    std::int16_t score;
};
#pragma pack(pop)
static_assert(sizeof(RankEntry) == 32, "a ranking line item is 32 bytes");

int CompareRankEntries(const void* a, const void* b);

// The ranking dialog (template 105): every named player by exam score, lowest first.
class CRankingDlg : public CDialog {
public:
    explicit CRankingDlg(CWnd* pParent = nullptr);
    ~CRankingDlg() override;
    CListBox m_listRanking;
    const PlayerRecord* m_pPlayers;
    // Owned: room for MAX_PLAYERS entries, freed in the destructor, null when calloc failed.
    RankEntry* m_pEntries;
    std::int16_t m_nEntries;
protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()
};
