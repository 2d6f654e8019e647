// The document: data paths, course reading, the player register with its
// profile value, and the new-document sequence with the player dialog.
#include "data/DataFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <random>

#include "data/CTypingDoc.h"

// The profile lives with the application object; these tests run without
// the program's own one.
static CWinApp s_app;

namespace {

struct DocDeleter {
    void operator()(CTypingDoc* p) const { delete p; }
};
using DocPtr = std::unique_ptr<CTypingDoc, DocDeleter>;

DocPtr NewDoc()
{
    return DocPtr(static_cast<CTypingDoc*>(RUNTIME_CLASS(CTypingDoc)->CreateObject()));
}

std::string Image(const CTypingDoc& doc)
{
    return std::string(reinterpret_cast<const char*>(doc.m_players), sizeof doc.m_players);
}

std::string RandomBytes(std::size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (char& c : s)
        c = static_cast<char>(gen());
    return s;
}

class DocumentTest : public DataFilesTest {};

TEST_F(DocumentTest, BuiltEmptyAndFindsItsFilesBesideTheExecutable)
{
    DocPtr doc = NewDoc();
    EXPECT_EQ(Image(*doc), std::string(REGISTER_FILE_SIZE, '\0'));
    EXPECT_EQ(doc->m_nCurrentPlayer, 0);
    EXPECT_EQ(doc->m_bRegisterLoaded, 0);
    EXPECT_EQ(doc->GetExerciseCount(), 0);

    doc->BuildDataPaths();
    EXPECT_EQ(std::string(doc->m_strCoursePath), m_course.string());
    EXPECT_EQ(std::string(doc->m_strRegisterPath), m_register.string());

    // Nothing loaded, nothing saved.
    doc->DeleteContents();
    EXPECT_FALSE(fs::exists(m_register));
    EXPECT_EQ(LastUser(), "");
}

TEST_F(DocumentTest, FirstStartWithoutRegisterEntersThePlayerInSlotZero)
{
    bool checkedOpen = false;
    m_onDialog = [&](CModalBox& box) {
        if (box.nTurn != 0)
            return;
        auto* dlg = dynamic_cast<CPlayerDlg*>(box.pDialog);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->m_listPlayers.GetCount(), 0);
        EXPECT_EQ(WindowText(dlg->m_editName), "");
        EXPECT_FALSE(dlg->m_btnAccept.IsWindowEnabled());
        TypeName("Νίκος");
        EXPECT_TRUE(dlg->m_btnAccept.IsWindowEnabled());
        checkedOpen = true;
        box.Answer(IDOK);
    };
    DocPtr doc = NewDoc();
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_TRUE(checkedOpen);
    EXPECT_EQ(doc->GetExerciseCount(), 4);
    EXPECT_EQ(doc->m_nCurrentPlayer, 0);
    EXPECT_EQ(RecordBytes(doc->CurrentPlayer()), RecordBytes(Player(G("Νίκος"))));

