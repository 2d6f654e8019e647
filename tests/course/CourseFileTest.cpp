// The course file and the help file as built beside the executable: the
// course's structure, the pace at which it brings new keys and practises
// them, its words, its volume, the width of every line in the form's line
// field, the exam, and the help topics the program can ask for.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/ExerciseEntry.h"
#include "framework/afx.h"
#include "framework/afxres.h"
#include "guide/KeyboardLayout.h"

namespace {

const std::string kCoursePath = std::string(TUTOR_BIN_DIR) + "/vostrel.dat";
const std::string kCourseSource = std::string(TUTOR_SOURCE_DIR) + "/course/vostrel.txt";
const std::string kHelpPath = std::string(TUTOR_BIN_DIR) + "/vostrel.hlp";
const std::string kDictionary = "/usr/share/hunspell/el_GR.dic";

// The unsigned loop variable keeps bytes from 0x80 up from turning negative before the lookup. One
// byte gives one code point, so the length of a decoded text is also its length in the built file.
std::u32string U32FromCp1253(const std::string& bytes)
{
    std::u32string out;
    for (unsigned char b : bytes)
        out.push_back(AfxCp1253ToUnicode(b));
    return out;
}

std::string Utf8(const std::u32string& s)
{
    return QString::fromStdU32String(s).toStdString();
}

std::string Utf8(char32_t c)
{
    return Utf8(std::u32string(1, c));
}

// The keys that type a character on the Greek layout: its letter key (a
// capital is its small letter with the Shift the finger table gives it), the
// accent key for the tonos, the dialytika (Shift and the accent key) for the
// dialytika, both for a letter with both; a sign is a key of its own, with
// its Shift. The Shift keys are named, the rest are the characters.
const std::u32string kLeftShift = U"left Shift", kRightShift = U"right Shift";
// These are the spacing signs, which a drill can hold on their own. The combining marks U+0301 and
// U+0308 that decomposition yields are mapped onto them in KeysOf.
const std::u32string kAccent = U"\u0384", kDialytika = U"\u00A8";

// Gives an empty string both for a character outside code page 1253 and for one the finger table
// lists without a Shift; KeysOf then adds no Shift key.
std::u32string ShiftKey(char32_t c)
{
    BYTE b = 0;
    if (!AfxUnicodeToCp1253(c, &b))
        return {};
    switch (LookupFinger(b).nShiftSide) {
    case 1: return kLeftShift;
    case 2: return kRightShift;
    default: return {};
    }
}

// Works on the canonical decomposition, base letter first and marks after it. So ά gives α and the
// accent key, while ΐ gives ι, the dialytika, the left Shift and the accent key. The character
// must not be null-length input: d[0] is read without a check, which holds because one code point
// always decomposes to at least one.
std::set<std::u32string> KeysOf(char32_t c)
{
    // Form D leaves U+0384 and U+00A8 whole, as their decompositions are compatibility ones. A
    // lone accent in a drill therefore yields the same key as the accent of ά.
    const std::u32string d = QString::fromStdU32String(std::u32string(1, c))
                                 .normalized(QString::NormalizationForm_D)
                                 .toStdU32String();
    std::set<std::u32string> keys;
    const char32_t base = d[0];
    const std::u32string shift = ShiftKey(base);
    if (!shift.empty())
        keys.insert(shift);
    // A capital shares the key of its small letter, but ς stays apart from σ, since Σ lowers to σ
    // and ς is already small.
    keys.insert(std::u32string(1, QChar::toLower(base)));
    // The dialytika brings the left Shift with it whatever the base letter needs. A mark other
    // than these two is kept as a key of its own, so it shows up as untaught instead of vanishing.
    for (char32_t m : d.substr(1)) {
        if (m == 0x0301)
            keys.insert(kAccent);
        else if (m == 0x0308)
            keys.insert(kDialytika), keys.insert(kLeftShift);
        else
            keys.insert(std::u32string(1, m));
    }
    return keys;
}

// The length test keeps out the named Shift keys, whose first character is a letter too.
bool IsLetterKey(const std::u32string& k)
{
    return k.size() == 1 && QChar::isLetter(k[0]);
}

// Letters and the accent (0), the Shift keys (1), the dialytika (2), signs (3).
int KindOf(const std::u32string& k)
{
    if (IsLetterKey(k) || k == kAccent)
        return 0;
    if (k == kLeftShift || k == kRightShift)
        return 1;
    return k == kDialytika ? 2 : 3;
}

// True when decomposition splits the character and it begins with a letter. The combined sign
// U+0385 also splits, but into a dialytika and an accent, so it does not count.
bool IsAccentedLetter(char32_t c)
{
    const QString d = QString::fromStdU32String(std::u32string(1, c)).normalized(QString::NormalizationForm_D);
    return d.size() > 1 && d[0].isLetter();
}

std::string Names(const std::set<std::u32string>& keys)
{
    std::string out;
    for (const auto& k : keys)
        out += (out.empty() ? "" : " ") + Utf8(k);
    return out;
}

// The words of a line: cut at spaces, without the punctuation around them
// (an elided word keeps its letters: "μ' αρέσει" gives μ and αρέσει).
std::vector<std::u32string> Words(const std::u32string& text)
{
    std::vector<std::u32string> out;
    std::u32string w;
    // Ends the current word. Punctuation goes from both ends only, so a sign inside a word stays,
    // and a run made of signs alone yields no word. With two spaces in a row w is empty and
    // nothing is added.
    auto flush = [&] {
        const std::u32string strip = U",.;:\"'!?()«»";
        std::size_t a = 0, b = w.size();
        while (a < b && strip.find(w[a]) != std::u32string::npos)
            ++a;
        while (b > a && strip.find(w[b - 1]) != std::u32string::npos)
            --b;
        if (b > a)
            out.push_back(w.substr(a, b - a));
        w.clear();
    };
    for (char32_t c : text) {
        if (c == U' ')
            flush();
        else
            w.push_back(c);
    }
    // The last word has no space after it and would be lost without this call.
    flush();
    return out;
}

// Case mapping turns a closing Σ into σ, so the final form is put back by hand: ΛΟΓΟΣ gives λογος,
// not λογοσ. A single Σ stays σ, and a word that already ended in small σ is left as written.
std::u32string Lower(const std::u32string& w)
{
    std::u32string s = QString::fromStdU32String(w).toLower().toStdU32String();
    if (s.size() > 1 && s.back() == U'σ' && w.back() == U'Σ')
        s.back() = U'ς';
    return s;
}

// The word forms of the Greek hunspell dictionary (ISO-8859-7; its list
// holds every form, the affix file adds none that the course needs).
const std::set<std::u32string>& Dictionary()
{
    // Filled on the first call and kept for the rest of the run. If the dictionary can't be opened
    // the reads fail and the set stays empty, which the word test catches by its size check.
    static std::set<std::u32string> words = [] {
        std::set<std::u32string> set;
        std::ifstream in(kDictionary, std::ios::binary);
        std::string line;
        std::getline(in, line);  // the number of words
        while (std::getline(in, line)) {
            // Whatever follows a slash is affix flags, not part of the word. Without a slash, find
            // gives npos and the whole line is kept.
            line = line.substr(0, line.find('/'));
            while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
                line.pop_back();
            std::u32string w;
            for (unsigned char b : line) {
                // In ISO-8859-7 the Greek bytes lie 0x2D0 below their Unicode values: 0xE1 becomes
                // 0x3B1, α. The three bytes left out are signs in that range which have the same
                // value in Unicode.
                const bool greek = b >= 0xB4 && b != 0xB7 && b != 0xBB && b != 0xBD;
                w.push_back(greek ? char32_t(b) + 0x2D0 : char32_t(b));
            }
            if (!w.empty())
                set.insert(w);
        }
        return set;
    }();
    return words;
}

// The word is tried as written first, so a name listed with a capital is found. The small form
// then covers an ordinary word that is capitalised at the start of a sentence.
bool Known(const std::u32string& w)
{
    const auto& dict = Dictionary();
    return dict.count(w) || dict.count(Lower(w));
}

// One line of the built file, split by hand at "#".
struct CourseLine {
    int lineNo;        // in the built file
    int sourceLineNo;  // in vostrel.txt, 0 when unknown
    std::vector<std::string> fields;  // code-page-1253 bytes
    // Lesson 0 is the exam and kind 0 a drill. These and the text are filled only when the line
    // splits into four fields; otherwise they keep their defaults.
    int lesson = 0, kind = 0, points = 0;
    std::u32string text;
};

// Stricter than atoi, which reads the fields below: a sign, a space or an empty field is refused
// here, where atoi would still return some number.
bool IsNumber(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Loads the built course once for all its tests and splits it without the program's own reader, so
// that reader can be compared with it. The tests share raw and lines and only read them. Lessons,
// Typed and NewKeys derive their views anew on each call, and Where puts a line's origin into
// failure messages.
class CourseFile : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::ifstream in(kCoursePath, std::ios::binary);
        ASSERT_TRUE(in) << kCoursePath << " was not built";
        std::stringstream ss;
        ss << in.rdbuf();
        raw = ss.str();

        // The lines of the source that reach the built file, in order.
        std::vector<int> sourceLines;
        std::ifstream src(kCourseSource);
        std::string s;
        for (int no = 1; std::getline(src, s); ++no) {
            const auto first = s.find_first_not_of(" \t");
            // Blank lines and lines whose first visible characters are // are skipped. The
            // numbering in messages is right only while the build drops exactly these.
            if (first != std::string::npos && s.compare(first, 2, "//") != 0)
                sourceLines.push_back(no);
        }

        lines.clear();
        std::size_t start = 0;
        int no = 0;
        // The closing line feed does not produce an extra empty line: "a\nb\n" gives two lines. A
        // last line without a line feed is still read.
        while (start < raw.size()) {
            std::size_t end = raw.find('\n', start);
            if (end == std::string::npos)
                end = raw.size();
            CourseLine l;
            l.lineNo = ++no;
            l.sourceLineNo = no <= (int)sourceLines.size() ? sourceLines[no - 1] : 0;
            const std::string s = raw.substr(start, end - start);
            std::size_t f = 0;
            // The test is <= and not <, so that an empty last field counts: "1#0#x#" gives four
            // fields, and an empty line gives one.
            while (f <= s.size()) {
                std::size_t h = s.find('#', f);
                if (h == std::string::npos)
                    h = s.size();
                l.fields.push_back(s.substr(f, h - f));
                f = h + 1;
            }
            if (l.fields.size() == 4) {
                l.lesson = std::atoi(l.fields[0].c_str());
                l.kind = std::atoi(l.fields[1].c_str());
                l.points = std::atoi(l.fields[3].c_str());
                l.text = U32FromCp1253(l.fields[2]);
            }
            lines.push_back(l);
            start = end + 1;
        }
    }

