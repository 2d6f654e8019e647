// The three seams the framework offers to tests: the clock, the beep and an
// observer of modal boxes. Nothing else of the framework can be replaced.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/afxwin.h"

// A modal box as the observer sees it: a message box or a dialog.
struct CModalBox {
    BOOL bMessageBox = FALSE;
    CString strCaption;        // code page 1253
    CString strText;           // message box text, code page 1253
    UINT nType = 0;            // message box type with the icon the framework chose
    UINT nIDHelp = 0;
    CDialog* pDialog = nullptr;   // dialogs: the object, to read and drive its controls
    UINT nIDTemplate = 0;
    CString strFileName;       // file dialogs: the proposed name (code page 1253); set it to the
                               // chosen path (the file system's bytes) before Answer(IDOK)
    int nTurn = 0;             // 0 when the box has just come up, then 1, 2, ...
    // Answers the box: a message box returns nResult (IDOK, IDYES, IDNO,
    // IDCANCEL); a dialog gets the command nResult as if its button were
    // pressed (IDOK runs OnOK with its checks, so the dialog may stay open).
    void Answer(int nResult);
    std::function<void(int)> m_fnAnswer;
};

// Called when each modal box has come up and runs its own loop, and again
// on every later turn of that loop while the box stays open (nTurn counts).
// An empty function lets the boxes run for a person.
void AfxTestSetModalObserver(std::function<void(CModalBox&)> observer);
// Called instead of the sound for every MessageBeep; empty restores the sound.
void AfxTestSetBeepHook(std::function<void(UINT)> hook);
// Replaces the seconds of the system clock; empty restores the system clock.
void AfxTestSetClock(std::function<std::int64_t()> clock);
