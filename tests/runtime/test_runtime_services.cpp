// Strings, code page 1253, case folding, number conversion, the generator,
// time spans and the clock, pointer arrays and text-mode line reads.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "TempDir.h"
#include "framework/afx.h"
#include "framework/afxres.h"
#include "framework/afxtest.h"
#include "support/CodePage.h"

namespace {
// The bytes to which code page 1253 gives no character. The test below uses the set both ways:
// these bytes must not decode, and no code point may encode to one of them.
const std::set<int> kUndefined = {0x81, 0x88, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x98,
                                  0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xAA, 0xD2, 0xFF};
}  // namespace

TEST(CodePage1253, EveryByteRoundTripsOrIsUndefined)
{
    // The counter is an int because a BYTE would wrap from 255 to 0 and the loop would never end.
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const char32_t cp = AfxCp1253ToUnicode((BYTE)b);
        // Built with a length of 1, so byte 0 is tested as a string of one NUL and not as an empty
        // one.
        const std::string one(1, (char)b);
        std::string back;
        if (kUndefined.count(b)) {
            EXPECT_EQ(cp, 0u);
            EXPECT_EQ(AfxCp1253ToUtf8(one), "\xEF\xBF\xBD");   // shown as U+FFFD
            continue;
        }
        // Zero is the answer for an undefined byte but also the true value of byte 0, so no other
        // defined byte may give it.
        EXPECT_EQ(b == 0, cp == 0);
        BYTE out = 0;
        ASSERT_TRUE(AfxUnicodeToCp1253(cp, &out));
        EXPECT_EQ(out, b);
        // The string functions have to agree with the single-character ones, so the same byte also
        // makes the trip through UTF-8.
        EXPECT_TRUE(AfxUtf8ToCp1253(AfxCp1253ToUtf8(one), back));
        EXPECT_EQ(back, one);
    }
    // Characters of the code page at known places.
    const std::pair<int, char32_t> known[] = {
        {0x80, 0x20AC}, {0x85, 0x2026}, {0xA1, 0x0385}, {0xA2, 0x0386}, {0xAF, 0x2015}, {0xB4, 0x0384},
        {0xB8, 0x0388}, {0xBF, 0x038F}, {0xC0, 0x0390}, {0xC1, 0x0391}, {0xD1, 0x03A1}, {0xD3, 0x03A3},
        {0xDC, 0x03AC}, {0xE1, 0x03B1}, {0xF2, 0x03C2}, {0xFE, 0x03CE},
    };
    // Fixed points are needed because a table with two characters swapped would still pass the
    // round trip.
    for (auto [b, cp] : known)
        EXPECT_EQ((unsigned)AfxCp1253ToUnicode((BYTE)b), (unsigned)cp) << b;
    // No code point ever gives an undefined byte.
    for (char32_t cp = 0x80; cp < 0x11000; ++cp) {
        BYTE out = 0;
        // The range goes past 0xFFFF, so a code point cut down to 16 bits on its way to the table
        // would show up here.
        if (AfxUnicodeToCp1253(cp, &out)) {
            ASSERT_EQ(kUndefined.count(out), 0u) << (unsigned)cp;
        }
    }
    EXPECT_EQ(AfxCp1253ToUtf8(G("Εκμάθηση Πληκτρολογίου")), "Εκμάθηση Πληκτρολογίου");
}

TEST(CodePage1253, Utf8ThatCannotBeHeldIsReported)
{
    // Some literals are split after an escape because a hex escape takes in every hex digit that
    // follows: "\x96b" would be read as one escape.
    const struct {
        const char* utf8;
        const char* kept;
    } cases[] = {
        {"a\xD0\x96" "b", "ab"},        // Cyrillic Zhe
        {"a\xF0\x9F\x98\x80", "a"},     // emoji
        {"\xC3", ""},                   // cut sequence
        {"\xC0\xAF" "x", "x"},          // overlong slash
        {"\xED\xA0\x80", ""},           // surrogate
        {"\x80\xBF", ""},               // continuation bytes alone
    };
    for (const auto& c : cases) {
        std::string out;
        // False means that something was lost, not that there is no output: "a", Zhe, "b" still
        // gives "ab". Broken sequences are dropped rather than decoded, so the overlong form does
        // not turn into a slash.
        EXPECT_FALSE(AfxUtf8ToCp1253(c.utf8, out)) << c.utf8;
        EXPECT_EQ(out, c.kept) << c.utf8;
    }
}

