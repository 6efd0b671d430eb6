#include "platform/canvas.h"

#include <gtest/gtest.h>

using eng::Canvas;
using eng::Color;
using eng::Rect;
using eng::Vec2;

namespace {

const Color kRed{1, 0, 0, 1};

// A 100x100 canvas over the local square -1..1.
Canvas square() { return Canvas(100, 100, Rect{-1, -1, 2, 2}); }

float alphaAt(const Canvas& c, Vec2 local) {
    Vec2 p = c.toPixel(local);
    return c.pixel(int(p.x), int(p.y)).a;
}

}  // namespace

TEST(Canvas, GeometryAndRowZeroIsTop) {
    Canvas c(40, 20, Rect{0, 0, 4, 2});
    EXPECT_EQ(c.width(), 40);
    EXPECT_EQ(c.height(), 20);
    EXPECT_EQ(c.rgba().size(), 40u * 20u * 4u);
    EXPECT_FLOAT_EQ(c.pixelSize(), 0.1f);
    // A bar along the top of the local area lands in the first rows of the image.
    c.rect({0, 1.5f, 4, 0.5f}, kRed);
    EXPECT_EQ(c.rgba()[3], 255);                                  // row 0
    EXPECT_EQ(c.rgba()[(19 * 40) * 4 + 3], 0);                    // last row
    EXPECT_FLOAT_EQ(c.pixel(5, 4).a, 1.f);
    EXPECT_FLOAT_EQ(c.pixel(5, 5).a, 0.f);
}

TEST(Canvas, DegenerateSizesAreSafe) {
    Canvas c(0, -3, Rect{0, 0, 0, 0});
    EXPECT_EQ(c.width(), 1);
    EXPECT_EQ(c.height(), 1);
    c.circle({0, 0}, 10, kRed);
    c.polygon({}, kRed);
    c.polygon({{0, 0}, {1, 1}}, kRed);
    c.polyline({}, 1, kRed);
    c.line({0, 0}, {0, 0}, 0, kRed);
    c.arc({0, 0}, 1, 1, 0, 0, kRed);
    c.bezierShape({{0, 0}}, kRed);
    c.circle({1e30f, 1e30f}, 1e30f, kRed);
    EXPECT_EQ(c.rgba().size(), 4u);
}

TEST(Canvas, CircleCentreEdgeAndCorner) {
    Canvas c = square();
    c.circle({0, 0}, 0.5f, kRed);
    Color centre = c.pixel(50, 50);
    EXPECT_FLOAT_EQ(centre.r, 1.f);
    EXPECT_FLOAT_EQ(centre.g, 0.f);
    EXPECT_FLOAT_EQ(centre.a, 1.f);
    EXPECT_EQ(c.pixel(0, 0).a, 0.f);
    EXPECT_EQ(c.pixel(99, 99).a, 0.f);
    // The rim passes through pixels partly covered, all the way round.
    int partial = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            float a = c.pixel(x, y).a;
            if (a > 0.05f && a < 0.95f) ++partial;
        }
    EXPECT_GE(partial, 60);
    // A pixel straddling the rim along the horizontal axis: its centre sits on the edge.
    Canvas d(10, 10, Rect{0, 0, 10, 10});
    d.circle({0, 5.5f}, 3.5f, kRed);  // rim at x = 3.5, the centre of column 3
    EXPECT_NEAR(d.pixel(3, 4).a, 0.5f, 0.05f);
}

