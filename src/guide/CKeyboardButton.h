#pragma once

#include "framework/afxwin.h"

// The keyboard picture with the keys of a string marked by key caps.
class CKeyboardButton : public CButton {
public:
    CKeyboardButton();
    ~CKeyboardButton() override;
    void FitToPicture();
    void SetKeys(CString strKeys);
    void ClearKeys();
    // The key's rectangle on the picture; an empty rectangle (0,0,0,0) when
    // the character has no key.
    CRect KeyRect(char ch) const;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    CBitmap m_bmpKeyboard;
    CBitmap m_bmpKeyCap;
    CBitmap m_bmpKeyCapDown;
    CSize m_sizeKeyboard;
    CSize m_sizeKey;
    CString m_strKeys;

    BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};
