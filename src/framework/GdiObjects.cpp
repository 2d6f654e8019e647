// Fonts, pictures (device-independent bitmaps, RLE included), the stock
// font and the icons of the resource table.
#include <QFontMetrics>
#include <QHash>

#include <cstring>

#include <map>
#include <memory>
#include "framework/FwGdi.h"
#include "framework/FwPeer.h"

namespace {

// Little-endian and read byte by byte, so the data needs no alignment: 0x28 0x00 gives 40.
unsigned U16(const unsigned char* p)
{
    return p[0] | (p[1] << 8);
}

std::uint32_t U32(const unsigned char* p)
{
    // The top byte is widened to unsigned first, since shifting a value of 128 or more by 24 would
    // overflow an int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | ((std::uint32_t)p[3] << 24);
}

// Filled by ReadDibHeader and read by DecodePixels. In an icon the height also counts the rows of
// the mask.
struct DibInfo {
    int width = 0, height = 0;   // height positive: bottom-up
    int bits = 0;
    std::uint32_t compression = 0;
    std::vector<QRgb> palette;
    // Counted from the start of the header, not of the file; FwDecodeBmp adds the 14 bytes in
    // front.
    std::size_t headerEnd = 0;   // offset after header and palette
};

// Checks the size before it reads the header fields and again before the palette. On failure pInfo
// may be partly filled and must not be used.
bool ReadDibHeader(const unsigned char* data, std::size_t size, DibInfo* pInfo)
{
    if (size < 12)
        return false;
    std::uint32_t hsize = U32(data);
    // The 12-byte header has 16-bit dimensions, no compression field and palette entries of 3
    // bytes instead of 4.
    bool core = hsize == 12;
    if (!core && (hsize < 40 || hsize > size))
        return false;
    std::uint32_t clrUsed = 0;
    if (core) {
        pInfo->width = (int)U16(data + 4);
        pInfo->height = (int)(std::int16_t)U16(data + 6);
        pInfo->bits = (int)U16(data + 10);
    } else {
        pInfo->width = (int)(std::int32_t)U32(data + 4);
        pInfo->height = (int)(std::int32_t)U32(data + 8);
        pInfo->bits = (int)U16(data + 14);
        pInfo->compression = U32(data + 16);
        clrUsed = U32(data + 32);
    }
    if (pInfo->width <= 0 || pInfo->height == 0 || pInfo->width > 16384 || std::abs(pInfo->height) > 16384)
        return false;
    if (pInfo->bits != 1 && pInfo->bits != 4 && pInfo->bits != 8 && pInfo->bits != 24 && pInfo->bits != 32)
        return false;
    // A colour count of 0 means the full palette: 16 entries at 4 bits, 256 at 8. Above 8 bits the
    // pixels carry their own colours and no palette is read.
    std::size_t nColors = pInfo->bits <= 8 ? (clrUsed ? clrUsed : (1u << pInfo->bits)) : 0;
    if (nColors > 256)
        return false;
    std::size_t entry = core ? 3 : 4;
    std::size_t pos = hsize;
    if (pos + nColors * entry > size)
        return false;
    for (std::size_t i = 0; i < nColors; ++i) {
        const unsigned char* q = data + pos + i * entry;
        // Palette entries are stored as blue, green, red.
        pInfo->palette.push_back(qRgb(q[2], q[1], q[0]));
    }
    // A 40-byte header with 16 colours ends at 40 + 16 * 4 = 104.
    pInfo->headerEnd = pos + nColors * entry;
    return true;
}

// A file may declare fewer colours than its bit depth can address; an index past the end gives
// black.
QRgb PaletteColor(const DibInfo& info, unsigned index)
{
    return index < info.palette.size() ? info.palette[index] : qRgb(0, 0, 0);
}

// Pixel rows; returns the offset after the pixel data (uncompressed) or 0.
QImage DecodePixels(const DibInfo& info, const unsigned char* data, std::size_t size, std::size_t pos,
                    int height, std::size_t* pEnd)
{
    const int w = info.width;
    const bool bottomUp = info.height > 0;
    // The row count comes from the caller, because an icon's header height covers picture and mask
    // together.
    QImage img(w, height, QImage::Format_RGB32);
    // Run-length data can skip pixels, and those keep colour 0.
    img.fill(PaletteColor(info, 0));
    auto put = [&](int x, int yFromStart, QRgb c) {
        if (x < 0 || x >= w || yFromStart < 0 || yFromStart >= height)
            return;
        int y = bottomUp ? height - 1 - yFromStart : yFromStart;
        reinterpret_cast<QRgb*>(img.scanLine(y))[x] = c;
    };
    if (info.compression == 1 || info.compression == 2) {
        const bool rle4 = info.compression == 2;
        int x = 0, y = 0;
        std::size_t i = pos;
        while (i + 1 < size) {
            unsigned count = data[i], value = data[i + 1];
            i += 2;
            if (count > 0) {
                for (unsigned k = 0; k < count; ++k) {
                    // In 4-bit runs the two halves of the byte alternate, high half first: a count
                    // of 5 with 0x12 gives 1, 2, 1, 2, 1.
                    unsigned idx = rle4 ? ((k & 1) ? (value & 0x0F) : (value >> 4)) : value;
                    put(x++, y, PaletteColor(info, idx));
                }
                continue;
            }
            // A count of 0 makes the second byte a command, or a literal count from 3 up.
            if (value == 0) {   // end of line
                x = 0;
                ++y;
            } else if (value == 1) {   // end of picture
                break;
            } else if (value == 2) {   // move
                if (i + 1 >= size)
                    break;
                // The two bytes are distances from the current position, not coordinates.
                x += data[i];
                y += data[i + 1];
                i += 2;
            } else {   // literal pixels, padded to a word
                unsigned n = value;
                // Two 4-bit pixels share a byte: 5 pixels take 3 bytes, and the padding below
                // makes the step 4.
                std::size_t bytes = rle4 ? (n + 1) / 2 : n;
                if (i + bytes > size)
                    break;
                for (unsigned k = 0; k < n; ++k) {
                    unsigned idx = rle4 ? ((k & 1) ? (data[i + k / 2] & 0x0F) : (data[i + k / 2] >> 4)) : data[i + k];
                    put(x++, y, PaletteColor(info, idx));
                }
                i += bytes + (bytes & 1);
            }
            if (y >= height)
                break;
        }
        // Zero tells the caller that no end is known. Run-length data that breaks off early still
        // gives the picture drawn so far.
        if (pEnd)
            *pEnd = 0;
        return img;
    }
    if (info.compression != 0)
        return QImage();
    // Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, which round up to 8 words or
    // 32 bytes.
    const std::size_t stride = (((std::size_t)w * info.bits + 31) / 32) * 4;
    if (pos + stride * (std::size_t)height > size)
        return QImage();
    for (int row = 0; row < height; ++row) {
        const unsigned char* r = data + pos + stride * (std::size_t)row;
        for (int x = 0; x < w; ++x) {
            QRgb c;
            switch (info.bits) {
            // The leftmost pixel is the highest bit: x = 10 reads bit 5 of byte 1.
            case 1: c = PaletteColor(info, (r[x / 8] >> (7 - x % 8)) & 1); break;
            case 4: c = PaletteColor(info, (x & 1) ? (r[x / 2] & 0x0F) : (r[x / 2] >> 4)); break;
            case 8: c = PaletteColor(info, r[x]); break;
            case 24: c = qRgb(r[x * 3 + 2], r[x * 3 + 1], r[x * 3]); break;
            // The fourth byte of a 32-bit pixel is not used.
            default: c = qRgb(r[x * 4 + 2], r[x * 4 + 1], r[x * 4]); break;
            }
            put(x, row, c);
        }
    }
    if (pEnd)
        *pEnd = pos + stride * (std::size_t)height;
    return img;
}

// One picture of an .ico file, with its mask as transparency.
QImage DecodeIconImage(const unsigned char* data, std::size_t size)
{
    // An embedded PNG brings its own transparency and has no separate mask, so it is returned as
    // it is.
    if (size >= 8 && std::memcmp(data, "\x89PNG", 4) == 0)
        return QImage::fromData(data, (int)size, "PNG");
    DibInfo info;
    if (!ReadDibHeader(data, size, &info) || info.height <= 0)
        return QImage();
    // The header counts the colour rows and the mask rows together: a 32-row icon says 64.
    int h = info.height / 2;
    std::size_t end = 0;
    QImage img = DecodePixels(info, data, size, info.headerEnd, h, &end);
    if (img.isNull())
        return img;
    // The format needs an alpha channel before the mask can make pixels transparent.
    img = img.convertToFormat(QImage::Format_ARGB32);
    const std::size_t maskStride = (((std::size_t)info.width + 31) / 32) * 4;
    // When the mask does not fit into the data, or its place is unknown, the picture stays opaque.
    if (end && end + maskStride * (std::size_t)h <= size) {
        for (int row = 0; row < h; ++row) {
            const unsigned char* m = data + end + maskStride * (std::size_t)row;
            // Mask rows are stored bottom-up too, and a set bit clears the pixel.
            QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(h - 1 - row));
            for (int x = 0; x < info.width; ++x)
                if ((m[x / 8] >> (7 - x % 8)) & 1)
                    line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return img;
}

// Reads the 6-byte directory header, then 16 bytes per entry. An entry that is damaged or does not
// decode is skipped, and the result is nullptr when none is usable. The caller owns the icon.
HICON DecodeIcon(const unsigned char* data, std::size_t size)
{
    if (size < 6 || U16(data) != 0 || U16(data + 2) != 1)
        return nullptr;
    unsigned n = U16(data + 4);
    auto* h = new HICON__;
    QImage best;
    for (unsigned i = 0; i < n; ++i) {
        std::size_t e = 6 + 16 * (std::size_t)i;
        if (e + 16 > size)
            break;
        std::uint32_t len = U32(data + e + 8), off = U32(data + e + 12);
        // Written as a subtraction because off + len could wrap in 32 bits; the first test keeps
        // size - off from going below zero.
        if (off >= size || len > size - off)
            continue;
        QImage img = DecodeIconImage(data + off, len);
        if (img.isNull())
            continue;
        h->icon.addPixmap(QPixmap::fromImage(img));
        // The first picture that decodes is the fallback, and one 32 pixels wide replaces it.
        // Widths 16, 32, 48 give 32; widths 16 and 48 give 16.
        if (best.isNull() || img.width() == 32)
            best = img;
    }
    if (best.isNull()) {
        delete h;
        return nullptr;
    }
    h->pixmap = QPixmap::fromImage(best);
    return h;
}

// Built on the first call and shared for the rest of the run, so callers must not delete it.
CFont* StockVarFont()
{
    static CFont* f = [] {
        auto* font = new CFont;
        LOGFONT lf{};
        // A negative height is the character height in pixels, which CreateFontIndirect uses
        // without correction for leading.
        lf.lfHeight = -11;
        lf.lfWeight = 400;
        lf.lfCharSet = 161;          // Greek
        lf.lfPitchAndFamily = 0x22;  // variable pitch, Swiss
        // lf starts zeroed and the last byte is left alone, so the name stays terminated even if
        // it is cut.
        std::strncpy(lf.lfFaceName, kFwSansFamily, sizeof lf.lfFaceName - 1);
        font->CreateFontIndirect(&lf);
        return font;
    }();
    return f;
}

}  // namespace

// Expects data that starts at the DIB header, with no file header in front. An override replaces
// the row count, while the row direction still follows the sign in the header.
QImage FwDecodeDib(const unsigned char* data, std::size_t size, int nHeightOverride)
{
    DibInfo info;
    if (!data || !ReadDibHeader(data, size, &info))
        return QImage();
    int h = nHeightOverride ? nHeightOverride : std::abs(info.height);
    return DecodePixels(info, data, size, info.headerEnd, h, nullptr);
}

QImage FwDecodeBmp(const unsigned char* data, std::size_t size)
{
    if (!data || size < 14 + 12 || data[0] != 'B' || data[1] != 'M')
        return QImage();
    std::uint32_t offBits = U32(data + 10);
    DibInfo info;
    if (!ReadDibHeader(data + 14, size - 14, &info))
        return QImage();
    // A pixel offset inside the headers or past the end is replaced by the place right after the
    // palette: 14 + 40 + 1024 = 1078 for a 40-byte header with 256 colours.
    if (offBits < 14 + info.headerEnd || offBits >= size)
        offBits = (std::uint32_t)(14 + info.headerEnd);
    // The offset counts from the start of the file, so the whole data is passed here, unlike in
    // the header call.
    return DecodePixels(info, data, size, offBits, std::abs(info.height), nullptr);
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
        h = DecodeIcon(r->data, r->size);
    // A failure is stored as well, so a missing or undecodable icon is not searched for again.
    cache.emplace(nID, std::unique_ptr<HICON__>(h));
    return h;
}

QIcon FwIcon(HICON hIcon)
{
    return hIcon ? hIcon->icon : QIcon();
}

// ---------------------------------------------------------------- objects
CGdiObject::CGdiObject() : m_pPeer(nullptr) {}

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

// FALSE means that there was nothing to delete; the object can be filled again afterwards.
BOOL CGdiObject::DeleteObject()
{
    if (!m_pPeer)
        return FALSE;
    delete m_pPeer;
    m_pPeer = nullptr;
    return TRUE;
}

// The handle is the address of this object, not of its peer, so it is valid as long as the object
// lives. FromHandle and the free GetObject cast it back.
HGDIOBJ CGdiObject::GetSafeHandle() const
{
    return m_pPeer ? reinterpret_cast<HGDIOBJ>(const_cast<CGdiObject*>(this)) : nullptr;
}

// Copies at most nCount bytes and returns how many, so a short buffer gets the front part of the
// structure. Bitmap fields not set here are zero.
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
    // The picture is held at 4 bytes per pixel whatever the depth of its source: a width of 10
    // gives 40.
    bm.bmWidthBytes = (bm.bmWidth * 4 + 1) / 2 * 2;
    bm.bmPlanes = 1;
    bm.bmBitsPixel = 32;
    int n = std::min(nCount, (int)sizeof(BITMAP));
    std::memcpy(pObject, &bm, (size_t)n);
    return n;
}

