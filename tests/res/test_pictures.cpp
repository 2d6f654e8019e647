// The pictures as the framework finds them: their headers, palette and
// compression, decoded back to pixels; the fingertips of the hands and the
// letter keys of the keyboard where the displays expect them; and the
// embedded bytes equal to what the picture generator draws, run after run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BmpReader.h"
#include "framework/afxres.h"
#include "res/resource.h"

namespace {

// The standard 16-colour palette, in its usual order.
const std::uint32_t kStandardPalette[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
enum : std::uint8_t { kBlack = 0, kDarkYellow = 3, kLightGrey = 7, kDarkGrey = 8, kRed = 9, kGreen = 10, kYellow = 11, kWhite = 15 };

// The bitmap, or its twin at twice the size (scale 2).
DecodedPicture Bitmap(UINT id, int scale = 1)
{
    DecodedPicture pic;
    const BinaryResource* r = scale == 2 ? AfxFindBitmap2x(id) : AfxFindBitmap(id);
    if (!r) {
        ADD_FAILURE() << "no bitmap " << id;
        return pic;
    }
    std::string error;
    EXPECT_TRUE(ReadBmp(r->data, r->size, &pic, &error)) << "bitmap " << id << ": " << error;
    return pic;
}

DecodedPicture Icon(UINT id)
{
    DecodedPicture pic;
    const BinaryResource* r = AfxFindIcon(id);
    if (!r) {
        ADD_FAILURE() << "no icon " << id;
        return pic;
    }
    std::string error;
    EXPECT_TRUE(ReadIco(r->data, r->size, &pic, &error)) << "icon " << id << ": " << error;
    return pic;
}

void ExpectStandardPalette(const DecodedPicture& pic)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(pic.palette[i], kStandardPalette[i]) << "palette entry " << i;
}

TEST(Pictures, BitmapsHeadersPaletteAndCompression)
{
    const struct {
        UINT id;
        int width, height;
        std::uint32_t compression;  // 2: BI_RLE4, 0: BI_RGB
    } bitmaps[] = {
        {IDB_KEYBOARD, 313, 149, 2},     {IDB_KEYCAP, 18, 18, 0},         {IDB_KEYCAP_DOWN, 18, 18, 0},
        {IDB_HANDS, 234, 150, 2},        {IDB_FINGER_MARKER, 15, 16, 0}, {IDB_SHIFT_MARKER, 15, 16, 0},
    };
    for (const auto& b : bitmaps) {
        SCOPED_TRACE("bitmap " + std::to_string(b.id));
        const DecodedPicture pic = Bitmap(b.id);
        EXPECT_EQ(pic.width, b.width);
        EXPECT_EQ(pic.height, b.height);
        EXPECT_EQ(pic.bitCount, 4);
        EXPECT_EQ(pic.compression, b.compression);
        ExpectStandardPalette(pic);
    }
}

// What each small picture shows, pixel by pixel where it matters: the cap's
// black shadow at its right and bottom, the pressed cap's black line at its
// top and left, each arrow's colour and its point at the bottom middle.
TEST(Pictures, KeyCapsAndArrows)
{
    const DecodedPicture up = Bitmap(IDB_KEYCAP);
    const DecodedPicture down = Bitmap(IDB_KEYCAP_DOWN);
    ASSERT_EQ(up.width, 18);
    ASSERT_EQ(down.width, 18);
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(up.At(17, i), kBlack);
        EXPECT_EQ(up.At(i, 17), kBlack);
        EXPECT_EQ(down.At(0, i), kBlack);
        EXPECT_EQ(down.At(i, 0), kBlack);
    }
    for (int y = 2; y < 16; ++y)
        for (int x = 2; x < 16; ++x) {
            EXPECT_EQ(up.At(x, y), kYellow);
            EXPECT_EQ(down.At(x, y), kDarkYellow);
        }

    const struct {
        UINT id;
        std::uint8_t colour;
    } arrows[] = {{IDB_FINGER_MARKER, kGreen}, {IDB_SHIFT_MARKER, kRed}};
    for (const auto& a : arrows) {
        const DecodedPicture pic = Bitmap(a.id);
        ASSERT_EQ(pic.width, 15);
        EXPECT_EQ(pic.At(7, 8), a.colour) << a.id;
        EXPECT_NE(pic.At(7, 15), kLightGrey) << "point of arrow " << a.id;
        EXPECT_EQ(pic.At(0, 15), kLightGrey);
        EXPECT_EQ(pic.At(14, 15), kLightGrey);
        EXPECT_EQ(pic.At(0, 0), kLightGrey);
    }
}

