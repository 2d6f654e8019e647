// Message boxes by text or string number, formatted prompts and the beep.
#include <vector>

#include "framework/afxtest.h"
#include "framework/qt/FwDlg.h"
#include "framework/docview/SessionEnd.h"

namespace {

CString AppTitle()
{
    CString s;
    if (!s.LoadString(AFX_IDS_APP_TITLE))
        if (CWinApp* pApp = AfxGetApp())
            s = pApp->m_strAppName;
    return s;
}

// %1 and %2 replaced in one pass: a replacement text is never scanned again.
CString FormatPrompt(UINT nIDS, LPCSTR p1, LPCSTR p2)
{
    CString prompt;
    prompt.LoadString(nIDS);
    const std::string& src = prompt.Str();
    std::string out;
    for (size_t i = 0; i < src.size(); ++i) {
        if (src[i] == '%' && i + 1 < src.size() && (src[i + 1] == '1' || (src[i + 1] == '2' && p2))) {
            LPCSTR rep = src[i + 1] == '1' ? p1 : p2;
            out += rep ? rep : "";
            ++i;
        } else {
            out.push_back(src[i]);
        }
    }
    return CString(out.data(), (int)out.size());
}

}  // namespace

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp)
{
    UINT kind = nType & MB_TYPEMASK;
    // With the display gone nobody can answer: the box's safe answer.
    if (FwDisplayGone())
        return (kind == MB_YESNO || kind == MB_YESNOCANCEL) ? IDNO : (kind == MB_OKCANCEL ? IDCANCEL : IDOK);
    if (!(nType & MB_ICONMASK)) {
        if (kind == MB_YESNO || kind == MB_YESNOCANCEL)
            nType |= MB_ICONQUESTION;
        else
            nType |= MB_ICONEXCLAMATION;
    }
    CString caption = AppTitle();

    std::vector<int> ids;
    switch (kind) {
    case MB_OKCANCEL: ids = {IDOK, IDCANCEL}; break;
    case MB_YESNO: ids = {IDYES, IDNO}; break;
    case MB_YESNOCANCEL: ids = {IDYES, IDNO, IDCANCEL}; break;
    default: ids = {IDOK}; break;
    }
    // Esc presses Cancel, or OK of a box that only tells something. A box
    // closed without a button answers No to a question without Cancel.
    const int nEscape = (kind == MB_OKCANCEL || kind == MB_YESNOCANCEL) ? IDCANCEL : (kind == MB_OK ? IDOK : 0);
    const int nClosed = kind == MB_YESNO ? IDNO : (kind == MB_OK ? IDOK : IDCANCEL);

    CModalBox info;
    info.bMessageBox = TRUE;
    info.strCaption = caption;
    info.strText = lpszText;
    info.nType = nType;
    info.nIDHelp = nIDHelp;
    return FwRunMessageBox(caption, lpszText, nType, ids, nEscape, nClosed, info);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    if (nIDHelp == (UINT)-1)
        nIDHelp = nIDPrompt;
    CString text;
    text.LoadString(nIDPrompt);
    return AfxMessageBox(text, nType, nIDHelp);
}

void AfxFormatString1(CString& rString, UINT nIDS, LPCSTR lpsz1)
{
    rString = FormatPrompt(nIDS, lpsz1, nullptr);
}

void AfxFormatString2(CString& rString, UINT nIDS, LPCSTR lpsz1, LPCSTR lpsz2)
{
    rString = FormatPrompt(nIDS, lpsz1, lpsz2);
}

BOOL MessageBeep(UINT uType)
{
    if (auto& hook = FwBeepHookSlot(); hook) {
        auto h = hook;
        h(uType);
        return TRUE;
    }
    FwBeep();
    return TRUE;
}
