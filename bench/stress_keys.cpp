// A million keys on the real typing form, offscreen: right and wrong keys,
// Backspace and Enter, drills, completed lines with their feedback boxes,
// Start and End, Next and Previous, the two modes and the ranking. After
// every key the view's counters and typed text are checked; the first
// violation ends the run with exit status 1.
//
// Usage: stress_keys [keys] [seed]      (default 1000000 and 1)
// Built with a leak checker by bench/run_faults.sh.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/CTypingApp.h"
#include "data/CTypingDoc.h"
#include "framework/qt/FwPeer.h"
#include "framework/afxtest.h"
#include "framework/afxwin.h"
#include "guide/CTypingEdit.h"
#include "res/resource.h"
#include "support/FormCourse.h"
#include "typing/CTypingView.h"

namespace fs = std::filesystem;

namespace {

// Letters for wrong keys: Greek, Latin, a capital, digits and a space.
const char kWrongUtf8[] = "αβγδεζηθικλμνξοπρστυφχψωάέήίόύώΑΣ asdf09;";

// The simulated clock in seconds, read through the clock hook. Each pass of the main loop adds 0,
// 1 or 2, so elapsed time follows the seed and not the speed of the machine.
std::int64_t g_now = 1000000;
long g_nBoxes = 0;
long g_nDialogs = 0;
long g_nBeeps = 0;

// Tallies for the closing report. The field lines counts keys that brought up at least one message
// box, so a key with two boxes adds one here and two to g_nBoxes.
struct Counts {
    long right = 0, wrong = 0, back = 0, enter = 0, next = 0, prev = 0;
    long start = 0, end = 0, modes = 0, ranking = 0, lines = 0;
} g_counts;

// Leaves through std::exit, so the closing steps at the end of main do not run. The same seed
// replays the same choices up to the printed key number.
[[noreturn]] void Violation(long nKey, const char* what, CTypingView& v)
{
    std::fprintf(stderr,
                 "stress_keys: key %ld: %s (mode %d, lesson %d, exercise %d, keys %d, errors %d, "
                 "accuracy %g, typed %d bytes, running %d)\n",
                 nKey, what, (int)v.m_nMode, v.CurrentLesson(), v.CurrentExercise(), (int)v.m_nKeys,
                 (int)v.m_nErrors, (double)v.m_fAccuracy, v.m_strTyped.GetLength(), (int)v.m_bRunning);
    std::exit(1);
}

// What a key or a button posted runs here, the feedback boxes with it.
void Pump()
{
    QCoreApplication::processEvents();
    // Called outside an event loop, processEvents leaves deferred deletions waiting, so they are
    // delivered here; otherwise widgets released with deleteLater would pile up over the run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The offscreen platform's note on every resized top-level window.
void DropPlatformNotes(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (msg.contains(QLatin1String("propagateSizeHints")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(msg));
    if (type == QtFatalMsg)
        std::abort();
}

CTypingView* View()
{
    // A dynamic_cast of a null pointer gives null, so a missing main window and one of another
    // type both return null.
    auto* pFrame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    return pFrame ? dynamic_cast<CTypingView*>(pFrame->GetActiveView()) : nullptr;
}

void Observe(CModalBox& box)
{
    // Only the first turn of a box is handled, so each is counted and answered once.
    if (box.nTurn != 0)
        return;
    if (box.bMessageBox) {
        g_nBoxes++;
        box.Answer(IDOK);
        return;
    }
    g_nDialogs++;
    if (box.nIDTemplate == IDD_PLAYER) {
        std::string name;
        AfxUtf8ToCp1253("Ελένη", name);
        box.pDialog->GetDlgItem(IDC_PLAYER_NAME)->SetWindowText(name.c_str());
    }
    box.Answer(IDOK);
}

// One key as a keyboard delivers it to the field that has the focus.
void SendByte(QWidget* w, char c)
{
    // Greek letters lie above 0x7F in code page 1253 and would be negative in a signed char,
    // failing the range test for the wrong reason.
    const unsigned char b = (unsigned char)c;
    if (b >= 0x20 && b < 0x7F) {
        QTest::keyClick(w, c);
        return;
    }
    // A Greek byte travels as the event's text, with no key code: 0xE1 becomes U+03B1, the small
    // alpha.
    const QString text(QChar((char16_t)AfxCp1253ToUnicode(b)));
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, text, Qt::NoModifier);
}

void Command(CTypingView& v, int nID)
{
    // SendMessage runs the handler before it returns, whereas a posted message waits for the next
    // Pump.
    v.SendMessage(WM_COMMAND, MAKELONG(nID, BN_CLICKED), 0);
}

void Check(long nKey, CTypingView& v)
{
    if (v.m_nErrors < 0)
        Violation(nKey, "errors below 0", v);
    if (v.m_nKeys < v.m_nErrors)
        Violation(nKey, "more errors than keys", v);
    // NaN compares false with both limits, so it needs its own test.
    if (std::isnan(v.m_fAccuracy) || v.m_fAccuracy < 0.0f || v.m_fAccuracy > 100.0f)
        Violation(nKey, "accuracy outside 0..100", v);
    if (v.m_fPrevAccuracy < 0.0f || v.m_fPrevAccuracy > 100.0f)
        Violation(nKey, "previous accuracy outside 0..100", v);
    if (v.m_nMode != 0 && v.m_nMode != 1)
        Violation(nKey, "mode neither practice nor exam", v);
    // The prefix rule holds only while an exercise other than a drill is running.
    if (!v.m_bRunning || v.IsDrillExercise())
        return;
    const CString text = v.ExerciseText(v.CurrentLesson(), v.CurrentExercise());
    const int k = v.m_strTyped.GetLength();
    // The length is tested first, then the content: for the exercise "asdf", typed "asd" passes
    // with k = 3, while "asx" fails.
    if (k > text.GetLength() || text.Left(k) != v.m_strTyped)
        Violation(nKey, "typed text not a prefix of the exercise", v);
    if (v.m_pTypingEdit) {
        CString shown;
        v.m_pTypingEdit->GetWindowText(shown);
        if (shown != v.m_strTyped)
            Violation(nKey, "typing field differs from the typed text", v);
    }
}

}  // namespace

// Exit status 2 means the run could not be set up, 1 a broken rule or an unsaved register, 0
// success.
int main(int argc, char** argv)
{
    const long nTotal = argc > 1 ? std::atol(argv[1]) : 1000000;
    const unsigned seed = argc > 2 ? (unsigned)std::atol(argv[2]) : 1u;

    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    char cfg[] = "/tmp/stress-keys-cfg-XXXXXX";
    // mkdtemp writes the real directory name back into cfg, which is then passed on. A profile
    // directory already set by the caller is kept.
    if (!getenv("XDG_CONFIG_HOME")) {
        if (!mkdtemp(cfg))
            return 2;
        setenv("XDG_CONFIG_HOME", cfg, 1);
    }
    AfxSetResourceTable(TutorResources());
    if (AfxGetApp() != &theApp)
        return 2;
    qInstallMessageHandler(DropPlatformNotes);
    AfxWinInit(argc, argv);

    char buf[1024];
    AfxGetModuleFileName(buf, sizeof buf);
    const fs::path dir = fs::path(buf).parent_path();
    std::error_code ec;
    // An old register is removed so that results of an earlier run do not carry over.
    fs::remove(dir / "vostrel.inf", ec);
    {
        std::string course;
        if (!AfxUtf8ToCp1253(kFormCourse, course))
            return 2;
        // The temporary stream is destroyed at the end of this statement, so the course is flushed
        // and closed before InitInstance runs. Binary mode keeps its bytes unchanged.
        std::ofstream(dir / "vostrel.dat", std::ios::binary) << course;
    }
    AfxTestSetClock([]() { return g_now; });
    AfxTestSetBeepHook([](UINT) { g_nBeeps++; });
    // The hooks go in before InitInstance, because a dialog opened during start-up needs the
    // observer to answer it.
    AfxTestSetModalObserver(Observe);

    // With an empty command line InitInstance opens no document after OnFileNew.
    theApp.m_strCmdLine = "";
    if (!theApp.InitInstance()) {
        std::fprintf(stderr, "stress_keys: start-up failed\n");
        return 2;
    }
    Pump();
    CTypingView* pView = View();
    if (pView == nullptr) {
        std::fprintf(stderr, "stress_keys: no typing form\n");
        return 2;
    }
    // This reference serves for the whole loop, so no step in it may replace the view.
    CTypingView& v = *pView;
    FwWidget(AfxGetMainWnd())->activateWindow();
    Pump();

    std::string wrongs;
    AfxUtf8ToCp1253(kWrongUtf8, wrongs);
    std::mt19937 rng(seed);
    // Gives 0 to n - 1. n must be above 0, which is why the list counts are tested before they are
    // passed in.
    auto roll = [&rng](int n) { return (int)(rng() % (unsigned)n); };

    const auto t0 = std::chrono::steady_clock::now();
    long nKey = 0;
    while (nKey < nTotal) {
        g_now += roll(3);   // a key now and then a second later
        // While nothing runs, a pass may first change something: 3 in 100 switch the mode, 1 shows
        // the ranking and, in practice mode, 16 pick another lesson. Every pass then presses
        // Start, and none counts as a key.
        if (!v.m_bRunning) {
            const int r = roll(100);
            if (r < 3) {
                v.PostMessage(WM_TUTOR_SETMODE, v.m_nMode == 0 ? 1 : 0, 0);
                g_counts.modes++;
            } else if (r < 4) {
                v.PostMessage(WM_TUTOR_RANKING, 0, 0);
                g_counts.ranking++;
            } else if (r < 20 && v.m_nMode == 0 && v.m_cmbLesson.GetCount() > 0) {
                // Another place in the practice lists.
                v.m_cmbLesson.SetCurSel(roll(v.m_cmbLesson.GetCount()));
                // Selecting by code sends no change notification in MFC, so the handler is called
                // by hand, before the exercise list is read.
                v.OnLessonChange();
                if (v.m_cmbExercise.GetCount() > 0)
                    v.m_cmbExercise.SetCurSel(roll(v.m_cmbExercise.GetCount()));
            }
            Pump();
            Command(v, IDC_START);
            g_counts.start++;
            Pump();
            Check(nKey, v);
            continue;
        }

        // Field and widget are looked up anew on each pass, since the last key or button may have
        // moved to another kind of exercise.
        const bool bDrill = v.IsDrillExercise();
        CTypingEdit* pField = bDrill ? v.m_pDrillEdit : v.m_pTypingEdit;
        QWidget* w = pField ? FwWidget(pField) : nullptr;
        if (w == nullptr) {
            std::fprintf(stderr, "stress_keys: no typing field\n");
            return 2;
        }
        // Of 1000 rolls, 20 press a button, 700 send the expected key, 180 a letter from the wrong
        // set, 50 Backspace and 50 Enter.
        const int r = roll(1000);
        if (r < 20) {
            // A button rather than a key.
            const int b = roll(20);
            if (b < 8) {
                Command(v, IDC_NEXT);
                g_counts.next++;
            } else if (b < 16) {
                Command(v, IDC_PREVIOUS);
                g_counts.prev++;
            } else if (b < 18) {
                Command(v, IDC_END);
                g_counts.end++;
            } else {
                v.PostMessage(WM_TUTOR_SETMODE, v.m_nMode == 0 ? 1 : 0, 0);
                g_counts.modes++;
            }
            Pump();
            Check(nKey, v);
            continue;
        }
        const long nBoxesBefore = g_nBoxes;
        if (r < 720) {
            char c;
            if (bDrill) {
                c = v.m_chDrill;
            } else {
                const CString text = v.ExerciseText(v.CurrentLesson(), v.CurrentExercise());
                const int k = v.m_strTyped.GetLength();
                // With 2 characters of "asdf" typed, the next key is 'd'. Once the whole text is
                // typed, 'x' is sent instead.
                c = k < text.GetLength() ? text.GetAt(k) : 'x';
            }
            SendByte(w, c == '\0' ? 'x' : c);
            g_counts.right++;
        } else if (r < 900) {
            // The set is already in code page 1253, one byte a letter, so any index gives a whole
            // letter. It may happen to be the expected one.
            SendByte(w, wrongs[roll((int)wrongs.size())]);
            g_counts.wrong++;
        } else if (r < 950) {
            QTest::keyClick(w, Qt::Key_Backspace);
            g_counts.back++;
        } else {
            QTest::keyClick(w, Qt::Key_Return);
            g_counts.enter++;
        }
        nKey++;
        Pump();
        // Compared only after Pump, because a posted feedback box appears there and not during the
        // key event.
        if (g_nBoxes != nBoxesBefore)
            g_counts.lines++;
        Check(nKey, v);
        if (nKey % 100000 == 0) {
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            std::fprintf(stderr, "stress_keys: %ld keys, %.0f keys/s\n", nKey, nKey / s);
        }
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    // The end as the program ends: the main window closed, the register saved.
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->SendMessage(WM_CLOSE);
    Pump();
    // InitInstance allocated these templates with new. They go after the window has closed, and
    // the list is cleared so that it keeps no dangling pointers.
    for (CDocTemplate* t : theApp.m_templateList)
        delete t;
    theApp.m_templateList.clear();
    // The hooks stay until the close is done, so a box it brings up is still answered.
    AfxTestSetModalObserver(nullptr);
    AfxTestSetBeepHook(nullptr);
    AfxTestSetClock(nullptr);
    // The existence test comes first because this form of file_size throws for a missing file.
    // Both must precede the removal below.
    const bool bSaved = fs::exists(dir / "vostrel.inf") && fs::file_size(dir / "vostrel.inf") == REGISTER_FILE_SIZE;
    fs::remove(dir / "vostrel.dat", ec);
    fs::remove(dir / "vostrel.inf", ec);
    fs::remove(std::string(AfxGetProfilePath()), ec);

    std::printf("stress_keys: %ld keys in %.1f s, %.0f keys/s\n", nKey, secs, nKey / secs);
    std::printf("  right %ld, wrong %ld, Backspace %ld, Enter %ld; Next %ld, Previous %ld, End %ld, "
                "Start %ld, mode switches %ld, rankings %ld\n",
                g_counts.right, g_counts.wrong, g_counts.back, g_counts.enter, g_counts.next, g_counts.prev,
                g_counts.end, g_counts.start, g_counts.modes, g_counts.ranking);
    std::printf("  message boxes %ld (keys that brought one: %ld), dialogs %ld, beeps %ld; register saved: %s\n",
                g_nBoxes, g_counts.lines, g_nDialogs, g_nBeeps, bSaved ? "yes" : "NO");
    return bSaved ? 0 : 1;
}
