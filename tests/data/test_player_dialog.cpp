// The player selection dialog: listing, the prefix and exact searches, new
// players, the full register, and names that do not fit a record.
#include "data/DataFiles.h"

#include <QAbstractItemView>

#include <random>

namespace {

class PlayerDialogTest : public DataFilesTest {
protected:
    PlayerRecord m_reg[MAX_PLAYERS];
    int m_nResult = 0;
    int m_nSlot = 0;

    void SetUp() override
    {
        DataFilesTest::SetUp();
        std::memset(m_reg, 0, sizeof m_reg);
    }

    void SetSlots(const std::vector<PlayerRecord>& recs)
    {
        std::memset(m_reg, 0, sizeof m_reg);
        for (std::size_t i = 0; i < recs.size(); i++)
            m_reg[i] = recs[i];
    }

    std::string Image() const { return std::string(reinterpret_cast<const char*>(m_reg), sizeof m_reg); }

    // Runs the dialog on m_reg with the stored slot; the script acts on the
    // first turn of the dialog's loop.
    void Run(std::int16_t stored, std::function<void(CPlayerDlg&, CModalBox&)> script)
    {
        m_onDialog = [script](CModalBox& box) {
            if (box.nTurn != 0)
                return;
            auto* dlg = dynamic_cast<CPlayerDlg*>(box.pDialog);
            ASSERT_NE(dlg, nullptr);
            EXPECT_EQ(box.nIDTemplate, UINT(IDD_PLAYER));
            script(*dlg, box);
        };
        CPlayerDlg dlg;
        dlg.m_pPlayers = m_reg;
        dlg.m_nPlayer = stored;
        m_nResult = dlg.DoModal();
        m_nSlot = dlg.m_nPlayer;
    }

    void RunTyping(std::int16_t stored, const char* utf8)
    {
        Run(stored, [utf8](CPlayerDlg&, CModalBox& box) {
            TypeName(utf8);
            box.Answer(IDOK);
        });
    }
};

// Names are matched whole with letter case ignored; a prefix is a new name.
TEST_F(PlayerDialogTest, AcceptChoosesTheListedPlayerOrEntersANewOne)
{
    const std::vector<PlayerRecord> recs = {Player(G("Νίκος"), 90, 120, 2, 1, 30), Player(G("Άννα")),
                                             Player("Anna", 85, 70, 1, 0, 5)};
    struct Case {
        const char* typed;
        int slot;
        bool isNew;
    };
    for (const Case& c : {Case{"Νίκος", 0, false}, Case{"ANNA", 2, false}, Case{"άννα", 1, false},
                          Case{"Ann", 3, true}, Case{"Νίκο", 3, true}}) {
        SCOPED_TRACE(c.typed);
        SetSlots(recs);
        std::string before = Image();
        RunTyping(0, c.typed);
        EXPECT_EQ(m_nResult, IDOK);
        EXPECT_EQ(m_nSlot, c.slot);
        std::string expected = before;
        if (c.isNew)
            expected.replace(c.slot * 40, 40, RecordBytes(Player(G(c.typed))));
        EXPECT_EQ(Image(), expected);
    }
    EXPECT_TRUE(m_messages.empty());
}

// The list shows names in its sorted order; the prefix search starts after
// the first item, so "Αλ" selects the second one.
TEST_F(PlayerDialogTest, TypingSelectsByPrefixFromTheSecondItem)
{
    SetSlots({Player(G("Αλεξάνδρα")), Player(G("Αλέκος"))});
    Run(-1, [](CPlayerDlg& dlg, CModalBox& box) {
        ASSERT_EQ(dlg.m_listPlayers.GetCount(), 2);
        EXPECT_EQ(ItemText(dlg.m_listPlayers, 0), G("Αλέκος"));
        EXPECT_EQ(ItemText(dlg.m_listPlayers, 1), G("Αλεξάνδρα"));
        EXPECT_EQ(dlg.m_listPlayers.GetCurSel(), LB_ERR);

        TypeName("Αλ");
        EXPECT_EQ(dlg.m_listPlayers.GetCurSel(), 1);
        TypeName("Αλέ");
        EXPECT_EQ(dlg.m_listPlayers.GetCurSel(), 0);
        TypeName("Ωχ");   // no match: the selection stays
        EXPECT_EQ(dlg.m_listPlayers.GetCurSel(), 0);
        box.Answer(IDCANCEL);
    });
    EXPECT_EQ(m_nResult, IDCANCEL);
}

// Clicking Ann fills the field; the prefix search then moves the selection
// to Anna, yet Accept goes by the field. An empty field accepts nothing.
TEST_F(PlayerDialogTest, ClickedItemFillsTheFieldAndAcceptFollowsTheField)
{
    SetSlots({Player("Anna"), Player("Ann", 75, 90, 0, 0, 0)});
    const std::string before = Image();
    m_onDialog = [](CModalBox& box) {
        auto* dlg = dynamic_cast<CPlayerDlg*>(box.pDialog);
        ASSERT_NE(dlg, nullptr);
        if (box.nTurn == 0) {
            QWidget* w = ModalWidget();
            ASSERT_NE(w, nullptr);
            auto* view = w->findChild<QAbstractItemView*>();
            ASSERT_NE(view, nullptr);
            TypeName("");
            EXPECT_FALSE(dlg->m_btnAccept.IsWindowEnabled());
            box.Answer(IDOK);   // nothing to accept: the dialog stays

            QRect r = view->visualRect(view->model()->index(0, 0));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
            EXPECT_EQ(WindowText(dlg->m_editName), "Ann");
            EXPECT_EQ(dlg->m_listPlayers.GetCurSel(), 1);
            EXPECT_TRUE(dlg->m_btnAccept.IsWindowEnabled());
        } else if (box.nTurn == 1) {
            box.Answer(IDOK);
        }
    };
    CPlayerDlg dlg;
    dlg.m_pPlayers = m_reg;
    dlg.m_nPlayer = -1;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nPlayer, 1);
    EXPECT_EQ(Image(), before);
}

