// One register shared by a lab: several runs at once (killed now and then),
// learners without the administrator's rights, and the installation for a
// class. The runs are separate processes of a small driver of the document
// (tests/shared/driver), started as the unprivileged user nobody when the
// tests run as root.
#include "data/DataFiles.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

namespace {

const uid_t kNobody = 65534;
const gid_t kNogroup = 65534;
const uid_t kStranger = 12345;

bool IsRoot() { return geteuid() == 0; }

struct stat StatOf(const fs::path& p)
{
    struct stat st {};
    lstat(p.c_str(), &st);
    return st;
}

std::string ReadAll(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void WriteAll(const fs::path& p, const std::string& bytes)
{
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), (std::streamsize)bytes.size());
}

// As root: hands the file to uid:gid; otherwise it stays ours.
void GiveTo(const fs::path& p, uid_t uid, gid_t gid)
{
    if (IsRoot()) {
        ASSERT_EQ(lchown(p.c_str(), uid, gid), 0) << p;
    }
}

// A process of the driver (or another program) with its output in a pipe.
struct Child {
    pid_t pid = -1;
    int out = -1;
    std::string text;

    // argv[0] is run as it is; as root, through setpriv as nobody when
    // bLearner is set.
    void Start(const std::vector<std::string>& args, const fs::path& home, bool bLearner)
    {
        std::vector<std::string> cmd;
        if (bLearner && IsRoot())
            cmd = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
        cmd.insert(cmd.end(), args.begin(), args.end());
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            dup2(fds[1], 1);
            close(fds[0]);
            close(fds[1]);
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            std::vector<char*> argv;
            for (std::string& a : cmd)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            const std::string envHome = "HOME=" + home.string();
            std::vector<std::string> env = {envHome, "QT_QPA_PLATFORM=offscreen", "LC_ALL=C.UTF-8",
                                            "PATH=/usr/bin:/bin"};
            std::vector<char*> envp;
            for (std::string& e : env)
                envp.push_back(e.data());
            envp.push_back(nullptr);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        close(fds[1]);
        out = fds[0];
    }

    // Waits for the end; the whole output.
    int Wait()
    {
        char buf[4096];
        ssize_t n;
        while ((n = read(out, buf, sizeof buf)) > 0)
            text.append(buf, (std::size_t)n);
        close(out);
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }

    // Reads the output until it holds n lines (or ends).
    void ReadLines(int n)
    {
        char buf[256];
        ssize_t got;
        while (std::count(text.begin(), text.end(), '\n') < n && (got = read(out, buf, sizeof buf)) > 0)
            text.append(buf, (std::size_t)got);
    }

    void Kill() { kill(pid, SIGKILL); }
};

// Lines of the output that start with the word.
int CountLines(const std::string& text, const std::string& word)
{
    int n = 0;
    for (std::size_t p = 0; (p = text.find(word, p)) != std::string::npos; p += word.size())
        if (p == 0 || text[p - 1] == '\n')
            n++;
    return n;
}

// A folder with the driver and the course in it, where the register lies
// beside the driver; and a home of its own for the learner.
class SharedRegisterTest : public ::testing::Test {
protected:
    fs::path m_root, m_dir, m_home, m_driver, m_register;

    void SetUp() override
    {
        std::string tmpl = (fs::temp_directory_path() / "shared-register-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(tmpl.data()));
        m_root = tmpl;
        chmod(m_root.c_str(), 0755);
        m_dir = m_root / "program";
        m_home = m_root / "home";
        fs::create_directories(m_dir);
        fs::create_directories(m_home);
        GiveTo(m_home, kNobody, kNogroup);
        m_driver = m_dir / "register_driver";
        fs::copy_file(REGISTER_DRIVER, m_driver);
        fs::copy_file(fs::path(TUTOR_BIN_DIR) / "vostrel.dat", m_dir / "vostrel.dat");
        m_register = m_dir / "vostrel.inf";
    }

    void TearDown() override
    {
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(m_root, ec); it != fs::recursive_directory_iterator(); ++it)
            if (!fs::is_symlink(it->symlink_status()))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_root, ec);
    }

    // One start of the tutor's document as the learner: the output.
    std::string Session(const char* name, int speed)
    {
        Child c;
        c.Start({m_driver.string(), "session", name, std::to_string(speed)}, m_home, true);
        c.Wait();
        return c.text;
    }

    std::string Unreadable() const
    {
        return "message Δεν είναι δυνατή η ανάγνωση του αρχείου " + m_register.string() +
               ". Το πρόγραμμα συνεχίζει χωρίς τους αποθηκευμένους παίκτες και δεν θα γράψει σε αυτό το αρχείο.\n";
    }
    static std::string SaveFailed() { return "message Λάθος κατά την διαδικασία της αποθήκευσης των αποτελεσμάτων.\n"; }
};

