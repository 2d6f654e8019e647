// The widget side of CWnd (qt/FwWnd.cpp): text, state, focus, relatives,
// geometry, painting and timers of the widget behind a window object.
// Qt-free. Each call does nothing, or answers 0, FALSE, nullptr, an empty
// text or rectangle, when the object has no widget.
#pragma once

#include "framework/qt/FwPeerApi.h"

// The object has a widget.
bool FwIsWindow(const CWnd* pWnd);

// Text: an edit's, a label's, a button's (an owner-drawn button's also as
// its accessible name), a group box's title, else the window title.
void FwSetWindowText(CWnd* pWnd, LPCSTR psz);
CString FwGetWindowText(const CWnd* pWnd);
// The name screen readers say; a change is announced.
void FwSetAccessibleName(CWnd* pWnd, LPCSTR psz);

// The icon a static control shows (nullptr for none or another widget).
HICON FwStaticIcon(const CWnd* pWnd);

// State of the widget itself (the peer's bHidden and style aside).
void FwEnableWidget(CWnd* pWnd, bool bEnable);
bool FwIsWidgetVisible(const CWnd* pWnd);
// CWnd::ShowWindow: hides or shows; a top-level window is also raised and
// activated. TRUE when it was visible.
BOOL FwShowWindow(CWnd* pWnd, int nCmdShow);

// The object of the window with the keyboard focus (or of the focus a modal
// box not yet shown will give), nullptr for none.
CWnd* FwFocusWnd();
// Gives the focus to the window (a top-level window: activated, its own
// focus child focused).
void FwSetFocus(CWnd* pWnd);

// The control nID among the window's children whose parent window is
// pParent (a generic object made for it if it has none).
CWnd* FwGetDlgItem(const CWnd* pParent, int nID);
// The peer of control nID anywhere below pParent's widget.
CWndPeer* FwFindControl(const CWnd* pParent, int nID);
// The object of the nearest ancestor widget with a peer.
CWnd* FwParentOf(const CWnd* pWnd);

// Geometry (pixels).
void FwCenterWindow(CWnd* pWnd, CWnd* pAlternateOwner);
// The peer's style with WS_VISIBLE and WS_DISABLED as the widget is.
DWORD FwWindowStyle(const CWnd* pWnd);
// Puts the peer's new style on the widget (frame buttons, sizing, enabled,
// shown); dwOld is the style FwWindowStyle gave before the change.
void FwApplyWindowStyle(CWnd* pWnd, DWORD dwOld);
BOOL FwSetWindowPos(CWnd* pWnd, int x, int y, int cx, int cy, UINT nFlags);
// The window's rectangle on the screen, or its client area (0, 0, cx, cy).
RECT FwWindowRect(const CWnd* pWnd, bool bClient);

// Painting.
BOOL FwRedrawWindow(CWnd* pWnd, LPCRECT lpRectUpdate, UINT flags);
// A new context of the window that measures with its font and draws nothing.
CDC* FwNewWindowDC(CWnd* pWnd);
// Fills the window with its background colour (WM_ERASEBKGND's default).
void FwEraseBackground(CWnd* pWnd, CDC* pDC);

// Timers: WM_TIMER (or lpfnTimer) every nElapse ms until killed or the
// window is destroyed; setting an id again replaces that timer.
UINT FwSetTimer(CWnd* pWnd, UINT nIDEvent, UINT nElapse, TIMERPROC lpfnTimer);
BOOL FwKillTimer(CWnd* pWnd, UINT nIDEvent);
