// The typing form: its controls, construction, the initial update that
// prepares it, the message map and the current position.
#include "typing/CTypingView.h"

#include <cstdio>
#include <new>

#include "data/CTypingDoc.h"
#include "guide/CHandsButton.h"
#include "guide/CKeyboardButton.h"
#include "guide/CTypingEdit.h"
#include "res/resource.h"

// Builds the typing form, resets it for each document, and keeps the player's stored position and
// the two lists in step. The constructor only creates objects and loads icons; OnInitialUpdate
// then attaches the guide controls to their windows, clears the form, fills the lists and shows
// the goals. In mode 0 the position lives in the player record, while in the other mode the
// exercise is whatever the list has selected. Judging and navigation share that state, so they
// read it through CurrentLesson and CurrentExercise and change it through SetLesson and
// SetExercise.
IMPLEMENT_DYNCREATE(CTypingView, CFormView)

BEGIN_MESSAGE_MAP(CTypingView, CFormView)
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_WM_CHAR()
    ON_BN_CLICKED(IDC_START, OnStart)
    ON_BN_CLICKED(IDC_END, EndAttempt)
    ON_BN_CLICKED(IDC_EXIT, OnExit)
    ON_BN_CLICKED(IDC_GOALS, OnGoals)
    ON_CBN_SETFOCUS(IDC_LESSON, OnListSetFocus)
    ON_CBN_SELCHANGE(IDC_LESSON, OnLessonChange)
    ON_CBN_SETFOCUS(IDC_EXERCISE, OnListSetFocus)
    ON_CBN_SELCHANGE(IDC_EXERCISE, OnExerciseChange)
    ON_BN_CLICKED(IDC_NEXT, OnNext)
    ON_BN_CLICKED(IDC_PREVIOUS, OnPrevious)
    ON_MESSAGE(WM_TUTOR_NEXT, OnTutorNext)
    ON_MESSAGE(WM_TUTOR_PREVIOUS, OnTutorPrevious)
    ON_MESSAGE(WM_TUTOR_SETMODE, OnTutorSetMode)
    ON_MESSAGE(WM_TUTOR_GETMODE, OnTutorGetMode)
    ON_MESSAGE(WM_TUTOR_REMIND, OnTutorRemind)
    ON_MESSAGE(WM_TUTOR_RANKING, OnTutorRanking)
    ON_MESSAGE(WM_TUTOR_PROGRESS, OnTutorProgress)
END_MESSAGE_MAP()

// The timer that refreshes the statistics while the attempt clock runs.
static const UINT kStatsTimer = 1;
// In milliseconds, so two ticks a second. The timer itself runs from the initial update until
// OnDestroy, whether or not an attempt is running.
static const UINT kStatsTimerMs = 500;

// The guide controls are plain objects without windows at this point. Mood -1 means that none has
// been shown yet.
CTypingView::CTypingView()
    : CFormView(IDD_TYPING_FORM),
      m_pHands(nullptr), m_pDrillEdit(nullptr), m_pTypingEdit(nullptr), m_pKeyboard(nullptr),
      m_hIconMood1(nullptr), m_hIconMood2(nullptr), m_hIconMood3(nullptr),
      m_nMood(-1), m_nMode(0), m_bRunning(FALSE), m_bTiming(FALSE), m_timeStart(0),
      m_chDrill(0), m_nDrillCount(0), m_nKeys(0), m_nErrors(0),
      m_fAccuracy(0), m_fPrevAccuracy(0), m_nSpeed(0), m_nPrevSpeed(0)
{
    // A control that cannot be made stays null and is left out everywhere.
    m_pHands = new (std::nothrow) CHandsButton;
    m_pDrillEdit = new (std::nothrow) CTypingEdit;
    m_pTypingEdit = new (std::nothrow) CTypingEdit;
    m_pKeyboard = new (std::nothrow) CKeyboardButton;

    // Without an application object the icon handles keep the null given above.
    if (CWinApp* pApp = AfxGetApp()) {
        m_hIconMood1 = pApp->LoadIcon(IDI_MOOD1);
        m_hIconMood2 = pApp->LoadIcon(IDI_MOOD2);
        m_hIconMood3 = pApp->LoadIcon(IDI_MOOD3);
    }
}

// Deleting a null pointer does nothing, so controls that could not be made need no test here.
CTypingView::~CTypingView()
{
    delete m_pHands;
    m_pHands = nullptr;
    delete m_pDrillEdit;
    m_pDrillEdit = nullptr;
    delete m_pTypingEdit;
    m_pTypingEdit = nullptr;
    delete m_pKeyboard;
    m_pKeyboard = nullptr;
    ReleaseProgress();
}

// The cast is unchecked: the view must be attached to a CTypingDoc and to no other document class.
CTypingDoc* CTypingView::GetDocument() const
{
    return static_cast<CTypingDoc*>(m_pDocument);
}

