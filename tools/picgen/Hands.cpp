// Two open hands seen from above, fingers up, white with a black outline on
// light grey. Each finger is a rounded stroke whose tip is the fingertip
// point; the palm, the thumb and the fingers flow into each other.
#include <cmath>
#include <numbers>

#include "Pictures.h"

namespace {

constexpr int kWidth = 234;
constexpr int kHeight = 150;
constexpr double kDeg = std::numbers::pi / 180;

struct Finger {
    double radius;
    double lean;    // degrees; positive: the base lies to the right of the tip
    double length;  // from the centre of the tip to the base
};

// Little, ring, middle and index finger and thumb of the left hand; the
// right hand mirrors them.
constexpr Finger kLeftHand[5] = {
    {5.5, 20, 42},
    {6.5, 9, 52},
    {6.5, 0, 58},
    {6.5, -9, 52},
    {7.5, -42, 50},
};

// The finger as a stroke: its tip circle touches the fingertip point from
// below, so that the point is the top middle pixel of the finger.
Sdf FingerShape(PixelPoint tip, const Finger& f, int side)
{
    const Vec top = {tip.x + 0.5, tip.y + f.radius};
    const double lean = f.lean * side * kDeg;
    const Vec base = {top.x + f.length * std::sin(lean), top.y + f.length * std::cos(lean)};
    return Capsule(top, base, f.radius);
}

// side 1: the left hand (fingers 1 to 5); side -1: the right hand, mirrored.
Sdf HandShape(int side)
{
    const double axis = kWidth / 2.0 - 0.5;  // between the two hands
    auto X = [&](double x) { return side > 0 ? x : 2 * axis - x; };
    std::vector<Sdf> parts;
    for (int i = 0; i < 5; ++i) {
        const PixelPoint tip = kFingertips[side > 0 ? i : 9 - i];
        parts.push_back(FingerShape(tip, kLeftHand[i], side));
    }
    // The back of the hand down to the wrist, which leaves the picture.
    parts.push_back(ConvexPolygon({{X(22), 96}, {X(32), 84}, {X(66), 84}, {X(73), 96},
                                   {X(75), 124}, {X(70), 151}, {X(32), 151}, {X(22), 124}}));
    // The ball of the thumb.
    parts.push_back(Ellipse({X(68), 124}, 9, 14));
    return SmoothUnion(parts, 5);
}

// The nail near the tip of a finger, drawn as a light line on the white.
Sdf NailShape(PixelPoint tip, const Finger& f, int side)
{
    const double lean = f.lean * side * kDeg;
    const Vec dir = {std::sin(lean), std::cos(lean)};
    const Vec top = {tip.x + 0.5 + dir.x * (f.radius - 1.5), tip.y + f.radius + dir.y * (f.radius - 1.5)};
    const Vec end = {top.x + dir.x * 4.5, top.y + dir.y * 4.5};
    return Capsule(top, end, f.radius - 3.0);
}

}  // namespace

IndexedImage DrawHands(int scale)
{
    IndexedImage img(kWidth, kHeight, kLightGrey, scale);
    Scene scene;
    scene.AddOutlined(HandShape(1), kWhite);
    scene.AddOutlined(HandShape(-1), kWhite);
    for (int i = 0; i < 10; ++i) {
        const int side = i < 5 ? 1 : -1;
        scene.AddOutlined(NailShape(kFingertips[i], kLeftHand[i < 5 ? i : 9 - i], side), kWhite, kLightGrey);
    }
    scene.Paint(img);
    return img;
}
