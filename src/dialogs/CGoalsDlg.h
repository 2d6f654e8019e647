/*
 * Lets the player edit two 16-bit goals, speed from 0 to 1000 and accuracy from 0 to 100.
 */
#pragma once

#include <cstdint>

#include "framework/afxwin.h"

// The goals dialog (template 103).
class CGoalsDlg : public CDialog {
public:
    explicit CGoalsDlg(CWnd* pParent = nullptr);
    ~CGoalsDlg() override;
    std::int16_t m_nGoalSpeed;
    std::int16_t m_nGoalAccuracy;
protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()
};
