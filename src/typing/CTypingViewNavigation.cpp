// The typing form's control panel: the lesson and exercise lists, Start,
// End, Previous, Next, Goals and Exit, the two modes, the reminder and the
// ranking.
#include "typing/CTypingView.h"

#include <cstdio>

#include "data/CTypingDoc.h"
#include "dialogs/CGoalsDlg.h"
#include "dialogs/CRankingDlg.h"
#include "guide/CHandsButton.h"
#include "guide/CKeyboardButton.h"
#include "guide/CTypingEdit.h"
#include "guide/KeyboardLayout.h"
#include "res/resource.h"

namespace {

// String nID (a format with one %d) filled with n.
CString NumberedLabel(UINT nID, int n)
{
    CString fmt;
    fmt.LoadString(nID);
    char buf[128];
    // A text longer than the buffer is cut at 127 characters instead of running past it.
    std::snprintf(buf, sizeof buf, fmt, n);
    return CString(buf);
}

}  // namespace

// Positions count from 0 and labels from 1, so index 0 is shown as number 1. In practice mode
// nothing is selected afterwards; the caller does that.
void CTypingView::FillLessonList()
{
    m_cmbLesson.ResetContent();
    if (m_nMode == 0) {
        const int nLessons = Course().LessonCount();
        for (int i = 0; i < nLessons; i++)
            m_cmbLesson.AddString(NumberedLabel(IDS_LESSON_FMT, i + 1));
    } else {
        CString strExams;
        strExams.LoadString(IDS_EXAMS);
        m_cmbLesson.AddString(strExams);
        m_cmbLesson.SetCurSel(0);
        SetLesson(0, FALSE);
    }
}

// Adds one entry for each line of the lesson, in line order. Drill lines take no number: a drill
// followed by two texts is listed as the drill, 1 and 2. In practice mode the lesson must already
// be set, since the lines come from CurrentLesson.
void CTypingView::FillExerciseList()
{
    m_cmbExercise.ResetContent();
    const CourseIndex& course = Course();
    int nNumber = 1;
    if (m_nMode == 0) {
        const int nLesson = CurrentLesson();
        CString strDrill;
        strDrill.LoadString(IDS_DRILL);
        for (int i = 0; i < course.LineCount(nLesson); i++) {
            if (course.Line(nLesson, i)->isDrill)
                m_cmbExercise.AddString(strDrill);
            else
                m_cmbExercise.AddString(NumberedLabel(IDS_EXERCISE_FMT, nNumber++));
        }
    } else {
        for (int i = 0; i < course.ExamCount(); i++)
            m_cmbExercise.AddString(NumberedLabel(IDS_EXERCISE_FMT, nNumber++));
        // This selection is also the exam position, because CurrentExercise reads the list in this
        // mode.
        m_cmbExercise.SetCurSel(0);
    }
}

void CTypingView::StartDrillChars()
{
    // RandomDrillChar avoids the letter held here. Clearing it first keeps the last letter of an
    // earlier drill from being ruled out as the first of this one.
    m_chDrill = '\0';
    m_chDrill = RandomDrillChar();
    m_nDrillCount = 0;
    SetHandsChar(m_chDrill);
    if (m_pDrillEdit)
        m_pDrillEdit->SetFocus();
}

void CTypingView::LoadExercise()
{
    // Must come before the lookup: it ends a weak-key drill, and the lookup would otherwise still
    // mark the exercise as a drill.
    BeginRecording();
    LookUpExercise();
    if (m_loaded.bDrill) {
        StartDrillChars();
        // A drill line without letters has nothing to ask: it ends at once.
        if (m_chDrill == '\0')
            PostMessage(WM_TUTOR_NEXT, 0, 0);
    } else {
        const CString& text = m_loaded.strText;
        m_editLine.SetWindowText(text);
        SetTypingText("");
        if (m_pTypingEdit)
            m_pTypingEdit->SetFocus();
        // OnChar takes the length of this string as the index of the next expected character and
        // starts the clock when it is 0, so it has to be empty for a new line.
        m_strTyped.Empty();
        m_nKeys = 0;
        m_nErrors = 0;
        m_nSpeed = 0;
        m_fAccuracy = 0;
        m_spanElapsed = CTimeSpan(0);
        m_stcTime.SetWindowText("");
        m_stcSpeed.SetWindowText("");
        m_stcAccuracy.SetWindowText("");
        // The hands guide the player in practice mode only; an exam gives no hint of the next key.
        if (m_nMode == 0)
            SetHandsChar(text.IsEmpty() ? '\0' : text.GetAt(0));
    }
    // In practice the keyboard gets the letters of the lesson's drill line, even when the exercise
    // loaded is one of its texts.
    if (m_pKeyboard)
        m_pKeyboard->SetKeys(m_nMode == 0 ? DrillText(CurrentLesson()) : CString(allLetterKeys));
}

