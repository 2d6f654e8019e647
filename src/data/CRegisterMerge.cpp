// The register a save writes when other runs of the program share the file.
#include "data/CRegisterMerge.h"

#include <cstring>
#include <vector>

#include "framework/afx.h"

namespace {

// A name as far as a name may reach: 29 bytes at most.
std::size_t NameLength(const PlayerRecord& r)
{
    return strnlen(r.name, PLAYER_NAME_SIZE - 1);
}

bool IsEmpty(const PlayerRecord& r)
{
    return r.name[0] == 0;
}

bool SameRecord(const PlayerRecord& a, const PlayerRecord& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameName(const PlayerRecord& a, const PlayerRecord& b)
{
    const std::size_t n = NameLength(a);
    return n == NameLength(b) && std::memcmp(a.name, b.name, n) == 0;
}

bool SameNameIgnoringCase(const PlayerRecord& a, const PlayerRecord& b)
{
    char x[PLAYER_NAME_SIZE], y[PLAYER_NAME_SIZE];
    std::memcpy(x, a.name, NameLength(a));
    x[NameLength(a)] = 0;
    std::memcpy(y, b.name, NameLength(b));
    y[NameLength(b)] = 0;
    return AfxNamesMatch(x, y);
}

// The file's record of a player with what this run changed in it since
// base: each goal, the practice position (lesson and exercise together) and
// the exam score.
PlayerRecord Overlay(const PlayerRecord& base, const PlayerRecord& theirs, const PlayerRecord& mine)
{
    PlayerRecord r = theirs;
    if (mine.goalAccuracy != base.goalAccuracy)
        r.goalAccuracy = mine.goalAccuracy;
    if (mine.goalSpeed != base.goalSpeed)
        r.goalSpeed = mine.goalSpeed;
    if (mine.practiceLesson != base.practiceLesson || mine.practiceExercise != base.practiceExercise) {
        r.practiceLesson = mine.practiceLesson;
        r.practiceExercise = mine.practiceExercise;
    }
    if (mine.examScore != base.examScore)
        r.examScore = mine.examScore;
    return r;
}

} // namespace

CRegisterMerge::CRegisterMerge() : m_bAllPlaced(true)
{
    std::memset(m_result, 0, sizeof m_result);
    for (int i = 0; i < MAX_PLAYERS; i++)
        m_slotOf[i] = i;
}

PlayerRecord CRegisterMerge::NewPlayer(const PlayerRecord& named, const PlayerRecord& slotBefore)
{
    PlayerRecord r = slotBefore;
    std::memset(r.name, 0, sizeof r.name);
    std::memcpy(r.name, named.name, NameLength(named));
    r.goalAccuracy = 80;
    r.goalSpeed = 60;
    r.practiceLesson = 0;
    r.practiceExercise = 0;
    return r;
}

int CRegisterMerge::FindName(const PlayerRecord& rec, bool bIgnoreCase) const
{
    for (int i = 0; i < MAX_PLAYERS; i++) {
        if (IsEmpty(m_result[i]))
            continue;
        if (bIgnoreCase ? SameNameIgnoringCase(m_result[i], rec) : SameName(m_result[i], rec))
            return i;
    }
    return -1;
}

int CRegisterMerge::FirstEmpty() const
{
    for (int i = 0; i < MAX_PLAYERS; i++)
        if (IsEmpty(m_result[i]))
            return i;
    return -1;
}

// A record of this run that has no place in the file yet.
void CRegisterMerge::Place(int nSlot, const PlayerRecord& base, const PlayerRecord& mine)
{
    int j = FindName(mine, true);
    if (j >= 0) {
        m_result[j] = Overlay(base, m_result[j], mine);
    } else if (IsEmpty(m_result[nSlot])) {
        j = nSlot;
        m_result[j] = mine;
    } else if ((j = FirstEmpty()) >= 0) {
        m_result[j] = mine;
    } else {
        m_bAllPlaced = false;
    }
    m_slotOf[nSlot] = j;
}

void CRegisterMerge::Merge(const PlayerRecord* start, const PlayerRecord* now, const PlayerRecord* mine)
{
    std::memcpy(m_result, now, sizeof m_result);
    m_bAllPlaced = true;
    std::vector<int> pending;

    // The players the run found at its start, where they are now.
    for (int i = 0; i < MAX_PLAYERS; i++) {
        m_slotOf[i] = i;
        const PlayerRecord& s = start[i];
        const PlayerRecord& m = mine[i];
        const bool bChanged = !SameRecord(s, m);
        if (IsEmpty(s)) {
            if (bChanged && !IsEmpty(m))
                pending.push_back(i);
            continue;
        }
        const bool bStillThere = SameName(now[i], s);
        if (!bChanged) {
            if (!bStillThere) {
                int j = FindName(s, false);
                if (j >= 0)
                    m_slotOf[i] = j;
            }
            continue;
        }
        if (IsEmpty(m)) {   // this run emptied the slot
            if (bStillThere)
                m_result[i] = m;
            continue;
        }
        if (!SameName(m, s)) {   // another player written over it
            pending.push_back(i);
            continue;
        }
        int j = bStillThere ? i : FindName(s, false);
        if (j >= 0) {
            m_result[j] = Overlay(s, m_result[j], m);
            m_slotOf[i] = j;
        } else {
            pending.push_back(i);   // removed by another run meanwhile
        }
    }

    // New players of this run, and players that have to be written back.
    for (int i : pending) {
        const PlayerRecord& s = start[i];
        const PlayerRecord& m = mine[i];
        Place(i, !IsEmpty(s) && SameName(m, s) ? s : NewPlayer(m, s), m);
    }
}

int CRegisterMerge::GetNewSlot(int nSlot) const
{
    if (nSlot < 0 || nSlot >= MAX_PLAYERS)
        return nSlot;
    return m_slotOf[nSlot];
}
