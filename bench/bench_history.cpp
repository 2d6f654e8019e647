// The history's costs: recording one completed attempt of 200 keys (the
// recorder's figures filled in, one transaction) in a database on the disk
// of the build tree, and the recorder's work on one key, which is all that
// the judging of a key pays for the history.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "data/CAttemptRecorder.h"
#include "data/CHistory.h"

namespace fs = std::filesystem;

namespace {

// 200 keys over a Greek line of 40 different characters, one in ten wrong.
void FeedAttempt(CAttemptRecorder& rec)
{
    static const unsigned char kLetters[] = "\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF0"
                                            "\xF1\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xDC\xDD\xDE\xDF\xFC\xFD\xFE\x20"
                                            "\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8";
    rec.Begin();
    std::int64_t t = 0;
    for (int i = 0; i < 200; i++) {
        const unsigned char ch = kLetters[i % 40];
        t += 180;
        rec.Key(ch, i % 10 == 9 ? (unsigned char)'a' : ch, t);
    }
}

void BM_RecordAttempt(benchmark::State& state)
{
    const fs::path dir = fs::current_path() / ("bench-history-" + std::to_string(getpid()));
    fs::create_directories(dir);
    {
        CHistory history((dir / "vostrel.db").string());
        CAttemptRecorder rec;
        AttemptRecord attempt;
        attempt.strName = "\xC5\xEB\xDD\xED\xE7";
        attempt.nCorrect = 180;
        attempt.nWrong = 20;
        attempt.fAccuracy = 90;
        attempt.nSpeed = 150;
        FeedAttempt(rec);
        rec.Fill(attempt);
        history.Record(attempt);   // the database made, its statements prepared
        for (auto _ : state) {
            rec.Fill(attempt);
            attempt.tEnded++;
            if (!history.Record(attempt))
                state.SkipWithError("the history could not be written");
        }
        state.counters["keys"] = 200;
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_RecordAttempt)->Unit(benchmark::kMillisecond);

void BM_RecorderKey(benchmark::State& state)
{
    CAttemptRecorder rec;
    std::int64_t t = 0;
    int i = 0;
    for (auto _ : state) {
        if (++i == 200) {
            rec.Begin();
            i = 0;
        }
        rec.Key(0xE1, i % 10 == 9 ? 'a' : 0xE1, t += 180);
    }
}
BENCHMARK(BM_RecorderKey);

}  // namespace

BENCHMARK_MAIN();
