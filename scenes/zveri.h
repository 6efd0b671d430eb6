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

// The raccoon, standing up and facing right, on `position`, `height` units tall. Parts:
// "shadow", "tail", "body" and on it "leg_l", "leg_r", "arm_l", "arm_r" (the far ones behind),
// "head", and on the head "eyes". Animator states: "idle" (looping), "dush" (it looks up, the
// water comes, "VklyuchitDush"; it scrubs its head; "OtklyuchitDush"; it shakes the water off;
// "MojnoNajat" at its end), each once, then idle, entered from "idle" by the trigger of its
// name, and "ura" (two leaps with its paws up: "OtklyuchitDush" and "Ura" as it starts,
// "MojnoNajat" at its end), entered from any state, cutting a shower short. It carries an
// audio source and a box collider.
eng::Object* addEnot(eng::Scene& s, eng::Vec3 position, float height = 2.8f);

// Three small birds in a row on a branch, facing left, the first on `position` and each next
// `step` further along. Parts "p0", "p1", "p2", each with "body" and "wing". Animator states:
// "idle" (pecking and looking round, looping) and "on" (they hop and flap in turn, `song`
// seconds, once, then idle; from "idle"). It carries an audio source and a box collider over
// the three, a trigger (what falls past them goes through).
eng::Object* addPtichki(eng::Scene& s, eng::Vec3 position, eng::Vec2 step, float song, float height = 0.8f);

// A bee, facing left, at `position`, `width` across. Parts: "pic" and on it "wing_far", "body",
// "wing". Animator state: "letaet" (wings beating, bobbing; looping). It carries an audio source.
eng::Object* addPchela(eng::Scene& s, eng::Vec3 position, float width = 1.3f);

// The bear, standing up and facing left, on `position`, `height` units tall. Parts: "shadow",
// "body" and on it "leg_l", "leg_r", "arm_l", "arm_r" (the far ones behind), "head", and on
// the head "eyes". Animator states: "idle" (looping), "on" (it rubs its tummy, eyes shut,
// "MojnoNajat" at its end; from "idle") and "ura" (two leaps with its paws up, "Ura" as it
// starts, "MojnoNajat" at its end; from any state), each once, then idle. It carries an audio
// source and a box collider.
eng::Object* addMedved(eng::Scene& s, eng::Vec3 position, float height = 3.6f);

}  // namespace scenes
