// Window objects: message dispatch through the map chain, text, state,
// focus, geometry, painting and timers of the widget behind them (its side
// in qt/FwWnd.cpp).
#include <algorithm>
#include <cstring>

#include "framework/qt/FwWnd.h"

// Connects a window object with the peer record of its widget: m_pPeer points to the record, and
// the record's pWnd points back. Messages enter at WindowProc, which sends commands through
// OnCommand to OnCmdMsg and looks up other messages in the map chain. What nobody handles ends in
// DefWindowProc, which passes most of it to the peer's own procedure. The style lives in the peer
// with a copy in m_dwStyle, so code that changes one must change both.
IMPLEMENT_DYNAMIC(CWnd, CObject)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() : m_pPeer(nullptr), m_dwStyle(0) {}

CWnd::~CWnd()
{
    // This unlinks the object from its peer but does not destroy the widget; DestroyWindow does
    // that.
    DetachPeer();
}

void CWnd::DetachPeer()
{
    // The back link is cleared only while it still names this object, since another object may
    // have taken over the peer and must keep its link.
    if (m_pPeer && m_pPeer->pWnd == this)
        m_pPeer->pWnd = nullptr;
    m_pPeer = nullptr;
}

void CWnd::PostNcDestroy() {}

// ---------------------------------------------------------------- messages
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return FwSendMessage(this, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return FwPostMessage(this, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Commands leave here in either case and never reach the loop below, because they are matched
    // by ID and code as well as by message.
    if (message == WM_COMMAND) {
        if (OnCommand(wParam, lParam))
            return 0;
        return DefWindowProc(message, wParam, lParam);
    }
    // The first match from the most derived class wins, and its handler must call the base version
    // itself if that should run too.
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->nSig != AfxSig_end; ++e) {
            if (e->nMessage != message || e->nMessage == WM_COMMAND)
                continue;
            switch (e->nSig) {
            case AfxSig_vv:
                (this->*e->pfn.pfn_vv)();
                return 0;
            case AfxSig_is:
                return (this->*e->pfn.pfn_is)(reinterpret_cast<LPCREATESTRUCT>(lParam));
            // The low word of lParam is the repeat count and the high word the flags: 0x001E0001
            // gives 1 and 0x1E.
            case AfxSig_vwww:
                (this->*e->pfn.pfn_vwww)((UINT)wParam, LOWORD(lParam), HIWORD(lParam));
                return 0;
            case AfxSig_vw:
                (this->*e->pfn.pfn_vw)((UINT)wParam);
                return 0;
            case AfxSig_bD:
                return (this->*e->pfn.pfn_bD)(reinterpret_cast<CDC*>(wParam));
            case AfxSig_lwl:
                return (this->*e->pfn.pfn_lwl)(wParam, lParam);
            default:
                break;
            }
        }
    }
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // These four messages are held back from the widget's procedure. Erasing and closing get the
    // framework's own treatment below, while create and destroy simply return 0.
    if (m_pPeer && m_pPeer->defProc) {
        switch (message) {
        case WM_ERASEBKGND:
        case WM_CLOSE:
        case WM_DESTROY:
        case WM_CREATE:
            break;
        default:
            return m_pPeer->defProc(message, wParam, lParam);
        }
    }
    switch (message) {
    case WM_ERASEBKGND:
        FwEraseBackground(this, reinterpret_cast<CDC*>(wParam));
        return 1;
    case WM_CLOSE:
        // A window that does not handle WM_CLOSE is destroyed by it, so a class that wants to ask
        // first must handle the message and not call the default.
        DestroyWindow();
        return 0;
    default:
        return 0;
    }
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM)
{
    // The ID is in the low word and the notification code in the high word: 0x00010065 is ID 101
    // with code 1. The null last argument makes OnCmdMsg run the handler instead of just reporting
    // that one exists.
    return OnCmdMsg(LOWORD(wParam), (int)HIWORD(wParam), nullptr);
}

int CWnd::OnCreate(LPCREATESTRUCT)
{
    // By Win32 convention 0 lets the creation go on and -1 stops it.
    return 0;
}

void CWnd::OnDestroy() {}

void CWnd::OnTimer(UINT) {}

void CWnd::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Packs the arguments back into a message for the widget. An override that does not call this
    // keeps the character from reaching it.
    DefWindowProc(WM_CHAR, nChar, MAKELPARAM(nRepCnt, nFlags));
}

void CWnd::OnDeadChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    DefWindowProc(WM_DEADCHAR, nChar, MAKELPARAM(nRepCnt, nFlags));
}

BOOL CWnd::OnEraseBkgnd(CDC* pDC)
{
    return (BOOL)DefWindowProc(WM_ERASEBKGND, (WPARAM)pDC, 0);
}

void CWnd::DrawItem(LPDRAWITEMSTRUCT) {}

DWORD CWnd::GetHelpContext() const
{
    // Frames, views and controls without a positive ID have no help context of their own and give
    // 0.
    if (m_pPeer && m_pPeer->nID > 0 && m_pPeer->cls != FwClass::Frame && m_pPeer->cls != FwClass::View)
        return HID_BASE_COMMAND + (DWORD)m_pPeer->nID;
    return 0;
}

