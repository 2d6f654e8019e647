#pragma once

#include "framework/afxwin.h"

// The reminder box (template 104), centred over the main window.
class CReminderDlg : public CDialog {
public:
    explicit CReminderDlg(CWnd* pParent = nullptr);
    ~CReminderDlg() override;
protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()
};
