// The history database under faults: two copies writing at once, corrupt,
// read-only, locked and newer databases, the journal mode; and the figures
// worked out from it: the weak-key drill's weights, the class report's CSV.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <map>
#include <string>

#include "data/CClassReport.h"
#include "data/CHistory.h"
#include "data/CProgressFigures.h"
#include "data/CWeakKeyDrill.h"
#include "runtime/TempDir.h"

namespace {

AttemptRecord Attempt(int nSlot, const std::string& name, double fAccuracy, int nSpeed, std::int64_t t = 1000)
{
    AttemptRecord rec;
    rec.nSlot = nSlot;
    rec.strName = name;
    rec.tEnded = t;
    rec.nCorrect = 20;
    rec.nWrong = 2;
    rec.fAccuracy = fAccuracy;
    rec.nSpeed = nSpeed;
    rec.keys = {{0xE1, 10, 1, 2000, 9}, {0xE2, 10, 1, 3000, 10}};
    rec.typos = {{0xE1, 'a', 1}, {0xE2, 0x08, 1}};
    return rec;
}

std::string Query(const std::string& path, const char* sql)
{
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

TEST(History, KeepsAttemptsWithTheirKeysInANewDatabase)
{
    TempDir dir;
    const std::string path = dir.File("vostrel.db");
    {
        CHistory h(path);
        ASSERT_TRUE(h.Record(Attempt(3, "\xC5\xEB\xDD\xED\xE7", 90, 100)));
        ASSERT_TRUE(h.Record(Attempt(3, "\xC5\xEB\xDD\xED\xE7", 95, 110)));
        ASSERT_TRUE(h.Record(Attempt(4, "x", 50, 10)));
    }
    CHistory h(path);
    const std::vector<AttemptSummary> a = h.Attempts(3, "\xC5\xEB\xDD\xED\xE7");
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[1].nSpeed, 110);
    const std::vector<KeyTotal> keys = h.KeyTotals(3, "\xC5\xEB\xDD\xED\xE7");
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].nRight, 20);
    EXPECT_EQ(keys[1].nTimeMs, 6000);
    EXPECT_EQ(h.Confusions(3, "\xC5\xEB\xDD\xED\xE7", 1).size(), 1u);
    EXPECT_EQ(h.Players().size(), 2u);
    EXPECT_EQ(Query(path, "PRAGMA user_version"), std::to_string(CHistory::kSchemaVersion));
    EXPECT_EQ(Query(path, "PRAGMA journal_mode"), "wal");   // a local disk
    EXPECT_FALSE(CHistory::IsNetworkFolder(dir.Path()));
}

// WAL's shared memory does not reach other machines: network file systems
// get the rollback journal.
TEST(History, NetworkFileSystemsAreKnownByTheirType)
{
    const struct {
        unsigned long nType;
        bool bNetwork;
    } cases[] = {
        {0x6969, true},         // NFS
        {0x517B, true},         // SMB
        {0xFF534D42, true},     // CIFS
        {0xFE534D42, true},     // SMB2
        {0xEF53, false},        // ext4
        {0x01021994, false},    // tmpfs
        {0x58465342, false},    // XFS
        {0x9123683E, false},    // Btrfs
    };
    for (const auto& c : cases)
        EXPECT_EQ(CHistory::IsNetworkFsType(c.nType), c.bNetwork) << std::hex << c.nType;
}

// In a folder its group may write (a lab's shared folder), every learner of
// the group may write the database too.
TEST(History, ANewDatabaseInAGroupFolderIsWritableByTheGroup)
{
    TempDir dir;
    const mode_t old = umask(022);
    chmod(dir.Path().c_str(), 02775);
    ASSERT_TRUE(CHistory(dir.File("vostrel.db")).Record(Attempt(0, "a", 90, 100)));
    chmod(dir.Path().c_str(), 0755);
    TempDir own;
    ASSERT_TRUE(CHistory(own.File("vostrel.db")).Record(Attempt(0, "a", 90, 100)));
    umask(old);
    struct stat st;
    ASSERT_EQ(stat(dir.File("vostrel.db").c_str(), &st), 0);
    EXPECT_TRUE(st.st_mode & S_IWGRP);
    ASSERT_EQ(stat(own.File("vostrel.db").c_str(), &st), 0);
    EXPECT_FALSE(st.st_mode & S_IWGRP);
}