// Two learners at once on one register, each run saving again and again,
// one of them killed at a random moment (also in the middle of a save) and
// started again: the file is always whole, each learner is in it once, and
// every save a run reported is in it.
TEST_F(SharedRegisterTest, TwoRunsAtOnceLoseNothingEvenWhenKilled)
{
    const char* const names[2] = {"Άννα", "Βασίλης"};
    std::mt19937 rng(2024);
    int killedWhileSaving = 0;
    for (int generation = 0; generation < 8; generation++) {
        SCOPED_TRACE("generation " + std::to_string(generation));
        std::error_code ec;
        fs::remove(m_register, ec);   // both runs enter their player at once
        int printed[2] = {0, 0};
        Child runs[2];
        for (int i = 0; i < 2; i++)
            runs[i].Start({m_driver.string(), "rounds", names[i], "400"}, m_home, false);
        // The kill falls after some saves of the victim, at any moment of
        // its next one, however fast the machine is.
        const int victim = (int)(rng() % 2);
        runs[victim].ReadLines(1 + (int)(rng() % 300));
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 3000));
        runs[victim].Kill();
        runs[victim].Wait();
        const int before = CountLines(runs[victim].text, "saved");
        printed[victim] += before;
        killedWhileSaving += before > 0 && before < 400;
        if (fs::exists(m_register)) {
            EXPECT_EQ(fs::file_size(m_register), std::size_t(REGISTER_FILE_SIZE));
        }
        Child again;
        again.Start({m_driver.string(), "rounds", names[victim], "50"}, m_home, false);
        runs[1 - victim].Wait();
        again.Wait();
        printed[1 - victim] += CountLines(runs[1 - victim].text, "saved");
        printed[victim] += CountLines(again.text, "saved");

        const std::string reg = ReadAll(m_register);
        ASSERT_EQ(reg.size(), std::size_t(REGISTER_FILE_SIZE));
        int slotOf[2] = {-1, -1}, named = 0;
        for (int s = 0; s < MAX_PLAYERS; s++) {
            PlayerRecord rec;
            std::memcpy(&rec, reg.data() + s * sizeof rec, sizeof rec);
            if (rec.name[0] == 0)
                continue;
            named++;
            for (int i = 0; i < 2; i++) {
                if (std::string(rec.name) == G(names[i])) {
                    EXPECT_EQ(slotOf[i], -1) << names[i] << " twice";
                    slotOf[i] = s;
                    // The killed run's last save may have landed unreported.
                    EXPECT_GE(rec.examScore, printed[i]) << names[i];
                    EXPECT_LE(rec.examScore, printed[i] + (i == victim ? 1 : 0)) << names[i];
                }
            }
        }
        EXPECT_EQ(named, 2);
        EXPECT_GE(slotOf[0], 0);
        EXPECT_GE(slotOf[1], 0);
    }
    // The kills really fell while the runs were saving.
    EXPECT_GT(killedWhileSaving, 0);
}

// A register the learner may not read stays as it is, and the learner is
// told; the work of that run is not saved over it.
TEST_F(SharedRegisterTest, UnreadableRegisterIsKeptAndTold)
{
    const std::string image = RegisterImage({Player("Ann", 80, 60, 3, 4, 50)});
    WriteAll(m_register, image);
    GiveTo(m_dir, kNobody, kNogroup);
    GiveTo(m_register, kNobody, kNogroup);
    ASSERT_EQ(chmod(m_register.c_str(), 0200), 0);
    const std::string out = Session("Ann", 99);
    EXPECT_EQ(out, Unreadable() + SaveFailed() + "current 0\n");
    chmod(m_register.c_str(), 0600);
    EXPECT_EQ(ReadAll(m_register), image);
    EXPECT_EQ(StatOf(m_register).st_mode & 07777, 0600u);
}

