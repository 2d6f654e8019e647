/*
 * Builds shapes as functions from a point to a signed value, zero or less inside, and turns layers
 * of them into pixels. The combining functions wrap other shapes in a new one, so shapes can be
 * nested freely before they go into a layer. Paint takes one sample at each pixel's centre and
 * writes palette indices; RenderIcon runs it on a picture made transparent first; RenderSmooth
 * averages several samples into RGBA. In both ways of rendering, later layers cover earlier ones.
 */
#include "Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double Len(double x, double y)
{
    return std::sqrt(x * x + y * y);
}

}  // namespace

Sdf Circle(Vec c, double r)
{
    return [=](Vec p) { return Len(p.x - c.x, p.y - c.y) - r; };
}

Sdf Ellipse(Vec c, double rx, double ry)
{
    return [=](Vec p) {
        // k is 1 on the rim, so the sign is exact, but the size is only an estimate. With rx = 2
        // and ry = 4, a point 6 straight below the centre gives (1.5 - 1) × 2 = 1, though the rim
        // is 2 away.
        const double k = Len((p.x - c.x) / rx, (p.y - c.y) / ry);
        return (k - 1.0) * std::min(rx, ry);
    };
}

Sdf Capsule(Vec a, Vec b, double r)
{
    return [=](Vec p) {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double l2 = dx * dx + dy * dy;
        // When both ends coincide, t = 0 avoids a division by zero and the capsule becomes a
        // circle round a.
        double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        return Len(p.x - (a.x + t * dx), p.y - (a.y + t * dy)) - r;
    };
}

Sdf Box(double x0, double y0, double x1, double y1, double radius)
{
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    // The half sizes shrink by the radius here, and subtracting the radius from the distance grows
    // the box back with rounded corners.
    const double hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
    return [=](Vec p) {
        const double qx = std::abs(p.x - cx) - hx, qy = std::abs(p.y - cy) - hy;
        // The first term is the distance from outside and is zero within the shrunken box; the
        // second is the negative depth within it and zero outside.
        return Len(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
    };
}

Sdf ConvexPolygon(std::vector<Vec> pts)
{
    double area = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Vec& a = pts[i];
        const Vec& b = pts[(i + 1) % pts.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // The sum is twice the signed area. The edge test below needs it positive, so points listed
    // the other way round are reversed; (0,0), (1,0), (1,1), (0,1) gives +2 and stays.
    if (area < 0)
        std::reverse(pts.begin(), pts.end());
    return [pts](Vec p) {
        // Inside: the largest signed distance to an edge's line; outside: the
        // distance to the nearest edge segment.
        double inside = -1e9, outside = 1e9;
        bool out = false;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const Vec& a = pts[i];
            const Vec& b = pts[(i + 1) % pts.size()];
            const double ex = b.x - a.x, ey = b.y - a.y;
            // Neighbouring points must differ, the last and first included, because el is a
            // divisor below.
            const double el = Len(ex, ey);
            // Signed distance to the edge's line, positive on the outer side.
            const double d = ((p.x - a.x) * ey - (p.y - a.y) * ex) / el;
            inside = std::max(inside, d);
            // Being beyond a single edge line is enough to be outside, which holds only for convex
            // polygons.
            if (d > 0)
                out = true;
            double t = ((p.x - a.x) * ex + (p.y - a.y) * ey) / (el * el);
            t = std::clamp(t, 0.0, 1.0);
            outside = std::min(outside, Len(p.x - (a.x + t * ex), p.y - (a.y + t * ey)));
        }
        return out ? outside : inside;
    };
}

Sdf Arc(Vec c, double rad, double t, double a0, double a1)
{
    const Vec e0 = {c.x + rad * std::cos(a0), c.y + rad * std::sin(a0)};
    const Vec e1 = {c.x + rad * std::cos(a1), c.y + rad * std::sin(a1)};
    return [=](Vec p) {
        // atan2 gives -π to π, so the angle is raised by full turns until it reaches a0. For an
        // arc from 1.15π to 1.85π, a point straight above the centre has -0.5π, which becomes 1.5π
        // and lies on the arc.
        double a = std::atan2(p.y - c.y, p.x - c.x);
        while (a < a0)
            a += 2 * std::numbers::pi;
        if (a <= a1)
            return std::abs(Len(p.x - c.x, p.y - c.y) - rad) - t;
        // Beyond the arc's angles the nearer end point counts, which gives the stroke round ends.
        return std::min(Len(p.x - e0.x, p.y - e0.y), Len(p.x - e1.x, p.y - e1.y)) - t;
    };
}

Sdf Union(std::vector<Sdf> parts)
{
    return [parts](Vec p) {
        // With no parts this value remains, so an empty union covers nothing.
        double d = 1e9;
        for (const Sdf& s : parts)
            d = std::min(d, s(p));
        return d;
    };
}

Sdf SmoothUnion(std::vector<Sdf> parts, double k)
{
    return [parts, k](Vec p) {
        double d = 1e9;
        for (const Sdf& s : parts) {
            const double e = s(p);
            // h is 1 where both distances are equal and 0 once they differ by k or more, so the
            // first part passes unchanged. With k = 5, a point 1 away from two parts gets 1 - 5/4
            // = -0.25 and fills the joint. k must be above zero.
            const double h = std::max(k - std::abs(d - e), 0.0) / k;
            d = std::min(d, e) - h * h * k / 4;
        }
        return d;
    };
}

Sdf Intersect(Sdf a, Sdf b)
{
    return [=](Vec p) { return std::max(a(p), b(p)); };
}

Sdf Subtract(Sdf a, Sdf b)
{
    // Negating b swaps its inside and outside, leaving the part of a that b does not cover.
    return [=](Vec p) { return std::max(a(p), -b(p)); };
}

Sdf Translate(Sdf s, Vec d)
{
    return [=](Vec p) { return s({p.x - d.x, p.y - d.y}); };
}

void Scene::Paint(IndexedImage& img) const
{
    const int w = img.Width(), h = img.Height(), scale = img.Scale();
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(w) * h);
    for (const Layer& layer : m_layers) {
        // The mask is completed before any pixel is painted, since edge() looks at neighbours in
        // all four directions. Centres are converted to units: at scale 2, pixel 5 is sampled at
        // 5.5 / 2 = 2.75.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                mask[static_cast<std::size_t>(y) * w + x] =
                    layer.shape({(x + 0.5) / scale, (y + 0.5) / scale}) <= 0 ? 1 : 0;
        auto in = [&](int x, int y) {
            // Beyond the picture counts as inside, so a shape that runs off the border gets no
            // outline along it.
            if (x < 0 || y < 0 || x >= w || y >= h)
                return true;
            return mask[static_cast<std::size_t>(y) * w + x] != 0;
        };
        // An outline one unit wide: a pixel with a pixel outside the shape
        // within one unit straight up, down, left or right.
        auto edge = [&](int x, int y) {
            for (int d = 1; d <= scale; ++d)
                if (!in(x - d, y) || !in(x + d, y) || !in(x, y - d) || !in(x, y + d))
                    return true;
            return false;
        };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!in(x, y))
                    continue;
                img.SetPixel(x, y, layer.outlined && edge(x, y) ? layer.outline : layer.fill);
                // A painted pixel becomes opaque; RenderIcon relies on this to cut the scene out
                // of its transparent ground.
                img.SetPixelTransparent(x, y, false);
            }
    }
}

