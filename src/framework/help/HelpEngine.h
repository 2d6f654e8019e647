// The program's help viewer: an HTML help file shown in a window of the
// program, topics addressed by context number, and the help mode of Shift+F1.
#pragma once

#include "framework/afxwin.h"

// The help window's widget while it exists (nullptr otherwise).
class QWidget;
QWidget* FwHelpWindow();

// TRUE when the help file holds the topic of the context number (an element
// whose id is "HID" and the decimal number).
BOOL FwHelpHasTopic(LPCSTR pszHelpFile, DWORD dwContext);

// Shows the help file at the topic (0: at its beginning). A missing or
// unreadable file: message 61703 and FALSE.
BOOL FwHelpShowFile(LPCSTR pszHelpFile, DWORD dwContext);

// Shows the page on using help (part of the program, no file needed).
void FwHelpShowUsing();

// Closes the help window.
void FwHelpClose();

// Help mode: the question-arrow cursor until the next click, which shows the
// topic of the control clicked (0x10000 + id when the file has it, else the
// window's own topic); Esc leaves the mode.
void FwHelpEnterMode(LPCSTR pszHelpFile);
BOOL FwHelpInMode();
void FwHelpLeaveMode();
