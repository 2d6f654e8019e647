// The progress window: figures from the history, drawn by the framework's
// chart, heat map and table controls.
#include "dialogs/CProgressDlg.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "data/CHistory.h"
#include "data/CProgressFigures.h"
#include "data/PlayerRecord.h"
#include "dialogs/CClassReportDlg.h"
#include "res/resource.h"

namespace {

const COLORREF kAccuracyColour = RGB(0, 70, 200);
const COLORREF kSpeedColour = RGB(200, 90, 0);
const COLORREF kGoalAccuracyColour = RGB(120, 160, 240);   // lighter, so the legend tells them apart
const COLORREF kGoalSpeedColour = RGB(240, 170, 110);
// The most pairs asked of the history for the table of confused keys.
const int kMaxConfused = 10;

CString Str(UINT nID)
{
    CString s;
    s.LoadString(nID);
    return s;
}

CString Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Text beyond 255 characters is cut off, as vsnprintf keeps the last byte of buf for the zero. The
// attribute on the declaration lets the compiler check the arguments against fmt.
CString Format(const char* fmt, ...)
{
    char buf[256];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return CString(buf);
}

}  // namespace

BEGIN_MESSAGE_MAP(CProgressDlg, CDialog)
    ON_BN_CLICKED(IDC_WEAK_DRILL, OnWeakDrill)
    ON_BN_CLICKED(IDC_CLASS_REPORT, OnClassReport)
END_MESSAGE_MAP()

CProgressDlg::CProgressDlg(CWnd* pParent)
    : CDialog(IDD_PROGRESS, pParent), m_pHistory(nullptr), m_pPlayers(nullptr), m_nSlot(0)
{
}

CProgressDlg::~CProgressDlg() = default;

// FillSummary writes to m_stcSummary, so this exchange has to run before it.
void CProgressDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROGRESS_SUMMARY, m_stcSummary);
}

// m_strKeys and m_keyRects run in parallel: the character at index n lies at rectangle n, so both
// must grow together. Keys have to be added before the dialog opens, because FillKeys reads them
// while it is being set up.
void CProgressDlg::AddKey(char ch, const RECT& rc)
{
    m_strKeys += ch;
    m_keyRects.push_back(rc);
}

// Finds the first entry for ch, so a character added twice keeps its first rectangle. For an
// unknown key *pRect is left untouched.
BOOL CProgressDlg::KeyRect(char ch, RECT* pRect) const
{
    const std::size_t n = m_strKeys.find(ch);
    if (n == std::string::npos)
        return FALSE;
    *pRect = m_keyRects[n];
    return TRUE;
}

// Control characters are shown by their code, the space by name.
CString CProgressDlg::KeyLabel(unsigned char ch)
{
    // A tab, code 9, is shown as "#9".
    if (ch < 0x20 || ch == 0x7F)
        return Format("#%d", ch);
    if (ch == ' ')
        return Str(IDS_PROGRESS_SPACE);
    const char s[2] = {(char)ch, 0};
    return CString(s);
}

BOOL CProgressDlg::OnInitDialog()
{
    m_chart.CreateOver(IDC_PROGRESS_CHART, this);
    m_heatMap.CreateOver(IDC_PROGRESS_HEATMAP, this);
    m_gridKeys.CreateOver(IDC_PROGRESS_KEYS, this);
    m_gridConfused.CreateOver(IDC_PROGRESS_CONFUSED, this);
    CDialog::OnInitDialog();

    m_chart.SetAccessibleName(Str(IDS_PROGRESS_CHART_NAME));
    m_heatMap.SetAccessibleName(Str(IDS_PROGRESS_HEATMAP_NAME));
    m_gridKeys.SetAccessibleName(Str(IDS_PROGRESS_HEATMAP_NAME));
    m_gridConfused.SetAccessibleName(Str(IDS_PROGRESS_CONFUSED_COLUMNS));
    m_heatMap.SetPicture(IDB_KEYBOARD);
    m_gridKeys.SetColumns(Str(IDS_PROGRESS_KEY_COLUMNS));
    m_gridConfused.SetColumns(Str(IDS_PROGRESS_CONFUSED_COLUMNS));

    // With no register or a slot outside it, chart, tables and summary stay unfilled and
    // m_weakKeys is not chosen, a case OnWeakDrill still has to handle.
    if (m_pPlayers && m_nSlot >= 0 && m_nSlot < MAX_PLAYERS) {
        const PlayerRecord& player = m_pPlayers[m_nSlot];
        FillChart(player);
        FillKeys(player);
        FillSummary(player);
    }
    return TRUE;
}

