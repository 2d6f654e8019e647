// The course file and the help file as built beside the executable: the
// course's structure, its progression of letters, the width of every line in
// the form's line field, the exam's points, and the help topics the program
// can ask for.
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

namespace {

const std::string kCoursePath = std::string(TUTOR_BIN_DIR) + "/vostrel.dat";
const std::string kHelpPath = std::string(TUTOR_BIN_DIR) + "/vostrel.hlp";

// The letter keys of the keyboard picture, row by row (UTF-8).
const char* const kKeyRows[] = {";ςερτυθιοπ", "ασδφγηξκλ", "ζχψωβνμ"};

// Characters a lesson makes available beyond its drill letters (UTF-8): the
// accented vowels, the capitals, the dialytika and the punctuation, each from
// the lesson that teaches it.
const std::map<int, std::string> kLessonExtras = {
    {8, "άέήίόύώ"},
    {10, "ΕΡΤΑΣΔΦΓΖΧΨΩΒΈΆΏ"},   // the left hand's letters, right Shift
    {11, "ΥΘΙΟΠΗΞΚΛΝΜΎΊΌΉ"},    // the right hand's letters, left Shift
    {12, "ϊϋΐΰ"},
    {13, ",.;:"},
    {14, "!?'\""},
};

// By the end of these lessons the drills have covered these letters.
const std::map<int, std::string> kRowsCovered = {
    {2, "ασδφγηξκλ"},
    {5, "ασδφγηξκλςερτυθιοπ"},
    {7, "ασδφγηξκλςερτυθιοπζχψωβνμ"},
};

std::u32string U32(const std::string& utf8)
{
    return QString::fromStdString(utf8).toStdU32String();
}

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

// One line of the built file, split by hand at "#".
struct CourseLine {
    int lineNo;
    std::vector<std::string> fields;  // code-page-1253 bytes
    int lesson = 0, kind = 0, points = 0;
    std::u32string text;
};

bool IsNumber(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class CourseFile : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::ifstream in(kCoursePath, std::ios::binary);
        ASSERT_TRUE(in) << kCoursePath << " was not built";
        std::stringstream ss;
        ss << in.rdbuf();
        raw = ss.str();
        lines.clear();
        std::size_t start = 0;
        int no = 0;
        while (start < raw.size()) {
            std::size_t end = raw.find('\n', start);
            if (end == std::string::npos)
                end = raw.size();
            CourseLine l;
            l.lineNo = ++no;
            const std::string s = raw.substr(start, end - start);
            std::size_t f = 0;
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

    static std::string Where(const CourseLine& l)
    {
        return "line " + std::to_string(l.lineNo) + ": " + Utf8(l.text);
    }

    // The lessons' lines in file order, by lesson number.
    static std::map<int, std::vector<const CourseLine*>> Lessons()
    {
        std::map<int, std::vector<const CourseLine*>> m;
        for (const auto& l : lines)
            if (l.lesson > 0)
                m[l.lesson].push_back(&l);
        return m;
    }

    static std::string raw;
    static std::vector<CourseLine> lines;
};

std::string CourseFile::raw;
std::vector<CourseLine> CourseFile::lines;

TEST_F(CourseFile, HoldsOnlyWellFormedCourseLines)
{
    ASSERT_FALSE(raw.empty());
    EXPECT_EQ(raw.back(), '\n') << "the last line ends with a line feed";
    EXPECT_EQ(raw.find('\r'), std::string::npos) << "lines end with a line feed only";
    for (const auto& l : lines) {
        ASSERT_EQ(l.fields.size(), 4u) << "line " << l.lineNo << " needs lesson#kind#text#points";
        EXPECT_TRUE(IsNumber(l.fields[0]) && IsNumber(l.fields[1]) && IsNumber(l.fields[3]))
            << Where(l);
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
    }
}

TEST_F(CourseFile, LessonsRunFromOneEachADrillThenFiveToEightExercises)
{
    const auto lessons = Lessons();
    ASSERT_GE(lessons.size(), 15u);
    int expected = 1;
    for (const auto& [n, ls] : lessons) {
        EXPECT_EQ(n, expected++) << "lessons are numbered without gaps";
        ASSERT_FALSE(ls.empty());
        EXPECT_EQ(ls.front()->kind, 0) << "lesson " << n << " starts with its drill line";
        const auto drills = std::count_if(ls.begin(), ls.end(), [](auto* l) { return l->kind == 0; });
        EXPECT_EQ(drills, 1) << "lesson " << n;
        const auto exercises = ls.size() - drills;
        EXPECT_GE(exercises, 5u) << "lesson " << n;
        EXPECT_LE(exercises, 8u) << "lesson " << n;
    }
    // A lesson's lines stand together, and the lessons come in order.
    int last = 0;
    for (const auto& l : lines) {
        if (l.lesson == 0)
            continue;
        EXPECT_TRUE(l.lesson == last || l.lesson == last + 1) << Where(l);
        last = l.lesson;
    }
}

TEST_F(CourseFile, DrillLinesHoldKeysOfTheKeyboardPicture)
{
    std::u32string keys;
    for (const char* row : kKeyRows)
        keys += U32(row);
    for (const auto& l : lines) {
        if (l.lesson == 0 || l.kind != 0)
            continue;
        std::set<char32_t> distinct(l.text.begin(), l.text.end());
        EXPECT_GE(distinct.size(), 2u) << Where(l) << ": a drill needs two different letters";
        for (char32_t c : l.text)
            EXPECT_NE(keys.find(c), std::u32string::npos)
                << Where(l) << ": " << Utf8(std::u32string(1, c)) << " has no key on the picture";
        EXPECT_GE(l.points, 20) << Where(l);
        EXPECT_LE(l.points, 40) << Where(l);
    }
}

TEST_F(CourseFile, ExercisesUseOnlyWhatTheLessonsHaveTaught)
{
    std::set<char32_t> taught = {U' '};
    for (const auto& [n, ls] : Lessons()) {
        std::set<char32_t> fresh;
        for (char32_t c : ls.front()->text)
            fresh.insert(c);
        if (auto e = kLessonExtras.find(n); e != kLessonExtras.end())
            for (char32_t c : U32(e->second))
                fresh.insert(c);
        for (auto it = fresh.begin(); it != fresh.end();)
            it = taught.count(*it) ? fresh.erase(it) : std::next(it);
        taught.insert(fresh.begin(), fresh.end());

        if (auto r = kRowsCovered.find(n); r != kRowsCovered.end()) {
            for (char32_t c : U32(r->second)) {
                EXPECT_TRUE(taught.count(c)) << "by lesson " << n << " the drills teach "
                                             << Utf8(std::u32string(1, c));
            }
        }

        for (const auto* l : ls) {
            if (l->kind == 0)
                continue;
            bool practisesNew = fresh.empty();
            for (char32_t c : l->text) {
                EXPECT_TRUE(taught.count(c)) << "lesson " << n << ", " << Where(*l) << ": "
                                             << Utf8(std::u32string(1, c)) << " is not taught yet";
                practisesNew = practisesNew || fresh.count(c);
            }
            EXPECT_TRUE(practisesNew) << "lesson " << n << ", " << Where(*l)
                                      << " uses none of the lesson's new characters";
        }
    }
    for (const auto& l : lines) {
        if (l.lesson != 0)
            continue;
        for (char32_t c : l.text) {
            EXPECT_TRUE(taught.count(c)) << "exam, " << Where(l) << ": "
                                         << Utf8(std::u32string(1, c)) << " is never taught";
        }
    }
}

TEST_F(CourseFile, EveryLineFitsTheLineFieldOfTheForm)
{
    // Edit 119 is 221 dialog units wide, 1.75 pixels each, less its frame.
    const double limit = 221 * 1.75 - 10;
    QFont templateFont(QStringLiteral("DejaVu Sans"));
    {
        QFontMetrics probe(templateFont);
        templateFont.setPointSizeF(8.0 * 96.0 / probe.fontDpi());  // 8 points at 96 DPI
    }
    QFont windowFont(QStringLiteral("DejaVu Sans"));
    windowFont.setPixelSize(11);
    for (const QFont& font : {templateFont, windowFont}) {
        ASSERT_EQ(QFontInfo(font).family(), QStringLiteral("DejaVu Sans")) << "the font is missing";
        QFontMetrics fm(font);
        for (const auto& l : lines) {
            if (l.kind == 0 && l.lesson != 0)
                continue;  // drill lines are never shown
            const int w = fm.horizontalAdvance(QString::fromStdU32String(l.text));
            EXPECT_LE(w, limit) << Where(l) << " is " << w << " pixels wide";
        }
    }
}

TEST_F(CourseFile, ExamHasEightToTwelveExercisesWorthOneHundred)
{
    int count = 0, total = 0;
    for (const auto& l : lines) {
        if (l.lesson != 0)
            continue;
        ++count;
        EXPECT_EQ(l.kind, 1) << Where(l);
        EXPECT_GT(l.points, 0) << Where(l);
        total += l.points;
    }
    EXPECT_GE(count, 8);
    EXPECT_LE(count, 12);
    EXPECT_EQ(total, 100);
}

TEST_F(CourseFile, LoadsIntoOneEntryPerLine)
{
    CPtrArray list;
    ASSERT_TRUE(ReadCourseFile(kCoursePath.c_str(), list));
    ASSERT_EQ(list.GetSize(), (int)lines.size());
    for (int i = 0; i < list.GetSize(); ++i) {
        const auto* e = static_cast<const ExerciseEntry*>(list.GetAt(i));
        const auto& l = lines[i];
        EXPECT_EQ(e->lesson, l.lesson - 1) << Where(l);
        EXPECT_EQ(e->isDrill, l.kind == 0 ? 1 : 0) << Where(l);
        EXPECT_EQ(e->points, l.points) << Where(l);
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
        const std::string anchor = "id=\"" + id + "\"";
        const std::size_t at = html.find(anchor);
        EXPECT_NE(at, std::string::npos) << id << " has no topic";
        EXPECT_EQ(html.find(anchor, at + 1), std::string::npos) << id << " is there twice";
    }
    // The contents at the top lead to every topic of the file.
    std::size_t pos = firstTopic;
    while ((pos = html.find("id=\"", pos)) != std::string::npos) {
        pos += 4;
        const std::string id = html.substr(pos, html.find('"', pos) - pos);
        EXPECT_NE(contents.find("href=\"#" + id + "\""), std::string::npos)
            << "the contents have no link to " << id;
    }
}

}  // namespace
