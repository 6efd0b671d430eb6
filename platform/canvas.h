// A picture drawn by code: an RGBA image painted in local units (y up), anti-aliased.
//
// The canvas covers a local rectangle (a Sprite's bounds()); shapes are given in those
// units and land on the pixels that rectangle maps to. Everything blends source-over.
// Coverage of circles, ellipses, rectangles, lines, rings and arcs comes from their signed
// distance; polygons are filled by a supersampled scanline.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math.h"

namespace eng {

class Canvas {
public:
    // area: the local rectangle the image covers. A size below one pixel becomes one.
    Canvas(int widthPx, int heightPx, Rect area);

    int width() const { return width_; }
    int height() const { return height_; }
    const Rect& area() const { return area_; }
    // Straight alpha, R,G,B,A bytes, row 0 = the TOP of the image.
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }
    std::vector<std::uint8_t> takeRgba() { return std::move(rgba_); }  // the canvas is empty after
    // Local units per pixel (the larger of the two axes when they differ).
    float pixelSize() const { return pixelSize_; }

    // The pixel that holds a local point (column from the left, row from the top).
    Vec2 toPixel(Vec2 local) const;
    // Colour of one pixel (0..1), transparent outside the image.
    Color pixel(int x, int y) const;

    void clear(Color c = {0, 0, 0, 0});
    void circle(Vec2 centre, float radius, Color c);
    void ellipse(Vec2 centre, Vec2 radii, Color c, float degrees = 0);
    void rect(Rect r, Color c, float cornerRadius = 0);
    // A simple polygon, non-zero fill; may be concave.
    void polygon(const std::vector<Vec2>& points, Color c);
    // Several outlines filled together with the non-zero rule (holes wind the other way).
    void polygons(const std::vector<std::vector<Vec2>>& contours, Color c);
    void line(Vec2 a, Vec2 b, float width, Color c);  // round caps
    // Round joins and caps; overlapping parts are painted once.
    void polyline(const std::vector<Vec2>& points, float width, Color c, bool closed = false);
    void ring(Vec2 centre, float radius, float width, Color c);
    // Counter-clockwise from fromDeg to toDeg (0 = +x), round caps.
    void arc(Vec2 centre, float radius, float width, float fromDeg, float toDeg, Color c);
    void gradientRect(Rect r, Color bottom, Color top, float cornerRadius = 0);
    // A disc shading from `inner` at the centre to `outer` at the rim.
    void radialGradient(Vec2 centre, float radius, Color inner, Color outer);
    void bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float width, Color c);  // cubic stroke
    // A filled closed cubic outline: each segment is start, control, control (the next
    // segment's start ends it; the last one returns to the first point).
    void bezierShape(const std::vector<Vec2>& points, Color c);

    // Gives fully transparent pixels the colour of their visible neighbours, so a scaled
    // picture keeps no dark fringe. Alpha stays as it is.
    void bleedEdges();

    // The points of a cubic Bezier, flattened finely enough for this canvas.
    std::vector<Vec2> flattenCubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) const;

    // The reach of a shape along one row, in local x (used by the painters).
    struct RowSpan { float x0, x1, in0, in1; };

private:
    struct Box { int x0, y0, x1, y1; bool empty() const { return x0 >= x1 || y0 >= y1; } };
    Box boxOf(float minX, float minY, float maxX, float maxY, float marginUnits) const;
    Vec2 centreOf(int px, int py) const;
    template <class Span, class Cov, class Shade> void fillBox(const Box& b, Span span, Cov cov, Shade shade);
    void strokeSegments(const std::vector<Vec2>& points, float width, Color c, bool closed);

    int width_, height_;
    Rect area_;
    float sx_, sy_;  // local units per pixel along x and y
    float pixelSize_;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace eng