namespace {
// The name as the history is asked for it, read up to the zero or the full field size, whichever
// comes first.
std::string NameOf(const PlayerRecord& player)
{
    return std::string(player.name, strnlen(player.name, PLAYER_NAME_SIZE));
}
}  // namespace

// Draws the player's attempts as two series, with the goals as level lines beside them. Accuracy
// has a fixed axis up to 100, while the speed axis grows with the data.
void CProgressDlg::FillChart(const PlayerRecord& player)
{
    std::vector<ChartPoint> points;
    if (m_pHistory)
        points = CProgressFigures::ChartPoints(m_pHistory->Attempts(m_nSlot, NameOf(player)));
    std::vector<CString> labels;
    std::vector<double> accuracy, speed;
    // The axis must hold the goal as well as the attempts; the floor of 10 keeps it usable when
    // both are zero.
    double fMaxSpeed = std::max<double>(player.goalSpeed, 10);
    for (const ChartPoint& p : points) {
        labels.push_back(CString(p.strLabel.c_str()));
        accuracy.push_back(p.fAccuracy);
        speed.push_back(p.fSpeed);
        fMaxSpeed = std::max(fMaxSpeed, p.fSpeed);
    }
    // Adds a fifth as headroom and goes up to the next ten: a top speed of 52 gives 62.4, cut to
    // 62, then 6 + 1 tens, so 70. The smallest result is 20.
    const double fRightMax = ((int)(fMaxSpeed * 1.2) / 10 + 1) * 10;
    m_chart.SetCategories(labels);
    m_chart.SetAxes(Str(IDS_PROGRESS_ACCURACY), 100, Str(IDS_PROGRESS_SPEED), fRightMax);
    const int nAcc = m_chart.AddSeries(Str(IDS_PROGRESS_ACCURACY), kAccuracyColour, 0, FALSE);
    const int nSpeed = m_chart.AddSeries(Str(IDS_PROGRESS_SPEED), kSpeedColour, 1, FALSE);
    // Each goal uses the same axis number as its figure, 0 for accuracy and 1 for speed, so that
    // the two can be compared by height.
    const int nGoalAcc = m_chart.AddSeries(Str(IDS_PROGRESS_GOAL_ACCURACY), kGoalAccuracyColour, 0, TRUE);
    const int nGoalSpeed = m_chart.AddSeries(Str(IDS_PROGRESS_GOAL_SPEED), kGoalSpeedColour, 1, TRUE);
    m_chart.SetValues(nAcc, accuracy);
    m_chart.SetValues(nSpeed, speed);
    // The goals get one value per attempt, and at least one when there are no attempts yet.
    const std::size_t nGoalPoints = std::max<std::size_t>(points.size(), 1);
    m_chart.SetValues(nGoalAcc, std::vector<double>(nGoalPoints, player.goalAccuracy));
    m_chart.SetValues(nGoalSpeed, std::vector<double>(nGoalPoints, player.goalSpeed));
}

