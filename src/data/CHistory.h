// The history of attempts: an SQLite database beside the player register,
// shared by every copy of the tutor that uses that register. Nothing here
// ever stops the tutor: a database that cannot be written loses the attempt
// and says so through Record's result.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "data/AttemptRecord.h"

struct sqlite3;
struct sqlite3_stmt;

// One attempt of a player as the progress views list it.
struct AttemptSummary {
    std::int64_t tEnded = 0;
    int nMode = 0;
    int nLesson = 0;
    int nPosition = 0;
    bool bDrill = false;
    int nSeconds = 0;
    int nCorrect = 0;
    int nWrong = 0;
    double fAccuracy = 0;
    int nSpeed = 0;
    int nExamScore = -1;
};

// A character's figures summed over a player's attempts.
struct KeyTotal {
    unsigned char ch = 0;
    int nRight = 0;
    int nWrong = 0;
    std::int64_t nTimeMs = 0;
    int nTimed = 0;
    double ErrorRate() const { return nRight + nWrong > 0 ? (double)nWrong / (nRight + nWrong) : 0.0; }
    double MeanMs() const { return nTimed > 0 ? (double)nTimeMs / nTimed : 0.0; }
};

// Every player the history knows, with the figures of the copied lines.
struct PlayerSummary {
    int nSlot = 0;
    std::string strName;
    int nAttempts = 0;            // copied lines (drills not counted)
    std::int64_t tLast = 0;
    double fLastAccuracy = 0;
    int nLastSpeed = 0;
    double fRecentAccuracy = 0;   // mean of the last five lines
    double fRecentSpeed = 0;
    double fEarlierAccuracy = 0;  // mean of the five before them (0 lines: as recent)
    double fEarlierSpeed = 0;
    int nBestExam = -1;
    int nLessons = 0;             // lessons with a completed practice line or drill
};

class CHistory {
public:
    // The schema this program writes; older databases are brought up to it.
    static const int kSchemaVersion = 1;

    explicit CHistory(std::string strPath);
    ~CHistory();
    CHistory(const CHistory&) = delete;
    CHistory& operator=(const CHistory&) = delete;

    const std::string& Path() const { return m_strPath; }
    // The database strName beside the register: in the folder of the file
    // the register's path leads to (a shared install reaches the register
    // in its data folder through a link beside the program).
    static std::string PathBeside(const std::string& strRegister, const std::string& strName);
    // Milliseconds a write waits for another copy's lock; 1500 unless set.
    void SetBusyTimeout(int nMs) { m_nBusyMs = nMs; }

    // Writes the attempt in one transaction, after any attempts that could
    // not be written before (kept in memory, up to kMaxPending). FALSE when
    // this one could not be written (it is kept for the next time).
    bool Record(const AttemptRecord& rec);
    int PendingCount() const { return (int)m_pending.size(); }
    static const int kMaxPending = 50;

    // Queries for one player (slot and name); empty when the history cannot be read.
    std::vector<AttemptSummary> Attempts(int nSlot, const std::string& strName);
    std::vector<KeyTotal> KeyTotals(int nSlot, const std::string& strName);
    std::vector<TypoFigures> Confusions(int nSlot, const std::string& strName, int nMax);
    std::vector<PlayerSummary> Players();

    // Where the last corrupt database was moved to; empty when none was.
    const std::string& MovedAside() const { return m_strMovedAside; }
    // The SQLite result code of the last failure (0 when none).
    int LastError() const { return m_nLastError; }

    // TRUE when the folder lies on a network file system (NFS, SMB/CIFS),
    // where WAL's shared memory cannot be used.
    static bool IsNetworkFolder(const std::string& strDir);
    // The same for a file system type as statfs gives it.
    static bool IsNetworkFsType(unsigned long nType);

private:
    bool Open();
    void Close();
    bool Prepare();
    bool Migrate();
    bool MoveAside();
    bool Write(const AttemptRecord& rec);
    // Runs fn once; when the database proves corrupt, moves it aside, opens
    // a new one and runs fn again.
    template <typename Fn> bool WithDatabase(Fn fn);
    // Prepares sql, binds the player (slot, name) and, where the statement
    // has a third parameter, nExtra as parameters 1..3, and hands each result row to row.
    template <typename Row>
    bool ForEachPlayerRow(const char* sql, int nSlot, const std::string& strName, int nExtra, Row row);
    bool Fail(int rc);
    bool Exec(const char* sql);

    std::string m_strPath;
    std::string m_strMovedAside;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stInsertAttempt = nullptr;
    sqlite3_stmt* m_stInsertKey = nullptr;
    sqlite3_stmt* m_stInsertTypo = nullptr;
    int m_nBusyMs = 1500;
    int m_nLastError = 0;
    bool m_bCorrupt = false;
    bool m_bReadOnlySchema = false;   // a newer program's database: read, never written
    std::deque<AttemptRecord> m_pending;
};
