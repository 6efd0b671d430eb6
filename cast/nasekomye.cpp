// The flying insects of scene four and the frog's mosquito: figures of their painted parts
// (art/nasekomye) and their clips.
#include <cmath>

#include "art/nasekomye.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/cutout.h"
#include "platform/physics.h"
#include "cast/cast.h"

using namespace eng;
using namespace art::nasekomye;

namespace cast {
namespace {

constexpr float kFlap = 0.08f;  // one beat of the wings
constexpr float kKomarScale = 1.7f;

// Wings beating for `length` seconds: each wing's width folds to `folded` and back.
std::vector<AnimTrack> flapping(const std::vector<std::string>& wings, float length, Vec2 folded) {
    std::vector<ScaleKey> keys;
    int beats = std::max(1, int(std::lround(length / kFlap)));
    float beat = length / float(beats);
    for (int i = 0; i < beats; ++i) {
        keys.push_back({beat * float(i), 1});
        keys.push_back({beat * (float(i) + 0.5f), folded});
    }
    keys.push_back({length, 1});
    std::vector<AnimTrack> tracks;
    for (const std::string& w : wings) tracks.push_back(ScaleTrack(w, keys));
    return tracks;
}

// The beat of `flapping` nearest `t`: its wings are open there.
float openWingsNear(float length, float t) {
    int beats = std::max(1, int(std::lround(length / kFlap)));
    float beat = length / float(beats);
    return beat * std::round(t / beat);
}

// A loop of `length` seconds round a figure of eight `reach` wide and high, tilting into
// its turns.
void figureEight(std::vector<AnimTrack>& tracks, const std::string& path, float length, Vec2 reach, float phase) {
    std::vector<Vec2Key> at;
    std::vector<FloatKey> tilt;
    const int n = 24;
    for (int i = 0; i <= n; ++i) {
        float u = 2 * kPi * float(i) / float(n);
        float t = length * float(i) / float(n);
        at.push_back({t, {reach.x * std::sin(u), reach.y * std::sin(2 * u + phase)}});
        tilt.push_back({t, -14 * std::cos(u)});
    }
    tracks.push_back(OffsetTrack(path, at));
    tracks.push_back(RotateTrack(path, tilt));
}

std::vector<std::string> wingsOf(Vid v) {
    if (v == Vid::Strekoza) return {"polet/wing_l", "polet/wing_r", "polet/wing_lh", "polet/wing_rh"};
    return {"polet/wing_l", "polet/wing_r"};
}

const char* nameOf(Vid v) {
    switch (v) {
        case Vid::Muxa: return "Muxa";
        case Vid::Juk: return "Juk";
        case Vid::Korovka: return "Korovka";
        case Vid::Strekoza: return "Strekoza";
    }
    return "Nasekomoe";
}

}  // namespace

CharacterDef nasekomoe(Vid v, Vec2 reach, float length, int order) {
    const bool wingsOver = v == Vid::Muxa || v == Vid::Strekoza;
    const int wingOrder = wingsOver ? order + 1 : order - 1;
    CharacterDef d;
    d.name = nameOf(v);
    d.parts = {{"polet", "", nullptr, {0, 0}, order}, {"body", "polet", body(v), {0, 0}, order}};
    d.parts.push_back({"wing_l", "polet", wing(v, true), wingJoint(v, true), wingOrder});
    d.parts.push_back({"wing_r", "polet", wing(v, false), wingJoint(v, false), wingOrder});
    if (v == Vid::Strekoza) {
        d.parts.push_back({"wing_lh", "polet", wing(v, true, true), wingJoint(v, true, true), wingOrder});
        d.parts.push_back({"wing_rh", "polet", wing(v, false, true), wingJoint(v, false, true), wingOrder});
    }
    float hit = std::max(size(v), 1.2f);
    d.hit = {HitDef::Box, "polet", {hit + 0.1f, hit}};

    const Vec2 folded = v == Vid::Strekoza ? Vec2{1, 0.45f} : Vec2{0.45f, 1};
    std::vector<AnimTrack> fly = flapping(wingsOf(v), length, folded);
    figureEight(fly, "polet", length, reach, float(int(v)) * 0.7f);
    AnimClip flight{"letaet", length, AnimWrap::Loop, fly};
    // Halfway round the figure of eight it crosses its middle, where it starts: a second
    // place to come to rest, so a resting insect settles within half a loop.
    flight.restAt = {openWingsNear(length, length / 2)};
    d.states = {{"letaet", flight},
                {"lovlyu", AnimClip{"lovlyu", 0.48f, AnimWrap::Loop, flapping(wingsOf(v), 0.48f, folded)}}};
    return d;
}

void CatchInsect(Object& bug) {
    Object* polet = FindChildPath(bug, "polet");
    auto* anim = bug.GetComponent<Animator>();
    if (!polet || !anim) return;
    Vec3 at = polet->transform().position();
    anim->Play("lovlyu");
    bug.transform().setPosition(at);
}

namespace {

// Circling behind the frog.
AnimClip kruzhitClip(const std::string& name) {
    std::vector<AnimTrack> tracks = flapping({"wing"}, 2.4f, {1, 0.3f});
    std::vector<Vec2Key> at;
    const int n = 16;
    for (int i = 0; i <= n; ++i) {
        float u = 2 * kPi * float(i) / float(n);
        at.push_back({2.4f * float(i) / float(n), {0.45f * std::sin(u), 0.28f * std::sin(2 * u)}});
    }
    tracks.push_back(OffsetTrack("", at));
    tracks.push_back(RotateTrack("", {{0, -6}, {0.6f, 6, Ease::InOutSine}, {1.2f, -6, Ease::InOutSine},
                                      {1.8f, 6, Ease::InOutSine}, {2.4f, -6, Ease::InOutSine}}));
    return {name, 2.4f, AnimWrap::Loop, tracks};
}

// Kicked: it tumbles off, shakes itself and comes buzzing back.
AnimClip povorotClip(const std::string& name) {
    std::vector<AnimTrack> tracks = flapping({"wing"}, 1.6f, {1, 0.3f});
    tracks.push_back(OffsetTrack("", {{0, {0, 0}}, {0.45f, {1.9f, 1.4f}, Ease::OutQuad}, {0.8f, {2.1f, 1.5f}},
                                      {1.6f, {0, 0}, Ease::InOutSine}}));
    tracks.push_back(RotateTrack("", {{0, 0}, {0.45f, -540, Ease::OutQuad}, {0.8f, -720, Ease::OutQuad}, {1.6f, -720}}));
    return {name, 1.6f, AnimWrap::Once, tracks, {{0.02f, "Jjj"}}};
}

// The third kick: it tumbles away over the trees for good.
AnimClip uletaetClip() {
    std::vector<AnimTrack> tracks = flapping({"wing"}, 2.0f, {1, 0.3f});
    tracks.push_back(OffsetTrack("", {{0, {0, 0}}, {0.5f, {2.0f, 1.6f}, Ease::OutQuad}, {2.0f, {14, 8}, Ease::InQuad}}));
    tracks.push_back(RotateTrack("", {{0, 0}, {0.5f, -540, Ease::OutQuad}, {0.7f, -720}, {2.0f, -720}}));
    return {"uletaet", 2.0f, AnimWrap::Once, tracks, {{0.02f, "Jjj"}, {2.0f, "KomarUletel"}}};
}

}  // namespace

CharacterDef komar(int order) {
    CharacterDef d;
    d.name = "Komar";
    d.height = 1 / kKomarScale;  // painted small: spawned 1 unit tall it has its size
    d.parts = {{"body", "", komarBody(), {0, 0}, order}, {"wing", "", komarWing(), kKomarWing, order + 1, 20}};
    d.hit = {HitDef::Box, "", {1.2f / kKomarScale, 1.1f / kKomarScale}};
    for (const char* k : {"kruzhit1", "kruzhit2", "kruzhit3"}) d.states.push_back({k, kruzhitClip(k)});
    d.states.push_back({"povorot1", povorotClip("povorot1"), "kruzhit2"});
    d.states.push_back({"povorot2", povorotClip("povorot2"), "kruzhit3"});
    d.states.push_back({"uletaet", uletaetClip(), "uletel"});
    d.states.push_back({"uletel", AnimClip{"uletel", 1, AnimWrap::Loop, {OffsetTrack("", {{0, {14, 8}}})}}});
    d.triggers = {{"povorot", "povorot1", "kruzhit1"}, {"povorot", "povorot2", "kruzhit2"}, {"povorot", "uletaet", "kruzhit3"}};
    d.sounds = {{"Jjj", "komar"}};
    return d;
}

}  // namespace cast
