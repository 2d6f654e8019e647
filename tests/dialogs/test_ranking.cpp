// The ranking dialog: the lines it lists for a register, in order.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <QListWidget>
#include <QScrollBar>

#include "dialogs/CRankingDlg.h"
#include "framework/qt/FwPeer.h"
#include "framework/qt/FwWidgets.h"
#include "framework/afxtest.h"

#undef slots   // Qt's keyword; the register's slots are meant here

namespace {

// Fills a player register by hand, opens the ranking dialog on it and compares what its list shows
// with what is expected. One helper reads the lines as text, another measures in pixels where each
// score is drawn. Both do so inside a modal observer, which runs while DoModal is blocking, and
// return their results once the dialog has closed. A slot left zeroed is expected to give no line.
struct Register {
    PlayerRecord slots[MAX_PLAYERS];
    Register() { std::memset(slots, 0, sizeof(slots)); }
    void Set(int nSlot, const char* name, std::int16_t score)
    {
        // strncpy pads a shorter name with zeros, so a 29-byte name still gets its NUL; a name of
        // 30 bytes or more would be left without one.
        std::strncpy(slots[nSlot].name, name, PLAYER_NAME_SIZE);
        slots[nSlot].examScore = score;
        slots[nSlot].goalAccuracy = 80;
        slots[nSlot].goalSpeed = 60;
    }
};

// The list's lines once the dialog is up; the dialog is closed with Enter's OK.
std::vector<std::string> RankingLines(const Register& reg)
{
    CRankingDlg dlg;
    dlg.m_pPlayers = reg.slots;
    std::vector<std::string> lines;
    bool bRead = false;
    AfxTestSetModalObserver([&](CModalBox& box) {
        if (box.pDialog != &dlg)
            return;
        // If the observer runs again for this dialog, a second reading would append every line
        // once more.
        if (!bRead) {
            bRead = true;
            for (int i = 0; i < dlg.m_listRanking.GetCount(); ++i) {
                CString s;
                dlg.m_listRanking.GetText(i, s);
                lines.push_back((LPCSTR)s);
            }
        }
        box.Answer(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The observer refers to locals of this function, so it is removed before they go out of
    // scope.
    AfxTestSetModalObserver({});
    // An empty register expects no lines, so without this check that case would pass even if the
    // observer had never seen the dialog.
    EXPECT_TRUE(bRead);
    return lines;
}

// Pads the name to 30 bytes, then adds a tab and the score: "Maria" gets 25 spaces, a 29-byte name
// gets one.
std::string Line(const std::string& name, int score)
{
    std::string line = name;
    line.resize(30, ' ');
    return line + "\t" + std::to_string(score);
}

TEST(RankingDialog, Lines)
{
    const std::string k29 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabc";
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::pair<const char*, int>>> players;   // slot, name, score
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"empty register", {}, {}},
        {"one player", {{5, {"Maria", 40}}}, {Line("Maria", 40)}},
        {"lowest score first",
         {{0, {"\xC3\xE9\xFE\xF1\xE3\xEF\xF2", 120}}, {1, {"Eleni", 0}}, {2, {"Nikos", 450}}},   // Γιώργος
         {Line("Eleni", 0), Line("\xC3\xE9\xFE\xF1\xE3\xEF\xF2", 120), Line("Nikos", 450)}},
        {"negative scores and gaps",
         {{3, {"p3", -5}}, {7, {"p7", 0}}, {100, {"p100", -300}}, {249, {"p249", 32767}}, {50, {"p50", -32768}}},
         {Line("p50", -32768), Line("p100", -300), Line("p3", -5), Line("p7", 0), Line("p249", 32767)}},
        {"a 29-character name is followed by one space", {{0, {k29.c_str(), 7}}}, {k29 + " \t7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Register reg;
        for (const auto& p : c.players)
            reg.Set(p.first, p.second.first, (std::int16_t)p.second.second);
        EXPECT_EQ(RankingLines(reg), c.lines);
    }
}

// Players with the same score stand in the order Greek readers use.
TEST(RankingDialog, EqualScoresInGreekOrder)
{
    auto G = [](const char* utf8) {
        std::string out;
        EXPECT_TRUE(AfxUtf8ToCp1253(utf8, out));
        return out;
    };
    const char* const names[] = {"Όλγα", "Νίκος", "Έλενα", "Άννα", "Ζωή", "Βασίλης", "Αλέκος"};
    Register reg;
    // Νίκος alone scores 10 and so comes last, although his name sorts before Όλγα: the name
    // decides only between equal scores.
    for (int i = 0; i < 7; ++i)
        reg.Set(i, G(names[i]).c_str(), i == 1 ? 10 : 0);
    // Plain byte order would fail here: Ά is 0xA2 and Α is 0xC1, which would put Άννα ahead of
    // Αλέκος.
    EXPECT_EQ(RankingLines(reg),
              (std::vector<std::string>{Line(G("Αλέκος"), 0), Line(G("Άννα"), 0), Line(G("Βασίλης"), 0),
                                        Line(G("Έλενα"), 0), Line(G("Ζωή"), 0), Line(G("Όλγα"), 0),
                                        Line(G("Νίκος"), 10)}));
}

// Where the list draws each line's score, and how wide the list shows.
struct ScorePlace {
    std::string line;
    int nLeft, nRight, nShown;
};

std::vector<ScorePlace> ScorePlaces(const Register& reg)
{
    CRankingDlg dlg;
    dlg.m_pPlayers = reg.slots;
    std::vector<ScorePlace> out;
    AfxTestSetModalObserver([&](CModalBox& box) {
        if (box.pDialog != &dlg)
            return;
        auto* list = dynamic_cast<FwListBox*>(FwWidget(&dlg.m_listRanking));
        if (list && out.empty()) {
            const QFontMetrics fm(list->font());
            int nShown = list->viewport()->width();
            // Without a visible scroll bar the width it would take is subtracted, so the scores
            // have to fit beside one as well.
            if (list->count() > 0 && !list->verticalScrollBar()->isVisible())
                nShown -= list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);   // room for one
            for (int i = 0; i < list->count(); ++i) {
                const QStringList parts = list->item(i)->text().split(QLatin1Char('\t'));
                // The score starts at the tab stop that follows the name's width, so a name too
                // wide for the column would push its score further right.
                const int nLeft = 2 + list->NextTabStop(fm.horizontalAdvance(parts[0]));
                out.push_back({parts.join(QLatin1Char('|')).toStdString(), nLeft,
                               nLeft + fm.horizontalAdvance(parts.value(1)), nShown});
            }
        }
        box.Answer(IDOK);
    });
    dlg.DoModal();
    AfxTestSetModalObserver({});
    return out;
}

TEST(RankingDialog, LongNamesAndTheirScoresBothShow)
{
    const char* const names[] = {
        "Κωνσταντίνα Παπαδοπούλου-Ζήση",   // 29 characters
        "Χαράλαμπος Αργυροπουλόπουλος",
        "Ευαγγελία Χατζηγεωργίου-Μπέη",
        "Ana",
    };
    Register reg;
    int nSlot = 0;
    for (const char* n : names) {
        std::string bytes;
        ASSERT_TRUE(AfxUtf8ToCp1253(n, bytes));
        // -32768 is the longest score 16 bits can give and also the lowest, so slot 0 becomes the
        // first row.
        reg.Set(nSlot, bytes.c_str(), (std::int16_t)(nSlot == 0 ? -32768 : 100 * nSlot));
        ++nSlot;
    }
    const std::vector<ScorePlace> places = ScorePlaces(reg);
    ASSERT_EQ(places.size(), 4u);
    const int nColumn = places[0].nLeft;
    for (const ScorePlace& p : places) {
        SCOPED_TRACE(p.line);
        EXPECT_LE(p.nRight, p.nShown) << "the score lies beyond the list's edge";
        EXPECT_EQ(p.nLeft, nColumn) << "the scores stand in one column";
    }
}

TEST(RankingDialog, NameWithoutTerminatorIsCutTo29)
{
    Register reg;
    std::memset(reg.slots[0].name, 'x', PLAYER_NAME_SIZE);   // 30 bytes, no NUL
    // Both bytes are the letter A, not zero, so reading on past the name would show in the line.
    reg.slots[0].goalAccuracy = 0x4141;                        // bytes that follow the name
    reg.slots[0].examScore = 5;
    EXPECT_EQ(RankingLines(reg), std::vector<std::string>{std::string(29, 'x') + " \t5"});
}

TEST(RankingDialog, FullRegister)
{
    Register reg;
    for (int i = 0; i < MAX_PLAYERS; ++i)
        reg.Set(i, ("player" + std::to_string(i)).c_str(), (std::int16_t)(1000 - 7 * i));
    std::vector<std::string> lines = RankingLines(reg);
    ASSERT_EQ(lines.size(), (size_t)MAX_PLAYERS);
    for (int i = 0; i < MAX_PLAYERS; ++i) {
        int nSlot = MAX_PLAYERS - 1 - i;
        EXPECT_EQ(lines[i], Line("player" + std::to_string(nSlot), 1000 - 7 * nSlot));
    }
}

}  // namespace
