// The application object.
#pragma once

#include "framework/afxwin.h"

class CTypingApp : public CWinApp {
public:
    // Sets the view's static reminder callback, through which the view can open the reminder box.
    CTypingApp();
    ~CTypingApp() override;
    BOOL InitInstance() override;
    void OnAppAbout();
    void OnConfirmExit();
    DECLARE_MESSAGE_MAP()
};

extern CTypingApp theApp;