// A shared install reaches the register through a link beside the program:
// the history goes to the register's own folder, where learners may write.
TEST(History, LiesBesideTheRegisterALinkLeadsTo)
{
    TempDir app, data;
    data.Write("vostrel.inf", std::string(10000, '\0'));
    ASSERT_EQ(symlink(data.File("vostrel.inf").c_str(), app.File("vostrel.inf").c_str()), 0);
    char real[PATH_MAX];
    ASSERT_NE(realpath(data.Path().c_str(), real), nullptr);
    EXPECT_EQ(CHistory::PathBeside(app.File("vostrel.inf"), "vostrel.db"), std::string(real) + "/vostrel.db");
    // No register yet: beside where it will be.
    EXPECT_EQ(CHistory::PathBeside(app.File("missing/vostrel.inf"), "vostrel.db"), app.File("missing/vostrel.db"));
}

// A name is data, never SQL.
TEST(History, NamesAreStoredAsTheyAre)
{
    TempDir dir;
    CHistory h(dir.File("vostrel.db"));
    const std::string name = "x'); DROP TABLE attempt; --";
    ASSERT_TRUE(h.Record(Attempt(0, name, 90, 100)));
    ASSERT_TRUE(h.Record(Attempt(1, "y", 90, 100)));
    EXPECT_EQ(h.Attempts(0, name).size(), 1u);
    EXPECT_EQ(h.Players().size(), 2u);
}

// Two copies of the tutor on one database: nothing is lost.
TEST(History, TwoProcessesWritingAtOnceLoseNothing)
{
    TempDir dir;
    const std::string path = dir.File("vostrel.db");
    CHistory(path).Players();   // created
    const int kEach = 60;
    pid_t pids[2];
    for (int p = 0; p < 2; p++) {
        pids[p] = fork();
        if (pids[p] == 0) {
            CHistory h(path);
            h.SetBusyTimeout(10000);
            int nOk = 0;
            for (int i = 0; i < kEach; i++)
                nOk += h.Record(Attempt(p, "p", 90, i)) ? 1 : 0;
            _exit(nOk == kEach ? 0 : 1);
        }
    }
    for (pid_t pid : pids) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    CHistory h(path);
    EXPECT_EQ(h.Attempts(0, "p").size(), (std::size_t)kEach);
    EXPECT_EQ(h.Attempts(1, "p").size(), (std::size_t)kEach);
    EXPECT_EQ(Query(path, "SELECT COUNT(*) FROM attempt_key"), std::to_string(4 * kEach));
}

TEST(History, ACorruptDatabaseIsMovedAsideAndANewOneBegun)
{
    TempDir dir;
    const std::string path = dir.File("vostrel.db");
    const std::string junk(8192, 'J');
    dir.Write("vostrel.db", junk);
    CHistory h(path);
    ASSERT_TRUE(h.Record(Attempt(0, "a", 90, 100)));
    ASSERT_FALSE(h.MovedAside().empty());
    EXPECT_EQ(h.MovedAside().rfind(path + ".corrupt-", 0), 0u);
    EXPECT_EQ(TempDir::Read(h.MovedAside()), junk);
    EXPECT_EQ(CHistory(path).Attempts(0, "a").size(), 1u);
}

// A database nobody may write to: the attempt is refused, the file stays.
TEST(History, AReadOnlyDatabaseRefusesTheAttemptAndStaysAsItWas)
{
    TempDir dir;
    const std::string path = dir.File("vostrel.db");
    ASSERT_TRUE(CHistory(path).Record(Attempt(0, "a", 90, 100)));
    sqlite3* db = nullptr;   // checkpointed, so the file alone holds it
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    chmod(path.c_str(), 0444);
    const std::string before = TempDir::Read(path);
    EXPECT_TRUE(AsUnprivileged([&]() {
        CHistory h(path);
        return !h.Record(Attempt(0, "a", 50, 10)) && h.Attempts(0, "a").size() == 1 && h.MovedAside().empty();
    }));
    EXPECT_EQ(TempDir::Read(path), before);
}

