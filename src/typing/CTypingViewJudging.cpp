// The typing form: every key judged against the exercise, the texts of the
// exercises and the letters of the drill.
#include "typing/CTypingView.h"

#include <cstdint>

#include "data/AttemptStats.h"
#include "data/CTypingDoc.h"
#include "data/CWeakKeyDrill.h"
#include "guide/CHandsButton.h"
#include "guide/CTypingEdit.h"
#include "res/resource.h"

namespace {

// The byte at nIndex, 0 past the end.
char ByteAt(const CString& s, int nIndex)
{
    return nIndex >= 0 && nIndex < s.GetLength() ? s.GetAt(nIndex) : '\0';
}

}  // namespace

const CourseIndex& CTypingView::Course() const
{
    return GetDocument()->Course();
}

BOOL CTypingView::IsDrillLesson(int nLesson) const
{
    return Course().HasDrill(nLesson);
}

int CTypingView::DrillLength(int nLesson) const
{
    if (m_pWeakDrill)
        return m_pWeakDrill->Length();
    return Course().DrillLength(nLesson);
}

// The lesson's drill line, empty when it has none.
CString CTypingView::DrillText(int nLesson) const
{
    const ExerciseEntry* e = Course().Drill(nLesson);
    return e ? e->text : CString();
}

BOOL CTypingView::IsLetterDrill(int nLesson, int nPos) const
{
    return m_nMode == 0 && nPos == 0 && IsDrillLesson(nLesson);
}

BOOL CTypingView::IsDrillExercise() const
{
    return m_pWeakDrill != nullptr || IsLetterDrill(CurrentLesson(), CurrentExercise());
}

CString CTypingView::ExerciseText(int nLesson, int nPos) const
{
    const ExerciseEntry* e = m_nMode != 0 ? Course().Exam(nPos) : Course().PracticeExercise(nLesson, nPos);
    return e ? e->text : CString();
}

void CTypingView::LookUpExercise()
{
    m_loaded.nMode = m_nMode;
    m_loaded.nLesson = CurrentLesson();
    m_loaded.nPos = CurrentExercise();
    m_loaded.bDrill = m_pWeakDrill != nullptr || IsLetterDrill(m_loaded.nLesson, m_loaded.nPos);
    m_loaded.nDrillLength = m_loaded.bDrill ? DrillLength(m_loaded.nLesson) : 0;
    m_loaded.strText = ExerciseText(m_loaded.nLesson, m_loaded.nPos);
}

const CTypingView::LoadedExercise& CTypingView::Loaded()
{
    if (m_loaded.nMode != m_nMode || m_loaded.nLesson != CurrentLesson() || m_loaded.nPos != CurrentExercise())
        LookUpExercise();
    return m_loaded;
}

// A letter of the drill line other than the one asked for last. When the
// line has no other letter the same one is asked again; an empty line gives
// 0, which ends the drill.
char CTypingView::RandomDrillChar()
{
    if (m_pWeakDrill)
        return m_pWeakDrill->Next(m_chDrill);
    const CString& text = Loaded().strText;
    const int n = text.GetLength();
    if (n == 0)
        return '\0';
    BOOL bOther = FALSE;
    for (int i = 0; i < n && !bOther; i++)
        bOther = text.GetAt(i) != m_chDrill;
    for (;;) {
        const char c = text.GetAt(AfxRand() % n);
        if (c != m_chDrill || !bOther)
            return c;
    }
}

void CTypingView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!m_bRunning)
        return;
    const char ch = (char)(BYTE)(nChar & 0xFF);
    const LoadedExercise& exercise = Loaded();

    if (exercise.bDrill) {
        // The drill is over (count reached, or an empty line): keys that
        // come before the next exercise loads are dropped.
        if (m_chDrill == '\0')
            return;
        RecordKey(m_chDrill, ch);
        if (ch != m_chDrill) {
            MessageBeep(0);
            return;
        }
        m_nDrillCount++;
        if (m_nDrillCount >= exercise.nDrillLength) {
            m_chDrill = '\0';
            SetHandsChar('\0');
            PostMessage(WM_TUTOR_NEXT, 0, 0);
            return;
        }
        m_chDrill = RandomDrillChar();
        SetHandsChar(m_chDrill);
        return;
    }

    const CString& text = exercise.strText;
    const int k = m_strTyped.GetLength();
    // The line is complete and its end posted: nothing more belongs to it.
    if (!text.IsEmpty() && k >= text.GetLength())
        return;
    RecordKey(ByteAt(text, k), ch);

    if (k == 0) {
        m_bTiming = TRUE;
        m_timeStart = (std::int32_t)AfxGetClockSeconds();
    }
    // The counters stop at the top of their range: the accuracy stays
    // within 0..100 however long a key is held.
    const BOOL bCounting = m_nKeys < INT16_MAX;
    if (bCounting)
        m_nKeys++;

    BOOL bComplete = FALSE;
    if (k < text.GetLength() && ch == text.GetAt(k)) {
        m_strTyped += ch;
        if (m_strTyped == text) {
            bComplete = TRUE;
            m_bTiming = FALSE;
            PostMessage(WM_TUTOR_NEXT, 0, 0);
        }
        if (m_pTypingEdit) {
            m_pTypingEdit->SetWindowText(m_strTyped);
            m_pTypingEdit->SendMessage(EM_SETSEL, 0, MAKELPARAM(k + 1, k + 1));
        }
    } else {
        if (bCounting)
            m_nErrors++;
        MessageBeep(0);
    }

    if (!bComplete && m_nMode == 0)
        SetHandsChar(ByteAt(text, m_strTyped.GetLength()));

    if (m_nKeys != 0)
        m_fAccuracy = AttemptStats::Accuracy(m_nKeys, m_nErrors);
}
