// Number scene ten: ten bees come out of their hive one at a time; each tapped bee flies off
// to the honey shelf, where a pot of honey grows; at the end the bear cheers. The scene is left
// through the rate check.
#pragma once

#include <string>
#include <vector>

#include "numbers/uroven_ocenka.h"
#include "numbers/uroven_schet.h"

// The bees' counting (PlanDesat): only the bee shown can be tapped; it is counted aloud, flies
// to `pchelaFinPos` and pot k of `massivMeda` grows; then the counter rises and the next bee
// flies in to `pchelaPos`. After the tenth, the finale, the bear's "ura" and the pots pulsing.
class DesatController : public SchetController {
public:
    eng::Ref<eng::Animator> medvedAnim;   // scene data
    std::vector<eng::Object*> massivPchelok;  // the ten bees, in order
    std::vector<eng::Object*> massivMeda;     // the ten pots, in the same order, given a small scale
    eng::Vec2 pchelaPos;                  // where each new bee flies in to
    eng::Vec2 pchelaFinPos;               // where a tapped bee flies off to
    eng::ClipPtr magic;                   // the landing sound
    ProverkaOcenki ocenka{kOcenkaMedvedey};  // its window: okoshkoOcenit, set by the scene

    DesatController() { plan = PlanDesat(); }
    void Awake() override;
    // A tap on the bee shown; false while one is on its way or all are done.
    bool NajaliPchelu() { return NajaliTekuschiy(); }
    int ujePostavili() const { return schet(); }

    // The exits: the rate check of "kolichestvoMedvedey", then `sceneName`.
    void OpenScene(const std::string& sceneName) { ocenka.OpenScene(sceneName); }
    void NajaliOcenit() { ocenka.NajaliOcenit(); }
};
