/*
 * Declares a button that paints itself: SetNextChar writes the character and finger fields, and
 * DrawItem reads them along with the bitmaps, sizes and positions prepared at construction.
 */
#pragma once

#include <cstdint>

#include "framework/afxwin.h"

// The hands picture with the next character and its finger and Shift arrows.
class CHandsButton : public CButton {
public:
    CHandsButton();
    ~CHandsButton() override;
    void FitToPicture();
    void SetNextChar(char ch);
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    CBitmap m_bmpHands;
    CBitmap m_bmpFingerMarker;
    CBitmap m_bmpShiftMarker;
    CSize m_sizeHands;
    CSize m_sizeMarker;
    CFont m_fontLetter;
    // Finger numbers run from 1 to 10; 0 draws no arrow.
    std::int16_t m_nFinger;
    std::int16_t m_nShiftFinger;
    char m_chNext;
    // Holds the arrows' top-left corners, not the fingertips, indexed by finger number minus one.
    CPoint m_ptFingertip[10];

    BOOL OnEraseBkgnd(CDC* pDC);
    void OnDeadChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};
