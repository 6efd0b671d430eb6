#include "art/chetire.h"

#include <cmath>
#include <tuple>

#include "art/draw.h"
#include "art/landscape.h"
#include "art/nomera.h"
#include "art/picture.h"

using namespace eng;

namespace art::chetire {
namespace {

const Vec2 kPond{0.8f, -3.0f};
const Vec2 kPondR{6.7f, 1.65f};
const Vec2 kPad{3.4f, -3.0f};

const Color kPad1 = Color::hex(0x4caf50), kPad2 = Color::hex(0x2e7d32);
const Color kWood = Color::hex(0xb07a45), kWoodDark = Color::hex(0x7a4f2a);
const Color kInkLine = Color::hex(0x3a3f55);

// Staff lines, from the sheet's middle: the bottom one and the gap between them.
constexpr float kLineBottom = -0.55f, kGap = 0.44f;
constexpr float kStaffLeft = -3.0f, kStaffRight = 3.0f;

// A lily pad: a green disc seen from the side, a notch cut to its middle.
void paintPad(Canvas& c, Vec2 at, Vec2 r, float notchDeg) {
    std::vector<Vec2> pts;
    const float gap = 0.35f, a0 = notchDeg * kPi / 180;
    pts.push_back(at);
    for (int i = 0; i <= 40; ++i) {
        float a = a0 + gap / 2 + (2 * kPi - gap) * float(i) / 40.f;
        pts.push_back({at.x + r.x * std::cos(a), at.y + r.y * std::sin(a)});
    }
    c.ellipse({at.x, at.y - 0.05f}, {r.x * 1.04f, r.y * 1.2f}, {0.1f, 0.3f, 0.45f, 0.35f});
    c.polygon(pts, kPad2);
    for (Vec2& p : pts) p = at + (p - at) * 0.9f;
    c.polygon(pts, kPad1);
    for (int i = 0; i < 5; ++i) {
        float a = a0 + gap + (2 * kPi - 2 * gap) * (float(i) + 0.5f) / 5.f;
        c.line(at, {at.x + 0.8f * r.x * std::cos(a), at.y + 0.8f * r.y * std::sin(a)}, 0.025f, withAlpha(kPad2, 0.6f));
    }
}

// A water lily: white petals round a yellow heart.
void paintLily(Canvas& c, Vec2 at, float k) {
    for (int i = 0; i < 7; ++i) {
        float a = kPi * (0.05f + 0.9f * float(i) / 6.f);
        c.ellipse({at.x + 0.22f * k * std::cos(a), at.y + 0.12f * k * std::sin(a) + 0.06f * k}, {0.16f * k, 0.07f * k},
                  Color::hex(0xfbe3ef), a * 180 / kPi);
    }
    for (int i = 0; i < 5; ++i) {
        float a = kPi * (0.2f + 0.6f * float(i) / 4.f);
        c.ellipse({at.x + 0.12f * k * std::cos(a), at.y + 0.1f * k * std::sin(a) + 0.12f * k}, {0.11f * k, 0.05f * k},
                  Color::hex(0xffffff), a * 180 / kPi);
    }
    c.circle({at.x, at.y + 0.1f * k}, 0.07f * k, Color::hex(0xffd23f));
}

// Reeds and a bulrush or two growing from `foot`.
void paintReeds(Canvas& c, Vec2 foot, float k, int n, unsigned salt) {
    for (int i = 0; i < n; ++i) {
        float u = float((i * 37 + int(salt) * 11) % 17) / 17.f;
        float x = foot.x + (float(i) - float(n - 1) / 2) * 0.22f * k;
        float h = (1.4f + 0.9f * u) * k;
        float lean = (u - 0.5f) * 0.5f * k;
        Color g = i % 2 ? Color::hex(0x5a9e3a) : Color::hex(0x6fb548);
        c.bezier({x, foot.y}, {x, foot.y + h * 0.5f}, {x + lean * 0.5f, foot.y + h * 0.8f}, {x + lean, foot.y + h}, 0.07f * k, g);
        if (i % 3 == 1) {
            Vec2 top{x + lean * 0.9f, foot.y + h * 0.9f};
            c.ellipse({top.x, top.y - 0.12f * k}, {0.08f * k, 0.22f * k}, Color::hex(0x7a4a26), lean * 12);
            c.line(top, {top.x + lean * 0.1f, top.y + 0.25f * k}, 0.03f * k, Color::hex(0x5a9e3a));
        }
    }
}

float staffLine(int i) { return kLineBottom + kGap * float(i); }

// A point on the Catmull-Rom curve through p1 and p2 (p0 and p3 steer it), at t in 0..1.
Vec2 catmull(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

// A treble clef in one stroke, its spiral round the G line at `at`; `gap` is the staff's.
void paintClef(Canvas& c, Vec2 at, float gap) {
    // In gaps from the G line: the tail's curl, up the stem to the loop on top, down across
    // to the belly and round into the spiral.
    const Vec2 path[] = {{-0.3f, -1.75f}, {-0.05f, -2.05f}, {0.25f, -1.7f}, {0.15f, -0.6f}, {0.05f, 1.2f},
                         {0.05f, 2.6f},   {0.3f, 3.5f},     {0.22f, 4.1f},  {-0.05f, 4.0f}, {-0.25f, 3.3f},
                         {-0.35f, 2.5f},  {-0.75f, 1.5f},   {-0.85f, 0.5f}, {-0.55f, -0.45f}, {0.2f, -0.7f},
                         {0.75f, -0.2f},  {0.72f, 0.55f},   {0.25f, 0.85f}, {-0.22f, 0.55f}, {-0.2f, 0.05f},
                         {0.1f, -0.1f}};
    const int n = int(sizeof path / sizeof path[0]);
    auto point = [&](int i) {
        i = i < 0 ? 0 : (i >= n ? n - 1 : i);
        return Vec2{at.x + path[i].x * gap, at.y + path[i].y * gap};
    };
    std::vector<Vec2> line;
    for (int i = 0; i + 1 < n; ++i)
        for (int k = 0; k < 8; ++k) line.push_back(catmull(point(i - 1), point(i), point(i + 1), point(i + 2), float(k) / 8.f));
    line.push_back(point(n - 1));
    c.polyline(line, 0.085f, kInkLine);
    c.circle(point(0), 0.11f, kInkLine);
}

}  // namespace

Vec2 lilyPad() { return kPad; }

Vec2 notePlace(int i) {
    const float xs[4] = {-1.35f, -0.05f, 1.25f, 2.5f};
    i = i < 0 ? 0 : (i > 3 ? 3 : i);
    // do on a ledger line below the staff, then one step up each.
    return {xs[i], kLineBottom - kGap + kGap / 2 * float(i)};
}

std::vector<SpritePtr> background(Vec2 size) {
    const float ground = -0.7f;
    Landscape l = numberCountry(size, ground);
    l.hills[0].trees.at = {-11.2f, -8.4f, -6.6f, 8.9f, 11.0f};
    l.ground->flowers = 0.22f;
    l.ground->clear = 0.9f;
    return withSunAbove(tiled("chetire:fon", size, [=](Canvas& c) {
        paintLandscape(c, l);
        // The pond, with a grassy rim and a darker deep part.
        c.ellipse({kPond.x, kPond.y + 0.05f}, {kPondR.x + 0.3f, kPondR.y + 0.22f}, Color::hex(0x5aa83c));
        c.ellipse(kPond, {kPondR.x + 0.1f, kPondR.y + 0.08f}, Color::hex(0xa4dd8a));
        c.ellipse(kPond, kPondR, Color::hex(0x4fb3e8));
        c.ellipse({kPond.x + 0.3f, kPond.y - 0.3f}, {kPondR.x * 0.8f, kPondR.y * 0.62f}, Color::hex(0x3d9fd9));
        c.ellipse({kPond.x + 0.5f, kPond.y - 0.45f}, {kPondR.x * 0.5f, kPondR.y * 0.36f}, Color::hex(0x338dc9));
        for (auto [x, y, r] : {std::tuple{-3.6f, -2.3f, 0.45f}, std::tuple{-0.8f, -3.9f, 0.5f}, std::tuple{1.2f, -2.1f, 0.35f},
                               std::tuple{5.6f, -3.5f, 0.4f}})
            c.arc({x, y}, r, 0.05f, 25, 155, {1, 1, 1, 0.55f});
        // Lily pads, the frog's the biggest.
        paintPad(c, {-4.3f, -3.5f}, {0.75f, 0.22f}, 300);
        paintPad(c, {-2.0f, -2.2f}, {0.55f, 0.16f}, 240);
        paintPad(c, {0.6f, -3.9f}, {0.7f, 0.2f}, 280);
        paintPad(c, {6.2f, -2.4f}, {0.6f, 0.17f}, 250);
        paintPad(c, kPad, {1.5f, 0.42f}, 285);
        softShadow(c, {kPad.x - 0.1f, kPad.y + 0.04f}, {1.05f, 0.17f}, 0.35f, Color::hex(0x1b4d1e));  // the frog sits here
        paintLily(c, {-4.1f, -3.45f}, 1.0f);
        paintLily(c, {0.85f, -3.85f}, 0.9f);
        paintLily(c, {6.4f, -2.35f}, 0.85f);
        // Reeds on both banks and at the far edge.
        paintReeds(c, {-6.2f, -2.4f}, 1.0f, 7, 1);
        paintReeds(c, {-5.2f, -1.6f}, 0.8f, 4, 2);
        paintReeds(c, {7.6f, -2.6f}, 1.0f, 7, 3);
        paintReeds(c, {6.4f, -1.5f}, 0.75f, 4, 4);
        paintReeds(c, {-9.5f, -1.2f}, 0.9f, 5, 5);
        paintReeds(c, {10.2f, -1.4f}, 0.9f, 5, 6);
        // Grass tufts along the front bank.
        for (float x = -12.5f; x < 13; x += 1.3f) paintTuft(c, {x, -4.75f + 0.1f * std::sin(x * 1.7f)}, 1.0f);
    }), "chetire:fon", l);
}

SpritePtr stand() {
    const Vec2 size{kSheet.x + 0.4f, kSheet.y + 2.2f};
    const float h = kSheet.y / 2, w = kSheet.x / 2;
    return painted("chetire:stand", size, [=](Canvas& c) {
        // Legs and the rail under the sheet.
        float low = -h - 1.85f;
        c.line({-0.1f, -h}, {-1.2f, low}, 0.14f, kWoodDark);
        c.line({0.1f, -h}, {1.2f, low}, 0.14f, kWoodDark);
        c.line({0, -h}, {0, low + 0.2f}, 0.16f, kWood);
        c.rect({-w - 0.05f, -h - 0.22f, kSheet.x + 0.1f, 0.2f}, kWoodDark, 0.05f);
        softShadow(c, {0, low + 0.05f}, {1.5f, 0.15f}, 0.25f);
        // The sheet, a little curled at its corners.
        c.rect({-w + 0.06f, -h - 0.06f, kSheet.x, kSheet.y}, {0, 0, 0, 0.18f}, 0.12f);
        c.rect({-w, -h, kSheet.x, kSheet.y}, Color::hex(0xd9cfb8), 0.12f);
        c.rect({-w + 0.04f, -h + 0.04f, kSheet.x - 0.08f, kSheet.y - 0.08f}, Color::hex(0xfffbef), 0.1f);
        for (int i = 0; i < 5; ++i) c.line({kStaffLeft, staffLine(i)}, {kStaffRight, staffLine(i)}, 0.04f, kInkLine);
        c.line({kStaffLeft, staffLine(0)}, {kStaffLeft, staffLine(4)}, 0.05f, kInkLine);
        c.line({kStaffRight, staffLine(0)}, {kStaffRight, staffLine(4)}, 0.05f, kInkLine);
        c.line({kStaffRight - 0.14f, staffLine(0)}, {kStaffRight - 0.14f, staffLine(4)}, 0.05f, kInkLine);
        paintClef(c, {kStaffLeft + 0.55f, staffLine(1) + 0.05f}, kGap * 0.78f);
        // The ledger line of do.
        Vec2 d = notePlace(0);
        c.line({d.x - 0.42f, d.y}, {d.x + 0.42f, d.y}, 0.04f, kInkLine);
    }, {0.5f, (h + 2.0f) / size.y});
}

SpritePtr note() {
    // The head about (0, 0), the stem up on its right.
    const Vec2 size{0.9f, 1.75f};
    return painted("chetire:nota", size, [](Canvas& c) {
        c.ellipse({0, 0}, {0.29f, 0.21f}, Color::white(), 22);
        c.rect({0.21f, 0.02f, 0.07f, 1.3f}, Color::white(), 0.03f);
    }, {0.4f, 0.3f / 1.75f});
}

}  // namespace art::chetire
