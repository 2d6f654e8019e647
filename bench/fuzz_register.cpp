// Fuzzing the player register: any bytes as the register file beside a
// small course, read by the document as a start reads it, then listed and
// sorted by the ranking, offered by the player dialog with a name typed into
// it, and written back as the document saves it, merged over the register
// another run saved meanwhile (the input's records in another order).
//
// The input is the register file as it is (any length). When it is longer
// than the register, the bytes after the register (ignored by the reader)
// give the profile's stored slot (two bytes) and then the typed name.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/CTypingApp.h"
#include "data/CPlayerDlg.h"
#include "data/CRegisterMerge.h"
#include "data/CTypingDoc.h"
#include "dialogs/CRankingDlg.h"
#include "framework/afxtest.h"
#include "framework/afxwin.h"
#include "res/resource.h"

namespace fs = std::filesystem;

namespace {

struct FuzzDoc : CTypingDoc {};

fs::path g_dir;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz_register: %s\n", what);
    std::abort();
}

// A slot's name as far as a name may reach: 29 bytes at most.
std::string SlotName(const PlayerRecord& rec)
{
    return std::string(rec.name, strnlen(rec.name, PLAYER_NAME_SIZE - 1));
}

// A name whose every byte a text field holds as it is: printable and
// defined in the code page.
bool Plain(const std::string& s)
{
    for (unsigned char b : s)
        if (b < 0x20 || b == 0x7F || AfxCp1253ToUnicode(b) == 0)
            return false;
    return true;
}

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    CString x(a.c_str()), y(b.c_str());
    return x.CompareNoCase(y) == 0;
}

// What the ranking showed, and the checks on it.
void CheckRanking(const PlayerRecord* players)
{
    std::vector<std::string> lines;
    AfxTestSetModalObserver([&](CModalBox& box) {
        if (box.nTurn != 0)
            return;
        auto* dlg = dynamic_cast<CRankingDlg*>(box.pDialog);
        if (dlg == nullptr)
            Fail("the ranking is not the box shown");
        if (dlg->m_nEntries < 0 || dlg->m_nEntries > MAX_PLAYERS)
            Fail("ranking entry count out of range");
        for (int i = 1; i < dlg->m_nEntries; i++)
            if (dlg->m_pEntries[i - 1].score > dlg->m_pEntries[i].score)
                Fail("ranking not sorted by score");
        for (int i = 0; i < dlg->m_nEntries; i++)
            if (strnlen(dlg->m_pEntries[i].name, sizeof dlg->m_pEntries[i].name) >= sizeof dlg->m_pEntries[i].name)
                Fail("ranking name without terminator");
        CString s;
        for (int i = 0; i < dlg->m_listRanking.GetCount(); i++) {
            dlg->m_listRanking.GetText(i, s);
            lines.emplace_back(static_cast<LPCSTR>(s), s.GetLength());
        }
        box.Answer(IDOK);
    });
    CRankingDlg dlg(nullptr);
    dlg.m_pPlayers = players;
    dlg.DoModal();
    AfxTestSetModalObserver(nullptr);

    int nNamed = 0;
    for (int i = 0; i < MAX_PLAYERS; i++)
        if (players[i].name[0] != 0)
            nNamed++;
    if ((int)lines.size() != nNamed)
        Fail("ranking does not list every named slot once");
    // Every line is a name of the register (padded), a tab and a number.
    for (const std::string& line : lines) {
        std::size_t tab = line.rfind('\t');
        if (tab == std::string::npos || tab < 30)
            Fail("ranking line without its tab stop");
        char* end = nullptr;
        long v = std::strtol(line.c_str() + tab + 1, &end, 10);
        if (*end != 0 || v < INT16_MIN || v > INT16_MAX)
            Fail("ranking score not a 16-bit number");
    }
}

