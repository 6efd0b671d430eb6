// The animals of number scenes seven to ten: cut-out figures with their clips and animator,
// ready for a scene to stand somewhere and to give a reacting component (scenes/characters.h
// has the others).
#pragma once

#include "platform/audio.h"
#include "platform/engine.h"

namespace scenes {

// The butterfly, wings open, sitting at `position`, `width` across. Parts: "wing_l", "wing_r"
// (pivots at their roots) and "body". Animator states: "sidit" (sitting, a slow wing beat;
// looping), "polet" (a loop round the garden and back, `flight` seconds, wings beating fast;
// looping) and "posadka" (settling, once, then "sidit"). Triggers "on" (from "sidit") and "off"
// (from "polet"). It carries an audio source and a box collider.
eng::Object* addBabochka(eng::Scene& s, eng::Vec3 position, float flight, float width = 1.5f);

// The hedgehog, facing left, standing on `position`, `height` units tall. Parts: "shadow",
// "body" and on it "foot_l", "foot_r", "paw", "head", and on the head "eye". Animator states:
// "idle" (breathing and sniffing, looping), "govorit" (it greets: up on its toes waving its
// paw, "Privet" as it starts, "MojnoNajat" at its end; from any state) and "schitaet" (it counts
// with its paw, nodding three times, "MojnoNajat" at its end; from "idle"), each once, then
// idle. It carries an audio source and a box collider.
eng::Object* addEj(eng::Scene& s, eng::Vec3 position, float height = 1.6f);

}  // namespace scenes
