// The progress window, offscreen: the first opening (which loads the chart
// module) and later openings, on a history of 300 lines of one player.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "data/CHistory.h"
#include "data/PlayerRecord.h"
#include "dialogs/CProgressDlg.h"
#include "framework/afxtest.h"
#include "framework/afxwin.h"
#include "guide/CKeyboardButton.h"
#include "guide/KeyboardLayout.h"
#include "res/resource.h"

#include "BenchStart.h"

namespace fs = std::filesystem;

namespace {

// Times the opening of the progress window on a database that main fills beforehand in a folder
// named after the process. main opens the window once on its own and keeps that time in g_firstMs,
// so the benchmark's rounds leave it out and report it as a counter. The observer must be
// installed before any opening, since it is what ends DoModal.
fs::path g_dir;
PlayerRecord g_players[MAX_PLAYERS];
double g_firstMs = 0;

double OpenOnce()
{
    CHistory history((g_dir / "vostrel.db").string());
    CProgressDlg dlg;
    dlg.m_pHistory = &history;
    dlg.m_pPlayers = g_players;
    dlg.m_nSlot = 0;
    const CKeyboardButton keyboard;
    for (const char* p = allLetterKeys; *p; p++)
        dlg.AddKey(*p, keyboard.KeyRect(*p));
    // The returned time covers DoModal alone, while the benchmark's own figure also includes
    // opening the history and adding the keys above.
    const auto t0 = std::chrono::steady_clock::now();
    dlg.DoModal();   // the observer closes it as soon as it is up
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_OpenProgressWindow(benchmark::State& state)
{
    for (auto _ : state)
        OpenOnce();
    state.counters["first_ms"] = g_firstMs;
}
BENCHMARK(BM_OpenProgressWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    BenchStartWindows(argc, argv);
    AfxTestSetModalObserver([](CModalBox& box) { box.Answer(IDOK); });

    g_dir = fs::current_path() / ("bench-progress-" + std::to_string(getpid()));
    fs::create_directories(g_dir);
    std::memset(g_players, 0, sizeof g_players);
    // Slot 0 is the one OpenOnce selects, and the name is the one each attempt below is recorded
    // under.
    std::strcpy(g_players[0].name, "bench");
    g_players[0].goalAccuracy = 80;
    g_players[0].goalSpeed = 60;
    {
        // The block closes this history before OpenOnce opens the same file.
        CHistory history((g_dir / "vostrel.db").string());
        for (int i = 0; i < 300; i++) {
            AttemptRecord rec;
            rec.strName = "bench";
            rec.tEnded = 1700000000 + i * 3600;
            // Accuracy runs from 80 to 99 and speed from 60 to 109; i = 37 gives 97 for both.
            rec.fAccuracy = 80 + i % 20;
            rec.nSpeed = 60 + i % 50;
            for (const char* p = allLetterKeys; *p; p++)
                rec.keys.push_back({(unsigned char)*p, 5, i % 3, 1500, 5});
            rec.typos.push_back({(unsigned char)allLetterKeys[i % 25], 'a', 1});
            history.Record(rec);
        }
    }
    g_firstMs = OpenOnce();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(g_dir);
    return 0;
}
