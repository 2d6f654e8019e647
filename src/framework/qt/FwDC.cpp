// The toolkit's side of device contexts: painting a widget, measuring with a
// window's font, and memory contexts that draw into a selected picture.
#include <QFontMetrics>

#include <algorithm>

#include <QCache>
#include <QImage>
#include <QPaintEngine>
#include "framework/qt/FwGdi.h"
#include "framework/qt/FwPeer.h"

namespace {
QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The widest character of code page 1253 that the font shows. The font's
// own maximum covers every glyph it has (symbols and scripts no text of the
// program can hold) and lies far above it.
int MaxCodePageCharWidth(const QFont& font)
{
    static QCache<QString, int> cache(64);
    const QString key = font.key();
    if (int* known = cache.object(key))
        return *known;
    QFontMetrics fm(font);
    int nMax = 0;
    for (int b = 0x20; b <= 0xFF; ++b) {
        const char32_t cp = b < 0x80 ? (char32_t)b : AfxCp1253ToUnicode((BYTE)b);
        if (cp < 0x20 || cp == 0x7F || cp == 0xA0 || !fm.inFontUcs4(cp))
            continue;
        nMax = std::max(nMax, fm.horizontalAdvance(QString::fromUcs4(&cp, 1)));
    }
    if (nMax == 0)
        nMax = fm.maxWidth();
    cache.insert(key, new int(nMax));
    return nMax;
}

// Drawing into a memory context's picture changes its 1x pixels only: the
// twice-the-size copy no longer shows the same and is dropped.
void DrawnOn(CDCPeer* d)
{
    if (d->bMemory && d->pBitmap && d->pBitmap->m_pPeer)
        d->pBitmap->m_pPeer->qt->image2x = QImage();
}
}  // namespace

qreal FwDeviceRatio(QPainter* p)
{
    QPaintEngine* e = p->paintEngine();
    QPaintDevice* d = e && e->paintDevice() ? e->paintDevice() : p->device();
    return d ? d->devicePixelRatioF() : 1.0;
}

void FwInitPaintDC(CDC* pDC, QPainter* p, QWidget* w)
{
    FwDCPainter* d = pDC->m_pPeer->qt.get();
    d->painter = p;
    d->widget = w;
    d->font = w ? w->font() : FwMakeFont(nullptr, 11);
    if (p) {
        p->setRenderHint(QPainter::SmoothPixmapTransform, false);
        p->setFont(d->font);
    }
}

void FwInitWindowDC(CDC* pDC, QWidget* w)
{
    FwInitPaintDC(pDC, nullptr, w);
}

CDCPeer::CDCPeer() : qt(std::make_unique<FwDCPainter>()) {}
CDCPeer::~CDCPeer() = default;

void FwDCTakeFont(CDCPeer* pPeer, const CDCPeer* pLike)
{
    pPeer->qt->font = pLike ? pLike->qt->font : FwMakeFont(nullptr, 11);
}

void FwDCPaintInto(CDCPeer* pPeer, CBitmap* pBitmap)
{
    FwDCPainter* d = pPeer->qt.get();
    if (d->ownPainter) {
        if (d->ownPainter->isActive())
            d->ownPainter->end();
        d->ownPainter.reset();
    }
    d->painter = nullptr;
    if (pBitmap && pBitmap->m_pPeer && !pBitmap->m_pPeer->qt->image.isNull()) {
        d->ownPainter = std::make_unique<QPainter>(&pBitmap->m_pPeer->qt->image);
        d->painter = d->ownPainter.get();
        d->painter->setFont(d->font);
    }
}

void FwDCUseFont(CDCPeer* pPeer, const CGdiPeer* pFont)
{
    FwDCPainter* d = pPeer->qt.get();
    if (pFont)
        d->font = pFont->qt->font;
    else if (d->widget)
        d->font = d->widget->font();
    if (d->painter)
        d->painter->setFont(d->font);
}