TEST(Canvas, SourceOverBlending) {
    Canvas c = square();
    c.clear({0, 0, 1, 1});
    c.rect({-1, -1, 2, 2}, {1, 0, 0, 0.5f});
    Color p = c.pixel(10, 10);
    EXPECT_NEAR(p.r, 0.5f, 0.01f);
    EXPECT_NEAR(p.b, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(p.a, 1.f);
    // Over transparency the colour stays straight and the alpha is the source's.
    Canvas t = square();
    t.rect({-1, -1, 2, 2}, {0, 1, 0, 0.5f});
    t.rect({-1, -1, 2, 2}, {0, 1, 0, 0.5f});
    EXPECT_NEAR(t.pixel(10, 10).g, 1.f, 0.01f);
    EXPECT_NEAR(t.pixel(10, 10).a, 0.75f, 0.01f);
}

TEST(Canvas, ConcavePolygonFill) {
    Canvas c = square();
    // A "U": the notch in the middle stays empty.
    c.polygon({{-0.8f, -0.8f}, {0.8f, -0.8f}, {0.8f, 0.8f}, {0.4f, 0.8f}, {0.4f, -0.2f}, {-0.4f, -0.2f},
               {-0.4f, 0.8f}, {-0.8f, 0.8f}},
              kRed);
    EXPECT_FLOAT_EQ(alphaAt(c, {-0.6f, 0.5f}), 1.f);
    EXPECT_FLOAT_EQ(alphaAt(c, {0.6f, 0.5f}), 1.f);
    EXPECT_FLOAT_EQ(alphaAt(c, {0, -0.5f}), 1.f);
    EXPECT_FLOAT_EQ(alphaAt(c, {0, 0.5f}), 0.f);
    EXPECT_FLOAT_EQ(alphaAt(c, {0, 0.95f}), 0.f);
    // A slanted edge leaves graded pixels along it.
    Canvas t = square();
    t.polygon({{-0.9f, -0.9f}, {0.9f, -0.9f}, {-0.9f, 0.7f}}, kRed);
    int partial = 0;
    for (int x = 0; x < 100; ++x) {
        float a = t.pixel(x, 40).a;
        if (a > 0.05f && a < 0.95f) ++partial;
    }
    EXPECT_GE(partial, 1);
    // Orientation does not matter; the non-zero rule fills a doubly-wound star's centre.
    Canvas s = square();
    std::vector<Vec2> star;
    for (int i = 0; i < 5; ++i) {
        float a = 3.14159265f / 2 + float(i) * 2 * 2 * 3.14159265f / 5;
        star.push_back({0.9f * std::cos(a), 0.9f * std::sin(a)});
    }
    s.polygon(star, kRed);
    EXPECT_FLOAT_EQ(alphaAt(s, {0, 0}), 1.f);
}

TEST(Canvas, ContoursWithHole) {
    Canvas c = square();
    c.polygons({{{-0.9f, -0.9f}, {0.9f, -0.9f}, {0.9f, 0.9f}, {-0.9f, 0.9f}},
                {{-0.3f, -0.3f}, {-0.3f, 0.3f}, {0.3f, 0.3f}, {0.3f, -0.3f}}},
               kRed);
    EXPECT_FLOAT_EQ(alphaAt(c, {0.6f, 0}), 1.f);
    EXPECT_FLOAT_EQ(alphaAt(c, {0, 0}), 0.f);
}

TEST(Canvas, StrokesAndRings) {
    Canvas c = square();
    c.line({-0.8f, 0}, {0.8f, 0}, 0.2f, kRed);
    EXPECT_FLOAT_EQ(alphaAt(c, {0, 0}), 1.f);
    EXPECT_FLOAT_EQ(alphaAt(c, {0.85f, 0}), 1.f);  // round cap
    EXPECT_FLOAT_EQ(alphaAt(c, {0, 0.3f}), 0.f);

    // Overlapping parts of a translucent polyline are painted once.
    Canvas p = square();
    p.polyline({{-0.8f, -0.5f}, {0, 0.5f}, {0.8f, -0.5f}}, 0.2f, {0, 0, 1, 0.5f});
    EXPECT_NEAR(alphaAt(p, {0, 0.5f}), 0.5f, 0.02f);

    Canvas r = square();
    r.ring({0, 0}, 0.5f, 0.1f, kRed);
    EXPECT_FLOAT_EQ(alphaAt(r, {0.5f, 0}), 1.f);
    EXPECT_FLOAT_EQ(alphaAt(r, {0, 0}), 0.f);

    Canvas a = square();
    a.arc({0, 0}, 0.5f, 0.1f, 0, 90, kRed);  // the upper right quarter
    EXPECT_FLOAT_EQ(alphaAt(a, {0.354f, 0.354f}), 1.f);
    EXPECT_FLOAT_EQ(alphaAt(a, {-0.354f, -0.354f}), 0.f);
    EXPECT_FLOAT_EQ(alphaAt(a, {-0.5f, 0}), 0.f);

    Canvas b = square();
    b.bezier({-0.8f, 0}, {-0.3f, 0.8f}, {0.3f, -0.8f}, {0.8f, 0}, 0.1f, kRed);
    EXPECT_FLOAT_EQ(alphaAt(b, {-0.8f, 0}), 1.f);
    EXPECT_FLOAT_EQ(alphaAt(b, {0, 0}), 1.f);  // the S passes through the middle
    EXPECT_FLOAT_EQ(alphaAt(b, {0, 0.7f}), 0.f);
}

TEST(Canvas, EllipseAndRoundedRect) {
    Canvas e = square();
    e.ellipse({0, 0}, {0.8f, 0.2f}, kRed, 90);  // standing up after the turn
    EXPECT_FLOAT_EQ(alphaAt(e, {0, 0.7f}), 1.f);
    EXPECT_FLOAT_EQ(alphaAt(e, {0.7f, 0}), 0.f);

    Canvas r = square();
    r.rect({-0.8f, -0.8f, 1.6f, 1.6f}, kRed, 0.4f);
    EXPECT_FLOAT_EQ(alphaAt(r, {0, 0}), 1.f);
    EXPECT_FLOAT_EQ(alphaAt(r, {0.78f, 0}), 1.f);
    EXPECT_FLOAT_EQ(alphaAt(r, {0.78f, 0.78f}), 0.f);  // the rounded corner is cut
}

TEST(Canvas, Gradients) {
    Canvas c = square();
    c.gradientRect({-1, -1, 2, 2}, {0, 0, 0, 1}, {1, 1, 1, 1});
    EXPECT_LT(c.pixel(50, 98).r, 0.05f);
    EXPECT_GT(c.pixel(50, 1).r, 0.95f);
    EXPECT_NEAR(c.pixel(50, 50).r, 0.5f, 0.03f);

    Canvas r = square();
    r.radialGradient({0, 0}, 1, {1, 1, 1, 1}, {0, 0, 0, 1});
    EXPECT_GT(r.pixel(50, 50).r, 0.95f);
    EXPECT_NEAR(alphaAt(r, {0.5f, 0}), 1.f, 1e-6f);
    EXPECT_NEAR(r.pixel(75, 50).r, 0.5f, 0.05f);
    EXPECT_EQ(r.pixel(0, 0).a, 0.f);
}

TEST(Canvas, BleedColoursTransparentNeighbours) {
    Canvas c(8, 8, Rect{0, 0, 8, 8});
    c.rect({2, 2, 4, 4}, {0, 1, 0, 1});
    c.bleedEdges();
    Color beside = c.pixel(1, 3);
    EXPECT_EQ(beside.a, 0.f);
    EXPECT_FLOAT_EQ(beside.g, 1.f);
    EXPECT_EQ(c.pixel(7, 7).g, 0.f);  // far from the picture
}
