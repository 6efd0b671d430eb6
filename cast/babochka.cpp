// The butterfly of scene seven: its parts (art/sem), the figure and its clips.
#include "art/sem.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/cutout.h"
#include "platform/physics.h"
#include "cast/cast.h"

using namespace eng;
using namespace art::babochka;

namespace cast {
namespace {

// Wings beating: the width of each wing goes to `closed` and back `beats` times over `length`.
std::vector<AnimTrack> beat(float length, int beats, float closed, float from = 0) {
    std::vector<ScaleKey> keys{{0, 1}};
    float each = (length - from) / float(beats);
    for (int i = 0; i < beats; ++i) {
        float t = from + each * float(i);
        keys.push_back({t + each * 0.5f, {closed, 1}, Ease::InOutSine});
        keys.push_back({t + each, 1, Ease::InOutSine});
    }
    // Without this key the wings would start closing at time 0 instead of at `from`. It goes in
    // second place to keep the keys in order of time.
    if (from > 0) keys.insert(keys.begin() + 1, {from, 1});
    return {ScaleTrack("wing_l", keys), ScaleTrack("wing_r", keys)};
}

AnimClip sidit() {
    AnimClip c{"sidit", 2.6f, AnimWrap::Loop, beat(2.6f, 1, 0.3f, 1.6f)};
    c.tracks.push_back(RotateTrack("", {{0, 8}, {1.3f, 4, Ease::InOutSine}, {2.6f, 8, Ease::InOutSine}}));
    return c;
}

// A loop up to the right over the garden and back down to the flower.
AnimClip polet(float length) {
    float t = length;
    // The beat count is rounded down and the beats then stretched to fill the loop: a flight of 4
    // s has 22 beats of about 0.182 s. A length under 0.18 s gives no beat.
    AnimClip c{"polet", length, AnimWrap::Loop, beat(length, int(length / 0.18f), 0.15f)};
    // Key times are shares of the length, so another flight time keeps the same path. It ends at
    // zero offset, where it began.
    c.tracks.push_back(OffsetTrack("", {{0, {0, 0}},
                                        {t * 0.2f, {0.9f, 1.3f}, Ease::InOutSine},
                                        {t * 0.45f, {2.6f, 1.9f}, Ease::InOutSine},
                                        {t * 0.7f, {1.6f, 0.6f}, Ease::InOutSine},
                                        {t * 0.88f, {0.4f, 0.9f}, Ease::InOutSine},
                                        {t, {0, 0}, Ease::InOutSine}}));
    c.tracks.push_back(RotateTrack("", {{0, 8}, {t * 0.2f, -20, Ease::InOutSine}, {t * 0.45f, -30, Ease::InOutSine},
                                        {t * 0.7f, 15, Ease::InOutSine}, {t * 0.88f, 20, Ease::InOutSine},
                                        {t, 8, Ease::InOutSine}}));
    return c;
}

AnimClip posadka() {
    return {"posadka", 0.6f, AnimWrap::Once,
            {ScaleTrack("wing_l", {{0, 0.4f}, {0.3f, 1, Ease::OutQuad}, {0.45f, 0.7f}, {0.6f, 1}}),
             ScaleTrack("wing_r", {{0, 0.4f}, {0.3f, 1, Ease::OutQuad}, {0.45f, 0.7f}, {0.6f, 1}}),
             RotateTrack("", {{0, 8}})}};
}

}  // namespace

CharacterDef babochka(float flight) {
    CharacterDef d;
    d.name = "Babochka";
    // The painted width stands in for the height, so this character is sized by its span.
    d.height = kWidth;
    d.parts = {{"wing_l", "", wing(true), {-0.03f, 0.05f}, 11},
               {"wing_r", "", wing(false), {0.03f, 0.05f}, 11},
               {"body", "", body(), {0, 0}, 12}};
    d.hit = {HitDef::Box, "", {1.6f, 1.4f}};
    d.states = {{"sidit", sidit()}, {"polet", polet(flight)}, {"posadka", posadka(), "sidit"}};
    d.triggers = {{"on", "polet", "sidit"}, {"off", "posadka", "polet"}};
    return d;
}

}  // namespace cast