TEST(CaseFolding, GreekAndLatinCapitalsFoldToSmallLetters)
{
    const std::pair<const char*, const char*> pairs[] = {
        {"A", "a"}, {"Z", "z"}, {"Ά", "ά"}, {"Έ", "έ"}, {"Ή", "ή"}, {"Ί", "ί"}, {"Ό", "ό"},
        {"Ύ", "ύ"}, {"Ώ", "ώ"}, {"Α", "α"}, {"Ρ", "ρ"}, {"Σ", "σ"}, {"Ω", "ω"}, {"Ϊ", "ϊ"}, {"Ϋ", "ϋ"},
    };
    for (auto [cap, small] : pairs) {
        // Each of these letters is a single byte in code page 1253, so the first byte is the whole
        // letter.
        const BYTE c = (BYTE)G(cap)[0], s = (BYTE)G(small)[0];
        EXPECT_EQ(AfxFoldCase(c), s) << cap;
        EXPECT_EQ(AfxFoldCase(s), s) << small;
    }
    // These have to come through unchanged. "@" and "[" are the neighbours of A and Z and catch a
    // range that is one too wide.
    for (const char* same : {"ς", "ΐ", "ΰ", "1", "@", "[", "΄"})
        EXPECT_EQ(AfxFoldCase((BYTE)G(same)[0]), (BYTE)G(same)[0]) << same;
    // The undefined byte 0xD2 lies between capital rho (0xD1) and capital sigma (0xD3). Adding
    // 0x20 to the whole range would turn it into 0xF2, the final sigma.
    EXPECT_EQ(AfxFoldCase(0xD2), 0xD2);

    EXPECT_EQ(AfxCompareNoCase(G("ΓΙΆΝΝΗ").c_str(), G("γιάννη").c_str()), 0);
    EXPECT_NE(AfxCompareNoCase(G("ΣΑΣ").c_str(), G("σας").c_str()), 0);   // final sigma stays
    EXPECT_LT(AfxCompareNoCase(G("Άλφα").c_str(), G("βήτα").c_str()), 0);
    EXPECT_LT(AfxCompareNoCase("abc", "ABCD"), 0);
    // Omega is byte 0xF9, which is negative as a signed char and would then sort before every
    // Latin letter.
    EXPECT_GT(AfxCompareNoCase(G("ω").c_str(), "Z"), 0);   // bytes compare unsigned
    EXPECT_EQ(CString(G("ΜΑΡΊΑ").c_str()).CompareNoCase(G("μαρία").c_str()), 0);
    EXPECT_TRUE(AfxHasPrefixNoCase(G("Νίκος").c_str(), G("ΝΊ").c_str()));
    // A capital iota with tonos folds to the small one with tonos, while the plain capital folds
    // to the plain small letter and so does not match here.
    EXPECT_FALSE(AfxHasPrefixNoCase(G("Νίκος").c_str(), G("ΝΙ").c_str()));   // accents stay
    EXPECT_TRUE(AfxHasPrefixNoCase("abc", ""));
    EXPECT_FALSE(AfxHasPrefixNoCase("ab", "abc"));
}

TEST(CString, BytesLengthsAndComparisons)
{
    // The length is given, so the NUL is an ordinary byte and the "b" after it is kept.
    const CString withNul("a\0b", 3);
    EXPECT_EQ(withNul.GetLength(), 3);
    EXPECT_EQ(withNul.GetAt(2), 'b');
    EXPECT_EQ(CString((LPCSTR)nullptr), "");
    EXPECT_EQ(CString('-', 3), "---");

    const CString s("abcdef");
    EXPECT_EQ(s.Left(2), "ab");
    // Counts are cut to what is there: too many gives the whole string, a negative one gives
    // nothing, and Mid from beyond the end is empty.
    EXPECT_EQ(s.Left(99), "abcdef");
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Mid(4), "ef");
    EXPECT_EQ(s.Mid(2, 2), "cd");
    EXPECT_EQ(s.Mid(5, 10), "f");
    EXPECT_EQ(s.Mid(9), "");
    EXPECT_EQ(s.Find('d'), 3);
    EXPECT_EQ(s.Find('z'), -1);
    EXPECT_EQ(s.GetAt(6), '\0');   // past the end: no read outside the string

    // Byte order is unsigned: Greek letters sort after Latin ones.
    const CString alpha(G("α").c_str());
    EXPECT_TRUE(CString("z") < alpha);
    EXPECT_GT(alpha.Compare("z"), 0);
    EXPECT_NE(alpha, CString(G("ά").c_str()));   // exact bytes, no accent folding

    CString buf("xy");
    char* p = buf.GetBuffer(10);
    std::strcpy(p, "hello");
    // Writing through the pointer does not tell the string its new length. Without an argument,
    // ReleaseBuffer takes it from the terminating NUL, here 5.
    buf.ReleaseBuffer();
    EXPECT_EQ(buf, "hello");
    buf.GetBuffer(10);
    // GetBuffer kept "hello", so giving a length of 2 cuts it to "he".
    buf.ReleaseBuffer(2);
    EXPECT_EQ(buf, "he");
    buf += 'l';
    buf += "lo";
    EXPECT_EQ("<" + buf + '>', "<hello>");
}

