// The cast's one hand: the pieces every animal is drawn from, so outline weight, shading,
// eyes, cheeks and noses are the same on each of them.
//
// A Pen paints a figure in its own units: the figure stands in a box one unit high, x from
// -aspect/2 to aspect/2 and y from 0 (the ground) to 1, placed about a picture's middle.
// Every part is outlined a shade darker than its fill (as the cut-out characters are),
// lit from the upper left with a soft sheen and shaded low on the right.
//
//   Pen p(c, o, s);                                  // the picture's canvas, middle, size
//   p.blob({0, 0.3f}, {0.25f, 0.25f}, kFur);         // an outlined ellipse
//   p.eyes({0, 0.68f}, 0.11f, 0.055f);               // the cast's eyes, 0.11 apart each side
#pragma once

#include <vector>

#include "art/draw.h"
#include "platform/canvas.h"

namespace art::cast {

// The ink of eyes and noses, and the blush of cheeks.
inline constexpr eng::Color kEyeInk{0.17f, 0.11f, 0.13f, 1};
inline constexpr eng::Color kBlush{0.98f, 0.55f, 0.6f, 0.55f};
inline constexpr eng::Color kNosePink{0.93f, 0.52f, 0.6f, 1};
// A part's outline: its fill, darker.
eng::Color outlineOf(eng::Color fill);

class Pen {
public:
    // Paints in a picture `size` across and high whose middle is `o`.
    Pen(eng::Canvas& c, eng::Vec2 o, eng::Vec2 size);
    // Paints a cut-out character's part in the part's own units (about its pivot), with the
    // outline a whole figure `figureHeight` high gets.
    static Pen part(eng::Canvas& c, float figureHeight);

    eng::Canvas& canvas() { return c_; }
    eng::Vec2 at(eng::Vec2 p) const;  // a figure point on the canvas
    float len(float v) const { return v * k_; }
    float rim() const { return rim_; }  // the outline's width, in figure units

    // ---- outlined shapes ----
    void blob(eng::Vec2 at, eng::Vec2 radii, eng::Color fill, float degrees = 0);
    void ball(eng::Vec2 at, float r, eng::Color fill) { blob(at, {r, r}, fill); }
    void shape(const std::vector<eng::Vec2>& points, eng::Color fill);  // a polygon
    // A closed smooth outline through the points (a Catmull-Rom loop).
    void smooth(const std::vector<eng::Vec2>& points, eng::Color fill);
    void limb(eng::Vec2 from, eng::Vec2 to, float width, eng::Color fill);  // a rounded stroke
    void tube(const std::vector<eng::Vec2>& points, float width, eng::Color fill);  // a bent one (tails)
    // Balls of one colour outlined as one (wool, clouds, combs).
    void cloud(const std::vector<eng::Vec2>& centres, float r, eng::Color fill);
    // ---- unoutlined ----
    void patch(eng::Vec2 at, eng::Vec2 radii, eng::Color fill, float degrees = 0);
    void smoothPatch(const std::vector<eng::Vec2>& points, eng::Color fill);
    void stroke(const std::vector<eng::Vec2>& points, float width, eng::Color c);
    void arc(eng::Vec2 centre, float r, float width, float fromDeg, float toDeg, eng::Color c);
    // Light from the upper left: a sheen on the part about `at`, a shade along its lower right.
    void sheen(eng::Vec2 at, eng::Vec2 radii);
    void shade(eng::Vec2 at, eng::Vec2 radii, eng::Color fill);

    // ---- the face ----
    // Two eyes `apart` each side of `mid`, radius r: dark with two glints.
    void eyes(eng::Vec2 mid, float apart, float r);
    void eye(eng::Vec2 at, float r);
    void shutEyes(eng::Vec2 mid, float apart, float r);  // happy arcs
    void cheeks(eng::Vec2 mid, float apart, float r);
    void nose(eng::Vec2 at, eng::Vec2 radii, eng::Color c = kEyeInk);  // with a glint
    void smile(eng::Vec2 at, float r, eng::Color c = kEyeInk);  // a small "w" mouth
    void grin(eng::Vec2 at, float r, eng::Color c = kEyeInk);   // one wide arc
    void whiskers(eng::Vec2 mid, float apart, eng::Color c);
    // ---- ears ----
    void roundEar(eng::Vec2 at, float r, eng::Color fur, eng::Color inner);
    void pointedEar(eng::Vec2 base, float width, eng::Vec2 tip, eng::Color fur, eng::Color inner);
    void longEar(eng::Vec2 base, float length, float width, float degrees, eng::Color fur, eng::Color inner);
    // ---- the common sitting pose ----
    // Feet, body with a belly and two little arms; the head comes after it.
    void sittingBody(eng::Color fur, eng::Color belly, float width = 0.25f, float height = 0.25f);
    void head(eng::Vec2 at, eng::Vec2 radii, eng::Color fur);  // outlined, with its sheen
    void groundShadow(float width);

private:
    Pen(eng::Canvas& c, eng::Vec2 o, float k, float rim) : c_(c), o_(o), k_(k), rim_(rim) {}
    eng::Canvas& c_;
    eng::Vec2 o_;
    float k_;
    float rim_;
};

// The cast's eye, open or shut, on a cut-out part's canvas in its own units.
void eye(eng::Canvas& c, eng::Vec2 at, float r);
void shutEye(eng::Canvas& c, eng::Vec2 at, float r);

}  // namespace art::cast
