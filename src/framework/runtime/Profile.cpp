// The private profile: an INI file of [sections] and key=value lines.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "framework/afx.h"

namespace {
std::string Trim(const std::string& s)
{
    std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return std::string();
    std::size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Folds ASCII letters only, so bytes from 0x80 up, Greek letters among them, must be equal
// exactly. b must not be null.
bool SameName(const std::string& a, LPCSTR b)
{
    std::size_t n = std::strlen(b);
    if (a.size() != n)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = (unsigned char)a[i], y = (unsigned char)b[i];
        if (x >= 'A' && x <= 'Z') x = (unsigned char)(x + 32);
        if (y >= 'A' && y <= 'Z') y = (unsigned char)(y + 32);
        if (x != y)
            return false;
    }
    return true;
}

// Returns the lines without their line ends, LF or CRLF. A file that can't be read gives an empty
// list, the same as an empty file.
std::vector<std::string> ReadLines(LPCSTR pszFile)
{
    std::vector<std::string> lines;
    std::string text;
    std::vector<char> buf(1 << 16);
    // A profile larger than this is not ours; reading stops there.
    const std::size_t limit = 1u << 20;
    long n = AfxReadFileBytes(pszFile, buf.data(), buf.size());
    if (n < 0)
        return lines;
    // A full buffer may mean that more follows, so the file is read again from its start into the
    // larger one.
    if ((std::size_t)n == buf.size()) {
        buf.resize(limit);
        n = AfxReadFileBytes(pszFile, buf.data(), buf.size());
        if (n < 0)
            return lines;
    }
    text.assign(buf.data(), (std::size_t)n);
    std::size_t pos = 0;
    // A final newline adds no empty line: "a\n" gives just "a", and a last line without a newline
    // is still kept.
    while (pos < text.size()) {
        std::size_t nl = text.find('\n', pos);
        if (nl == std::string::npos)
            nl = text.size();
        std::string line = text.substr(pos, nl - pos);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        pos = nl + 1;
    }
    return lines;
}

// The section name of a "[name]" line, or false.
bool SectionOf(const std::string& line, std::string& name)
{
    std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[')
        return false;
    // Text after the bracket is ignored, so "[ Main ] x" names the section "Main".
    std::size_t close = t.find(']');
    if (close == std::string::npos)
        return false;
    name = Trim(t.substr(1, close - 1));
    return true;
}

// The key of a "key=value" line (and its value), or false.
bool KeyOf(const std::string& line, std::string& key, std::string& value)
{
    // Only the first '=' divides, so "a=b=c" has the key "a" and the value "b=c".
    std::size_t eq = line.find('=');
    if (eq == std::string::npos)
        return false;
    key = Trim(line.substr(0, eq));
    value = Trim(line.substr(eq + 1));
    return !key.empty() && key[0] != ';';
}

// The first matching key wins. A section that appears more than once is searched in each of its
// places, as inSection is set anew at every header.
bool FindValue(LPCSTR pszFile, LPCSTR section, LPCSTR entry, std::string& value)
{
    if (!pszFile || !section || !entry)
        return false;
    bool inSection = false;
    for (const std::string& line : ReadLines(pszFile)) {
        std::string name, key, val;
        if (SectionOf(line, name))
            inSection = SameName(name, section);
        else if (inSection && KeyOf(line, key, val) && SameName(key, entry)) {
            value = val;
            return true;
        }
    }
    return false;
}

// Makes the missing parents first, by calling itself on the path up to the last slash: for
// "/a/b/c" it works back to the first folder that exists, then creates downwards. New folders are
// open to their owner only.
bool MakeDirs(const std::string& dir)
{
    if (dir.empty())
        return true;
    struct stat st;
    if (stat(dir.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    std::size_t slash = dir.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !MakeDirs(dir.substr(0, slash)))
        return false;
    // EEXIST counts as success because another process may have made the folder since the stat
    // above.
    return mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST;
}
} // namespace

CString AfxGetProfilePath()
{
    // Only absolute directories count; without HOME the user's home comes
    // from the password database, and without one there is no profile
    // (never a folder that anyone may write, such as /tmp).
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || *home != '/') {
            const passwd* pw = getpwuid(geteuid());
            home = pw && pw->pw_dir && *pw->pw_dir == '/' ? pw->pw_dir : nullptr;
        }
        if (!home)
            return CString();
        base = std::string(home) + "/.config";
    }
    char exe[PATH_MAX];
    AfxGetModuleFileName(exe, (int)sizeof exe);
    CString fname;
    // The profile is named after the executable without its extension, so renaming the program
    // makes it use another profile. A program "/usr/bin/app" with HOME "/home/u" and no
    // XDG_CONFIG_HOME gets "/home/u/.config/app.ini".
    AfxSplitPath(exe, nullptr, nullptr, &fname, nullptr);
    if (fname.IsEmpty())
        fname = "vostrel";
    if (base.back() != '/')
        base += '/';
    return CString(base.c_str()) + fname + ".ini";
}

