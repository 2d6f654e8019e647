/*
 * Stores one palette index and one transparency byte per pixel, and turns drawing in units into
 * writes to blocks of pixels. Set, HLine and VLine all end in FillRect, which clamps its bounds
 * once and then writes directly, while SetPixel and SetPixelTransparent test each coordinate.
 * Colour and mask are separate arrays, so drawing a colour leaves the mask as it was.
 */
#include "IndexedImage.h"

#include <algorithm>

// Both arrays are sized from the scaled members, so m_width and m_height must stay declared before
// them.
IndexedImage::IndexedImage(int width, int height, std::uint8_t fill, int scale)
    : m_width(width * scale), m_height(height * scale), m_scale(scale),
      m_pixels(static_cast<std::size_t>(m_width) * m_height, fill),
      m_transparent(static_cast<std::size_t>(m_width) * m_height, 0)
{
}

void IndexedImage::SetPixel(int x, int y, std::uint8_t c)
{
    if (Contains(x, y))
        m_pixels[Index(x, y)] = c;
}

void IndexedImage::SetPixelTransparent(int x, int y, bool transparent)
{
    if (Contains(x, y))
        m_transparent[Index(x, y)] = transparent ? 1 : 0;
}

void IndexedImage::Blit(const IndexedImage& src, int x, int y)
{
    for (int yy = 0; yy < src.Height(); ++yy)
        for (int xx = 0; xx < src.Width(); ++xx)
            SetPixel(x + xx, y + yy, src.At(xx, yy));
}

void IndexedImage::Set(int x, int y, std::uint8_t c)
{
    FillRect(x, y, 1, 1, c);
}

void IndexedImage::SetTransparent(int x, int y, bool transparent)
{
    for (int yy = y * m_scale; yy < (y + 1) * m_scale; ++yy)
        for (int xx = x * m_scale; xx < (x + 1) * m_scale; ++xx)
            SetPixelTransparent(xx, yy, transparent);
}

void IndexedImage::FillRect(int x, int y, int w, int h, std::uint8_t c)
{
    const int s = m_scale;
    // At scale 2, x = 3 and w = 2 cover pixel columns 6 to 9; the clamping matters because Index
    // checks nothing.
    for (int yy = std::max(y * s, 0); yy < std::min((y + h) * s, m_height); ++yy)
        for (int xx = std::max(x * s, 0); xx < std::min((x + w) * s, m_width); ++xx)
            m_pixels[Index(xx, yy)] = c;
}

void IndexedImage::HLine(int x0, int x1, int y, std::uint8_t c)
{
    if (x1 >= x0)
        FillRect(x0, y, x1 - x0 + 1, 1, c);
}

void IndexedImage::VLine(int x, int y0, int y1, std::uint8_t c)
{
    if (y1 >= y0)
        FillRect(x, y0, 1, y1 - y0 + 1, c);
}
