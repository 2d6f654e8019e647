// The ranking dialog: every named player of the register with the exam
// score, lowest score first.
#include "dialogs/CRankingDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "res/resource.h"

BEGIN_MESSAGE_MAP(CRankingDlg, CDialog)
END_MESSAGE_MAP()

int CompareRankEntries(const void* a, const void* b)
{
    std::int16_t sa = static_cast<const RankEntry*>(a)->score;
    std::int16_t sb = static_cast<const RankEntry*>(b)->score;
    if (sa < sb)
        return -1;
    if (sa > sb)
        return 1;
    // Equal scores: the names in the order Greek readers use.
    char na[PLAYER_NAME_SIZE + 1] = {}, nb[PLAYER_NAME_SIZE + 1] = {};
    std::memcpy(na, static_cast<const RankEntry*>(a)->name, PLAYER_NAME_SIZE);
    std::memcpy(nb, static_cast<const RankEntry*>(b)->name, PLAYER_NAME_SIZE);
    return AfxCollate(na, nb);
}

CRankingDlg::CRankingDlg(CWnd* pParent)
    : CDialog(IDD_RANKING, pParent), m_pPlayers(nullptr), m_pEntries(nullptr), m_nEntries(0)
{
    m_pEntries = static_cast<RankEntry*>(std::calloc(MAX_PLAYERS, sizeof(RankEntry)));
}

CRankingDlg::~CRankingDlg()
{
    std::free(m_pEntries);
}

void CRankingDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RANKING_LIST, m_listRanking);
}

BOOL CRankingDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pEntries == nullptr || m_pPlayers == nullptr)
        return TRUE;   // an empty list

    // Collect in slot order; a name is at most 29 characters, also when its
    // 30 bytes carry no terminator.
    m_nEntries = 0;
    for (int i = 0; i < MAX_PLAYERS; ++i) {
        const PlayerRecord& rec = m_pPlayers[i];
        if (rec.name[0] == '\0')
            continue;
        RankEntry& entry = m_pEntries[m_nEntries];
        std::size_t nLen = strnlen(rec.name, PLAYER_NAME_SIZE - 1);
        std::memcpy(entry.name, rec.name, nLen);
        entry.name[nLen] = '\0';
        entry.score = rec.examScore;
        ++m_nEntries;
    }

    if (m_nEntries > 1)
        std::qsort(m_pEntries, m_nEntries, sizeof(RankEntry), CompareRankEntries);

    // One tab stop, in dialog units: 30 of the list font's widest characters
    // from the left, and beyond the widest name as the list draws it, so that
    // a long name never pushes its score past the list's edge.
    CDC* pDC = m_listRanking.GetDC();
    if (pDC != nullptr) {
        TEXTMETRIC tm = {};
        pDC->GetTextMetrics(&tm);
        int nWidest = 0;
        char szName[32];
        for (int i = 0; i < m_nEntries; ++i) {
            std::snprintf(szName, sizeof(szName), "%-*.*s", 30, 30, m_pEntries[i].name);
            const int cx = pDC->GetTextExtent(szName, 30).cx;
            if (cx > nWidest)
                nWidest = cx;
        }
        m_listRanking.ReleaseDC(pDC);
        std::int16_t nBase = (std::int16_t)LOWORD(GetDialogBaseUnits());
        if (nBase < 1)
            nBase = 1;
        int nTabStop = (std::int16_t)((std::int16_t)(tm.tmMaxCharWidth * 30) / nBase + 1);
        const int nPastWidest = nWidest * 4 / nBase + 2;
        if (nPastWidest > nTabStop)
            nTabStop = nPastWidest;
        m_listRanking.SetTabStops(1, &nTabStop);
    }

    char szLine[256];
    for (int i = 0; i < m_nEntries; ++i) {
        std::snprintf(szLine, sizeof(szLine), "%-*.*s\t%d", 30, 30, m_pEntries[i].name,
                      (int)m_pEntries[i].score);
        m_listRanking.AddString(szLine);
    }
    return TRUE;
}
