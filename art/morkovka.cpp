/*
 * Draws a carrot cut into interlocking pieces, along with its meadow, board, pale dashed outline
 * and whole form. The shape comes from halfWidth and the heights in kCuts: cutPath turns a height
 * into a knobbed cut, and pieceOutline joins cuts and sides into a ring. Neighbours take their
 * common edge from the same cutPath, so they fit together. The outline and the whole carrot pivot
 * on the carrot's origin and a piece on its pieceMiddle, so a piece placed at pieceMiddle(n) from
 * the outline's origin covers its own slot.
 */
#include "art/morkovka.h"

#include <algorithm>
#include <cmath>

#include "art/draw.h"
#include "art/landscape.h"
#include "art/picture.h"

using namespace eng;

namespace art::morkovka {
namespace {

// Cut heights from the top down. pieceSpan takes neighbouring values as the two ends of a piece,
// so they must keep falling and stay between kTop and kTip.
const float kCuts[kPieces - 1] = {1.3f, -0.45f, -2.2f};
const float kCap = 0.38f;  // the height of the rounded top above the shoulder line

const Color kOrange = Color::hex(0xf77f00);
const Color kOrangeLight = Color::hex(0xffa94d);
const Color kOrangeDark = Color::hex(0xe05a00);
const Color kRidge = Color::hex(0xc84b00);
const Color kRind = Color::hex(0x8f3b0a);
const Color kLeaf = Color::hex(0x52b788);
const Color kLeafDark = Color::hex(0x2d6a4f);

// A cut across at height c, left to right, with a round knob hanging from the piece above.
std::vector<Vec2> cutPath(float c) {
    float w = halfWidth(c);
    // The knob shrinks with the body, so it stays inside the sides where the carrot is thin. With
    // r = 0.34 the neck is 0.374 wide, the circle's radius is about 0.33 and the knob ends about
    // 0.6 below the cut.
    float r = std::min(0.34f, 0.5f * w), a = 0.55f * r;
    Vec2 q{0, c - 0.8f * r};
    float radius = std::sqrt(a * a + 0.64f * r * r);
    // The circle passes through both neck corners. The extra full turn takes the angle from about
    // 125 degrees, through 270 at the bottom, to about 415; without it the arc would go over the
    // top.
    float from = std::atan2(0.8f * r, -a), to = std::atan2(0.8f * r, a) + 2 * kPi;
    std::vector<Vec2> pts{{-w, c}, {-a, c}};
    const int n = 20;
    for (int i = 1; i < n; ++i) {
        float t = from + (to - from) * float(i) / float(n);
        pts.push_back({q.x + radius * std::cos(t), q.y + radius * std::sin(t)});
    }
    pts.push_back({a, c});
    pts.push_back({w, c});
    return pts;
}

// One side of the body from y0 down to y1 (side -1 left, +1 right), both ends included.
void side(std::vector<Vec2>& pts, float s, float y0, float y1) {
    // y0 may also lie below y1: right sides are walked upwards, which keeps a ring going in one
    // direction.
    const int n = 14;
    for (int i = 0; i <= n; ++i) {
        float y = y0 + (y1 - y0) * float(i) / float(n);
        pts.push_back({s * halfWidth(y), y});
    }
}

// Starts and ends at kHalfTop on the shoulder line, the width halfWidth gives there, so it meets
// the sides without a step.
void cap(std::vector<Vec2>& pts) {  // right to left over the top
    for (int i = 0; i <= 16; ++i) {
        float t = kPi * float(i) / 16;
        pts.push_back({kHalfTop * std::cos(t), kTop + kCap * std::sin(t)});
    }
}

std::vector<Vec2> bodyOutline() {
    std::vector<Vec2> pts;
    cap(pts);
    // The width is 0 at kTip, so both sides stop 0.02 short and share one tip point. The ring ends
    // where the cap began; dashed closes nothing itself and needs that to go all the way round.
    side(pts, -1, kTop, kTip + 0.02f);
    pts.push_back({0, kTip});
    side(pts, 1, kTip + 0.02f, kTop);
    return pts;
}

std::vector<Vec2> shifted(std::vector<Vec2> pts, Vec2 by) {
    for (Vec2& p : pts) p = {p.x - by.x, p.y - by.y};
    return pts;
}

// The leaves over the top: three fronds of small leaflets.
void paintLeaves(Canvas& c, Vec2 o, Color leaf, Color line, bool rim = true) {
    // The stalks start 0.15 above the shoulder line, lower than the middle of the cap, so the body
    // must be painted after the leaves to cover their roots. Here o is added, while paintSkin
    // subtracts it.
    const struct { float x, lean, len; } fronds[] = {{-0.35f, -0.55f, 1.25f}, {0.05f, 0.05f, kLeaves}, {0.4f, 0.6f, 1.2f}};
    for (const auto& f : fronds) {
        Vec2 a{o.x + f.x, o.y + kTop + 0.15f}, b{a.x + f.lean, a.y + f.len};
        // Without a rim `line` goes unused and the leaf at the frond's end is left out too.
        if (rim) c.line(a, b, 0.16f, line);
        for (int k = 1; k <= 4; ++k) {
            float t = 0.25f + 0.19f * float(k - 1);
            Vec2 p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            float deg = std::atan2(b.y - a.y, b.x - a.x) * 180 / kPi;
            for (float s : {-1.f, 1.f}) {
                Vec2 at{p.x + s * 0.17f, p.y + 0.05f};
                if (rim) c.ellipse(at, {0.23f, 0.11f}, line, deg + s * 40);
                c.ellipse(at, {0.19f, 0.075f}, leaf, deg + s * 40);
            }
        }
        if (rim) outlinedEllipse(c, b, {0.13f, 0.2f}, leaf, line, 0.04f, std::atan2(b.y - a.y, b.x - a.x) * 180 / kPi - 90);
        c.line(a, b, 0.08f, leaf);
    }
}

// Shading and ridges of the body between y0 and y1, moved by -o.
void paintSkin(Canvas& c, Vec2 o, float y0, float y1) {
    std::vector<Vec2> light, shade;
    const int n = 12;
    // The strips keep 0.08 from both ends and stay off the thin tip. A span too short for them
    // gets no ridges either.
    float a = std::max(y0, kTip + 0.3f) + 0.08f, b = std::min(y1, kTop) - 0.08f;
    if (b <= a) return;
    for (int i = 0; i <= n; ++i) {
        float y = a + (b - a) * float(i) / float(n);
        light.push_back({-0.66f * halfWidth(y) - o.x, y - o.y});
        shade.push_back({0.55f * halfWidth(y) - o.x, y - o.y});
    }
    // Back up along the other edge, so each strip is a ring that doesn't cross itself.
    for (int i = n; i >= 0; --i) {
        float y = a + (b - a) * float(i) / float(n);
        light.push_back({-0.4f * halfWidth(y) - o.x, y - o.y});
        shade.push_back({0.86f * halfWidth(y) - o.x, y - o.y});
    }
    c.polygon(light, withAlpha(kOrangeLight, 0.85f));
    c.polygon(shade, withAlpha(kOrangeDark, 0.55f));
    // Ridges are counted from kTop, not from the piece's own top, and their side depends on y
    // alone, so a ridge falls in the same place on a piece as on the whole carrot.
    for (float y = kTop - 0.45f; y > kTip + 0.5f; y -= 0.62f) {
        // The wider margin below y1 clears the knob of the piece above.
        if (y < y0 + 0.12f || y > y1 - 0.62f) continue;
        float w = halfWidth(y), s = std::fmod(std::fabs(y * 3.1f), 2.f) < 1 ? 1.f : -1.f;
        c.line({s * 0.3f * w - o.x, y - o.y}, {s * 0.72f * w - o.x, y - 0.05f - o.y}, 0.05f, kRidge);
    }
}

void dashed(Canvas& c, const std::vector<Vec2>& pts, float width, Color colour, float dash, float gap) {
    // What is left of the current dash or gap carries over corners. With dash 0.22 and gap 0.14, a
    // first segment 0.5 long holds a dash, a gap and 0.14 of the next dash, leaving 0.08 for the
    // following segment.
    float left = dash;
    bool on = true;
    std::vector<Vec2> run{pts.front()};
    for (size_t i = 1; i < pts.size(); ++i) {
        Vec2 a = pts[i - 1], b = pts[i];
        float len = (b - a).length(), done = 0;
        while (len - done > left) {
            done += left;
            Vec2 p = a + (b - a) * (done / len);
            if (on) {
                run.push_back(p);
                c.polyline(run, width, colour);
            }
            run = {p};
            on = !on;
            left = on ? dash : gap;
        }
        left -= len - done;
        if (on) run.push_back(b);
        else run = {b};
    }
    // A dash cut short by the path's end is still drawn, but a lone point is not.
    if (on && run.size() > 1) c.polyline(run, width, colour);
}

Rect bounds(const std::vector<Vec2>& pts) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vec2 p : pts) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

// A picture of the carrot's units covering `area`, with its origin at `origin`.
SpritePtr paintedAt(const std::string& key, Rect area, Vec2 origin, std::function<void(Canvas&)> paint) {
    // The pivot is a fraction of the area: with the area starting at x = -1 and 4 wide, an origin
    // at 0 gives 0.25.
    Vec2 pivot{(origin.x - area.x) / area.width, (origin.y - area.y) / area.height};
    return painted(key, {area.width, area.height}, std::move(paint), pivot);
}

}  // namespace

