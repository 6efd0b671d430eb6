/*
 * Turns typed keyframe tables into time-sorted tracks, samples a track at a given time and writes
 * the samples onto an object and its parts. The track builders end in makeTrack, whose sort the
 * binary search in sampleTrack relies on. ClipPose::apply gets a slot for each track with keys
 * through slotFor, which stores the property's starting value before the first write.
 * ClipPose::restoreOthers reads those same slots to put back what another clip leaves alone, so
 * both must be called on the same ClipPose.
 */
#include "platform/anim_clip.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace eng {

namespace {

// The sort is stable so that two keys at the same time keep their listed order. That order decides
// which value a jump leaves and which it lands on.
AnimTrack makeTrack(const std::string& path, AnimProperty property, std::vector<AnimKey> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
    return {path, property, std::move(keys)};
}

// Builders pass 0 for the components their property lacks. The zeros interpolate to 0 and pass the
// finite check in write, which looks at all four numbers.
AnimKey key(float t, float x, float y, float z, float w, Ease e) {
    AnimKey k;
    k.time = t;
    k.value[0] = x;
    k.value[1] = y;
    k.value[2] = z;
    k.value[3] = w;
    k.ease = e;
    return k;
}

AnimTrack vec2Track(const std::string& path, AnimProperty p, const std::vector<Vec2Key>& keys) {
    std::vector<AnimKey> out;
    for (const Vec2Key& k : keys) out.push_back(key(k.time, k.value.x, k.value.y, 0, 0, k.ease));
    return makeTrack(path, p, std::move(out));
}

AnimTrack floatTrack(const std::string& path, AnimProperty p, const std::vector<FloatKey>& keys) {
    std::vector<AnimKey> out;
    for (const FloatKey& k : keys) out.push_back(key(k.time, k.value, 0, 0, 0, k.ease));
    return makeTrack(path, p, std::move(out));
}

bool finite(const float* v) {
    return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]) && std::isfinite(v[3]);
}

SpriteRenderer* rendererOf(Object& o) { return o.GetComponent<SpriteRenderer>(); }

// The property's present value on an object, as a sample.
bool read(Object& o, AnimProperty p, AnimSample& out) {
    Transform& t = o.transform();
    switch (p) {
        // Both kinds remember the local position: for Position it is the value to put back, for
        // Offset the base that the keys are added to.
        case AnimProperty::Position:
        case AnimProperty::Offset: {
            Vec3 v = t.localPosition();
            out.value[0] = v.x;
            out.value[1] = v.y;
            return true;
        }
        case AnimProperty::Rotation: out.value[0] = t.localEulerAngles().z; return true;
        case AnimProperty::Scale: {
            Vec3 s = t.localScale();
            out.value[0] = s.x;
            out.value[1] = s.y;
            return true;
        }
        default: break;
    }
    // The remaining properties live on the sprite renderer. False here leaves the slot without a
    // rest value, so slotFor rejects it and tries again on the next call.
    SpriteRenderer* sr = rendererOf(o);
    if (!sr) return false;
    switch (p) {
        case AnimProperty::Tint:
            out.value[0] = sr->color.r;
            out.value[1] = sr->color.g;
            out.value[2] = sr->color.b;
            out.value[3] = sr->color.a;
            return true;
        case AnimProperty::Alpha: out.value[0] = sr->color.a; return true;
        case AnimProperty::Sprite: out.sprite = sr->sprite; return true;
        case AnimProperty::Order: out.value[0] = float(sr->sortingOrder); return true;
        default: return false;
    }
}