struct Point {
    int x, y;
};

std::vector<Point> Fingertips()
{
    const char* s = AfxFindStringUtf8(IDS_FINGERTIPS);
    std::vector<int> n;
    for (std::string tok; s && *s; ++s) {
        if (*s == ',' || *s == ';')
            continue;
        tok.clear();
        while (*s && *s != ',' && *s != ';')
            tok += *s++;
        n.push_back(std::atoi(tok.c_str()));
        if (!*s)
            break;
    }
    std::vector<Point> pts;
    for (std::size_t i = 0; i + 1 < n.size(); i += 2)
        pts.push_back({n[i], n[i + 1]});
    return pts;
}

// Each fingertip point is the top pixel of a finger, and the 15 × 16 patch
// that an arrow covers above it is bare ground, so that an arrow never cuts
// into a neighbouring finger; in the picture at twice the size each point
// and patch are twice as far and as large.
TEST(Pictures, HandsHaveAFingertipAtEveryPoint)
{
    const std::vector<Point> tips = Fingertips();
    ASSERT_EQ(tips.size(), 10u);
    for (int s : {1, 2}) {
        SCOPED_TRACE("scale " + std::to_string(s));
        const DecodedPicture hands = Bitmap(IDB_HANDS, s);
        ASSERT_EQ(hands.width, 234 * s);
        ASSERT_EQ(hands.height, 150 * s);
        const std::uint8_t ground = hands.At(0, 0);
        EXPECT_EQ(ground, kLightGrey);
        for (std::size_t f = 0; f < tips.size(); ++f) {
            const Point p = {tips[f].x * s, tips[f].y * s};
            SCOPED_TRACE("finger " + std::to_string(f + 1));
            EXPECT_NE(hands.At(p.x, p.y), ground);
            EXPECT_EQ(hands.At(p.x, p.y - 1), ground);
            EXPECT_NE(hands.At(p.x, p.y + 3 * s), ground);
            for (int y = p.y - 16 * s; y < p.y; ++y)
                for (int x = p.x - 7 * s; x < p.x + 8 * s; ++x)
                    ASSERT_EQ(hands.At(x, y), ground) << "arrow patch at " << x << "," << y;
        }
        // The hands are white with a black outline.
        EXPECT_EQ(hands.At(tips[2].x * s, (tips[2].y + 20) * s), kWhite);
        EXPECT_EQ(hands.At(tips[2].x * s, tips[2].y * s), kBlack);
    }
}

// Every letter key of the three rows lies exactly under its rectangle: the
// key's light top-left and black bottom-right edges on the rectangle's
// corners, and a blank face of one colour inside; at twice the size, under
// the rectangle twice as large.
TEST(Pictures, KeyboardLetterKeysUnderTheirRectangles)
{
    const int rowLeft[3] = {37, 42, 52}, rowTop[3] = {57, 77, 97}, keys[3] = {10, 9, 7};
    for (int s : {1, 2}) {
        SCOPED_TRACE("scale " + std::to_string(s));
        const DecodedPicture kb = Bitmap(IDB_KEYBOARD, s);
        ASSERT_EQ(kb.width, 313 * s);
        const std::uint8_t face = kb.At((rowLeft[0] + 9) * s, (rowTop[0] + 9) * s);
        EXPECT_EQ(face, kLightGrey);
        const int last = 18 * s - 1;
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < keys[r]; ++k) {
                const int x = (rowLeft[r] + 20 * k) * s, y = rowTop[r] * s;
                SCOPED_TRACE("row " + std::to_string(r) + " key " + std::to_string(k));
                EXPECT_EQ(kb.At(x, y), kWhite);
                EXPECT_EQ(kb.At(x + last, y + last), kBlack);
                EXPECT_EQ(kb.At(x + last, y), kBlack);
                EXPECT_EQ(kb.At(x, y + last), kBlack);
                EXPECT_NE(kb.At(x - 1, y + 9 * s), face) << "gap before the key";
                EXPECT_NE(kb.At(x + last + 1, y + 9 * s), face) << "gap after the key";
                for (int yy = y + 2 * s; yy < y + 16 * s; ++yy)
                    for (int xx = x + 2 * s; xx < x + 16 * s; ++xx)
                        ASSERT_EQ(kb.At(xx, yy), face) << xx << "," << yy;
            }
    }
}