TEST(CString, LoadStringConvertsToCodePage1253)
{
    const StringTemplate strings[] = {{7, "Μάθημα"}, {8, "a\xD0\x96"}};
    ResourceTable table{};
    table.strings = strings;
    table.nStrings = 2;
    // The table in use is shared by the whole program and the one set here lives on this test's
    // stack, so the previous one must be put back before the test returns. The checks in between
    // are EXPECTs, which do not leave the function early.
    const ResourceTable* previous = AfxGetResourceTable();
    AfxSetResourceTable(&table);

    CString s("old");
    EXPECT_TRUE(s.LoadString(7));
    EXPECT_EQ(s.Str(), G("Μάθημα"));
    // A character the code page cannot hold is left out, but the string was found, so loading
    // still succeeds.
    EXPECT_TRUE(s.LoadString(8));
    EXPECT_EQ(s, "a");
    EXPECT_FALSE(s.LoadString(9));
    // A number that is not in the table empties the string instead of leaving the "a" from the
    // load before.
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(AfxFindStringUtf8(9), nullptr);
    AfxSetResourceTable(previous);
}

TEST(NumberConversion, BlanksSignDigitsLow16Bits)
{
    const std::pair<const char*, short> cases[] = {
        {"", 0}, {"42", 42}, {" \t 12", 12}, {"\n5", 0}, {"\r5", 0}, {"+7x", 7}, {"-5", -5},
        {"- 5", 0}, {"12 34", 12}, {"abc", 0}, {"32767", 32767}, {"32768", -32768},
        {"65535", -1}, {"70000", 4464}, {"-32769", 32767}, {"99999999999", -6145},
        {"123456789012345678901234567890", 2770}, {"-123456789012345678901234567890", -2770},
    };
    // Only blanks and tabs are skipped, then one sign and the digits directly after it are read.
    // The result is the low 16 bits as a signed number: 70000 - 65536 = 4464, and 32768 becomes
    // -32768.
    for (auto [text, want] : cases)
        EXPECT_EQ(AfxAtoi16(text), want) << text;
    EXPECT_EQ(AfxAtoi16(nullptr), 0);
}

