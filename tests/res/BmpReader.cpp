/*
 * Decodes 16-colour, 4-bit bitmaps and single-image icons from memory into one palette index per
 * pixel, top row first. ReadBmp and ReadIco check the container, let ReadInfo take the sizes and
 * palette from the information header, then set the height and size the pixel array. Only after
 * that may ReadRaw or ReadRle4 run, because both store through Put, which relies on those values.
 * The first mismatch ends the reading with a reason, and the output may then be partly filled.
 */
#include "BmpReader.h"

namespace {

// Little-endian, put together byte by byte so that host byte order and alignment do not matter.
// The caller makes sure the bytes exist.
std::uint32_t U16(const unsigned char* p)
{
    return p[0] | (p[1] << 8);
}

std::uint32_t U32(const unsigned char* p)
{
    return U16(p) | (U16(p + 2) << 16);
}

// Returns false in every case so that a check can store its reason and leave in one statement.
bool Fail(std::string* pError, const std::string& why)
{
    *pError = why;
    return false;
}

// The information header and palette at p; fills the sizes and the palette.
bool ReadInfo(const unsigned char* p, std::size_t avail, DecodedPicture* out, std::int32_t* pRawHeight,
              std::string* pError)
{
    // 40 bytes of header and 16 palette entries of four bytes; this one check covers every read
    // below.
    if (avail < 40 + 64)
        return Fail(pError, "short header");
    if (U32(p) != 40)
        return Fail(pError, "not a BITMAPINFOHEADER");
    // The raw height goes back separately because the callers read it differently: a bitmap uses
    // it as it is, an icon halves it.
    out->width = static_cast<std::int32_t>(U32(p + 4));
    *pRawHeight = static_cast<std::int32_t>(U32(p + 8));
    if (U16(p + 12) != 1)
        return Fail(pError, "planes");
    out->bitCount = static_cast<int>(U16(p + 14));
    out->compression = U32(p + 16);
    // A stored count of 0 stands for the full palette, 1 << 4 = 16 colours at 4 bits.
    out->paletteSize = U32(p + 32) ? U32(p + 32) : (1u << out->bitCount);
    if (out->bitCount != 4 || out->paletteSize != 16)
        return Fail(pError, "not 16 colours at 4 bits");
    for (int i = 0; i < 16; ++i) {
        const unsigned char* q = p + 40 + 4 * i;
        // Entries are stored blue, green, red and a fourth byte that is ignored: 00 00 80 00
        // becomes 0x800000.
        out->palette[i] = (q[2] << 16) | (q[1] << 8) | q[0];
    }
    return true;
}

void Put(DecodedPicture* out, int x, int row, std::uint8_t c)
{
    // rows are stored bottom-up
    out->pixels[static_cast<std::size_t>(out->height - 1 - row) * out->width + x] = c;
}

bool ReadRaw(const unsigned char* bits, std::size_t avail, DecodedPicture* out, std::string* pError)
{
    // Rows are padded to 32 bits: 18 pixels take 72 bits, rounded up to 96, so 12 bytes.
    const std::size_t stride = ((out->width * 4 + 31) / 32) * 4;
    if (avail < stride * out->height)
        return Fail(pError, "short pixel data");
    for (int row = 0; row < out->height; ++row)
        for (int x = 0; x < out->width; ++x) {
            // Two pixels to a byte, the left one in the high four bits.
            const unsigned char b = bits[row * stride + x / 2];
            Put(out, x, row, (x % 2) ? (b & 0x0F) : (b >> 4));
        }
    return true;
}

bool ReadRle4(const unsigned char* bits, std::size_t avail, DecodedPicture* out, std::string* pError)
{
    std::size_t i = 0;
    int x = 0, row = 0;
    std::vector<int> filled(out->height, 0);
    // Stores a pixel and moves right, or refuses at the picture's edge. It does not wrap to the
    // next row; only an end-of-line code does that.
    auto put = [&](std::uint8_t c) {
        if (row >= out->height || x >= out->width)
            return false;
        Put(out, x++, row, c);
        ++filled[row];
        return true;
    };
    while (i + 1 < avail) {
        const unsigned n = bits[i], v = bits[i + 1];
        i += 2;
        if (n > 0) {
            // The two colours in v alternate: n = 5 with v = 0x9F gives 9, F, 9, F, 9.
            for (unsigned k = 0; k < n; ++k)
                if (!put(static_cast<std::uint8_t>((k % 2) ? (v & 0x0F) : (v >> 4))))
                    return Fail(pError, "encoded run past the row");
        } else if (v == 0) {  // end of line
            // Stricter than the format, which lets a row stop early; here every row must be
            // written in full.
            if (x != out->width)
                return Fail(pError, "row " + std::to_string(row) + " ends short");
            x = 0;
            ++row;
        } else if (v == 1) {  // end of bitmap
            // The last row must be closed by this code alone. An end-of-line after it would move
            // row to height and fail here.
            if (x != out->width || row != out->height - 1)
                return Fail(pError, "end of bitmap before the last pixel");
            return true;
        } else if (v == 2) {
            return Fail(pError, "delta codes are not expected");
        } else {  // absolute run of v pixels, padded to a 16-bit boundary
            // Five pixels fill 3 bytes, and one byte of padding then makes 4. Since 0, 1 and 2 are
            // codes, v is at least 3 here.
            const std::size_t bytes = (v + 1) / 2;
            if (i + bytes > avail)
                return Fail(pError, "absolute run past the data");
            for (unsigned k = 0; k < v; ++k) {
                const unsigned char b = bits[i + k / 2];
                if (!put(static_cast<std::uint8_t>((k % 2) ? (b & 0x0F) : (b >> 4))))
                    return Fail(pError, "absolute run past the row");
            }
            i += bytes + (bytes % 2);
        }
    }
    return Fail(pError, "no end-of-bitmap code");
}

}  // namespace

