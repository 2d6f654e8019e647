// Files that other users share: links followed only when their owner may be
// trusted, saved files keeping their group and only their read and write
// bits, folders closed to the saver, files that are not files, left-over
// temporary files, and the lock that lets one saver at a time in.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>

#include "TempDir.h"
#include "framework/afx.h"

namespace {

const uid_t kNobody = 65534;
const uid_t kStranger = 12345;   // a user who is neither saver nor folder owner

struct stat StatOf(const std::string& path)
{
    struct stat st {};
    lstat(path.c_str(), &st);
    return st;
}

bool Replace(const std::string& path, const std::string& bytes)
{
    return AfxReplaceFileContents(path.c_str(), bytes.data(), bytes.size()) != FALSE;
}

// What AfxReadFileBytes gives: the bytes, or "errno <n>".
std::string ReadOrError(const std::string& path)
{
    char buf[64];
    long n = AfxReadFileBytes(path.c_str(), buf, sizeof buf);
    return n < 0 ? "errno " + std::to_string(errno) : std::string(buf, (std::size_t)n);
}

std::string Errno(int e) { return "errno " + std::to_string(e); }

#define REQUIRE_ROOT()                                                   \
    if (geteuid() != 0)                                                  \
    GTEST_SKIP() << "needs root to hand files to other users"

}  // namespace

// A link that a stranger put into a folder is neither read through nor
// saved through; one of the folder's owner, or of the saver, is followed.
TEST(SharedFiles, LinksFollowedOnlyWhenTheirOwnerMayBeTrusted)
{
    REQUIRE_ROOT();
    TempDir dir;
    chmod(dir.Path().c_str(), 0777);   // a folder every learner may write
    const std::string victim = dir.Write("victim", "victim's own");
    chmod(victim.c_str(), 0666);
    const std::string planted = dir.File("vostrel.inf");
    ASSERT_EQ(symlink("victim", planted.c_str()), 0);
    ASSERT_EQ(lchown(planted.c_str(), kStranger, kStranger), 0);
    const std::string owners = dir.File("owners.inf");   // the folder's owner's link
    ASSERT_EQ(symlink("victim", owners.c_str()), 0);

    EXPECT_FALSE(Replace(planted, "replaced"));
    EXPECT_EQ(ReadOrError(planted), Errno(EACCES));
    EXPECT_TRUE(AsUnprivileged([&] {
        return !Replace(planted, "replaced") && ReadOrError(planted) == Errno(EACCES) &&
               ReadOrError(owners) == "victim's own";
    }));
    EXPECT_EQ(TempDir::Read(victim), "victim's own");
    EXPECT_TRUE(S_ISLNK(StatOf(planted).st_mode));

    EXPECT_TRUE(AsUnprivileged([&] { return Replace(owners, "through the owner's link"); }));
    EXPECT_EQ(TempDir::Read(victim), "through the owner's link");

    // The same stranger's link in the stranger's own folder is followed.
    const std::string sub = dir.File("strangers");
    ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
    ASSERT_EQ(chown(sub.c_str(), kStranger, kStranger), 0);
    const std::string theirs = sub + "/link";
    ASSERT_EQ(symlink("../victim", theirs.c_str()), 0);
    ASSERT_EQ(lchown(theirs.c_str(), kStranger, kStranger), 0);
    EXPECT_EQ(ReadOrError(theirs), "through the owner's link");
}