void CTypingView::OnStart()
{
    if (m_bRunning)
        return;
    // Nothing selected happens only with an empty list: its first place.
    int nLesson = m_cmbLesson.GetCurSel();
    int nExercise = m_cmbExercise.GetCurSel();
    // OnExerciseChange does not store the new selection, so in practice mode the record takes it
    // here. This must precede LoadExercise, which reads the position from the record.
    SetLesson(nLesson == CB_ERR ? 0 : nLesson, FALSE);
    SetExercise(nExercise == CB_ERR ? 0 : nExercise, FALSE);

    m_btnEnd.EnableWindow(TRUE);
    m_btnNext.EnableWindow(TRUE);
    m_btnPrevious.EnableWindow(TRUE);
    m_btnStart.EnableWindow(FALSE);
    m_bRunning = TRUE;
    LoadExercise();
}

// Does nothing when no attempt runs, so callers need not test first.
void CTypingView::EndAttempt()
{
    if (!m_bRunning)
        return;
    StopWeakDrill();
    SetHandsChar('\0');
    m_editLine.SetWindowText("");
    SetTypingText("");
    if (m_pKeyboard)
        m_pKeyboard->ClearKeys();
    m_btnStart.EnableWindow(TRUE);
    // Start is enabled and given the focus before the other buttons are disabled; otherwise the
    // focus could stay on a disabled button and the keyboard would have no target.
    m_btnStart.SetFocus();
    m_btnEnd.EnableWindow(FALSE);
    m_btnNext.EnableWindow(FALSE);
    m_btnPrevious.EnableWindow(FALSE);
    m_btnStart.SetFocus();
    m_bRunning = FALSE;
    m_bTiming = FALSE;
}

void CTypingView::OnNext()
{
    SetHandsChar('\0');
    // The 1 tells this message from the one posted with 0 when an exercise has been typed to its
    // end.
    PostMessage(WM_TUTOR_NEXT, 1, 0);
}

void CTypingView::OnPrevious()
{
    SetHandsChar('\0');
    PostMessage(WM_TUTOR_PREVIOUS, 1, 0);
}

LRESULT CTypingView::OnTutorPrevious(WPARAM, LPARAM)
{
    // Posted by a button of a running attempt; the attempt may have ended
    // since.
    if (!m_bRunning)
        return 0;
    m_editLine.SetWindowText("");
    SetTypingText("");

    const int nPos = CurrentExercise();
    BOOL bFound = FALSE;
    // Steps back within the list, then to the last exercise of the lesson before, and ends the
    // attempt at the very start. From lesson index 2, position 0, it goes to lesson index 1 and,
    // if that lists 6 entries, position 5.
    if (nPos > 0) {
        SetExercise(nPos - 1, TRUE);
        bFound = TRUE;
    } else if (m_nMode == 0 && CurrentLesson() > 0) {
        SetLesson(CurrentLesson() - 1, TRUE);
        // Refilled after the lesson is stored, because the entries and their count come from the
        // new lesson.
        FillExerciseList();
        const int nLast = m_cmbExercise.GetCount() - 1;
        SetExercise(nLast < 0 ? 0 : nLast, TRUE);
        bFound = TRUE;
    }
    // The clock stays stopped until the first key of the newly loaded line starts it.
    m_bTiming = FALSE;
    if (bFound)
        LoadExercise();
    else
        EndAttempt();
    return 0;
}

void CTypingView::OnListSetFocus()
{
    if (m_bRunning)
        EndAttempt();
}

