// The course's queries answered from one pass over the exercise list.
#include "data/CourseIndex.h"

namespace {

// Negative and too large positions both give nullptr; Numbered relies on this when it passes
// nNumber - 1 unchecked.
template <typename T>
const ExerciseEntry* At(const std::vector<T>& v, int n)
{
    return n >= 0 && n < (int)v.size() ? v[(size_t)n] : nullptr;
}

}  // namespace

// Two passes over the list: the first finds the highest lesson so that m_lessons gets its final
// size, the second sorts the entries into it.
void CourseIndex::Build(const CPtrArray& list)
{
    m_lessons.clear();
    m_exams.clear();
    m_nExamTotal = 0;

    // Starting at 0 keeps one lesson even for an empty list or one with exam entries only; a
    // highest index of 4 gives five lessons.
    int nHighest = 0;
    for (int i = 0; i < list.GetSize(); i++) {
        const auto* e = static_cast<const ExerciseEntry*>(list.GetAt(i));
        if (e->lesson > nHighest)
            nHighest = e->lesson;
    }
    m_lessons.resize((size_t)nHighest + 1);

    for (int i = 0; i < list.GetSize(); i++) {
        const auto* e = static_cast<const ExerciseEntry*>(list.GetAt(i));
        if (e->lesson == -1) {
            m_exams.push_back(e);
            // The sum is cut back to 16 bits at each step, so 32767 plus 1 wraps to -32768.
            m_nExamTotal = (std::int16_t)(m_nExamTotal + e->points);
            continue;
        }
        if (e->lesson < 0)
            continue;   // belongs to no lesson
        Lesson& lesson = m_lessons[(size_t)e->lesson];
        lesson.lines.push_back(e);
        // A second drill line of a lesson stays in lines only: it is neither numbered nor the
        // lesson's drill.
        if (!e->isDrill)
            lesson.numbered.push_back(e);
        else if (!lesson.pDrill)
            lesson.pDrill = e;
    }
}

const CourseIndex::Lesson* CourseIndex::LessonAt(int nLesson) const
{
    return nLesson >= 0 && nLesson < (int)m_lessons.size() ? &m_lessons[(size_t)nLesson] : nullptr;
}

int CourseIndex::LessonCount() const
{
    // Before the first Build this says 1 although LessonAt(0) still gives nullptr.
    return m_lessons.empty() ? 1 : (int)m_lessons.size();
}

int CourseIndex::LineCount(int nLesson) const
{
    const Lesson* p = LessonAt(nLesson);
    return p ? (int)p->lines.size() : 0;
}

const ExerciseEntry* CourseIndex::Line(int nLesson, int n) const
{
    const Lesson* p = LessonAt(nLesson);
    return p ? At(p->lines, n) : nullptr;
}

const ExerciseEntry* CourseIndex::Drill(int nLesson) const
{
    const Lesson* p = LessonAt(nLesson);
    return p ? p->pDrill : nullptr;
}

BOOL CourseIndex::HasDrill(int nLesson) const
{
    return Drill(nLesson) != nullptr;
}

int CourseIndex::DrillLength(int nLesson) const
{
    const ExerciseEntry* e = Drill(nLesson);
    return e ? e->points : 0;
}

const ExerciseEntry* CourseIndex::Numbered(int nLesson, int nNumber) const
{
    const Lesson* p = LessonAt(nLesson);
    return p ? At(p->numbered, nNumber - 1) : nullptr;
}

const ExerciseEntry* CourseIndex::PracticeExercise(int nLesson, int nPos) const
{
    const BOOL bDrill = HasDrill(nLesson);
    if (nPos == 0 && bDrill)
        return Drill(nLesson);
    // With a drill, position 2 is exercise 2; without one, position 0 is exercise 1.
    return Numbered(nLesson, bDrill ? nPos : nPos + 1);
}

int CourseIndex::ExamCount() const
{
    return (int)m_exams.size();
}

const ExerciseEntry* CourseIndex::Exam(int n) const
{
    return At(m_exams, n);
}

std::int16_t CourseIndex::ExamPoints(int n) const
{
    const ExerciseEntry* e = Exam(n);
    return e ? e->points : 0;
}

std::int16_t CourseIndex::ExamTotal() const
{
    return m_nExamTotal;
}
