// The icons, 32 × 32 units: three faces and the application's hand pressing
// a key.
#include <numbers>

#include "Pictures.h"

namespace {

constexpr double kPi = std::numbers::pi;

}  // namespace

Scene FaceScene(Face face)
{
    Scene s;
    s.AddOutlined(Circle({16, 16}, 15), kYellow);
    switch (face) {
    case Face::Straight:
        s.Add(Ellipse({11, 12.5}, 1.9, 2.9), kBlack);
        s.Add(Ellipse({21, 12.5}, 1.9, 2.9), kBlack);
        s.Add(Capsule({10.5, 22}, {21.5, 22}, 1.0), kBlack);
        break;
    case Face::Smile:
        s.Add(Ellipse({11, 12.5}, 1.9, 2.9), kBlack);
        s.Add(Ellipse({21, 12.5}, 1.9, 2.9), kBlack);
        s.Add(Arc({16, 15}, 8, 1.0, 0.2 * kPi, 0.8 * kPi), kBlack);
        break;
    case Face::Laugh:
        // Eyes shut with laughter, mouth wide open.
        s.Add(Arc({11, 13}, 3, 1.0, 1.15 * kPi, 1.85 * kPi), kBlack);
        s.Add(Arc({21, 13}, 3, 1.0, 1.15 * kPi, 1.85 * kPi), kBlack);
        s.AddOutlined(Intersect(Circle({16, 17}, 9.5), Box(0, 17.5, 32, 32)), kRed);
        break;
    }
    return s;
}

Scene AppIconScene()
{
    Scene s;
    // The key seen from above and in front: dark sides, a light top face
    // with a highlight along its upper edge.
    s.AddOutlined(Box(2.5, 20.5, 29.5, 31.0, 2.5), kDarkGrey);
    s.Add(Box(5.5, 21.5, 26.5, 28.0, 1.5), kLightGrey);
    s.Add(Box(6.0, 21.5, 26.0, 22.6), kWhite);
    // The hand from above, pointing down: the back of the hand, the thumb
    // along its side, three curled fingers and the forefinger pressing the key.
    s.AddOutlined(Box(8.5, 5.0, 26.5, 15.5, 3.0), kWhite);
    s.AddOutlined(Capsule({7.5, 8.5}, {9.5, 15.5}, 2.4), kWhite);
    for (int k = 0; k < 3; ++k)
        s.AddOutlined(Box(15.0 + 3.8 * k, 11.0, 18.8 + 3.8 * k, 19.5 - k, 1.8), kWhite);
    s.AddOutlined(Capsule({12.5, 11.5}, {12.5, 24.0}, 2.5), kWhite);
    // The red sleeve leaving the picture at the top, with a darker cuff.
    s.AddOutlined(Box(10.5, -2.0, 25.5, 6.5, 1), kRed);
    s.AddOutlined(Box(9.5, 4.5, 26.5, 7.5, 1), kDarkRed);
    return s;
}
