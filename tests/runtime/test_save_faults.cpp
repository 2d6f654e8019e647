// A register being saved survives a killed process and a full disk: the
// file on disk is always the old contents or the new, never a torn mix.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "TempDir.h"
#include "framework/afx.h"

namespace {

const std::string kOld(10000, 'A');
const std::string kNew(10000, 'B');

bool Replace(const std::string& path, const std::string& bytes)
{
    return AfxReplaceFileContents(path.c_str(), bytes.data(), bytes.size()) != FALSE;
}

}  // namespace

TEST(SaveFaults, KilledWhileSavingLeavesOldOrNewNeverTorn)
{
    TempDir dir;
    const std::string path = dir.Write("vostrel.inf", kOld);
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> pause(0, 3000);   // microseconds before the kill
    int sawNew = 0;
    for (int round = 0; round < 60; ++round) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Saves the two contents in turn until killed.
            for (unsigned i = 0;; ++i)
                Replace(path, (i % 2) ? kOld : kNew);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(pause(rng)));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        const std::string now = TempDir::Read(path);
        ASSERT_TRUE(now == kOld || now == kNew) << "torn register after kill " << round << ", " << now.size()
                                                << " bytes";
        sawNew += now == kNew;
    }
    // The kills really fell while saving went on (both contents were seen).
    EXPECT_GT(sawNew, 0);
    EXPECT_LT(sawNew, 60);
}

TEST(SaveFaults, FullDiskKeepsTheOldRegister)
{
    TempDir dir;
    const std::string path = dir.Write("vostrel.inf", kOld);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // A file-size limit below the register's size: the write comes up short.
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit lim = {4096, 4096};
        setrlimit(RLIMIT_FSIZE, &lim);
        _exit(Replace(path, kNew) ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a short write must be reported";
    EXPECT_EQ(TempDir::Read(path), kOld);
    EXPECT_EQ(dir.Count(), 1) << "no temporary file left behind";
}
