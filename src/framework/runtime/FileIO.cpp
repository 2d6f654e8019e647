// Whole-file byte input and output for files that other users may share: the
// safe reading of data files, the atomic replacement of a file's contents and
// the update of a file under a lock that other processes and machines see.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>

#include "framework/afx.h"

namespace {
bool WriteAll(int fd, const char* p, std::size_t n)
{
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (w == 0) {
            errno = EIO;
            return false;
        }
        p += w;
        n -= (std::size_t)w;
    }
    return true;
}

std::string DirOf(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return path.substr(0, slash == 0 ? 1 : slash);
}

std::string BaseOf(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Join(const std::string& dir, const std::string& name)
{
    return dir + (dir.back() == '/' ? "" : "/") + name;
}

// Read and write bits only: a saved file never carries set-id or execute
// bits, whatever the file it replaces had.
const mode_t kDataBits = 0666;

// The mode of a file made where none was: readable and writable by the owner
// whatever the mask; in a folder that a group shares (set-group-id and
// writable by the group) the group may read and write it too.
mode_t NewFileMode(const std::string& dir)
{
    const mode_t mask = umask(0);
    umask(mask);
    mode_t mode = (mode_t)((0666 & ~mask) | 0600);
    struct stat ds;
    if (stat(dir.c_str(), &ds) == 0 && (ds.st_mode & S_ISGID) && (ds.st_mode & S_IWGRP))
        mode |= 0660;
    return mode & kDataBits;
}

// Left-over temporary files of an earlier save of this file that was killed
// half-way: ours, older than a minute.
void RemoveStaleTemporaries(const std::string& dir, const std::string& base)
{
    const std::string prefix = "." + base + ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0)
        return;
    DIR* d = fdopendir(dfd);
    if (!d) {
        ::close(dfd);
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (dirent* e = readdir(d)) {
        const std::size_t n = std::strlen(e->d_name);
        if (n != prefix.size() + 6 || std::strncmp(e->d_name, prefix.c_str(), prefix.size()) != 0)
            continue;
        struct stat st;
        if (fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(st.st_mode) && st.st_uid == geteuid() && st.st_mtime + 60 < now)
            unlinkat(dfd, e->d_name, 0);
    }
    closedir(d);
}

// Writes over the file's own bytes: for a file we may write in a folder we
// may not (no temporary file there), or a file whose inode must stay.
bool WriteInPlace(const std::string& target, const struct stat& old, const void* pData, std::size_t nSize)
{
    int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_ino == old.st_ino && st.st_dev == old.st_dev;
    if (ok && (st.st_mode & ~(mode_t)(S_IFMT | kDataBits)) && st.st_uid == geteuid())
        fchmod(fd, st.st_mode & kDataBits);
    ok = ok && WriteAll(fd, (const char*)pData, nSize) && ftruncate(fd, (off_t)nSize) == 0 && fsync(fd) == 0;
    if (::close(fd) != 0)
        ok = false;
    return ok;
}

// The replacement itself, on a path whose links have been resolved.
BOOL ReplaceResolved(const std::string& target, const void* pData, std::size_t nSize, bool bInPlaceOnly)
{
    const std::string dir = DirOf(target), base = BaseOf(target);
    mode_t mode;
    gid_t gid = (gid_t)-1;
    struct stat st;
    bool exists = false;
    if (lstat(target.c_str(), &st) == 0) {
        // A file that nobody may write is read-only for every user, the
        // administrator included (who passes any access check).
        if (!S_ISREG(st.st_mode) || access(target.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0)
            return FALSE;
        mode = st.st_mode & kDataBits;
        gid = st.st_gid;
        exists = true;
    } else if (errno == ENOENT) {
        if (bInPlaceOnly)
            return FALSE;
        mode = NewFileMode(dir);
    } else {
        return FALSE;
    }
    if (bInPlaceOnly)
        return WriteInPlace(target, st, pData, nSize) ? TRUE : FALSE;

    RemoveStaleTemporaries(dir, base);
    std::string tmp = Join(dir, "." + base + ".XXXXXX");
    int fd = mkstemp(tmp.data());
    if (fd < 0) {
        // The folder is closed to us but the file is not: write it in place.
        if (exists && (errno == EACCES || errno == EPERM || errno == EROFS))
            return WriteInPlace(target, st, pData, nSize) ? TRUE : FALSE;
        return FALSE;
    }
    // The new file keeps the group of the one it replaces; when we cannot
    // give it that group, the old file is written in place instead.
    struct stat ts;
    if (exists && fstat(fd, &ts) == 0 && ts.st_gid != gid && fchown(fd, (uid_t)-1, gid) != 0) {
        ::close(fd);
        unlink(tmp.c_str());
        return WriteInPlace(target, st, pData, nSize) ? TRUE : FALSE;
    }
    bool ok = WriteAll(fd, (const char*)pData, nSize) && fchmod(fd, mode) == 0 && fsync(fd) == 0;
    if (::close(fd) != 0)
        ok = false;
    if (ok && rename(tmp.c_str(), target.c_str()) != 0)
        ok = false;
    if (!ok) {
        unlink(tmp.c_str());
        return FALSE;
    }
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        fsync(dfd);
        ::close(dfd);
    }
    return TRUE;
}

// Opens the resolved file for reading: regular files only, never blocking.
int OpenResolved(const std::string& target, std::uint64_t nMaxSize)
{
    struct stat st;
    if (lstat(target.c_str(), &st) != 0)
        return -1;
    if (!S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    int fd = ::open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    if ((std::uint64_t)st.st_size > nMaxSize) {
        ::close(fd);
        errno = EFBIG;
        return -1;
    }
    return fd;
}

// Reads up to nMax bytes; -1 (errno set) when reading fails before the end
// of the file or nMax.
long ReadAll(int fd, void* pBuf, std::size_t nMax)
{
    std::size_t total = 0;
    char* p = (char*)pBuf;
    while (p && total < nMax) {
        ssize_t r = ::read(fd, p + total, nMax - total);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (r == 0)
            break;
        total += (std::size_t)r;
    }
    return (long)total;
}

// An exclusive record lock over the whole file, waiting at most nTimeoutMs.
// Locks of the open file description where the system has them (held by
// this descriptor alone), else classic process-wide record locks.
bool LockWithin(int fd, int nTimeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nTimeoutMs);
    bool bOfd = true;
    for (;;) {
        struct flock fl;
        std::memset(&fl, 0, sizeof fl);
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        int r = fcntl(fd, bOfd ? F_OFD_SETLK : F_SETLK, &fl);
        if (r == 0)
            return true;
        if (errno == EINVAL && bOfd) {
            bOfd = false;
            continue;
        }
        if (errno != EACCES && errno != EAGAIN && errno != EINTR)
            return false;
        if (std::chrono::steady_clock::now() >= deadline) {
            errno = ETIMEDOUT;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}
} // namespace

BOOL AfxResolveDataPath(LPCSTR pszPath, std::string& strTarget)
{
    if (!pszPath || !*pszPath) {
        errno = ENOENT;
        return FALSE;
    }
    std::string path = pszPath;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat lst;
        if (lstat(path.c_str(), &lst) != 0 || !S_ISLNK(lst.st_mode)) {
            strTarget = path;
            return TRUE;   // a file, or nothing yet (made at the first save)
        }
        // Only a link of our own or of the folder's owner is followed: a
        // link that someone else put into a folder they may write could
        // point anywhere.
        const std::string dir = DirOf(path);
        struct stat ds;
        if (stat(dir.c_str(), &ds) != 0)
            return FALSE;
        if (lst.st_uid != geteuid() && lst.st_uid != ds.st_uid) {
            errno = EACCES;
            return FALSE;
        }
        std::string link(PATH_MAX, '\0');
        ssize_t n = readlink(path.c_str(), link.data(), link.size());
        if (n <= 0 || (std::size_t)n >= link.size()) {
            if (n >= 0)
                errno = ENAMETOOLONG;
            return FALSE;
        }
        link.resize((std::size_t)n);
        path = link[0] == '/' ? link : Join(dir, link);
    }
    errno = ELOOP;
    return FALSE;
}

int AfxOpenDataFile(LPCSTR pszPath, std::uint64_t nMaxSize)
{
    std::string target;
    if (!AfxResolveDataPath(pszPath, target))
        return -1;
    return OpenResolved(target, nMaxSize);
}

// Reads up to nMax bytes of an open file (fd < 0: -1) and closes it,
// keeping the reading's errno.
static long ReadAndClose(int fd, void* pBuf, std::size_t nMax)
{
    if (fd < 0)
        return -1;
    long n = ReadAll(fd, pBuf, nMax);
    int saved = errno;
    ::close(fd);
    errno = saved;
    return n;
}

BOOL AfxReadWholeFile(LPCSTR pszPath, std::string& rBytes, std::size_t nMax)
{
    rBytes.clear();
    int fd = AfxOpenDataFile(pszPath, nMax);
    if (fd < 0)
        return FALSE;
    // Room for the size it has now and one byte more, to see it end there.
    struct stat st;
    const std::size_t nNow = fstat(fd, &st) == 0 ? (std::size_t)st.st_size : 0;
    std::string bytes(std::min(nNow, nMax) + 1, '\0');
    std::size_t nHave = 0;
    for (;;) {
        long n = ReadAll(fd, bytes.data() + nHave, bytes.size() - nHave);
        if (n < 0)
            break;
        nHave += (std::size_t)n;
        if (nHave < bytes.size()) {
            ::close(fd);
            bytes.resize(nHave);
            rBytes = std::move(bytes);
            return TRUE;
        }
        if (bytes.size() > nMax) {
            errno = EFBIG;
            break;
        }
        bytes.resize(std::min(bytes.size() * 2, nMax + 1));
    }
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return FALSE;
}

BOOL AfxReplaceFileContents(LPCSTR pszPath, const void* pData, std::size_t nSize)
{
    if (!pszPath || !*pszPath || (nSize > 0 && !pData))
        return FALSE;
    std::string target;
    if (!AfxResolveDataPath(pszPath, target))
        return FALSE;
    return ReplaceResolved(target, pData, nSize, false);
}

long AfxReadFileBytes(LPCSTR pszPath, void* pBuf, std::size_t nMax)
{
    return ReadAndClose(AfxOpenDataFile(pszPath), pBuf, nMax);
}

// ---------------------------------------------------------------- CLockedFile
CLockedFile::CLockedFile() : m_fdLock(-1), m_bLockIsFile(false) {}

CLockedFile::~CLockedFile() { Unlock(); }

BOOL CLockedFile::Lock(LPCSTR pszPath, int nTimeoutMs)
{
    Unlock();
    if (!AfxResolveDataPath(pszPath, m_strTarget))
        return FALSE;
    const std::string dir = DirOf(m_strTarget);
    const std::string lockPath = Join(dir, "." + BaseOf(m_strTarget) + ".lock");

    // The lock file is made as sharable as the file it guards.
    struct stat st;
    mode_t mode = lstat(m_strTarget.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? (st.st_mode & kDataBits)
                                                                              : NewFileMode(dir);
    const int flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = ::open(lockPath.c_str(), flags | O_CREAT | O_EXCL, 0600);
    if (fd >= 0)
        fchmod(fd, mode | 0600);
    else if (errno == EEXIST)
        fd = ::open(lockPath.c_str(), flags);
    struct stat ls;
    if (fd >= 0 && (fstat(fd, &ls) != 0 || !S_ISREG(ls.st_mode))) {
        ::close(fd);
        fd = -1;
    }
    m_bLockIsFile = false;
    if (fd < 0) {
        // No lock file for us (a folder we may not write): the file itself
        // carries the lock, and is then written in place so that it stays
        // the file every saver locks.
        fd = ::open(m_strTarget.c_str(), flags);
        if (fd < 0)
            return FALSE;
        if (fstat(fd, &ls) != 0 || !S_ISREG(ls.st_mode)) {
            ::close(fd);
            errno = EINVAL;
            return FALSE;
        }
        m_bLockIsFile = true;
    }
    if (!LockWithin(fd, nTimeoutMs)) {
        int saved = errno;
        ::close(fd);
        errno = saved;
        return FALSE;
    }
    m_fdLock = fd;
    return TRUE;
}

long CLockedFile::Read(void* pBuf, std::size_t nMax)
{
    if (m_fdLock < 0) {
        errno = ENOLCK;
        return -1;
    }
    return ReadAndClose(OpenResolved(m_strTarget, UINT64_MAX), pBuf, nMax);
}

BOOL CLockedFile::Replace(const void* pData, std::size_t nSize)
{
    if (m_fdLock < 0 || (nSize > 0 && !pData))
        return FALSE;
    return ReplaceResolved(m_strTarget, pData, nSize, m_bLockIsFile);
}

void CLockedFile::Unlock()
{
    if (m_fdLock >= 0)
        ::close(m_fdLock);   // closing the descriptor lets go of its lock
    m_fdLock = -1;
    m_bLockIsFile = false;
}
