// Fonts, pictures (.bmp files, decoded by the toolkit), the stock font and
// the icons of the resource table.
#include <QBuffer>
#include <QFontMetrics>
#include <QImageReader>

#include <cstring>

#include <map>
#include <memory>
#include <vector>
#include "framework/qt/FwGdi.h"
#include "framework/qt/FwPeer.h"

namespace {

// The pictures of an .ico file, each with its mask as transparency.
std::vector<QImage> DecodeIconImages(const unsigned char* data, std::size_t size)
{
    std::vector<QImage> images;
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), (qsizetype)size);
    QImageReader reader(&buffer, "ico");
    for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        QImage img = reader.read();
        if (!img.isNull())
            images.push_back(img.convertToFormat(QImage::Format_ARGB32));
    }
    return images;
}

// The icon of the .ico file, with the pictures of its twice-the-size twin.
HICON DecodeIcon(const BinaryResource* r, const BinaryResource* r2x)
{
    auto* h = new HICON__;
    QImage best;
    for (const QImage& img : DecodeIconImages(r->data, r->size)) {
        h->icon.addPixmap(QPixmap::fromImage(img));
        if (best.isNull() || img.width() == 32)
            best = img;
    }
    if (best.isNull()) {
        delete h;
        return nullptr;
    }
    h->pixmap = QPixmap::fromImage(best);
    if (r2x) {
        for (const QImage& img : DecodeIconImages(r2x->data, r2x->size)) {
            h->icon.addPixmap(QPixmap::fromImage(img));
            if (img.size() == best.size() * 2) {
                h->pixmap2x = QPixmap::fromImage(img);
                h->pixmap2x.setDevicePixelRatio(2);
            }
        }
    }
    return h;
}

CFont* StockVarFont()
{
    static CFont* f = [] {
        auto* font = new CFont;
        LOGFONT lf{};
        lf.lfHeight = -11;
        lf.lfWeight = 400;
        lf.lfCharSet = 161;          // Greek
        lf.lfPitchAndFamily = 0x22;  // variable pitch, Swiss
        std::strncpy(lf.lfFaceName, kFwSansFamily, sizeof lf.lfFaceName - 1);
        font->CreateFontIndirect(&lf);
        return font;
    }();
    return f;
}

}  // namespace

QImage FwDecodeBmp(const unsigned char* data, std::size_t size)
{
    if (!data || size < 2 || data[0] != 'B' || data[1] != 'M')
        return QImage();
    QImage img = QImage::fromData(data, (int)size, "BMP");
    return img.isNull() ? img : img.convertToFormat(QImage::Format_RGB32);
}

HICON FwLoadIcon(UINT nID)
{
    // Icons live as long as the program; the cache owns them.
    static std::map<UINT, std::unique_ptr<HICON__>> cache;
    auto it = cache.find(nID);
    if (it != cache.end())
        return it->second.get();
    HICON h = nullptr;
    if (const BinaryResource* r = AfxFindIcon(nID))
        h = DecodeIcon(r, AfxFindIcon2x(nID));
    cache.emplace(nID, std::unique_ptr<HICON__>(h));
    return h;
}

QIcon FwIcon(HICON hIcon)
{
    return hIcon ? hIcon->icon : QIcon();
}

const QPixmap& FwIconPixmap(HICON hIcon, qreal dpr)
{
    return dpr >= kFwHiDpiRatio && !hIcon->pixmap2x.isNull() ? hIcon->pixmap2x : hIcon->pixmap;
}

// ---------------------------------------------------------------- objects
CGdiObject::CGdiObject() : m_pPeer(nullptr) {}

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_pPeer)
        return FALSE;
    delete m_pPeer;
    m_pPeer = nullptr;
    return TRUE;
}

HGDIOBJ CGdiObject::GetSafeHandle() const
{
    return m_pPeer ? reinterpret_cast<HGDIOBJ>(const_cast<CGdiObject*>(this)) : nullptr;
}

int CGdiObject::GetObject(int nCount, void* pObject) const
{
    if (!m_pPeer || !pObject || nCount <= 0)
        return 0;
    if (m_pPeer->kind == CGdiPeer::Font) {
        int n = std::min(nCount, (int)sizeof(LOGFONT));
        std::memcpy(pObject, &m_pPeer->lf, (size_t)n);
        return n;
    }
    BITMAP bm{};
    bm.bmWidth = m_pPeer->image.width();
    bm.bmHeight = m_pPeer->image.height();
    bm.bmWidthBytes = (bm.bmWidth * 4 + 1) / 2 * 2;
    bm.bmPlanes = 1;
    bm.bmBitsPixel = 32;
    int n = std::min(nCount, (int)sizeof(BITMAP));
    std::memcpy(pObject, &bm, (size_t)n);
    return n;
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    if (!lpLogFont)
        return FALSE;
    DeleteObject();
    m_pPeer = new CGdiPeer;
    m_pPeer->kind = CGdiPeer::Font;
    m_pPeer->lf = *lpLogFont;
    char face[33] = {};
    std::memcpy(face, lpLogFont->lfFaceName, sizeof lpLogFont->lfFaceName);
    LONG h = lpLogFont->lfHeight;
    int px = h < 0 ? (int)-h : (h == 0 ? 11 : (int)h);
    QFont f = FwMakeFont(face, px, lpLogFont->lfWeight >= 600);
    if (h > 0) {
        // a cell height: the character height is what is left after the leading
        QFontMetrics fm(f);
        if (fm.height() > 0)
            f.setPixelSize(std::max(1, (int)(h * (long)px / fm.height())));
    }
    f.setItalic(lpLogFont->lfItalic != 0);
    f.setUnderline(lpLogFont->lfUnderline != 0);
    f.setStrikeOut(lpLogFont->lfStrikeOut != 0);
    // Large letters gain nothing from hinting, and hinting them again at
    // every paint costs more than the rest of a key's work.
    if (f.pixelSize() > 40)
        f.setHintingPreference(QFont::PreferNoHinting);
    m_pPeer->font = f;
    return TRUE;
}

CFont* CFont::FromHandle(HFONT h)
{
    return reinterpret_cast<CFont*>(h);
}

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    DeleteObject();
    const BinaryResource* r = AfxFindBitmap(nIDResource);
    if (!r)
        return FALSE;
    QImage img = FwDecodeBmp(r->data, r->size);
    if (img.isNull())
        return FALSE;
    m_pPeer = new CGdiPeer;
    m_pPeer->kind = CGdiPeer::Bitmap;
    m_pPeer->image = img;
    if (const BinaryResource* r2x = AfxFindBitmap2x(nIDResource)) {
        QImage img2x = FwDecodeBmp(r2x->data, r2x->size);
        if (img2x.size() == img.size() * 2) {
            img2x.setDevicePixelRatio(2);
            m_pPeer->image2x = img2x;
        }
    }
    return TRUE;
}

CSize CBitmap::GetSize() const
{
    if (!m_pPeer)
        return CSize();
    return CSize(m_pPeer->image.width(), m_pPeer->image.height());
}

HGDIOBJ GetStockObject(int nIndex)
{
    if (nIndex == ANSI_VAR_FONT)
        return StockVarFont()->GetSafeHandle();
    return nullptr;
}

int GetObject(HGDIOBJ h, int nCount, void* pObject)
{
    if (!h)
        return 0;
    return reinterpret_cast<CGdiObject*>(h)->GetObject(nCount, pObject);
}
