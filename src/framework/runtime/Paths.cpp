// The executable's path and the splitting and joining of paths.
#include <unistd.h>

#include <climits>
#include <cstring>

#include "framework/afx.h"

// Finds the running program's path through /proc and takes paths apart or puts them together as
// plain text. Splitting and joining never touch the disk, and accept both kinds of slash. The
// extension keeps its dot when split off, and joining adds a dot only where it is missing, so the
// parts of one call can be fed to the other.
int AfxGetModuleFileName(char* pBuf, int nSize)
{
    if (!pBuf || nSize <= 0)
        return 0;
    // The kernel gives the executable's real path, symlinks resolved.
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n < 0)
        n = 0;
    // readlink doesn't end the text with a zero, hence the byte kept free above. After a failure
    // the path is empty, realpath fails on it and the result is length 0.
    path[n] = '\0';
    char resolved[PATH_MAX];
    const char* full = realpath(path, resolved) ? resolved : path;
    int len = (int)std::strlen(full);
    // A path too long for the buffer is cut without notice; the length returned is that of the cut
    // text.
    if (len > nSize - 1)
        len = nSize - 1;
    std::memcpy(pBuf, full, (std::size_t)len);
    pBuf[len] = '\0';
    return len;
}

void AfxSplitPath(LPCSTR path, CString* drive, CString* dir, CString* fname, CString* ext)
{
    const std::string p = path ? path : "";
    std::size_t start = 0;
    const unsigned char c0 = p.empty() ? 0 : (unsigned char)p[0];
    if (p.size() >= 2 && p[1] == ':' && ((c0 >= 'A' && c0 <= 'Z') || (c0 >= 'a' && c0 <= 'z')))
        start = 2;
    std::size_t slash = p.find_last_of("/\\");
    std::size_t nameStart = (slash == std::string::npos || slash < start) ? start : slash + 1;
    // Only the last dot of the name counts: "C:\d\a.tar.gz" gives "C:", "\d\", "a.tar" and ".gz".
    // A dot inside the directory part is ignored, and ".profile" is all extension with an empty
    // name.
    std::size_t dot = p.rfind('.');
    if (dot == std::string::npos || dot < nameStart)
        dot = p.size();
    if (drive)
        *drive = CString(p.data(), (int)start);
    if (dir)
        *dir = CString(p.data() + start, (int)(nameStart - start));
    if (fname)
        *fname = CString(p.data() + nameStart, (int)(dot - nameStart));
    if (ext)
        *ext = CString(p.data() + dot, (int)(p.size() - dot));
}

CString AfxMakePath(LPCSTR drive, LPCSTR dir, LPCSTR fname, LPCSTR ext)
{
    CString out;
    if (drive && *drive) {
        out += drive[0];
        out += ':';
    }
    if (dir && *dir) {
        out += dir;
        const char last = dir[std::strlen(dir) - 1];
        if (last != '/' && last != '\\') {
            // Joined with the separator the directory already uses.
            out += (std::strchr(dir, '\\') && !std::strchr(dir, '/')) ? '\\' : '/';
        }
    }
    if (fname)
        out += fname;
    if (ext && *ext) {
        if (*ext != '.')
            out += '.';
        out += ext;
    }
    return out;
}
