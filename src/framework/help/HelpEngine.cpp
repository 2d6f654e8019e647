// The program's help: the HTML help file read and searched for the topics
// of context numbers, and the help mode's choice of a topic. The window
// showing it and the mode's widget side are in qt/FwHelpWindow.cpp.
#include "framework/help/HelpEngine.h"

#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "framework/qt/FwHelpWindow.h"

namespace {

// The file's HTML (UTF-8), or FALSE when it cannot be read (*pTooLarge set
// when it is larger than a help file may be). Only a regular file is read,
// without blocking, and at most AFX_MAX_TEXT_FILE bytes of it.
BOOL ReadHelp(LPCSTR pszHelpFile, std::string& html, bool* pTooLarge = nullptr)
{
    html.clear();
    if (pTooLarge)
        *pTooLarge = false;
    if (!pszHelpFile || !*pszHelpFile)
        return FALSE;
    int fd = AfxOpenDataFile(pszHelpFile, AFX_MAX_TEXT_FILE);
    if (fd < 0) {
        if (pTooLarge)
            *pTooLarge = errno == EFBIG;
        return FALSE;
    }
    std::size_t nRead = 0;
    while (nRead <= AFX_MAX_TEXT_FILE) {
        html.resize(nRead + 65536);
        ssize_t n = ::read(fd, &html[nRead], html.size() - nRead);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        nRead += (std::size_t)n;
    }
    ::close(fd);
    html.resize(nRead);
    if (nRead > AFX_MAX_TEXT_FILE) {
        if (pTooLarge)
            *pTooLarge = true;
        html.clear();
        return FALSE;
    }
    return TRUE;
}

std::string Anchor(DWORD dwContext)
{
    return "HID" + std::to_string(dwContext);
}

// The bytes that make words and blanks: ASCII only, as in the HTML's markup.
bool IsLetterByte(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsWordByte(char c)
{
    return IsLetterByte(c) || (c >= '0' && c <= '9') || c == '_';
}

bool IsSpaceByte(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsQuote(char c)
{
    return c == '"' || c == '\'';
}

// Where the value of an id attribute starting at i begins (past its opening
// quote), for the id written as a word of its own: id, blanks, =, blanks,
// quote; std::string::npos when there is none at i.
std::size_t IdValueAt(const std::string& s, std::size_t i, std::size_t end)
{
    if (i + 2 > end || s.compare(i, 2, "id") != 0 || (i > 0 && IsWordByte(s[i - 1])))
        return std::string::npos;
    std::size_t k = i + 2;
    while (k < end && IsSpaceByte(s[k]))
        ++k;
    if (k >= end || s[k] != '=')
        return std::string::npos;
    ++k;
    while (k < end && IsSpaceByte(s[k]))
        ++k;
    if (k >= end || !IsQuote(s[k]))
        return std::string::npos;
    return k + 1;
}

bool HasTopic(const std::string& html, DWORD dwContext)
{
    const std::string value = Anchor(dwContext);
    for (std::size_t i = html.find("id"); i != std::string::npos; i = html.find("id", i + 1)) {
        std::size_t v = IdValueAt(html, i, html.size());
        if (v != std::string::npos && html.compare(v, value.size(), value) == 0 &&
            v + value.size() < html.size() && IsQuote(html[v + value.size()]))
            return true;
    }
    return false;
}

// Every element with a topic's id (HID and digits) gets an anchor of that
// name in front of its content, so the browser can scroll to it; an element
// with several such ids, the last one's.
std::string WithAnchors(const std::string& html)
{
    std::string out;
    out.reserve(html.size());
    std::size_t done = 0;
    for (std::size_t lt = html.find('<'); lt != std::string::npos; lt = html.find('<', lt + 1)) {
        if (lt + 1 >= html.size() || !IsLetterByte(html[lt + 1]))
            continue;
        const std::size_t gt = html.find('>', lt);
        if (gt == std::string::npos)
            break;
        std::string name;
        for (std::size_t i = lt + 2; i < gt; ++i) {
            std::size_t v = IdValueAt(html, i, gt);
            if (v == std::string::npos || html.compare(v, 3, "HID") != 0)
                continue;
            std::size_t d = v + 3;
            while (d < gt && html[d] >= '0' && html[d] <= '9')
                ++d;
            if (d > v + 3 && d < gt && IsQuote(html[d]))
                name = html.substr(v, d - v);
        }
        if (name.empty())
            continue;
        out.append(html, done, gt + 1 - done);
        out += "<a name=\"" + name + "\"></a>";
        done = gt + 1;
        lt = gt;
    }
    out.append(html, done, std::string::npos);
    return out;
}

BOOL LoadPage(LPCSTR pszHelpFile, std::string& html)
{
    if (!ReadHelp(pszHelpFile, html))
        return FALSE;
    html = WithAnchors(html);
    return TRUE;
}

// ---------------------------------------------------------------- help mode
CString g_strModeFile;   // the help file of the help mode
bool g_bInMode = false;

bool IsWindowClass(FwClass cls)
{
    return cls == FwClass::View || cls == FwClass::Dialog || cls == FwClass::Frame;
}

// The context of the innermost view, dialog or frame that has one.
DWORD WindowContext(const std::vector<CWndPeer*>& peers)
{
    for (CWndPeer* p : peers) {
        if (!p->pWnd || !IsWindowClass(p->cls))
            continue;
        if (DWORD ctx = p->pWnd->GetHelpContext())
            return ctx;
    }
    return 0;
}

// The id of the control clicked (0 when the click is on a window itself).
DWORD ControlId(const std::vector<CWndPeer*>& peers)
{
    for (CWndPeer* p : peers) {
        if (IsWindowClass(p->cls))
            return 0;
        if (p->nID > 0)
            return (DWORD)p->nID;
    }
    return 0;
}

void OnHelpModeClick(const std::vector<CWndPeer*>& peers)
{
    CString file = g_strModeFile;
    DWORD ctx = 0;
    if (DWORD id = ControlId(peers); id && FwHelpHasTopic(file, HID_BASE_COMMAND + id))
        ctx = HID_BASE_COMMAND + id;
    else
        ctx = WindowContext(peers);
    FwHelpLeaveMode();
    FwHelpShowFile(file, ctx);
}

}  // namespace

BOOL FwHelpHasTopic(LPCSTR pszHelpFile, DWORD dwContext)
{
    std::string html;
    return ReadHelp(pszHelpFile, html) && HasTopic(html, dwContext);
}

BOOL FwHelpShowFile(LPCSTR pszHelpFile, DWORD dwContext)
{
    bool bTooLarge = false;
    std::string html;
    if (!ReadHelp(pszHelpFile, html, &bTooLarge)) {
        AfxMessageBox(bTooLarge ? AFX_IDP_FILE_TOO_LARGE : AFX_IDP_FAILED_TO_LAUNCH_HELP);
        return FALSE;
    }
    const std::string anchor = dwContext && HasTopic(html, dwContext) ? Anchor(dwContext) : std::string();
    FwHelpWindowShowFile(pszHelpFile, anchor.c_str(), LoadPage, FwHelpShowFile);
    return TRUE;
}

void FwHelpShowUsing()
{
    FwHelpWindowShowUsing();
}

void FwHelpClose()
{
    FwHelpLeaveMode();
    FwHelpWindowClose();
}

void FwHelpEnterMode(LPCSTR pszHelpFile)
{
    if (!g_bInMode) {
        FwHelpModeBegin(OnHelpModeClick, FwHelpLeaveMode);
        g_bInMode = true;
    }
    g_strModeFile = pszHelpFile;
}

BOOL FwHelpInMode() { return g_bInMode; }

void FwHelpLeaveMode()
{
    if (!g_bInMode)
        return;
    g_bInMode = false;
    FwHelpModeEnd();
    if (CWnd* pMain = AfxGetMainWnd())
        if (pMain->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            static_cast<CFrameWnd*>(pMain)->SetMessageText(AFX_IDS_IDLEMESSAGE);
}
