/*
 * Turns 16-colour indexed pictures into the bytes of BMP and ICO files, and RGBA pictures into
 * PNG, all built in memory and returned by value. The BMP and ICO paths share one info header, one
 * palette and the packing of pixels two to a byte; BMP can use run-length rows instead. An indexed
 * picture reaches PNG through ToRgba, which resolves palette and transparency first. The BMP and
 * ICO encoders build their pixel data before any header, because the headers state its size.
 */
#include "Encoders.h"

#include <array>

namespace {

// Low byte first, as BMP, ICO and the deflate block lengths need; bits above the sixteenth are
// dropped.
void Put16(Bytes& b, unsigned v)
{
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Put32(Bytes& b, std::uint32_t v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// High byte first, the order PNG and the zlib checksum use.
void Put32BE(Bytes& b, std::uint32_t v)
{
    b.push_back(static_cast<std::uint8_t>(v >> 24));
    b.push_back(static_cast<std::uint8_t>(v >> 16));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
    b.push_back(static_cast<std::uint8_t>(v));
}

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPaletteSize = 16 * 4;

// A positive height tells readers that the bottom row comes first, which is the order PackRows and
// EncodeRle4 produce.
void PutInfoHeader(Bytes& b, int width, int height, std::uint32_t compression, std::uint32_t imageSize)
{
    Put32(b, kInfoHeaderSize);
    Put32(b, static_cast<std::uint32_t>(width));
    Put32(b, static_cast<std::uint32_t>(height));
    Put16(b, 1);   // planes
    Put16(b, 4);   // bits per pixel
    Put32(b, compression);
    Put32(b, imageSize);
    Put32(b, 0);   // pixels per metre, x and y: not given
    Put32(b, 0);
    Put32(b, 16);  // colours used
    Put32(b, 0);   // all colours important
}

// Entries go out as blue, green, red and a zero byte. The pixel offsets count on exactly
// kPaletteSize bytes from here.
void PutPalette(Bytes& b)
{
    for (const Rgb& c : kPalette) {
        b.push_back(c.b);
        b.push_back(c.g);
        b.push_back(c.r);
        b.push_back(0);
    }
}

// Uncompressed 4-bit rows, bottom row first, each padded to 4 bytes.
Bytes PackRows(const IndexedImage& img)
{
    // Rounds the row's bits up to whole 32-bit words: 9 pixels are 36 bits, so two words, 8 bytes.
    const int stride = ((img.Width() * 4 + 31) / 32) * 4;
    Bytes out;
    out.reserve(static_cast<std::size_t>(stride) * img.Height());
    for (int y = img.Height() - 1; y >= 0; --y) {
        Bytes row(static_cast<std::size_t>(stride), 0);
        // The left pixel of a pair takes the high half: colours 3 and 10 give 0x3A. An odd last
        // pixel leaves the low half zero.
        for (int x = 0; x < img.Width(); ++x)
            row[x / 2] |= static_cast<std::uint8_t>((img.At(x, y) & 0x0F) << ((x % 2) ? 0 : 4));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

// Length of the run of equal pixels from x, at most 255.
int RunLength(const IndexedImage& img, int x, int y)
{
    int n = 1;
    while (x + n < img.Width() && n < 255 && img.At(x + n, y) == img.At(x, y))
        ++n;
    return n;
}

// Writes one row as RLE4, without its end marker. The row 5 5 5 5 1 2 3 7 7 7 becomes 04 55 (a run
// of four), 00 03 12 30 (three literal pixels), then 03 77.
void EncodeRow(const IndexedImage& img, int y, Bytes& out)
{
    int x = 0;
    while (x < img.Width()) {
        const int run = RunLength(img, x, y);
        if (run >= 3) {
            const std::uint8_t c = img.At(x, y);
            out.push_back(static_cast<std::uint8_t>(run));
            out.push_back(static_cast<std::uint8_t>((c << 4) | c));
            x += run;
            continue;
        }
        // Pixels that do not repeat: gather them until a run of three begins.
        int end = x;
        // Pairs of equal pixels are gathered too. The limit of 255 keeps the count in one byte;
        // the outer loop carries on with what is left.
        while (end < img.Width() && end - x < 255 && RunLength(img, end, y) < 3)
            ++end;
        const int n = end - x;
        // After a zero byte the counts 0, 1 and 2 mean end of line, end of bitmap and a position
        // jump, so a literal run needs at least three pixels.
        if (n < 3) {
            // One or two pixels: an encoded run alternating its two colours.
            const std::uint8_t a = img.At(x, y);
            const std::uint8_t b = n == 2 ? img.At(x + 1, y) : a;
            out.push_back(static_cast<std::uint8_t>(n));
            out.push_back(static_cast<std::uint8_t>((a << 4) | b));
        } else {
            out.push_back(0);
            out.push_back(static_cast<std::uint8_t>(n));
            std::size_t bytes = 0;
            for (int i = 0; i < n; i += 2) {
                const std::uint8_t hi = img.At(x + i, y);
                const std::uint8_t lo = i + 1 < n ? img.At(x + i + 1, y) : 0;
                out.push_back(static_cast<std::uint8_t>((hi << 4) | lo));
                ++bytes;
            }
            if (bytes % 2)  // absolute runs end on a 16-bit boundary
                out.push_back(0);
        }
        x = end;
    }
}

// Passing the result of one call as crc to the next continues the sum over joined data; the
// inversions at both ends cancel out between calls.
std::uint32_t Crc32(const std::uint8_t* p, std::size_t n, std::uint32_t crc = 0)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            // Each entry is the effect of shifting one byte through the reflected CRC-32
            // polynomial, so the loop below can take whole bytes.
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i)
        crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void PutChunk(Bytes& out, const char* type, const Bytes& data)
{
    // The length counts the data alone, while the CRC covers the type and the data.
    Put32BE(out, static_cast<std::uint32_t>(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    Put32BE(out, Crc32(body.data(), body.size()));
}

// A zlib stream of stored (uncompressed) deflate blocks.
Bytes ZlibStored(const Bytes& raw)
{
    Bytes z = {0x78, 0x01};
    std::size_t pos = 0;
    // The body runs once even for empty input, since the stream needs a final block.
    do {
        // A stored block's length is a 16-bit field: 65536 bytes make blocks of 65535 and 1.
        const std::size_t n = std::min<std::size_t>(raw.size() - pos, 65535);
        const bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        Put16(z, static_cast<unsigned>(n));
        // The length is repeated with its bits inverted, as the format requires for a stored
        // block.
        Put16(z, static_cast<unsigned>(~n & 0xFFFF));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                 raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
    } while (pos < raw.size());
    // Adler-32 of the uncompressed bytes, not of the blocks around them.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    Put32BE(z, (b << 16) | a);
    return z;
}

}  // namespace

Bytes EncodeRle4(const IndexedImage& img)
{
    Bytes out;
    for (int y = img.Height() - 1; y >= 0; --y) {
        EncodeRow(img, y, out);
        out.push_back(0);
        out.push_back(y == 0 ? 1 : 0);  // end of bitmap after the top row, else end of line
    }
    return out;
}

Bytes EncodeBmp(const IndexedImage& img, bool rle)
{
    const Bytes bits = rle ? EncodeRle4(img) : PackRows(img);
    // 14 + 40 + 64 = 118 bytes stand before the pixels.
    const std::uint32_t offset = 14 + kInfoHeaderSize + kPaletteSize;
    Bytes b;
    b.push_back('B');
    b.push_back('M');
    Put32(b, offset + static_cast<std::uint32_t>(bits.size()));
    Put32(b, 0);
    Put32(b, offset);
    PutInfoHeader(b, img.Width(), img.Height(), rle ? 2 : 0, static_cast<std::uint32_t>(bits.size()));
    PutPalette(b);
    b.insert(b.end(), bits.begin(), bits.end());
    return b;
}

// Works on a copy, so the caller's picture keeps its colours under the transparent pixels.
Bytes EncodeIco(const IndexedImage& img)
{
    IndexedImage colours = img;
    const int maskStride = ((img.Width() + 31) / 32) * 4;
    Bytes mask;
    for (int y = img.Height() - 1; y >= 0; --y) {
        Bytes row(static_cast<std::size_t>(maskStride), 0);
        for (int x = 0; x < img.Width(); ++x)
            if (img.Transparent(x, y)) {
                // The leftmost pixel is the top bit: x = 10 sets 0x20 in byte 1.
                row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
                colours.SetPixel(x, y, kBlack);  // black under the mask leaves the screen as it is
            }
        mask.insert(mask.end(), row.begin(), row.end());
    }
    const Bytes xorBits = PackRows(colours);
    const std::uint32_t imageSize = static_cast<std::uint32_t>(xorBits.size() + mask.size());
    Bytes b;
    Put16(b, 0);   // reserved
    Put16(b, 1);   // icon
    Put16(b, 1);   // one image
    // A side of 256 wraps to 0 here, which the icon format reads as 256.
    b.push_back(static_cast<std::uint8_t>(img.Width()));
    b.push_back(static_cast<std::uint8_t>(img.Height()));
    b.push_back(16);  // colours
    b.push_back(0);
    Put16(b, 1);   // planes
    Put16(b, 4);   // bits per pixel
    Put32(b, kInfoHeaderSize + kPaletteSize + imageSize);
    Put32(b, 6 + 16);
    // The height is doubled because it covers the colour rows and the mask rows stored after them.
    PutInfoHeader(b, img.Width(), img.Height() * 2, 0, imageSize);
    PutPalette(b);
    b.insert(b.end(), xorBits.begin(), xorBits.end());
    b.insert(b.end(), mask.begin(), mask.end());
    return b;
}

// Expects rgba to hold width * height * 4 bytes, top row first.
Bytes EncodePng(const RgbaImage& img)
{
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes ihdr;
    Put32BE(ihdr, static_cast<std::uint32_t>(img.width));
    Put32BE(ihdr, static_cast<std::uint32_t>(img.height));
    ihdr.push_back(8);  // bits per sample
    ihdr.push_back(6);  // RGBA
    ihdr.push_back(0);  // deflate
    ihdr.push_back(0);  // adaptive filtering
    ihdr.push_back(0);  // not interlaced
    PutChunk(out, "IHDR", ihdr);
    Bytes raw;
    const std::size_t stride = static_cast<std::size_t>(img.width) * 4;
    for (int y = 0; y < img.height; ++y) {
        raw.push_back(0);  // filter: none
        raw.insert(raw.end(), img.rgba.begin() + static_cast<std::ptrdiff_t>(y * stride),
                   img.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * stride));
    }
    PutChunk(out, "IDAT", ZlibStored(raw));
    PutChunk(out, "IEND", {});
    return out;
}

// Enlarges by repeating pixels: at scale 3, output columns 3 to 5 all take source column 1.
RgbaImage ToRgba(const IndexedImage& img, int scale)
{
    RgbaImage out;
    out.width = img.Width() * scale;
    out.height = img.Height() * scale;
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const int sx = x / scale, sy = y / scale;
            const Rgb c = kPalette[img.At(sx, sy) & 0x0F];
            std::uint8_t* p = &out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            // A transparent pixel keeps its palette colour and only its alpha becomes 0.
            p[3] = img.Transparent(sx, sy) ? 0 : 255;
        }
    return out;
}
