// The typing form: exercises chosen, typed, judged, timed and scored.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/afxwin.h"

class CTypingDoc;
class CourseIndex;
class CHandsButton;
class CTypingEdit;
class CKeyboardButton;
class CAttemptRecorder;
class CHistory;
class CWeakKeyDrill;
struct WeakKey;
struct PlayerRecord;

class CTypingView : public CFormView {
    DECLARE_DYNCREATE(CTypingView)
protected:
    CTypingView();
public:
    ~CTypingView() override;

    CTypingDoc* GetDocument() const;

    // Controls bound by DoDataExchange
    CButton m_btnPrevious;
    CButton m_btnNext;
    CStatic m_stcGradeLabel;
    CStatic m_stcGrade;
    CStatic m_stcMood;
    CStatic m_stcGoalTime;
    CStatic m_stcGoalSpeed;
    CStatic m_stcGoalAccuracy;
    CStatic m_stcPrevTime;
    CStatic m_stcPrevSpeed;
    CStatic m_stcPrevAccuracy;
    CStatic m_stcSpeed;
    CStatic m_stcAccuracy;
    CStatic m_stcTime;
    CEdit m_editLine;
    CButton m_btnStart;
    CButton m_btnEnd;
    CComboBox m_cmbExercise;
    CComboBox m_cmbLesson;
    // Owned guide controls
    CHandsButton* m_pHands;
    CTypingEdit* m_pDrillEdit;
    CTypingEdit* m_pTypingEdit;
    CKeyboardButton* m_pKeyboard;
    HICON m_hIconMood1, m_hIconMood2, m_hIconMood3;
    // State
    std::int16_t m_nMood;
    std::int16_t m_nMode;
    std::int16_t m_bRunning;
    std::int16_t m_bTiming;
    std::int32_t m_timeStart;
    char m_chDrill;
    std::int16_t m_nDrillCount;
    CString m_strTyped;
    std::int16_t m_nKeys;
    std::int16_t m_nErrors;
    CTimeSpan m_spanElapsed;
    CTimeSpan m_spanPrevElapsed;
    float m_fAccuracy;
    float m_fPrevAccuracy;
    std::int16_t m_nSpeed;
    std::int16_t m_nPrevSpeed;
    // A reminder is posted and not yet shown: a second initial update in
    // the same start (a file named on the command line) asks for no other.
    BOOL m_bRemindPosted = FALSE;

    // Current position (state)
    PlayerRecord& Player() const;
    int CurrentLesson() const;
    int CurrentExercise() const;
    void SetLesson(int nLesson, BOOL bUpdateList);
    void SetExercise(int nExercise, BOOL bUpdateList);

    // Judging
    CString ExerciseText(int nLesson, int nPos) const;
    BOOL IsDrillLesson(int nLesson) const;
    int DrillLength(int nLesson) const;
    char RandomDrillChar();
    // Picks the first drill letter, shows it on the hands and focuses the drill box.
    void StartDrillChars();
    BOOL IsDrillExercise() const;

    // Navigation
    void FillLessonList();
    void FillExerciseList();
    void LoadExercise();
    void EndAttempt();

    // Results
    BOOL FinishAttempt(BOOL bSkipped);
    int ExamPoints(int n) const;

    static CString MoodName(int nLevel);

    // Progress: every completed attempt goes to the history; the weak-key
    // drill (CTypingViewProgress.cpp)
    CAttemptRecorder* m_pRecorder = nullptr;
    CHistory* m_pHistory = nullptr;
    CWeakKeyDrill* m_pWeakDrill = nullptr;   // while the weak-key drill runs
    BOOL m_bHistoryFailShown = FALSE;
    BOOL m_bLatinHintShown = FALSE;
    BOOL m_bDrillStatusShown = FALSE;
    CHistory* History();
    void BeginRecording();
    void RecordKey(char chExpected, char chTyped);
    // At WM_TUTOR_NEXT: records a completed attempt; TRUE when it was the
    // weak-key drill, which has ended the attempt.
    BOOL OnAttemptEnded(BOOL bSkipped);
    void StartWeakDrill(const std::vector<WeakKey>& keys);
    void StopWeakDrill();
    LRESULT OnTutorProgress(WPARAM wParam, LPARAM lParam);

    // Message handlers
    void OnDestroy();
    void OnTimer(UINT nIDEvent);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnStart();
    void OnExit();
    void OnGoals();
    void OnListSetFocus();
    void OnLessonChange();
    void OnExerciseChange();
    void OnNext();
    void OnPrevious();
    LRESULT OnTutorNext(WPARAM wParam, LPARAM lParam);
    LRESULT OnTutorPrevious(WPARAM wParam, LPARAM lParam);
    LRESULT OnTutorSetMode(WPARAM wParam, LPARAM lParam);
    LRESULT OnTutorGetMode(WPARAM wParam, LPARAM lParam);
    LRESULT OnTutorRemind(WPARAM wParam, LPARAM lParam);
    LRESULT OnTutorRanking(WPARAM wParam, LPARAM lParam);

    // Shows the reminder box at the end of OnTutorRemind: the box belongs to
    // the application above, which sets this when it is made.
    static void (*s_pfnShowReminder)();

private:
    void RecordAttempt();
    void SetStatusText(LPCSTR pszText);
    void ShowDrillRemaining(int nRemaining);
    void ReleaseProgress();
    // The exercise the keys are judged against, looked up when it loads.
    struct LoadedExercise {
        std::int16_t nMode = -1;
        int nLesson = 0;
        int nPos = 0;
        BOOL bDrill = FALSE;
        int nDrillLength = 0;
        CString strText;
    };
    LoadedExercise m_loaded;
    void LookUpExercise();
    // The loaded exercise, looked up again when the position has moved
    // since it loaded.
    const LoadedExercise& Loaded();
    const CourseIndex& Course() const;
    // The owned guide controls may be missing (not created): these skip them.
    void SetHandsChar(char ch);
    void SetTypingText(LPCSTR psz);
    // Fills both lists for practice mode and selects the player's stored
    // position, brought inside the lists first.
    void ShowPracticePosition();
    void ClearForm();
    CString DrillText(int nLesson) const;
    BOOL IsLetterDrill(int nLesson, int nPos) const;
    static CString FormatInt(int n);
    static CString FormatPercent(double v);
    static CString FormatTime(const CTimeSpan& span);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
public:
    void OnInitialUpdate() override;
    DECLARE_MESSAGE_MAP()
};
