// Playing a scene the way a child does: a finger pressed, moved and lifted at world points,
// frames run until something holds, and the sound log read back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/draggable.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace play {

struct Child {
    eng::Engine& e;

    eng::Vec2 screen(eng::Vec3 world) { return e.mainCamera()->WorldToScreenPoint(world); }

    // Runs frames until `done` holds, at most `limit` seconds; false if it never did.
    bool until(const std::function<bool()>& done, double limit = 30) {
        double end = e.time() + limit;
        while (!done() && e.time() < end) e.step();
        return done();
    }

    void tap(eng::Vec3 at) {
        e.input().pointerDown(screen(at));
        e.input().pointerUp(screen(at));
        e.step();
    }
    void press(eng::Vec3 at) {
        e.input().pointerDown(screen(at));
        e.step();
    }
    // Moves the held finger to `to` over `steps` frames.
    void move(eng::Vec3 from, eng::Vec3 to, int steps = 5) {
        for (int k = 1; k <= steps; ++k) {
            e.input().pointerMove(screen(eng::lerp(from, to, float(k) / float(steps))));
            e.step();
        }
    }
    void lift(eng::Vec3 at) {
        e.input().pointerUp(screen(at));
        e.step();
    }
    void drag(eng::Vec3 from, eng::Vec3 to, int steps = 5) {
        press(from);
        move(from, to, steps);
        lift(to);
    }

    // Where a finger takes a piece: the middle of an animal's hit area, another piece's origin.
    static eng::Vec3 grip(DragPiece& p) {
        eng::Vec3 at = p.transform().position();
        if (auto* a = dynamic_cast<DragAnimal*>(&p); a && a->b2d) {
            eng::Vec3 s = p.transform().lossyScale();
            at = at + eng::Vec3{a->b2d->offset.x * s.x, a->b2d->offset.y * s.y, 0};
        }
        return at;
    }
    void dragTo(DragPiece& p, eng::Vec3 to) { drag(grip(p), to); }

    std::vector<eng::SoundEvent> sounds(const std::string& clip, const std::string& kind = "oneshot") {
        std::vector<eng::SoundEvent> out;
        for (auto& ev : e.audio().log())
            if (ev.clip == clip && (kind.empty() || ev.kind == kind)) out.push_back(ev);
        return out;
    }
    // The clips one source started as its own, in order (kind "play").
    std::vector<std::string> played(const std::string& source) {
        std::vector<std::string> out;
        for (auto& ev : e.audio().log())
            if (ev.source == source && ev.kind == "play") out.push_back(ev.clip);
        return out;
    }
};

// Where a piece rests, in the world (the vegetable keeps its home on its parent).
inline eng::Vec3 homeOf(DragPiece& p) {
    eng::Vec2 h = p.startPos;
    if (dynamic_cast<borsh_ovosh*>(&p) && p.transform().parent()) h = p.transform().parent()->worldMatrix().apply(h);
    return {h.x, h.y, 0};
}
inline bool atHome(DragPiece& p, float tolerance = 1e-3f) {
    eng::Vec3 d = p.transform().position() - homeOf(p);
    return d.x * d.x + d.y * d.y <= tolerance * tolerance;
}

}  // namespace play