    // "lesson 3, vostrel.txt line 52: text" (the exam: "exam, ...").
    static std::string Where(const CourseLine& l)
    {
        std::string w = l.lesson == 0 ? "exam, " : "lesson " + std::to_string(l.lesson) + ", ";
        if (l.sourceLineNo)
            w += "vostrel.txt line " + std::to_string(l.sourceLineNo);
        else
            w += "vostrel.dat line " + std::to_string(l.lineNo);
        return w + ": " + Utf8(l.text);
    }

    // The lessons' lines in file order, by lesson number.
    static std::map<int, std::vector<const CourseLine*>> Lessons()
    {
        // The map sorts by lesson number and groups lines that may stand apart in the file. The
        // pointers lead into lines and hold as long as that vector is not changed.
        std::map<int, std::vector<const CourseLine*>> m;
        for (const auto& l : lines)
            if (l.lesson > 0)
                m[l.lesson].push_back(&l);
        return m;
    }

    // The lines that are typed: the numbered exercises and the exam.
    static std::vector<const CourseLine*> Typed()
    {
        std::vector<const CourseLine*> v;
        for (const auto& l : lines)
            if (l.lesson == 0 || l.kind != 0)
                v.push_back(&l);
        return v;
    }

    // The keys each lesson's drill brings for the first time.
    static std::map<int, std::set<std::u32string>> NewKeys()
    {
        // Walks the lessons in ascending order with the set of keys taught so far; the space
        // counts as known from the start. Only a lesson's first line is looked at, and only if it
        // is a drill.
        std::map<int, std::set<std::u32string>> m;
        std::set<std::u32string> taught = {U" "};
        for (const auto& [n, ls] : Lessons()) {
            // Creates the entry even when the lesson brings nothing new, so callers can use at()
            // with any lesson number.
            auto& fresh = m[n];
            if (ls.front()->kind == 0)
                for (char32_t c : ls.front()->text)
                    for (const auto& k : KeysOf(c))
                        if (!taught.count(k))
                            fresh.insert(k);
            taught.insert(fresh.begin(), fresh.end());
        }
        return m;
    }