// With every slot used a new name is refused with message 151 and the
// stored player goes on (slot 0 when the stored slot lies outside).
TEST_F(PlayerDialogTest, FullRegisterKeepsTheStoredPlayer)
{
    std::vector<PlayerRecord> recs;
    for (int i = 0; i < MAX_PLAYERS; i++)
        recs.push_back(Player("P" + std::to_string(i), 80, 60, 0, 0, static_cast<short>(i)));
    for (auto [stored, expected] : {std::pair{7, 7}, std::pair{-3, 0}, std::pair{400, 0}}) {
        SCOPED_TRACE(stored);
        SetSlots(recs);
        m_messages.clear();
        const std::string before = Image();
        RunTyping(static_cast<std::int16_t>(stored), "Neu");
        EXPECT_EQ(m_nResult, IDOK);
        EXPECT_EQ(m_nSlot, expected);
        EXPECT_EQ(Image(), before);
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_EQ(std::string(m_messages[0].text), G("Δεν υπάρχει χώρος για νέους παίκτες."));
        EXPECT_EQ(m_messages[0].type, UINT(MB_OK | MB_ICONEXCLAMATION));
    }
}

// No name reaches the fields behind the 30 name bytes: the field takes 29
// bytes, and a stored name without terminator is shown and chosen as its
// first 29 bytes, its record untouched.
TEST_F(PlayerDialogTest, NamesNeverOverrunTheirField)
{
    SetSlots({Player("Ann")});
    RunTyping(0, "abcdefghijklmnopqrstuvwxyz0123456789ABCD");
    EXPECT_EQ(m_nSlot, 1);
    EXPECT_EQ(RecordBytes(m_reg[1]), RecordBytes(Player("abcdefghijklmnopqrstuvwxyz012")));

    PlayerRecord full = Player("", 90, 70, 1, 2, 3);
    std::memset(full.name, 'x', sizeof full.name);
    SetSlots({Player("Ann"), full});
    const std::string before = Image();
    Run(1, [](CPlayerDlg& dlg, CModalBox& box) {
        EXPECT_EQ(WindowText(dlg.m_editName), std::string(29, 'x'));
        box.Answer(IDOK);
    });
    EXPECT_EQ(m_nSlot, 1);
    EXPECT_EQ(Image(), before);
}

// A register of random bytes: whatever is chosen lies inside the register
// and at most that one slot changes.
TEST_F(PlayerDialogTest, RandomRegisterStaysInBounds)
{
    std::mt19937 gen(11);
    for (int round = 0; round < 3; round++) {
        unsigned char* p = reinterpret_cast<unsigned char*>(m_reg);
        for (std::size_t i = 0; i < sizeof m_reg; i++)
            p[i] = static_cast<unsigned char>(gen());
        m_reg[round * 50].name[0] = 0;   // some room for a new player
        const std::string before = Image();
        std::int16_t stored = static_cast<std::int16_t>(gen());
        Run(stored, [](CPlayerDlg& dlg, CModalBox& box) {
            if (WindowText(dlg.m_editName).empty())
                TypeName("Νέος");
            box.Answer(IDOK);
        });
        ASSERT_EQ(m_nResult, IDOK);
        ASSERT_GE(m_nSlot, 0);
        ASSERT_LT(m_nSlot, MAX_PLAYERS);
        const std::string after = Image();
        for (int s = 0; s < MAX_PLAYERS; s++) {
            if (s != m_nSlot) {
                EXPECT_EQ(SlotBytes(after, s), SlotBytes(before, s)) << "slot " << s;
            }
        }
    }
}

}   // namespace

