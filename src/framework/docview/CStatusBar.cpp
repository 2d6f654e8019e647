// The status bar: a stretching message pane and indicator panes that show
// their text (from the string table) while Caps Lock, Num Lock or Scroll
// Lock is on.
#include <vector>

#include "framework/qt/FwDocView.h"

IMPLEMENT_DYNAMIC(CStatusBar, CWnd)

CStatusBar::~CStatusBar()
{
    // A bar held by value goes with its frame object; its widget goes too.
    FwReleaseStatusBar(this);
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return FwCreateStatusBar(this, pParentWnd, dwStyle, nID);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    if (!IsWindow() || (nIDCount > 0 && !lpIDArray))
        return FALSE;
    // The indicators' texts; the message pane (ID_SEPARATOR) has none.
    std::vector<CString> texts((size_t)(nIDCount > 0 ? nIDCount : 0));
    BOOL bAll = TRUE;
    for (int i = 0; i < nIDCount; ++i)
        if (lpIDArray[i] != ID_SEPARATOR && !texts[(size_t)i].LoadString(lpIDArray[i]))
            bAll = FALSE;
    return FwSetStatusPanes(this, lpIDArray, texts.data(), nIDCount) && bAll;
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    return FwStatusPaneText(this, nIndex);
}