BOOL FwDCDrawPicture(CDCPeer* pPeer, const RECT& rect, const CGdiPeer* pPicture, int xSrc, int ySrc)
{
    QPainter* p = pPeer->qt->painter;
    if (!p)
        return FALSE;
    const FwGdiContent* pSrc = pPicture->qt.get();
    const int nWidth = rect.right - rect.left;
    const int nHeight = rect.bottom - rect.top;
    QPainter::CompositionMode mode = p->compositionMode();
    p->setCompositionMode(QPainter::CompositionMode_Source);
    // On a dense screen the picture drawn at twice the size, pixel for pixel;
    // the rectangles stay in the picture's own units.
    if (FwDeviceRatio(p) >= kFwHiDpiRatio && !pSrc->image2x.isNull())
        p->drawImage(QRect(rect.left, rect.top, nWidth, nHeight), pSrc->image2x,
                     QRect(xSrc * 2, ySrc * 2, nWidth * 2, nHeight * 2));
    else
        p->drawImage(QRect(rect.left, rect.top, nWidth, nHeight), pSrc->image,
                     QRect(xSrc, ySrc, nWidth, nHeight));
    p->setCompositionMode(mode);
    DrawnOn(pPeer);
    return TRUE;
}

BOOL FwDCTextOut(CDCPeer* pPeer, int x, int y, LPCSTR lpszString, int nCount)
{
    const QFont& font = pPeer->qt->font;
    QPainter* p = pPeer->qt->painter;
    if (!p)
        return FALSE;
    QString s = FwToQString(lpszString, nCount);
    QFontMetrics fm(font);
    int w = fm.horizontalAdvance(s);
    int left = x;
    if ((pPeer->nTextAlign & TA_CENTER) == TA_CENTER)
        left = x - w / 2;
    else if (pPeer->nTextAlign & 2)   // right
        left = x - w;
    p->setFont(font);
    if (pPeer->nBkMode == OPAQUE)
        p->fillRect(QRect(left, y, w, fm.height()), ToQColor(pPeer->clrBk));
    const QColor color = Qt::black;   // no context changes the text's colour
    if (font.pixelSize() > 40 && s.size() <= 4) {
        // Large letters are outlines the toolkit renders afresh at every
        // paint; keep each one as a picture instead.
        static QCache<QString, QImage> cache(256);
        const qreal dpr = FwDeviceRatio(p);
        const QString key = font.key() + QLatin1Char('|') + s + QLatin1Char('|') +
                            QString::number(color.rgba()) + QLatin1Char('|') + QString::number(dpr);
        QImage* img = cache.object(key);
        if (!img) {
            img = new QImage(QSize(std::max(1, w), std::max(1, fm.height())) * dpr,
                             QImage::Format_ARGB32_Premultiplied);
            img->setDevicePixelRatio(dpr);
            img->fill(Qt::transparent);
            QPainter ip(img);
            ip.setFont(font);
            ip.setPen(color);
            ip.drawText(QPoint(0, fm.ascent()), s);
            ip.end();
            cache.insert(key, img);
        }
        p->drawImage(QPoint(left, y), *img);
        DrawnOn(pPeer);
        return TRUE;
    }
    p->setPen(color);
    p->drawText(QPoint(left, y + fm.ascent()), s);
    DrawnOn(pPeer);
    return TRUE;
}

BOOL FwDCFillRect(CDCPeer* pPeer, const RECT& rect, COLORREF clr)
{
    QPainter* p = pPeer->qt->painter;
    if (!p)
        return FALSE;
    p->fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), ToQColor(clr));
    DrawnOn(pPeer);
    return TRUE;
}

CSize FwDCTextExtent(const CDCPeer* pPeer, LPCSTR lpszString, int nCount)
{
    QFontMetrics fm(pPeer->qt->font);
    return CSize(fm.horizontalAdvance(FwToQString(lpszString, nCount)), fm.height());
}

void FwDCTextMetrics(const CDCPeer* pPeer, TEXTMETRIC& metrics)
{
    const QFont& font = pPeer->qt->font;
    QFontMetrics fm(font);
    int px = font.pixelSize() > 0 ? font.pixelSize() : fm.ascent();
    metrics.tmHeight = fm.height();
    metrics.tmAscent = fm.ascent();
    metrics.tmDescent = fm.descent();
    metrics.tmInternalLeading = std::max(0, fm.height() - px);
    metrics.tmExternalLeading = std::max(0, fm.leading());
    metrics.tmAveCharWidth = fm.averageCharWidth();
    metrics.tmMaxCharWidth = MaxCodePageCharWidth(font);
    metrics.tmWeight = font.bold() ? 700 : 400;
}
