// The widget side of the program's help: a window of the program with a
// text browser over the HTML help file (Contents, Back, Forward; Esc closes
// it), reused for every request, and the event filter of the help mode of
// Shift+F1. Qt-free: what is shown and which topic a click asks for are
// decided in help/ (HelpEngine.cpp).
#pragma once

#include <string>
#include <vector>

#include "framework/qt/FwPeerApi.h"

// The page of a help file: its UTF-8 HTML with an anchor at each topic;
// FALSE when the file cannot be read.
typedef BOOL (*FwHelpPageLoader)(LPCSTR pszHelpFile, std::string& html);

// Shows the help window at the anchor of the file's page (empty: at its
// beginning); the page is asked of pfnLoad afresh each time the browser comes
// to it (also by Back and Forward). Asked for from a modal box, the window
// comes up above it as a box of its own. Contents calls pfnShow(file, 0).
void FwHelpWindowShowFile(LPCSTR pszHelpFile, LPCSTR pszAnchor, FwHelpPageLoader pfnLoad,
                          BOOL (*pfnShow)(LPCSTR, DWORD));
// Shows the page on using help (part of the program, no file needed).
void FwHelpWindowShowUsing();
// Closes the help window.
void FwHelpWindowClose();

// The help mode's widget side: the question-arrow cursor, and every click
// and Esc of the program taken. A click (its release taken too) calls
// pfnClick with the peers of the windows under it, the innermost first, and
// pfnClick ends the mode; Esc calls pfnEsc.
void FwHelpModeBegin(void (*pfnClick)(const std::vector<CWndPeer*>& peers), void (*pfnEsc)());
void FwHelpModeEnd();
// TRUE while the mode is on (also for qt/ code that must leave the mode's
// clicks and keys alone).
BOOL FwHelpModeOn();

// The help window's widget while it exists (nullptr otherwise); for qt/ and
// the tests.
QWidget* FwHelpWindow();
