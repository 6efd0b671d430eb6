// The menu's animals: the cast's figures (cast/glavnaya_zveri.cpp) with their components
// (app/glavnaya_zveri.h), each standing with its feet (or its post's foot) on
// `feet`, `height` units tall. Their animators rest on a still pose, so a menu nobody touches
// stops changing.
#pragma once

#include "platform/engine.h"

class Glavnaya_Lisa;

namespace scenes {

// The bear, facing us. A tap: a growl, a hop with both paws waving and its eyes shut with
// joy; its animator runs only for that ("MojnoNajat" at the end).
eng::Object* addGlavnayaMedved(eng::Scene& s, eng::Vec3 feet, float height = 1.95f);
// The owl on a post. A tap: a hoot, its wings flap, it hops, turns its head and blinks.
eng::Object* addGlavnayaSova(eng::Scene& s, eng::Vec3 feet, float height = 2.0f);
// The hedgehog, facing right. A tap: it sniffs, curls up and rolls over, then looks out again.
eng::Object* addGlavnayaEj(eng::Scene& s, eng::Vec3 feet, float height = 0.9f);
// The goat sitting with a cabbage. A tap: it bleats at once, lifts the cabbage to its mouth
// (the cabbage and the hand go behind its head, "AnimaciaKoza1"), chews, brings it down
// ("AnimaciaKoza2"), and may be tapped again ("AnimaciaKoza3").
eng::Object* addGlavnayaKoza(eng::Scene& s, eng::Vec3 feet, float height = 1.85f);
// The fox sitting, facing left; the trigger "grusha" (the pear on its head): a bonk, a yelp,
// it ducks with its eyes shut, then looks up wagging its tail. A circle over its head catches
// the pear.
eng::Object* addGlavnayaLisa(eng::Scene& s, eng::Vec3 feet, float height = 1.15f);
// The pear tree with the sparrow on its branch and the pear hanging beside it, over `lisa`;
// a tap on the sparrow (or the pear) makes it chirp and lean, and the pear drops on the fox.
// The ground from x0 to x1 at the tree's foot catches the pear.
eng::Object* addGlavnayaGrusha(eng::Scene& s, eng::Vec3 foot, Glavnaya_Lisa* lisa, float x0, float x1);

}  // namespace scenes
