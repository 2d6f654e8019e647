// A picture of palette indices (Palette.h), top row first, with an optional
// transparency mask for icons.
#pragma once

#include <cstdint>
#include <vector>

#include "Palette.h"

class IndexedImage {
public:
    IndexedImage(int width, int height, std::uint8_t fill);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    std::uint8_t At(int x, int y) const { return m_pixels[Index(x, y)]; }
    void Set(int x, int y, std::uint8_t c);           // ignored outside the picture
    bool Transparent(int x, int y) const { return m_transparent[Index(x, y)] != 0; }
    void SetTransparent(int x, int y, bool transparent);

    // Rectangles are given by their top-left corner and size.
    void FillRect(int x, int y, int w, int h, std::uint8_t c);
    void HLine(int x0, int x1, int y, std::uint8_t c);  // x0..x1 inclusive
    void VLine(int x, int y0, int y1, std::uint8_t c);  // y0..y1 inclusive
    // Copy another picture's pixels in at (x, y).
    void Blit(const IndexedImage& src, int x, int y);

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
    std::vector<std::uint8_t> m_transparent;
};
