// The start of a benchmark program that opens windows: offscreen unless the
// caller's environment names a platform, the benchmark's own arguments
// taken, the tutor's resources loaded and the framework set up.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "framework/afxwin.h"
#include "res/resource.h"

inline void BenchStartWindows(int& argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    AfxSetResourceTable(TutorResources());
    AfxWinInit(argc, argv);
}
