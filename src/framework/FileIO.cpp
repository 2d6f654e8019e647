// Whole-file byte input and the atomic replacement of a file's contents.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/afx.h"

namespace {
// write may take fewer bytes than asked, so the loop goes on from where it stopped. A call
// interrupted by a signal is repeated, and a result of zero counts as failure so that the loop
// cannot spin.
bool WriteAll(int fd, const char* p, std::size_t n)
{
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (w == 0)
            return false;
        p += w;
        n -= (std::size_t)w;
    }
    return true;
}

mode_t NewFileMode()
{
    // The mask can be read only by setting it, so it is put back at once. With a mask of 027 the
    // result is 0640.
    const mode_t mask = umask(0);
    umask(mask);
    // Always readable and writable by the owner, whatever the mask.
    return (mode_t)((0644 & ~mask) | 0600);
}
} // namespace

// Writes a temporary file beside the target and renames it over the target. Until the rename
// succeeds the old contents stay untouched, and a failure removes the temporary file.
BOOL AfxReplaceFileContents(LPCSTR pszPath, const void* pData, std::size_t nSize)
{
    if (!pszPath || !*pszPath || (nSize > 0 && !pData))
        return FALSE;
    std::string target = pszPath;

    // A symbolic link keeps pointing at the file it names: replace that file.
    struct stat lst;
    if (lstat(target.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
        char resolved[PATH_MAX];
        // A link whose target does not exist cannot be resolved, and the call fails.
        if (!realpath(target.c_str(), resolved))
            return FALSE;
        target = resolved;
    }

    mode_t mode;
    struct stat st;
    if (stat(target.c_str(), &st) == 0) {
        // A file that nobody may write is read-only for every user, the
        // administrator included (who passes any access check).
        if (!S_ISREG(st.st_mode) || access(target.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0)
            return FALSE;
        mode = st.st_mode & 07777;
    } else if (errno == ENOENT) {
        mode = NewFileMode();
    } else {
        return FALSE;
    }

    std::size_t slash = target.find_last_of('/');
    // The temporary file must share the target's folder, as rename does not cross file systems.
    // "/a" gives the folder "/", and plain "a" gives ".".
    std::string dir = slash == std::string::npos ? std::string(".") : target.substr(0, slash == 0 ? 1 : slash);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string tmp = dir + (dir.back() == '/' ? "" : "/") + "." + base + ".XXXXXX";

    // mkstemp replaces the X's in tmp itself and creates the file for the owner alone, hence the
    // fchmod below.
    int fd = mkstemp(tmp.data());
    if (fd < 0)
        return FALSE;
    // The data is synced before the rename, so that after a crash the name does not lead to a
    // half-written file.
    bool ok = WriteAll(fd, (const char*)pData, nSize) && fsync(fd) == 0 && fchmod(fd, mode) == 0;
    // Some file systems report a write error as late as close.
    if (::close(fd) != 0)
        ok = false;
    if (ok && rename(tmp.c_str(), target.c_str()) != 0)
        ok = false;
    if (!ok) {
        unlink(tmp.c_str());
        return FALSE;
    }
    // Syncing the folder makes the rename itself durable. A failure here is ignored, because the
    // contents are already replaced.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        fsync(dfd);
        ::close(dfd);
    }
    return TRUE;
}

// Returns the bytes read, or -1 when the file cannot be opened or is a folder. A result equal to
// nMax may mean that the file goes on.
long AfxReadFileBytes(LPCSTR pszPath, void* pBuf, std::size_t nMax)
{
    if (!pszPath)
        return -1;
    int fd = ::open(pszPath, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    std::size_t total = 0;
    char* p = (char*)pBuf;
    while (p && total < nMax) {
        ssize_t r = ::read(fd, p + total, nMax - total);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (r == 0)
            break;
        total += (std::size_t)r;
    }
    ::close(fd);
    return (long)total;
}