// A full disk (here: a file size limit in a child process) refuses the
// attempt and leaves the database whole and in place.
TEST(History, AFullDiskRefusesTheAttemptAndKeepsTheDatabaseWhole)
{
    TempDir dir;
    const std::string path = dir.File("vostrel.db");
    ASSERT_TRUE(CHistory(path).Record(Attempt(0, "a", 90, 100)));
    AttemptRecord big = Attempt(0, "a", 50, 10);
    big.keys.clear();
    big.typos.clear();
    for (int c = 1; c < 256; c++) {
        big.keys.push_back({(unsigned char)c, c, c, c * 100, c});
        big.typos.push_back({(unsigned char)c, (unsigned char)(255 - c), c});
    }
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit lim = {4096, 4096};
        setrlimit(RLIMIT_FSIZE, &lim);
        CHistory h(path);
        const bool bRefused = !h.Record(big);
        _exit(bRefused && h.MovedAside().empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    CHistory h(path);
    EXPECT_EQ(h.Attempts(0, "a").size(), 1u);
    EXPECT_EQ(Query(path, "PRAGMA integrity_check"), "ok");
    EXPECT_TRUE(h.MovedAside().empty());
}

// Another copy holds the database longer than the timeout.
TEST(History, ALockedDatabaseKeepsTheAttemptForLater)
{
    TempDir dir;
    const std::string path = dir.File("vostrel.db");
    CHistory h(path);
    h.SetBusyTimeout(50);
    ASSERT_TRUE(h.Record(Attempt(0, "a", 90, 100)));
    sqlite3* other = nullptr;
    sqlite3_open(path.c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(h.Record(Attempt(0, "a", 80, 90)));
    EXPECT_EQ(h.PendingCount(), 1);
    EXPECT_TRUE(h.MovedAside().empty());
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(h.Record(Attempt(0, "a", 70, 80)));
    EXPECT_EQ(h.PendingCount(), 0);
    EXPECT_EQ(h.Attempts(0, "a").size(), 3u);
}

// A newer program's database is read but never written.
TEST(History, ANewerSchemaIsNotWritten)
{
    TempDir dir;
    const std::string path = dir.File("vostrel.db");
    ASSERT_TRUE(CHistory(path).Record(Attempt(0, "a", 90, 100)));
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "PRAGMA user_version=99", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    CHistory h(path);
    EXPECT_FALSE(h.Record(Attempt(0, "a", 80, 90)));
    EXPECT_EQ(h.Attempts(0, "a").size(), 1u);
    EXPECT_EQ(Query(path, "PRAGMA user_version"), "99");
}

// The weights follow error rate and time; draws follow the weights, never
// the same letter twice in a row.
TEST(WeakKeyDrill, ChoosesAndDrawsByErrorRateAndTime)
{
    const std::vector<KeyTotal> totals = {
        {0xE1, 10, 0, 2000, 10},    // α: no errors, 200 ms   -> 10 + 0 + 100
        {0xE2, 5, 5, 10000, 5},     // β: 50 %, 2 s           -> 10 + 500 + 1000
        {0xE3, 9, 1, 4500, 9},      // γ: 10 %, 500 ms        -> 10 + 100 + 250
        {0xE4, 1, 0, 100, 1},       // δ: too little known
        {'a', 0, 9, 0, 0},          // not a candidate
    };
    EXPECT_EQ(CWeakKeyDrill::Weight(totals[1]), 1510);
    const std::vector<WeakKey> keys = CWeakKeyDrill::Choose(totals, "\xE1\xE2\xE3\xE4", 6);
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].ch, 0xE2);
    EXPECT_EQ(keys[1].ch, 0xE3);
    EXPECT_EQ(keys[2].ch, 0xE1);
    EXPECT_EQ(keys[1].nWeight, 360);
    EXPECT_EQ(keys[2].nWeight, 110);
    EXPECT_EQ(CWeakKeyDrill::Choose(totals, "\xE1\xE2\xE3", 2).size(), 2u);

    CWeakKeyDrill drill(keys);
    // After β the others share the draws 360 : 110.
    std::map<char, int> afterB;
    char prev = '\0';
    for (int i = 0; i < 6000; i++) {
        const char c = drill.Next(prev);
        ASSERT_NE(c, prev);
        if (prev == '\xE2')
            afterB[c]++;
        prev = c;
    }
    const double share = (double)afterB['\xE3'] / (afterB['\xE3'] + afterB['\xE1']);
    EXPECT_NEAR(share, 360.0 / 470.0, 0.03);
}

