// A picture of palette indices (Palette.h), top row first, with an optional
// transparency mask for icons. It is drawn in units of its 1× picture: at a
// scale of 2 each unit is 2 × 2 pixels, so that the same drawing gives the
// picture at twice its size.
#pragma once

#include <cstdint>
#include <vector>

#include "Palette.h"

class IndexedImage {
public:
    // width × height units, each scale × scale pixels.
    IndexedImage(int width, int height, std::uint8_t fill, int scale = 1);

    // Pixels.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Scale() const { return m_scale; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    std::uint8_t At(int x, int y) const { return m_pixels[Index(x, y)]; }
    bool Transparent(int x, int y) const { return m_transparent[Index(x, y)] != 0; }
    void SetPixel(int x, int y, std::uint8_t c);           // ignored outside the picture
    void SetPixelTransparent(int x, int y, bool transparent);
    // Copy another picture's pixels in at pixel (x, y).
    void Blit(const IndexedImage& src, int x, int y);

    // Units: a unit's pixels at once. Rectangles are given by their top-left
    // corner and size.
    void Set(int x, int y, std::uint8_t c);
    void SetTransparent(int x, int y, bool transparent);
    void FillRect(int x, int y, int w, int h, std::uint8_t c);
    void HLine(int x0, int x1, int y, std::uint8_t c);  // x0..x1 inclusive
    void VLine(int x, int y0, int y1, std::uint8_t c);  // y0..y1 inclusive

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }

    int m_width;
    int m_height;
    int m_scale;
    std::vector<std::uint8_t> m_pixels;
    std::vector<std::uint8_t> m_transparent;
};
