// The course's queries answered from one pass over the exercise list: each
// lesson's lines, its drill line and numbered exercises, and the exam.
#pragma once

#include <cstdint>
#include <vector>

#include "data/ExerciseEntry.h"

class CourseIndex {
public:
    // Indexes list (ExerciseEntry*, course-file order), replacing what was
    // indexed before. The entries are not owned and must outlive the index
    // or its next Build.
    void Build(const CPtrArray& list);

    // Lessons 0 up to the highest lesson index in the course, at least one.
    int LessonCount() const;
    // The lines of a lesson in course-file order, drill lines included: the
    // items of its exercise list. nullptr past the end.
    int LineCount(int nLesson) const;
    const ExerciseEntry* Line(int nLesson, int n) const;
    // The lesson's first drill line; nullptr when it has none.
    const ExerciseEntry* Drill(int nLesson) const;
    BOOL HasDrill(int nLesson) const;
    // The correct keys that end the lesson's drill; 0 without a drill line.
    int DrillLength(int nLesson) const;
    // The nNumber-th numbered exercise of the lesson, counted from 1.
    const ExerciseEntry* Numbered(int nLesson, int nNumber) const;
    // The exercise at position nPos of a lesson in practice: position 0 of a
    // lesson with a drill line is the drill and position p the p-th numbered
    // exercise; a lesson without a drill line lists only numbered exercises,
    // so there position p is the (p + 1)-th.
    const ExerciseEntry* PracticeExercise(int nLesson, int nPos) const;

    // The exam exercises in course-file order.
    int ExamCount() const;
    const ExerciseEntry* Exam(int n) const;
    // The points of the n-th exam exercise (from 0); 0 when there is none.
    std::int16_t ExamPoints(int n) const;
    // The sum of all exam points, in the 16-bit arithmetic of the score.
    std::int16_t ExamTotal() const;

private:
    struct Lesson {
        const ExerciseEntry* pDrill = nullptr;
        std::vector<const ExerciseEntry*> lines;
        std::vector<const ExerciseEntry*> numbered;
    };
    const Lesson* LessonAt(int nLesson) const;

    std::vector<Lesson> m_lessons;
    std::vector<const ExerciseEntry*> m_exams;
    std::int16_t m_nExamTotal = 0;
};