// Sets the property; `rest` is the value before any clip drove it (offsets add to it).
void write(Object& o, AnimProperty p, const AnimSample& v, const AnimSample& rest) {
    Transform& t = o.transform();
    // A NaN or infinite component in a sample leaves the property as it was. Sprite samples skip
    // the test because they carry no numbers.
    if (p != AnimProperty::Sprite && !finite(v.value)) return;
    switch (p) {
        case AnimProperty::Position: {
            Vec3 cur = t.localPosition();
            t.setLocalPosition({v.value[0], v.value[1], cur.z});
            return;
        }
        case AnimProperty::Offset: {
            Vec3 cur = t.localPosition();
            // Added to the remembered position, not the current one, so repeated frames do not
            // accumulate: with a rest y of 1 and a sample of 0.4 the part stands at 1.4 however
            // often this runs.
            t.setLocalPosition({rest.value[0] + v.value[0], rest.value[1] + v.value[1], cur.z});
            return;
        }
        case AnimProperty::Rotation: {
            Vec3 e = t.localEulerAngles();
            t.setLocalEulerAngles({e.x, e.y, v.value[0]});
            return;
        }
        case AnimProperty::Scale: {
            Vec3 s = t.localScale();
            t.setLocalScale({v.value[0], v.value[1], s.z});
            return;
        }
        default: break;
    }
    SpriteRenderer* sr = rendererOf(o);
    if (!sr) return;
    switch (p) {
        case AnimProperty::Tint: sr->color = {v.value[0], v.value[1], v.value[2], v.value[3]}; return;
        case AnimProperty::Alpha: sr->color.a = v.value[0]; return;
        case AnimProperty::Sprite: sr->sprite = v.sprite; return;
        case AnimProperty::Order: sr->sortingOrder = int(std::lround(v.value[0])); return;
        default: return;
    }
}

}  // namespace

// A track without keys does not count, in line with apply, which skips it. Its property is
// therefore put back by restoreOthers instead of being left where an earlier clip had it.
bool AnimClip::keys(const std::string& path, AnimProperty property) const {
    for (const AnimTrack& t : tracks)
        if (t.property == property && t.path == path && !t.keys.empty()) return true;
    return false;
}

AnimTrack MoveTrack(const std::string& path, const std::vector<Vec2Key>& keys) {
    return vec2Track(path, AnimProperty::Position, keys);
}
AnimTrack OffsetTrack(const std::string& path, const std::vector<Vec2Key>& keys) {
    return vec2Track(path, AnimProperty::Offset, keys);
}
AnimTrack RotateTrack(const std::string& path, const std::vector<FloatKey>& keys) {
    return floatTrack(path, AnimProperty::Rotation, keys);
}
AnimTrack FadeTrack(const std::string& path, const std::vector<FloatKey>& keys) {
    return floatTrack(path, AnimProperty::Alpha, keys);
}
AnimTrack ScaleTrack(const std::string& path, const std::vector<ScaleKey>& keys) {
    std::vector<AnimKey> out;
    for (const ScaleKey& k : keys) out.push_back(key(k.time, k.value.x, k.value.y, 0, 0, k.ease));
    return makeTrack(path, AnimProperty::Scale, std::move(out));
}
AnimTrack TintTrack(const std::string& path, const std::vector<ColorKey>& keys) {
    std::vector<AnimKey> out;
    for (const ColorKey& k : keys) out.push_back(key(k.time, k.value.r, k.value.g, k.value.b, k.value.a, k.ease));
    return makeTrack(path, AnimProperty::Tint, std::move(out));
}
// The numeric values stay 0, since write takes only the picture from these samples.
AnimTrack SpriteTrack(const std::string& path, const std::vector<SpriteKey>& keys) {
    std::vector<AnimKey> out;
    for (const SpriteKey& k : keys) {
        AnimKey a;
        a.time = k.time;
        a.sprite = k.sprite;
        out.push_back(std::move(a));
    }
    return makeTrack(path, AnimProperty::Sprite, std::move(out));
}
// The order travels as a float and is rounded back to an int in write. The easing is never used,
// because keysValue is false for this property and sampleTrack holds each key until the next.
AnimTrack OrderTrack(const std::string& path, const std::vector<OrderKey>& keys) {
    std::vector<AnimKey> out;
    for (const OrderKey& k : keys) out.push_back(key(k.time, float(k.order), 0, 0, 0, Ease::Linear));
    return makeTrack(path, AnimProperty::Order, std::move(out));
}

