// The guide displays' repaint: SetNextChar on the hands display and SetKeys
// with all letter keys on the keyboard, each redrawn before it returns,
// offscreen, inside a small host dialog.
#include <benchmark/benchmark.h>

#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "framework/qt/FwPeer.h"
#include "framework/afxtest.h"
#include "framework/afxwin.h"
#include "guide/CHandsButton.h"
#include "guide/CKeyboardButton.h"
#include "guide/KeyboardLayout.h"
#include "res/resource.h"

namespace {

// Times redraws of two guide controls from inside a running modal dialog. main adds a host
// template to a copy of the resource table and opens it with DoModal. The modal observer then
// waits for the window to be exposed, attaches both controls, sets the global pointers, runs the
// benchmarks and answers the box, which lets DoModal return.
#define IDD_BENCH_HOST 901

const DlgItemTemplate kItems[] = {
    {IDC_HANDS, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 5, 5, 128, 96, "Button1"},
    {IDC_KEYBOARD, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW | WS_DISABLED, 140, 5, 204, 77, "Button1"},
};
const DlgTemplate kHost = {
    IDD_BENCH_HOST, WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_SETFONT, 0, 0, 350, 110,
    "Guide", "MS Sans Serif", 8, kItems, 2,
};

CHandsButton* g_pHands = nullptr;
CKeyboardButton* g_pKeyboard = nullptr;

void BM_HandsSetNextChar(benchmark::State& state)
{
    const char* text = "\xE1\xF3\xE4\xF6 \xC1\xC7\xDC";   // ασδφ ΑΗά
    int i = 0;
    for (auto _ : state) {
        g_pHands->SetNextChar(text[i]);
        // The text has eight characters, four letters, a space and three letters, so the index
        // goes from 7 back to 0 and never reaches the terminator.
        i = (i + 1) % 8;
    }
}
BENCHMARK(BM_HandsSetNextChar);

void BM_KeyboardSetAllLetterKeys(benchmark::State& state)
{
    for (auto _ : state)
        g_pKeyboard->SetKeys(allLetterKeys);
}
BENCHMARK(BM_KeyboardSetAllLetterKeys);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    AfxSetResourceTable(TutorResources());

    static std::vector<DlgTemplate> dialogs;
    // A copy of the tutor's table, so it has to be taken after that table is set. Only its dialog
    // list is replaced; the other resources stay as they were.
    static ResourceTable table = *AfxGetResourceTable();
    dialogs.assign(table.dialogs, table.dialogs + table.nDialogs);
    dialogs.push_back(kHost);
    // Taken after push_back, which may move the vector's storage.
    table.dialogs = dialogs.data();
    table.nDialogs = (int)dialogs.size();
    AfxSetResourceTable(&table);
    AfxWinInit(argc, argv);

    CDialog dlg(IDD_BENCH_HOST);
    CHandsButton hands;
    CKeyboardButton keyboard;
    bool bRan = false;
    AfxTestSetModalObserver([&](CModalBox& box) {
        if (box.pDialog != &dlg || bRan)
            return;
        // Paints reach the window only once it is exposed.
        QWidget* pWindow = FwWidget(&dlg);
        if (pWindow == nullptr || pWindow->windowHandle() == nullptr || !pWindow->windowHandle()->isExposed()) {
            // Returning without an answer leaves the box open for another turn. From turn 1000 the
            // wait is given up, and bRan stays false so that main returns 1.
            if (box.nTurn < 1000)
                return;
            std::fprintf(stderr, "the host window was never exposed\n");
            box.Answer(IDCANCEL);
            return;
        }
        bRan = true;
        hands.SubclassDlgItem(IDC_HANDS, &dlg);
        hands.FitToPicture();
        keyboard.SubclassDlgItem(IDC_KEYBOARD, &dlg);
        keyboard.FitToPicture();
        g_pHands = &hands;
        g_pKeyboard = &keyboard;
        benchmark::RunSpecifiedBenchmarks();
        box.Answer(IDCANCEL);
    });
    dlg.DoModal();
    // The observer holds references to main's locals, so it is removed once the dialog has ended.
    AfxTestSetModalObserver({});
    benchmark::Shutdown();
    return bRan ? 0 : 1;
}