    static std::string raw;
    static std::vector<CourseLine> lines;
};

std::string CourseFile::raw;
std::vector<CourseLine> CourseFile::lines;

TEST_F(CourseFile, HoldsOnlyWellFormedCourseLines)
{
    // Must stop the test: back() on an empty string is undefined, and so would be lines.back() at
    // the end.
    ASSERT_FALSE(raw.empty());
    EXPECT_EQ(raw.back(), '\n') << "the last line ends with a line feed";
    EXPECT_EQ(raw.find('\r'), std::string::npos) << "lines end with a line feed only";
    for (const auto& l : lines) {
        // An assertion that ends the test here, because the checks after it index fields 0 to 3.
        ASSERT_EQ(l.fields.size(), 4u) << "line " << l.lineNo << " needs lesson#kind#text#points";
        EXPECT_TRUE(IsNumber(l.fields[0]) && IsNumber(l.fields[1]) && IsNumber(l.fields[3]))
            << Where(l);
        // The 4 stands for the three # signs and the line feed, so the fields together may take at
        // most 250 bytes.
        EXPECT_LT(l.fields[0].size() + l.fields[1].size() + l.fields[2].size() + l.fields[3].size() + 4,
                  255u)
            << Where(l) << " is longer than one read";
        const std::u32string& t = l.text;
        ASSERT_FALSE(t.empty()) << Where(l);
        EXPECT_NE(t.front(), U' ') << Where(l) << " starts with a space";
        EXPECT_NE(t.back(), U' ') << Where(l) << " ends with a space";
        EXPECT_EQ(t.find(U"  "), std::u32string::npos) << Where(l) << " has two spaces";
        for (char32_t c : t)
            EXPECT_TRUE(c >= 0x20 && c != 0x7F && c != 0) << Where(l) << " holds a control byte";
        EXPECT_TRUE(l.kind == 0 || l.kind == 1) << Where(l);
        // Drill lines are exempt from the length limit, as they are not typed as a line.
        if (l.lesson == 0 || l.kind != 0) {
            EXPECT_LE(t.size(), 60u) << Where(l) << " is longer than 60 characters";
        }
    }
    EXPECT_EQ(lines.back().lesson, 0) << "the exam comes last";
}

