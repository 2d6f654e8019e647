#pragma once

#include "framework/afxwin.h"

// An edit that hands every character to its parent window's character
// handler and never inserts it.
class CTypingEdit : public CEdit {
public:
    CTypingEdit();
    ~CTypingEdit() override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};
