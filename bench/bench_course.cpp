// Reading a 10 MB course file: text-mode line reads and field parsing.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/ExerciseEntry.h"

namespace {
// Builds a synthetic course in memory, writes it once to a temporary file, then times
// ReadCourseFile on that file. Each round fills a fresh list and frees its entries, so the figure
// covers the freeing as well as the parsing.
std::string MakeCourse(std::size_t size)
{
    const char* texts[] = {
        "\xE1\xF3\xE4\xF6 \xE3\xE8\xEA\xEB",   // Greek letters of the home row
        "\xEA\xE5\xDF\xEC\xE5\xED\xEF \xE3\xE9\xE1 \xF0\xEB\xE7\xEA\xF4\xF1\xEF\xEB\xFC\xE3\xE7\xF3\xE7",
        "abc def ghi",
    };
    std::string out;
    unsigned n = 0;
    while (out.size() < size) {
        // For n = 8 the line is 9#1#abc def ghi#8. When n divides by 5 the fourth field is left
        // out and the line ends in CR LF, so the reader meets both shapes.
        const unsigned lesson = n % 40 + 1, kind = n % 7;
        out += std::to_string(lesson) + "#" + std::to_string(kind) + "#" + texts[n % 3];
        out += (n % 5 == 0) ? std::string("\r\n") : "#" + std::to_string(n % 100) + "\n";
        ++n;
    }
    return out;
}

void BM_ReadCourseFile(benchmark::State& state)
{
    char path[] = "/tmp/bench-course-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) {
        state.SkipWithError("no temporary file");
        return;
    }
    const std::string course = MakeCourse(10u * 1024 * 1024);
    if (write(fd, course.data(), course.size()) != (ssize_t)course.size()) {
        state.SkipWithError("short write");
        close(fd);
        unlink(path);
        return;
    }
    close(fd);
    for (auto _ : state) {
        CPtrArray list;
        if (!ReadCourseFile(path, list))
            state.SkipWithError("cannot read");
        benchmark::DoNotOptimize(list.GetSize());
        FreeCourseEntries(list);
    }
    // The real size is counted, since MakeCourse adds whole lines and can pass the size asked for.
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)course.size());
    unlink(path);
}
BENCHMARK(BM_ReadCourseFile)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
