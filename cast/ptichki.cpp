// The birds of scene eight: their parts (art/vosem), the figure and its clips.
#include <string>

#include "art/vosem.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/cutout.h"
#include "platform/physics.h"
#include "cast/cast.h"

using namespace eng;
using namespace art::ptichka;

namespace cast {
namespace {

std::string bird(int i) { return "p" + std::to_string(i); }

// Each bird pecks and looks about in its own time.
AnimClip idle() {
    AnimClip c{"idle", 4.0f, AnimWrap::Loop};
    for (int i = 0; i < 3; ++i) {
        float t = 0.6f + 1.2f * float(i);
        c.tracks.push_back(RotateTrack(bird(i) + "/body", {{0, 0}, {t, 0}, {t + 0.12f, 25, Ease::OutQuad}, {t + 0.3f, 0, Ease::InQuad},
                                                           {t + 0.42f, 25, Ease::OutQuad}, {t + 0.6f, 0, Ease::InQuad}, {4.0f, 0}}));
        c.tracks.push_back(RotateTrack(bird(i) + "/wing", {{0, 0}, {t + 0.6f, 0}, {t + 0.7f, 30}, {t + 0.8f, 0}, {4.0f, 0}}));
    }
    return c;
}

// The song: each bird in turn hops up flapping, then all three together.
AnimClip song(float length) {
    AnimClip c{"on", length, AnimWrap::Once};
    for (int i = 0; i < 3; ++i) {
        std::vector<Vec2Key> hop{{0, {0, 0}}};
        std::vector<FloatKey> wing{{0, 0}}, tilt{{0, 0}};
        for (float t : {0.25f * float(i), 0.9f + 0.25f * float(i), length * 0.7f}) {
            hop.push_back({t + 0.01f, {0, 0}});
            hop.push_back({t + 0.18f, {0, 0.35f}, Ease::OutQuad});
            hop.push_back({t + 0.36f, {0, 0}, Ease::InQuad});
            for (int k = 0; k < 4; ++k) {
                wing.push_back({t + 0.05f + 0.08f * float(k), 60});
                wing.push_back({t + 0.09f + 0.08f * float(k), 0});
            }
            tilt.push_back({t + 0.1f, -15, Ease::OutQuad});
            tilt.push_back({t + 0.4f, 0, Ease::InOutSine});
        }
        c.tracks.push_back(OffsetTrack(bird(i), hop));
        c.tracks.push_back(RotateTrack(bird(i) + "/wing", wing));
        c.tracks.push_back(RotateTrack(bird(i) + "/body", tilt));
    }
    return c;
}

}  // namespace

CharacterDef ptichki(Vec2 step, float length) {
    CharacterDef d;
    d.name = "Ptichki";
    d.height = 0.8f;
    for (int i = 0; i < 3; ++i) {
        d.parts.push_back({bird(i), "", nullptr, step * float(i), 0});
        d.parts.push_back({"body", bird(i), body(i), {0, 0}, 8});
        d.parts.push_back({"wing", bird(i), wing(i), {0.06f, 0.38f}, 9});
    }
    d.states = {{"idle", idle()}, {"on", song(length), "idle"}};
    d.triggers = {{"on", "on", "idle"}};
    d.hit.kind = HitDef::Bounds;  // what falls past them goes through the box over the three
    d.hit.trigger = true;
    d.hit.atLeast = 1.0f;
    return d;
}

}  // namespace cast
