// The goat of scene three: painted parts, the figure they make, and its clips.
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/cutout.h"
#include "platform/physics.h"
#include "cast/cast.h"

using namespace eng;

namespace cast {
namespace {

const Color kWool = Color::hex(0xf7f1e6);
const Color kWoolShade = Color::hex(0xdcd2c2);
const Color kLine = Color::hex(0x8a7a66);
const Color kHorn = Color::hex(0xb59a7a);
const Color kHoof = Color::hex(0x5b4a3a);
const Color kEye = Color::hex(0x2b1d22);

const float kGoatHeight = 2.7f;

SpritePtr bodySprite() {
    return engine().assets().drawn("koza:body", {2.3f, 1.4f}, [](Canvas& c) {
        // Painted first and 0.05 larger all round than the wool that follows, so its rim is left
        // as the outline; in the reverse order it would cover the wool. The head, ear, legs and
        // tail are outlined the same way.
        c.ellipse({0, 0}, {1.05f, 0.6f}, kLine);
        c.ellipse({0, 0}, {1.0f, 0.55f}, kWool);
        c.ellipse({0.1f, -0.25f}, {0.7f, 0.22f}, kWoolShade);
        for (float x : {-0.6f, -0.2f, 0.25f, 0.65f}) c.arc({x, 0.3f}, 0.16f, 0.04f, 20, 160, kWoolShade);
    });
}

SpritePtr headSprite() {
    // Facing left; the joint is the neck on the right.
    return engine().assets().drawn("koza:head", {1.6f, 1.7f}, [](Canvas& c) {
        c.polygon({{-0.12f, -0.02f}, {0.5f, 0.08f}, {0.16f, 0.78f}, {-0.3f, 0.66f}}, kLine);  // neck
        c.polygon({{-0.08f, 0.02f}, {0.44f, 0.1f}, {0.13f, 0.72f}, {-0.26f, 0.62f}}, kWool);
        // Horns go before the head so that it covers their roots.
        c.arc({0.02f, 1.12f}, 0.3f, 0.11f, 10, 150, kHorn);                                    // horns
        c.arc({0.18f, 1.08f}, 0.3f, 0.11f, 10, 140, kHorn);
        c.ellipse({-0.3f, 0.86f}, {0.5f, 0.34f}, kLine, -22);                                  // head
        c.ellipse({-0.3f, 0.86f}, {0.46f, 0.3f}, kWool, -22);
        c.ellipse({-0.66f, 0.68f}, {0.17f, 0.15f}, Color::hex(0xf0c9c0));                      // muzzle
        c.circle({-0.72f, 0.71f}, 0.03f, kLine);
        c.polygon({{-0.56f, 0.55f}, {-0.4f, 0.52f}, {-0.5f, 0.2f}}, kWoolShade);                // beard
        // The lid part in koza() sits at this same point, and eyeShut covers this 0.07 circle with
        // one of 0.08. Move or enlarge the eye and both must follow.
        c.circle({-0.28f, 0.94f}, 0.07f, kEye);
        c.circle({-0.26f, 0.96f}, 0.025f, Color::white());
        c.arc({-0.6f, 0.6f}, 0.08f, 0.025f, 220, 330, kLine);
    }, {0.6f, 0.05f});
}

SpritePtr earSprite() {
    return engine().assets().drawn("koza:ear", {0.6f, 0.3f}, [](Canvas& c) {
        c.ellipse({0.2f, 0}, {0.22f, 0.08f}, kLine);
        c.ellipse({0.2f, 0}, {0.19f, 0.06f}, Color::hex(0xf0c9c0));
    }, {0.1f, 0.5f});
}

SpritePtr legSprite(bool far) {
    // The flag is part of the name, so the shaded far leg and the near one are kept as two
    // pictures. The joint is close to the top, at 0.92 of the height, so the leg swings from the
    // hip.
    return engine().assets().drawn(far ? "koza:leg_far" : "koza:leg", {0.3f, 0.95f}, [far](Canvas& c) {
        c.rect({-0.1f, -0.82f, 0.2f, 0.9f}, kLine, 0.08f);
        c.rect({-0.07f, -0.8f, 0.14f, 0.86f}, far ? kWoolShade : kWool, 0.06f);
        c.rect({-0.1f, -0.85f, 0.2f, 0.16f}, kHoof, 0.05f);
    }, {0.5f, 0.92f});
}

SpritePtr tailSprite() {
    return engine().assets().drawn("koza:tail", {0.4f, 0.4f}, [](Canvas& c) {
        c.ellipse({0.08f, 0.08f}, {0.1f, 0.16f}, kLine, -30);
        c.ellipse({0.08f, 0.08f}, {0.07f, 0.13f}, kWool, -30);
    }, {0.3f, 0.3f});
}

// Covers the eye painted on the head with a shut one while it blinks.
SpritePtr eyeShut() {
    return engine().assets().drawn("koza:eye_shut", {0.2f, 0.2f}, [](Canvas& c) {
        c.circle({0, 0}, 0.08f, kWool);
        c.arc({0, -0.02f}, 0.06f, 0.03f, 20, 160, kEye);
    });
}

SpritePtr blank() {
    // Draws nothing: the lid part carries this while the eye is open, and the clips swap it with
    // eyeShut.
    return engine().assets().drawn("koza:blank", {0.2f, 0.2f}, [](Canvas&) {});
}

SpritePtr shadowSprite() {
    return engine().assets().drawn("koza:shadow", {2.6f, 0.4f}, [](Canvas& c) {
        c.ellipse({0, 0}, {1.2f, 0.16f}, {0, 0, 0, 0.16f});
    });
}

// The tracks begin and end on the same values, so the 3 s loop closes without a jump. The shut eye
// shows from 1.3 to 1.45 s.
AnimClip idleClip() {
    // Chews, flicks its tail and an ear, and blinks.
    return {"idle", 3.0f, AnimWrap::Loop,
            {RotateTrack("body/head", {{0, 0}, {0.25f, -4, Ease::InOutSine}, {0.5f, 0, Ease::InOutSine},
                                       {0.75f, -4, Ease::InOutSine}, {1.0f, 0, Ease::InOutSine}, {3.0f, 0}}),
             RotateTrack("body/tail", {{0, 0}, {1.8f, 0}, {1.9f, 35}, {2.0f, -10}, {2.1f, 30}, {2.25f, 0}}),
             RotateTrack("body/head/ear", {{0, 0}, {2.4f, 0}, {2.5f, -30, Ease::OutQuad}, {2.7f, 0, Ease::InOutSine}}),
             SpriteTrack("body/head/lid", {{0, blank()}, {1.3f, eyeShut()}, {1.45f, blank()}}),
             OffsetTrack("body", {{0, {0, 0}}, {1.5f, {0, 0.02f}, Ease::InOutSine}, {3.0f, {0, 0}, Ease::InOutSine}})}};
}

// Hooray: two joyful leaps with its legs kicking and its head thrown up, and a bleat.
AnimClip uraClip() {
    std::vector<Vec2Key> hop{{0, {0, 0}}};
    std::vector<FloatKey> front{{0, 0}}, back{{0, 0}}, tilt{{0, 0}};
    for (int i = 0; i < 2; ++i) {
        // Leaps start 0.8 s apart: crouch at 0.1, top at 0.4 and landing at 0.7 s, then 0.9, 1.2
        // and 1.5 s. The head and shadow keys below are written out by hand for these times, so a
        // change of the step or the count must be carried into them and into the clip's 1.9 s
        // length.
        float t = 0.8f * float(i);
        hop.push_back({t + 0.1f, {0, -0.06f}, Ease::OutQuad});
        hop.push_back({t + 0.4f, {0, 0.7f}, Ease::OutQuad});
        hop.push_back({t + 0.7f, {0, 0}, Ease::InQuad});
        front.push_back({t + 0.4f, -45, Ease::OutQuad});
        front.push_back({t + 0.7f, 0, Ease::InQuad});
        back.push_back({t + 0.4f, 40, Ease::OutQuad});
        back.push_back({t + 0.7f, 0, Ease::InQuad});
        // Tips the body -8 degrees on the first leap and 8 on the second.
        tilt.push_back({t + 0.4f, i % 2 ? 8.f : -8.f, Ease::OutQuad});
        tilt.push_back({t + 0.7f, 0, Ease::InQuad});
    }
    return {"ura", 1.9f, AnimWrap::Once,
            {OffsetTrack("body", hop), RotateTrack("body", tilt),
             RotateTrack("body/leg_fl", front), RotateTrack("body/leg_fr", front),
             RotateTrack("body/leg_bl", back), RotateTrack("body/leg_br", back),
             RotateTrack("body/head", {{0, 0}, {0.3f, -20, Ease::OutQuad}, {1.5f, -20}, {1.9f, 0, Ease::InOutSine}}),
             RotateTrack("body/tail", {{0, 0}, {0.2f, 40}, {0.4f, -10}, {0.6f, 40}, {0.8f, -10}, {1.0f, 40}, {1.3f, 0}}),
             ScaleTrack("shadow", {{0, 1}, {0.4f, 0.7f, Ease::OutQuad}, {0.7f, 1, Ease::InQuad}, {1.2f, 0.7f, Ease::OutQuad},
                                   {1.5f, 1, Ease::InQuad}}),
             SpriteTrack("body/head/lid", {{0, eyeShut()}, {1.7f, blank()}})},
            {{0.3f, "Meee"}}};
}

// A tap: it shakes its head and bleats.
AnimClip onClip() {
    // The head's swings shrink from 12 to -8 degrees and die out at 0.9 s; MojnoNajat waits for
    // the end of the clip at 1.2 s.
    return {"on", 1.2f, AnimWrap::Once,
            {RotateTrack("body/head", {{0, 0}, {0.15f, 12, Ease::OutQuad}, {0.3f, -10, Ease::InOutSine},
                                       {0.45f, 10, Ease::InOutSine}, {0.6f, -8, Ease::InOutSine}, {0.9f, 0, Ease::InOutSine}}),
             RotateTrack("body/head/ear", {{0, 0}, {0.2f, -40, Ease::OutQuad}, {0.6f, 20, Ease::InOutSine}, {0.9f, 0}}),
             OffsetTrack("body", {{0, {0, 0}}, {0.15f, {0, 0.12f}, Ease::OutQuad}, {0.35f, {0, 0}, Ease::InQuad}})},
            {{1.2f, "MojnoNajat"}}};
}

}  // namespace

CharacterDef koza() {
    CharacterDef d;
    d.name = "Koza";
    d.height = kGoatHeight;
    // Far legs have order 1, behind the body at 2, and near legs 3, in front of it. The far hooves
    // also stand higher, which gives depth: 1.35 - 0.35 - 0.85 = 0.15 above the ground against
    // 1.35 - 0.42 - 0.85 = 0.08. The shadow is a root part, so uraClip can lift the body and
    // shrink the shadow separately.
    d.parts = {{"shadow", "", shadowSprite(), {0, 0.02f}, 0},
               {"body", "", bodySprite(), {0, 1.35f}, 2},
               {"leg_fr", "body", legSprite(true), {-0.55f, -0.35f}, 1},
               {"leg_br", "body", legSprite(true), {0.6f, -0.35f}, 1},
               {"leg_fl", "body", legSprite(false), {-0.72f, -0.42f}, 3},
               {"leg_bl", "body", legSprite(false), {0.75f, -0.42f}, 3},
               {"tail", "body", tailSprite(), {0.98f, 0.25f}, 1},
               {"head", "body", headSprite(), {-0.8f, 0.2f}, 4},
               {"ear", "body/head", earSprite(), {-0.05f, 1.0f}, 5, 20},
               {"lid", "body/head", blank(), {-0.28f, 0.94f}, 6}};
    d.states = {{"idle", idleClip()}, {"ura", uraClip(), "idle"}, {"on", onClip(), "idle"}};
    // The ura trigger names no source state and so is not tied to idle, while on is listed from
    // idle.
    d.triggers = {{"ura", "ura"}, {"on", "on", "idle"}};
    d.sounds = {{"Meee", "meee"}};
    return d;
}

}  // namespace cast
