// What sharing the register costs a save: the lock, the reading of the file
// as it is now and the merge of this run's changes (must stay well below a
// millisecond on a local disk), and the whole save with its write and flush
// beside it. The folder is $BENCH_DIR, else /var/tmp (a disk, not memory).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "data/CRegisterMerge.h"
#include "framework/afx.h"

namespace {

struct Register {
    std::string dir, path;
    std::vector<PlayerRecord> start, mine, now;

    Register()
    {
        const char* base = std::getenv("BENCH_DIR");
        dir = std::string(base && *base ? base : "/var/tmp") + "/bench-register-XXXXXX";
        if (!mkdtemp(dir.data()))
            dir.clear();
        path = dir + "/vostrel.inf";
        start.resize(MAX_PLAYERS);
        std::memset(start.data(), 0, REGISTER_FILE_SIZE);
        for (int i = 0; i < MAX_PLAYERS; i++) {
            std::snprintf(start[i].name, sizeof start[i].name, "player %03d", i);
            start[i].goalAccuracy = 80;
            start[i].goalSpeed = 60;
            start[i].examScore = (std::int16_t)i;
        }
        mine = start;
        now.resize(MAX_PLAYERS);
        mine[117].practiceLesson = 3;
        mine[117].examScore = 500;
        AfxReplaceFileContents(path.c_str(), start.data(), REGISTER_FILE_SIZE);
    }
    ~Register()
    {
        unlink(path.c_str());
        unlink((dir + "/.vostrel.inf.lock").c_str());
        rmdir(dir.c_str());
    }

    // False, with the benchmark skipped, where the folder could not be made.
    bool Ready(benchmark::State& state) const
    {
        if (dir.empty())
            state.SkipWithError("no folder for the register");
        return !dir.empty();
    }

    // Locks the file and reads it into now; bWhole wants every byte of it.
    // False, with the benchmark skipped, where either fails.
    bool LockAndRead(benchmark::State& state, CLockedFile& file, bool bWhole)
    {
        const bool bOk = file.Lock(path.c_str(), 1000) &&
                         (bWhole ? file.Read(now.data(), REGISTER_FILE_SIZE) == REGISTER_FILE_SIZE
                                 : file.Read(now.data(), REGISTER_FILE_SIZE) >= 0);
        if (!bOk)
            state.SkipWithError("register not locked or read");
        return bOk;
    }
};

// The round of a save: lock the register, read it as it is now (bWhole: all
// of it) and merge this run's changes in; then rest, with the file still
// locked, which returns false to stop the benchmark.
template <typename Rest>
void LockedMergeLoop(benchmark::State& state, bool bWhole, Rest rest)
{
    Register reg;
    if (!reg.Ready(state))
        return;
    CRegisterMerge merge;
    for (auto _ : state) {
        CLockedFile file;
        if (!reg.LockAndRead(state, file, bWhole))
            return;
        merge.Merge(reg.start.data(), reg.now.data(), reg.mine.data());
        if (!rest(file, merge))
            return;
        file.Unlock();
    }
}

void BM_LockReadAndMerge(benchmark::State& state)
{
    LockedMergeLoop(state, true, [](CLockedFile&, CRegisterMerge& merge) {
        benchmark::DoNotOptimize(merge.GetResult());
        return true;
    });
}
BENCHMARK(BM_LockReadAndMerge)->Unit(benchmark::kMicrosecond);

void BM_MergeOnly(benchmark::State& state)
{
    Register reg;
    CRegisterMerge merge;
    for (auto _ : state) {
        merge.Merge(reg.start.data(), reg.start.data(), reg.mine.data());
        benchmark::DoNotOptimize(merge.GetResult());
    }
}
BENCHMARK(BM_MergeOnly)->Unit(benchmark::kMicrosecond);

// For comparison: the whole save, whose flush to the disk dominates.
void BM_WholeSave(benchmark::State& state)
{
    LockedMergeLoop(state, false, [&](CLockedFile& file, CRegisterMerge& merge) {
        if (!file.Replace(merge.GetResult(), REGISTER_FILE_SIZE)) {
            state.SkipWithError("register not written");
            return false;
        }
        return true;
    });
}
BENCHMARK(BM_WholeSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
