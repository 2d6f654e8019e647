// A tiny font for the key labels: capitals and digits five pixels high,
// small letters with a four-pixel x-height, most glyphs three pixels wide.
#pragma once

#include <string_view>

#include "IndexedImage.h"

class PixelFont {
public:
    // Width in pixels of the text, with one pixel between glyphs.
    static int TextWidth(std::string_view text);
    // Draws the text with the top of its capitals at y.
    static void Draw(IndexedImage& img, int x, int y, std::string_view text, std::uint8_t colour);
};