// A saved file has the read and write bits and the group of the file it
// replaces; set-id and execute bits never survive a save.
TEST(SharedFiles, SavedFileKeepsGroupAndOnlyReadWriteBits)
{
    REQUIRE_ROOT();
    TempDir dir;
    const std::string reg = dir.Write("vostrel.inf", "old");
    ASSERT_EQ(chown(reg.c_str(), 0, kNobody), 0);
    ASSERT_EQ(chmod(reg.c_str(), 06775), 0);
    ASSERT_TRUE(Replace(reg, "new"));
    EXPECT_EQ(StatOf(reg).st_mode & 07777, 0664u);
    EXPECT_EQ(StatOf(reg).st_gid, kNobody);

    // A learner who may write the file but is not in its group: the group
    // stays (the file is written in place).
    ASSERT_EQ(chown(dir.Path().c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chown(reg.c_str(), kNobody, 0), 0);
    ASSERT_EQ(chmod(reg.c_str(), 04766), 0);
    const ino_t inode = StatOf(reg).st_ino;
    EXPECT_TRUE(AsUnprivileged([&] { return Replace(reg, "by the learner"); }));
    EXPECT_EQ(TempDir::Read(reg), "by the learner");
    EXPECT_EQ(StatOf(reg).st_gid, 0u);
    EXPECT_EQ(StatOf(reg).st_ino, inode);
    EXPECT_EQ(StatOf(reg).st_mode & 07777, 0666u);
    EXPECT_EQ(dir.Count(), 1);

    // A folder shared by a group gives a new file to the group as well.
    ASSERT_EQ(chown(dir.Path().c_str(), 0, kNobody), 0);
    ASSERT_EQ(chmod(dir.Path().c_str(), 02775), 0);
    const std::string fresh = dir.File("fresh.inf");
    EXPECT_TRUE(AsUnprivileged([&] { return Replace(fresh, "made by a learner"); }));
    EXPECT_EQ(StatOf(fresh).st_mode & 0660, 0660u);
    EXPECT_EQ(StatOf(fresh).st_gid, kNobody);
}

// The teacher made only the file writable: it is written in place, and the
// lock falls back to the file itself.
TEST(SharedFiles, ReadOnlyFolderWithWritableFileIsSavedInPlace)
{
    TempDir dir;
    const std::string reg = dir.Write("vostrel.inf", std::string(10000, 'A'));
    chmod(reg.c_str(), 0666);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(reg.c_str(), kNobody, kNobody), 0);
    } else {
        chmod(dir.Path().c_str(), 0555);
    }
    const ino_t inode = StatOf(reg).st_ino;
    EXPECT_TRUE(AsUnprivileged([&] {
        if (!Replace(reg, std::string(10000, 'B')))
            return false;
        CLockedFile file;
        char buf[10000];
        return file.Lock(reg.c_str(), 1000) && file.Read(buf, sizeof buf) == 10000 && buf[9999] == 'B' &&
               file.Replace(std::string(40, 'C').data(), 40);
    }));
    chmod(dir.Path().c_str(), 0755);
    EXPECT_EQ(TempDir::Read(reg), std::string(40, 'C'));
    EXPECT_EQ(StatOf(reg).st_ino, inode);
    EXPECT_EQ(dir.Count(), 1);
}

// Missing is told apart from unreadable; FIFOs and devices are refused at
// once, never waited on; text files have a size limit.
TEST(SharedFiles, WhatIsNotARegularReadableFileIsNotRead)
{
    TempDir dir;
    EXPECT_EQ(ReadOrError(dir.File("missing")), Errno(ENOENT));
    EXPECT_EQ(ReadOrError(dir.Path()), Errno(EISDIR));
    const std::string fifo = dir.File("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
    EXPECT_EQ(ReadOrError(fifo), Errno(EINVAL));
    EXPECT_EQ(ReadOrError("/dev/zero"), Errno(EINVAL));
    CTextFileReader reader;
    EXPECT_FALSE(reader.Open(fifo.c_str()));
    EXPECT_FALSE(reader.Open("/dev/zero"));

    const std::string big = dir.Write("big.dat", "");
    ASSERT_EQ(truncate(big.c_str(), AFX_MAX_TEXT_FILE), 0);
    EXPECT_TRUE(reader.Open(big.c_str()));
    reader.Close();
    ASSERT_EQ(truncate(big.c_str(), AFX_MAX_TEXT_FILE + 1), 0);
    errno = 0;
    EXPECT_FALSE(reader.Open(big.c_str()));
    EXPECT_EQ(errno, EFBIG);

    const std::string closed = dir.Write("closed.inf", "secret");
    chmod(closed.c_str(), 0200);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(closed.c_str(), kNobody, kNobody), 0);
    }
    EXPECT_TRUE(AsUnprivileged([&] { return ReadOrError(closed) == Errno(EACCES); }));
}

