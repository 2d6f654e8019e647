// The typing form at the end of an exercise: the goal feedback, the exam
// score, the previous column and the move to the next exercise.
#include "typing/CTypingView.h"

#include <cstdint>

#include "data/CTypingDoc.h"
#include "res/resource.h"

namespace {

// The feedback by goal outcome: bit 0 accuracy missed, bit 1 speed missed.
const UINT kFeedback[4] = {IDS_REACHED_BOTH, IDS_MISSED_ACCURACY, IDS_MISSED_SPEED, IDS_MISSED_BOTH};

}  // namespace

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
    const CTypingDoc* pDoc = GetDocument();
    int nExam = 0;
    for (int i = 0; i < pDoc->GetExerciseCount(); i++) {
        const ExerciseEntry* e = pDoc->GetExercise(i);
        if (e->lesson == -1 && nExam++ == n)
            return e->points;
    }
    return 0;
}

// q is the accuracy divided by 100 in double precision; the product with
// the points is taken in extended precision, whose 64-bit mantissa holds a
// 16-bit integer times a double exactly, so 10 points at 70 percent earn 6
// (0.7 lies just below 0.7) and at 75 percent 7.
std::int16_t CTypingView::ExamPointsEarned(std::int16_t nPoints, float fAccuracy)
{
    const double q = (double)fAccuracy / 100.0;
    const long double product = (long double)nPoints * (long double)q;
    return (std::int16_t)(long long)product;
}

BOOL CTypingView::FinishAttempt(BOOL bSkipped)
{
    if (!IsDrillExercise()) {
        PlayerRecord& player = Player();
        int nOutcome = 0;
        if (m_fAccuracy < player.goalAccuracy)
            nOutcome |= 1;
        if (m_nSpeed < player.goalSpeed)
            nOutcome |= 2;

        if (m_nMode == 0 && !bSkipped) {
            // Keys that come while the box is open are dropped.
            m_bRunning = FALSE;
            AfxMessageBox(kFeedback[nOutcome], MB_OK, (UINT)-1);
            m_bRunning = TRUE;
        } else if (m_nMode != 0) {
            const std::int16_t nEarned =
                ExamPointsEarned((std::int16_t)ExamPoints(CurrentExercise()), m_fAccuracy);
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
        std::int16_t nHighest = 0;
        for (int i = 0; i < nCount; i++)
            nHighest = (std::int16_t)(nHighest + ExamPoints(i));
        CString strText;
        AfxFormatString2(strText, IDS_END_OF_EXAM, FormatInt(Player().examScore), FormatInt(nHighest));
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
