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

#include "framework/qt/FwDraw.h"

struct HICON__ {
    QIcon icon;
    QPixmap pixmap;     // the 32 x 32 picture (or the largest there is)
    QPixmap pixmap2x;   // the same drawn at twice the size, if there is one
};

// The toolkit's side of a font or a picture.
struct FwGdiContent {
    QFont font;
    QImage image;     // pictures: Format_RGB32; its size is the picture's
    QImage image2x;   // the picture drawn at twice the size, if there is one
};

// Screens of at least this many pixels a unit get the pictures drawn at
// twice the size; their sizes and places stay those of the 1x pictures.
constexpr qreal kFwHiDpiRatio = 1.5;
// The icon's picture for a device of that pixel ratio.
const QPixmap& FwIconPixmap(HICON hIcon, qreal dpr);
// The pixel ratio of what the painter really paints on (a widget's painting
// may be redirected, e.g. to a picture of the widget).
qreal FwDeviceRatio(QPainter* p);

// The toolkit's side of a device context.
struct FwDCPainter {
    QPainter* painter = nullptr;          // where drawing goes; nullptr: nowhere
    std::unique_ptr<QPainter> ownPainter; // memory contexts: the painter on the picture
    QPointer<QWidget> widget;             // the window of a window or paint context
    QFont font;                           // the font in use
};

// Makes pDC a context painting with p on widget w (the widget's font).
void FwInitPaintDC(CDC* pDC, QPainter* p, QWidget* w);
// Makes pDC a context of window w that measures with its font and draws nothing.
void FwInitWindowDC(CDC* pDC, QWidget* w);

// Decodes the bytes of a .bmp file (uncompressed or run-length encoded) to
// Format_RGB32; a null image when the bytes are no picture.
QImage FwDecodeBmp(const unsigned char* data, std::size_t size);