// A save killed half-way leaves its temporary file; the next save removes
// ours once they are a minute old, and nothing else.
TEST(SharedFiles, StaleTemporaryFilesOfOursAreRemoved)
{
    TempDir dir;
    const std::string reg = dir.Write("vostrel.inf", "old");
    const std::string stale = dir.Write(".vostrel.inf.Ab12Cd", "killed");
    const std::string recent = dir.Write(".vostrel.inf.Ef34Gh", "saving now");
    const std::string other = dir.Write(".other.inf.Ij56Kl", "another file's");
    const std::string strangers = dir.Write(".vostrel.inf.Mn78Op", "a stranger's");
    const struct timespec old[2] = {{std::time(nullptr) - 120, 0}, {std::time(nullptr) - 120, 0}};
    for (const std::string& p : {stale, other, strangers})
        ASSERT_EQ(utimensat(AT_FDCWD, p.c_str(), old, 0), 0);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(strangers.c_str(), kStranger, kStranger), 0);
    } else {
        ASSERT_EQ(unlink(strangers.c_str()), 0);
    }

    ASSERT_TRUE(Replace(reg, "new"));
    EXPECT_EQ(access(stale.c_str(), F_OK), -1);
    EXPECT_EQ(access(recent.c_str(), F_OK), 0);
    EXPECT_EQ(access(other.c_str(), F_OK), 0);
    if (geteuid() == 0) {
        EXPECT_EQ(access(strangers.c_str(), F_OK), 0);
    }
}

// One saver at a time, across processes; the others wait, up to a limit.
// The lock file is as sharable as the file it guards.
TEST(LockedFile, OneSaverAtATime)
{
    TempDir dir;
    const std::string reg = dir.Write("vostrel.inf", "old");
    chmod(reg.c_str(), 0660);
    int ready[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        CLockedFile file;
        char c = file.Lock(reg.c_str(), 1000) ? 'L' : 'F';
        (void)!write(ready[1], &c, 1);
        (void)!read(release[0], &c, 1);
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'L');
    EXPECT_EQ(StatOf(dir.File(".vostrel.inf.lock")).st_mode & 07777, 0660u);

    CLockedFile waiting;
    errno = 0;
    EXPECT_FALSE(waiting.Lock(reg.c_str(), 100));
    EXPECT_EQ(errno, ETIMEDOUT);
    (void)!write(release[1], "x", 1);
    waitpid(pid, nullptr, 0);
    ASSERT_TRUE(waiting.Lock(reg.c_str(), 1000));

    // Within one process too: each lock holds on its own.
    CLockedFile second;
    EXPECT_FALSE(second.Lock(reg.c_str(), 50));
    ASSERT_TRUE(waiting.Replace("new", 3));
    waiting.Unlock();
    EXPECT_TRUE(second.Lock(reg.c_str(), 50));
    char buf[8];
    EXPECT_EQ(second.Read(buf, sizeof buf), 3);
    EXPECT_EQ(TempDir::Read(reg), "new");
    for (int fd : {ready[0], ready[1], release[0], release[1]})
        close(fd);
}

// Without HOME the profile goes to the home the password database names,
// never to a folder that anyone may write.
TEST(Profile, WithoutHomeTheHomeOfThePasswordDatabase)
{
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const std::string savedXdg = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    unsetenv("HOME");
    unsetenv("XDG_CONFIG_HOME");
    const passwd* pw = getpwuid(geteuid());
    const std::string expected = pw ? std::string(pw->pw_dir) + "/.config/test_runtime.ini" : "";
    EXPECT_EQ(AfxGetProfilePath().Str(), expected);
    setenv("XDG_CONFIG_HOME", "relative/dir", 1);
    EXPECT_EQ(AfxGetProfilePath().Str(), expected);
    if (!savedHome.empty())
        setenv("HOME", savedHome.c_str(), 1);
    if (!savedXdg.empty())
        setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}