// Fills the key table, the heat map and the confusion table from the history, then picks the keys
// for the drill. Without a history the tables are empty and the drill button is disabled.
void CProgressDlg::FillKeys(const PlayerRecord& player)
{
    std::vector<KeyTotal> totals;
    if (m_pHistory)
        totals = m_pHistory->KeyTotals(m_nSlot, NameOf(player));
    // The mean over all the player's keys is the yardstick by which IsSlow judges a single key.
    const double fMeanMs = CProgressFigures::MeanKeyMs(totals);
    // The worst keys first.
    std::vector<KeyTotal> rows = totals;
    // A stable sort leaves keys with equal error rates in the order the history gave them. Only
    // the copy is sorted; totals goes to Choose unchanged.
    std::stable_sort(rows.begin(), rows.end(), [](const KeyTotal& a, const KeyTotal& b) {
        return a.ErrorRate() > b.ErrorRate();
    });
    const CString strSlow = Str(IDS_PROGRESS_SLOW);
    const CString strTip = Str(IDS_PROGRESS_KEY_TIP);
    m_gridKeys.SetRowCount((int)rows.size());
    m_heatMap.ClearKeys();
    for (std::size_t i = 0; i < rows.size(); i++) {
        const KeyTotal& k = rows[i];
        const BOOL bSlow = CProgressFigures::IsSlow(k, fMeanMs);
        const int r = (int)i;
        const CString label = KeyLabel(k.ch);
        m_gridKeys.SetItemText(r, 0, label);
        m_gridKeys.SetItemText(r, 1, Format("%d", k.nRight));
        m_gridKeys.SetItemText(r, 2, Format("%d", k.nWrong));
        m_gridKeys.SetItemText(r, 3, Format("%.0f%%", k.ErrorRate() * 100.0));
        m_gridKeys.SetItemText(r, 4, Format("%.0f", k.MeanMs()));
        m_gridKeys.SetItemText(r, 5, bSlow ? (LPCSTR)strSlow : "");
        RECT rc;
        // Keys that were not given a place on the picture, such as control characters, appear in
        // the table only.
        if (KeyRect((char)k.ch, &rc)) {
            char tip[256];
            // The format comes from the string resource, so its text must take a string, two ints,
            // two doubles and a string in this order; the compiler cannot check it.
            std::snprintf(tip, sizeof tip, strTip, (LPCSTR)label, k.nRight, k.nWrong, k.ErrorRate() * 100.0,
                          k.MeanMs(), bSlow ? (LPCSTR)(CString(", ") + strSlow) : "");
            m_heatMap.AddKey((char)k.ch, rc, CProgressFigures::HeatColour(k.ErrorRate()), bSlow, tip);
        }
    }

    std::vector<TypoFigures> confused;
    if (m_pHistory)
        confused = m_pHistory->Confusions(m_nSlot, NameOf(player), kMaxConfused);
    m_gridConfused.SetRowCount((int)confused.size());
    for (std::size_t i = 0; i < confused.size(); i++) {
        m_gridConfused.SetItemText((int)i, 0, KeyLabel(confused[i].expected));
        m_gridConfused.SetItemText((int)i, 1, KeyLabel(confused[i].typed));
        m_gridConfused.SetItemText((int)i, 2, Format("%d", confused[i].nCount));
    }
    // Widths are fitted last because they depend on the cell texts.
    m_gridKeys.FitColumns();
    m_gridConfused.FitColumns();
    // Passing m_strKeys as candidates limits the drill to letters that were added with AddKey.
    m_weakKeys = CWeakKeyDrill::Choose(totals, m_strKeys);
    if (CWnd* pButton = GetDlgItem(IDC_WEAK_DRILL))
        pButton->EnableWindow(!m_weakKeys.empty());
}

void CProgressDlg::FillSummary(const PlayerRecord& player)
{
    int nLessons = 0;
    // Starting from the register's score means a player unknown to the history still gets a best
    // exam, with zero lessons.
    int nBest = player.examScore;
    if (m_pHistory) {
        for (const PlayerSummary& p : m_pHistory->Players()) {
            // A slot can change hands, so the name has to match as well.
            if (p.nSlot == m_nSlot && p.strName == NameOf(player)) {
                nLessons = p.nLessons;
                nBest = std::max(nBest, p.nBestExam);
            }
        }
    }
    CString text;
    AfxFormatString2(text, IDS_PROGRESS_SUMMARY, Format("%d", nLessons), Format("%d", nBest));
    m_stcSummary.SetWindowText(text);
}

void CProgressDlg::OnWeakDrill()
{
    if (m_weakKeys.empty()) {
        AfxMessageBox(IDS_PROGRESS_NO_WEAK_KEYS, MB_ICONINFORMATION);
        return;
    }
    // The button's own ID becomes the result of DoModal, which tells the caller to start a drill
    // with m_weakKeys.
    EndDialog(IDC_WEAK_DRILL);
}

// The report runs on top of this window with the same history and register, and covers all named
// players, not just m_nSlot.
void CProgressDlg::OnClassReport()
{
    CClassReportDlg dlg(this);
    dlg.m_pHistory = m_pHistory;
    dlg.m_pPlayers = m_pPlayers;
    dlg.DoModal();
}