// Finds the keys on either side of t and blends them with the later key's easing. With linear keys
// 0 at 0 s and 40 at 0.3 s, t = 0.15 gives u = 0.5 and a value of 20. A track without keys gives
// zeros and no sprite.
AnimSample sampleTrack(const AnimTrack& track, float t) {
    AnimSample out;
    const std::vector<AnimKey>& k = track.keys;
    if (k.empty()) return out;
    // The first key later than t; before it lies the segment t is in.
    size_t next = size_t(std::upper_bound(k.begin(), k.end(), t, [](float v, const AnimKey& a) { return v < a.time; }) -
                         k.begin());
    auto copy = [&out](const AnimKey& a) {
        std::copy(a.value, a.value + 4, out.value);
        out.sprite = a.sprite;
    };
    if (next == 0) {
        copy(k.front());
        return out;
    }
    // The last key at or before t. For two keys at 0.3 s and t = 0.3, the search passes both, so
    // this is the second one and the jump has already happened.
    const AnimKey& from = k[next - 1];
    if (next == k.size() || !track.keysValue()) {
        copy(from);
        return out;
    }
    const AnimKey& to = k[next];
    float span = to.time - from.time;  // > 0: equal times never straddle t
    float u = evaluate(to.ease, (t - from.time) / span);
    // u is not clamped, so a curve that leaves the 0 to 1 range carries the value past the keys.
    for (int i = 0; i < 4; ++i) out.value[i] = from.value[i] + (to.value[i] - from.value[i]) * u;
    return out;
}

// Walks one name at a time: "body/leg_l" looks up "body", then "leg_l" under it. Empty names are
// skipped, so "body//leg_l" reaches the same part, and a failed lookup ends the loop with null.
Object* FindChildPath(Object& root, const std::string& path) {
    Object* o = &root;
    size_t start = 0;
    while (o && start < path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        if (slash > start) {
            Transform* t = o->transform().find(path.substr(start, slash - start));
            o = t ? &t->object() : nullptr;
        }
        start = slash + 1;
    }
    return o;
}

// ---- ClipPose ----

Object* ClipPose::resolve(Object& root, Slot& s) {
    if (s.object && root.engine().alive(s.object, s.id)) return s.object;
    s.object = FindChildPath(root, s.path);
    s.id = s.object ? s.object->id() : 0;
    return s.object;
}

// Finds or creates the slot for a path and property, and returns null when the property cannot be
// driven now. The pointer refers into slots_, so it holds only until another slot is added; apply
// finishes with it before asking for the next.
ClipPose::Slot* ClipPose::slotFor(Object& root, const std::string& path, AnimProperty property) {
    Slot* s = nullptr;
    for (Slot& each : slots_)
        if (each.property == property && each.path == path) s = &each;
    if (!s) {
        slots_.push_back({path, property, nullptr, 0, {}, false});
        s = &slots_.back();
        // Warned only when the slot is created, so a missing part is reported once and not every
        // frame.
        if (!FindChildPath(root, path)) root.engine().warn("animation: \"" + root.name + "\" has no part \"" + path + "\"");
    }
    Object* o = resolve(root, *s);
    if (!o) return nullptr;
    // Read once, before the first write, and kept from then on. A part found again after being
    // destroyed is still restored to the value first remembered.
    if (!s->haveRest) s->haveRest = read(*o, property, s->rest);
    return s->haveRest ? s : nullptr;  // a sprite property needs a sprite renderer
}

void ClipPose::apply(Object& root, const AnimClip& clip, float t) {
    for (const AnimTrack& track : clip.tracks) {
        if (track.keys.empty()) continue;
        Slot* s = slotFor(root, track.path, track.property);
        if (!s) continue;
        // s->object is not null here, because slotFor returns a slot only after resolving its
        // part.
        write(*s->object, track.property, sampleTrack(track, t), s->rest);
    }
}

void ClipPose::restoreOthers(Object& root, const AnimClip* clip) {
    for (Slot& s : slots_) {
        // Slots without a rest value were never written, so there is nothing to put back.
        if (!s.haveRest || (clip && clip->keys(s.path, s.property))) continue;
        Object* o = resolve(root, s);
        if (!o) continue;
        // An offset of nothing puts the part where it stood; every other property takes its old value.
        write(*o, s.property, s.property == AnimProperty::Offset ? AnimSample{} : s.rest, s.rest);
    }
}

}  // namespace eng
