// The typing form at the end of an exercise: the goal feedback, the exam
// score, the previous column and the move to the next exercise.
#include "typing/CTypingView.h"

#include <cstdint>

#include "data/AttemptStats.h"
#include "data/CTypingDoc.h"
#include "res/resource.h"

LRESULT CTypingView::OnTutorNext(WPARAM wParam, LPARAM)
{
    // Posted during an attempt; one that has ended since (or whose end is
    // being judged right now) is not judged again.
    if (!m_bRunning)
        return 0;
    if (OnAttemptEnded(wParam != 0 ? TRUE : FALSE))
        return 0;
    if (FinishAttempt(wParam != 0 ? TRUE : FALSE))
        LoadExercise();
    else
        EndAttempt();
    return 0;
}

int CTypingView::ExamPoints(int n) const
{
    return Course().ExamPoints(n);
}

BOOL CTypingView::FinishAttempt(BOOL bSkipped)
{
    if (!IsDrillExercise()) {
        PlayerRecord& player = Player();
        const int nOutcome = AttemptStats::GoalOutcome(m_fAccuracy, m_nSpeed, player.goalAccuracy, player.goalSpeed);

        if (m_nMode == 0 && !bSkipped) {
            // Keys that come while the box is open are dropped.
            m_bRunning = FALSE;
            AfxMessageBox(AttemptStats::FeedbackMessage(nOutcome), MB_OK, (UINT)-1);
            m_bRunning = TRUE;
        } else if (m_nMode != 0) {
            const std::int16_t nEarned =
                AttemptStats::ExamPointsEarned((std::int16_t)ExamPoints(CurrentExercise()), m_fAccuracy);
            player.examScore = (std::int16_t)(player.examScore + nEarned);
            m_stcGrade.SetWindowText(FormatInt(player.examScore));
        }

        m_fPrevAccuracy = m_fAccuracy;
        m_nPrevSpeed = m_nSpeed;
        m_spanPrevElapsed = m_spanElapsed;
        m_fAccuracy = 0;
        m_nSpeed = 0;
        m_stcPrevSpeed.SetWindowText(FormatInt(m_nPrevSpeed));
        m_stcPrevAccuracy.SetWindowText(FormatPercent(m_fPrevAccuracy));
        m_stcPrevTime.SetWindowText(FormatTime(m_spanPrevElapsed));
    }

    m_editLine.SetWindowText("");
    SetTypingText("");

    const int nCount = m_cmbExercise.GetCount();
    const int nPos = CurrentExercise();
    if (nPos + 1 < nCount) {
        SetExercise(nPos + 1, TRUE);
        m_bTiming = FALSE;
        return TRUE;
    }

    if (m_nMode != 0) {
        CString strText;
        AfxFormatString2(strText, IDS_END_OF_EXAM, FormatInt(Player().examScore), FormatInt(Course().ExamTotal()));
        AfxMessageBox(strText, MB_ICONINFORMATION, 0);
        return FALSE;
    }

    const int nLessons = m_cmbLesson.GetCount();
    const int nLesson = CurrentLesson();
    if (nLesson + 1 < nLessons) {
        SetLesson(nLesson + 1, TRUE);
        FillExerciseList();
        SetExercise(0, TRUE);
        m_bTiming = FALSE;
        return TRUE;
    }
    AfxMessageBox(IDS_END_OF_LESSONS, MB_ICONINFORMATION, (UINT)-1);
    return FALSE;
}
