// The copybook's content: the ten digits as a teacher writes them (strokes in the order
// and direction children are taught), the pictures that count them, and the painters of
// the page, the ink, the guide under it, the number markers, the glow and the circle.
#pragma once

#include <string>
#include <vector>

#include "platform/render.h"

namespace art::propisi {

// One stroke of a digit, in the digit's units: 4 high, y from -2 (bottom) to 2 (top).
struct Stroke {
    enum Kind { Line, Arc } kind = Line;
    eng::Vec2 from, to;            // a line, from where it starts
    eng::Vec2 centre, radii;       // an arc of an ellipse around `centre`
    float fromDeg = 0;             // where the arc starts (0 = right, counter-clockwise)
    float sweepDeg = 0;            // how far it turns; below 0 clockwise
    bool clockwise() const { return sweepDeg < 0; }
};

struct Digit {
    int number = 0;
    std::vector<Stroke> strokes;   // in the order they are traced
};

// The digits 1 to 10 in order.
const std::vector<Digit>& digits();

// A stroke's centre line from its start in its direction: a point every `step` units or so
// (a line gives its two ends).
std::vector<eng::Vec2> strokePoints(const Stroke& s, float step = 0.12f);

constexpr float kInkWidth = 0.52f;
constexpr float kGuideWidth = 0.9f;
eng::Color inkColour(int strokeIndex);

// What the circle beside digit N shows: `copies` of the picture `icon` (the art set's name).
struct CountPicture {
    const char* icon;
    int copies;
};
const std::vector<CountPicture>& countPictures();  // entry N - 1 for digit N
// Where `copies` pictures stand in a circle of `diameter`: x, y and the picture's size in z.
std::vector<eng::Vec3> picturePlaces(int copies, float diameter);

// The painters. Points are in the picture's own units around its middle.
eng::SpritePtr ink(const std::string& key, const std::vector<eng::Vec2>& points, eng::Vec2 size, eng::Color colour);
eng::SpritePtr guide(const std::string& key, const std::vector<eng::Vec2>& points, eng::Vec2 size);
eng::SpritePtr marker(int number, eng::Color colour, float diameter);  // a disc with the stroke's number
eng::SpritePtr glow(float diameter);
eng::SpritePtr circlePlate(float diameter, eng::Color rim);
eng::SpritePtr paper(eng::Vec2 size);  // squared copybook paper; tiles of it join seamlessly
constexpr float kPaperSquare = 0.5f;
// The tracing hand, pointing up; its origin at the fingertip.
eng::SpritePtr hand(float size);
// A round button with an arrow to the right (or left).
eng::SpritePtr sideArrow(float size, bool right);

}  // namespace art::propisi