TEST(ProgressFigures, HeatColoursAndChartPoints)
{
    EXPECT_EQ(CProgressFigures::HeatColour(0), RGB(0, 170, 0));
    EXPECT_EQ(CProgressFigures::HeatColour(0.125), RGB(230, 210, 0));
    EXPECT_EQ(CProgressFigures::HeatColour(0.25), RGB(220, 0, 0));
    EXPECT_EQ(CProgressFigures::HeatColour(0.9), RGB(220, 0, 0));

    std::vector<AttemptSummary> attempts(3);
    attempts[0].fAccuracy = 50;
    attempts[1].bDrill = true;
    attempts[2].fAccuracy = 70;
    std::vector<ChartPoint> points = CProgressFigures::ChartPoints(attempts);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1].strLabel, "2");
    EXPECT_EQ(points[1].fAccuracy, 70);
    // Many lines: one point a day, the mean of the day.
    attempts.assign(CProgressFigures::kPerLineMax + 2, AttemptSummary());
    for (std::size_t i = 0; i < attempts.size(); i++) {
        attempts[i].tEnded = 1700000000 + (i < 10 ? 0 : 86400);
        attempts[i].fAccuracy = i < 10 ? 60 : 90;
        attempts[i].nSpeed = (int)i;
    }
    points = CProgressFigures::ChartPoints(attempts);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].nLines, 10);
    EXPECT_EQ(points[0].fAccuracy, 60);
    EXPECT_EQ(points[0].fSpeed, 4.5);
}

TEST(ClassReport, CsvIsUtf8WithOneQuotedRowAPlayerAndNoFormulas)
{
    std::vector<PlayerSummary> players(3);
    players[0].strName = "\xC5\xEB\xDD\xED\xE7";   // Ελένη
    players[0].nAttempts = 7;
    players[0].fLastAccuracy = 92.4;
    players[0].nLastSpeed = 120;
    players[0].fRecentAccuracy = 90;
    players[0].fEarlierAccuracy = 86.6;
    players[0].fRecentSpeed = 100;
    players[0].fEarlierSpeed = 104;
    players[0].nBestExam = 43;
    players[0].tLast = 43200;   // noon of 1970-01-01, that day in every time zone
    players[1].strName = "=HYPERLINK(\"x\")";
    players[2].strName = "a,b";
    CClassReport report(players);
    EXPECT_EQ(report.Cell(0, 3), "92%");
    EXPECT_EQ(report.Cell(0, 5), "+3");
    EXPECT_EQ(report.Cell(0, 6), "-4");
    EXPECT_EQ(report.Cell(1, 3), "");
    const std::string csv = report.Csv({"\xCF\xED\xEF\xEC\xE1", "n"});
    const std::string expected =
        "\xEF\xBB\xBF\"\xCE\x9F\xCE\xBD\xCE\xBF\xCE\xBC\xCE\xB1\",\"n\"\r\n"
        "\"\xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7\",\"7\",\"1970-01-01\",\"92%\",\"120\",\"+3\",\"-4\",\"0\",\"43\"\r\n"
        "\"'=HYPERLINK(\"\"x\"\")\",\"0\",\"\",\"\",\"\",\"\",\"\",\"0\",\"\"\r\n"
        "\"a,b\",\"0\",\"\",\"\",\"\",\"\",\"\",\"0\",\"\"\r\n";
    EXPECT_EQ(csv, expected);
    for (const char* lead : {"+1", "-1", "@SUM", "\tx"})
        EXPECT_EQ(CClassReport::CsvField(lead, true)[1], '\'') << lead;
    EXPECT_EQ(CClassReport::CsvField("-1", false), "\"-1\"");
}

}  // namespace
