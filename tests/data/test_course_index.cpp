// The course's queries: lessons, their lines, drill lines and numbered
// exercises, the exam and its total, straight from the exercise list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CourseIndex.h"

namespace {

// An exercise list made from course lines as the course file gives them.
class Course {
public:
    explicit Course(const std::vector<std::string>& lines)
    {
        for (const std::string& line : lines) {
            std::string buf = line;
            if (ExerciseEntry* e = ParseCourseLine(buf.data()))
                m_list.Add(e);
        }
        m_index.Build(m_list);
    }
    ~Course() { FreeCourseEntries(m_list); }
    Course(const Course&) = delete;
    Course& operator=(const Course&) = delete;

    CPtrArray m_list;
    CourseIndex m_index;
};

std::string TextOf(const ExerciseEntry* e)
{
    return e ? std::string(e->text) : std::string("(none)");
}

// Lesson 1 with its drill first, lesson 2 with a drill line after its first
// exercise and a second drill line, lesson 3 without a drill, lesson 5 only
// (lesson 4 empty), exam lines spread among them, and a line of no lesson.
const std::vector<std::string> kCourse = {
    "1#0#asdf#3",     "1#1#a1#0",  "0#1#x1#10",  "1#1#a2#0",   "2#1#b1#0", "2#0#jkl#5",
    "2#1#b2#0",       "2#0#zz#9",  "0#1#x2#20",  "3#1#c1#0",   "3#1#c2#0", "-3#1#lost#4",
    "5#1#e1#0",       "0#1#x3#30",
};

struct PracticeCase {
    int nLesson;
    int nPos;
    const char* text;
};

class PracticeExerciseTest : public ::testing::TestWithParam<PracticeCase> {};

TEST_P(PracticeExerciseTest, PositionNamesTheDrillOrANumberedExercise)
{
    const Course c(kCourse);
    const PracticeCase& p = GetParam();
    EXPECT_EQ(TextOf(c.m_index.PracticeExercise(p.nLesson, p.nPos)), p.text);
}

INSTANTIATE_TEST_SUITE_P(Positions, PracticeExerciseTest,
                         ::testing::Values(PracticeCase{0, 0, "asdf"}, PracticeCase{0, 1, "a1"},
                                           PracticeCase{0, 2, "a2"}, PracticeCase{0, 3, "(none)"},
                                           // the drill line counts wherever it lies in the lesson
                                           PracticeCase{1, 0, "jkl"}, PracticeCase{1, 1, "b1"},
                                           PracticeCase{1, 2, "b2"}, PracticeCase{1, 3, "(none)"},
                                           // no drill line: position 0 is the first exercise
                                           PracticeCase{2, 0, "c1"}, PracticeCase{2, 1, "c2"},
                                           PracticeCase{2, 2, "(none)"}, PracticeCase{3, 0, "(none)"},
                                           PracticeCase{4, 0, "e1"}, PracticeCase{5, 0, "(none)"},
                                           PracticeCase{-1, 0, "(none)"}, PracticeCase{0, -1, "(none)"},
                                           PracticeCase{32767, 0, "(none)"}));

TEST(CourseIndex, LessonsListTheirLinesInFileOrder)
{
    const Course c(kCourse);
    const CourseIndex& ix = c.m_index;
    EXPECT_EQ(ix.LessonCount(), 5);   // up to the highest lesson, the empty one included

    const std::vector<std::vector<std::string>> lines = {
        {"asdf", "a1", "a2"}, {"b1", "jkl", "b2", "zz"}, {"c1", "c2"}, {}, {"e1"}};
    for (int l = 0; l < 5; l++) {
        ASSERT_EQ(ix.LineCount(l), (int)lines[(size_t)l].size()) << l;
        for (int i = 0; i < ix.LineCount(l); i++)
            EXPECT_EQ(TextOf(ix.Line(l, i)), lines[(size_t)l][(size_t)i]) << l << " " << i;
        EXPECT_EQ(ix.Line(l, ix.LineCount(l)), nullptr);
    }
    EXPECT_EQ(ix.LineCount(-1), 0);
    EXPECT_EQ(ix.LineCount(5), 0);

    // The first drill line is the lesson's; its points end the drill.
    EXPECT_EQ(TextOf(ix.Drill(1)), "jkl");
    EXPECT_EQ(ix.DrillLength(0), 3);
    EXPECT_EQ(ix.DrillLength(1), 5);
    EXPECT_FALSE(ix.HasDrill(2));
    EXPECT_EQ(ix.DrillLength(2), 0);
    EXPECT_EQ(TextOf(ix.Numbered(1, 2)), "b2");
    EXPECT_EQ(ix.Numbered(1, 0), nullptr);
}

TEST(CourseIndex, ExamTakesTheExamLinesInFileOrderWithTheirTotal)
{
    const Course c(kCourse);
    const CourseIndex& ix = c.m_index;
    ASSERT_EQ(ix.ExamCount(), 3);
    EXPECT_EQ(TextOf(ix.Exam(0)), "x1");
    EXPECT_EQ(TextOf(ix.Exam(2)), "x3");
    EXPECT_EQ(ix.Exam(3), nullptr);
    EXPECT_EQ(ix.Exam(-1), nullptr);
    EXPECT_EQ(ix.ExamPoints(1), 20);
    EXPECT_EQ(ix.ExamPoints(3), 0);
    EXPECT_EQ(ix.ExamTotal(), 60);   // the line of no lesson is not an exam line
}

TEST(CourseIndex, EmptyAndLopsidedCourses)
{
    const Course empty({});
    EXPECT_EQ(empty.m_index.LessonCount(), 1);
    EXPECT_EQ(empty.m_index.LineCount(0), 0);
    EXPECT_EQ(empty.m_index.ExamCount(), 0);
    EXPECT_EQ(empty.m_index.ExamTotal(), 0);

    const Course examOnly({"0#1#x#5", "0#1#y#7"});
    EXPECT_EQ(examOnly.m_index.LessonCount(), 1);
    EXPECT_EQ(examOnly.m_index.ExamTotal(), 12);

    // The total keeps the 16-bit arithmetic of the score.
    const Course big({"0#1#x#20000", "0#1#y#20000"});
    EXPECT_EQ(big.m_index.ExamTotal(), (std::int16_t)-25536);
}

TEST(CourseIndex, BuildingAgainReplacesTheOldIndex)
{
    Course c(kCourse);
    c.m_index.Build(c.m_list);
    EXPECT_EQ(c.m_index.LineCount(0), 3);
    EXPECT_EQ(c.m_index.ExamCount(), 3);
    EXPECT_EQ(c.m_index.ExamTotal(), 60);

    const CPtrArray none;
    c.m_index.Build(none);
    EXPECT_EQ(c.m_index.LineCount(0), 0);
    EXPECT_EQ(c.m_index.ExamCount(), 0);
    EXPECT_EQ(c.m_index.PracticeExercise(0, 0), nullptr);
}

}  // namespace