IndexedImage Scene::RenderIcon(int width, int height, int scale) const
{
    IndexedImage img(width, height, kBlack, scale);
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x)
            img.SetPixelTransparent(x, y, true);
    Paint(img);
    return img;
}

RgbaImage Scene::RenderSmooth(int size, double width, int samples, double outlinePx) const
{
    RgbaImage out;
    out.width = out.height = size;
    out.rgba.resize(static_cast<std::size_t>(size) * size * 4);
    const double unit = width / size;  // scene units a pixel
    // The outline's width is given in output pixels but compared with distances in units: 2 pixels
    // at 0.5 units each make a band of 1.
    const double band = outlinePx * unit;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    // Samples sit at the centres of equal subcells, at 0.25 and 0.75 of a pixel
                    // when samples is 2.
                    const Vec p = {(x + (sx + 0.5) / samples) * unit, (y + (sy + 0.5) / samples) * unit};
                    // Stays -1 where no layer covers the sample, which then adds to neither colour
                    // nor alpha.
                    int colour = -1;
                    for (const Layer& layer : m_layers) {
                        const double d = layer.shape(p);
                        if (d <= 0)
                            colour = layer.outlined && d > -band ? layer.outline : layer.fill;
                    }
                    if (colour >= 0) {
                        r += kPalette[colour].r;
                        g += kPalette[colour].g;
                        b += kPalette[colour].b;
                        a += 1;
                    }
                }
            std::uint8_t* px = &out.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            // Colour is averaged over the covered samples alone, so edges do not darken, and alpha
            // carries the coverage: 8 of 16 samples give 127.5, rounded to 128. An uncovered pixel
            // keeps the zeros from resize.
            if (a > 0) {
                px[0] = static_cast<std::uint8_t>(std::lround(r / a));
                px[1] = static_cast<std::uint8_t>(std::lround(g / a));
                px[2] = static_cast<std::uint8_t>(std::lround(b / a));
            }
            px[3] = static_cast<std::uint8_t>(std::lround(255.0 * a / (samples * samples)));
        }
    return out;
}
