// Reading the pictures back for the tests: the headers of a .bmp or .ico
// file, its palette, and its pixels decoded (uncompressed or BI_RLE4).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct DecodedPicture {
    int width = 0;
    int height = 0;          // of the picture (an icon's header holds twice this)
    int bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t paletteSize = 0;
    std::array<std::uint32_t, 16> palette{};  // 0x00RRGGBB
    std::vector<std::uint8_t> pixels;          // palette indices, top row first
    std::vector<std::uint8_t> transparent;     // icons: the AND mask, top row first

    std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool IsTransparent(int x, int y) const { return transparent[static_cast<std::size_t>(y) * width + x] != 0; }
};

// Each returns false, with the reason in *pError, on any malformed input:
// a wrong signature, header field, size, or an RLE4 stream that runs past a
// row or the picture or ends without its end-of-bitmap code.
bool ReadBmp(const unsigned char* data, std::size_t size, DecodedPicture* pOut, std::string* pError);
bool ReadIco(const unsigned char* data, std::size_t size, DecodedPicture* pOut, std::string* pError);
