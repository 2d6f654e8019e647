// Running the program's own application object in a test: the event pump
// and the way out of a run, so that the next start begins afresh.
#pragma once

#include <QCoreApplication>
#include <QEvent>

#include "framework/afxwin.h"

// Runs what is queued: posted messages, timers due, deferred deletes.
inline void Pump()
{
    for (int i = 0; i < 30; i++) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Deletes the document templates a start registered: each start registers
// its template anew, as a fresh process would.
inline void DropDocTemplates()
{
    CWinApp* pApp = AfxGetApp();
    for (CDocTemplate* pTemplate : pApp->m_templateList)
        delete pTemplate;
    pApp->m_templateList.clear();
}

// Closes the main window as its close box does, lets the framework finish
// and drops the templates.
inline void CloseProgram()
{
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->SendMessage(WM_CLOSE);
    Pump();
    DropDocTemplates();
}
