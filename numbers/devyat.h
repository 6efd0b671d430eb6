// Number scene nine: nine fish in the sea, shown one at a time; each tapped fish swims onto
// its shadow on the sand.
#pragma once

#include <vector>

#include "numbers/uroven_schet.h"

// The fish's counting (PlanDevyat): only the fish shown can be tapped; its swimming stops, it
// is counted aloud and swims onto its shadow, which grows to full size; then the counter rises
// and the next fish is shown. After the ninth, the finale and the shadows pulsing.
class DevyatController : public SchetController {
public:
    std::vector<eng::Object*> massivRib;     // scene data: the nine fish, in order
    std::vector<eng::Object*> massivTenRib;  // their shadows, in the same order, given a small scale
    eng::ClipPtr magic;                      // the landing sound
    eng::Vec2 ribScale{0.5f, 0.5f};          // the fish's width and height as it arrives

    DevyatController() { plan = PlanDevyat(); }
    void Awake() override;
    // A tap on the fish shown; false while one is on its way or all are placed.
    bool NajaliRibu() { return NajaliTekuschiy(); }
    int ujePostavili() const { return schet(); }
};
