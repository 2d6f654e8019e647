// The document: the course and the player register for the whole run.
#pragma once

#include "framework/afxwin.h"
#include "data/CourseIndex.h"
#include "data/ExerciseEntry.h"
#include "data/PlayerRecord.h"

class CTypingDoc : public CDocument {
    DECLARE_DYNCREATE(CTypingDoc)
protected:
    CTypingDoc();
public:
    ~CTypingDoc() override;

    PlayerRecord m_players[MAX_PLAYERS];
    std::int16_t m_nCurrentPlayer;
    CPtrArray m_exercises;          // ExerciseEntry*, course-file order
    CString m_strRegisterPath;
    CString m_strCoursePath;
    std::int16_t m_bRegisterLoaded;
    // The register as this run read it or last wrote it: a save writes back
    // only what changed since, over the file as it is then.
    PlayerRecord m_playersRead[MAX_PLAYERS];
    // 1 when the register exists but could not be read: it is then never
    // written in this run.
    std::int16_t m_bRegisterUnreadable;

    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    BOOL OnNewDocument() override;

    void BuildDataPaths();
    BOOL LoadCourse();
    void LoadRegister();
    BOOL SaveRegister();

    // The course, read-only for the view.
    int GetExerciseCount() const { return m_exercises.GetSize(); }
    const ExerciseEntry* GetExercise(int i) const { return static_cast<const ExerciseEntry*>(m_exercises.GetAt(i)); }
    // The course's queries, indexed whenever the course is read.
    const CourseIndex& Course() const { return m_course; }
    // The current player's record (m_nCurrentPlayer kept within the register).
    PlayerRecord& CurrentPlayer();

    DECLARE_MESSAGE_MAP()

private:
    CourseIndex m_course;
};
