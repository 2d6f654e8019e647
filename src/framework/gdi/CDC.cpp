// Device contexts: painting a widget, measuring with a window's font, and
// memory contexts that draw into a selected picture. What they hold and
// select is kept here; the painting and measuring are the toolkit's
// (qt/FwDC.cpp).
#include "framework/qt/FwDraw.h"

// Keeps what a context has selected in its peer and passes the drawing and measuring on to the
// FwDC functions. CreateCompatibleDC has to come before a bitmap is selected, because the bitmap
// overload of SelectObject refuses a context that is not a memory one. Selecting and setting
// return the previous value, so a caller can put it back afterwards.
CDC::CDC() : m_pPeer(new CDCPeer) {}

CDC::~CDC()
{
    // Reads the peer, so it must run before the peer is deleted.
    DeleteDC();
    delete m_pPeer;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    DeleteDC();
    m_pPeer->bMemory = true;
    FwDCTakeFont(m_pPeer, pDC ? pDC->m_pPeer : nullptr);
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    // Painting into the bitmap ends before the pointer to it is dropped; the bitmap itself is not
    // deleted here.
    if (m_pPeer->bMemory)
        FwDCPaintInto(m_pPeer, nullptr);
    m_pPeer->pBitmap = nullptr;
    return TRUE;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    CBitmap* pOld = m_pPeer->pBitmap;
    if (!m_pPeer->bMemory)
        return nullptr;
    FwDCPaintInto(m_pPeer, pBitmap);
    m_pPeer->pBitmap = pBitmap;
    return pOld;
}

CFont* CDC::SelectObject(CFont* pFont)
{
    CFont* pOld = m_pPeer->pFont;
    m_pPeer->pFont = pFont;
    FwDCUseFont(m_pPeer, pFont ? pFont->m_pPeer : nullptr);
    return pOld;
}

int CDC::SetBkMode(int nMode)
{
    int old = m_pPeer->nBkMode;
    m_pPeer->nBkMode = nMode;
    return old;
}

UINT CDC::SetTextAlign(UINT nFlags)
{
    UINT old = m_pPeer->nTextAlign;
    m_pPeer->nTextAlign = nFlags;
    return old;
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD)
{
    if (!pSrcDC || !pSrcDC->m_pPeer->pBitmap || !pSrcDC->m_pPeer->pBitmap->m_pPeer)
        return FALSE;
    // Sizes become corners: x 10 with nWidth 20 gives a right edge of 30. The raster operation is
    // not used.
    return FwDCDrawPicture(m_pPeer, CRect(x, y, x + nWidth, y + nHeight), pSrcDC->m_pPeer->pBitmap->m_pPeer,
                           xSrc, ySrc);
}

BOOL CDC::TextOut(int x, int y, LPCSTR lpszString, int nCount)
{
    if (!lpszString)
        return FALSE;
    return FwDCTextOut(m_pPeer, x, y, lpszString, nCount);
}

CSize CDC::GetTextExtent(LPCSTR lpszString, int nCount) const
{
    return FwDCTextExtent(m_pPeer, lpszString, nCount);
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* pMetrics) const
{
    if (!pMetrics)
        return FALSE;
    FwDCTextMetrics(m_pPeer, *pMetrics);
    return TRUE;
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    // The background colour changes only when the fill succeeded.
    if (lpRect && FwDCFillRect(m_pPeer, *lpRect, clr))
        m_pPeer->clrBk = clr;
}
