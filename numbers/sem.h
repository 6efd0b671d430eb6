// Number scene seven: seven pears on a tree, counted as they are tapped (no flight of the
// controller's own: the scene lets each pear drop into a basket), a butterfly and a hedgehog.
#pragma once

#include "numbers/uroven_personaji.h"
#include "numbers/uroven_schet.h"

// Counts the pears at once (PlanSem): the number as each is tapped; 2 s after the seventh,
// the finale clip.
class SemController : public SchetController {
public:
    SemController() { plan = PlanSem(); }
    // A tap on a pear: false once seven are counted. The scene keeps a counted pear from being
    // tapped again.
    bool NajaliNaGrusu() { return Poschitat(); }
    // The finale clip, now.
    void PlayYee() { PlayFinale(); }
    int ujePostavili() const { return schet(); }
};
