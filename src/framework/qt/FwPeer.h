// Framework internals shared by the window classes: the widget behind a
// window object, message delivery, controls built from dialog templates,
// dialog units, fonts, code-page conversion at the widget boundary, icons,
// dialog colours and the modal-box observer. Never included by the program.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/afxwin.h"

class QTimer;
class QDialog;
class QKeyEvent;
struct CModalBox;

// What kind of widget a peer stands for; controls answer their own
// messages (LB_, CB_, EM_, STM_) in DefWindowProc.
enum class FwClass { Window, Dialog, Frame, View, Button, Edit, Static, ListBox, ComboBox };

// The widget behind a CWnd. One peer per widget, made by FwCreatePeer and
// deleted when the widget is destroyed (the attached object is then
// detached, gets WM_DESTROY if it has not had it, and PostNcDestroy).
struct CWndPeer {
    QPointer<QWidget> pWidget;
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
    std::map<UINT, QPointer<QTimer>> timers;

    QWidget* widget() const { return pWidget.data(); }
};

// Makes (or returns the existing) peer of a widget. The peer does not yet
// have an object; FwAttach gives it one.
CWndPeer* FwCreatePeer(QWidget* w, FwClass cls, int nID = 0, DWORD dwStyle = 0);
// The peer of a widget, or nullptr.
CWndPeer* FwPeerOf(const QWidget* w);
// Attaches pWnd to the peer (pWnd->m_pPeer, m_dwStyle; the peer's object).
// A previously attached object of the same peer loses its peer unless it is
// one of the peer's generic objects.
void FwAttach(CWnd* pWnd, CWndPeer* pPeer);
// The widget of a window object, or nullptr.
QWidget* FwWidget(const CWnd* pWnd);
// The object attached to a widget; bMakeGeneric: a generic object of the
// control's class (CEdit, CListBox, ...) owned by the framework when none.
CWnd* FwWndOf(QWidget* w, bool bMakeGeneric = true);
// The object of the nearest ancestor widget that has a peer (a control's
// parent window), or nullptr.
CWnd* FwParentWnd(const QWidget* w);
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
// A control's notification: WM_COMMAND (wParam MAKELONG(id, code), lParam
// the control's object) sent to the control's parent window object.
void FwNotifyParent(QWidget* control, UINT nCode);

// Command handler query: OnCmdMsg(nID, CN_COMMAND, &query) only reports
// whether a handler exists on the route, without running it.
struct FwCmdHandlerQuery { int nDummy = 0; };

// Dialog units (base units fixed at 7 x 14 pixels: 1.75 px per unit).
constexpr int kFwBaseUnitX = 7;
constexpr int kFwBaseUnitY = 14;
int FwDluToPxX(int dluX);
int FwDluToPxY(int dluY);
QRect FwDluRect(int x, int y, int cx, int cy);

// Fonts: a template's face and points ("MS Sans Serif" 8 -> DejaVu Sans,
// 8 points at 96 dpi given in pixels); the form's sans face family.
QFont FwTemplateFont(const DlgTemplate* pTemplate);
QFont FwMakeFont(const char* faceName, int nPixelSize, bool bBold = false);
extern const char* const kFwSansFamily;   // "DejaVu Sans"

// Code page 1253 <-> QString at the widget boundary. Characters that code
// page 1253 cannot hold are dropped by FwFromQString.
QString FwToQString(LPCSTR bytes, int nLength = -1);
QString FwToQString(const CString& s);
CString FwFromQString(const QString& s);
// File names at the boundary: the file system's bytes <-> QString (never
// through code page 1253).
QString FwPathToQString(LPCSTR pszPath);
CString FwPathFromQString(const QString& path);
// UTF-8 texts of the resource tables.
QString FwFromUtf8(const char* utf8);

// Builds every control of the template as a child of parent, in template
// order (= tab order), each with its peer (no object attached yet: the
// program attaches with SubclassDlgItem or gets a generic one from
// GetDlgItem). Also sets parent's font to the template font.
std::vector<QWidget*> FwBuildControls(const DlgTemplate* pTemplate, QWidget* parent);
// Dialog keys on a container made by FwBuildControls: Enter presses the
// enabled default push button. TRUE when the key was used.
bool FwHandleDialogKey(QWidget* container, QKeyEvent* e);
// Gives the focus to the first visible, enabled WS_TABSTOP control of the
// container in template order.
void FwFocusFirstTabStop(QWidget* container);

// Icons of the resource table (.ico bytes), cached; nullptr when missing.
HICON FwLoadIcon(UINT nID);
QIcon FwIcon(HICON hIcon);

// Dialog colours (CWinApp::SetDialogBkColor); defaults light grey on black.
void FwSetDialogColors(COLORREF clrBk, COLORREF clrText);
QColor FwDialogBkColor();
QColor FwDialogTextColor();
// Puts the dialog colours on a dialog or form widget (auto-filled background).
void FwApplyDialogColors(QWidget* w);

// Modal boxes. FwExecModal runs dlg->exec(); while it runs, the observer
// (afxtest.h) sees info at turn 0 once the loop runs and on every later
// turn while the box is open. info.m_fnAnswer must be set by the caller.
// Returns what exec returned.
int FwExecModal(QDialog* dlg, CModalBox& info);
// The test seams' storage (afxtest.h).
std::function<void(CModalBox&)>& FwModalObserverSlot();
std::function<void(UINT)>& FwBeepHookSlot();
// Gets the beep's sound ready (loaded, on a thread of its own) before the
// first wrong key needs it.
void FwPrepareBeep();

// The owner for a new top-level box: pParent's top-level widget, else the
// main window's, else nullptr.
QWidget* FwOwnerWidget(CWnd* pParent);
