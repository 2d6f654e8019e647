// The history database: SQLite through its C API, every value bound as a
// parameter (names come from other learners).
#include "data/CHistory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <map>
#include <utility>

namespace {

// Stores finished attempts in an SQLite database and reads them back as attempts, key totals,
// confusions and a summary of each player. Reads and writes go through WithDatabase, which opens
// the database when needed, runs the work and, if the file proves corrupt, moves it aside and
// tries once more on a new one. Opening sets the journal mode, migrates the schema and prepares
// the inserts, in that order. Record queues an attempt before writing it, so a failed write leaves
// it pending for a later call. Errors passed to Fail set the corrupt flag that WithDatabase acts
// on.
const char* const kSchemaV1[] = {
    "CREATE TABLE IF NOT EXISTS attempt ("
    " id INTEGER PRIMARY KEY,"
    " slot INTEGER NOT NULL,"
    " name BLOB NOT NULL,"
    " ended INTEGER NOT NULL,"
    " mode INTEGER NOT NULL,"
    " lesson INTEGER NOT NULL,"
    " position INTEGER NOT NULL,"
    " drill INTEGER NOT NULL,"
    " seconds INTEGER NOT NULL,"
    " correct INTEGER NOT NULL,"
    " wrong INTEGER NOT NULL,"
    " accuracy REAL NOT NULL,"
    " speed INTEGER NOT NULL,"
    " exam_score INTEGER)",
    "CREATE INDEX IF NOT EXISTS attempt_player ON attempt(slot, name, ended)",
    "CREATE TABLE IF NOT EXISTS attempt_key ("
    " attempt INTEGER NOT NULL REFERENCES attempt(id) ON DELETE CASCADE,"
    " ch INTEGER NOT NULL,"
    " n_right INTEGER NOT NULL,"
    " n_wrong INTEGER NOT NULL,"
    " time_ms INTEGER NOT NULL,"
    " n_timed INTEGER NOT NULL,"
    " PRIMARY KEY (attempt, ch)) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS attempt_typo ("
    " attempt INTEGER NOT NULL REFERENCES attempt(id) ON DELETE CASCADE,"
    " expected INTEGER NOT NULL,"
    " typed INTEGER NOT NULL,"
    " n INTEGER NOT NULL,"
    " PRIMARY KEY (attempt, expected, typed)) WITHOUT ROWID",
};

bool IsCorruptCode(int rc)
{
    // Extended result codes keep the primary code in their low byte: 267 & 0xFF is 11,
    // SQLITE_CORRUPT.
    rc &= 0xFF;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

// A statement that finalizes itself.
class Stmt {
public:
    Stmt(sqlite3* db, const char* sql) { m_rc = sqlite3_prepare_v2(db, sql, -1, &m_st, nullptr); }
    // Finalizing a null statement does nothing, so a failed prepare needs no special case.
    ~Stmt() { sqlite3_finalize(m_st); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    sqlite3_stmt* get() const { return m_st; }
    int rc() const { return m_rc; }
    explicit operator bool() const { return m_rc == SQLITE_OK && m_st; }

private:
    sqlite3_stmt* m_st = nullptr;
    int m_rc;
};

// The folder part of a path: /a/b.db gives /a, /b.db gives / and a bare b.db gives the current
// folder.
std::string FolderOf(const std::string& path)
{
    const std::size_t n = path.find_last_of('/');
    if (n == std::string::npos)
        return ".";
    return n == 0 ? "/" : path.substr(0, n);
}

bool Exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// A new database in a folder its group may write (a lab's shared folder) is
// made writable by the group too, so that every learner of the group can add
// to it; SQLite gives its journal and WAL files the database's permissions.
void CreateForFolder(const std::string& path)
{
    struct stat stDir;
    if (Exists(path) || ::stat(FolderOf(path).c_str(), &stDir) != 0)
        return;
    // O_EXCL makes this fail if another program created the file since the check, so only the
    // creator goes on to change its permissions. The empty file left here is a valid new database
    // to SQLite.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    struct stat st;
    // The umask usually strips group write from the 0666 above, so it is put back explicitly: with
    // umask 022 the file starts as 0644 and ends as 0664.
    if ((stDir.st_mode & S_IWGRP) && ::fstat(fd, &st) == 0)
        ::fchmod(fd, (st.st_mode & 07777) | S_IRGRP | S_IWGRP);
    ::close(fd);
}

}  // namespace

CHistory::CHistory(std::string strPath) : m_strPath(std::move(strPath)) {}

CHistory::~CHistory()
{
    Close();
}

std::string CHistory::PathBeside(const std::string& strRegister, const std::string& strName)
{
    std::string target = strRegister;
    char buf[PATH_MAX];
    // Symbolic links are resolved, so registers reached through different links share the history
    // beside the real file. If the path cannot be resolved, it is used as given.
    if (::realpath(strRegister.c_str(), buf))
        target = buf;
    const std::string dir = FolderOf(target);
    return dir == "/" ? "/" + strName : dir + "/" + strName;
}

bool CHistory::IsNetworkFolder(const std::string& strDir)
{
    struct statfs fs;
    if (::statfs(strDir.c_str(), &fs) != 0)
        return false;
    return IsNetworkFsType((unsigned long)fs.f_type);
}

bool CHistory::IsNetworkFsType(unsigned long nType)
{
    switch (nType) {
    case 0x6969UL:       // NFS
    case 0x517BUL:       // SMB
    case 0xFF534D42UL:   // CIFS
    case 0xFE534D42UL:   // SMB2
        return true;
    default:
        return false;
    }
}

// Records the error and returns false, so callers can write return Fail(rc). The corrupt flag is
// only set here, never cleared; WithDatabase clears it before each try.
bool CHistory::Fail(int rc)
{
    m_nLastError = rc;
    if (IsCorruptCode(rc))
        m_bCorrupt = true;
    return false;
}

bool CHistory::Exec(const char* sql)
{
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? true : Fail(rc);
}

void CHistory::Close()
{
    // The statements belong to the connection and are finalized before it closes. Nulling the
    // pointers makes a second Close harmless, also after an Open that stopped halfway.
    sqlite3_finalize(m_stInsertAttempt);
    sqlite3_finalize(m_stInsertKey);
    sqlite3_finalize(m_stInsertTypo);
    m_stInsertAttempt = m_stInsertKey = m_stInsertTypo = nullptr;
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

bool CHistory::Open()
{
    if (m_db)
        return true;
    CreateForFolder(m_strPath);
    // NOMUTEX leaves out SQLite's own locking of the connection, so one CHistory must not be used
    // by two threads at the same time.
    const int rc = sqlite3_open_v2(m_strPath.c_str(), &m_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it has to be closed;
        // otherwise the next Open would take the non-null m_db for an open database.
        Close();
        return Fail(rc);
    }
    sqlite3_busy_timeout(m_db, m_nBusyMs);
    // WAL needs shared memory that a network file system cannot share
    // between machines: there the rollback journal is used.
    const bool bNetwork = IsNetworkFolder(FolderOf(m_strPath));
    const int rcMode = sqlite3_exec(m_db, bNetwork ? "PRAGMA journal_mode=DELETE" : "PRAGMA journal_mode=WAL",
                                    nullptr, nullptr, nullptr);
    // Only corruption stops the opening here. Any other failure to switch leaves the database in
    // the journal mode it had, which still works.
    if (IsCorruptCode(rcMode)) {
        Fail(rcMode);
        Close();
        return false;
    }
    // In WAL mode NORMAL keeps the database consistent through a power cut, though the latest
    // commits may be lost; the rollback journal gets the stricter FULL.
    sqlite3_exec(m_db, bNetwork ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (!Migrate() || !Prepare()) {
        Close();
        return false;
    }
    return true;
}

// Version 0 is a new, empty database. Later versions add their steps here,
// each inside the same transaction: if (nVersion < 2) { ALTER TABLE ... }.
bool CHistory::Migrate()
{
    // Reads the version stored in the file. The statement is finalized on return, so no read is
    // left open when the transaction begins or commits.
    auto version = [this](int& v) {
        Stmt st(m_db, "PRAGMA user_version");
        if (!st)
            return Fail(st.rc());
        const int rc = sqlite3_step(st.get());
        if (rc != SQLITE_ROW)
            return Fail(rc);
        v = sqlite3_column_int(st.get(), 0);
        return true;
    };
    int nVersion = 0;
    if (!version(nVersion))
        return false;
    // A database from a newer program is still opened for reading, but Prepare then skips the
    // inserts and Write refuses.
    m_bReadOnlySchema = nVersion > kSchemaVersion;
    if (nVersion >= kSchemaVersion)
        return true;
    // IMMEDIATE takes the write lock at once, so of two programs migrating together the second
    // waits here and then finds the work done.
    if (!Exec("BEGIN IMMEDIATE"))
        return false;
    bool ok = version(nVersion);   // another copy may have done it meanwhile
    if (ok && nVersion < 1) {
        for (const char* sql : kSchemaV1)
            if (!(ok = Exec(sql)))
                break;
    }
    if (ok && nVersion < kSchemaVersion) {
        char sql[64];
        std::snprintf(sql, sizeof sql, "PRAGMA user_version=%d", kSchemaVersion);
        ok = Exec(sql);
    }
    if (ok && Exec("COMMIT"))
        return true;
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool CHistory::Prepare()
{
    if (m_bReadOnlySchema)
        return true;
    const struct {
        sqlite3_stmt** pp;
        const char* sql;
    } statements[] = {
        {&m_stInsertAttempt,
         "INSERT INTO attempt (slot, name, ended, mode, lesson, position, drill, seconds, correct, wrong,"
         " accuracy, speed, exam_score) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"},
        {&m_stInsertKey, "INSERT INTO attempt_key (attempt, ch, n_right, n_wrong, time_ms, n_timed) VALUES (?,?,?,?,?,?)"},
        {&m_stInsertTypo, "INSERT INTO attempt_typo (attempt, expected, typed, n) VALUES (?,?,?,?)"},
    };
    for (const auto& s : statements) {
        // PERSISTENT tells SQLite that these statements are kept for long; they live until Close
        // and are reused for each attempt.
        const int rc = sqlite3_prepare_v3(m_db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.pp, nullptr);
        if (rc != SQLITE_OK)
            return Fail(rc);
    }
    return true;
}

bool CHistory::MoveAside()
{
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    struct tm tmNow;
    localtime_r(&now, &tmNow);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &tmNow);
    std::string target = m_strPath + ".corrupt-" + stamp;
    for (int i = 1; Exists(target) && i < 100; i++)
        target = m_strPath + ".corrupt-" + stamp + "-" + std::to_string(i);
    // The database must be closed by now. It is moved first, so if that fails the files beside it
    // stay untouched.
    if (std::rename(m_strPath.c_str(), target.c_str()) != 0)
        return false;
    const std::string wal = m_strPath + "-wal";
    // The WAL may hold commits not yet in the database, so it follows under the matching name,
    // where SQLite looks for it. The -shm file is only an index rebuilt from the WAL, and a
    // leftover journal could be rolled back into the new database.
    if (Exists(wal))
        std::rename(wal.c_str(), (target + "-wal").c_str());
    ::unlink((m_strPath + "-shm").c_str());
    ::unlink((m_strPath + "-journal").c_str());
    m_strMovedAside = target;
    return true;
}

// Runs fn on an open database, at most twice. Only corruption leads to a second try; a busy or
// full database fails at once and the file stays in place. Since fn may run again from the start,
// it must clear whatever it collected before.
template <typename Fn>
bool CHistory::WithDatabase(Fn fn)
{
    for (int nTry = 0; nTry < 2; nTry++) {
        m_bCorrupt = false;
        if (Open() && fn())
            return true;
        if (!m_bCorrupt)
            return false;
        Close();
        if (!MoveAside())
            return false;
    }
    return false;
}

bool CHistory::Write(const AttemptRecord& rec)
{
    // READONLY is not a corruption code, so WithDatabase gives up without moving the newer
    // database aside.
    if (m_bReadOnlySchema)
        return Fail(SQLITE_READONLY);
    if (!Exec("BEGIN IMMEDIATE"))
        return false;
    auto step = [this](sqlite3_stmt* st) {
        const int rc = sqlite3_step(st);
        // The reset makes the statement ready for its next row and releases it before COMMIT.
        // Bindings survive a reset, so each parameter is bound afresh for each row.
        sqlite3_reset(st);
        return rc == SQLITE_DONE ? true : Fail(rc);
    };
    sqlite3_stmt* st = m_stInsertAttempt;
    sqlite3_bind_int(st, 1, rec.nSlot);
    // The name is bound as a blob because its code page 1253 bytes need not be valid UTF-8. SQLite
    // never treats a blob as equal to a text, so lookups must bind it as a blob too.
    sqlite3_bind_blob(st, 2, rec.strName.data(), (int)rec.strName.size(), SQLITE_TRANSIENT);
    sqlite3_bind_int64(st, 3, rec.tEnded);
    sqlite3_bind_int(st, 4, rec.nMode);
    sqlite3_bind_int(st, 5, rec.nLesson);
    sqlite3_bind_int(st, 6, rec.nPosition);
    sqlite3_bind_int(st, 7, rec.bDrill ? 1 : 0);
    sqlite3_bind_int(st, 8, rec.nSeconds);
    sqlite3_bind_int(st, 9, rec.nCorrect);
    sqlite3_bind_int(st, 10, rec.nWrong);
    sqlite3_bind_double(st, 11, rec.fAccuracy);
    sqlite3_bind_int(st, 12, rec.nSpeed);
    // A score below 0 means none and is stored as NULL; Attempts turns it back into -1.
    if (rec.nExamScore >= 0)
        sqlite3_bind_int(st, 13, rec.nExamScore);
    else
        sqlite3_bind_null(st, 13);
    bool ok = step(st);
    // Links the key and typo rows to their attempt. If the insert failed, ok is false and the id
    // is not used.
    const sqlite3_int64 id = sqlite3_last_insert_rowid(m_db);
    for (std::size_t i = 0; ok && i < rec.keys.size(); i++) {
        const KeyFigures& k = rec.keys[i];
        st = m_stInsertKey;
        sqlite3_bind_int64(st, 1, id);
        sqlite3_bind_int(st, 2, k.ch);
        sqlite3_bind_int(st, 3, k.nRight);
        sqlite3_bind_int(st, 4, k.nWrong);
        sqlite3_bind_int64(st, 5, k.nTimeMs);
        sqlite3_bind_int(st, 6, k.nTimed);
        ok = step(st);
    }
    for (std::size_t i = 0; ok && i < rec.typos.size(); i++) {
        const TypoFigures& t = rec.typos[i];
        st = m_stInsertTypo;
        sqlite3_bind_int64(st, 1, id);
        sqlite3_bind_int(st, 2, t.expected);
        sqlite3_bind_int(st, 3, t.typed);
        sqlite3_bind_int(st, 4, t.nCount);
        ok = step(st);
    }
    if (ok && Exec("COMMIT"))
        return true;
    // Undoes a partly written attempt, so a later try cannot duplicate its rows, and ends the
    // transaction, without which the next BEGIN would fail. Its own result is ignored because
    // SQLite may have rolled back already.
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool CHistory::Record(const AttemptRecord& rec)
{
    m_pending.push_back(rec);
    // When the database stays unreachable the queue is capped at kMaxPending by dropping the
    // oldest attempts.
    while ((int)m_pending.size() > kMaxPending)
        m_pending.pop_front();
    return WithDatabase([this]() {
        while (!m_pending.empty()) {
            if (!Write(m_pending.front()))
                return false;
            // Removed only after its commit, so a failure or a second try resumes at the first
            // unwritten attempt, and the order of attempts is kept.
            m_pending.pop_front();
        }
        return true;
    });
}

// Binds slot and name to the first two parameters and hands each result row to row. Rows delivered
// before an error are not taken back, which is why callers clear their list at the start of each
// try.
template <typename Row>
bool CHistory::ForEachPlayerRow(const char* sql, int nSlot, const std::string& strName, int nExtra, Row row)
{
    Stmt st(m_db, sql);
    if (!st)
        return Fail(st.rc());
    sqlite3_bind_int(st.get(), 1, nSlot);
    sqlite3_bind_blob(st.get(), 2, strName.data(), (int)strName.size(), SQLITE_TRANSIENT);
    // Only a query with a third placeholder, such as the LIMIT in Confusions, receives nExtra; the
    // others ignore it.
    if (sqlite3_bind_parameter_count(st.get()) >= 3)
        sqlite3_bind_int(st.get(), 3, nExtra);
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW)
        row(st.get());
    return rc == SQLITE_DONE ? true : Fail(rc);
}

std::vector<AttemptSummary> CHistory::Attempts(int nSlot, const std::string& strName)
{
    std::vector<AttemptSummary> out;
    WithDatabase([&]() {
        out.clear();
        // Sorted by end time, then by id for attempts ending in the same second; Players relies on
        // this to find the latest lines.
        return ForEachPlayerRow(
            "SELECT ended, mode, lesson, position, drill, seconds, correct, wrong, accuracy, speed, exam_score"
            " FROM attempt WHERE slot = ? AND name = ? ORDER BY ended, id",
            nSlot, strName, -1, [&](sqlite3_stmt* s) {
            AttemptSummary a;
            a.tEnded = sqlite3_column_int64(s, 0);
            a.nMode = sqlite3_column_int(s, 1);
            a.nLesson = sqlite3_column_int(s, 2);
            a.nPosition = sqlite3_column_int(s, 3);
            a.bDrill = sqlite3_column_int(s, 4) != 0;
            a.nSeconds = sqlite3_column_int(s, 5);
            a.nCorrect = sqlite3_column_int(s, 6);
            a.nWrong = sqlite3_column_int(s, 7);
            a.fAccuracy = sqlite3_column_double(s, 8);
            a.nSpeed = sqlite3_column_int(s, 9);
            a.nExamScore = sqlite3_column_type(s, 10) == SQLITE_NULL ? -1 : sqlite3_column_int(s, 10);
            out.push_back(a);
        });
    });
    return out;
}

std::vector<KeyTotal> CHistory::KeyTotals(int nSlot, const std::string& strName)
{
    std::vector<KeyTotal> out;
    WithDatabase([&]() {
        out.clear();
        return ForEachPlayerRow(
            "SELECT k.ch, SUM(k.n_right), SUM(k.n_wrong), SUM(k.time_ms), SUM(k.n_timed)"
            " FROM attempt_key k JOIN attempt a ON a.id = k.attempt"
            " WHERE a.slot = ? AND a.name = ? GROUP BY k.ch ORDER BY k.ch",
            nSlot, strName, -1, [&](sqlite3_stmt* s) {
            KeyTotal k;
            k.ch = (unsigned char)sqlite3_column_int(s, 0);
            k.nRight = sqlite3_column_int(s, 1);
            k.nWrong = sqlite3_column_int(s, 2);
            k.nTimeMs = sqlite3_column_int64(s, 3);
            k.nTimed = sqlite3_column_int(s, 4);
            out.push_back(k);
        });
    });
    return out;
}

std::vector<TypoFigures> CHistory::Confusions(int nSlot, const std::string& strName, int nMax)
{
    std::vector<TypoFigures> out;
    WithDatabase([&]() {
        out.clear();
        // Ties in the count are settled by the character codes, so the same data gives the same
        // list even where LIMIT cuts it off.
        return ForEachPlayerRow(
            "SELECT t.expected, t.typed, SUM(t.n) AS c"
            " FROM attempt_typo t JOIN attempt a ON a.id = t.attempt"
            " WHERE a.slot = ? AND a.name = ? GROUP BY t.expected, t.typed"
            " ORDER BY c DESC, t.expected, t.typed LIMIT ?",
            nSlot, strName, nMax, [&](sqlite3_stmt* s) {
            TypoFigures t;
            t.expected = (unsigned char)sqlite3_column_int(s, 0);
            t.typed = (unsigned char)sqlite3_column_int(s, 1);
            t.nCount = sqlite3_column_int(s, 2);
            out.push_back(t);
        });
    });
    return out;
}

std::vector<PlayerSummary> CHistory::Players()
{
    std::vector<std::pair<int, std::string>> who;
    WithDatabase([&]() {
        who.clear();
        Stmt st(m_db, "SELECT slot, name FROM attempt GROUP BY slot, name ORDER BY slot, name");
        if (!st)
            return Fail(st.rc());
        int rc;
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
            // SQLite returns a null pointer for an empty blob, so an empty name needs the
            // fallback.
            const char* p = static_cast<const char*>(sqlite3_column_blob(st.get(), 1));
            const int n = sqlite3_column_bytes(st.get(), 1);
            who.emplace_back(sqlite3_column_int(st.get(), 0), std::string(p ? p : "", p ? n : 0));
        }
        return rc == SQLITE_DONE ? true : Fail(rc);
    });
    std::vector<PlayerSummary> out;
    for (const auto& [nSlot, strName] : who) {
        PlayerSummary p;
        p.nSlot = nSlot;
        p.strName = strName;
        std::vector<AttemptSummary> lines;
        std::map<int, bool> lessons;
        // Runs after the list of players is complete and its statement finalized, since Attempts
        // enters WithDatabase itself and may close the database.
        for (const AttemptSummary& a : Attempts(nSlot, strName)) {
            if (a.nMode == 1 && a.nExamScore > p.nBestExam)
                p.nBestExam = a.nExamScore;
            // Practice drills count toward the lessons but not toward the lines, so a player with
            // drills alone has lessons and zero attempts.
            if (a.nMode == 0)
                lessons[a.nLesson] = true;
            if (!a.bDrill)
                lines.push_back(a);
        }
        p.nLessons = (int)lessons.size();
        p.nAttempts = (int)lines.size();
        if (!lines.empty()) {
            const AttemptSummary& last = lines.back();
            p.tLast = last.tEnded;
            p.fLastAccuracy = last.fAccuracy;
            p.nLastSpeed = last.nSpeed;
            // Averages the lines from up to but not including to; the range must not be empty, or
            // the division would be by zero.
            auto mean = [&](std::size_t from, std::size_t to, double& acc, double& speed) {
                acc = speed = 0;
                for (std::size_t i = from; i < to; i++) {
                    acc += lines[i].fAccuracy;
                    speed += lines[i].nSpeed;
                }
                acc /= (double)(to - from);
                speed /= (double)(to - from);
            };
            const std::size_t n = lines.size();
            // The last five lines against up to five before them: with 12 lines, 7 to 11 against 2
            // to 6; with 7 lines, 2 to 6 against 0 and 1.
            const std::size_t recent = n >= 5 ? n - 5 : 0;
            mean(recent, n, p.fRecentAccuracy, p.fRecentSpeed);
            if (recent > 0)
                mean(recent >= 5 ? recent - 5 : 0, recent, p.fEarlierAccuracy, p.fEarlierSpeed);
            else {
                // With five lines or fewer there is nothing earlier to compare, so both means are
                // made equal and the trend comes out as 0.
                p.fEarlierAccuracy = p.fRecentAccuracy;
                p.fEarlierSpeed = p.fRecentSpeed;
            }
        }
        out.push_back(p);
    }
    return out;
}
