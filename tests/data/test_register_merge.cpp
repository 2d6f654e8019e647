// The merge a save makes when other runs share the register: the register
// as this run read it, the file as it is now and this run's register in
// memory give the file after the save and where this run's players went.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "data/CRegisterMerge.h"
#include "data/DataFiles.h"
#include "support/CodePage.h"

namespace {

using Slots = std::vector<std::pair<int, PlayerRecord>>;

// Slots missing from the list stay all zero bytes. Entries are applied in order and a later one
// for the same slot replaces the earlier, which the grown-register cases rely on: in Numbered(0,
// 100) + Slots{{5, ...}} the second p5 wins. Slot numbers index the vector directly, so they must
// lie in 0..MAX_PLAYERS-1.
std::vector<PlayerRecord> Reg(const Slots& list)
{
    std::vector<PlayerRecord> r(MAX_PLAYERS);
    // Cleared as raw bytes, since registers are compared byte by byte and Describe takes an
    // all-zero record for an empty slot.
    std::memset(r.data(), 0, r.size() * sizeof(PlayerRecord));
    for (const auto& [slot, rec] : list)
        r[slot] = rec;
    return r;
}

// Players "p<n>" in slots from..to-1.
Slots Numbered(int from, int to, short score = 0)
{
    Slots s;
    // The upper end is left out: Numbered(100, 249, 3) fills slots 100 to 248 and leaves 249 free.
    for (int i = from; i < to; i++)
        s.push_back({i, Player("p" + std::to_string(i), 80, 60, 0, 0, score)});
    return s;
}

// Appends without looking for duplicate slots; Reg settles those by letting the last entry win.
Slots operator+(Slots a, const Slots& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Gives a failed comparison a readable diff, one line for each slot with any non-zero byte. The
// whole record is tested, not the name, so an empty slot with leftovers still shows: Player("", 5,
// 6, 7, 8, 9) in slot 1 becomes "1: 5/6 7.8 9".
std::string Describe(const std::vector<PlayerRecord>& reg)
{
    std::string out;
    for (int i = 0; i < MAX_PLAYERS; i++) {
        const PlayerRecord& r = reg[i];
        if (RecordBytes(r) == std::string(sizeof r, '\0'))
            continue;
        // strnlen stops at the size of the name field, so a name without terminator does not run
        // into the fields behind it.
        out += std::to_string(i) + ":" + std::string(r.name, strnlen(r.name, PLAYER_NAME_SIZE)) + " " +
               std::to_string(r.goalAccuracy) + "/" + std::to_string(r.goalSpeed) + " " +
               std::to_string(r.practiceLesson) + "." + std::to_string(r.practiceExercise) + " " +
               std::to_string(r.examScore) + "\n";
    }
    return out;
}

// One save: start is the register as this run read it, now the file at the time of saving, mine
// this run's memory. current is a slot in mine and currentAfter where its player is expected
// afterwards, -1 when there was no room.
struct Case {
    const char* what;
    Slots start, now, mine;
    int current;
    Slots after;
    int currentAfter;
    bool allPlaced = true;
};

TEST(RegisterMerge, ChangesOfThisRunOverTheFileAsItIsNow)
{
    const PlayerRecord ann = Player("Ann"), bob = Player("Bob", 90, 120, 2, 1, 30);
    // In the field-by-field case accuracy 90 and score 12 come from mine, speed 75 and position
    // 2.1 from now. The position is one unit: mine at 1.0 over a file at 3.4 gives 1.0, where
    // separate fields would give 1.4. For a name both runs added, a field still at a new player's
    // value counts as unchanged: Eva with 80/60 here and 80/70 in the file ends at 80/70, although
    // her slot was empty at the start. Where the spellings differ, the file's spelling and slot
    // stay.
    const std::vector<Case> cases = {
        {"untouched by this run: the file as it is",
         {{0, ann}, {1, bob}}, {{0, Player("Ann", 95, 70, 1, 2, 8)}, {1, bob}, {2, Player("Cleo")}},
         {{0, ann}, {1, bob}}, 0,
         {{0, Player("Ann", 95, 70, 1, 2, 8)}, {1, bob}, {2, Player("Cleo")}}, 0},
        {"changed here only",
         {{0, ann}}, {{0, ann}}, {{0, Player("Ann", 80, 100, 3, 4, 5)}}, 0,
         {{0, Player("Ann", 80, 100, 3, 4, 5)}}, 0},
        {"changed by both: each field from the run that changed it",
         {{0, ann}}, {{0, Player("Ann", 80, 75, 2, 1, 0)}}, {{0, Player("Ann", 90, 60, 0, 0, 12)}}, 0,
         {{0, Player("Ann", 90, 75, 2, 1, 12)}}, 0},
        {"changed by both, the same field: this run's value",
         {{0, ann}}, {{0, Player("Ann", 80, 70)}}, {{0, Player("Ann", 80, 85)}}, 0,
         {{0, Player("Ann", 80, 85)}}, 0},
        {"the practice position goes as a pair",
         {{0, ann}}, {{0, Player("Ann", 80, 60, 3, 4)}}, {{0, Player("Ann", 80, 60, 1, 0)}}, 0,
         {{0, Player("Ann", 80, 60, 1, 0)}}, 0},
        {"other players' progress kept beside this run's",
         {{0, ann}, {1, bob}}, {{0, ann}, {1, Player("Bob", 90, 120, 5, 0, 50)}, {2, Player("Cleo")}},
         {{0, Player("Ann", 80, 60, 0, 0, 7)}, {1, bob}}, 0,
         {{0, Player("Ann", 80, 60, 0, 0, 7)}, {1, Player("Bob", 90, 120, 5, 0, 50)}, {2, Player("Cleo")}}, 0},
        {"new player in a slot another run took meanwhile",
         {{0, ann}}, {{0, ann}, {1, Player("Dora")}}, {{0, ann}, {1, Player("Eva", 80, 60, 1, 1)}}, 1,
         {{0, ann}, {1, Player("Dora")}, {2, Player("Eva", 80, 60, 1, 1)}}, 2},
        {"the same new name added by both runs in one slot",
         {{0, ann}}, {{0, ann}, {1, Player("Eva", 80, 70)}}, {{0, ann}, {1, Player("Eva", 80, 60, 2, 3)}}, 1,
         {{0, ann}, {1, Player("Eva", 80, 70, 2, 3)}}, 1},
        {"the same new name, other letter case, added by the other run elsewhere",
         {{0, ann}}, {{0, ann}, {1, Player("Dora")}, {2, Player("EVA", 80, 60, 0, 0, 4)}},
         {{0, ann}, {1, Player("Eva", 95, 60)}}, 1,
         {{0, ann}, {1, Player("Dora")}, {2, Player("EVA", 95, 60, 0, 0, 4)}}, 2},
        {"the same Greek learner added elsewhere in capitals, without accent, final sigma folded",
         {{0, ann}}, {{0, ann}, {1, Player("Dora")}, {2, Player(G("ΝΙΚΟΣ"), 80, 60, 0, 0, 4)}},
         {{0, ann}, {1, Player(G("Νίκος"), 95, 60)}}, 1,
         {{0, ann}, {1, Player("Dora")}, {2, Player(G("ΝΙΚΟΣ"), 95, 60, 0, 0, 4)}}, 2},
        {"a new player keeps the empty slot's old score, as the dialog does",
         {{1, Player("", 5, 6, 7, 8, 9)}}, {{0, Player("Dora")}, {1, Player("", 5, 6, 7, 8, 9)}},
         {{1, Player("Eva", 80, 60, 0, 0, 9)}}, 1,
         {{0, Player("Dora")}, {1, Player("Eva", 80, 60, 0, 0, 9)}}, 1},
        {"cleared in the file, untouched here: stays cleared",
         {{0, ann}, {1, bob}}, {{0, ann}}, {{0, ann}, {1, bob}}, 0,
         {{0, ann}}, 0},
        {"cleared in the file, changed here: written back",
         {{0, ann}, {1, bob}}, {{0, ann}}, {{0, ann}, {1, Player("Bob", 90, 120, 2, 1, 31)}}, 1,
         {{0, ann}, {1, Player("Bob", 90, 120, 2, 1, 31)}}, 1},
        {"cleared and taken by another player, changed here: the next empty slot",
         {{0, ann}, {1, bob}}, {{0, ann}, {1, Player("Dora")}}, {{0, ann}, {1, Player("Bob", 90, 120, 2, 1, 31)}}, 1,
         {{0, ann}, {1, Player("Dora")}, {2, Player("Bob", 90, 120, 2, 1, 31)}}, 2},
        {"cleared here, untouched in the file",
         {{0, ann}, {1, bob}}, {{0, ann}, {1, bob}}, {{0, ann}}, 0,
         {{0, ann}}, 0},
        {"cleared here while the file holds someone else there: theirs kept",
         {{0, ann}, {1, bob}}, {{0, ann}, {1, Player("Dora")}}, {{0, ann}}, 0,
         {{0, ann}, {1, Player("Dora")}}, 0},
        {"register grown from short to all but full: the new player takes the last slot",
         Numbered(0, 100), Numbered(0, 100) + Numbered(100, 249, 3),
         Numbered(0, 100) + Slots{{5, Player("p5", 80, 60, 0, 0, 44)}, {100, Player("Zed")}}, 100,
         Numbered(0, 100) + Numbered(100, 249, 3) + Slots{{5, Player("p5", 80, 60, 0, 0, 44)}, {249, Player("Zed")}},
         249},
        {"register grown to full: no room for the new player, the rest saved",
         Numbered(0, 100), Numbered(0, 250, 0), Numbered(0, 100) + Slots{{7, Player("p7", 50)}, {100, Player("Zed")}},
         100, Numbered(0, 250) + Slots{{7, Player("p7", 50)}}, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<PlayerRecord> start = Reg(c.start), now = Reg(c.now), mine = Reg(c.mine);
        CRegisterMerge merge;
        // The order matters: start is the common base, and swapping now and mine would reverse who
        // wins a field that both changed.
        merge.Merge(start.data(), now.data(), mine.data());
        const std::vector<PlayerRecord> after(merge.GetResult(), merge.GetResult() + MAX_PLAYERS);
        // The text comes first for its readable message; the byte comparison after it also catches
        // what the text leaves out, such as bytes behind a name's terminator.
        EXPECT_EQ(Describe(after), Describe(Reg(c.after)));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(after.data()), REGISTER_FILE_SIZE),
                  std::string(reinterpret_cast<const char*>(Reg(c.after).data()), REGISTER_FILE_SIZE));
        // Asked with the slot in mine: Zed's 100 becomes 249 once p100 to p248 fill the slots
        // before it.
        EXPECT_EQ(merge.GetNewSlot(c.current), c.currentAfter);
        EXPECT_EQ(merge.AllPlaced(), c.allPlaced);
    }
}

// Stored slots outside the register are no records of this run: they come
// back as they are. Players the merge did not move stay in their slots.
TEST(RegisterMerge, SlotsOutsideTheRegisterAndUnmovedPlayers)
{
    const std::vector<PlayerRecord> reg = Reg({{0, Player("Ann")}, {1, Player("Bob")}});
    CRegisterMerge merge;
    merge.Merge(reg.data(), reg.data(), reg.data());
    for (int slot : {-7, 250, 40000})
        EXPECT_EQ(merge.GetNewSlot(slot), slot);
    // Slots 2 and 249 are empty here; they too map to themselves.
    for (int slot : {0, 1, 2, 249})
        EXPECT_EQ(merge.GetNewSlot(slot), slot);
    EXPECT_EQ(std::memcmp(merge.GetResult(), reg.data(), REGISTER_FILE_SIZE), 0);
}

}  // namespace