// A change of lesson or exercise by any route (the wheel, the keys, the
// mouse, assistive technology) ends the running attempt: its line belongs
// to the position left.
void CTypingView::OnLessonChange()
{
    const int nSel = m_cmbLesson.GetCurSel();
    // Choosing the current lesson again keeps the selected exercise instead of going back to the
    // first.
    if (nSel == CurrentLesson())
        return;
    if (m_bRunning)
        EndAttempt();
    SetLesson(nSel, FALSE);
    FillExerciseList();
    SetExercise(0, TRUE);
}

void CTypingView::OnExerciseChange()
{
    if (m_bRunning)
        EndAttempt();
}

LRESULT CTypingView::OnTutorSetMode(WPARAM wParam, LPARAM)
{
    // Any nonzero value counts as 1, so the comparison below recognises a mode that is already set
    // and leaves a running attempt alone.
    const std::int16_t nMode = wParam != 0 ? 1 : 0;
    if (nMode == m_nMode)
        return 0;
    // The attempt is ended while the old mode still holds, since ending a weak-key drill looks the
    // exercise up by mode.
    EndAttempt();
    m_nMode = nMode;
    if (m_nMode != 0) {
        // Each entry into the exam mode starts its score from 0.
        Player().examScore = 0;
        FillLessonList();
        FillExerciseList();
    } else {
        ShowPracticePosition();
    }
    m_cmbLesson.EnableWindow(m_nMode == 0);
    m_cmbExercise.EnableWindow(m_nMode == 0);
    return 0;
}

LRESULT CTypingView::OnTutorGetMode(WPARAM, LPARAM)
{
    return (LRESULT)m_nMode;
}

void CTypingView::OnGoals()
{
    CGoalsDlg dlg(nullptr);
    if (m_bRunning)
        EndAttempt();
    PlayerRecord& player = Player();
    // The dialog works on copies, so leaving it without OK keeps the record as it was.
    dlg.m_nGoalAccuracy = player.goalAccuracy;
    dlg.m_nGoalSpeed = player.goalSpeed;
    if (dlg.DoModal() != IDOK)
        return;
    player.goalAccuracy = dlg.m_nGoalAccuracy;
    player.goalSpeed = dlg.m_nGoalSpeed;
    m_stcGoalAccuracy.SetWindowText(FormatPercent(player.goalAccuracy));
    m_stcGoalSpeed.SetWindowText(FormatInt(player.goalSpeed));
}

void CTypingView::OnExit()
{
    // The application's own exit command, with its question.
    if (CWinApp* pApp = AfxGetApp())
        pApp->OnCmdMsg(ID_APP_EXIT, CN_COMMAND, nullptr);
}

// While this is null, OnTutorRemind adjusts the frame and shows no box.
void (*CTypingView::s_pfnShowReminder)() = nullptr;

LRESULT CTypingView::OnTutorRemind(WPARAM, LPARAM)
{
    // Cleared before the box opens, so a later initial update can post a reminder of its own.
    m_bRemindPosted = FALSE;
    CWnd* pFrame = GetParentFrame();
    if (pFrame == nullptr)
        pFrame = GetParent();
    if (pFrame != nullptr) {
        LONG style = pFrame->GetWindowLong(GWL_STYLE);
        // Takes away the sizing border and the maximize box, so the user cannot pull the frame
        // away from the size fitted to the form below.
        style &= ~(LONG)(WS_MAXIMIZEBOX | WS_THICKFRAME);
        style |= (LONG)WS_BORDER;
        pFrame->SetWindowLong(GWL_STYLE, style);
    }
    // FALSE lets the frame grow as well as shrink to the form. Centring follows, because it
    // depends on the final size.
    ResizeParentToFit(FALSE);
    if (pFrame != nullptr)
        pFrame->CenterWindow();

    if (s_pfnShowReminder)
        s_pfnShowReminder();
    return 0;
}

LRESULT CTypingView::OnTutorRanking(WPARAM, LPARAM)
{
    CRankingDlg dlg(nullptr);
    dlg.m_pPlayers = GetDocument()->m_players;
    dlg.DoModal();
    return 0;
}
