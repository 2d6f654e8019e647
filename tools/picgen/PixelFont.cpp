/*
 * Looks up each character in a small table of dot patterns and puts its ink into the picture,
 * advancing by the glyph's width and a gap of one. At scale 1 the dots are set one by one; at
 * larger scales each glyph becomes a union of round strokes that a Scene paints. TextWidth and
 * Draw share GlyphWidth, so a measured width matches what is drawn.
 */
#include "PixelFont.h"

#include <cstring>
#include <vector>

#include "Scene.h"

namespace {

// The six rows of a glyph must be equally long: GlyphWidth measures row 0 alone, and ink() in Draw
// reads each row up to that width.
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
    // Callers expect the null: such a character takes up room but leaves no ink.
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
    // Each glyph added a gap after it, so the last one comes off: "Esc" gives 4 + 4 + 4 - 1 = 11.
    return text.empty() ? 0 : w - 1;
}

void PixelFont::Draw(IndexedImage& img, int x, int y, std::string_view text, std::uint8_t colour)
{
    for (char c : text) {
        const Glyph* g = Find(c);
        if (g && img.Scale() == 1) {
            for (int r = 0; r < 6; ++r)
                for (int k = 0; g->rows[r][k]; ++k)
                    if (g->rows[r][k] == '#')
                        img.Set(x + k, y + r, colour);
        } else if (g) {
            // Larger: the ink pixels become strokes through their centres,
            // joined where they touch, so that slanted strokes run smooth.
            const int w = GlyphWidth(g);
            // Answers false outside the glyph, so the neighbour tests below need no bounds checks
            // of their own.
            auto ink = [&](int k, int r) { return k >= 0 && k < w && r >= 0 && r < 6 && g->rows[r][k] == '#'; };
            std::vector<Sdf> strokes;
            // Each dot looks only right and downward, so a touching pair is joined once. In 'A'
            // the top dot has no ink beside or below it, so it gets two diagonal strokes to the
            // dots of row 1.
            for (int r = 0; r < 6; ++r)
                for (int k = 0; k < w; ++k) {
                    if (!ink(k, r))
                        continue;
                    const Vec p = {x + k + 0.5, y + r + 0.5};
                    // The circle keeps a dot visible even when it has no neighbour to be joined
                    // to.
                    strokes.push_back(Circle(p, 0.5));
                    if (ink(k + 1, r))
                        strokes.push_back(Capsule(p, {p.x + 1, p.y}, 0.5));
                    if (ink(k, r + 1))
                        strokes.push_back(Capsule(p, {p.x, p.y + 1}, 0.5));
                    // Diagonal neighbours that no straight pair already joins.
                    for (int dk : {-1, 1})
                        if (ink(k + dk, r + 1) && !ink(k + dk, r) && !ink(k, r + 1))
                            strokes.push_back(Capsule(p, {p.x + dk, p.y + 1}, 0.5));
                }
            Scene scene;
            scene.Add(Union(strokes), colour);
            scene.Paint(img);
        }
        // Done for unknown characters too, which move on by 2 + 1 = 3, the same step that
        // TextWidth counts.
        x += GlyphWidth(g) + 1;
    }
}