// The teacher made only the register writable, not its folder: the save
// goes into the file itself.
TEST_F(SharedRegisterTest, ReadOnlyFolderWithWritableRegisterIsSaved)
{
    WriteAll(m_register, RegisterImage({Player("Ann", 80, 60, 3, 4, 50), Player("Bob")}));
    GiveTo(m_register, kNobody, kNogroup);
    chmod(m_register.c_str(), 0644);
    if (!IsRoot())
        chmod(m_dir.c_str(), 0555);
    const ino_t inode = StatOf(m_register).st_ino;
    EXPECT_EQ(Session("Bob", 99), "current 1\n");
    chmod(m_dir.c_str(), 0755);
    EXPECT_EQ(ReadAll(m_register), RegisterImage({Player("Ann", 80, 60, 3, 4, 50), Player("Bob", 80, 99)}));
    EXPECT_EQ(StatOf(m_register).st_ino, inode);
}

// The lab's data folder (set-group-id, writable by the group): a save keeps
// the register's group, drops set-id and execute bits, and a register made
// anew is the group's too.
TEST_F(SharedRegisterTest, SharedFolderKeepsTheGroupAndOnlyReadWriteBits)
{
    if (!IsRoot())
        GTEST_SKIP() << "needs root to set up a group's folder";
    ASSERT_EQ(chown(m_dir.c_str(), 0, kNogroup), 0);
    ASSERT_EQ(chmod(m_dir.c_str(), 02770), 0);
    WriteAll(m_register, RegisterImage({Player("Ann")}));
    ASSERT_EQ(chown(m_register.c_str(), 0, kNogroup), 0);
    ASSERT_EQ(chmod(m_register.c_str(), 06771), 0);
    EXPECT_EQ(Session("Bob", 70), "current 1\n");
    EXPECT_EQ(ReadAll(m_register), RegisterImage({Player("Ann"), Player("Bob", 80, 70)}));
    EXPECT_EQ(StatOf(m_register).st_mode & 07777, 0660u);
    EXPECT_EQ(StatOf(m_register).st_gid, kNogroup);

    fs::remove(m_register);
    EXPECT_EQ(Session("Cleo", 65), "current 0\n");
    EXPECT_EQ(StatOf(m_register).st_mode & 07111, 0u);
    EXPECT_EQ(StatOf(m_register).st_mode & 0660, 0660u);
    EXPECT_EQ(StatOf(m_register).st_gid, kNogroup);
}

// Another learner put a link to someone else's file where the register
// belongs: it is neither listed nor written.
TEST_F(SharedRegisterTest, PlantedLinkIsNeitherReadNorWritten)
{
    if (!IsRoot())
        GTEST_SKIP() << "needs root to plant a link of another user";
    ASSERT_EQ(chown(m_dir.c_str(), 0, kNogroup), 0);
    ASSERT_EQ(chmod(m_dir.c_str(), 02770), 0);
    const fs::path victim = m_root / "victim.inf";
    const std::string image = RegisterImage({Player("Victim", 80, 60, 0, 0, 99)});
    WriteAll(victim, image);
    chmod(victim.c_str(), 0666);
    ASSERT_EQ(symlink(victim.c_str(), m_register.c_str()), 0);
    ASSERT_EQ(lchown(m_register.c_str(), kStranger, kNogroup), 0);
    EXPECT_EQ(Session("Ann", 99), Unreadable() + SaveFailed() + "current 0\n");
    EXPECT_EQ(ReadAll(victim), image);
    EXPECT_TRUE(S_ISLNK(StatOf(m_register).st_mode));
}

// Walks everything under root: paths writable by group or others (symbolic
// links aside), set-id files.
void CheckNotWritableByOthers(const fs::path& root, const fs::path& top)
{
    for (fs::path p = root; ; p = p.parent_path()) {
        const struct stat st = StatOf(p);
        EXPECT_EQ(st.st_mode & 022, 0u) << p << " writable by group or others";
        EXPECT_EQ(st.st_uid, 0u) << p << " not root's";
        if (p == top || p == p.parent_path())
            break;
    }
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const struct stat st = StatOf(it->path());
        if (S_ISLNK(st.st_mode)) {
            EXPECT_EQ(st.st_uid, 0u) << it->path();
            continue;
        }
        EXPECT_EQ(st.st_mode & 022, 0u) << it->path() << " writable by group or others";
        EXPECT_EQ(st.st_mode & 06000, 0u) << it->path() << " set-id";
        EXPECT_EQ(st.st_uid, 0u) << it->path();
    }
}