// A null argument leaves the present font alone; otherwise the old one is dropped. The LOGFONT is
// kept unchanged for GetObject, beside the toolkit font made from it.
BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    if (!lpLogFont)
        return FALSE;
    DeleteObject();
    m_pPeer = new CGdiPeer;
    m_pPeer->kind = CGdiPeer::Font;
    m_pPeer->lf = *lpLogFont;
    // One byte longer than a full face name and zeroed, so a name without a terminator still ends.
    char face[33] = {};
    std::memcpy(face, lpLogFont->lfFaceName, sizeof lpLogFont->lfFaceName);
    LONG h = lpLogFont->lfHeight;
    // -11 and 0 both give 11 pixels. A positive height is a first guess that the metrics below
    // correct.
    int px = h < 0 ? (int)-h : (h == 0 ? 11 : (int)h);
    QFont f = FwMakeFont(face, px, lpLogFont->lfWeight >= 600);
    if (h > 0) {
        // a cell height: the character height is what is left after the leading
        QFontMetrics fm(f);
        // If a font of 20 pixels measures 24 in height, a cell of 20 leaves 20 * 20 / 24 = 16
        // pixels.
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
    // The old picture goes first, so after a failed load the object is empty.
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

// The handle must come from GetSafeHandle of an object that still exists, since it is used as a
// pointer to it.
int GetObject(HGDIOBJ h, int nCount, void* pObject)
{
    if (!h)
        return 0;
    return reinterpret_cast<CGdiObject*>(h)->GetObject(nCount, pObject);
}