TEST_F(CourseFile, LessonsRunFromOneEachADrillThenFiveToTwentyFiveExercises)
{
    const auto lessons = Lessons();
    ASSERT_GE(lessons.size(), 10u);
    int expected = 1;
    for (const auto& [n, ls] : lessons) {
        EXPECT_EQ(n, expected++) << "lessons are numbered without gaps";
        ASSERT_FALSE(ls.empty());
        EXPECT_EQ(ls.front()->kind, 0) << Where(*ls.front()) << ": a lesson starts with its drill line";
        // One drill in all, together with the check that the first line is a drill, means that the
        // remaining lines are all exercises.
        const auto drills = std::count_if(ls.begin(), ls.end(), [](auto* l) { return l->kind == 0; });
        EXPECT_EQ(drills, 1) << "lesson " << n << " has " << drills << " drill lines";
        const auto exercises = ls.size() - drills;
        EXPECT_GE(exercises, 5u) << "lesson " << n << " has " << exercises << " exercises";
        EXPECT_LE(exercises, 25u) << "lesson " << n << " has " << exercises << " exercises";
    }
    // A lesson's lines stand together, and the lessons come in order.
    int last = 0;
    // Lessons() groups by number and so hides the order in the file, which is checked here. With
    // last starting at 0 the first lesson has to be 1; 1, 1, 2 passes, while 1, 3 and 1, 2, 1
    // fail.
    for (const auto& l : lines) {
        if (l.lesson == 0)
            continue;
        EXPECT_TRUE(l.lesson == last || l.lesson == last + 1) << Where(l) << " is out of order";
        last = l.lesson;
    }
}

TEST_F(CourseFile, DrillLinesHoldCharactersTheHandsCanShow)
{
    for (const auto& l : lines) {
        if (l.lesson == 0 || l.kind != 0)
            continue;
        std::set<char32_t> distinct(l.text.begin(), l.text.end());
        EXPECT_GE(distinct.size(), 2u) << Where(l) << ": a drill needs two different characters";
        for (char32_t c : l.text) {
            BYTE b = 0;
            // The conversion comes first because b means something only when it succeeds. An
            // accented letter may lack a finger, as it is typed with more than one key.
            const bool fingered = AfxUnicodeToCp1253(c, &b) && LookupFinger(b).nFinger != 0;
            EXPECT_TRUE(c != U' ' && (fingered || IsAccentedLetter(c)))
                << Where(l) << ": " << Utf8(c) << " has no finger in the finger table";
        }
        EXPECT_GE(l.points, 20) << Where(l);
        EXPECT_LE(l.points, 40) << Where(l);
    }
}