// The player dialog with the given stored slot; the name is typed and the
// dialog accepted (or left when the name is empty).
void CheckPlayerDialog(FuzzDoc& doc, const std::string& name)
{
    PlayerRecord before[MAX_PLAYERS];
    std::memcpy(before, doc.m_players, sizeof before);
    int nListed = -1;
    std::string shown;
    CString typed;
    AfxTestSetModalObserver([&](CModalBox& box) {
        if (box.nTurn != 0)
            return;
        if (box.bMessageBox) {
            box.Answer(IDOK);   // the register is full
            return;
        }
        auto* dlg = dynamic_cast<CPlayerDlg*>(box.pDialog);
        if (dlg == nullptr)
            Fail("the player dialog is not the box shown");
        nListed = dlg->m_listPlayers.GetCount();
        CString s;
        dlg->m_editName.GetWindowText(s);
        shown.assign(static_cast<LPCSTR>(s), s.GetLength());
        dlg->m_editName.SetWindowText(name.c_str());
        dlg->m_editName.GetWindowText(typed);
        box.Answer(typed.IsEmpty() ? IDCANCEL : IDOK);
    });
    CPlayerDlg dlg;
    dlg.m_pPlayers = doc.m_players;
    dlg.m_nPlayer = doc.m_nCurrentPlayer;
    const std::int16_t nStored = doc.m_nCurrentPlayer;
    int result = (int)dlg.DoModal();
    AfxTestSetModalObserver(nullptr);

    int nNamed = 0;
    for (int i = 0; i < MAX_PLAYERS; i++)
        if (before[i].name[0] != 0)
            nNamed++;
    if (nListed != nNamed)
        Fail("player list does not hold every named slot");
    if (shown.size() > PLAYER_NAME_SIZE - 1)
        Fail("name field shows more than a name holds");
    if (nStored >= 0 && nStored < MAX_PLAYERS && before[nStored].name[0] != 0 &&
        Plain(SlotName(before[nStored])) && shown != SlotName(before[nStored]))
        Fail("stored player not shown");

    int nChanged = -1;
    for (int i = 0; i < MAX_PLAYERS; i++) {
        if (std::memcmp(&before[i], &doc.m_players[i], sizeof(PlayerRecord)) != 0) {
            if (nChanged >= 0)
                Fail("more than one slot written");
            nChanged = i;
        }
    }
    if (result != IDOK) {
        if (nChanged >= 0)
            Fail("left dialog wrote the register");
        return;
    }
    if (dlg.m_nPlayer < 0 || dlg.m_nPlayer >= MAX_PLAYERS)
        Fail("chosen slot outside the register");
    if (nChanged >= 0) {
        if (nChanged != dlg.m_nPlayer || before[nChanged].name[0] != 0)
            Fail("new player not in the chosen empty slot");
        const PlayerRecord& rec = doc.m_players[nChanged];
        if (strnlen(rec.name, PLAYER_NAME_SIZE) >= PLAYER_NAME_SIZE)
            Fail("new name without terminator");
        if (rec.goalAccuracy != 80 || rec.goalSpeed != 60 || rec.practiceLesson != 0 ||
            rec.practiceExercise != 0 || rec.examScore != before[nChanged].examScore)
            Fail("new player's fields wrong");
        for (int i = 0; i < nChanged; i++)
            if (before[i].name[0] == 0)
                Fail("new player not in the lowest empty slot");
        std::string t(static_cast<LPCSTR>(typed), typed.GetLength());
        if (t.size() > PLAYER_NAME_SIZE - 1)
            t.resize(PLAYER_NAME_SIZE - 1);
        if (SlotName(rec) != t)
            Fail("new player's name is not the typed one");
    } else if (dlg.m_pPlayers[dlg.m_nPlayer].name[0] != 0) {
        std::string t(static_cast<LPCSTR>(typed), typed.GetLength());
        if (t.size() > PLAYER_NAME_SIZE - 1)
            t.resize(PLAYER_NAME_SIZE - 1);
        if (nNamed < MAX_PLAYERS && !SameIgnoringCase(SlotName(doc.m_players[dlg.m_nPlayer]), t))
            Fail("chosen player's name is not the typed one");
    }
    doc.m_nCurrentPlayer = dlg.m_nPlayer;
}

