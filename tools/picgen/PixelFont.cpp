#include "PixelFont.h"

#include <cstring>

namespace {

struct Glyph {
    char ch;
    const char* rows[6];  // from the capital line down; '#' is ink
};

// Rows 0 to 4 hold capitals and digits; small letters fill rows 1 to 4,
// ascenders reach row 0 and the descender of p row 5.
const Glyph kGlyphs[] = {
    {'A', {".#.", "#.#", "###", "#.#", "#.#", "..."}},
    {'C', {".##", "#..", "#..", "#..", ".##", "..."}},
    {'E', {"###", "#..", "##.", "#..", "###", "..."}},
    {'F', {"###", "#..", "##.", "#..", "#..", "..."}},
    {'S', {".##", "#..", ".#.", "..#", "##.", "..."}},
    {'0', {"###", "#.#", "#.#", "#.#", "###", "..."}},
    {'1', {".#.", "##.", ".#.", ".#.", "###", "..."}},
    {'2', {"##.", "..#", ".#.", "#..", "###", "..."}},
    {'3', {"##.", "..#", ".#.", "..#", "##.", "..."}},
    {'4', {"#.#", "#.#", "###", "..#", "..#", "..."}},
    {'5', {"###", "#..", "##.", "..#", "##.", "..."}},
    {'6', {".##", "#..", "###", "#.#", "###", "..."}},
    {'7', {"###", "..#", ".#.", ".#.", ".#.", "..."}},
    {'8', {"###", "#.#", "###", "#.#", "###", "..."}},
    {'9', {"###", "#.#", "###", "..#", "##.", "..."}},
    {'a', {"...", ".##", "#.#", "#.#", ".##", "..."}},
    {'c', {"...", ".##", "#..", "#..", ".##", "..."}},
    {'e', {"...", ".#.", "###", "#..", ".##", "..."}},
    {'f', {".##", ".#.", "###", ".#.", ".#.", "..."}},
    {'h', {"#..", "#..", "##.", "#.#", "#.#", "..."}},
    {'i', {"#", ".", "#", "#", "#", "."}},
    {'l', {"##", ".#", ".#", ".#", ".#", ".."}},
    {'n', {"...", "##.", "#.#", "#.#", "#.#", "..."}},
    {'p', {"...", "##.", "#.#", "#.#", "##.", "#.."}},
    {'r', {"..", "#.", "##", "#.", "#.", ".."}},
    {'s', {"...", ".##", "#..", "..#", "##.", "..."}},
    {'t', {".#.", "###", ".#.", ".#.", "..#", "..."}},
};

const Glyph* Find(char c)
{
    for (const Glyph& g : kGlyphs)
        if (g.ch == c)
            return &g;
    return nullptr;
}

int GlyphWidth(const Glyph* g)
{
    return g ? static_cast<int>(std::strlen(g->rows[0])) : 2;  // unknown: a narrow space
}

}  // namespace

int PixelFont::TextWidth(std::string_view text)
{
    int w = 0;
    for (char c : text)
        w += GlyphWidth(Find(c)) + 1;
    return text.empty() ? 0 : w - 1;
}

void PixelFont::Draw(IndexedImage& img, int x, int y, std::string_view text, std::uint8_t colour)
{
    for (char c : text) {
        const Glyph* g = Find(c);
        if (g)
            for (int r = 0; r < 6; ++r)
                for (int k = 0; g->rows[r][k]; ++k)
                    if (g->rows[r][k] == '#')
                        img.Set(x + k, y + r, colour);
        x += GlyphWidth(g) + 1;
    }
}