float halfWidth(float y) {
    // Clamping keeps the root's argument from going negative and holds the width constant beyond
    // either end. A quarter of the way up, t = 0.25 gives 0.5 * 1.06 = 0.53 of kHalfTop.
    float t = std::clamp((y - kTip) / (kTop - kTip), 0.f, 1.f);
    // Full in the shoulders, narrowing ever faster towards the tip.
    return kHalfTop * std::pow(t, 0.5f) * (1.08f - 0.08f * t);
}

void pieceSpan(int n, float& y0, float& y1) {
    // The span runs from cut to cut; cap, leaves and knob reach outside it. Piece 2 spans 1.3 down
    // to -0.45.
    n = std::clamp(n, 1, kPieces);
    y1 = n == 1 ? kTop : kCuts[n - 2];
    y0 = n == kPieces ? kTip : kCuts[n - 1];
}

Vec2 pieceMiddle(int n) {
    float y0, y1;
    pieceSpan(n, y0, y1);
    // The tip's middle sits higher, where the piece is wide enough to hold.
    return {0, n == kPieces ? y1 - 0.4f * (y1 - y0) : (y0 + y1) / 2};
}

std::vector<Vec2> pieceOutline(int n) {
    n = std::clamp(n, 1, kPieces);
    float y0, y1;
    pieceSpan(n, y0, y1);
    std::vector<Vec2> pts;
    if (n == 1) {
        cap(pts);
    } else {
        // Walked backwards, right to left like the cap, so the knob of the piece above becomes
        // this one's socket.
        std::vector<Vec2> top = cutPath(y1);
        pts.insert(pts.end(), top.rbegin(), top.rend());
    }
    side(pts, -1, y1, n == kPieces ? y0 + 0.02f : y0);
    if (n == kPieces) {
        pts.push_back({0, kTip});
        side(pts, 1, y0 + 0.02f, y1);
    } else {
        std::vector<Vec2> bottom = cutPath(y0);
        // The cut's outer ends are dropped because the sides supply them.
        pts.insert(pts.end(), bottom.begin() + 1, bottom.end() - 1);
        side(pts, 1, y0, y1);
    }
    return pts;
}

