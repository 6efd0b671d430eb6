/*
 * Turns a character definition into a live object, and measures a figure's pictures to shape its
 * collider. The path runs through spawn: build the parts, set the root's scale, then fit the
 * collider, passing the same scale on so that a minimum size in world units can be turned into
 * local ones. Sounds and animation meet only through message names: a clip event reaches
 * EventSounds, which looks up the object's audio source at that moment.
 */
#include "cast/character.h"

#include <algorithm>

#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/polygon.h"

using namespace eng;

namespace cast {
namespace {

// How opaque a pixel must be to count as the figure's.
constexpr float kOpaque = 0.25f;

Rect boundsOf(const std::vector<Vec2>& pts) {
    if (pts.empty()) return {};
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (Vec2 p : pts) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

Collider2D* addHit(Object& root, const HitDef& h, float k) {
    // A part path that isn't found only warns. The collider then goes on the root, so its offset
    // is read in the root's space.
    Object* on = h.part.empty() ? &root : FindChildPath(root, h.part);
    if (!on) {
        root.scene().engine().warn("character \"" + root.name + "\": no part \"" + h.part + "\" for its collider");
        on = &root;
    }
    // Collider sizes are local and get multiplied by the root's scale, so the world minimum is
    // divided by it: atLeast 1 with k 2 gives 0.5 here.
    const float least = k > 0 ? h.atLeast / k : h.atLeast;
    Collider2D* c = nullptr;
    auto box = [&](Rect r) {
        auto* b = on->AddComponent<BoxCollider2D>();
        b->size = {std::max(r.width, least), std::max(r.height, least)};
        b->offset = {r.x + r.width / 2, r.y + r.height / 2};
        return b;
    };
    switch (h.kind) {
    case HitDef::None:
        return nullptr;
    case HitDef::Box: {
        auto* b = on->AddComponent<BoxCollider2D>();
        b->size = h.size;
        b->offset = h.offset;
        c = b;
        break;
    }
    case HitDef::Circle: {
        auto* ci = on->AddComponent<CircleCollider2D>();
        ci->radius = h.radius;
        ci->offset = h.offset;
        c = ci;
        break;
    }
    case HitDef::Bounds:
        c = box(FigureBounds(*on));
        break;
    case HitDef::Outline: {
        std::vector<Vec2> hull = FigureOutline(*on);
        Rect r = boundsOf(hull);
        // Fewer than three points make no polygon, and a thin hull would be hard to hit. Either
        // becomes a box widened about its own centre: a hull 0.3 by 2 with least 0.5 gives a box
        // 0.5 by 2.
        if (hull.size() < 3 || r.width < least || r.height < least) {
            c = box(hull.size() < 3 ? FigureBounds(*on) : r);
        } else {
            auto* p = on->AddComponent<PolygonCollider2D>();
            p->points = std::move(hull);
            c = p;
        }
        break;
    }
    }
    c->isTrigger = h.trigger;
    c->bounciness = h.bounciness;
    if (!h.enabled) c->setEnabled(false);
    return c;
}

}  // namespace

std::vector<Vec2> FigureOutline(Object& root) {
    // Going through world space and back cancels the root's own place and scale, so the points fit
    // a collider on the root.
    Affine toRoot = root.transform().worldMatrix().inverse();
    std::vector<Vec2> pts;
    for (SpriteRenderer* sr : root.GetComponentsInChildren<SpriteRenderer>(true)) {
        if (!sr->sprite) continue;
        Affine m = toRoot * sr->transform().worldMatrix();
        Rect b = sr->sprite->bounds();
        AlphaMaskPtr mask = alphaMaskOf(*sr->sprite);
        if (!mask || mask->width <= 0 || mask->height <= 0) {
            for (Vec2 c : {Vec2{b.x, b.y}, Vec2{b.x + b.width, b.y}, Vec2{b.x, b.y + b.height},
                           Vec2{b.x + b.width, b.y + b.height}})
                pts.push_back(m.apply(c));
            continue;
        }
        // Each row's first and last opaque pixel, their outer corners.
        const int w = mask->width, hgt = mask->height;
        // Mask rows run downwards while y runs up, hence the 1 - : py 0 lands on the picture's top
        // edge.
        auto local = [&](float px, float py) {
            float u = px / float(w), v = 1 - py / float(hgt);
            if (sr->flipX) u = 1 - u;
            return m.apply({b.x + u * b.width, b.y + v * b.height});
        };
        for (int y = 0; y < hgt; ++y) {
            const std::uint8_t* row = mask->alpha.data() + size_t(y) * size_t(w);
            // Pixels between the two ends of a row can't be corners of a convex hull, so the ends
            // are enough. The threshold is 63.75, so alpha 64 counts and 63 doesn't.
            int first = -1, last = -1;
            for (int x = 0; x < w; ++x)
                if (row[x] >= kOpaque * 255) {
                    if (first < 0) first = x;
                    last = x;
                }
            if (first < 0) continue;
            for (float py : {float(y), float(y + 1)}) {
                pts.push_back(local(float(first), py));
                pts.push_back(local(float(last + 1), py));
            }
        }
    }
    // Reached with no sprites, or with masks that hold no opaque pixel. An empty result is
    // possible, and addHit handles it.
    if (pts.empty()) {
        Rect r = FigureBounds(root);
        if (r.width <= 0 || r.height <= 0) return {};
        return {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    }
    return convexHull(std::move(pts));
}

Object* spawn(Scene& scene, const CharacterDef& def, Vec3 at, float height, Transform* parent) {
    Object* root = BuildCutout(scene, def.name, def.parts, at, parent);
    // A height of zero or less on either side leaves the scale at 1, which also avoids dividing by
    // zero.
    float k = height > 0 && def.height > 0 ? height / def.height : 1.f;
    if (k != 1.f) root->transform().setLocalScale({k, k, 1});
    addHit(*root, def.hit, k);
    if (def.audio) {
        auto* voice = root->AddComponent<AudioSource>();
        if (!def.voice.empty()) voice->clip = scene.engine().assets().sound(def.voice);
    }
    if (!def.sounds.empty()) {
        auto* sounds = root->AddComponent<EventSounds>();
        for (const SoundDef& sd : def.sounds) sounds->add(sd.event, scene.engine().assets().sound(sd.sound));
    }
    if (!def.states.empty()) {
        auto* anim = root->AddComponent<Animator>();
        for (const StateDef& st : def.states) anim->addState(st.name, st.clip, st.next);
        // Transitions name states, so the states are added first.
        for (const TriggerDef& t : def.triggers) anim->addTransition(t.trigger, t.to, t.from);
        if (!def.animatorOn) anim->setEnabled(false);
    }
    return root;
}

void EventSounds::add(const std::string& message, ClipPtr clip) {
    OnMessage(message, [this, clip] {
        // Looked up for each message, so a figure without an audio source stays silent instead of
        // failing.
        auto* a = GetComponent<AudioSource>();
        if (a && clip) a->PlayOneShot(clip);
    });
}

}  // namespace cast
