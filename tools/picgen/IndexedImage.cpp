#include "IndexedImage.h"

#include <algorithm>

IndexedImage::IndexedImage(int width, int height, std::uint8_t fill)
    : m_width(width), m_height(height),
      m_pixels(static_cast<std::size_t>(width) * height, fill),
      m_transparent(static_cast<std::size_t>(width) * height, 0)
{
}

void IndexedImage::Set(int x, int y, std::uint8_t c)
{
    if (Contains(x, y))
        m_pixels[Index(x, y)] = c;
}

void IndexedImage::SetTransparent(int x, int y, bool transparent)
{
    if (Contains(x, y))
        m_transparent[Index(x, y)] = transparent ? 1 : 0;
}

void IndexedImage::FillRect(int x, int y, int w, int h, std::uint8_t c)
{
    for (int yy = std::max(y, 0); yy < std::min(y + h, m_height); ++yy)
        for (int xx = std::max(x, 0); xx < std::min(x + w, m_width); ++xx)
            m_pixels[Index(xx, yy)] = c;
}

void IndexedImage::HLine(int x0, int x1, int y, std::uint8_t c)
{
    for (int x = x0; x <= x1; ++x)
        Set(x, y, c);
}

void IndexedImage::VLine(int x, int y0, int y1, std::uint8_t c)
{
    for (int y = y0; y <= y1; ++y)
        Set(x, y, c);
}

void IndexedImage::Blit(const IndexedImage& src, int x, int y)
{
    for (int yy = 0; yy < src.Height(); ++yy)
        for (int xx = 0; xx < src.Width(); ++xx)
            Set(x + xx, y + yy, src.At(xx, yy));
}
