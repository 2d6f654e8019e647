// The picture generator: draws every picture of the program and writes it
// into the given directory as .bmp and .ico files, each also at twice its
// size for screens of twice the density (name@2x.bmp, name@2x.ico), the
// application icon also as PNG files for the desktop, and an enlarged
// preview of each picture.
// The output depends on nothing but this program: every run gives the same
// bytes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Encoders.h"
#include "Pictures.h"

namespace {

bool Write(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "picgen: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: picgen <picture dir> <icon dir> <preview dir>\n");
        return 2;
    }
    const std::filesystem::path pictures = argv[1], icons = argv[2], preview = argv[3];
    std::error_code ec;
    for (const auto& dir : {pictures, icons, preview})
        std::filesystem::create_directories(dir, ec);

    struct Bitmap {
        const char* name;
        IndexedImage img;
        IndexedImage img2x;
        bool rle;
    };
    const Bitmap bitmaps[] = {
        {"keyboard", DrawKeyboard(), DrawKeyboard(2), true},
        {"keycap", DrawKeyCap(), DrawKeyCap(2), false},
        {"keycap_down", DrawKeyCapDown(), DrawKeyCapDown(2), false},
        {"hands", DrawHands(), DrawHands(2), true},
        {"arrow_green", DrawArrow(kGreen), DrawArrow(kGreen, 2), false},
        {"arrow_red", DrawArrow(kRed), DrawArrow(kRed, 2), false},
    };
    struct Icon {
        const char* name;
        Scene scene;
    };
    const Icon iconScenes[] = {
        {"app", AppIconScene()},
        {"face_straight", FaceScene(Face::Straight)},
        {"face_smile", FaceScene(Face::Smile)},
        {"face_laugh", FaceScene(Face::Laugh)},
    };

    bool ok = true;
    for (const Bitmap& b : bitmaps) {
        ok &= Write(pictures / (std::string(b.name) + ".bmp"), EncodeBmp(b.img, b.rle));
        ok &= Write(preview / (std::string(b.name) + ".png"), EncodePng(ToRgba(b.img, b.img.Width() > 100 ? 3 : 8)));
        ok &= Write(pictures / (std::string(b.name) + "@2x.bmp"), EncodeBmp(b.img2x, b.rle));
        ok &= Write(preview / (std::string(b.name) + "@2x.png"), EncodePng(ToRgba(b.img2x, b.img.Width() > 100 ? 1 : 4)));
    }
    for (const Icon& i : iconScenes) {
        const IndexedImage img = i.scene.RenderIcon(32, 32);
        ok &= Write(pictures / (std::string(i.name) + ".ico"), EncodeIco(img));
        ok &= Write(preview / (std::string(i.name) + ".png"), EncodePng(ToRgba(img, 8)));
        const IndexedImage img2x = i.scene.RenderIcon(32, 32, 2);
        ok &= Write(pictures / (std::string(i.name) + "@2x.ico"), EncodeIco(img2x));
        ok &= Write(preview / (std::string(i.name) + "@2x.png"), EncodePng(ToRgba(img2x, 4)));
    }
    // All the small pictures side by side, for a person to look at.
    IndexedImage sheet(4 * 34 + 2 * 17 + 2 * 20 + 2, 34, kLightGrey);
    int x = 1;
    for (const Icon& i : iconScenes) {
        IndexedImage img = i.scene.RenderIcon(32, 32);
        for (int yy = 0; yy < 32; ++yy)
            for (int xx = 0; xx < 32; ++xx)
                if (img.Transparent(xx, yy))
                    img.SetPixel(xx, yy, kLightGrey);
        sheet.Blit(img, x, 1);
        x += 34;
    }
    for (int i = 1; i < 5; ++i) {
        const IndexedImage& img = bitmaps[i < 3 ? i + 3 : i - 2].img;
        sheet.Blit(img, x, 1);
        x += img.Width() + 2;
    }
    ok &= Write(preview / "sheet.png", EncodePng(ToRgba(sheet, 4)));
    for (int size : {32, 48, 64, 128}) {
        const double outline = 1.0 + (size - 32) / 64.0;
        ok &= Write(icons / ("vostrel-" + std::to_string(size) + ".png"),
                    EncodePng(iconScenes[0].scene.RenderSmooth(size, 32, 4, outline)));
    }
    return ok ? 0 : 1;
}
