// The progress window and the class report offscreen, on a known history:
// the chart's series as the chart holds them, the heat map's colours as
// drawn, the tables, and the report's CSV file and its print (to a PDF file).
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <cstring>
#include <string>
#include <vector>

#include "data/CHistory.h"
#include "data/CProgressFigures.h"
#include "data/PlayerRecord.h"
#include "dialogs/CClassReportDlg.h"
#include "dialogs/CProgressDlg.h"
#include "framework/qt/FwPeer.h"
#include "framework/afxtest.h"
#include "guide/CKeyboardButton.h"
#include "guide/KeyboardLayout.h"
#include "res/resource.h"
#include "runtime/TempDir.h"

namespace {

// Written as code page 1253 bytes, the form the records hold; the CSV test expects the same name
// in UTF-8.
const char kName[] = "\xC5\xEB\xDD\xED\xE7";   // Ελένη
const unsigned char kAlpha = 0xE1, kBeta = 0xE2, kKappa = 0xEA;

// Sets up one player with a known history and one with none, both in a database inside a temporary
// directory. Each test opens that database again through m_strDb.
class ProgressTest : public ::testing::Test {
protected:
    TempDir m_dir;
    PlayerRecord m_players[MAX_PLAYERS];
    std::string m_strDb;

    void SetUp() override
    {
        std::memset(m_players, 0, sizeof m_players);
        std::strcpy(m_players[0].name, kName);
        m_players[0].goalAccuracy = 80;
        m_players[0].goalSpeed = 60;
        // Lower than the 43 of the recorded exam, so a 43 on screen must come from the history.
        m_players[0].examScore = 12;
        // A name that a spreadsheet would read as a formula, for the CSV export. This player has
        // no attempts but must still get a row in the class report.
        std::strcpy(m_players[1].name, "=1+1");
        m_strDb = m_dir.File("vostrel.db");
        CHistory h(m_strDb);
        const double acc[3] = {70, 85, 95};
        const int speed[3] = {40, 55, 75};
        // Three attempts with the same key counts, so the totals are three times the figures
        // below: β has 6 right and 6 wrong, a rate of 0.5, and 2400 ms over 6 timed strokes, which
        // is 400 ms each. κ comes to 2000 ms and α to 300 ms.
        for (int i = 0; i < 3; i++) {
            AttemptRecord rec;
            rec.strName = kName;
            rec.tEnded = 1700000000 + i;
            rec.nLesson = i;
            rec.fAccuracy = acc[i];
            rec.nSpeed = speed[i];
            rec.nCorrect = 20;
            // α never wrong and quick, β wrong half the time, κ right but slow
            rec.keys = {{kAlpha, 10, 0, 3000, 10}, {kBeta, 2, 2, 800, 2}, {kKappa, 4, 0, 8000, 4}};
            // β typed as b twice in each attempt, 6 in all.
            rec.typos = {{kBeta, 'b', 2}};
            // A fatal failure in SetUp keeps the test body from running on an incomplete history.
            ASSERT_TRUE(h.Record(rec));
        }
        AttemptRecord drill;   // no point in the chart
        drill.strName = kName;
        drill.tEnded = 1700000010;
        drill.bDrill = true;
        ASSERT_TRUE(h.Record(drill));
        // Unlike the drill, the exam counts as an attempt: it adds the fourth point of the chart
        // and the fourth line in the class report.
        AttemptRecord exam;
        exam.strName = kName;
        exam.tEnded = 1700000020;
        exam.nMode = 1;
        exam.nLesson = -1;
        exam.fAccuracy = 90;
        exam.nSpeed = 70;
        exam.nExamScore = 43;
        ASSERT_TRUE(h.Record(exam));
    }
    // The observers refer to locals of the test, so they are removed here even when an ASSERT has
    // ended the test early.
    void TearDown() override { AfxTestSetModalObserver({}); }
};

QColor Pixel(const QImage& img, int x, int y)
{
    return img.pixelColor(x, y);
}

TEST_F(ProgressTest, TheWindowShowsTheHistoryOfTheCurrentPlayer)
{
    CHistory history(m_strDb);
    CProgressDlg dlg;
    dlg.m_pHistory = &history;
    dlg.m_pPlayers = m_players;
    dlg.m_nSlot = 0;
    // The heat map takes its key rectangles from the keyboard's own layout; they must be added
    // before the window comes up.
    const CKeyboardButton keyboard;
    for (const char* p = allLetterKeys; *p; p++)
        dlg.AddKey(*p, keyboard.KeyRect(*p));
    // Shows that the observer really ran; without it the checks inside could be skipped and the
    // test still pass.
    bool bSeen = false;
    AfxTestSetModalObserver([&](CModalBox& box) {
        if (box.pDialog != &dlg || box.nTurn != 0)
            return;
        bSeen = true;
        ASSERT_TRUE(dlg.m_chart.IsChartLoaded());
        ASSERT_EQ(dlg.m_chart.GetSeriesCount(), 4);
        // Series 0 and 1 are accuracy and speed, the three lines followed by the exam. Series 2
        // and 3 are the goals, repeated for each of the four points.
        EXPECT_EQ(dlg.m_chart.GetValues(0), (std::vector<double>{70, 85, 95, 90}));
        EXPECT_EQ(dlg.m_chart.GetValues(1), (std::vector<double>{40, 55, 75, 70}));
        EXPECT_EQ(dlg.m_chart.GetValues(2), (std::vector<double>(4, 80)));
        EXPECT_EQ(dlg.m_chart.GetValues(3), (std::vector<double>(4, 60)));
        CString s;
        s.LoadString(IDS_PROGRESS_GOAL_ACCURACY);
        EXPECT_EQ(std::string(dlg.m_chart.GetSeriesName(2)), std::string(s));

        // The heat map as drawn: α green, β red, κ green with the slow corner.
        QWidget* w = FwWidget(&dlg.m_heatMap);
        ASSERT_NE(w, nullptr);
        const QImage img = w->grab().toImage();
        RECT ra, rb, rk;
        ASSERT_TRUE(dlg.KeyRect((char)kAlpha, &ra));
        ASSERT_TRUE(dlg.KeyRect((char)kBeta, &rb));
        ASSERT_TRUE(dlg.KeyRect((char)kKappa, &rk));
        const COLORREF green = CProgressFigures::HeatColour(0), red = CProgressFigures::HeatColour(0.5);
        // The sample points lie near the lower left corner of each key, away from the upper right
        // corner where the slow mark is drawn.
        EXPECT_EQ(Pixel(img, ra.left + 2, ra.bottom - 3), QColor(GetRValue(green), GetGValue(green), GetBValue(green)));
        EXPECT_EQ(Pixel(img, rb.left + 2, rb.bottom - 3), QColor(GetRValue(red), GetGValue(red), GetBValue(red)));
        EXPECT_EQ(Pixel(img, rk.left + 2, rk.bottom - 3), QColor(GetRValue(green), GetGValue(green), GetBValue(green)));
        EXPECT_EQ(Pixel(img, rk.right - 3, rk.top + 1), QColor(Qt::black));   // slow
        EXPECT_NE(Pixel(img, ra.right - 3, ra.top + 1), QColor(Qt::black));
        const std::string tip(dlg.m_heatMap.GetTipAt(rb.left + 9, rb.top + 9));
        // rfind with position 0 matches at the start only, so this is a test for a prefix.
        EXPECT_EQ(tip.rfind("\xE2: 6 ", 0), 0u) << tip;

        // The table beside it, worst first; the confused keys.
        ASSERT_EQ(dlg.m_gridKeys.GetRowCount(), 3);
        EXPECT_EQ(std::string(dlg.m_gridKeys.GetItemText(0, 0)), "\xE2");
        EXPECT_EQ(std::string(dlg.m_gridKeys.GetItemText(0, 3)), "50%");
        EXPECT_EQ(std::string(dlg.m_gridKeys.GetItemText(0, 4)), "400");
        CString slow;
        slow.LoadString(IDS_PROGRESS_SLOW);
        // κ and α both have no errors, so κ's row is searched for instead of assuming an order
        // between them.
        int nSlowRow = -1;
        for (int r = 0; r < 3; r++)
            if (dlg.m_gridKeys.GetItemText(r, 0) == CString("\xEA"))
                nSlowRow = r;
        ASSERT_GE(nSlowRow, 0);
        EXPECT_EQ(std::string(dlg.m_gridKeys.GetItemText(nSlowRow, 5)), std::string(slow));
        ASSERT_EQ(dlg.m_gridConfused.GetRowCount(), 1);
        EXPECT_EQ(std::string(dlg.m_gridConfused.GetItemText(0, 1)), "b");
        EXPECT_EQ(std::string(dlg.m_gridConfused.GetItemText(0, 2)), "6");

        // Lessons with completed lines (0, 1, 2) and the best exam score.
        CString summary;
        dlg.m_stcSummary.GetWindowText(summary);
        EXPECT_NE(std::string(summary).find(": 3 "), std::string::npos) << std::string(summary);
        EXPECT_NE(std::string(summary).find(": 43"), std::string::npos) << std::string(summary);
        ASSERT_FALSE(dlg.m_weakKeys.empty());
        // κ at 2 s a key outweighs β at half wrong and 400 ms
        EXPECT_EQ(dlg.m_weakKeys[0].ch, kKappa);
        EXPECT_EQ(dlg.m_weakKeys[1].ch, kBeta);
        box.Answer(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(bSeen);
}

TEST_F(ProgressTest, TheClassReportListsEveryPlayerExportsCsvAndPrints)
{
    CHistory history(m_strDb);
    CClassReportDlg dlg;
    dlg.m_pHistory = &history;
    dlg.m_pPlayers = m_players;
    const std::string csv = m_dir.File("report.csv"), pdf = m_dir.File("report.pdf");
    // Answers for the two prompts in the order they come: the export asks first, then the print.
    std::vector<std::string> files = {csv, pdf};
    bool bSeen = false;
    AfxTestSetModalObserver([&](CModalBox& box) {
        if (box.nTurn != 0)
            return;
        // A box with neither a dialog object nor a message is a prompt for a file. Taking the name
        // off the list before answering leaves the next one in front for the following prompt.
        if (!box.pDialog && !box.bMessageBox) {   // the file prompt, then the print dialog
            ASSERT_FALSE(files.empty());
            box.strFileName = files.front().c_str();
            files.erase(files.begin());
            box.Answer(IDOK);
            return;
        }
        if (box.pDialog != &dlg)
            return;
        bSeen = true;
        ASSERT_EQ(dlg.m_grid.GetRowCount(), 2);
        EXPECT_EQ(std::string(dlg.m_grid.GetItemText(0, 0)), kName);
        // Three lines and the exam make 4.
        EXPECT_EQ(std::string(dlg.m_grid.GetItemText(0, 1)), "4");       // lines, drills left out
        EXPECT_EQ(std::string(dlg.m_grid.GetItemText(0, 3)), "90%");
        EXPECT_EQ(std::string(dlg.m_grid.GetItemText(0, 8)), "43");
        EXPECT_EQ(std::string(dlg.m_grid.GetItemText(1, 1)), "0");
        // SendMessage returns after the handler has finished, so the prompt for the CSV file runs
        // inside this call and enters the observer again. The export is thus done before the print
        // starts, and both before the dialog is answered.
        dlg.SendMessage(WM_COMMAND, MAKELONG(IDC_REPORT_EXPORT, BN_CLICKED), 0);
        dlg.SendMessage(WM_COMMAND, MAKELONG(IDC_REPORT_PRINT, BN_CLICKED), 0);
        box.Answer(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(bSeen);
    const std::string text = TempDir::Read(csv);
    // The file starts with the UTF-8 byte order mark, directly followed by the first quoted field.
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF\"", 0), 0u);
    EXPECT_NE(text.find("\r\n\"\xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7\",\"4\","), std::string::npos);
    // The apostrophe in front makes a spreadsheet take the name as text instead of working out
    // 1+1.
    EXPECT_NE(text.find("\r\n\"'=1+1\","), std::string::npos);
    EXPECT_EQ(TempDir::Read(pdf).rfind("%PDF", 0), 0u);
}

}  // namespace
