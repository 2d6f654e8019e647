// What docview/ asks of the widget side: the toolkit's application and its
// loop, the frame window with its menu, accelerators and message pane, the
// views' windows, the status bar. Qt-free: texts are code-page-1253 bytes.
#pragma once

#include <string>
#include <vector>

#include "framework/afxwin.h"

// ---------------------------------------------------------------- application
// Makes the toolkit's application once (its default face, the session end's
// signal handlers, the beep's sound made ready). Returns the command-line
// arguments after the program's name that are the program's own: those the
// toolkit left, without the toolkit's options.
std::vector<std::string> FwStartToolkit(int argc, char** argv);
// Runs the message loop until FwEndMainLoop; returns its exit code.
int FwRunMainLoop();
// Ends the application's message loop when it runs (the main window is gone).
void FwEndMainLoop();
// The object of the open modal box (or of its nearest window that has one);
// nullptr when no modal box is open.
CWnd* FwActiveModalWnd();

// ---------------------------------------------------------------- frame
// The frame's top-level window: captioned pszCaption, the icon, menu bar and
// accelerators of resource nIDResource, the buttons of dwStyle, owned by
// pParentWnd's window when given; attached to pFrame.
void FwCreateFrameWindow(CFrameWnd* pFrame, UINT nIDResource, LPCSTR pszCaption, DWORD dwStyle, CWnd* pParentWnd);
// Shows pszText in the frame's message pane (when it has one); bIdle: it is
// also what the pane shows again after a menu closes.
void FwSetFrameMessage(CFrameWnd* pFrame, LPCSTR pszText, BOOL bIdle);

// ---------------------------------------------------------------- views
// Makes the view's window in pParentWnd (the central widget of a frame):
// with pForm, the template's controls in the dialog colours and its dialog
// keys. Then the view joins the context's document and gets WM_CREATE.
// FALSE (the window destroyed) on failure.
BOOL FwCreateViewWindow(CView* pView, CWnd* pParentWnd, UINT nID, CCreateContext* pContext, const DlgTemplate* pForm);
// The frames whose active view pView is have none any more.
void FwForgetActiveView(CView* pView);
// Grows (or, unless bShrinkOnly, shrinks) the form's frame until the form
// has its template's size.
void FwResizeFrameToForm(CFormView* pView, BOOL bShrinkOnly);

// ---------------------------------------------------------------- status bar
// The frame's status bar (hidden without WS_VISIBLE). FALSE when pParentWnd
// is no frame window or the bar has one already.
BOOL FwCreateStatusBar(CStatusBar* pBar, CWnd* pParentWnd, DWORD dwStyle, UINT nID);
// Replaces the panes: ID_SEPARATOR the stretching message pane, any other
// id an indicator showing texts[i] while its lock is on. FALSE without a bar.
BOOL FwSetStatusPanes(CStatusBar* pBar, const UINT* lpIDArray, const CString* texts, int nCount);
// What pane nIndex shows now (empty for none).
CString FwStatusPaneText(const CStatusBar* pBar, int nIndex);
// The bar's object goes before its frame: the widget goes after it.
void FwReleaseStatusBar(CStatusBar* pBar);
