// The hen and her chicks: figures of their painted parts (art/kurica) and their clips.
#include <cmath>

#include "art/kurica.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/cutout.h"
#include "platform/physics.h"
#include "cast/cast.h"

using namespace eng;
using namespace art::kurica;

namespace cast {
namespace {

// The hen pecks at the grain now and then, and blinks.
AnimClip henIdle() {
    // The head dips to -30 twice, at 1.5 and 1.8 s, lifting to -22 between, so one bend gives two
    // pecks. Values match at both ends of the loop.
    return {"idle", 3.4f, AnimWrap::Loop,
            {OffsetTrack("body", {{0, {0, 0}}, {1.7f, {0, 0.03f}, Ease::InOutSine}, {3.4f, {0, 0}, Ease::InOutSine}}),
             RotateTrack("body/head", {{0, 0}, {1.3f, 0}, {1.5f, -30, Ease::OutQuad}, {1.65f, -22}, {1.8f, -30},
                                       {2.1f, 0, Ease::InOutSine}, {3.4f, 0}}),
             SpriteTrack("body/head/lid", {{0, henLid(false)}, {2.8f, henLid(true)}, {2.95f, henLid(false)}})}};
}

// A tap: she flaps her wings, stretches up and clucks.
AnimClip henOn() {
    return {"on", 1.6f, AnimWrap::Once,
            {RotateTrack("body/wing", {{0, 0}, {0.15f, 45, Ease::OutQuad}, {0.3f, 5}, {0.45f, 45, Ease::OutQuad},
                                       {0.6f, 5}, {0.75f, 45, Ease::OutQuad}, {1.0f, 0, Ease::InOutSine}}),
             OffsetTrack("body", {{0, {0, 0}}, {0.2f, {0, 0.2f}, Ease::OutQuad}, {0.5f, {0, 0.05f}}, {0.7f, {0, 0.2f}},
                                  {1.1f, {0, 0}, Ease::InQuad}}),
             RotateTrack("body/head", {{0, 0}, {0.2f, 18, Ease::OutQuad}, {0.9f, 10}, {1.3f, 0, Ease::InOutSine}}),
             SpriteTrack("body/head/lid", {{0, henLid(true)}, {1.0f, henLid(false)}})},
            {{1.6f, "MojnoNajat"}}};
}

// A chick pecks twice, bobs and blinks.
AnimClip chickIdle() {
    // The head hangs from the body, so their turns add up: at 1.05 s the body's -10 and the head's
    // -40 tip it by 50 degrees. The legs hang from telo and keep still while the body leans.
    return {"idle", 2.6f, AnimWrap::Loop,
            {RotateTrack("telo/body/head", {{0, 0}, {0.9f, 0}, {1.05f, -40, Ease::OutQuad}, {1.2f, -5}, {1.35f, -40, Ease::OutQuad},
                                            {1.6f, 0, Ease::InOutSine}}),
             RotateTrack("telo/body", {{0, 0}, {0.9f, 0}, {1.05f, -10, Ease::OutQuad}, {1.6f, 0, Ease::InOutSine}}),
             SpriteTrack("telo/body/head/lid", {{0, chickLid(false)}, {2.2f, chickLid(true)}, {2.35f, chickLid(false)}})}};
}

// Counted: it flaps with joy, then hops (while the game carries it to its place).
AnimClip chickCounted() {
    // The flapping is done on the spot; the hop starts at 0.8 s, tops at 1.1 and lands at 1.4 s,
    // with the shadow shrinking on the same keys. The hop moves telo and not the figure itself, so
    // it adds to the movement the game gives the chick instead of fighting it.
    return {"schet", 1.4f, AnimWrap::Once,
            {RotateTrack("telo/body/wing", {{0, 0}, {0.1f, 55}, {0.2f, 10}, {0.3f, 55}, {0.4f, 10}, {0.5f, 55},
                                            {0.6f, 10}, {0.7f, 55}, {0.8f, 0}, {1.1f, 40, Ease::OutQuad}, {1.4f, 0}}),
             RotateTrack("telo/body/head", {{0, 0}, {0.2f, 20, Ease::OutQuad}, {0.8f, 15}, {1.4f, 0}}),
             OffsetTrack("telo", {{0, {0, 0}}, {0.8f, {0, 0}}, {1.1f, {0, 0.55f}, Ease::OutQuad}, {1.4f, {0, 0}, Ease::InQuad}}),
             ScaleTrack("shadow", {{0, 1}, {0.8f, 1}, {1.1f, 0.6f, Ease::OutQuad}, {1.4f, 1, Ease::InQuad}}),
             SpriteTrack("telo/body/head/lid", {{0, chickLid(true)}, {0.6f, chickLid(false)}})},
            {{0.02f, "Pi"}}};
}

// At its place, content: a little bob and a flutter now and then.
AnimClip chickStands() {
    // Follows schet, which leaves telo and the wing at 0, where this loop begins, so the change
    // does not show.
    return {"stoit", 2.0f, AnimWrap::Loop,
            {OffsetTrack("telo", {{0, {0, 0}}, {0.15f, {0, 0.08f}, Ease::OutQuad}, {0.3f, {0, 0}, Ease::InQuad}, {2.0f, {0, 0}}}),
             RotateTrack("telo/body/wing", {{0, 0}, {1.2f, 0}, {1.3f, 35}, {1.4f, 5}, {1.5f, 35}, {1.7f, 0}}),
             SpriteTrack("telo/body/head/lid", {{0, chickLid(false)}, {1.6f, chickLid(true)}, {1.75f, chickLid(false)}})}};
}

}  // namespace

CharacterDef kurica() {
    CharacterDef d;
    d.name = "Kurica";
    d.height = kHenHeight;
    // The legs are a root part, so they stay on the ground when henOn lifts the body.
    d.parts = {{"shadow", "", henShadow(), {0.1f, 0.02f}, 3},
               {"legs", "", legs(), {0.05f, 0.62f}, 4, 0, {1, 0.75f}},
               {"body", "", body(), {0, 0.5f}, 5},
               {"wing", "body", wing(), {0.35f, 0.75f}, 6},
               {"head", "body", head(), {0.7f, 0.95f}, 7},
               {"lid", "body/head", henLid(false), {0.2f, 0.68f}, 8}};
    d.states = {{"idle", henIdle()}, {"on", henOn(), "idle"}};
    d.triggers = {{"on", "on", "idle"}};
    return d;
}

CharacterDef ciplenok() {
    CharacterDef d;
    d.name = "Ciplenok";
    // The part telo has no picture: it is a joint holding everything but the shadow, so the chick
    // can hop or be mirrored as a whole.
    d.parts = {{"shadow", "", chickShadow(), {0.02f, 0.02f}, 2},
               {"telo", "", nullptr, {0, 0}, 3},
               {"legs", "telo", chickLegs(), {0, 0.13f}, 3},
               {"body", "telo", chickBody(), {0, 0.1f}, 4},
               {"wing", "telo/body", chickWing(), {-0.02f, 0.45f}, 5},
               {"head", "telo/body", chickHead(), {0.12f, 0.55f}, 6},
               {"lid", "telo/body/head", chickLid(false), {0.13f, 0.24f}, 7}};
    // The schet state runs on into stoit, and no trigger here leads back to idle.
    d.states = {{"idle", chickIdle()}, {"schet", chickCounted(), "stoit"}, {"stoit", chickStands()}};
    d.triggers = {{"schet", "schet"}};
    d.sounds = {{"Pi", "cip"}};
    d.hit.kind = HitDef::None;
    return d;
}

void FaceTowards(Object& chick, float x) {
    Object* telo = FindChildPath(chick, "telo");
    if (!telo) return;
    // The chick is built facing right, so a target to its left takes -1; one exactly at its own x
    // takes 1.
    float side = x < chick.transform().position().x ? -1.f : 1.f;
    Vec3 k = telo->transform().localScale();
    // Taking abs drops the sign left by an earlier call, so calling again with the same target
    // changes nothing: a scale of -1 with side 1 becomes 1, and with side -1 stays -1. The chick's
    // clips move telo but do not scale it, so the mirroring lasts while they play.
    telo->transform().setLocalScale({side * std::abs(k.x), k.y, k.z});
}

}  // namespace cast