bool ReadBmp(const unsigned char* data, std::size_t size, DecodedPicture* out, std::string* pError)
{
    if (size < 14 || data[0] != 'B' || data[1] != 'M')
        return Fail(pError, "no BM signature");
    if (U32(data + 2) != size)
        return Fail(pError, "file size field");
    const std::uint32_t offset = U32(data + 10);
    std::int32_t rawHeight = 0;
    if (!ReadInfo(data + 14, size - 14, out, &rawHeight, pError))
        return false;
    // A negative height marks a top-down bitmap, which Put's bottom-up order would turn upside
    // down.
    if (rawHeight <= 0)
        return Fail(pError, "not a bottom-up picture");
    out->height = rawHeight;
    // 14 + 40 + 64 = 118: the pixels must follow the palette directly.
    if (offset != 14 + 40 + 64 || offset > size)
        return Fail(pError, "pixel offset");
    // 0xFF cannot come from four bits, so it marks a pixel not yet written.
    out->pixels.assign(static_cast<std::size_t>(out->width) * out->height, 0xFF);
    const std::uint32_t imageSize = U32(data + 14 + 20);
    if (out->compression == 2) {
        if (imageSize != size - offset)
            return Fail(pError, "image size field of the compressed picture");
        return ReadRle4(data + offset, size - offset, out, pError);
    }
    if (out->compression != 0)
        return Fail(pError, "unknown compression");
    return ReadRaw(data + offset, size - offset, out, pError);
}

bool ReadIco(const unsigned char* data, std::size_t size, DecodedPicture* out, std::string* pError)
{
    // 22 bytes are the 6-byte directory header and its single 16-byte entry.
    if (size < 22 || U16(data) != 0 || U16(data + 2) != 1 || U16(data + 4) != 1)
        return Fail(pError, "not an icon file of one image");
    const unsigned char* e = data + 6;
    const std::uint32_t bytes = U32(e + 8), offset = U32(e + 12);
    if (e[2] != 16 || U16(e + 6) != 4 || offset + bytes != size)
        return Fail(pError, "directory entry");
    std::int32_t rawHeight = 0;
    if (!ReadInfo(data + offset, size - offset, out, &rawHeight, pError))
        return false;
    // The image header counts the colour rows and the mask rows together, so a 32-pixel icon
    // states 64.
    if (out->width != e[0] || rawHeight != 2 * e[1] || out->compression != 0)
        return Fail(pError, "image header does not match the directory");
    out->height = rawHeight / 2;
    out->pixels.assign(static_cast<std::size_t>(out->width) * out->height, 0xFF);
    const unsigned char* bits = data + offset + 40 + 64;
    const std::size_t stride = ((out->width * 4 + 31) / 32) * 4;
    const std::size_t maskStride = ((out->width + 31) / 32) * 4;
    const std::size_t avail = size - offset - 40 - 64;
    // At 32 × 32 the colours take 16 * 32 = 512 bytes and the mask 4 * 32 = 128, 640 in all.
    if (avail != stride * out->height + maskStride * out->height)
        return Fail(pError, "pixel and mask sizes");
    if (!ReadRaw(bits, avail, out, pError))
        return false;
    out->transparent.assign(out->pixels.size(), 0);
    // The mask follows the colour rows, one bit per pixel with the leftmost in the top bit, also
    // bottom-up: x = 10 is byte 1, shifted right by 5.
    const unsigned char* mask = bits + stride * out->height;
    for (int row = 0; row < out->height; ++row)
        for (int x = 0; x < out->width; ++x)
            out->transparent[static_cast<std::size_t>(out->height - 1 - row) * out->width + x] =
                (mask[row * maskStride + x / 8] >> (7 - x % 8)) & 1;
    return true;
}
