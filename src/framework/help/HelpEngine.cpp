// The program's help: the HTML help file read and searched for the topics
// of context numbers, and the help mode's choice of a topic. The window
// showing it and the mode's widget side are in qt/FwHelpWindow.cpp.
#include "framework/help/HelpEngine.h"

#include <cerrno>
#include <string>
#include <vector>

#include "framework/qt/FwHelpWindow.h"

namespace {

// The file's HTML (UTF-8), or FALSE when it cannot be read (*pTooLarge set
// when it is larger than a help file may be).
BOOL ReadHelp(LPCSTR pszHelpFile, std::string& html, bool* pTooLarge = nullptr)
{
    const BOOL bRead = AfxReadWholeFile(pszHelpFile, html, AFX_MAX_TEXT_FILE);
    if (pTooLarge)
        *pTooLarge = !bRead && errno == EFBIG;
    return bRead;
}

std::string Anchor(DWORD dwContext)
{
    return "HID" + std::to_string(dwContext);
}

// The markup's letters, digits and blanks: ASCII only.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordByte(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }
bool IsQuote(char c) { return c == '"' || c == '\''; }

std::size_t SkipBlanks(const std::string& s, std::size_t i, std::size_t end)
{
    while (i < end && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r')))
        ++i;
    return i;
}

// The next topic's id in s[from, end): the attribute id (a word of its own),
// blanks, "=", blanks, a quote, HID and digits, a quote. Its name goes to
// name; returns the position after it, or npos when there is none.
std::size_t NextTopicId(const std::string& s, std::size_t from, std::size_t end, std::string& name)
{
    for (std::size_t i = s.find("id", from); i != std::string::npos && i + 2 <= end; i = s.find("id", i + 1)) {
        if (i > 0 && IsWordByte(s[i - 1]))
            continue;
        std::size_t k = SkipBlanks(s, i + 2, end);
        if (k >= end || s[k] != '=')
            continue;
        k = SkipBlanks(s, k + 1, end);
        if (k >= end || !IsQuote(s[k]) || s.compare(k + 1, 3, "HID") != 0)
            continue;
        std::size_t d = k + 4;
        while (d < end && IsDigit(s[d]))
            ++d;
        if (d > k + 4 && d < end && IsQuote(s[d])) {
            name = s.substr(k + 1, d - k - 1);
            return d + 1;
        }
    }
    return std::string::npos;
}

bool HasTopic(const std::string& html, DWORD dwContext)
{
    std::string name;
    for (std::size_t at = 0; (at = NextTopicId(html, at, html.size(), name)) != std::string::npos;)
        if (name == Anchor(dwContext))
            return true;
    return false;
}

// Every element with a topic's id gets an anchor of that name in front of
// its content, so the browser can scroll to it (an element with several:
// the last one's).
std::string WithAnchors(const std::string& html)
{
    std::string out;
    std::size_t done = 0;
    for (std::size_t lt = html.find('<'); lt != std::string::npos; lt = html.find('<', lt + 1)) {
        if (lt + 1 >= html.size() || !IsLetter(html[lt + 1]))
            continue;
        const std::size_t gt = html.find('>', lt);
        if (gt == std::string::npos)
            break;
        std::string name, last;
        for (std::size_t at = lt + 2; (at = NextTopicId(html, at, gt, name)) != std::string::npos;)
            last = name;
        if (last.empty())
            continue;
        out.append(html, done, gt + 1 - done).append("<a name=\"" + last + "\"></a>");
        done = gt + 1;
        lt = gt;
    }
    return out.append(html, done, std::string::npos);
}

// The page the help window shows of a help file.
BOOL LoadPage(LPCSTR pszHelpFile, std::string& html)
{
    if (!ReadHelp(pszHelpFile, html))
        return FALSE;
    html = WithAnchors(html);
    return TRUE;
}

// ---------------------------------------------------------------- help mode
CString g_strModeFile;   // the help file of the help mode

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
    FwHelpModeBegin(OnHelpModeClick, FwHelpLeaveMode);
    g_strModeFile = pszHelpFile;
}

BOOL FwHelpInMode() { return FwHelpModeOn(); }

void FwHelpLeaveMode()
{
    if (!FwHelpModeOn())
        return;
    FwHelpModeEnd();
    if (CWnd* pMain = AfxGetMainWnd())
        if (pMain->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            static_cast<CFrameWnd*>(pMain)->SetMessageText(AFX_IDS_IDLEMESSAGE);
}
