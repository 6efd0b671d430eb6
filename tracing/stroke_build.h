// What a stroke is made of besides its ink, built from the points of its centre line: the
// body colliders that tell whether the finger is still on it, and the tracing hand's clip
// that shows how it is drawn.
#pragma once

#include <string>
#include <vector>

#include "platform/anim_clip.h"
#include "platform/object.h"
#include "platform/render.h"
#include "tracing/path.h"

namespace Propisi {

// How a stroke's object, ink and settings are laid out so that the controller's arithmetic
// follows the stroke's centre line, from its start in its direction.
struct StrokeSetup {
    eng::Vec2 position;              // of the stroke object, in the digit's units
    float rotation = 0;              // its z rotation, degrees
    eng::Vec2 size;                  // the ink's rectangle
    FillMethod fillMethod = FillMethod::Linear;
    ShapeType type = ShapeType::Vertical;
    bool flip = false;
    eng::FillMethod imageFill = eng::FillMethod::Vertical;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float radialAngleOffset = 0;
    float completeOffset = 0.85f;
    std::vector<eng::Vec2> local;    // the centre line in the stroke object's units
};

// A straight stroke from `from` to `to` (digit units) with ink `inkWidth` wide. A level
// stroke is a Horizontal one; any other is a Vertical one turned to its direction.
StrokeSetup StraightStroke(eng::Vec2 from, eng::Vec2 to, float inkWidth);
// A curve around `centre` along `points` (digit units; the polar angle must grow steadily
// one way), `clockwise` or not. The ink's fill origin is the quarter at least 8 degrees
// before the start; when that is far behind, the ink is turned and radialAngleOffset set so
// the ink is revealed right under the finger. A whole loop starts just past a quarter.
StrokeSetup CurvedStroke(eng::Vec2 centre, const std::vector<eng::Vec2>& points, bool clockwise, float inkWidth);
// Puts a layout on a stroke and its ink.
void ApplySetup(const StrokeSetup& setup, Path& path, eng::Image& ink);

// How far before its end a stroke counts as traced: 15% of it, at most this much.
constexpr float kFinishReach = 0.4f;

// The outline of a thick line along `points`: `halfWidth` to each side, with round ends.
// A simple polygon while the line turns gently and no tighter than `halfWidth`.
std::vector<eng::Vec2> ThickOutline(const std::vector<eng::Vec2>& points, float halfWidth);

// Splits a centre line into overlapping pieces that each turn at most `maxTurnDegrees`.
std::vector<std::vector<eng::Vec2>> SplitGently(const std::vector<eng::Vec2>& points, float maxTurnDegrees = 60);

// Polygon colliders under `stroke`, tagged "Collider", covering the line along `points`
// (in the stroke's local units) to `halfWidth` on each side. Returns how many were made.
int AddBodyColliders(eng::Object& stroke, const std::vector<eng::Vec2>& points, float halfWidth);

// The tracing hand on one stroke, looping: the part at `handPath` appears over
// points.front(), presses, moves along the points at `speed` units a second, lifts and
// fades. `points` are in the local units of the animated object.
eng::AnimClip TracingHandClip(const std::string& name, const std::string& handPath,
                              const std::vector<eng::Vec2>& points, float speed = 2.4f);

// Moments of the hand's loop, in seconds.
struct HandTiming {
    static constexpr float kAppear = 0.3f;  // fading in above the start
    static constexpr float kPress = 0.25f;  // coming down onto it
    static constexpr float kHold = 0.25f;   // resting at the end
    static constexpr float kLift = 0.45f;   // rising and fading
    static constexpr float kRest = 0.4f;    // nothing, before the next pass
};

}  // namespace Propisi
