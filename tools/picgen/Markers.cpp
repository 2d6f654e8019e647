// The small pictures: the two key caps and the two arrows.
#include "Pictures.h"

IndexedImage DrawKeyCap(int scale)
{
    IndexedImage img(kKeySize, kKeySize, kYellow, scale);
    DrawRaisedKey(img, 0, 0, kKeySize, kKeySize, kYellow, kDarkYellow);
    return img;
}

IndexedImage DrawKeyCapDown(int scale)
{
    IndexedImage img(kKeySize, kKeySize, kDarkYellow, scale);
    img.HLine(0, kKeySize - 1, 0, kBlack);
    img.VLine(0, 0, kKeySize - 1, kBlack);
    return img;
}

// Shaft and head; the point is the bottom middle pixel (7, 15).
IndexedImage DrawArrow(std::uint8_t colour, int scale)
{
    IndexedImage img(15, 16, kLightGrey, scale);
    Scene scene;
    scene.AddOutlined(Union({Box(4.5, 0, 10.5, 8.5), ConvexPolygon({{0.5, 7.5}, {14.5, 7.5}, {7.5, 15.9}})}), colour);
    scene.Paint(img);
    return img;
}