std::vector<SpritePtr> background(Vec2 size) {
    Landscape l = meadow(size);
    l.sun = Sun{{6.4f, 3.6f}, 0.75f};
    l.ground->top = rolling(-0.6f, {{0.2f, 0.55f, 1.5f}});
    l.ground->flowers = 0.18f;
    l.seed = 9;
    // Both calls get the same name and l, so the sun continued above the picture matches the one
    // in it.
    return withSunAbove(tiled("morkovka", size, [l](Canvas& c) {
        paintLandscape(c, l);
        // A garden bed along the bottom, carrot tops in a row.
        c.ellipse({0, -4.6f}, {l.size.x / 2 - 0.5f, 0.9f}, Color::hex(0x8d5a3b));
        c.ellipse({0, -4.45f}, {l.size.x / 2 - 0.9f, 0.6f}, Color::hex(0xa0704e));
        // At a width of 20 the tops run from -8.8 to 8.75, fourteen in all. Only widths follow
        // `size`; the bed's heights are fixed.
        for (float x = -l.size.x / 2 + 1.2f; x < l.size.x / 2 - 1; x += 1.35f) {
            for (float s : {-1.f, 0.f, 1.f})
                c.ellipse({x + s * 0.14f, -4.05f + 0.05f * std::fabs(s)}, {0.07f, 0.28f}, Color::hex(0x40916c),
                          s * 25);
            c.ellipse({x, -4.32f}, {0.16f, 0.07f}, kOrange);
        }
    }), "morkovka", l);
}

