// The animated characters: cut-out figures with their clips and animator, ready for a scene
// to stand somewhere and to give a reacting component.
#pragma once

#include "platform/engine.h"

namespace scenes {

// The pig, facing right, standing on `position` (its feet's line), `height` units tall.
// Parts: "shadow", "body" and on it "leg_fl", "leg_bl" (near side), "leg_fr", "leg_br" (far
// side, behind the body), "tail", "head" and on the head "ear" and "eye".
// Animator states: "idle" (looping), "on" (a hop with a grunt, once, then idle, "MojnoNajat"
// at its end) and "dance" (once, then idle: "NachatTanec" at its start, the near front leg
// steps behind the body and back, "MojnoNajat" at its end). Triggers "on" (from idle) and
// "yee" (from any state). It carries an audio source and a box collider over the whole pig.
eng::Object* addSvinya(eng::Scene& s, eng::Vec3 position, float height = 2.6f, eng::Transform* parent = nullptr);

// The hare, standing and facing us, its feet on `position`, `height` units from its feet to
// the tips of its ears. Parts: "shadow", "foot_l", "foot_r", "body" and on it "arm_l",
// "arm_r", "head" and on the head "ear_l", "ear_r", "eyes". Animator states: "idle"
// (looping), "on" (a hop, once, then idle, "MojnoNajat" at its end), "tanec" (a dance,
// looping) and "yee" (a cheer with both paws up, once, then idle, "MojnoNajat" at its end).
// Triggers "on" (from idle), "tanec" and "yee" (from any state). It carries an audio source
// and a box collider over the whole hare.
eng::Object* addZayac(eng::Scene& s, eng::Vec3 position, float height = 3.6f, eng::Transform* parent = nullptr);

}  // namespace scenes
