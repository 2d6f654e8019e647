// The keyboard seen from above: a dark case with grey keys; the function
// row, the digit row, three letter rows and the space-bar row.
#include <string_view>
#include <vector>

#include "Pictures.h"
#include "PixelFont.h"

namespace {

constexpr int kWidth = 313;
constexpr int kHeight = 149;
constexpr int kLeft = 7;            // left edge of the main block
constexpr int kFunctionTop = 9;
constexpr int kDigitTop = 37;
constexpr int kBottomTop = 117;

// Width of a key of u quarter-units (a letter key is 4): the pitch minus the gap.
constexpr int Width(int quarters)
{
    return kKeyPitch * quarters / 4 - (kKeyPitch - kKeySize);
}

void Key(IndexedImage& img, int x, int y, int w, std::string_view label = {})
{
    DrawRaisedKey(img, x, y, w, kKeySize, kLightGrey, kDarkGrey);
    if (!label.empty()) {
        const int tx = x + (w - 1 - PixelFont::TextWidth(label)) / 2;
        PixelFont::Draw(img, tx, y + 6, label, kBlack);
    }
}

// A horizontal arrow of the given length from (x, y) (its point), pointing
// left (dir -1) or right (dir 1), with a bar at its point when barred.
void Arrow(IndexedImage& img, int x, int y, int length, int head, int dir, bool barred)
{
    if (img.Scale() == 1) {
        for (int i = 0; i < length; ++i)
            img.Set(x - dir * i, y, kBlack);
        for (int i = 1; i <= head; ++i) {
            img.Set(x - dir * i, y - i, kBlack);
            img.Set(x - dir * i, y + i, kBlack);
        }
        if (barred)
            img.VLine(x + dir, y - head, y + head, kBlack);
        return;
    }
    // Larger: the same lines as strokes through the pixel centres.
    auto c = [](int px, int py) { return Vec{px + 0.5, py + 0.5}; };
    std::vector<Sdf> strokes = {
        Capsule(c(x, y), c(x - dir * (length - 1), y), 0.5),
        Capsule(c(x, y), c(x - dir * head, y - head), 0.5),
        Capsule(c(x, y), c(x - dir * head, y + head), 0.5),
    };
    if (barred)
        strokes.push_back(Box(x + dir, y - head, x + dir + 1, y + head + 1));
    Scene scene;
    scene.Add(Union(strokes), kBlack);
    scene.Paint(img);
}

}  // namespace

void DrawRaisedKey(IndexedImage& img, int x, int y, int w, int h, std::uint8_t face, std::uint8_t shadow)
{
    img.FillRect(x, y, w, h, face);
    img.HLine(x, x + w - 2, y, kWhite);
    img.VLine(x, y, y + h - 2, kWhite);
    img.HLine(x + 1, x + w - 2, y + h - 2, shadow);
    img.VLine(x + w - 2, y + 1, y + h - 2, shadow);
    img.HLine(x, x + w - 1, y + h - 1, kBlack);
    img.VLine(x + w - 1, y, y + h - 1, kBlack);
}

IndexedImage DrawKeyboard(int scale)
{
    IndexedImage img(kWidth, kHeight, kLightGrey, scale);

    // The case, with rounded corners, a black rim and a light upper-left edge.
    Scene caseScene;
    caseScene.AddOutlined(Box(2, 3, 311, 146, 4), kDarkGrey);
    caseScene.Paint(img);
    for (int x = 6; x <= 306; ++x)
        img.Set(x, 4, kLightGrey);
    for (int y = 8; y <= 141; ++y)
        img.Set(3, y, kLightGrey);

    // Function row: Esc, a gap, then F1-F4, F5-F8, F9-F12 in groups.
    Key(img, kLeft, kFunctionTop, Width(4), "Esc");
    static const char* const kF[12] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
    for (int i = 0; i < 12; ++i) {
        const int group = i / 4;
        const int x = kLeft + kKeyPitch * (2 + i) + group * kKeyPitch / 2;
        Key(img, x, kFunctionTop, Width(4), kF[i]);
    }

    // Digit row: thirteen blank keys and Backspace.
    for (int i = 0; i < 13; ++i)
        Key(img, kLeft + kKeyPitch * i, kDigitTop, Width(4));
    const int backspace = kLeft + kKeyPitch * 13;
    Key(img, backspace, kDigitTop, Width(8));
    Arrow(img, backspace + 9, kDigitTop + 8, 20, 3, -1, false);

    // First letter row: Tab, the letters, three more keys.
    Key(img, kLeft, kRowTop[0], Width(6));
    Arrow(img, kLeft + 20, kRowTop[0] + 5, 14, 2, 1, true);
    Arrow(img, kLeft + 6, kRowTop[0] + 11, 14, 2, -1, true);
    for (int k = 0; k < kRowKeys[0]; ++k)
        Key(img, kRowLeft[0] + kKeyPitch * k, kRowTop[0], Width(4));
    const int row0End = kRowLeft[0] + kKeyPitch * kRowKeys[0];
    Key(img, row0End, kRowTop[0], Width(4));
    Key(img, row0End + kKeyPitch, kRowTop[0], Width(4));
    Key(img, row0End + 2 * kKeyPitch, kRowTop[0], Width(6));

    // Second letter row: Caps, the letters, two more keys, Enter.
    Key(img, kLeft, kRowTop[1], Width(7), "Caps");
    for (int k = 0; k < kRowKeys[1]; ++k)
        Key(img, kRowLeft[1] + kKeyPitch * k, kRowTop[1], Width(4));
    const int row1End = kRowLeft[1] + kKeyPitch * kRowKeys[1];
    Key(img, row1End, kRowTop[1], Width(4));
    Key(img, row1End + kKeyPitch, kRowTop[1], Width(4));
    Key(img, row1End + 2 * kKeyPitch, kRowTop[1], Width(9), "Enter");

    // Third letter row: Shift, the letters, three more keys, Shift.
    Key(img, kLeft, kRowTop[2], Width(9), "Shift");
    for (int k = 0; k < kRowKeys[2]; ++k)
        Key(img, kRowLeft[2] + kKeyPitch * k, kRowTop[2], Width(4));
    const int row2End = kRowLeft[2] + kKeyPitch * kRowKeys[2];
    for (int i = 0; i < 3; ++i)
        Key(img, row2End + kKeyPitch * i, kRowTop[2], Width(4));
    Key(img, row2End + 3 * kKeyPitch, kRowTop[2], Width(11), "Shift");

    // Bottom row: Ctrl, Alt, the space bar, Alt, Ctrl.
    Key(img, kLeft, kBottomTop, Width(6), "Ctrl");
    Key(img, kLeft + kKeyPitch * 5 / 2, kBottomTop, Width(6), "Alt");
    Key(img, kLeft + kKeyPitch * 4, kBottomTop, Width(28));
    Key(img, kLeft + kKeyPitch * 11, kBottomTop, Width(6), "Alt");
    Key(img, kLeft + kKeyPitch * 27 / 2, kBottomTop, Width(6), "Ctrl");
    return img;
}
