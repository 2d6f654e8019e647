// The register a save writes when other runs of the program share the file:
// this run's changes laid over the file as it is now.
#pragma once

#include "data/PlayerRecord.h"

class CRegisterMerge {
public:
    CRegisterMerge();

    // start: the register as this run read it (or last wrote it); now: the
    // file as it is at the save, zero past its end; mine: the register in
    // memory. Slots this run did not change come from the file. A record
    // this run changed is written back field by field (the goals one by
    // one, the practice position as a pair, the exam score) over the file's
    // record of that player. A new player goes to its slot while that is
    // still empty in the file; to the slot of the same name (matched as
    // the player dialog matches names) when another run added the same learner meanwhile; else to
    // the first empty slot. A player another run removed is written back
    // when this run changed its record.
    void Merge(const PlayerRecord* start, const PlayerRecord* now, const PlayerRecord* mine);

    const PlayerRecord* GetResult() const { return m_result; }
    // Where the record of this run's slot nSlot went; a slot number outside
    // the register is given back as it is; -1 for a new player that found
    // no room.
    int GetNewSlot(int nSlot) const;
    // FALSE when a new player of this run found no empty slot.
    bool AllPlaced() const { return m_bAllPlaced; }

    // The record the player dialog makes of a new name in an empty slot.
    static PlayerRecord NewPlayer(const PlayerRecord& named, const PlayerRecord& slotBefore);

private:
    PlayerRecord m_result[MAX_PLAYERS];
    int m_slotOf[MAX_PLAYERS];
    bool m_bAllPlaced;

    int FindName(const PlayerRecord& rec, bool bIgnoreCase) const;
    int FirstEmpty() const;
    void Place(int nSlot, const PlayerRecord& base, const PlayerRecord& mine);
};
