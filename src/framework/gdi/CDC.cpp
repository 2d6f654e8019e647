// Device contexts: painting a widget, measuring with a window's font, and
// memory contexts that draw into a selected picture.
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
void DrawnOn(CDC* pDC)
{
    CDCPeer* d = pDC->m_pPeer;
    if (d->bMemory && d->pBitmap && d->pBitmap->m_pPeer)
        d->pBitmap->m_pPeer->image2x = QImage();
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
    pDC->m_pPeer->painter = p;
    pDC->m_pPeer->widget = w;
    pDC->m_pPeer->font = w ? w->font() : FwMakeFont(nullptr, 11);
    if (p) {
        p->setRenderHint(QPainter::SmoothPixmapTransform, false);
        p->setFont(pDC->m_pPeer->font);
    }
}

void FwInitWindowDC(CDC* pDC, QWidget* w)
{
    FwInitPaintDC(pDC, nullptr, w);
}

CDC::CDC() : m_pPeer(new CDCPeer) {}

CDC::~CDC()
{
    DeleteDC();
    delete m_pPeer;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    DeleteDC();
    m_pPeer->bMemory = true;
    m_pPeer->font = pDC ? pDC->m_pPeer->font : FwMakeFont(nullptr, 11);
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (m_pPeer->ownPainter) {
        if (m_pPeer->ownPainter->isActive())
            m_pPeer->ownPainter->end();
        m_pPeer->ownPainter.reset();
    }
    if (m_pPeer->bMemory)
        m_pPeer->painter = nullptr;
    m_pPeer->pBitmap = nullptr;
    return TRUE;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    CBitmap* pOld = m_pPeer->pBitmap;
    if (!m_pPeer->bMemory)
        return nullptr;
    if (m_pPeer->ownPainter) {
        m_pPeer->ownPainter->end();
        m_pPeer->ownPainter.reset();
    }
    m_pPeer->painter = nullptr;
    m_pPeer->pBitmap = pBitmap;
    if (pBitmap && pBitmap->m_pPeer && !pBitmap->m_pPeer->image.isNull()) {
        m_pPeer->ownPainter = std::make_unique<QPainter>(&pBitmap->m_pPeer->image);
        m_pPeer->painter = m_pPeer->ownPainter.get();
        m_pPeer->painter->setFont(m_pPeer->font);
    }
    return pOld;
}

CFont* CDC::SelectObject(CFont* pFont)
{
    CFont* pOld = m_pPeer->pFont;
    m_pPeer->pFont = pFont;
    if (pFont && pFont->m_pPeer)
        m_pPeer->font = pFont->m_pPeer->font;
    else if (m_pPeer->widget)
        m_pPeer->font = m_pPeer->widget->font();
    if (m_pPeer->painter)
        m_pPeer->painter->setFont(m_pPeer->font);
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
    QPainter* p = m_pPeer->painter;
    if (!p || !pSrcDC || !pSrcDC->m_pPeer->pBitmap || !pSrcDC->m_pPeer->pBitmap->m_pPeer)
        return FALSE;
    const CGdiPeer* pSrc = pSrcDC->m_pPeer->pBitmap->m_pPeer;
    QPainter::CompositionMode mode = p->compositionMode();
    p->setCompositionMode(QPainter::CompositionMode_Source);
    // On a dense screen the picture drawn at twice the size, pixel for pixel;
    // the rectangles stay in the picture's own units.
    if (FwDeviceRatio(p) >= kFwHiDpiRatio && !pSrc->image2x.isNull())
        p->drawImage(QRect(x, y, nWidth, nHeight), pSrc->image2x,
                     QRect(xSrc * 2, ySrc * 2, nWidth * 2, nHeight * 2));
    else
        p->drawImage(QRect(x, y, nWidth, nHeight), pSrc->image, QRect(xSrc, ySrc, nWidth, nHeight));
    p->setCompositionMode(mode);
    DrawnOn(this);
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, LPCSTR lpszString, int nCount)
{
    QPainter* p = m_pPeer->painter;
    if (!p || !lpszString)
        return FALSE;
    QString s = FwToQString(lpszString, nCount);
    QFontMetrics fm(m_pPeer->font);
    int w = fm.horizontalAdvance(s);
    int left = x;
    if ((m_pPeer->nTextAlign & TA_CENTER) == TA_CENTER)
        left = x - w / 2;
    else if (m_pPeer->nTextAlign & 2)   // right
        left = x - w;
    p->setFont(m_pPeer->font);
    if (m_pPeer->nBkMode == OPAQUE)
        p->fillRect(QRect(left, y, w, fm.height()), ToQColor(m_pPeer->clrBk));
    const QColor color = ToQColor(m_pPeer->clrText);
    if (m_pPeer->font.pixelSize() > 40 && s.size() <= 4) {
        // Large letters are outlines the toolkit renders afresh at every
        // paint; keep each one as a picture instead.
        static QCache<QString, QImage> cache(256);
        const qreal dpr = FwDeviceRatio(p);
        const QString key = m_pPeer->font.key() + QLatin1Char('|') + s + QLatin1Char('|') +
                            QString::number(color.rgba()) + QLatin1Char('|') + QString::number(dpr);
        QImage* img = cache.object(key);
        if (!img) {
            img = new QImage(QSize(std::max(1, w), std::max(1, fm.height())) * dpr,
                             QImage::Format_ARGB32_Premultiplied);
            img->setDevicePixelRatio(dpr);
            img->fill(Qt::transparent);
            QPainter ip(img);
            ip.setFont(m_pPeer->font);
            ip.setPen(color);
            ip.drawText(QPoint(0, fm.ascent()), s);
            ip.end();
            cache.insert(key, img);
        }
        p->drawImage(QPoint(left, y), *img);
        DrawnOn(this);
        return TRUE;
    }
    p->setPen(color);
    p->drawText(QPoint(left, y + fm.ascent()), s);
    DrawnOn(this);
    return TRUE;
}

CSize CDC::GetTextExtent(LPCSTR lpszString, int nCount) const
{
    QFontMetrics fm(m_pPeer->font);
    return CSize(fm.horizontalAdvance(FwToQString(lpszString, nCount)), fm.height());
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* pMetrics) const
{
    if (!pMetrics)
        return FALSE;
    QFontMetrics fm(m_pPeer->font);
    int px = m_pPeer->font.pixelSize() > 0 ? m_pPeer->font.pixelSize() : fm.ascent();
    pMetrics->tmHeight = fm.height();
    pMetrics->tmAscent = fm.ascent();
    pMetrics->tmDescent = fm.descent();
    pMetrics->tmInternalLeading = std::max(0, fm.height() - px);
    pMetrics->tmExternalLeading = std::max(0, fm.leading());
    pMetrics->tmAveCharWidth = fm.averageCharWidth();
    pMetrics->tmMaxCharWidth = MaxCodePageCharWidth(m_pPeer->font);
    pMetrics->tmWeight = m_pPeer->font.bold() ? 700 : 400;
    return TRUE;
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    if (!m_pPeer->painter || !lpRect)
        return;
    m_pPeer->painter->fillRect(QRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left,
                                     lpRect->bottom - lpRect->top),
                               ToQColor(clr));
    m_pPeer->clrBk = clr;
    DrawnOn(this);
}
