// The main window: menu, accelerators, status bar and the typing form.
#pragma once

#include "framework/afxwin.h"

// Passes menu commands to the active view as posted messages, and asks that same view for its mode
// whenever a check mark is due, so the frame keeps no copy of the mode.
class CTypingFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CTypingFrame)
protected:
    CTypingFrame();
public:
    ~CTypingFrame() override;
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;

    CStatusBar m_wndStatusBar;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPractice();
    void OnUpdatePractice(CCmdUI* pCmdUI);
    void OnExam();
    void OnUpdateExam(CCmdUI* pCmdUI);
    void OnRanking();
    void OnProgress();
    DECLARE_MESSAGE_MAP()
};