// The default serves only when the key is missing. A value that starts with no number gives 0, and
// "12abc" gives 12.
UINT AfxGetPrivateProfileInt(LPCSTR pszFile, LPCSTR section, LPCSTR entry, int nDefault)
{
    std::string value;
    if (!FindValue(pszFile, section, entry, value))
        return (UINT)nDefault;
    errno = 0;
    long n = std::strtol(value.c_str(), nullptr, 10);
    // long can be wider than int, so the value is held to the int range before the casts. A
    // negative number comes back as a large UINT, which the caller casts to int to get it back.
    if (n > INT_MAX)
        n = INT_MAX;
    if (n < INT_MIN)
        n = INT_MIN;
    return (UINT)(int)n;
}

// A key with nothing after the '=' gives an empty string, not the default.
CString AfxGetPrivateProfileString(LPCSTR pszFile, LPCSTR section, LPCSTR entry, LPCSTR pszDefault)
{
    std::string value;
    if (!FindValue(pszFile, section, entry, value))
        return CString(pszDefault);
    return CString(value.c_str());
}

// A NULL value removes the key, a NULL entry the whole section.
BOOL AfxWritePrivateProfileString(LPCSTR pszFile, LPCSTR section, LPCSTR entry, LPCSTR value)
{
    if (!pszFile || !*pszFile || !section)
        return FALSE;
    std::vector<std::string> lines = ReadLines(pszFile);
    // Blank lines at the end are dropped so that a new section is set off by exactly one, however
    // often the file is saved.
    while (!lines.empty() && Trim(lines.back()).empty())
        lines.pop_back();

    std::vector<std::string> out;
    bool inSection = false, found = false, written = false;
    std::size_t sectionEnd = 0;   // where a new key of the section goes
    for (const std::string& line : lines) {
        std::string name, key, val;
        if (SectionOf(line, name)) {
            inSection = SameName(name, section);
            if (inSection) {
                found = true;
                // With no entry, the header goes here and the section's other lines below, in
                // every section of that name.
                if (!entry)
                    continue;
                out.push_back(line);
                sectionEnd = out.size();
                continue;
            }
            out.push_back(line);
            continue;
        }
        if (inSection) {
            if (!entry)
                continue;
            if (KeyOf(line, key, val) && SameName(key, entry)) {
                // The new value takes the place of the first match; later duplicates are dropped.
                // With a null value each match is dropped, and written is set all the same.
                if (value && !written)
                    out.push_back(std::string(entry) + "=" + value);
                written = true;
                sectionEnd = out.size();
                continue;
            }
            out.push_back(line);
            // Blank lines don't move the insertion point. For "[a]", "x=1", "", "[b]" it stays at
            // 2, so a new key lands right after "x=1" and the gap before "[b]" remains.
            if (!Trim(line).empty())
                sectionEnd = out.size();
            continue;
        }
        out.push_back(line);
    }
    if (entry && value && !written) {
        std::string kv = std::string(entry) + "=" + value;
        if (found) {
            out.insert(out.begin() + (long)sectionEnd, kv);
        } else {
            // An empty file gets no blank line before its first section.
            if (!out.empty())
                out.push_back(std::string());
            out.push_back(std::string("[") + section + "]");
            out.push_back(kv);
        }
    }

    std::string text;
    for (const std::string& line : out)
        text += line + "\n";
    std::string path = pszFile;
    std::size_t slash = path.find_last_of('/');
    // The folder must exist before the replacement, which creates the file but not the folders
    // above it.
    if (slash != std::string::npos && slash > 0 && !MakeDirs(path.substr(0, slash)))
        return FALSE;
    return AfxReplaceFileContents(pszFile, text.data(), text.size());
}