// The list stands in the order Greek readers use, accents and case second,
// whatever order the bytes have.
TEST_F(PlayerDialogTest, ListShowsNamesInGreekOrder)
{
    const char* const order[] = {"Αλέκος", "Άννα", "Βασίλης", "Έλενα", "Ζωή", "Νίκος", "Όλγα"};
    SetSlots({Player(G("Όλγα")), Player(G("Νίκος")), Player(G("Έλενα")), Player(G("Άννα")),
              Player(G("Ζωή")), Player(G("Βασίλης")), Player(G("Αλέκος"))});
    Run(-1, [&order](CPlayerDlg& dlg, CModalBox& box) {
        ASSERT_EQ(dlg.m_listPlayers.GetCount(), 7);
        for (int i = 0; i < 7; i++)
            EXPECT_EQ(ItemText(dlg.m_listPlayers, i), G(order[i])) << i;
        box.Answer(IDCANCEL);
    });
}

// The same name written in capitals, with the tonos on a capital or
// without it, or with a sigma for the final one, is the listed player.
TEST_F(PlayerDialogTest, NameInCapitalsOrWithFinalSigmaIsTheListedPlayer)
{
    struct Case {
        const char* typed;
        int slot;
    } cases[] = {
        {"ΝΊΚΟΣ", 0}, {"ΝΙΚΟΣ", 0}, {"νίκοσ", 0}, {"Νίκοσ", 0}, {"ΝΊΚΟΣ ΣΤΑΘΗΣ", 1},
        {"ΆΝΝΑ", 2}, {"ΑΝΝΑ", 2},
        {"Νικος", 3},    // a small letter's tonos is part of the name
        {"Αννα", 2},     // a capital is written without its tonos
    };
    const std::vector<PlayerRecord> recs = {Player(G("Νίκος"), 90), Player(G("Νίκος Στάθης"), 70),
                                             Player(G("Άννα"), 60)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SetSlots(recs);
        RunTyping(-1, c.typed);
        EXPECT_EQ(m_nResult, IDOK);
        EXPECT_EQ(m_nSlot, c.slot);
        EXPECT_EQ(m_reg[3].name[0] != 0, c.slot == 3);
    }
}

// A name written by another program with a byte that code page 1253 lacks
// (0xAA) is still that player when its item is clicked.
TEST_F(PlayerDialogTest, ClickedNameWithAByteTheFieldCannotShowIsThatPlayer)
{
    SetSlots({Player(G("Νίκος")), Player(G("Μαρ") + "\xAA" + G("α"), 95, 110)});
    const std::string before = Image();
    for (int stored : {-1, 1}) {
        SCOPED_TRACE(stored);
        m_onDialog = [](CModalBox& box) {
            auto* dlg = dynamic_cast<CPlayerDlg*>(box.pDialog);
            ASSERT_NE(dlg, nullptr);
            if (box.nTurn != 0)
                return;
            auto* view = ModalWidget()->findChild<QAbstractItemView*>();
            ASSERT_NE(view, nullptr);
            ASSERT_EQ(ItemText(dlg->m_listPlayers, 0), G("Μαρ") + "\xAA" + G("α"));
            QRect r = view->visualRect(view->model()->index(0, 0));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
            box.Answer(IDOK);
        };
        CPlayerDlg dlg;
        dlg.m_pPlayers = m_reg;
        dlg.m_nPlayer = static_cast<std::int16_t>(stored);
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_nPlayer, 1);
        EXPECT_EQ(Image(), before);
    }
}

// Spaces alone are no name: Accept stays off and Enter enters nothing.
TEST_F(PlayerDialogTest, NameOfSpacesOnlyIsRefusedLikeAnEmptyOne)
{
    SetSlots({Player(G("Νίκος"))});
    const std::string before = Image();
    m_onDialog = [](CModalBox& box) {
        auto* dlg = dynamic_cast<CPlayerDlg*>(box.pDialog);
        ASSERT_NE(dlg, nullptr);
        if (box.nTurn == 0) {
            TypeName("   ");
            EXPECT_FALSE(dlg->m_btnAccept.IsWindowEnabled());
            QTest::keyClick(ModalWidget()->findChild<QLineEdit*>(), Qt::Key_Return);
            box.Answer(IDOK);   // as if pressed: still nothing to accept
        } else if (box.nTurn == 3) {
            box.Answer(IDCANCEL);
        }
    };
    CPlayerDlg dlg;
    dlg.m_pPlayers = m_reg;
    dlg.m_nPlayer = -1;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(Image(), before);
}