    // The program ends: the whole register and the slot are written.
    doc->DeleteContents();
    EXPECT_EQ(Register(), RegisterImage({Player(G("Νίκος"))}));
    EXPECT_EQ(LastUser(), "0");
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(DocumentTest, NewPlayerTakesTheLowestEmptySlotAndKeepsItsScore)
{
    std::vector<PlayerRecord> recs = {
        Player(G("Ωμέγα"), 90, 100, 3, 2, 40), Player(G("Βήτα")), Player(G("Μαρία"), 70, 50, 1, 1, 12),
        Player(G("Άλφα")), Player(G("Γάμμα")), Player("", 5, 6, 7, 8, 9)};
    std::string before = RegisterImage(recs);
    before[200 + 20] = 'x';   // a byte after the terminator of the empty slot 5
    WriteRegister(before);
    SetLastUser("2");

    m_onDialog = [&](CModalBox& box) {
        if (box.nTurn != 0)
            return;
        auto* dlg = dynamic_cast<CPlayerDlg*>(box.pDialog);
        ASSERT_NE(dlg, nullptr);
        // The stored slot's name is selected and shown, wherever it sorts.
        EXPECT_EQ(dlg->m_nPlayer, 2);
        EXPECT_EQ(WindowText(dlg->m_editName), G("Μαρία"));
        EXPECT_EQ(ItemText(dlg->m_listPlayers, dlg->m_listPlayers.GetCurSel()), G("Μαρία"));
        TypeName("Ζήτα");
        box.Answer(IDOK);
    };
    DocPtr doc = NewDoc();
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_EQ(doc->m_nCurrentPlayer, 5);
    EXPECT_EQ(RecordBytes(doc->CurrentPlayer()), RecordBytes(Player(G("Ζήτα"), 80, 60, 0, 0, 9)));

    doc->DeleteContents();
    std::string after = Register();
    ASSERT_EQ(after.size(), std::size_t(REGISTER_FILE_SIZE));
    EXPECT_EQ(after.substr(0, 200), before.substr(0, 200));
    EXPECT_EQ(SlotBytes(after, 5), RecordBytes(Player(G("Ζήτα"), 80, 60, 0, 0, 9)));
    EXPECT_EQ(after.substr(240), before.substr(240));
    EXPECT_EQ(LastUser(), "5");
}

// Leaving the dialog with Exit still writes the register as it was loaded,
// and creates an all-zero one when there was none.
TEST_F(DocumentTest, ExitFromThePlayerDialogWritesTheRegisterUnchanged)
{
    struct Case {
        bool hasRegister;
        const char* lastUser;
        const char* expectedLastUser;
    };
    for (const Case& c : {Case{true, "1", "1"}, Case{false, "", "0"}}) {
        SCOPED_TRACE(c.hasRegister ? "register" : "no register");
        RemoveAll();
        WriteCourse("1#1#αβγ\n");
        std::string before(REGISTER_FILE_SIZE, '\0');
        if (c.hasRegister) {
            before = RegisterImage({Player("Ann"), Player("Bob", 95, 200, 2, 3, 4)});
            WriteRegister(before);
            SetLastUser(c.lastUser);
        }
        m_onDialog = [](CModalBox& box) {
            if (box.nTurn == 0)
                box.Answer(IDCANCEL);
        };
        DocPtr doc = NewDoc();
        EXPECT_FALSE(doc->OnNewDocument());
        doc->DeleteContents();
        EXPECT_EQ(Register(), before);
        EXPECT_EQ(LastUser(), c.expectedLastUser);
    }
}

TEST_F(DocumentTest, MissingCourseStopsBeforeTheRegisterAndNamesTheFullPath)
{
    fs::remove(m_course);
    DocPtr doc = NewDoc();
    EXPECT_FALSE(doc->OnNewDocument());
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(std::string(m_messages[0].text),
              G("ΠΡΟΒΛΗΜΑ: Δεν βρέθηκε το αρχείο ") + m_course.string() + G(". Το πρόγραμμα διακόπτεται."));
    EXPECT_EQ(m_messages[0].type, UINT(MB_OK | MB_ICONSTOP));
    EXPECT_TRUE(m_dialogs.empty());
    EXPECT_EQ(doc->m_bRegisterLoaded, 0);

    doc->DeleteContents();
    EXPECT_FALSE(fs::exists(m_register));
    EXPECT_EQ(LastUser(), "");
}

// A new-document command saves what changed, reads everything again (one
// copy of the course), and a course gone by then keeps the earlier list.
TEST_F(DocumentTest, NewDocumentAgainSavesFirstThenRereads)
{
    AcceptName("Ann");
    DocPtr doc = NewDoc();
    ASSERT_TRUE(doc->OnNewDocument());
    doc->CurrentPlayer().goalSpeed = 123;
    doc->CurrentPlayer().examScore = 17;

    std::string onDiskDuringDialog;
    m_onDialog = [&](CModalBox& box) {
        if (box.nTurn != 0)
            return;
        onDiskDuringDialog = Register();
        box.Answer(IDOK);   // Ann is shown and accepted again
    };
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_EQ(SlotBytes(onDiskDuringDialog, 0), RecordBytes(Player("Ann", 80, 123, 0, 0, 17)));
    EXPECT_EQ(doc->GetExerciseCount(), 4);
    EXPECT_EQ(doc->m_nCurrentPlayer, 0);
    EXPECT_EQ(doc->CurrentPlayer().goalSpeed, 123);
    const ExerciseEntry* first = doc->GetExercise(0);

    fs::remove(m_course);
    EXPECT_FALSE(doc->OnNewDocument());
    EXPECT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(doc->GetExerciseCount(), 4);
    EXPECT_EQ(doc->GetExercise(0), first);
    EXPECT_EQ(std::string(doc->GetExercise(0)->text), G("ασδφ"));
}

// Whatever lies at the register's place is taken up to 10 000 bytes; a
// missing or unreadable one is empty and the profile is then not read. A
// stored slot that names an empty slot counts as none (slot 0).
TEST_F(DocumentTest, LoadRegisterTakesWhatTheFileHolds)
{
    const std::string random = RandomBytes(REGISTER_FILE_SIZE, 7);
    const std::string big = RandomBytes(2 * REGISTER_FILE_SIZE, 8);
    const std::string zeros(REGISTER_FILE_SIZE, '\0');
    struct Case {
        const char* what;
        std::string file;       // contents; "dir" makes a directory
        bool missing;
        std::string expected;
        int expectedSlot;
    };
    const std::string first4000 = random.substr(0, 4000);
    const std::vector<Case> cases = {
        {"empty file", "", false, zeros, 0},
        {"4000 bytes", first4000, false, first4000 + std::string(6000, '\0'), 3},
        {"10000 random bytes", random, false, random, 3},
        {"20000 bytes", big, false, big.substr(0, REGISTER_FILE_SIZE), 3},
        {"missing", "", true, zeros, 0},
        {"directory", "dir", false, zeros, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveAll();
        if (c.file == "dir")
            fs::create_directory(m_register);
        else if (!c.missing)
            WriteRegister(c.file);
        SetLastUser("3");
        DocPtr doc = NewDoc();
        doc->BuildDataPaths();
        doc->LoadRegister();
        EXPECT_EQ(doc->m_bRegisterLoaded, 1);
        EXPECT_EQ(Image(*doc), c.expected);
        EXPECT_EQ(doc->m_nCurrentPlayer, c.expectedSlot);
    }

    // A shorter file read later leaves the records behind it as they were.
    RemoveAll();
    WriteRegister(random);
    DocPtr doc = NewDoc();
    doc->BuildDataPaths();
    doc->LoadRegister();
    WriteRegister(RegisterImage({Player("Ann")}).substr(0, 40));
    doc->LoadRegister();
    EXPECT_EQ(Image(*doc), RecordBytes(Player("Ann")) + random.substr(40));
}

// A profile value outside the register is kept as read, offers nothing in
// the dialog, and never lets the record access leave the register.
TEST_F(DocumentTest, StoredSlotOutsideTheRegister)
{
    struct Case {
        const char* value;
        int slot;
    };
    for (const Case& c : {Case{"-7", -7}, Case{"250", 250}, Case{"40000", -25536}, Case{"abc", 0}}) {
        SCOPED_TRACE(c.value);
        WriteRegister(RegisterImage({Player("Ann"), Player("Bob")}));
        SetLastUser(c.value);
        DocPtr doc = NewDoc();
        doc->BuildDataPaths();
        doc->LoadRegister();
        EXPECT_EQ(doc->m_nCurrentPlayer, c.slot);
        if (c.slot < 0 || c.slot >= MAX_PLAYERS) {
            EXPECT_EQ(&doc->CurrentPlayer(), &doc->m_players[0]);
        }
    }

    SetLastUser("-7");
    m_onDialog = [](CModalBox& box) {
        if (box.nTurn != 0)
            return;
        auto* dlg = dynamic_cast<CPlayerDlg*>(box.pDialog);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(WindowText(dlg->m_editName), "");
        EXPECT_EQ(dlg->m_listPlayers.GetCurSel(), LB_ERR);
        TypeName("Bob");
        box.Answer(IDOK);
    };
    DocPtr doc = NewDoc();
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_EQ(doc->m_nCurrentPlayer, 1);
}

// A register that cannot be replaced: message 150 once, the old file whole,
// the stored slot not written.
TEST_F(DocumentTest, SaveFailureLeavesTheOldFileAndTheProfile)
{
    const std::string before = RegisterImage({Player("Ann"), Player("Bob")});
    for (bool directory : {false, true}) {
        SCOPED_TRACE(directory ? "directory" : "read-only file");
        RemoveAll();
        m_messages.clear();
        if (directory) {
            fs::create_directory(m_register);
            WriteFile(m_register / "keep", "x");
        } else {
            WriteRegister(before);
            fs::permissions(m_register, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
        SetLastUser("0");
        DocPtr doc = NewDoc();
        doc->BuildDataPaths();
        doc->LoadRegister();
        doc->m_nCurrentPlayer = 1;
        doc->m_players[1].goalSpeed = 300;
        doc->DeleteContents();
        doc.reset();

        // A directory cannot be read either, and says so first.
        ASSERT_EQ(m_messages.size(), directory ? 2u : 1u);
        EXPECT_EQ(std::string(m_messages.back().text), G("Λάθος κατά την διαδικασία της αποθήκευσης των αποτελεσμάτων."));
        EXPECT_EQ(m_messages.back().type, UINT(MB_OK | MB_ICONEXCLAMATION));
        EXPECT_EQ(LastUser(), "0");
        if (directory) {
            EXPECT_TRUE(fs::is_directory(m_register));
            EXPECT_EQ(ReadFile(m_register / "keep"), "x");
        } else {
            EXPECT_EQ(Register(), before);
        }
    }
}

// A register that is there but cannot be read (here: a directory, a FIFO)
// is told with its path, taken as empty, and never written over; a save
// with nothing of this run to keep says nothing, one with changes says 150.
TEST_F(DocumentTest, UnreadableRegisterIsToldAndNeverWritten)
{
    const std::string unreadable =
        G("Δεν είναι δυνατή η ανάγνωση του αρχείου ") + m_register.string() +
        G(". Το πρόγραμμα συνεχίζει χωρίς τους αποθηκευμένους παίκτες και δεν θα γράψει σε αυτό το αρχείο.");
    for (bool fifo : {false, true}) {
        for (bool changed : {false, true}) {
            SCOPED_TRACE(std::string(fifo ? "FIFO" : "directory") + (changed ? ", changed" : ", unchanged"));
            RemoveAll();
            m_messages.clear();
            if (fifo)
                ASSERT_EQ(mkfifo(m_register.c_str(), 0600), 0);
            else
                fs::create_directory(m_register);
            SetLastUser("4");
            DocPtr doc = NewDoc();
            doc->BuildDataPaths();
            doc->LoadRegister();
            ASSERT_EQ(m_messages.size(), 1u);
            EXPECT_EQ(std::string(m_messages[0].text), unreadable);
            EXPECT_EQ(Image(*doc), std::string(REGISTER_FILE_SIZE, '\0'));
            EXPECT_EQ(doc->m_nCurrentPlayer, 0);
            if (changed)
                doc->m_players[0] = Player("Ann");
            EXPECT_EQ(doc->SaveRegister(), changed ? FALSE : TRUE);
            ASSERT_EQ(m_messages.size(), changed ? 2u : 1u);
            if (changed) {
                EXPECT_EQ(std::string(m_messages[1].text), G("Λάθος κατά την διαδικασία της αποθήκευσης των αποτελεσμάτων."));
            }
            EXPECT_EQ(fifo ? fs::is_fifo(m_register) : fs::is_directory(m_register), true);
            EXPECT_EQ(LastUser(), "4");
            doc->m_bRegisterLoaded = 0;
        }
    }
}

TEST_F(DocumentTest, StoredSlotNamingAnEmptySlotCountsAsNone)
{
    struct Case {
        const char* value;
        int slot;
    };
    WriteRegister(RegisterImage({Player("Ann"), Player("Bob"), Player(""), Player("Dora")}));
    for (const Case& c : {Case{"1", 1}, Case{"3", 3}, Case{"2", 0}, Case{"249", 0}, Case{"250", 250}}) {
        SCOPED_TRACE(c.value);
        SetLastUser(c.value);
        DocPtr doc = NewDoc();
        doc->BuildDataPaths();
        doc->LoadRegister();
        EXPECT_EQ(doc->m_nCurrentPlayer, c.slot);
    }
}

// Another run saved while this one ran: its new player took the slot this
// run gave its own new player, and it changed a player this run also
// changed. Both runs' work is in the file; the current player and LastUser
// follow the record to its new slot.
TEST_F(DocumentTest, SaveKeepsWhatAnotherRunSavedMeanwhile)
{
    WriteRegister(RegisterImage({Player("Ann", 80, 60, 0, 0, 10)}));
    SetLastUser("0");
    AcceptName("Eva");
    DocPtr doc = NewDoc();
    ASSERT_TRUE(doc->OnNewDocument());
    ASSERT_EQ(doc->m_nCurrentPlayer, 1);
    doc->CurrentPlayer().practiceLesson = 2;
    doc->m_players[0].goalSpeed = 90;

    WriteRegister(RegisterImage({Player("Ann", 80, 60, 0, 0, 25), Player("Dora", 80, 60, 1, 0, 3)}));
    ASSERT_TRUE(doc->SaveRegister());
    EXPECT_EQ(Register(), RegisterImage({Player("Ann", 80, 90, 0, 0, 25), Player("Dora", 80, 60, 1, 0, 3),
                                         Player("Eva", 80, 60, 2, 0, 0)}));
    EXPECT_EQ(doc->m_nCurrentPlayer, 2);
    EXPECT_EQ(LastUser(), "2");
    EXPECT_EQ(Image(*doc), Register());

    // The next save starts from what this one wrote: the other run's later
    // change is not undone by this run's earlier ones.
    WriteRegister(RegisterImage({Player("Ann", 80, 60, 0, 0, 25), Player("Dora", 80, 60, 1, 0, 3),
                                 Player("Eva", 80, 60, 2, 0, 0)}));
    ASSERT_TRUE(doc->SaveRegister());
    EXPECT_EQ(SlotBytes(Register(), 0), RecordBytes(Player("Ann", 80, 60, 0, 0, 25)));
    EXPECT_TRUE(m_messages.empty());
}

// Ctrl+N, the save writes the register but not the profile, the dialog is
// left: the player who was current stays current, not the profile's one.
TEST_F(DocumentTest, LeavingTheDialogAfterAFailedProfileWriteKeepsThePlayer)
{
    WriteRegister(RegisterImage({Player("Ann"), Player("Bob")}));
    SetLastUser("0");
    AcceptName("Bob");
    DocPtr doc = NewDoc();
    ASSERT_TRUE(doc->OnNewDocument());
    ASSERT_EQ(doc->m_nCurrentPlayer, 1);
    doc->CurrentPlayer().goalSpeed = 77;

    fs::remove(m_profile);
    fs::create_directories(m_profile);   // the profile cannot be written now
    m_onDialog = [](CModalBox& box) {
        if (box.nTurn == 0)
            box.Answer(IDCANCEL);
    };
    EXPECT_FALSE(doc->OnNewDocument());
    EXPECT_EQ(SlotBytes(Register(), 1), RecordBytes(Player("Bob", 80, 77)));
    EXPECT_EQ(doc->m_nCurrentPlayer, 1);
    EXPECT_EQ(std::string(doc->CurrentPlayer().name), "Bob");
    doc->m_bRegisterLoaded = 0;
    fs::remove_all(m_profile);
}

// A course file far larger than any course is refused with its own
// message, before the register is read.
TEST_F(DocumentTest, OversizedCourseIsRefused)
{
    fs::resize_file(m_course, 17u << 20);
    DocPtr doc = NewDoc();
    EXPECT_FALSE(doc->OnNewDocument());
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(std::string(m_messages[0].text),
              G("ΠΡΟΒΛΗΜΑ: Το αρχείο ") + m_course.string() + G(" είναι πολύ μεγάλο. Το πρόγραμμα διακόπτεται."));
    EXPECT_EQ(m_messages[0].type, UINT(MB_OK | MB_ICONSTOP));
    EXPECT_EQ(doc->m_bRegisterLoaded, 0);
}

// Another run holds the register's lock past the wait: message 150, the
// file and LastUser as they were. The full register after a merge leaves
// no room for this run's new player: message 151, the rest saved.
TEST_F(DocumentTest, LockHeldTooLongOrNoRoomLeftIsTold)
{
    const std::string before = RegisterImage({Player("Ann"), Player("Bob")});
    WriteRegister(before);
    SetLastUser("1");
    DocPtr doc = NewDoc();
    doc->BuildDataPaths();
    doc->LoadRegister();
    doc->m_players[1].goalSpeed = 99;
    {
        CLockedFile other;
        ASSERT_TRUE(other.Lock(m_register.c_str(), 1000));
        EXPECT_FALSE(doc->SaveRegister());
    }
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(std::string(m_messages[0].text), G("Λάθος κατά την διαδικασία της αποθήκευσης των αποτελεσμάτων."));
    EXPECT_EQ(Register(), before);
    EXPECT_EQ(LastUser(), "1");

    std::vector<PlayerRecord> full;
    for (int i = 0; i < MAX_PLAYERS - 1; i++)
        full.push_back(Player("p" + std::to_string(i)));
    WriteRegister(RegisterImage(full));
    doc->LoadRegister();
    doc->m_players[MAX_PLAYERS - 1] = Player("Zed");
    doc->m_nCurrentPlayer = MAX_PLAYERS - 1;
    doc->m_players[3].examScore = 12;
    full.push_back(Player("Yan"));   // another run took the last slot
    WriteRegister(RegisterImage(full));
    m_messages.clear();
    EXPECT_TRUE(doc->SaveRegister());
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(std::string(m_messages[0].text), G("Δεν υπάρχει χώρος για νέους παίκτες."));
    full[3].examScore = 12;
    EXPECT_EQ(Register(), RegisterImage(full));
    EXPECT_EQ(doc->m_nCurrentPlayer, 0);
    EXPECT_EQ(LastUser(), "0");
    doc->m_bRegisterLoaded = 0;
}

}   // namespace
