// What the framework's other parts know of the widget side: the peer's
// plain state and the calls that need no toolkit type. Qt-free: the parts
// outside qt/ are built without Qt and include only headers like this one.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/afxwin.h"

class QWidget;
struct CModalBox;
struct FwPeerWidgets;

// What kind of widget a peer stands for; controls answer their own
// messages (LB_, CB_, EM_, STM_) in DefWindowProc.
enum class FwClass { Window, Dialog, Frame, View, Button, Edit, Static, ListBox, ComboBox };

// The widget behind a CWnd. One peer per widget, made by FwCreatePeer and
// deleted when the widget is destroyed (the attached object is then
// detached, gets WM_DESTROY if it has not had it, and PostNcDestroy).
struct CWndPeer {
    CWndPeer();
    ~CWndPeer();
    CWnd* pWnd = nullptr;          // the attached object (program's or generic)
    int nID = 0;                   // control id (template id; 0 for none)
    FwClass cls = FwClass::Window;
    DWORD dwStyle = 0;             // WS_* plus class styles
    bool bHidden = false;          // hidden by style or ShowWindow (edits stay focusable)
    bool bDestroySent = false;     // WM_DESTROY delivered
    // The control's standard behaviour for messages the map leaves alone.
    std::function<LRESULT(UINT, WPARAM, LPARAM)> defProc;
    // Generic objects the framework made for GetDlgItem; deleted with the widget.
    std::vector<std::unique_ptr<CWnd>> ownedWnds;
    // The widget and the timers (qt/ only).
    std::unique_ptr<FwPeerWidgets> qt;
    QWidget* widget() const;
};

// Attaches pWnd to the peer (pWnd->m_pPeer, m_dwStyle; the peer's object).
// A previously attached object of the same peer loses its peer unless it is
// one of the peer's generic objects.
void FwAttach(CWnd* pWnd, CWndPeer* pPeer);
// Destroys a window: WM_DESTROY to its object and then to those of its
// descendants, every peer released (children first, PostNcDestroy each),
// the widget hidden now and deleted when control returns to the loop (or
// at once with bDeleteNow, when none of its own handlers is running).
void FwDestroyWindowTree(CWndPeer* pPeer, bool bDeleteNow = false);
// Hides or shows a window. A hidden edit stays focusable and takes keys
// while it shows nothing (0 x 0), and IsWindowVisible reports FALSE.
void FwSetHidden(CWndPeer* pPeer, bool bHidden);

// Messages. Sending calls pWnd->WindowProc now (0 when pWnd has no window).
LRESULT FwSendMessage(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Queues the message for pWnd's window (posting order, also in modal loops);
// dropped if the window is gone by then. FALSE when there is no window.
BOOL FwPostMessage(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Queues any call on the same queue as posted messages.
void FwPostCall(std::function<void()> fn);

// Command handler query: OnCmdMsg(nID, CN_COMMAND, &query) only reports
// whether a handler exists on the route, without running it.
struct FwCmdHandlerQuery { int nDummy = 0; };

// Dialog units (base units fixed at 7 x 14 pixels: 1.75 px per unit).
constexpr int kFwBaseUnitX = 7;
constexpr int kFwBaseUnitY = 14;
int FwDluToPxX(int dluX);
int FwDluToPxY(int dluY);

// The form's sans face family ("DejaVu Sans").
extern const char* const kFwSansFamily;

// Icons of the resource table (.ico bytes), cached; nullptr when missing.
HICON FwLoadIcon(UINT nID);
// Dialog colours (CWinApp::SetDialogBkColor); defaults light grey on black.
void FwSetDialogColors(COLORREF clrBk, COLORREF clrText);

// The test seams' storage (afxtest.h).
std::function<void(CModalBox&)>& FwModalObserverSlot();
std::function<void(UINT)>& FwBeepHookSlot();
// Gets the beep's sound ready (loaded, on a thread of its own) before the
// first wrong key needs it.
void FwPrepareBeep();