SpritePtr board() {
    return painted("morkovka:board", {kBoard.x + 0.4f, kBoard.y + 0.4f}, [](Canvas& c) {
        float w = kBoard.x / 2, h = kBoard.y / 2;
        softShadow(c, {0.1f, -0.12f}, {w + 0.05f, h + 0.05f}, 0.25f);
        outlinedRect(c, {-w, -h, kBoard.x, kBoard.y}, Color::hex(0xdcb27c), Color::hex(0x8b5e34), 0.06f, 0.45f);
        c.rect({-w + 0.22f, -h + 0.22f, kBoard.x - 0.44f, kBoard.y - 0.44f}, Color::hex(0xe8c497), 0.3f);
        for (int i = 0; i < 9; ++i) {  // the grain
            float y = -h + 0.7f + float(i) * (kBoard.y - 1.4f) / 8;
            c.bezier({-w + 0.4f, y}, {-0.6f, y + 0.12f}, {0.6f, y - 0.12f}, {w - 0.4f, y + 0.05f}, 0.03f,
                     withAlpha(Color::hex(0xb88650), 0.5f));
        }
    });
}

SpritePtr piece(int n) {
    n = std::clamp(n, 1, kPieces);
    std::vector<Vec2> pts = pieceOutline(n);
    Vec2 mid = pieceMiddle(n);
    // Measured from the outline, since the knob hangs below the span.
    Rect area = bounds(pts);
    if (n == 1) area.height += kLeaves + 0.3f;
    area = {area.x - 0.15f, area.y - 0.15f, area.width + 0.3f, area.height + 0.3f};
    return paintedAt("morkovka:piece" + std::to_string(n), area, mid, [n, pts, mid](Canvas& c) {
        // The offsets have opposite signs on purpose: both move the carrot's units so that mid
        // lands on the pivot.
        if (n == 1) paintLeaves(c, {-mid.x, -mid.y}, kLeaf, kLeafDark);
        std::vector<Vec2> local = shifted(pts, mid);
        // The rim goes first, so the fill hides its inner half.
        c.polyline(local, 0.12f, kRind, true);
        c.polygon(local, kOrange);
        float y0, y1;
        pieceSpan(n, y0, y1);
        paintSkin(c, mid, y0, y1);
    });
}

SpritePtr outline() {
    std::vector<Vec2> body = bodyOutline();
    Rect area = bounds(body);
    area.height += kLeaves + 0.3f;
    area = {area.x - 0.2f, area.y - 0.2f, area.width + 0.4f, area.height + 0.4f};
    return paintedAt("morkovka:outline", area, {0, 0}, [body](Canvas& c) {
        paintLeaves(c, {0, 0}, Color::hex(0xc9dcc4), Color::hex(0xa8bfa3), false);
        c.polygon(body, Color::hex(0xf3d2ae));
        Color ink = withAlpha(Color::hex(0x9a5b2e), 0.85f);
        dashed(c, body, 0.07f, ink, 0.22f, 0.14f);
        // The cuts are open lines from the same cutPath as the pieces' edges.
        for (float y : kCuts) {
            std::vector<Vec2> cut = cutPath(y);
            dashed(c, cut, 0.06f, ink, 0.18f, 0.12f);
        }
    });
}

SpritePtr whole() {
    std::vector<Vec2> body = bodyOutline();
    Rect area = bounds(body);
    area.height += kLeaves + 0.3f;
    area = {area.x - 0.15f, area.y - 0.15f, area.width + 0.3f, area.height + 0.3f};
    return paintedAt("morkovka:whole", area, {0, 0}, [body](Canvas& c) {
        paintLeaves(c, {0, 0}, kLeaf, kLeafDark);
        c.polyline(body, 0.12f, kRind, true);
        c.polygon(body, kOrange);
        // A single span from tip to top, so the ridges that pieces leave out near their cuts
        // appear here.
        paintSkin(c, {0, 0}, kTip, kTop);
        c.ellipse({-0.45f, kTop - 0.05f}, {0.35f, 0.1f}, {1, 1, 1, 0.35f}, 8);
    });
}

}  // namespace art::morkovka
