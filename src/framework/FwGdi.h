// Framework internals of drawing: what stands behind device contexts, GDI
// objects and icons.
#pragma once

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <memory>

#include "framework/afxwin.h"

struct HICON__ {
    QIcon icon;
    QPixmap pixmap;   // the 32 x 32 picture (or the largest there is)
};

// A font or a picture.
struct CGdiPeer {
    enum Kind { Font, Bitmap } kind = Font;
    QFont font;
    LOGFONT lf{};
    QImage image;   // pictures: Format_RGB32
};

// A device context: the painter of a widget being painted, a memory
// context painting into its selected picture, or a window context that
// only measures.
struct CDCPeer {
    QPainter* painter = nullptr;          // where drawing goes; nullptr: nowhere
    std::unique_ptr<QPainter> ownPainter; // memory contexts: the painter on the picture
    QPointer<QWidget> widget;             // the window of a window or paint context
    bool bMemory = false;
    CBitmap* pBitmap = nullptr;           // memory contexts: the selected picture
    CFont* pFont = nullptr;               // the selected font object (nullptr: default)
    QFont font;                           // the font in use
    int nBkMode = OPAQUE;
    UINT nTextAlign = TA_LEFT | TA_TOP;
    COLORREF clrText = RGB(0, 0, 0);
    COLORREF clrBk = RGB(255, 255, 255);
};

// Makes pDC a context painting with p on widget w (the widget's font).
void FwInitPaintDC(CDC* pDC, QPainter* p, QWidget* w);
// Makes pDC a context of window w that measures with its font and draws nothing.
void FwInitWindowDC(CDC* pDC, QWidget* w);

// Decodes the bytes of a .bmp file (uncompressed or run-length encoded) to
// Format_RGB32; a null image when the bytes are no picture.
QImage FwDecodeBmp(const unsigned char* data, std::size_t size);
