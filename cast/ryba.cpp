// The fish of scene nine: its painted parts (art/devyat) and its swimming tail.
#include "art/devyat.h"
#include "cast/cast.h"

using namespace eng;

namespace cast {
namespace {

// The phase changes how high the fish bobs, not when: 0 gives 0.04 and 2 gives 0.06. The tail's
// beat is the same for all values.
AnimClip hvost(float phase) {
    return {"plyvet", 0.8f, AnimWrap::Loop,
            {RotateTrack("pic/ryba/tail", {{0, -18}, {0.4f, 18, Ease::InOutSine}, {0.8f, -18, Ease::InOutSine}}),
             OffsetTrack("pic", {{0, {0, 0}}, {0.4f, {0, 0.04f + 0.01f * phase}, Ease::InOutSine}, {0.8f, {0, 0}, Ease::InOutSine}})}};
}

}  // namespace

// A still fish without states, sound or hit shape. It takes two drawing orders, the given one for
// the tail and the next for the body.
CharacterDef ryba(int n, int order, float size) {
    CharacterDef d;
    d.name = "Ryba";
    // The size is on the inner joint, so the bob of pic isn't scaled with the fish.
    d.parts = {{"pic", "", nullptr, {0, 0}, 0},
               {"ryba", "pic", nullptr, {0, 0}, 0, 0, {size, size}},
               {"tail", "pic/ryba", art::devyatHvost(n), art::devyatKoren(), order},
               {"body", "pic/ryba", art::devyatRyba(n), {0, 0}, order + 1}};
    d.hit.kind = HitDef::None;
    d.audio = false;
    return d;
}

// Builds on the still fish and replaces its empty hit shape with a box; the sound stays off.
CharacterDef plyvushchayaRyba(int n, int order, float size, float phase) {
    CharacterDef d = ryba(n, order, size);
    d.states = {{"plyvet", hvost(phase)}};
    d.hit = {HitDef::Box, "", {1.9f, 1.3f}};
    return d;
}

}  // namespace cast