TEST(Pictures, IconsAreThirtyTwoSquareWithMasks)
{
    const UINT ids[] = {IDR_MAINFRAME, IDI_MOOD1, IDI_MOOD2, IDI_MOOD3};
    std::vector<DecodedPicture> icons;
    for (UINT id : ids) {
        SCOPED_TRACE("icon " + std::to_string(id));
        icons.push_back(Icon(id));
        const DecodedPicture& ico = icons.back();
        ASSERT_EQ(ico.width, 32);
        ASSERT_EQ(ico.height, 32);
        ExpectStandardPalette(ico);
        EXPECT_TRUE(ico.IsTransparent(0, 31));
        EXPECT_FALSE(ico.IsTransparent(16, 24));
    }
    auto count = [](const DecodedPicture& p, std::uint8_t c) {
        int n = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                n += !p.IsTransparent(x, y) && p.At(x, y) == c;
        return n;
    };
    // The hand in its red sleeve over a grey key.
    EXPECT_GT(count(icons[0], kRed), 10);
    EXPECT_GT(count(icons[0], kWhite), 30);
    EXPECT_GT(count(icons[0], kLightGrey) + count(icons[0], kDarkGrey), 30);
    // Three yellow faces; only the laughing one has a red mouth.
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(icons[i].At(16, 5), kYellow) << ids[i];
        EXPECT_EQ(count(icons[i], kRed) > 0, i == 3) << ids[i];
    }
    EXPECT_NE(icons[1].pixels, icons[2].pixels);
}

std::vector<unsigned char> ReadFile(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program holds exactly what the generator draws, and the generator
// draws the same bytes every time.
TEST(Pictures, EmbeddedBytesAreTheGeneratorsAndRepeatable)
{
    const std::filesystem::path tool = std::filesystem::path(TUTOR_BIN_DIR) / ".." / "tools" / "tutor_picgen";
    ASSERT_TRUE(std::filesystem::exists(tool)) << tool;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tutor_res_pictures";
    std::filesystem::remove_all(dir);
    const struct {
        bool icon;
        UINT id;
        const char* file;
    } files[] = {
        {false, IDB_KEYBOARD, "keyboard.bmp"},        {false, IDB_KEYCAP, "keycap.bmp"},
        {false, IDB_KEYCAP_DOWN, "keycap_down.bmp"},  {false, IDB_HANDS, "hands.bmp"},
        {false, IDB_FINGER_MARKER, "arrow_green.bmp"}, {false, IDB_SHIFT_MARKER, "arrow_red.bmp"},
        {true, IDR_MAINFRAME, "app.ico"},             {true, IDI_MOOD1, "face_straight.ico"},
        {true, IDI_MOOD2, "face_smile.ico"},          {true, IDI_MOOD3, "face_laugh.ico"},
    };
    const auto embedded = [](bool icon, UINT id, bool twice) {
        return twice ? (icon ? AfxFindIcon2x(id) : AfxFindBitmap2x(id)) : (icon ? AfxFindIcon(id) : AfxFindBitmap(id));
    };
    for (const char* run : {"a", "b"}) {
        const std::string cmd = "\"" + tool.string() + "\" \"" + (dir / run / "p").string() + "\" \"" +
                                (dir / run / "i").string() + "\" \"" + (dir / run / "v").string() + "\"";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    for (const auto& f : files)
        for (bool twice : {false, true}) {
            std::string file = f.file;
            if (twice)
                file.insert(file.rfind('.'), "@2x");
            SCOPED_TRACE(file);
            const BinaryResource* r = embedded(f.icon, f.id, twice);
            ASSERT_NE(r, nullptr);
            const std::vector<unsigned char> bytes(r->data, r->data + r->size);
            EXPECT_EQ(ReadFile(dir / "a" / "p" / file), bytes);
            EXPECT_EQ(ReadFile(dir / "b" / "p" / file), bytes);
        }
    for (int size : {32, 48, 64, 128}) {
        const std::string name = "vostrel-" + std::to_string(size) + ".png";
        const std::vector<unsigned char> png = ReadFile(dir / "a" / "i" / name);
        ASSERT_GT(png.size(), 33u) << name;
        EXPECT_EQ(png, ReadFile(dir / "b" / "i" / name)) << name;
        EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
        // IHDR: width and height, big-endian.
        EXPECT_EQ((png[16] << 24) | (png[17] << 16) | (png[18] << 8) | png[19], size);
        EXPECT_EQ((png[20] << 24) | (png[21] << 16) | (png[22] << 8) | png[23], size);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
