// The course file: fields, numbers, line reads of 255 bytes, text mode and
// hostile input.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "TempDir.h"
#include "data/ExerciseEntry.h"
#include "support/CodePage.h"

namespace {

// A plain copy of an ExerciseEntry, so that results can still be compared after the list has been
// freed.
struct Entry {
    int lesson, isDrill, points;
    std::string text;
};

// Reads a file and returns its entries by value. pOk is optional and receives the reader's result.
std::vector<Entry> ReadAll(const std::string& path, BOOL* pOk = nullptr)
{
    CPtrArray list;
    BOOL ok = ReadCourseFile(path.c_str(), list);
    if (pOk)
        *pOk = ok;
    // The texts are copied out before FreeCourseEntries runs, since the pointers in the list are
    // of no use after it.
    std::vector<Entry> out;
    for (int i = 0; i < list.GetSize(); ++i) {
        auto* e = static_cast<ExerciseEntry*>(list.GetAt(i));
        out.push_back({e->lesson, e->isDrill, e->points, e->text.Str()});
    }
    FreeCourseEntries(list);
    EXPECT_EQ(list.GetSize(), 0);
    return out;
}

struct CourseCase {
    const char* name;
    std::string bytes;
    std::vector<Entry> want;
};

}  // namespace

TEST(CourseFile, LinesGiveEntriesInFileOrder)
{
    // One read takes at most 255 bytes. "1#1#" and 251 letters fill it exactly, so what follows is
    // parsed as a line of its own although no line feed stands between them.
    const std::string a251(251, 'a'), b39(39, 'b');
    // The lesson is the first number less 1, and isDrill is 1 when the second number is 0. Numbers
    // keep their low 16 bits, signed: 70000 becomes 4464 and so lesson 4463, and -32769 becomes
    // 32767. The NUL case gives its length, 20, because the constructor would otherwise stop at
    // the NUL. "\x1A" and "cd" are separate literals because the hex escape would otherwise
    // swallow the letters.
    const CourseCase cases[] = {
        {"four fields", G("3#1#αβγ δεζ#0\n"), {{2, 0, 0, G("αβγ δεζ")}}},
        {"exam exercise", G("0#1#κείμενο#5"), {{-1, 0, 5, G("κείμενο")}}},
        {"drill line", G("2#0#ασδφ#20\n"), {{1, 1, 20, G("ασδφ")}}},
        {"runs of separators", "1##0##abc##7\n#1#0#abc#7\n", {{0, 1, 7, "abc"}, {0, 1, 7, "abc"}}},
        {"three fields keep the line feed", "1#1#abc\n", {{0, 0, 0, "abc\n"}}},
        {"short lines skipped", "\nabc\n1#2\n#\n###\n", {}},
        {"blanks and tabs before a number", "  12#1#x#1\n\t \t3#1#y# \t4\n", {{11, 0, 1, "x"}, {2, 0, 4, "y"}}},
        {"no number converts to 0", "x#1#y#1\n1#x#z#q\n\v5#1#w#1\n", {{-1, 0, 1, "y"}, {0, 1, 0, "z"}, {-1, 0, 1, "w"}}},
        {"low 16 bits", "70000#1#t#65537\n123456789012345678901234567890#1#t#-32769\n",
         {{4463, 0, 1, "t"}, {2769, 0, 32767, "t"}}},
        {"signs", "-1#+0#t#+5\n+2#-0#u#-3\n", {{-2, 1, 5, "t"}, {1, 1, -3, "u"}}},
        {"fields after the fourth ignored", "1#1#t#4#9#9\n", {{0, 0, 4, "t"}}},
        {"long line read in two parts", "1#1#" + a251 + "2#0#" + b39 + "#9\n", {{0, 0, 0, a251}, {1, 1, 9, b39}}},
        {"CR LF is a line feed", "1#1#abc\r\n2#1#d#3\r\n", {{0, 0, 0, "abc\n"}, {1, 0, 3, "d"}}},
        {"lone CR kept", "1#1#a\rb#2\n1#1#c\r", {{0, 0, 2, "a\rb"}, {0, 0, 0, "c\r"}}},
        {"Ctrl+Z ends the file", "1#1#a#1\n1#1#ab\x1A" "cd\n2#1#b#1\n", {{0, 0, 1, "a"}, {0, 0, 0, "ab"}}},
        {"NUL ends what the parser sees", std::string("1#1#ab\0cd#5\n2#1#x#1\n", 20), {{0, 0, 0, "ab"}, {1, 0, 1, "x"}}},
        {"empty file", "", {}},
    };
    TempDir dir;
    for (const CourseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Preset to FALSE so that success must come from the reader; a file that yields no entries
        // still counts as read.
        BOOL ok = FALSE;
        std::vector<Entry> got = ReadAll(dir.Write("course.dat", c.bytes), &ok);
        EXPECT_TRUE(ok);
        ASSERT_EQ(got.size(), c.want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].lesson, c.want[i].lesson) << i;
            EXPECT_EQ(got[i].isDrill, c.want[i].isDrill) << i;
            EXPECT_EQ(got[i].points, c.want[i].points) << i;
            EXPECT_EQ(got[i].text, c.want[i].text) << i;
        }
    }
}

TEST(CourseFile, ParseCourseLineTakesALineAsRead)
{
    // The parser takes a writable char*, hence an array and not a literal. Runs of '#' count as
    // one separator, so the fields are 5, 1, abc and 2; the line feed is a fifth field and is
    // ignored.
    char line[] = "#5##1#abc#2#\n";
    ExerciseEntry* e = ParseCourseLine(line);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->lesson, 4);
    EXPECT_EQ(e->isDrill, 0);
    EXPECT_EQ(e->points, 2);
    EXPECT_EQ(e->text, "abc");
    delete e;

    // None of these has three non-empty fields: "##1##2##" holds just 1 and 2.
    for (const char* skipped : {"", "\n", "abc\n", "1#2\n", "1#2#", "##1##2##"}) {
        std::string copy = skipped;
        EXPECT_EQ(ParseCourseLine(copy.data()), nullptr) << skipped;
    }
    EXPECT_EQ(ParseCourseLine(nullptr), nullptr);
}

