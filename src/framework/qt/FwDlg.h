// What dlg/ asks of the widget side (the window of a modal dialog, the
// message box, the file dialog, the beep's sound), and the file prompts dlg/
// offers the other parts. Qt-free: texts are code-page-1253 bytes, paths
// the file system's bytes.
#pragma once

#include <vector>

#include "framework/qt/FwPeerApi.h"

// The window of a modal dialog made from its template: owned by the
// top-level window of pParentWnd (else the main window's), titled with the
// template's caption, in the dialog colours, with the template's controls,
// size and position (from the owner's client area); its peer attached to
// pDlg. F1 asks the application for help; Esc and the close box send
// IDCANCEL to pDlg.
CWndPeer* FwCreateDialogWindow(CDialog* pDlg, const DlgTemplate* pTemplate, CWnd* pParentWnd);
// The focus to the dialog's first visible, enabled WS_TABSTOP control in
// template order (an edit's whole text selected).
void FwFocusFirstTabStop(CWndPeer* pPeer);
// The dialog window's modal loop (the observer sees info), until
// FwEndDialogWindow.
void FwRunDialogWindow(CWndPeer* pPeer, CModalBox& info);
void FwEndDialogWindow(CWndPeer* pPeer, int nResult);
// Selects an edit's whole text again once its own pending change is done
// (which drops the selection), if it still has its window's focus.
void FwReselectEditLater(CWnd* pEdit);

// A message box before the main window (when shown): the icon of nType's
// MB_ICON* bits and a push button for each of ids (IDOK, IDCANCEL, IDYES,
// IDNO) in order, the first the default; Esc presses nEscapeId (0: none).
// Sets info.m_fnAnswer; the observer sees info. The id pressed, else
// nClosedId.
int FwRunMessageBox(LPCSTR pszCaption, LPCSTR pszText, UINT nType, const std::vector<int>& ids, int nEscapeId,
                    int nClosedId, CModalBox& info);

// The file dialog titled info.strCaption, first offering info.strFileName:
// bOpen an existing file, else any name, with pszSuffix (no dot; empty:
// none) added to a name typed without one; pszFilter: the filters, ";;"
// between them. Sets info.m_fnAnswer; the observer sees info. FALSE when
// cancelled; else rPath holds the chosen file.
BOOL FwRunFileDialog(CString& rPath, BOOL bOpen, LPCSTR pszFilter, LPCSTR pszSuffix, CModalBox& info);

// A beep's sound: the sound server's bell on a thread of its own, else the
// display's bell.
void FwBeep();