std::string NameOf(const PlayerRecord& rec)
{
    return SlotName(rec);
}

// The merge of this run's register over the file another run saved: the
// file's names stay where they are (but for a slot this run emptied), every
// record this run changed is in the result under its name, and the slots
// this run's records went to hold them.
void CheckMerge(const PlayerRecord* start, const PlayerRecord* now, const PlayerRecord* mine,
                const CRegisterMerge& merge)
{
    const PlayerRecord* result = merge.GetResult();
    for (int i = 0; i < MAX_PLAYERS; i++) {
        const bool bEmptiedHere = start[i].name[0] != 0 && mine[i].name[0] == 0 &&
                                  std::memcmp(&start[i], &mine[i], sizeof(PlayerRecord)) != 0 &&
                                  NameOf(now[i]) == NameOf(start[i]);
        if (now[i].name[0] != 0 && !bEmptiedHere && NameOf(result[i]) != NameOf(now[i]))
            Fail("merge replaced a player of the file");
        if (now[i].name[0] == 0 && result[i].name[0] != 0) {
            bool bOurs = false;
            for (int j = 0; j < MAX_PLAYERS && !bOurs; j++)
                bOurs = merge.GetNewSlot(j) == i && std::memcmp(&result[i], &mine[j], sizeof(PlayerRecord)) == 0;
            if (!bOurs)
                Fail("merge filled an empty slot with a record not of this run");
        }
    }
    for (int j = 0; j < MAX_PLAYERS; j++) {
        const int k = merge.GetNewSlot(j);
        if (k < -1 || k >= MAX_PLAYERS)
            Fail("merge gave a slot outside the register");
        const bool bChanged = std::memcmp(&start[j], &mine[j], sizeof(PlayerRecord)) != 0;
        if (!bChanged || mine[j].name[0] == 0)
            continue;
        if (k < 0) {
            if (merge.AllPlaced())
                Fail("a record of this run lost with room to spare");
            continue;
        }
        if (!SameIgnoringCase(NameOf(result[k]), NameOf(mine[j])))
            Fail("a record of this run is not where the merge says");
        if (result[k].goalAccuracy != mine[j].goalAccuracy && mine[j].goalAccuracy != start[j].goalAccuracy &&
            NameOf(start[j]) == NameOf(mine[j]))
            Fail("a goal this run changed was not kept");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!getenv("XDG_CONFIG_HOME")) {
        static char tmpl[] = "/tmp/fuzz-register-cfg-XXXXXX";
        if (!mkdtemp(tmpl))
            std::abort();
        setenv("XDG_CONFIG_HOME", tmpl, 1);
    }
    AfxSetResourceTable(TutorResources());
    // The application object gives the profile; naming it keeps it linked.
    if (AfxGetApp() != &theApp)
        std::abort();
    AfxWinInit(*argc, *argv);
    char buf[1024];
    AfxGetModuleFileName(buf, sizeof buf);
    g_dir = fs::path(buf).parent_path();
    std::ofstream(g_dir / "vostrel.dat", std::ios::binary) << "1#0#asdf#3\n1#1#as df#0\n0#1#abc#10\n";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path reg = g_dir / "vostrel.inf";
    {
        std::ofstream f(reg, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data), (std::streamsize)size);
        if (!f)
            Fail("cannot write the register");
    }
    std::int16_t nLastUser = (std::int16_t)((int)(size % 300) - 25);
    std::string name;
    if (size > REGISTER_FILE_SIZE) {
        const std::uint8_t* tail = data + REGISTER_FILE_SIZE;
        std::size_t nTail = size - REGISTER_FILE_SIZE;
        if (nTail >= 2) {
            nLastUser = (std::int16_t)(tail[0] | (tail[1] << 8));
            for (std::size_t i = 2; i < nTail && i < 80; i++)
                if (tail[i] != 0)
                    name += (char)tail[i];
        }
    } else {
        static const char* const kNames[] = {"", "Nikos", "ANNA", "a name much longer than twenty-nine letters"};
        name = kNames[size % 4];
        if (size % 4 == 2 && size >= 40 && data[0] != 0)
            name.assign(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), 29));
    }
    AfxGetApp()->WriteProfileInt("Params", "LastUser", nLastUser);

    FuzzDoc* doc = new FuzzDoc;
    doc->BuildDataPaths();
    if (!doc->LoadCourse())
        Fail("the fixed course was not read");
    doc->LoadRegister();
    if (!doc->m_bRegisterLoaded)
        Fail("register not marked loaded");
    // A stored slot naming an empty slot counts as none.
    const bool bEmptySlot = nLastUser >= 0 && nLastUser < MAX_PLAYERS && doc->m_players[nLastUser].name[0] == 0;
    if (doc->m_nCurrentPlayer != (bEmptySlot ? 0 : nLastUser))
        Fail("stored slot not taken from the profile");
    // The leading bytes are the file's, the rest zero.
    const std::size_t nKept = size < REGISTER_FILE_SIZE ? size : REGISTER_FILE_SIZE;
    const auto* image = reinterpret_cast<const std::uint8_t*>(doc->m_players);
    if (std::memcmp(image, data, nKept) != 0)
        Fail("register bytes differ from the file");
    for (std::size_t i = nKept; i < REGISTER_FILE_SIZE; i++)
        if (image[i] != 0)
            Fail("bytes past a short register not zero");
    // The view's reach into the register stays inside it.
    PlayerRecord& cur = doc->CurrentPlayer();
    if (&cur < doc->m_players || &cur >= doc->m_players + MAX_PLAYERS)
        Fail("current player outside the register");

    CheckRanking(doc->m_players);
    CheckPlayerDialog(*doc, name);

    // Meanwhile another run saved: every third slot emptied, the rest in
    // reverse order.
    static PlayerRecord start[MAX_PLAYERS], now[MAX_PLAYERS], mine[MAX_PLAYERS];
    std::memcpy(start, doc->m_playersRead, sizeof start);
    std::memcpy(mine, doc->m_players, sizeof mine);
    for (int i = 0; i < MAX_PLAYERS; i++) {
        if ((i + size) % 3 == 0)
            std::memset(&now[i], 0, sizeof now[i]);
        else
            now[i] = start[MAX_PLAYERS - 1 - i];
    }
    {
        std::ofstream f(reg, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(now), sizeof now);
    }
    CRegisterMerge expected;
    expected.Merge(start, now, mine);
    CheckMerge(start, now, mine, expected);
    const int nExpectedSlot = expected.GetNewSlot(doc->m_nCurrentPlayer);

    if (!doc->SaveRegister())
        Fail("register not saved");
    std::ifstream in(reg, std::ios::binary);
    std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (back.size() != REGISTER_FILE_SIZE || std::memcmp(back.data(), doc->m_players, REGISTER_FILE_SIZE) != 0)
        Fail("saved register is not the register in memory");
    if (std::memcmp(back.data(), expected.GetResult(), REGISTER_FILE_SIZE) != 0)
        Fail("saved register is not the merge");
    if (doc->m_nCurrentPlayer != (nExpectedSlot < 0 ? 0 : nExpectedSlot))
        Fail("current player did not follow its record");
    if ((std::int16_t)AfxGetApp()->GetProfileInt("Params", "LastUser", 0) != doc->m_nCurrentPlayer)
        Fail("stored slot not saved");
    doc->m_bRegisterLoaded = 0;   // the document's end does not save again
    delete doc;
    return 0;
}