TEST(Generator, FollowsTheSameSequenceEveryStart)
{
    const int first[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    // There is no seeding here, so these must be the first numbers drawn in the process; an
    // earlier draw would shift them all.
    for (int want : first)
        EXPECT_EQ(AfxRand(), want);
    for (int i = 0; i < 100000; ++i) {
        int r = AfxRand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
    }
}

TEST(TimeSpan, FormatsMinutesAndSeconds)
{
    const struct {
        LONG seconds;
        const char* format;
        const char* want;
    } cases[] = {
        {0, "%M:%S", "00:00"}, {5, "%M:%S", "00:05"}, {75, "%M:%S", "01:15"}, {3599, "%M:%S", "59:59"},
        {3725, "%M:%S", "02:05"}, {90061, "%D %H:%M:%S %%", "1 01:01:01 %"}, {61, "t=%M'%S\"", "t=01'01\""},
    };
    // Each code gives a remainder, not a total: 3725 seconds are 1 hour, 2 minutes and 5 seconds,
    // so "%M:%S" shows 02:05 and the hour is left out. 90061 seconds are one day, hour, minute and
    // second.
    for (const auto& c : cases)
        EXPECT_EQ(CTimeSpan(c.seconds).Format(c.format), c.want) << c.seconds << " " << c.format;
    EXPECT_EQ(CTimeSpan(3725).GetMinutes(), 2);
    EXPECT_EQ(CTimeSpan(3725).GetSeconds(), 5);
}

TEST(TimeSpan, ClockSeamGivesTheCurrentTime)
{
    std::int64_t now = 1000;
    // The clock reads the variable by reference, so adding 75 to it moves time on without any
    // waiting.
    AfxTestSetClock([&] { return now; });
    const CTime start = CTime::GetCurrentTime();
    now += 75;
    EXPECT_EQ((CTime::GetCurrentTime() - start).Format("%M:%S"), "01:15");
    // An empty function brings the system clock back. This has to happen before the variable that
    // the lambda refers to goes out of scope.
    AfxTestSetClock({});
    EXPECT_GT(AfxGetClockSeconds(), 1600000000);   // the system clock again
}

TEST(PtrArray, AddRemoveAndBounds)
{
    int a = 1, b = 2, c = 3;
    CPtrArray arr;
    // The upper bound is the last valid index, one less than the size, hence -1 when empty.
    EXPECT_EQ(arr.GetUpperBound(), -1);
    EXPECT_EQ(arr.Add(&a), 0);
    EXPECT_EQ(arr.Add(&b), 1);
    EXPECT_EQ(arr.Add(&c), 2);
    arr.RemoveAt(1);
    ASSERT_EQ(arr.GetSize(), 2);
    // Removing closes the gap: the third pointer moves from index 2 to index 1.
    EXPECT_EQ(arr[1], &c);
    arr.SetAt(0, &b);
    EXPECT_EQ(arr.GetAt(0), &b);
    EXPECT_EQ(arr.GetAt(2), nullptr);
    // A count past the end is cut to what is left, here the single element at index 1.
    arr.RemoveAt(1, 50);
    EXPECT_EQ(arr.GetSize(), 1);
    arr.RemoveAll();
    EXPECT_EQ(arr.GetSize(), 0);
    EXPECT_EQ(c, 3);   // the objects themselves stay
}

TEST(TextFileReader, ReadsLikeTextModeFgets)
{
    const struct {
        const char* name;
        std::string bytes;
        int nMax;
        // The expected lines in order, up to the first null. With nMax 3, "ab\r\nc" gives "ab",
        // then the CR LF as a lone "\n", then "c".
        std::vector<std::string> reads;
    } cases[] = {
        {"CR LF and lone CR", "ab\r\ncd\re\r", 256, {"ab\n", "cd\re\r"}},
        {"Ctrl+Z ends the file", "ab\ncd\x1A" "ef\n", 256, {"ab\n", "cd"}},
        {"Ctrl+Z first", "\x1A" "ab\n", 256, {}},
        {"at most nMax - 1 bytes", "abcde\n", 3, {"ab", "cd", "e\n"}},
        {"CR LF at the limit", "ab\r\nc", 3, {"ab", "\n", "c"}},
        {"CR CR LF", "a\r\r\n", 256, {"a\r\n"}},
        {"NUL bytes inside", std::string("a\0b\n", 4), 256, {std::string("a\0b\n", 4)}},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.Write("text.txt", c.bytes);
        CTextFileReader reader;
        ASSERT_TRUE(reader.Open(path.c_str()));
        std::vector<std::string> got;
        char buf[256];
        // The filler marks where a read ended, which strlen could not do for a line with a NUL
        // inside. None of the test data contains a "Z".
        std::memset(buf, 'Z', sizeof buf);
        while (char* line = reader.ReadLine(buf, c.nMax)) {
            ASSERT_EQ(line, buf);
            // The read's length: the bytes before its terminating NUL, which
            // is followed by the untouched filler.
            const std::size_t n = (std::size_t)((const char*)std::memchr(buf, 'Z', sizeof buf) - buf) - 1;
            // For "ab\n" the first filler byte is at index 4, after the NUL at 3, so the length is
            // 3.
            got.emplace_back(line, n);
            // Filled again, or a short line would be measured by what a longer one left behind.
            std::memset(buf, 'Z', sizeof buf);
        }
        EXPECT_EQ(got, c.reads);
        // Asking again after the end must not go on reading, for example past a Ctrl+Z.
        EXPECT_EQ(reader.ReadLine(buf, c.nMax), nullptr);   // stays at the end
    }
    CTextFileReader reader;
    // A folder is refused when it is opened, not at the first read.
    EXPECT_FALSE(reader.Open(dir.Path().c_str()));
    EXPECT_FALSE(reader.Open(dir.File("none").c_str()));
}