TEST_F(CourseFile, NothingIsTypedBeforeTheDrillThatTeachesIt)
{
    std::set<std::u32string> taught = {U" "};
    const auto fresh = NewKeys();
    for (const auto& [n, ls] : Lessons()) {
        // The lesson's own new keys are added before its exercises are checked, so they may use
        // what their drill has just brought, but nothing from a later one.
        taught.insert(fresh.at(n).begin(), fresh.at(n).end());
        for (const auto* l : ls) {
            if (l->kind == 0)
                continue;
            // When the key is the character itself the message names it once; otherwise it names
            // both, as in "ά needs" followed by the accent.
            for (char32_t c : l->text)
                for (const auto& k : KeysOf(c))
                    EXPECT_TRUE(taught.count(k))
                        << Where(*l) << ": " << Utf8(c)
                        << (k == std::u32string(1, c) ? "" : " needs " + Utf8(k) + ", which")
                        << " no drill has taught yet";
        }
    }
    // By now taught holds the keys of all the lessons, so the exam may use any of them wherever
    // its lines stand.
    for (const auto* l : Typed()) {
        if (l->lesson != 0)
            continue;
        for (char32_t c : l->text)
            for (const auto& k : KeysOf(c))
                EXPECT_TRUE(taught.count(k)) << Where(*l) << ": " << Utf8(c) << " is never taught";
    }
}

TEST_F(CourseFile, EveryLessonBringsFewNewKeysAndPractisesEachOfThem)
{
    const auto fresh = NewKeys();
    const auto lessons = Lessons();
    const std::u32string homeRow = U"ασδφγηξκλ\u0384";
    std::set<std::u32string> all;
    int homeRowLessons = 0, accentLesson = 0;
    for (const auto& [n, keys] : fresh) {
        all.insert(keys.begin(), keys.end());
        const bool letters = std::any_of(keys.begin(), keys.end(), IsLetterKey);
        // The emptiness check is needed because all_of is true for an empty set, and a lesson
        // without new keys would count as a home row lesson.
        const bool home = !keys.empty() && std::all_of(keys.begin(), keys.end(), [&](const auto& k) {
            return k.size() == 1 && homeRow.find(k[0]) != std::u32string::npos;
        });
        homeRowLessons += home;
        if (keys.count(kAccent))
            accentLesson = n;
        // The home row may take two lessons of five keys; a lesson of signs
        // (Shift, dialytika, punctuation) brings no letter.
        EXPECT_GE(keys.size(), letters ? 2u : 1u) << "lesson " << n << " brings " << Names(keys);
        // A lesson counts as home row only if all its new keys are in that row, the accent
        // included. One key from elsewhere lowers the limit from five to four.
        EXPECT_LE(keys.size(), home ? 5u : 4u) << "lesson " << n << " brings " << Names(keys);
        std::set<int> kinds;
        for (const auto& k : keys)
            kinds.insert(KindOf(k));
        // A drill with ϊ also needs the left Shift. Unless an earlier lesson has taught that
        // Shift, the drill brings two kinds and fails here.
        EXPECT_LE(kinds.size(), 1u) << "lesson " << n << " brings " << Names(keys)
                                    << ": the capitals, the dialytika and the punctuation each have lessons of their own";
        // Each new key is typed at least 15 times in the lesson's exercises.
        for (const auto& k : keys) {
            // Counts characters that use the key, at most one per character: "άλλα" adds 2 for α,
            // 2 for λ and 1 for the accent. The drill line itself does not count.
            int count = 0;
            for (const auto* l : lessons.at(n))
                if (l->kind != 0)
                    for (char32_t c : l->text)
                        count += KeysOf(c).count(k) ? 1 : 0;
            EXPECT_GE(count, 15) << "lesson " << n << " (" << Where(*lessons.at(n).front()) << ") types "
                                 << Utf8(k) << " " << count << " times in its exercises";
        }
    }
    EXPECT_LE(homeRowLessons, 2) << "the home row takes at most two lessons";
    // accentLesson is still 0 when no drill brings the accent, so the lower bound catches that
    // case too.
    EXPECT_TRUE(accentLesson >= 1 && accentLesson <= 3) << "the accent comes in lesson " << accentLesson;
    // Every letter, both Shift keys, the dialytika and the punctuation.
    for (char32_t c : std::u32string(U"ασδφγηξκλ\u0384ςερτυθιοπζχψωβνμ,.;:\"\u00A8"))
        EXPECT_TRUE(all.count(std::u32string(1, c))) << "no drill teaches " << Utf8(c);
    EXPECT_TRUE(all.count(kLeftShift) && all.count(kRightShift)) << "no drill teaches the capitals";
}