// Attaches the controls that are direct members. The four guide controls are held by pointer and
// may be null, so OnInitialUpdate attaches those separately.
void CTypingView::DoDataExchange(CDataExchange* pDX)
{
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PREVIOUS, m_btnPrevious);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_GRADE_LABEL, m_stcGradeLabel);
    DDX_Control(pDX, IDC_GRADE, m_stcGrade);
    DDX_Control(pDX, IDC_MOOD, m_stcMood);
    DDX_Control(pDX, IDC_GOAL_TIME, m_stcGoalTime);
    DDX_Control(pDX, IDC_GOAL_SPEED, m_stcGoalSpeed);
    DDX_Control(pDX, IDC_GOAL_ACCURACY, m_stcGoalAccuracy);
    DDX_Control(pDX, IDC_PREV_TIME, m_stcPrevTime);
    DDX_Control(pDX, IDC_PREV_SPEED, m_stcPrevSpeed);
    DDX_Control(pDX, IDC_PREV_ACCURACY, m_stcPrevAccuracy);
    DDX_Control(pDX, IDC_SPEED, m_stcSpeed);
    DDX_Control(pDX, IDC_ACCURACY, m_stcAccuracy);
    DDX_Control(pDX, IDC_TIME, m_stcTime);
    DDX_Control(pDX, IDC_LINE, m_editLine);
    DDX_Control(pDX, IDC_START, m_btnStart);
    DDX_Control(pDX, IDC_END, m_btnEnd);
    DDX_Control(pDX, IDC_EXERCISE, m_cmbExercise);
    DDX_Control(pDX, IDC_LESSON, m_cmbLesson);
}

void CTypingView::OnInitialUpdate()
{
    // The base class runs DoDataExchange from here, so the member controls have windows only after
    // this call.
    CFormView::OnInitialUpdate();
    BeginWaitCursor();

    if (m_pHands && m_pHands->SubclassDlgItem(IDC_HANDS, this))
        m_pHands->FitToPicture();
    if (m_pKeyboard && m_pKeyboard->SubclassDlgItem(IDC_KEYBOARD, this))
        m_pKeyboard->FitToPicture();
    if (m_pDrillEdit)
        m_pDrillEdit->SubclassDlgItem(IDC_DRILL_EDIT, this);
    if (m_pTypingEdit)
        m_pTypingEdit->SubclassDlgItem(IDC_TYPING, this);

    // Names for the fields that have no label of their own, for screen readers.
    CString strName;
    strName.LoadString(IDS_NAME_LINE);
    m_editLine.SetAccessibleName(strName);
    strName.LoadString(IDS_NAME_TYPING);
    if (m_pTypingEdit)
        m_pTypingEdit->SetAccessibleName(strName);
    strName.LoadString(IDS_NAME_LESSON);
    m_cmbLesson.SetAccessibleName(strName);
    strName.LoadString(IDS_NAME_EXERCISE);
    m_cmbExercise.SetAccessibleName(strName);

    // The same button states that EndAttempt leaves: only Start can be pressed.
    m_btnStart.EnableWindow(TRUE);
    m_btnEnd.EnableWindow(FALSE);
    m_btnNext.EnableWindow(FALSE);
    m_btnPrevious.EnableWindow(FALSE);
    ClearForm();

    // The mode must be set before the lists are filled, because both fill methods and
    // CurrentLesson choose their source by it.
    m_nMode = 0;
    ShowPracticePosition();
    m_cmbLesson.EnableWindow(TRUE);
    m_cmbExercise.EnableWindow(TRUE);

    m_bRunning = FALSE;
    m_bTiming = FALSE;
    m_fAccuracy = 0;
    m_fPrevAccuracy = 0;
    m_nSpeed = 0;
    m_nPrevSpeed = 0;
    m_spanElapsed = CTimeSpan(0);
    m_spanPrevElapsed = CTimeSpan(0);

    // Setting a timer with the same window and number replaces the earlier one, so a repeated
    // initial update does not add a second.
    SetTimer(kStatsTimer, kStatsTimerMs, nullptr);

    const PlayerRecord& player = Player();
    m_stcGoalAccuracy.SetWindowText(FormatPercent(player.goalAccuracy));
    m_stcGoalSpeed.SetWindowText(FormatInt(player.goalSpeed));
    m_stcGrade.SetWindowText(FormatInt(player.examScore));
    if (m_nMood < 0)
        m_stcMood.SetAccessibleName(MoodName(2));   // the smile the form starts with

    EndWaitCursor();
    // Posted rather than called, so that the frame is resized and the box shown after this update
    // has returned.
    if (!m_bRemindPosted) {
        m_bRemindPosted = TRUE;
        PostMessage(WM_TUTOR_REMIND, 0, 0);
    }
}

void CTypingView::OnDestroy()
{
    KillTimer(kStatsTimer);
    CFormView::OnDestroy();
}