int Install(const fs::path& prefix, const std::string& destdir)
{
    Child c;
    std::vector<std::string> args = {"/usr/bin/env", "TUTOR_SHARED_GROUP=nogroup"};
    if (!destdir.empty())
        args.push_back("DESTDIR=" + destdir);
    args.insert(args.end(), {TUTOR_CMAKE, "--install", TUTOR_BUILD_DIR, "--prefix", prefix.string()});
    c.Start(args, "/", false);
    return c.Wait();
}

// A system-wide install for a class: program, course and help are root's
// and nobody else may change them, no file is set-id; the register lies in
// its data folder (set-group-id, the group's), reached through root's link
// beside the program; learners save there. An earlier install's register
// in the program folder moves to the data folder.
TEST_F(SharedRegisterTest, SystemWideInstallForAClass)
{
    if (!IsRoot())
        GTEST_SKIP() << "a system-wide install is made by root";
    const fs::path dest = m_root / "dest";
    ASSERT_EQ(Install("/usr", dest.string()), 0);
    const fs::path app = dest / "usr/lib/vostrel";
    for (const char* f : {"vostrel", "vostrel.dat", "vostrel.hlp"})
        EXPECT_TRUE(fs::is_regular_file(app / f)) << f;
    CheckNotWritableByOthers(app, dest);
    CheckNotWritableByOthers(dest / "usr/bin", dest);
    ASSERT_TRUE(fs::is_symlink(app / "vostrel.inf"));
    EXPECT_EQ(fs::read_symlink(app / "vostrel.inf"), "/var/lib/vostrel/vostrel.inf");
    const fs::path data = dest / "var/lib/vostrel";
    EXPECT_EQ(StatOf(data).st_mode & 07777, 02770u);
    EXPECT_EQ(StatOf(data).st_gid, kNogroup);
    for (const char* f : {"vostrel.inf", ".vostrel.inf.lock"}) {
        EXPECT_TRUE(S_ISREG(StatOf(data / f).st_mode)) << f;
        EXPECT_EQ(StatOf(data / f).st_mode & 07777, 0660u) << f;
        EXPECT_EQ(StatOf(data / f).st_gid, kNogroup) << f;
    }

    // Installed where it runs from, over an earlier install that kept the
    // register in a group-writable program folder.
    const fs::path prefix = m_root / "opt";
    const fs::path lab = prefix / "lib/vostrel";
    fs::create_directories(lab);
    ASSERT_EQ(chmod(lab.c_str(), 02775), 0);
    WriteAll(lab / "vostrel.inf", RegisterImage({Player("Ann", 80, 60, 2, 2, 20)}));
    ASSERT_EQ(Install(prefix, ""), 0);
    CheckNotWritableByOthers(lab, m_root);
    const fs::path reg = prefix / "var/lib/vostrel/vostrel.inf";
    ASSERT_TRUE(fs::is_symlink(lab / "vostrel.inf"));
    EXPECT_EQ(fs::read_symlink(lab / "vostrel.inf"), reg);
    EXPECT_EQ(ReadAll(reg), RegisterImage({Player("Ann", 80, 60, 2, 2, 20)}));

    // Learners run it (the driver stands in for the program beside it).
    fs::copy_file(REGISTER_DRIVER, lab / "register_driver");
    m_driver = lab / "register_driver";
    m_register = lab / "vostrel.inf";
    EXPECT_EQ(Session("Bob", 70), "current 1\n");
    EXPECT_EQ(Session("Ann", 90), "current 0\n");
    EXPECT_EQ(ReadAll(reg), RegisterImage({Player("Ann", 80, 90, 2, 2, 20), Player("Bob", 80, 70)}));
    EXPECT_EQ(StatOf(reg).st_mode & 07777, 0660u);
    EXPECT_EQ(StatOf(reg).st_gid, kNogroup);
    EXPECT_TRUE(fs::is_symlink(lab / "vostrel.inf"));
}

}  // namespace
