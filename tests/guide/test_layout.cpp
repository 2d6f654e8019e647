// The finger table, the key rows and the fingertip text, checked against the
// Greek characters written out in UTF-8 (so a wrong byte in the tables shows).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "guide/KeyboardLayout.h"
#include "support/CodePage.h"

namespace {

// One expected table entry: the character, the number of the finger that types it (1 to 10), and
// which Shift it needs. Letters of fingers 1 to 4 pair with side 2 and those of 7 to 10 with side
// 1, so Shift falls to the opposite hand.
struct FingerRow {
    const char* ch;   // UTF-8
    int nFinger;
    // 0 for no Shift; ShiftFinger turns 1 into finger 1 and 2 into finger 10.
    int nSide;
};

// The whole table, in its stored order.
const FingerRow kTable[63] = {
    {" ", 6, 0}, {"α", 1, 0}, {"σ", 2, 0}, {"δ", 3, 0}, {"φ", 4, 0}, {"γ", 4, 0},
    {"η", 7, 0}, {"ξ", 7, 0}, {"κ", 8, 0}, {"λ", 9, 0}, {"΄", 10, 0}, {"'", 10, 0},
    {";", 1, 0}, {"ς", 2, 0}, {"ε", 3, 0}, {"ρ", 4, 0}, {"τ", 4, 0}, {"υ", 7, 0},
    {"θ", 7, 0}, {"ι", 8, 0}, {"ο", 9, 0}, {"π", 10, 0}, {"ζ", 1, 0}, {"χ", 2, 0},
    {"ψ", 3, 0}, {"ω", 4, 0}, {"β", 4, 0}, {"ν", 7, 0}, {"μ", 7, 0}, {",", 8, 0},
    {".", 9, 0}, {"/", 10, 0}, {"Α", 1, 2}, {"Σ", 2, 2}, {"Δ", 3, 2}, {"Φ", 4, 2},
    {"Γ", 4, 2}, {"Η", 7, 1}, {"Ξ", 7, 1}, {"Κ", 8, 1}, {"Λ", 9, 1}, {"¨", 10, 1},
    {"\"", 10, 1}, {":", 1, 2}, {"΅", 2, 2}, {"Ε", 3, 2}, {"Ρ", 4, 2}, {"Τ", 4, 2},
    {"Υ", 7, 1}, {"Θ", 7, 1}, {"Ι", 8, 1}, {"Ο", 9, 1}, {"Π", 10, 1}, {"Ζ", 1, 2},
    {"Χ", 2, 2}, {"Ψ", 3, 2}, {"Ω", 4, 2}, {"Β", 4, 2}, {"Ν", 7, 1}, {"Μ", 7, 1},
    {"<", 8, 1}, {">", 9, 1}, {"?", 10, 1},
};

TEST(FingerTable, EveryEntryInOrderAndFoundByLookup)
{
    // Pins the entry count at compile time, so an entry added to fingerTable stops the build here
    // until kTable and the loop bound follow.
    static_assert(sizeof(fingerTable) == 63 * 2, "63 entries of two bytes");
    for (int i = 0; i < 63; ++i) {
        SCOPED_TRACE(std::string("entry ") + std::to_string(i + 1) + " " + kTable[i].ch);
        BYTE ch = CpByte(kTable[i].ch);
        EXPECT_EQ(fingerTable[i].ch, ch);
        // The finger sits in the low four bits and the side above them: Α, finger 1 and side 2, is
        // 1 | (2 << 4) = 0x21, and Π, finger 10 and side 1, is 0x1A.
        EXPECT_EQ(fingerTable[i].code, kTable[i].nFinger | (kTable[i].nSide << 4));
        // Looking up each stored byte must lead back to its own values, so a character entered
        // twice with different fingers or sides fails here as well.
        FingerInfo info = LookupFinger(ch);
        EXPECT_EQ(info.nFinger, kTable[i].nFinger);
        EXPECT_EQ(info.nShiftSide, kTable[i].nSide);
    }
}

TEST(FingerTable, LookupAndShiftFinger)
{
    struct Case { const char* ch; int nFinger; int nShiftFinger; };
    // The third number is the finger that holds Shift, not the side: Α has side 2 and expects 10,
    // Η has side 1 and expects 1.
    const Case cases[] = {
        {" ", 6, 0}, {"α", 1, 0}, {"Α", 1, 10}, {"Η", 7, 1}, {"΄", 10, 0}, {"\"", 10, 1},
        // Not in the table: accented letters, digits, Latin letters.
        {"ά", 0, 0}, {"ΐ", 0, 0}, {"Ά", 0, 0}, {"5", 0, 0}, {"a", 0, 0}, {"A", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ch);
        FingerInfo info = LookupFinger(CpByte(c.ch));
        EXPECT_EQ(info.nFinger, c.nFinger);
        // Feeds the side from the lookup straight into ShiftFinger, so a character the table lacks
        // must end in 0 for both fingers.
        EXPECT_EQ(ShiftFinger(info.nShiftSide), c.nShiftFinger);
    }
    FingerInfo none = LookupFinger(0);
    EXPECT_EQ(none.nFinger, 0);
    EXPECT_EQ(none.nShiftSide, 0);
    EXPECT_EQ(ShiftFinger(0), 0);
    EXPECT_EQ(ShiftFinger(3), 0);   // the unused side shows no Shift finger
}

TEST(KeyRows, RowsAndAllLetterKeys)
{
    EXPECT_EQ(std::string(keyRows[0]), G(";ςερτυθιοπ"));
    EXPECT_EQ(std::string(keyRows[1]), G("ασδφγηξκλ"));
    EXPECT_EQ(std::string(keyRows[2]), G("ζχψωβνμ"));
    // Key k of row r starts at rowLeft[r] + 20 * k, so the third key of the first row is at 37 +
    // 40 = 77. The picture test in test_pictures.cpp holds its own copy of these numbers and of
    // the pitch; change both together.
    EXPECT_EQ(rowLeft[0], 37); EXPECT_EQ(rowLeft[1], 42); EXPECT_EQ(rowLeft[2], 52);
    EXPECT_EQ(rowTop[0], 57); EXPECT_EQ(rowTop[1], 77); EXPECT_EQ(rowTop[2], 97);
    EXPECT_EQ(keyPitch, 20);

    std::string all(allLetterKeys);
    // The three rows joined without the semicolon: 9 + 9 + 7 = 25 letters. LookupKey still finds
    // the semicolon, as the next test shows.
    EXPECT_EQ(all, G("ςερτυθιοπασδφγηξκλζχψωβνμ"));
    EXPECT_EQ(all.find(';'), std::string::npos);
    // Null for both results is allowed when only the yes or no matters. The cast to BYTE keeps
    // Greek bytes such as 0xE1 from turning negative where char is signed.
    for (char ch : all)
        EXPECT_TRUE(LookupKey((BYTE)ch, nullptr, nullptr)) << (int)(BYTE)ch;
}

TEST(KeyRows, LookupKey)
{
    struct Case { const char* ch; BOOL bFound; int nRow; int nIndex; };
    // The semicolon takes index 0 of the first row, so π, the ninth letter, has index 9. For the
    // FALSE cases the row and index are fillers and are not compared.
    const Case cases[] = {
        {";", TRUE, 0, 0}, {"ς", TRUE, 0, 1}, {"π", TRUE, 0, 9}, {"α", TRUE, 1, 0},
        {"λ", TRUE, 1, 8}, {"ζ", TRUE, 2, 0}, {"μ", TRUE, 2, 6},
        {"Α", FALSE, 0, 0}, {"΄", FALSE, 0, 0}, {" ", FALSE, 0, 0}, {",", FALSE, 0, 0},
        {"ά", FALSE, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ch);
        // Starting from -1, which is no valid row or index, exposes a lookup that reports success
        // without storing its results.
        int nRow = -1, nIndex = -1;
        EXPECT_EQ(LookupKey(CpByte(c.ch), &nRow, &nIndex), c.bFound);
        if (c.bFound) {
            EXPECT_EQ(nRow, c.nRow);
            EXPECT_EQ(nIndex, c.nIndex);
        }
    }
    EXPECT_FALSE(LookupKey(0, nullptr, nullptr));   // the rows' terminators are no keys
}

TEST(Fingertips, Parse)
{
    struct Case {
        const char* text;
        int nMax;
        int nPairs;
        std::vector<std::pair<int, int>> points;   // the first points, the rest must be 0,0
    };
    const Case cases[] = {
        {"16,54;30,38;50,31;67,39;88,79;146,79;165,40;181,31;202,38;216,54", 10, 10,
         {{16, 54}, {30, 38}, {50, 31}, {67, 39}, {88, 79}, {146, 79}, {165, 40}, {181, 31}, {202, 38}, {216, 54}}},
        {"1,2,3,4", 10, 2, {{1, 2}, {3, 4}}},          // commas only
        {"1;2;3;4", 10, 2, {{1, 2}, {3, 4}}},          // semicolons only
        {"1,2;3", 10, 1, {{1, 2}}},                     // a lone x is dropped
        {"", 10, 0, {}},
        {"-5,7", 10, 1, {{-5, 7}}},
        {"1,2;3,4;5,6", 2, 2, {{1, 2}, {3, 4}}},        // more pairs than room
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Twelve slots while nMax is at most 10, so at least two remain as guards behind the room
        // given.
        std::int16_t pts[12][2];
        // 99 occurs in no case, so a slot that was zeroed can be told from one that was not
        // touched.
        for (auto& p : pts) p[0] = p[1] = 99;
        EXPECT_EQ(ParseFingertips(c.text, pts, c.nMax), c.nPairs);
        for (int i = 0; i < c.nMax; ++i) {
            // Slots after the parsed pairs must be cleared: for "1,2;3" the second slot is 0,0 and
            // not 3,0.
            std::pair<int, int> expected = i < (int)c.points.size() ? c.points[i] : std::pair<int, int>(0, 0);
            EXPECT_EQ(pts[i][0], expected.first) << i;
            EXPECT_EQ(pts[i][1], expected.second) << i;
        }
        for (int i = c.nMax; i < 12; ++i)   // nothing written past the room given
            EXPECT_TRUE(pts[i][0] == 99 && pts[i][1] == 99) << i;
    }
    // Null text counts as no pairs, and the slots up to the last must still be cleared.
    std::int16_t pts[10][2];
    EXPECT_EQ(ParseFingertips(nullptr, pts, 10), 0);
    EXPECT_EQ(pts[9][0], 0);
}

TEST(Fingertips, ResourceTextGivesTenPoints)
{
    CString text;
    // Stops here if the string cannot be loaded, since the points below are meaningful only for
    // its text.
    ASSERT_TRUE(text.LoadString(256));
    std::int16_t pts[10][2];
    EXPECT_EQ(ParseFingertips(text, pts, 10), 10);
    EXPECT_EQ(pts[0][0], 16);
    EXPECT_EQ(pts[9][0], 216);
    EXPECT_EQ(pts[9][1], 54);
}

TEST(FingerName, GreekNames)
{
    // Ordered from the left little finger to the right one. Number 5, the left thumb, has a name
    // although no entry of kTable uses it; the space belongs to 6.
    const char* const names[] = {
        "αριστερό μικρό δάχτυλο", "αριστερός παράμεσος", "αριστερός μέσος", "αριστερός δείκτης",
        "αριστερός αντίχειρας", "δεξιός αντίχειρας", "δεξιός δείκτης", "δεξιός μέσος",
        "δεξιός παράμεσος", "δεξί μικρό δάχτυλο",
    };
    // Finger numbers start at 1 and the array at 0; numbers on either side of 1 to 10 give an
    // empty name.
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(std::string((LPCSTR)FingerName(n)), G(names[n - 1])) << n;
    EXPECT_TRUE(FingerName(0).IsEmpty());
    EXPECT_TRUE(FingerName(11).IsEmpty());
}

}  // namespace
