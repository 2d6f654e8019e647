// The typing form's hot paths, offscreen, in the program as it starts: one
// right key on a copied line (judging, the typing field's text and caret,
// the hands display told and redrawn), the same with the deferred repaints
// flushed, the same key on a line of the last lesson of a course of 200,000
// lines, and the clock tick with and without a running clock.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/CTypingApp.h"
#include "framework/qt/FwPeer.h"
#include "framework/afxtest.h"
#include "framework/afxwin.h"
#include "guide/CTypingEdit.h"
#include "res/resource.h"
#include "typing/CTypingView.h"

namespace fs = std::filesystem;

namespace {

// A long line of lesson 1 (small and capital letters, accents, spaces), so
// that many keys go by before it has to be restarted.
const char kLine[] =
    "Η γρήγορη καφέ αλεπού πηδά πάνω από τον τεμπέλη σκύλο και ο Σωκράτης "
    "ψάχνει ξανά τη φωνή της θάλασσας στο βάθος του ορίζοντα ενώ η Ζωή γελά "
    "δυνατά κοιτάζοντας τα χαμηλά σύννεφα πάνω από τα βουνά της Ελλάδας σήμερα";

CTypingView* g_pView = nullptr;
QWidget* g_pField = nullptr;
QString g_line;
std::int64_t g_now = 1000000;

std::string Cp1253(const char* utf8)
{
    std::string out;
    AfxUtf8ToCp1253(utf8, out);
    return out;
}

void SendKey(QWidget* w, QChar c)
{
    if (c.unicode() < 0x80) {
        QTest::keyClick(w, c.toLatin1());
        return;
    }
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The course: lesson 1 with the line, lessons of filler lines up to
// kCourseLines lines, and a last lesson with the same line again.
const int kCourseLines = 200000;
const int kFillerPerLesson = 100;
int g_nLastLesson = 0;

std::string CourseText()
{
    std::string course = std::string("1#0#ασδφ#3\n1#1#") + kLine + "#0\n";
    int nLesson = 1;
    for (int n = 2; n < kCourseLines - 2; n++) {
        if ((n - 2) % kFillerPerLesson == 0)
            nLesson++;
        course += std::to_string(nLesson) + "#1#λα φα δα φαξ#0\n";
    }
    g_nLastLesson = nLesson;   // 0-based index of the lesson that follows
    const std::string last = std::to_string(nLesson + 1);
    course += last + "#0#ασδφ#3\n" + last + "#1#" + kLine + "#0\n";
    return course;
}

int g_nLesson = 0;   // the lesson whose line the keys go to

void RestartLine()
{
    g_pView->SendMessage(WM_COMMAND, MAKELONG(IDC_END, BN_CLICKED), 0);
    if (g_pView->m_cmbLesson.GetCurSel() != g_nLesson) {
        g_pView->SetLesson(g_nLesson, TRUE);
        g_pView->FillExerciseList();
    }
    g_pView->m_cmbExercise.SetCurSel(1);
    g_pView->SendMessage(WM_COMMAND, MAKELONG(IDC_START, BN_CLICKED), 0);
    QCoreApplication::processEvents();
}

// Starts the line again before its last key, so that no end is posted.
void RestartIfNearTheEnd(benchmark::State& state, int& i)
{
    if (i < g_line.size() - 1)
        return;
    state.PauseTiming();
    RestartLine();
    i = 0;
    state.ResumeTiming();
}

// The loop of the key benchmarks: each round types the next key of the line
// copied right, with the window repainted after it where bRepaint asks.
void TypeCopiedLine(benchmark::State& state, bool bRepaint)
{
    RestartLine();
    int i = 0;
    for (auto _ : state) {
        SendKey(g_pField, g_line[i++]);
        if (bRepaint)
            QCoreApplication::processEvents();
        RestartIfNearTheEnd(state, i);
    }
}

void BM_KeyOnCopiedLine(benchmark::State& state)
{
    TypeCopiedLine(state, false);
    if (g_pView->m_nErrors != 0)
        state.SkipWithError("a key was judged wrong");
}
BENCHMARK(BM_KeyOnCopiedLine);

void BM_KeyOnCopiedLineWithRepaints(benchmark::State& state)
{
    TypeCopiedLine(state, true);
    if (g_pView->m_nErrors != 0)
        state.SkipWithError("a key was judged wrong");
}
BENCHMARK(BM_KeyOnCopiedLineWithRepaints);

// The key of BM_KeyOnCopiedLine on the same line in the last lesson of the
// course: what a key costs does not depend on where its lesson lies.
void BM_KeyOnCopiedLineLessonLast(benchmark::State& state)
{
    g_nLesson = g_nLastLesson;
    TypeCopiedLine(state, false);
    if (g_pView->m_nErrors != 0)
        state.SkipWithError("a key was judged wrong");
    g_nLesson = 0;
    RestartLine();
}
BENCHMARK(BM_KeyOnCopiedLineLessonLast);

// The same key with the hands display left out: the share of the judging
// and the typing field alone.
void BM_KeyWithoutHandsDisplay(benchmark::State& state)
{
    CHandsButton* pHands = g_pView->m_pHands;
    g_pView->m_pHands = nullptr;
    TypeCopiedLine(state, false);
    g_pView->m_pHands = pHands;
}
BENCHMARK(BM_KeyWithoutHandsDisplay);

void BM_TickIdle(benchmark::State& state)
{
    const std::int16_t bTiming = g_pView->m_bTiming;
    g_pView->m_bTiming = FALSE;
    for (auto _ : state)
        g_pView->SendMessage(WM_TIMER, 1, 0);
    g_pView->m_bTiming = bTiming;
}
BENCHMARK(BM_TickIdle);

void BM_TickRunning(benchmark::State& state)
{
    g_pView->m_bTiming = TRUE;
    g_pView->m_timeStart = (std::int32_t)(g_now - 20);
    for (auto _ : state)
        g_pView->SendMessage(WM_TIMER, 1, 0);
}
BENCHMARK(BM_TickRunning);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const fs::path config = fs::temp_directory_path() / "bench_typing_config";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    benchmark::Initialize(&argc, argv);
    AfxSetResourceTable(TutorResources());
    AfxWinInit(argc, argv);

    char buf[1024];
    AfxGetModuleFileName(buf, sizeof buf);
    const fs::path dir = fs::path(buf).parent_path();
    const std::string course = Cp1253(CourseText().c_str());
    std::ofstream(dir / "vostrel.dat", std::ios::binary) << course;

    AfxTestSetClock([]() { return g_now; });
    AfxTestSetBeepHook([](UINT) {});
    AfxTestSetModalObserver([](CModalBox& box) {
        if (box.nTurn != 0)
            return;
        if (!box.bMessageBox && box.nIDTemplate == IDD_PLAYER) {
            QWidget* w = FwWidget(box.pDialog->GetDlgItem(IDC_PLAYER_NAME));
            if (w)
                QTest::keyClicks(w, "bench");
        }
        box.Answer(IDOK);
    });

    int rc = 1;
    if (theApp.InitInstance()) {
        for (int k = 0; k < 10; k++)
            QCoreApplication::processEvents();
        auto* pFrame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
        g_pView = pFrame ? dynamic_cast<CTypingView*>(pFrame->GetActiveView()) : nullptr;
        if (g_pView) {
            g_pView->m_cmbExercise.SetCurSel(1);
            g_pView->SendMessage(WM_COMMAND, MAKELONG(IDC_START, BN_CLICKED), 0);
            QCoreApplication::processEvents();
            g_pField = FwWidget(g_pView->m_pTypingEdit);
            g_line = QString::fromUtf8(kLine);
            benchmark::RunSpecifiedBenchmarks();
            rc = 0;
        } else {
            std::fprintf(stderr, "the typing form did not come up\n");
        }
        if (CWnd* pMain = AfxGetMainWnd())
            pMain->SendMessage(WM_CLOSE);
        for (int k = 0; k < 10; k++)
            QCoreApplication::processEvents();
    } else {
        std::fprintf(stderr, "the program did not start\n");
    }
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove(dir / "vostrel.dat", ec);
    fs::remove(dir / "vostrel.inf", ec);
    fs::remove_all(config, ec);
    return rc;
}
