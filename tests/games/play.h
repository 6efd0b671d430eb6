// Playing a scene the way a child does: a finger pressed, moved and lifted at world points,
// frames run until something holds, and the sound log read back; and the phrases a game's
// own test scene says.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/draggable.h"
#include "kit/game_kit.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/physics.h"
#include "scenes/balloon.h"
#include "scenes/common.h"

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

// A silent phrase `seconds` long, under its own name.
inline void say(eng::Engine& e, const std::string& key, float seconds, const std::string& language = "Russian") {
    e.localization().define(language, key, "", eng::AudioClip::silent(key, seconds));
}

// What every game says, silent, of these lengths: the ten numbers, the praise and (for a
// length above 0) the retry clips.
inline void gamePhrases(eng::Engine& e, float number, float praise, float retry = 0) {
    for (int n = 1; n <= 10; ++n) say(e, SpokenNumberName(n), number);
    for (auto& p : PraiseClips()) say(e, p, praise);
    if (retry > 0)
        for (auto& r : RetryClips()) say(e, r, retry);
}

// The end of a game's test scene: `stars` small stars in a row at height `y` for the
// controller to light, its magic and cheer clips, and balloons counted in `made`.
template <class Controller>
void addRewards(eng::Scene& s, Controller& c, int stars, float y, int& made) {
    for (int i = 0; i < stars; ++i) {
        eng::Object* z = scenes::addSprite(s, "Zvezda", nullptr, {float(i), y, 0}, 20);
        z->transform().setLocalScale({0.3f, 0.3f, 0.3f});
        c.zvezdochki.push_back(&z->transform());
    }
    c.magicClip = eng::AudioClip::silent("magic", 1);
    c.yeeClip = eng::AudioClip::silent("yee", 1);
    eng::Prefab balloon = scenes::balloonTemplate();
    c.sharik = [balloon, &made](eng::Scene& sc) {
        ++made;
        return balloon(sc);
    };
}

inline bool isPraise(const std::string& clip) {
    for (auto& p : PraiseClips())
        if (clip == p) return true;
    return false;
}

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
