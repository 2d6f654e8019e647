// The sixteen colours of every picture, in the order of the standard
// 16-colour palette; a pixel of an indexed picture is an index into it.
#pragma once

#include <cstdint>

enum Colour : std::uint8_t {
    kBlack = 0,
    kDarkRed = 1,
    kDarkGreen = 2,
    kDarkYellow = 3,
    kDarkBlue = 4,
    kDarkMagenta = 5,
    kDarkCyan = 6,
    kLightGrey = 7,
    kDarkGrey = 8,
    kRed = 9,
    kGreen = 10,
    kYellow = 11,
    kBlue = 12,
    kMagenta = 13,
    kCyan = 14,
    kWhite = 15,
};

struct Rgb {
    std::uint8_t r, g, b;
};

inline constexpr Rgb kPalette[16] = {
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},   {128, 128, 0},
    {0, 0, 128},     {128, 0, 128},   {0, 128, 128}, {192, 192, 192},
    {128, 128, 128}, {255, 0, 0},     {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255},   {0, 255, 255}, {255, 255, 255},
};
