// The typing form and the history: the figures of every completed attempt
// are recorded after its end, the progress window is opened from the menu,
// and the weak-key drill runs on the form's drill. The status bar tells of
// a history that cannot be saved, of a Latin keyboard layout and of the
// right keys a drill still needs.
#include <cstdio>
#include <cstring>

#include "data/AttemptStats.h"
#include "data/CAttemptRecorder.h"
#include "data/CHistory.h"
#include "data/CTypingDoc.h"
#include "data/CWeakKeyDrill.h"
#include "dialogs/CProgressDlg.h"
#include "guide/CKeyboardButton.h"
#include "guide/CTypingEdit.h"
#include "guide/KeyboardLayout.h"
#include "res/resource.h"
#include "typing/CTypingView.h"

// Gathers the figures of each attempt, writes completed ones to the history, and runs the weak-key
// drill on top of the form's ordinary drill. BeginRecording resets the recorder, RecordKey feeds
// it while keys are judged, and RecordAttempt joins its counts with the form's own counters. A set
// m_pWeakDrill is what marks the weak-key drill as running, and the judging code tests it. The
// form owns the recorder, the history and the drill, makes them when first needed, and frees them
// here.
void CTypingView::ReleaseProgress()
{
    delete m_pRecorder;
    m_pRecorder = nullptr;
    delete m_pHistory;
    m_pHistory = nullptr;
    delete m_pWeakDrill;
    m_pWeakDrill = nullptr;
}

// The database lies beside the register (the file itself, where a link leads).
CHistory* CTypingView::History()
{
    CTypingDoc* pDoc = GetDocument();
    // Without a register path there is no place for a history; callers must expect null.
    if (!pDoc || pDoc->m_strRegisterPath.IsEmpty())
        return nullptr;
    CString strName;
    strName.LoadString(IDS_HISTORY_FILE);
    const std::string strPath = CHistory::PathBeside(std::string(pDoc->m_strRegisterPath), std::string(strName));
    // A changed register path replaces the object, so a pointer from an earlier call must not be
    // kept.
    if (!m_pHistory || m_pHistory->Path() != strPath) {
        delete m_pHistory;
        m_pHistory = new CHistory(strPath);
    }
    return m_pHistory;
}

void CTypingView::SetStatusText(LPCSTR pszText)
{
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->SetMessageText(pszText);
}

// At zero the idle text returns only if the count was the last message put up. Code that shows
// another message clears m_bDrillStatusShown so that its text is not wiped here.
void CTypingView::ShowDrillRemaining(int nRemaining)
{
    if (nRemaining > 0) {
        CString fmt;
        fmt.LoadString(IDS_DRILL_REMAINING);
        char buf[128];
        std::snprintf(buf, sizeof buf, fmt, nRemaining);
        SetStatusText(buf);
        m_bDrillStatusShown = TRUE;
    } else if (m_bDrillStatusShown) {
        if (CFrameWnd* pFrame = GetParentFrame())
            pFrame->SetMessageText(AFX_IDS_IDLEMESSAGE);
        m_bDrillStatusShown = FALSE;
    }
}

void CTypingView::BeginRecording()
{
    // Has to come first, since IsDrillExercise and DrillLength below would still answer for the
    // old weak-key drill. For the same reason StartWeakDrill makes its drill after calling this
    // method.
    StopWeakDrill();
    if (!m_pRecorder)
        m_pRecorder = new CAttemptRecorder;
    m_pRecorder->Begin();
    m_bLatinHintShown = FALSE;
    ShowDrillRemaining(IsDrillExercise() ? DrillLength(CurrentLesson()) : 0);
}

void CTypingView::RecordKey(char chExpected, char chTyped)
{
    if (!m_pRecorder)
        return;
    // The casts keep codes above 127 positive where char is signed.
    m_pRecorder->Key((unsigned char)chExpected, (unsigned char)chTyped, AfxGetTickCount());
    if (!m_bLatinHintShown && m_pRecorder->LatinLayoutSuspected()) {
        CString s;
        s.LoadString(IDS_LATIN_LAYOUT);
        SetStatusText(s);
        m_bLatinHintShown = TRUE;
        m_bDrillStatusShown = FALSE;
    }
    if (chTyped == chExpected && !m_bLatinHintShown) {
        const LoadedExercise& exercise = Loaded();
        // OnChar calls this method before it raises m_nDrillCount, hence the 1 added. With a
        // length of 20 and 4 counted so far, this key is the fifth and 15 remain; the twentieth
        // gives 0 and brings back the idle text.
        if (exercise.bDrill)
            ShowDrillRemaining(exercise.nDrillLength - (m_nDrillCount + 1));
    }
}