TEST(CourseFile, TwoReadersDoNotShareTokenizerState)
{
    // The parser must not keep a hidden position between calls.
    char a[] = "1#1#first#1\n";
    char b[] = "2#1#second#2\n";
    // Both entries are kept until the end, so the second call must leave the first one's text
    // alone.
    ExerciseEntry* ea = ParseCourseLine(a);
    ExerciseEntry* eb = ParseCourseLine(b);
    ASSERT_TRUE(ea && eb);
    EXPECT_EQ(ea->text, "first");
    EXPECT_EQ(eb->text, "second");
    delete ea;
    delete eb;
}

TEST(CourseFile, CannotOpenLeavesTheListUntouched)
{
    TempDir dir;
    const std::string unreadable = dir.Write("unreadable.dat", "1#1#a#1\n");
    // Mode 0 does not stop root from reading, so this file is tried only inside AsUnprivileged
    // below.
    chmod(unreadable.c_str(), 0);
    // Its address stands in for an entry already in the list. It is not a heap object, so this
    // list must not go to FreeCourseEntries.
    int sentinel = 0;
    // The second path is the directory itself, which must be refused just like a missing file.
    for (const std::string& path : {dir.File("missing.dat"), dir.Path()}) {
        CPtrArray list;
        list.Add(&sentinel);
        EXPECT_FALSE(ReadCourseFile(path.c_str(), list)) << path;
        ASSERT_EQ(list.GetSize(), 1);
        EXPECT_EQ(list.GetAt(0), &sentinel);
    }
    // The check may run in a child process, from which only the returned bool comes back; that is
    // why it uses no EXPECT inside.
    EXPECT_TRUE(AsUnprivileged([&] {
        CPtrArray list;
        return !ReadCourseFile(unreadable.c_str(), list) && list.GetSize() == 0;
    }));
}

TEST(CourseFile, HostileBytesGiveSaneEntries)
{
    TempDir dir;
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(1253);
    std::string bytes(1 << 20, '\0');
    const char alphabet[] = "#\n\r\x1A\0 0123456789-+\xE1\xC1";
    for (char& c : bytes) {
        // Mostly the bytes that steer the reader, sometimes any byte.
        unsigned r = rng();
        // Three draws in four pick from the alphabet, the rest take bits 8 to 15 as any byte. The
        // -1 leaves out the literal's closing NUL; the one written inside it still counts.
        c = (r & 3) ? alphabet[r % (sizeof alphabet - 1)] : (char)(r >> 8);
    }
    // Ctrl+Z would end the file early: keep it only in the second half.
    for (std::size_t i = 0; i < bytes.size() / 2; ++i)
        if (bytes[i] == '\x1A')
            bytes[i] = '#';
    std::vector<Entry> got = ReadAll(dir.Write("random.dat", bytes));
    EXPECT_FALSE(got.empty());
    for (const Entry& e : got) {
        ASSERT_FALSE(e.text.empty());
        // Two fields and their separators take at least 4 of the 255 bytes, so a text can reach
        // 251; the bound lies slightly above that.
        ASSERT_LE(e.text.size(), 253u);
        ASSERT_EQ(e.text.find('#'), std::string::npos);
        ASSERT_EQ(e.text.find('\0'), std::string::npos);
        ASSERT_EQ(e.text.find('\x1A'), std::string::npos);
    }
}

TEST(CourseFile, LargeFilesAndLongLines)
{
    TempDir dir;
    std::string big;
    const std::string line = "1#1#abcdefghij klmnopqrst#5\r\n";
    while (big.size() < 10u * 1024 * 1024)
        big += line;
    std::vector<Entry> got = ReadAll(dir.Write("big.dat", big));
    // The file is a whole number of 29-byte lines, so the division is exact.
    ASSERT_EQ(got.size(), big.size() / line.size());
    EXPECT_EQ(got.back().text, "abcdefghij klmnopqrst");

    // A 100 000-byte line without a line feed: 393 reads, only the first has three fields.
    std::string longLine = "1#1#" + std::string(99996, 'x');
    // The first 392 reads take 99960 bytes and the last gets the remaining 40. Reads after the
    // first hold only x's, one field, and are skipped; the line after them must parse normally
    // again.
    got = ReadAll(dir.Write("long.dat", longLine + "\n2#1#y#1\n"));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].text, std::string(251, 'x'));
    EXPECT_EQ(got[1].lesson, 1);
}

TEST(CourseFile, CrLfAcrossTheReadBuffer)
{
    // Whatever the offset, a CR LF split between two reads of the file still
    // gives one line feed.
    TempDir dir;
    // A record is 7 bytes long, so shifting the file by 0 to 6 bytes already puts each byte of a
    // record, the CR included, at the end of any fixed-size buffer once.
    for (int pad = 0; pad < 9; ++pad) {
        std::string bytes(pad, '\n');
        while (bytes.size() < 200000)
            bytes += "1#1#x\r\n";
        std::vector<Entry> got = ReadAll(dir.Write("crlf.dat", bytes));
        // The leading line feeds are empty lines and give no entry, so they are taken off before
        // dividing.
        ASSERT_EQ(got.size(), (bytes.size() - pad) / 7) << pad;
        for (const Entry& e : got)
            ASSERT_EQ(e.text, "x\n") << pad;
    }
}