// ---------------------------------------------------------------- text
void CWnd::SetWindowText(LPCSTR lpszString) { FwSetWindowText(this, lpszString); }
void CWnd::GetWindowText(CString& rString) const { rString = FwGetWindowText(this); }

int CWnd::GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const
{
    if (!lpszStringBuf || nMaxCount <= 0)
        return 0;
    CString s;
    GetWindowText(s);
    // nMaxCount includes the terminating zero: "abcdef" with a limit of 4 is cut to "abc" and
    // returns 3.
    int n = std::min(s.GetLength(), nMaxCount - 1);
    std::memcpy(lpszStringBuf, (LPCSTR)s, (size_t)n);
    lpszStringBuf[n] = '\0';
    return n;
}

// ---------------------------------------------------------------- state
BOOL CWnd::EnableWindow(BOOL bEnable)
{
    if (!IsWindow())
        return FALSE;
    // The old state is read before the change because it is the return value: TRUE means the
    // window was disabled, not that the call succeeded.
    BOOL bWasDisabled = !IsWindowEnabled();
    FwEnableWidget(this, bEnable != FALSE);
    if (bEnable)
        m_pPeer->dwStyle &= ~(DWORD)WS_DISABLED;
    else
        m_pPeer->dwStyle |= WS_DISABLED;
    // Keeps the object's copy equal to the peer's style.
    m_dwStyle = m_pPeer->dwStyle;
    return bWasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return IsWindow() && !(GetWindowLong(GWL_STYLE) & WS_DISABLED); }
// IsWindow comes first so that the peer is not read for an object without a window.
BOOL CWnd::IsWindowVisible() const { return IsWindow() && !m_pPeer->bHidden && FwIsWidgetVisible(this); }
BOOL CWnd::ShowWindow(int nCmdShow) { return FwShowWindow(this, nCmdShow); }
BOOL CWnd::IsWindow() const { return FwIsWindow(this); }
void CWnd::SetAccessibleName(LPCSTR lpszName) { FwSetAccessibleName(this, lpszName); }

// ---------------------------------------------------------------- focus and relatives
CWnd* CWnd::GetFocus() { return FwFocusWnd(); }

CWnd* CWnd::SetFocus()
{
    // Has to be asked before the focus moves, or it would return the new holder.
    CWnd* pPrev = GetFocus();
    FwSetFocus(this);
    return pPrev;
}

CWnd* CWnd::GetDlgItem(int nID) const { return FwGetDlgItem(this, nID); }
int CWnd::GetDlgCtrlID() const { return m_pPeer ? m_pPeer->nID : 0; }
CWnd* CWnd::GetParent() const { return FwParentOf(this); }

CFrameWnd* CWnd::GetParentFrame() const
{
    // The search begins at the parent, so a frame does not find itself.
    for (CWnd* p = GetParent(); p; p = p->GetParent())
        if (p->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(p);
    return nullptr;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    CWndPeer* p = FwFindControl(pParent, (int)nID);
    if (!p)
        return FALSE;
    // A control already tied to this object is left alone, so a repeated call still returns TRUE.
    if (p->pWnd != this)
        FwAttach(this, p);
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (!IsWindow())
        return FALSE;
    // Nothing of this object is used after this call; keep it so, since destroying a window can
    // end its object's life.
    FwDestroyWindowTree(m_pPeer);
    return TRUE;
}

// ---------------------------------------------------------------- geometry
void CWnd::CenterWindow(CWnd* pAlternateOwner) { FwCenterWindow(this, pAlternateOwner); }
LONG CWnd::GetWindowLong(int nIndex) const { return nIndex == GWL_STYLE ? (LONG)FwWindowStyle(this) : 0; }

LONG CWnd::SetWindowLong(int nIndex, LONG dwNewLong)
{
    if (nIndex != GWL_STYLE || !IsWindow())
        return 0;
    LONG old = GetWindowLong(GWL_STYLE);
    m_pPeer->dwStyle = (DWORD)dwNewLong;
    m_dwStyle = m_pPeer->dwStyle;
    // Called once the new style is stored and given the old one, so that the two can be compared.
    FwApplyWindowStyle(this, (DWORD)old);
    return old;
}

// The window to insert after is ignored, so this cannot change the stacking order relative to a
// given window.
BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT nFlags)
{
    return FwSetWindowPos(this, x, y, cx, cy, nFlags);
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    if (lpRect)
        *lpRect = FwWindowRect(this, false);
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    if (lpRect)
        *lpRect = FwWindowRect(this, true);
}

// ---------------------------------------------------------------- painting
BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, void*, UINT flags) { return FwRedrawWindow(this, lpRectUpdate, flags); }
// The caller must give the context back through ReleaseDC, which deletes it, and must not use it
// afterwards.
CDC* CWnd::GetDC() { return FwNewWindowDC(this); }

int CWnd::ReleaseDC(CDC* pDC)
{
    if (!pDC)
        return 0;
    delete pDC;
    return 1;
}

// ---------------------------------------------------------------- timers
UINT CWnd::SetTimer(UINT nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    return FwSetTimer(this, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT nIDEvent) { return FwKillTimer(this, nIDEvent); }