void CTypingView::RecordAttempt()
{
    CHistory* pHistory = History();
    if (!pHistory || !m_pRecorder)
        return;
    CTypingDoc* pDoc = GetDocument();
    const PlayerRecord& player = Player();
    AttemptRecord rec;
    rec.nSlot = pDoc->m_nCurrentPlayer;
    // The length is bounded by the field size, so a name that fills the field without a terminator
    // is not read past its end.
    rec.strName.assign(player.name, strnlen(player.name, PLAYER_NAME_SIZE));
    rec.tEnded = AfxGetClockSeconds();
    rec.nMode = m_nMode;
    rec.nLesson = CurrentLesson();
    // A weak-key drill has no place in the exercise list, so -1 is recorded.
    rec.nPosition = m_pWeakDrill ? -1 : CurrentExercise();
    rec.bDrill = IsDrillExercise() != FALSE;
    if (rec.bDrill) {
        // OnChar leaves m_nKeys and m_nErrors alone during a drill, so the wrong keys come from
        // the recorder. With 20 right and 5 wrong the accuracy is 20 * 100 / 25 = 80; no keys at
        // all gives 0 instead of a division by zero.
        rec.nCorrect = m_nDrillCount;
        rec.nWrong = m_pRecorder->WrongCount();
        const int nAll = rec.nCorrect + rec.nWrong;
        rec.fAccuracy = nAll > 0 ? rec.nCorrect * 100.0 / nAll : 0.0;
    } else {
        rec.nCorrect = m_nKeys - m_nErrors;
        rec.nWrong = m_nErrors;
        rec.fAccuracy = m_fAccuracy;
        rec.nSpeed = m_nSpeed;
        rec.nSeconds = (int)m_spanElapsed.GetTotalSeconds();
        // Adds the points of this exercise to the score so far without changing the player record,
        // so examScore must not yet include them when this runs.
        if (m_nMode != 0)
            rec.nExamScore = player.examScore +
                             AttemptStats::ExamPointsEarned((std::int16_t)ExamPoints(CurrentExercise()), m_fAccuracy);
    }
    m_pRecorder->Fill(rec);
    // The flag limits the message to the first failure; later ones stay silent.
    if (!pHistory->Record(rec) && !m_bHistoryFailShown) {
        CString s;
        s.LoadString(IDS_HISTORY_FAILED);
        SetStatusText(s);
        m_bHistoryFailShown = TRUE;
        m_bDrillStatusShown = FALSE;
    }
}

BOOL CTypingView::OnAttemptEnded(BOOL bSkipped)
{
    // Recording comes before EndAttempt, which deletes the weak-key drill that the record's
    // position and drill mark depend on.
    if (!bSkipped)
        RecordAttempt();
    if (!m_pWeakDrill)
        return FALSE;
    EndAttempt();
    return TRUE;
}

void CTypingView::StopWeakDrill()
{
    if (!m_pWeakDrill)
        return;
    delete m_pWeakDrill;
    m_pWeakDrill = nullptr;
    // Stopping the drill changes neither mode nor position, so Loaded would keep the old entry;
    // the lookup is forced after the pointer is cleared.
    LookUpExercise();
    ShowDrillRemaining(0);
}

// The drill of the form, on the letters of the weakest keys.
void CTypingView::StartWeakDrill(const std::vector<WeakKey>& keys)
{
    if (keys.empty())
        return;
    // Called directly, not posted, so the form is in practice mode before the drill is set up.
    if (m_nMode != 0)
        OnTutorSetMode(0, 0);
    EndAttempt();
    BeginRecording();
    m_pWeakDrill = new CWeakKeyDrill(keys);
    LookUpExercise();
    m_btnEnd.EnableWindow(TRUE);
    m_btnNext.EnableWindow(TRUE);
    m_btnPrevious.EnableWindow(TRUE);
    m_btnStart.EnableWindow(FALSE);
    m_bRunning = TRUE;
    StartDrillChars();
    if (m_pKeyboard)
        m_pKeyboard->SetKeys(CString(m_pWeakDrill->Letters().c_str()));
    // Replaces the count that BeginRecording showed for the exercise selected in the lists.
    ShowDrillRemaining(m_pWeakDrill->Length());
}

// The progress window for the current player; a running attempt ends first,
// as for the goals.
LRESULT CTypingView::OnTutorProgress(WPARAM, LPARAM)
{
    EndAttempt();
    CTypingDoc* pDoc = GetDocument();
    CProgressDlg dlg;
    // Null when the document has no register path.
    dlg.m_pHistory = History();
    dlg.m_pPlayers = pDoc->m_players;
    dlg.m_nSlot = pDoc->m_nCurrentPlayer;
    // The dialog gets each key's rectangle from the form's keyboard; without that control it is
    // given no keys.
    if (m_pKeyboard)
        for (const char* p = allLetterKeys; *p; p++)
            dlg.AddKey(*p, m_pKeyboard->KeyRect(*p));
    // The dialog returns this identifier instead of the usual OK or Cancel to ask for the drill;
    // an empty key list then starts nothing.
    if (dlg.DoModal() == IDC_WEAK_DRILL)
        StartWeakDrill(dlg.m_weakKeys);
    return 0;
}