TEST_F(CourseFile, WordsAreGreekWordsOfTheDictionary)
{
    // Checked first, since an empty dictionary would make every word unknown and bury the real
    // cause in a long list.
    ASSERT_GT(Dictionary().size(), 100000u) << kDictionary << " is missing (hunspell-el)";
    int words = 0;
    std::vector<std::string> unknown;
    for (const auto* l : Typed())
        for (const auto& w : Words(l->text)) {
            ++words;
            if (!Known(w))
                unknown.push_back(Utf8(w) + " (" + Where(*l) + ")");
        }
    ASSERT_GT(words, 0);
    std::string list;
    for (const auto& u : unknown)
        list += "\n  " + u;
    // Three percent in whole numbers: with 2000 words, 60 unknown ones pass and 61 fail. Repeats
    // count each time, on both sides.
    EXPECT_LE(unknown.size() * 100, words * 3u)
        << unknown.size() << " of " << words << " words are not in the dictionary:" << list;
}

TEST_F(CourseFile, HoldsSeventeenThousandCharactersAndAThousandWords)
{
    std::size_t chars = 0;
    std::set<std::u32string> distinct;
    for (const auto* l : Typed()) {
        // Spaces are included, as they are typed too. The distinct words are compared in small
        // letters, so Καλή and καλή are one word.
        chars += l->text.size();
        for (const auto& w : Words(l->text))
            distinct.insert(Lower(w));
    }
    EXPECT_GE(chars, 17000u) << "characters to type in the exercises and the exam";
    EXPECT_GE(distinct.size(), 1000u) << "distinct words";
}

TEST_F(CourseFile, EveryLineFitsTheLineFieldOfTheForm)
{
    // Edit 119 is 221 dialog units wide, 1.75 pixels each, less its frame.
    const double limit = 221 * 1.75 - 10;
    QFont templateFont(QStringLiteral("DejaVu Sans"));
    {
        QFontMetrics probe(templateFont);
        // Cancels the screen's own DPI so that widths come out alike on any machine: 768 / 96
        // gives 8 points, 768 / 72 gives about 10.67, and both are the same size in pixels.
        templateFont.setPointSizeF(8.0 * 96.0 / probe.fontDpi());  // 8 points at 96 DPI
    }
    QFont windowFont(QStringLiteral("DejaVu Sans"));
    windowFont.setPixelSize(11);
    for (const QFont& font : {templateFont, windowFont}) {
        // QFontInfo tells which face is really used. With a substitute the widths below would say
        // nothing about the form.
        ASSERT_EQ(QFontInfo(font).family(), QStringLiteral("DejaVu Sans")) << "the font is missing";
        QFontMetrics fm(font);
        for (const auto* l : Typed()) {
            const int w = fm.horizontalAdvance(QString::fromStdU32String(l->text));
            // The limit works out at 376.75, so 376 pixels pass and 377 do not. The line has to
            // fit in both fonts.
            EXPECT_LE(w, limit) << Where(*l) << " is " << w << " pixels wide";
        }
    }
}

TEST_F(CourseFile, ExamHasEightToTwelveExercisesWorthOneHundredCoveringTheSigns)
{
    int count = 0, total = 0;
    std::set<std::u32string> keys;
    for (const auto& l : lines) {
        if (l.lesson != 0)
            continue;
        ++count;
        EXPECT_EQ(l.kind, 1) << Where(l);
        EXPECT_GT(l.points, 0) << Where(l);
        total += l.points;
        for (char32_t c : l.text) {
            // The signs are looked for as keys and not as characters, so the accent of any ά and
            // the Shift of any capital are enough.
            const auto k = KeysOf(c);
            keys.insert(k.begin(), k.end());
        }
    }
    EXPECT_GE(count, 8);
    EXPECT_LE(count, 12);
    EXPECT_EQ(total, 100);
    EXPECT_TRUE(keys.count(kLeftShift) && keys.count(kRightShift)) << "the exam has capitals with either Shift";
    EXPECT_TRUE(keys.count(kAccent)) << "the exam has accents";
    EXPECT_TRUE(keys.count(kDialytika)) << "the exam has the dialytika";
    int marks = 0;
    for (const char32_t* m : {U",", U".", U";", U":", U"\""})
        marks += keys.count(m) ? 1 : 0;
    EXPECT_GE(marks, 3) << "the exam has three punctuation marks";
}

