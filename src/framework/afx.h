// Run-time services of the window framework: basic types, the string class
// over code-page-1253 bytes, pointer arrays, time values and the small C
// run-time helpers whose behaviour the program relies on.
//
// Nothing in this header depends on the widget toolkit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// ---------------------------------------------------------------- basic types
typedef int BOOL;
typedef unsigned char BYTE;
typedef std::uint16_t WORD;
typedef std::uint32_t DWORD;
typedef unsigned int UINT;
typedef std::int32_t LONG;
typedef std::uintptr_t WPARAM;
typedef std::intptr_t LPARAM;
typedef std::int32_t LRESULT;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef DWORD COLORREF;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef NULL
#define NULL nullptr
#endif

#define MAKELONG(lo, hi) ((LONG)(((WORD)(lo)) | (((DWORD)((WORD)(hi))) << 16)))
#define MAKELPARAM(lo, hi) ((LPARAM)(DWORD)MAKELONG(lo, hi))
#define LOWORD(l) ((WORD)((DWORD)(l) & 0xFFFF))
#define HIWORD(l) ((WORD)(((DWORD)(l) >> 16) & 0xFFFF))
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r)) | ((WORD)((BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(c) ((BYTE)(c))
#define GetGValue(c) ((BYTE)((c) >> 8))
#define GetBValue(c) ((BYTE)((c) >> 16))

// ---------------------------------------------------------------- CString
// A string of single bytes (code page 1253). Comparisons are byte-exact.
class CString {
public:
    CString();
    CString(const CString& s);
    CString(LPCSTR psz);             // nullptr gives the empty string
    CString(const char* p, int n);   // n bytes, NUL bytes included
    CString(char ch, int nRepeat = 1);
    ~CString();

    const CString& operator=(const CString& s);
    const CString& operator=(LPCSTR psz);
    const CString& operator+=(const CString& s);
    const CString& operator+=(LPCSTR psz);
    const CString& operator+=(char ch);

    int GetLength() const;
    BOOL IsEmpty() const;
    void Empty();
    char GetAt(int nIndex) const;        // nIndex in 0..GetLength()-1
    char operator[](int nIndex) const;
    operator LPCSTR() const;             // always NUL-terminated

    int Compare(LPCSTR psz) const;       // byte order, like strcmp
    int CompareNoCase(LPCSTR psz) const; // Greek and Latin letters fold (see AfxFoldCase)
    CString Left(int nCount) const;
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    int Find(char ch) const;

    // Direct buffer access: GetBuffer gives room for nMinLength bytes plus a
    // NUL; ReleaseBuffer(-1) takes the length up to the first NUL.
    LPSTR GetBuffer(int nMinBufLength);
    void ReleaseBuffer(int nNewLength = -1);

    // Loads string nID of the program's string table (code page 1253).
    // FALSE, and the string emptied, when there is no such string.
    BOOL LoadString(UINT nID);

    const std::string& Str() const { return m_str; }

private:
    std::string m_str;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, LPCSTR b);
CString operator+(LPCSTR a, const CString& b);
CString operator+(const CString& a, char b);
bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, LPCSTR b);
bool operator!=(const CString& a, const CString& b);
bool operator<(const CString& a, const CString& b);

// Case folding of code page 1253 for searches that ignore case: Latin A-Z to
// a-z, Greek capitals to small letters (accented capitals to accented small
// letters: 0xA2 Ά to 0xDC ά, 0xB8..0xBA to 0xDD..0xDF, 0xBC to 0xFC,
// 0xBE/0xBF to 0xFD/0xFE, 0xC1..0xDB to 0xE1..0xFB, final sigma unchanged).
BYTE AfxFoldCase(BYTE ch);
int AfxCompareNoCase(LPCSTR a, LPCSTR b);
// TRUE when the first strlen(prefix) bytes of s equal prefix, case folded.
BOOL AfxHasPrefixNoCase(LPCSTR s, LPCSTR prefix);

// The order and the sameness of names as Greek readers see them, the same
// whatever the user's locale. AfxCollate: letters first (digits before
// Latin before Greek letters, final sigma as sigma, symbols before all),
// then the marks (tonos, dialytika), then case (small first), then bytes.
int AfxCollate(LPCSTR a, LPCSTR b);
// TRUE when the names are the same name: case ignored, final sigma as
// sigma, and a capital matching a letter with or without the tonos (capitals
// are written without it); the dialytika counts.
BOOL AfxNamesMatch(LPCSTR a, LPCSTR b);
// TRUE when s begins with prefix, letters compared as AfxNamesMatch does.
BOOL AfxNameHasPrefix(LPCSTR s, LPCSTR prefix);

// ---------------------------------------------------------------- CPtrArray
class CPtrArray {
public:
    CPtrArray();
    ~CPtrArray();
    int GetSize() const;
    int GetUpperBound() const;
    void* GetAt(int nIndex) const;
    void SetAt(int nIndex, void* p);
    void*& operator[](int nIndex);
    int Add(void* p);     // returns the new element's index
    void RemoveAll();     // the pointed-to objects are not deleted
    void RemoveAt(int nIndex, int nCount = 1);

private:
    std::vector<void*> m_data;
};

// ---------------------------------------------------------------- time values
// Whole seconds of the system clock (read through AfxGetClockSeconds).
class CTimeSpan {
public:
    CTimeSpan() : m_span(0) {}
    explicit CTimeSpan(LONG nSeconds) : m_span(nSeconds) {}
    LONG GetTotalSeconds() const { return m_span; }
    int GetMinutes() const;    // minutes within the hour
    int GetSeconds() const;    // seconds within the minute
    // Supports %M (minutes within the hour, 2 digits), %S (seconds, 2 digits),
    // %H (hours within the day, 2 digits), %D (days) and %%.
    CString Format(LPCSTR pFormat) const;
    bool operator==(const CTimeSpan& o) const { return m_span == o.m_span; }

private:
    LONG m_span;
};

class CTime {
public:
    CTime() : m_time(0) {}
    explicit CTime(std::int64_t t) : m_time(t) {}
    static CTime GetCurrentTime();
    CTimeSpan operator-(const CTime& o) const { return CTimeSpan((LONG)(m_time - o.m_time)); }

private:
    std::int64_t m_time;
};

// The seconds of the system clock; tests may replace the clock (afxtest.h).
std::int64_t AfxGetClockSeconds();
// Milliseconds of a steady clock for key timings; with a test clock set,
// that clock's seconds times 1000.
std::int64_t AfxGetTickCount();

// ---------------------------------------------------------------- C run time
// The program's pseudo-random generator: a 32-bit state starting at 1,
// state = state * 214013 + 2531011, result bits 16..30 (0..32767).
// Never seeded; separate from the C library's rand().
int AfxRand();

// Number conversion of the course file: blanks and tabs skipped, optional
// sign, decimal digits up to the first other byte, low 16 bits as signed.
short AfxAtoi16(LPCSTR psz);

// The largest text data file (course, help) the program reads: 16 MiB.
#define AFX_MAX_TEXT_FILE (16u << 20)

// Text-mode line input: a CR directly before an LF is dropped, a Ctrl+Z byte
// ends the file, one read gives at most nMax - 1 bytes up to and including LF.
class CTextFileReader {
public:
    CTextFileReader();
    ~CTextFileReader();
    // FALSE when it cannot be opened as a regular file of at most
    // AFX_MAX_TEXT_FILE bytes (errno as for AfxOpenDataFile: EFBIG larger).
    BOOL Open(LPCSTR pszPath);
    // Like fgets: NULL at the end of the file, else buf (NUL-terminated).
    char* ReadLine(char* buf, int nMax);
    void Close();

private:
    int m_fd;
    std::vector<char> m_buf;
    std::size_t m_pos, m_len;
    bool m_eof;
    bool m_pendingCR;
    int Next();   // next byte or -1 at the end
    int Peek();
};

// Raw byte files (open/read/write/close of the C run time), for files that
// other users may have written or may write at the same time (a shared
// program folder). A symbolic link is followed only when it is safe in the
// way the kernel's protected_symlinks rule means it: the link belongs to us
// or to the owner of the folder that holds it. Only regular files are read,
// opened without blocking (a FIFO or a device in a file's place is refused).
//
// AfxResolveDataPath gives the file a path names, safe links followed; FALSE
// (errno EACCES) at a link that is not safe, or ELOOP. A path naming nothing
// yet resolves to itself.
BOOL AfxResolveDataPath(LPCSTR pszPath, std::string& strTarget);
// A read-only descriptor of the file, or -1 with errno: ENOENT no such file,
// EACCES not ours to read (or an unsafe link), EISDIR or EINVAL not a
// regular file, EFBIG larger than nMaxSize bytes.
int AfxOpenDataFile(LPCSTR pszPath, std::uint64_t nMaxSize = UINT64_MAX);
// AfxReplaceFileContents writes a whole file atomically: a temporary file in
// the same directory, flushed, renamed over the old one. The new file keeps
// the old one's read and write bits (never set-id or execute bits) and its
// group; in a folder shared by a group (set-group-id, group-writable) a new
// file is writable by the group. Where the folder allows no temporary file
// but the file may be written (or its group cannot be kept), the file is
// written in place (written, cut to length, flushed). Temporary files of
// ours older than a minute, left by a save that was killed, are removed.
// FALSE (old file untouched) when that is impossible: the old file is
// read-only for us, the directory is not writable, the disk is full or the
// write is short, the path is an unsafe link.
BOOL AfxReplaceFileContents(LPCSTR pszPath, const void* pData, std::size_t nSize);
// Reads up to nMax bytes; returns the count read, or -1 (errno as for
// AfxOpenDataFile, or the error of a read that failed part-way).
long AfxReadFileBytes(LPCSTR pszPath, void* pBuf, std::size_t nMax);
// The whole of a regular file of at most nMax bytes, read without blocking;
// FALSE (rBytes empty; errno as for AfxOpenDataFile, EFBIG when it is or
// grows larger) when it cannot be read to its end.
BOOL AfxReadWholeFile(LPCSTR pszPath, std::string& rBytes, std::size_t nMax);

// A file that several processes, also on several machines sharing it over
// NFS or SMB, read and replace in turn. Lock takes an exclusive fcntl record
// lock on a lock file beside the file (".name.lock", made as sharable as the
// file), waiting at most nTimeoutMs; where no lock file can be had the file
// itself carries the lock and is then always written in place. While locked,
// Read and Replace work like AfxReadFileBytes and AfxReplaceFileContents on
// the file as it is now. Unlock, or the destructor, lets go.
class CLockedFile {
public:
    CLockedFile();
    ~CLockedFile();
    CLockedFile(const CLockedFile&) = delete;
    CLockedFile& operator=(const CLockedFile&) = delete;
    BOOL Lock(LPCSTR pszPath, int nTimeoutMs);   // FALSE: errno ETIMEDOUT when others held it
    long Read(void* pBuf, std::size_t nMax);
    BOOL Replace(const void* pData, std::size_t nSize);
    void Unlock();

private:
    std::string m_strTarget;
    int m_fdLock;
    bool m_bLockIsFile;
};

// ---------------------------------------------------------------- paths
// The executable's full path (symlinks resolved), whatever the current
// directory. Like GetModuleFileName: copies at most nSize - 1 bytes.
int AfxGetModuleFileName(char* pBuf, int nSize);
// Splitting and joining of paths; drive is "X:" when the path starts so
// (empty on Linux paths), dir runs up to and including the last '/' or '\\',
// ext starts at the last '.' of the file name. Each output may be NULL.
void AfxSplitPath(LPCSTR path, CString* drive, CString* dir, CString* fname, CString* ext);
CString AfxMakePath(LPCSTR drive, LPCSTR dir, LPCSTR fname, LPCSTR ext);

// ---------------------------------------------------------------- profile
// The private profile: an INI file named after the executable (vostrel.ini)
// in $XDG_CONFIG_HOME, else ~/.config (the home from $HOME, else from the
// password database; empty path when there is none). It is written through
// AfxReplaceFileContents. Other sections and keys are kept when one value is
// written.
CString AfxGetProfilePath();
UINT AfxGetPrivateProfileInt(LPCSTR pszFile, LPCSTR section, LPCSTR entry, int nDefault);
BOOL AfxWritePrivateProfileString(LPCSTR pszFile, LPCSTR section, LPCSTR entry, LPCSTR value);
CString AfxGetPrivateProfileString(LPCSTR pszFile, LPCSTR section, LPCSTR entry, LPCSTR pszDefault);

// ---------------------------------------------------------------- code page 1253
// Unicode of a byte; 0 for the bytes that code page 1253 leaves undefined
// (0x81, 0x88, 0x8A, 0x8C..0x90, 0x98, 0x9A, 0x9C..0x9F, 0xAA, 0xD2, 0xFF).
char32_t AfxCp1253ToUnicode(BYTE b);
// The byte of a code point; FALSE when code page 1253 has none.
BOOL AfxUnicodeToCp1253(char32_t cp, BYTE* pOut);
std::string AfxCp1253ToUtf8(const std::string& bytes);
// Decodes the UTF-8 sequence at s[i] into cp and moves i past it; FALSE (i
// moved past one byte) when it is malformed, overlong, a surrogate or beyond
// U+10FFFF.
BOOL AfxDecodeUtf8(const std::string& s, std::size_t& i, char32_t& cp);
// FALSE when some character cannot be held in code page 1253 (or the input
// is not valid UTF-8); out then holds the convertible part.
BOOL AfxUtf8ToCp1253(const std::string& utf8, std::string& out);
