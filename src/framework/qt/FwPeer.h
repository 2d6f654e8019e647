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

#include "framework/qt/FwPeerApi.h"

class QTimer;
class QDialog;
class QKeyEvent;

// The widget side of a peer (the widget and the window's timers), known
// only inside qt/.
struct FwPeerWidgets {
    QPointer<QWidget> pWidget;
    std::map<UINT, QPointer<QTimer>> timers;
};

// Makes (or returns the existing) peer of a widget. The peer does not yet
// have an object; FwAttach gives it one.
CWndPeer* FwCreatePeer(QWidget* w, FwClass cls, int nID = 0, DWORD dwStyle = 0);
// The peer of a widget, or nullptr.
CWndPeer* FwPeerOf(const QWidget* w);
// The widget of a window object, or nullptr.
QWidget* FwWidget(const CWnd* pWnd);
// The object attached to a widget; bMakeGeneric: a generic object of the
// control's class (CEdit, CListBox, ...) owned by the framework when none.
CWnd* FwWndOf(QWidget* w, bool bMakeGeneric = true);
// The object of the nearest ancestor widget that has a peer (a control's
// parent window), or nullptr.
CWnd* FwParentWnd(const QWidget* w);
// A control's notification: WM_COMMAND (wParam MAKELONG(id, code), lParam
// the control's object) sent to the control's parent window object.
void FwNotifyParent(QWidget* control, UINT nCode);

QRect FwDluRect(int x, int y, int cx, int cy);

// Fonts: a template's face and points ("MS Sans Serif" 8 -> DejaVu Sans,
// 8 points at 96 dpi given in pixels); the form's sans face family is
// kFwSansFamily (FwPeerApi.h).
QFont FwTemplateFont(const DlgTemplate* pTemplate);
QFont FwMakeFont(const char* faceName, int nPixelSize, bool bBold = false);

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
// String nID of the resource table; fallback when the table has none.
QString FwResourceText(UINT nID, const char* fallback);

// Builds every control of the template as a child of parent, in template
// order (= tab order), each with its peer (no object attached yet: the
// program attaches with SubclassDlgItem or gets a generic one from
// GetDlgItem). Also sets parent's font to the template font.
std::vector<QWidget*> FwBuildControls(const DlgTemplate* pTemplate, QWidget* parent);
// Dialog keys on a container made by FwBuildControls: Enter presses the
// enabled default push button. TRUE when the key was used.
bool FwHandleDialogKey(QWidget* container, QKeyEvent* e);

QIcon FwIcon(HICON hIcon);

QColor FwDialogBkColor();
QColor FwDialogTextColor();
// Puts the dialog colours on a dialog or form widget (auto-filled background).
void FwApplyDialogColors(QWidget* w);

// Modal boxes. FwExecModal runs dlg->exec(); while it runs, the observer
// (afxtest.h) sees info at turn 0 once the loop runs and on every later
// turn while the box is open. info.m_fnAnswer must be set by the caller.
// Returns what exec returned.
int FwExecModal(QDialog* dlg, CModalBox& info);
// The owner for a new top-level box: pParent's top-level widget, else the
// main window's, else nullptr.
QWidget* FwOwnerWidget(CWnd* pParent);
