// The program's pictures. The hands and the keyboard are drawn so that the
// program's fixed points fall on them: the fingertips of the hands display
// and the letter keys of the on-screen keyboard.
#pragma once

#include "IndexedImage.h"
#include "Scene.h"

// Fingertips of the hands picture, fingers 1 (left little) to 10 (right
// little): the top middle pixel of each fingertip.
struct PixelPoint {
    int x, y;
};
inline constexpr PixelPoint kFingertips[10] = {
    {16, 54}, {30, 38}, {50, 31}, {67, 39}, {88, 79},
    {146, 79}, {165, 40}, {181, 31}, {202, 38}, {216, 54},
};

// The three letter rows of the keyboard picture: key k of row r is the
// 18 × 18 square at (kRowLeft[r] + kKeyPitch × k, kRowTop[r]).
inline constexpr int kRowLeft[3] = {37, 42, 52};
inline constexpr int kRowTop[3] = {57, 77, 97};
inline constexpr int kRowKeys[3] = {10, 9, 7};
inline constexpr int kKeyPitch = 20;
inline constexpr int kKeySize = 18;

// Each picture in units of its 1× size (given here), at a scale of 1 or 2.
IndexedImage DrawKeyboard(int scale = 1);      // 313 × 149
IndexedImage DrawKeyCap(int scale = 1);        // 18 × 18, raised, yellow
IndexedImage DrawKeyCapDown(int scale = 1);    // 18 × 18, pressed, dark yellow
IndexedImage DrawHands(int scale = 1);         // 234 × 150
IndexedImage DrawArrow(std::uint8_t colour, int scale = 1);  // 15 × 16, pointing down

// The icons as scenes of 32 × 32 units.
enum class Face { Straight, Smile, Laugh };
Scene FaceScene(Face face);
Scene AppIconScene();

// A raised key, light from the upper left: white top and left edges, black
// right and bottom edges, a dark inner shadow, face of the given colour.
void DrawRaisedKey(IndexedImage& img, int x, int y, int w, int h, std::uint8_t face, std::uint8_t shadow);
