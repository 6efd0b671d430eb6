// Animation as data: keyframe tracks on an object and its parts, gathered into clips.
//
//   const AnimClip kHop{"hop", 0.6f, AnimWrap::Once,
//       {OffsetTrack("body", {{0, {0, 0}}, {0.3f, {0, 0.4f}, Ease::OutQuad}, {0.6f, {0, 0}, Ease::InQuad}}),
//        RotateTrack("body/tail", {{0, 0}, {0.3f, 40, Ease::OutBack}, {0.6f, 0}}),
//        OrderTrack("body/leg_l", {{0, 3}, {0.3f, 1}})},
//       {{0.6f, "MojnoNajat"}}};
//   animator->addState("hop", kHop, "idle");
//
// A track addresses a part by its path of child names from the animated object ("" is the
// object itself, "body/leg_l" the child "leg_l" of its child "body"). Each key says where the
// value is at its time and, with its easing, how it gets there from the key before (linear
// when none is named). Before the first key the first value holds, after the last the last.
// Two keys at the same time make a jump. Sprite and sorting-order keys switch at their time.
//
// Events are (time, message name) pairs: when the animation passes the time, the animated
// object is sent the message (Object::SendMessage), once per pass.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/object.h"
#include "platform/render.h"
#include "platform/tween.h"

namespace eng {

enum class AnimProperty {
    Position,  // local x, y (z stays)
    Offset,    // local x, y added to where the part stood before any clip moved it
    Rotation,  // local z angle, degrees (no wrapping: 0 to -360 is one full turn)
    Scale,     // local x, y (z stays)
    Tint,      // the sprite renderer's colour
    Alpha,     // the sprite renderer's alpha only
    Sprite,    // the sprite renderer's picture
    Order,     // the sprite renderer's sorting order
};

// One key of any track; the typed keys below build it.
struct AnimKey {
    float time = 0;
    float value[4] = {0, 0, 0, 0};  // x, y | degrees | r, g, b, a | alpha | order
    Ease ease = Ease::Linear;       // the curve from the key before to this one
    SpritePtr sprite;               // sprite keys
};

struct AnimTrack {
    std::string path;  // "" : the animated object itself
    AnimProperty property = AnimProperty::Position;
    std::vector<AnimKey> keys;  // in time order (the track helpers sort them)
    bool keysValue() const { return property != AnimProperty::Sprite && property != AnimProperty::Order; }
};

enum class AnimWrap { Loop, Once };

struct AnimClip {
    std::string name;
    float length = 1;  // seconds
    AnimWrap wrap = AnimWrap::Loop;
    std::vector<AnimTrack> tracks{};
    std::vector<std::pair<float, std::string>> events{};  // time, message name
    // Events sent on purpose with no one to answer them (a mark for a reader or a listener
    // that may come): a check of the wiring passes them over.
    std::vector<std::string> silent{};
    // A looping clip at rest (Engine::resting) holds at the end of its pass, or earlier at
    // one of these times into it, whichever comes first.
    std::vector<float> restAt{};
    bool loops() const { return wrap == AnimWrap::Loop; }
    // True when some track of the clip drives `property` of the part at `path`.
    bool keys(const std::string& path, AnimProperty property) const;
};

// Typed keys, so a table reads {time, value, easing}.
struct Vec2Key {
    float time;
    Vec2 value;
    Ease ease = Ease::Linear;
};
struct FloatKey {
    float time;
    float value;
    Ease ease = Ease::Linear;
};
struct ScaleKey {
    float time;
    Vec2 value;
    Ease ease = Ease::Linear;
    ScaleKey(float t, float uniform, Ease e = Ease::Linear) : time(t), value{uniform, uniform}, ease(e) {}
    ScaleKey(float t, Vec2 xy, Ease e = Ease::Linear) : time(t), value(xy), ease(e) {}
};
struct ColorKey {
    float time;
    Color value;
    Ease ease = Ease::Linear;
};
struct SpriteKey {
    float time;
    SpritePtr sprite;
};
struct OrderKey {
    float time;
    int order;
};

AnimTrack MoveTrack(const std::string& path, const std::vector<Vec2Key>& keys);
AnimTrack OffsetTrack(const std::string& path, const std::vector<Vec2Key>& keys);
AnimTrack RotateTrack(const std::string& path, const std::vector<FloatKey>& keys);
AnimTrack ScaleTrack(const std::string& path, const std::vector<ScaleKey>& keys);
AnimTrack TintTrack(const std::string& path, const std::vector<ColorKey>& keys);
AnimTrack FadeTrack(const std::string& path, const std::vector<FloatKey>& keys);
AnimTrack SpriteTrack(const std::string& path, const std::vector<SpriteKey>& keys);
AnimTrack OrderTrack(const std::string& path, const std::vector<OrderKey>& keys);

// The track's value at time t (seconds): up to four numbers, as AnimKey::value holds them.
// Sprite and order tracks give the last key at or before t (the first key before it).
struct AnimSample {
    float value[4] = {0, 0, 0, 0};
    SpritePtr sprite;
};
AnimSample sampleTrack(const AnimTrack& track, float t);

// The object at a path of child names under `root` ("" is root itself); null when a name
// along the way is missing.
Object* FindChildPath(Object& root, const std::string& path);

// Poses an object and its parts from clips. It remembers the value each property had before a
// clip first drove it, so that entering a clip which does not drive that property puts it
// back: a leg left mid-swing by one clip stands straight again in the next.
// Parts are found by path when first needed and found again if they are destroyed.
class ClipPose {
public:
    // Sets every property the clip drives to its value at time t. A track whose part is
    // missing (or has no sprite renderer, for the sprite properties) is skipped.
    void apply(Object& root, const AnimClip& clip, float t);
    // Puts back every remembered property that `clip` does not drive (null: all of them).
    void restoreOthers(Object& root, const AnimClip* clip);
    int rememberedCount() const { return int(slots_.size()); }

private:
    struct Slot {
        std::string path;
        AnimProperty property;
        Object* object = nullptr;
        std::uint64_t id = 0;
        AnimSample rest;  // the value before any clip drove it
        bool haveRest = false;
    };
    Slot* slotFor(Object& root, const std::string& path, AnimProperty property);
    Object* resolve(Object& root, Slot& s);
    std::vector<Slot> slots_;
};

}  // namespace eng
