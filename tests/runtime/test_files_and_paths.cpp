// Whole-file replacement, raw reads, the profile and the path functions.
#include <gtest/gtest.h>

#include <climits>

#include "TempDir.h"
#include "framework/afx.h"

namespace {
// Gives the permission bits together with the set-id and sticky bits. It goes through stat, so a
// link reports the mode of the file it points at. A failed stat gives 0, the same answer as a file
// with no bits set.
mode_t ModeOf(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// Takes the length from size(), never from a terminating NUL, so contents that are empty or full
// of zero bytes reach the function whole.
bool Replace(const std::string& path, const std::string& bytes)
{
    return AfxReplaceFileContents(path.c_str(), bytes.data(), bytes.size());
}
}  // namespace

TEST(ReplaceFile, WritesWholeFilesAndKeepsTheMode)
{
    TempDir dir;
    const std::string fresh = dir.File("fresh.inf");
    // Ten thousand zero bytes would shrink to nothing if any step on the way measured them as a C
    // string.
    ASSERT_TRUE(Replace(fresh, std::string(10000, '\0')));
    EXPECT_EQ(TempDir::Read(fresh), std::string(10000, '\0'));
    // umask can only be read by setting it, so it is set to 0 and put straight back. It belongs to
    // the whole process, and a file made in between would get wider rights.
    const mode_t mask = umask(0);
    umask(mask);
    // A new file gets 0644 less the umask, but its owner can always read and write it: umask 022
    // gives 0644, 077 gives 0600, and even 0777 still gives 0600.
    EXPECT_EQ(ModeOf(fresh), (0644 & ~mask) | 0600);

    const std::string kept = dir.Write("kept.inf", "old contents, longer than the new");
    // Neither the usual 0644 nor the private 0600 of a new file, so the check below can tell a
    // kept mode from a fresh one.
    chmod(kept.c_str(), 0640);
    ASSERT_TRUE(Replace(kept, "new"));
    EXPECT_EQ(TempDir::Read(kept), "new");
    EXPECT_EQ(ModeOf(kept), 0640u);
    ASSERT_TRUE(Replace(kept, ""));
    EXPECT_EQ(TempDir::Read(kept), "");

    // A link keeps pointing at the file, which gets the new contents.
    const std::string link = dir.File("link.inf");
    ASSERT_EQ(symlink(kept.c_str(), link.c_str()), 0);
    ASSERT_TRUE(Replace(link, "through the link"));
    EXPECT_EQ(TempDir::Read(kept), "through the link");

    EXPECT_FALSE(Replace(dir.Path(), "x"));                      // a directory
    EXPECT_FALSE(Replace(dir.File("no/such/dir/f"), "x"));
    EXPECT_EQ(dir.Count(), 3);                                   // no temporary files left
}

TEST(ReplaceFile, RefusesWhatWeMayNotWrite)
{
    TempDir dir;
    const std::string readOnly = dir.Write("readonly.inf", "keep me");
    chmod(readOnly.c_str(), 0444);
    const std::string sub = dir.File("locked");
    // Without a write bit on the folder, neither the file nor a temporary one beside it can be
    // created.
    mkdir(sub.c_str(), 0555);
    const std::string inLocked = sub + "/new.inf";
    // Root is not held back by permission bits, so the locked folder only refuses when the attempt
    // runs without root's rights.
    EXPECT_TRUE(AsUnprivileged([&] {
        return !Replace(readOnly, "changed") && !Replace(inLocked, "x");
    }));
    // Whoever runs us, a file nobody may write stays as it is.
    EXPECT_FALSE(Replace(readOnly, "changed"));
    EXPECT_EQ(TempDir::Read(readOnly), "keep me");
    EXPECT_EQ(ModeOf(readOnly), 0444u);
    EXPECT_EQ(access(inLocked.c_str(), F_OK), -1);
    EXPECT_EQ(dir.Count(), 2);
}

TEST(ReadFileBytes, ReadsUpToTheLimit)
{
    TempDir dir;
    const std::string path = dir.Write("data.inf", "0123456789");
    char buf[16] = {};
    // A file longer than the limit is no error here: the first 4 of its 10 bytes are given and the
    // count says so.
    EXPECT_EQ(AfxReadFileBytes(path.c_str(), buf, 4), 4);
    EXPECT_EQ(std::string(buf, 4), "0123");
    EXPECT_EQ(AfxReadFileBytes(path.c_str(), buf, sizeof buf), 10);
    // Failure is -1 and not 0, so a caller can tell it from a count of bytes read.
    EXPECT_EQ(AfxReadFileBytes(dir.File("missing").c_str(), buf, sizeof buf), -1);
    EXPECT_EQ(AfxReadFileBytes(dir.Path().c_str(), buf, sizeof buf), -1);
}

TEST(ReadWholeFile, ReadsToTheEndWithinTheLimit)
{
    TempDir dir;
    const std::string big(200000, 'x');
    const std::string path = dir.Write("help.hlp", big);
    std::string bytes;
    // The limit is inclusive: 200000 bytes pass with a limit of 200000, and the same file is
    // refused below with 199999.
    ASSERT_TRUE(AfxReadWholeFile(path.c_str(), bytes, big.size()));
    EXPECT_EQ(bytes, big);
    ASSERT_TRUE(AfxReadWholeFile(dir.Write("empty.hlp", "").c_str(), bytes, 10));
    EXPECT_EQ(bytes, "");

    // Filled beforehand so that the check after the refusal shows the string being emptied, not
    // left with old or partial bytes.
    bytes = "old";
    // Cleared first, so that EFBIG can only come from the call that follows.
    errno = 0;
    EXPECT_FALSE(AfxReadWholeFile(path.c_str(), bytes, big.size() - 1));
    EXPECT_EQ(errno, EFBIG);
    EXPECT_EQ(bytes, "");
    EXPECT_FALSE(AfxReadWholeFile(dir.File("missing").c_str(), bytes, 10));
    EXPECT_FALSE(AfxReadWholeFile(dir.Path().c_str(), bytes, 10));
    EXPECT_FALSE(AfxReadWholeFile(nullptr, bytes, 10));
    const std::string fifo = dir.File("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(AfxReadWholeFile(fifo.c_str(), bytes, 10));   // refused, without waiting for a writer
}

TEST(Profile, WritesOneValueAndKeepsTheRest)
{
    TempDir dir;
    const std::string ini = dir.File("conf/deeper/tutor.ini");   // directories made on write
    ASSERT_TRUE(AfxWritePrivateProfileString(ini.c_str(), "Params", "LastUser", "5"));
    // Compared to the byte: a file made from nothing has just the section and the value, with
    // plain LF line ends.
    EXPECT_EQ(TempDir::Read(ini), "[Params]\nLastUser=5\n");

    const std::string other = dir.Write("other.ini",
        "[Recent File List]\r\nFile1=/home/a.typ\r\n\r\n[params]\r\nlastuser = 3\r\nOther=x\r\n");
    // The names match without regard to case and to the blanks around the equals sign, so this
    // replaces "lastuser = 3" under [params]. The next two calls add a key to that same section
    // and then a section that does not exist yet.
    ASSERT_TRUE(AfxWritePrivateProfileString(other.c_str(), "Params", "LastUser", "7"));
    ASSERT_TRUE(AfxWritePrivateProfileString(other.c_str(), "Params", "New", "n"));
    ASSERT_TRUE(AfxWritePrivateProfileString(other.c_str(), "Settings", "Colour", "blue"));
    EXPECT_EQ(AfxGetPrivateProfileInt(other.c_str(), "PARAMS", "LastUser", 0), 7u);
    EXPECT_EQ(AfxGetPrivateProfileString(other.c_str(), "Recent File List", "File1", ""), "/home/a.typ");
    EXPECT_EQ(AfxGetPrivateProfileString(other.c_str(), "Params", "Other", ""), "x");
    EXPECT_EQ(AfxGetPrivateProfileString(other.c_str(), "Params", "New", ""), "n");
    EXPECT_EQ(AfxGetPrivateProfileString(other.c_str(), "Settings", "Colour", ""), "blue");
    const std::string text = TempDir::Read(other);
    EXPECT_EQ(text.find("lastuser"), std::string::npos);   // replaced, not added twice
    // The place where the new value stands is also the last place the name occurs, so no second
    // copy follows it.
    EXPECT_EQ(text.find("LastUser=7"), text.rfind("LastUser"));

    EXPECT_EQ(AfxGetPrivateProfileInt(other.c_str(), "Params", "Missing", 42), 42u);
    // The key exists, but under Params, so the search must stop at the section's end and give the
    // default.
    EXPECT_EQ(AfxGetPrivateProfileInt(other.c_str(), "Recent File List", "LastUser", 9), 9u);   // other section
    EXPECT_EQ(AfxGetPrivateProfileInt(dir.File("none.ini").c_str(), "Params", "LastUser", 0), 0u);
    EXPECT_EQ(AfxGetPrivateProfileString(dir.File("none.ini").c_str(), "P", "K", "dflt"), "dflt");
    ASSERT_TRUE(AfxWritePrivateProfileString(other.c_str(), "Params", "LastUser", "-1"));
    // The result is unsigned, so the cast is needed to see the stored -1 again.
    EXPECT_EQ((int)AfxGetPrivateProfileInt(other.c_str(), "Params", "LastUser", 0), -1);
}

TEST(Profile, PathIsNamedAfterTheExecutable)
{
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // Copied because setenv may invalidate the pointer that getenv gave. From here on the pointer
    // only tells whether the variable was set at all.
    const std::string savedValue = saved ? saved : "";
    setenv("XDG_CONFIG_HOME", "/tmp/xdg-config", 1);
    EXPECT_EQ(AfxGetProfilePath(), "/tmp/xdg-config/test_runtime.ini");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(AfxGetProfilePath().Str(), std::string(std::getenv("HOME")) + "/.config/test_runtime.ini");
    // If the variable was not set before, the unsetenv above has already left things as they were.
    if (saved)
        setenv("XDG_CONFIG_HOME", savedValue.c_str(), 1);
}

TEST(Paths, ModuleFileNameIsTheRealExecutable)
{
    TempDir dir;
    char before[PATH_MAX];
    ASSERT_GT(AfxGetModuleFileName(before, sizeof before), 0);
    EXPECT_EQ(before[0], '/');
    EXPECT_EQ(access(before, X_OK), 0);

    char cwd[PATH_MAX];
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    // From another working directory, a path worked out from a relative program name would come
    // out differently.
    ASSERT_EQ(chdir(dir.Path().c_str()), 0);
    char after[PATH_MAX];
    AfxGetModuleFileName(after, sizeof after);
    // Goes back before comparing, so that the process is not left standing in a folder that
    // belongs to this test.
    ASSERT_EQ(chdir(cwd), 0);
    EXPECT_STREQ(after, before);

    char small[5];
    // Five bytes hold four characters and the NUL. The return value is the length actually stored,
    // not the length of the full path.
    EXPECT_EQ(AfxGetModuleFileName(small, sizeof small), 4);
    EXPECT_EQ(std::string(small), std::string(before, 4));

    CString fname, ext;
    // Parts that are not wanted may be passed as null.
    AfxSplitPath(before, nullptr, nullptr, &fname, &ext);
    EXPECT_EQ(fname, "test_runtime");
}

TEST(Paths, SplitAndJoin)
{
    const struct {
        const char* path;
        const char *drive, *dir, *fname, *ext;
    } splits[] = {
        {"C:\\TUTOR\\BIN\\VOSTREL.EXE", "C:", "\\TUTOR\\BIN\\", "VOSTREL", ".EXE"},
        {"/opt/tutor/vostrel", "", "/opt/tutor/", "vostrel", ""},
        {"/a.b/c", "", "/a.b/", "c", ""},
        {"mixed/dir\\file.tar.gz", "", "mixed/dir\\", "file.tar", ".gz"},
        {"/home/.hidden", "", "/home/", "", ".hidden"},
        {"d:x.dat", "d:", "", "x", ".dat"},
        {"1:x", "", "", "1:x", ""},
        {"", "", "", "", ""},
    };
    // The folder runs to the last separator of either kind and the extension starts at the last
    // dot after it: "mixed/dir\file.tar.gz" gives "mixed/dir\", "file.tar" and ".gz", while the
    // dot in "/a.b/c" belongs to the folder. Only a letter before the colon makes a drive, so
    // "1:x" is all file name.
    for (const auto& s : splits) {
        CString drive, dir, fname, ext;
        AfxSplitPath(s.path, &drive, &dir, &fname, &ext);
        EXPECT_EQ(drive, s.drive) << s.path;
        EXPECT_EQ(dir, s.dir) << s.path;
        EXPECT_EQ(fname, s.fname) << s.path;
        EXPECT_EQ(ext, s.ext) << s.path;
        // Joining the parts must give back the path exactly, so splitting may not drop or add a
        // character.
        EXPECT_EQ(AfxMakePath(drive, dir, fname, ext), s.path);
    }
    const struct {
        const char *drive, *dir, *fname, *ext, *want;
    } joins[] = {
        {"", "/opt/tutor/", "vostrel.dat", "", "/opt/tutor/vostrel.dat"},
        {"", "/opt/tutor", "vostrel.inf", nullptr, "/opt/tutor/vostrel.inf"},
        {"C", "\\TUTOR", "VOSTREL", "HLP", "C:\\TUTOR\\VOSTREL.HLP"},
        {nullptr, nullptr, "f", ".ini", "f.ini"},
    };
    // Joining supplies what is missing: the colon after "C", the dot before "HLP", and a separator
    // of the kind the folder already uses. Null parts count as empty.
    for (const auto& j : joins)
        EXPECT_EQ(AfxMakePath(j.drive, j.dir, j.fname, j.ext), j.want);
}
