// File encoders for the pictures: device-independent bitmaps (.bmp, 4 bits
// per pixel, uncompressed or run-length encoded), icons (.ico, one 4-bit
// image with its AND mask) and PNG (true colour with alpha).
#pragma once

#include <cstdint>
#include <vector>

#include "IndexedImage.h"

using Bytes = std::vector<std::uint8_t>;

// The BI_RLE4 stream of the picture's pixels, bottom row first, each row
// closed by an end-of-line code and the last by the end-of-bitmap code.
Bytes EncodeRle4(const IndexedImage& img);
// A complete .bmp file; rle selects BI_RLE4, else BI_RGB.
Bytes EncodeBmp(const IndexedImage& img, bool rle);
// A complete .ico file; transparent pixels are set in the AND mask.
Bytes EncodeIco(const IndexedImage& img);

// A true-colour picture with alpha, top row first, 4 bytes a pixel (RGBA).
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};
Bytes EncodePng(const RgbaImage& img);
// The indexed picture in true colour, each pixel scale × scale.
RgbaImage ToRgba(const IndexedImage& img, int scale);
