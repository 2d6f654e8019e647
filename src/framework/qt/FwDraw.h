// What the framework's drawing (gdi/) knows of the toolkit side: the plain
// state of device contexts, fonts and pictures, and the painting, measuring
// and decoding done in qt/. Qt-free: gdi/ is built without Qt.
#pragma once

#include <memory>

#include "framework/afxwin.h"

struct FwDCPainter;    // qt/ only: the painter, the window and the font in use
struct FwGdiContent;   // qt/ only: the toolkit's font or pictures

// A device context: the painter of a widget being painted, a memory
// context painting into its selected picture, or a window context that
// only measures.
struct CDCPeer {
    CDCPeer();
    ~CDCPeer();
    bool bMemory = false;
    CBitmap* pBitmap = nullptr;           // memory contexts: the selected picture
    CFont* pFont = nullptr;               // the selected font object (nullptr: default)
    int nBkMode = OPAQUE;
    UINT nTextAlign = TA_LEFT | TA_TOP;
    COLORREF clrBk = RGB(255, 255, 255);  // behind opaque text: the last filled colour
    std::unique_ptr<FwDCPainter> qt;
};

// A font or a picture.
struct CGdiPeer {
    CGdiPeer();
    ~CGdiPeer();
    enum Kind { Font, Bitmap } kind = Font;
    LOGFONT lf{};   // fonts: the description it was made from
    CSize size;     // pictures: the size in pixels
    std::unique_ptr<FwGdiContent> qt;
};

// Memory contexts: the font of pLike's context (nullptr: the framework's
// default face).
void FwDCTakeFont(CDCPeer* pPeer, const CDCPeer* pLike);
// Memory contexts: ends painting into the picture selected so far and
// paints into pBitmap's from now on (nullptr, or no pixels: nowhere).
void FwDCPaintInto(CDCPeer* pPeer, CBitmap* pBitmap);
// The context's font becomes pFont's, or (nullptr) its window's.
void FwDCUseFont(CDCPeer* pPeer, const CGdiPeer* pFont);

// Drawing; FALSE when the context draws nowhere. Drawing into a memory
// context's picture changes its 1x pixels only.
// The picture's part at (xSrc, ySrc) copied to rect (on a dense screen its
// twice-the-size twin, pixel for pixel).
BOOL FwDCDrawPicture(CDCPeer* pPeer, const RECT& rect, const CGdiPeer* pPicture, int xSrc, int ySrc);
// The code-page-1253 text with the context's alignment and background mode.
BOOL FwDCTextOut(CDCPeer* pPeer, int x, int y, LPCSTR lpszString, int nCount);
BOOL FwDCFillRect(CDCPeer* pPeer, const RECT& rect, COLORREF clr);

// Measuring with the context's font.
CSize FwDCTextExtent(const CDCPeer* pPeer, LPCSTR lpszString, int nCount);
void FwDCTextMetrics(const CDCPeer* pPeer, TEXTMETRIC& metrics);

// The toolkit's font of pPeer->lf.
void FwGdiMakeFont(CGdiPeer* pPeer);
// The picture of a .bmp file, with its twice-the-size twin (r2x, may be
// nullptr); FALSE when the bytes are no picture.
BOOL FwGdiDecodePicture(CGdiPeer* pPeer, const BinaryResource* r, const BinaryResource* r2x);
