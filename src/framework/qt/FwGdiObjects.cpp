// The toolkit's side of fonts, pictures (.bmp files, decoded by the toolkit)
// and the icons of the resource table.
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
CGdiPeer::CGdiPeer() : qt(std::make_unique<FwGdiContent>()) {}
CGdiPeer::~CGdiPeer() = default;

void FwGdiMakeFont(CGdiPeer* pPeer)
{
    const LOGFONT& lf = pPeer->lf;
    char face[33] = {};
    std::memcpy(face, lf.lfFaceName, sizeof lf.lfFaceName);
    LONG h = lf.lfHeight;
    int px = h < 0 ? (int)-h : (h == 0 ? 11 : (int)h);
    QFont f = FwMakeFont(face, px, lf.lfWeight >= 600);
    if (h > 0) {
        // a cell height: the character height is what is left after the leading
        QFontMetrics fm(f);
        if (fm.height() > 0)
            f.setPixelSize(std::max(1, (int)(h * (long)px / fm.height())));
    }
    f.setItalic(lf.lfItalic != 0);
    f.setUnderline(lf.lfUnderline != 0);
    f.setStrikeOut(lf.lfStrikeOut != 0);
    // Large letters gain nothing from hinting, and hinting them again at
    // every paint costs more than the rest of a key's work.
    if (f.pixelSize() > 40)
        f.setHintingPreference(QFont::PreferNoHinting);
    pPeer->qt->font = f;
}

BOOL FwGdiDecodePicture(CGdiPeer* pPeer, const BinaryResource* r, const BinaryResource* r2x)
{
    QImage img = FwDecodeBmp(r->data, r->size);
    if (img.isNull())
        return FALSE;
    pPeer->size = CSize(img.width(), img.height());
    pPeer->qt->image = img;
    if (r2x) {
        QImage img2x = FwDecodeBmp(r2x->data, r2x->size);
        if (img2x.size() == img.size() * 2) {
            img2x.setDevicePixelRatio(2);
            pPeer->qt->image2x = img2x;
        }
    }
    return TRUE;
}
