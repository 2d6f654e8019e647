/*
 * Shows a fixed dialog template as a box and keeps no state of its own.
 */
#pragma once

#include "framework/afxwin.h"

// The About box (template 100).
class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(CWnd* pParent = nullptr);
    ~CAboutDlg() override;
protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()
};