// ---------------------------------------------------------------- position
PlayerRecord& CTypingView::Player() const
{
    // The reference leads into the document's own data, so a change made through it needs no
    // writing back, even from a const method.
    return GetDocument()->CurrentPlayer();
}

// Outside practice mode there is no lesson, and -1 stands for that.
int CTypingView::CurrentLesson() const
{
    return m_nMode == 0 ? Player().practiceLesson : -1;
}

// Outside mode 0 the list selection is the only store of the position, so the result is CB_ERR
// (-1) when nothing is selected.
int CTypingView::CurrentExercise() const
{
    if (m_nMode == 0)
        return Player().practiceExercise;
    return const_cast<CComboBox&>(m_cmbExercise).GetCurSel();
}

// Outside mode 0 the record is left alone, so an exam does not overwrite the practice lesson. The
// value is stored unchecked in 16 bits; callers pass an index that fits the list.
void CTypingView::SetLesson(int nLesson, BOOL bUpdateList)
{
    if (m_nMode == 0)
        Player().practiceLesson = (std::int16_t)nLesson;
    if (bUpdateList)
        m_cmbLesson.SetCurSel(nLesson);
}

// Outside mode 0 a move takes effect only with bUpdateList TRUE, because CurrentExercise then
// reads the list.
void CTypingView::SetExercise(int nExercise, BOOL bUpdateList)
{
    if (m_nMode == 0)
        Player().practiceExercise = (std::int16_t)nExercise;
    if (bUpdateList)
        m_cmbExercise.SetCurSel(nExercise);
}

// A stored position that lies outside the lists (a record written for
// another course) is brought to the nearest item, and the record takes it,
// so that Start always stores a position the lists show.
void CTypingView::ShowPracticePosition()
{
    FillLessonList();
    PlayerRecord& player = Player();
    const int nLessons = m_cmbLesson.GetCount();
    // The upper bound is tested before the lower one so that an empty list also ends at 0. With 10
    // lessons a stored 12 becomes 9; with none it becomes -1 here and 0 in the next test.
    if (player.practiceLesson >= nLessons)
        player.practiceLesson = (std::int16_t)(nLessons - 1);
    if (player.practiceLesson < 0)
        player.practiceLesson = 0;

    // The exercise list is built from the current lesson, so the lesson has to be inside its range
    // by now.
    FillExerciseList();
    const int nExercises = m_cmbExercise.GetCount();
    if (player.practiceExercise >= nExercises)
        player.practiceExercise = (std::int16_t)(nExercises - 1);
    if (player.practiceExercise < 0)
        player.practiceExercise = 0;

    m_cmbLesson.SetCurSel(player.practiceLesson);
    m_cmbExercise.SetCurSel(player.practiceExercise);
}

// ---------------------------------------------------------------- helpers
// A new document (Ctrl+N, Ctrl+O) starts on a clean form: nothing of an
// attempt that ran before stays on it.
void CTypingView::ClearForm()
{
    SetHandsChar('\0');
    if (m_pKeyboard)
        m_pKeyboard->ClearKeys();
    m_editLine.SetWindowText("");
    SetTypingText("");
    if (m_pDrillEdit)
        m_pDrillEdit->SetWindowText("");
    m_strTyped.Empty();
    // A fresh LoadedExercise has mode -1, which matches neither mode 0 nor 1, so the next call of
    // Loaded looks the exercise up again.
    m_loaded = LoadedExercise();   // the new document's course is looked up afresh
    m_chDrill = '\0';
    m_nDrillCount = 0;
    m_nKeys = 0;
    m_nErrors = 0;
    for (CStatic* pFigure : {&m_stcTime, &m_stcSpeed, &m_stcAccuracy, &m_stcPrevTime, &m_stcPrevSpeed,
                             &m_stcPrevAccuracy})
        pFigure->SetWindowText("");
    // The middle icon is put back only when a mood has replaced it; -1 then marks the form as
    // having shown none.
    if (m_nMood >= 0) {
        m_stcMood.SendMessage(STM_SETICON, (WPARAM)m_hIconMood2, 0);
        m_nMood = -1;
    }
}

void CTypingView::SetHandsChar(char ch)
{
    if (m_pHands)
        m_pHands->SetNextChar(ch);
}

void CTypingView::SetTypingText(LPCSTR psz)
{
    if (m_pTypingEdit)
        m_pTypingEdit->SetWindowText(psz);
}

// The longest 32-bit value, -2147483648, takes 11 characters and the terminator, which fits the
// buffer.
CString CTypingView::FormatInt(int n)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", n);
    return CString(buf);
}

// Rounds to a whole number, so 97.6 gives "98%"; the doubled sign in the format prints a single
// one.
CString CTypingView::FormatPercent(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f%%", v);
    return CString(buf);
}

// Two digits each for minutes and seconds: 75 seconds give "01:15".
CString CTypingView::FormatTime(const CTimeSpan& span)
{
    return span.Format("%M:%S");
}