TEST_F(CourseFile, LoadsIntoOneEntryPerLine)
{
    CPtrArray list;
    ASSERT_TRUE(ReadCourseFile(kCoursePath.c_str(), list));
    // Has to stop the test on a difference, because the loop uses one index for both lists.
    ASSERT_EQ(list.GetSize(), (int)lines.size());
    for (int i = 0; i < list.GetSize(); ++i) {
        const auto* e = static_cast<const ExerciseEntry*>(list.GetAt(i));
        const auto& l = lines[i];
        // The program counts lessons from 0, so lesson 1 is stored as 0 and the exam's 0 as -1.
        EXPECT_EQ(e->lesson, l.lesson - 1) << Where(l);
        EXPECT_EQ(e->isDrill, l.kind == 0 ? 1 : 0) << Where(l);
        EXPECT_EQ(e->points, l.points) << Where(l);
        // Compares the code page bytes as they are in the file, with the length given so that the
        // comparison does not end at a null byte.
        EXPECT_EQ(std::string((LPCSTR)e->text, e->text.GetLength()), l.fields[2]) << Where(l);
    }
    FreeCourseEntries(list);
}

TEST(HelpFile, HasTheContentsAndEveryTopicTheProgramAsksFor)
{
    std::ifstream in(kHelpPath, std::ios::binary);
    ASSERT_TRUE(in) << kHelpPath << " was not built";
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string html = ss.str();
    // Invalid bytes turn into replacement characters when decoded, so the text converted back
    // would differ from the file.
    EXPECT_TRUE(QString::fromUtf8(html.data(), (int)html.size()).toUtf8().toStdString() == html)
        << "the help file is UTF-8";
    EXPECT_NE(html.find("charset=utf-8"), std::string::npos);

    std::vector<unsigned long> topics;
    for (unsigned long t : {100, 101, 102, 103, 104, 105, 110, 111})
        topics.push_back(HID_BASE_RESOURCE + t);  // the forms and dialogs
    for (unsigned long id : {102, 104, 105, 106, 115, 120, 121, 122, 123, 135, 136})
        topics.push_back(HID_BASE_COMMAND + id);  // buttons, fields, lists, pictures
    for (unsigned long id = 125; id <= 134; ++id)
        topics.push_back(HID_BASE_COMMAND + id);  // the statistics
    for (unsigned long id : {32768, 32769, 32772, 32780})
        topics.push_back(HID_BASE_COMMAND + id);  // the menu commands

    const std::size_t firstTopic = html.find("id=\"HID");
    ASSERT_NE(firstTopic, std::string::npos);
    const std::string contents = html.substr(0, firstTopic);
    for (unsigned long t : topics) {
        const std::string id = "HID" + std::to_string(t);
        // The closing quote belongs to the search text; without it HID1 would also be found in
        // HID10.
        const std::string anchor = "id=\"" + id + "\"";
        const std::size_t at = html.find(anchor);
        EXPECT_NE(at, std::string::npos) << id << " has no topic";
        // If the topic was not found, at + 1 wraps round to 0 and the second search fails as well,
        // so an absent topic is reported once and not as a duplicate.
        EXPECT_EQ(html.find(anchor, at + 1), std::string::npos) << id << " is there twice";
    }
    // The contents at the top lead to every topic of the file.
    std::size_t pos = firstTopic;
    // Goes through the ids actually in the file, beyond the list above, so a topic the list does
    // not name needs its link in the contents too. Adding 4 steps past id=" to the name and also
    // moves the next search forward.
    while ((pos = html.find("id=\"", pos)) != std::string::npos) {
        pos += 4;
        const std::string id = html.substr(pos, html.find('"', pos) - pos);
        EXPECT_NE(contents.find("href=\"#" + id + "\""), std::string::npos)
            << "the contents have no link to " << id;
    }
}

}  // namespace
