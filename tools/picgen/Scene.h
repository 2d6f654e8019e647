// Pictures described by shapes: each shape is a signed distance function
// (negative inside, in picture units), painted in layers with a fill colour
// and, optionally, an outline. The same description gives the small indexed
// pictures (one sample a pixel, a one-pixel outline) and the smooth true-
// colour icons of any size (several samples a pixel).
#pragma once

#include <functional>
#include <vector>

#include "Encoders.h"
#include "IndexedImage.h"

struct Vec {
    double x, y;
};

using Sdf = std::function<double(Vec)>;

Sdf Circle(Vec c, double r);
Sdf Ellipse(Vec c, double rx, double ry);
Sdf Capsule(Vec a, Vec b, double r);
Sdf Box(double x0, double y0, double x1, double y1, double radius = 0);
// A convex polygon, its corners in either turning direction.
Sdf ConvexPolygon(std::vector<Vec> pts);
// A stroke of half-width t along the circle of radius rad around c, from
// angle a0 to a1 (radians, y downwards: 0 is east, pi/2 south).
Sdf Arc(Vec c, double rad, double t, double a0, double a1);
Sdf Union(std::vector<Sdf> parts);
// A union whose seams are rounded over about k units (webbing between fingers).
Sdf SmoothUnion(std::vector<Sdf> parts, double k);
Sdf Intersect(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);
Sdf Translate(Sdf s, Vec d);

struct Layer {
    Sdf shape;
    std::uint8_t fill;
    bool outlined;
    std::uint8_t outline;
};

class Scene {
public:
    void Add(Sdf shape, std::uint8_t fill) { m_layers.push_back({std::move(shape), fill, false, 0}); }
    void AddOutlined(Sdf shape, std::uint8_t fill, std::uint8_t outline = kBlack)
    {
        m_layers.push_back({std::move(shape), fill, true, outline});
    }

    // One sample at each pixel centre, in the picture's units; outline
    // pixels are the shape's pixels with a pixel outside it within one unit
    // up, down, left or right (beyond the picture's edge counts as inside).
    // Pixels no layer covers keep img's content.
    void Paint(IndexedImage& img) const;
    // Like Paint on a picture of the scene's size (width × height units, at
    // the given scale) that starts transparent.
    IndexedImage RenderIcon(int width, int height, int scale = 1) const;
    // size × size pixels for width units of the scene, samples × samples a
    // pixel, outlines outlinePx pixels wide; uncovered pixels transparent.
    RgbaImage RenderSmooth(int size, double width, int samples, double outlinePx) const;

private:
    std::vector<Layer> m_layers;
};
