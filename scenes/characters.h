// The animated characters: cut-out figures with their clips and animator, ready for a scene
// to stand somewhere and to give a reacting component.
#pragma once

#include <string>

#include "art/nasekomye.h"
#include "platform/audio.h"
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

// The hare, facing us, standing on `position` (its feet), `height` units tall with its ears.
// Parts: "shadow", "body" and on it "foot_l", "foot_r", "arm_l", "arm_r", "head", and
// on the head "ear_l", "ear_r", "eyes". Animator states: "idle" (looping), and "pryg" (a big
// hop), "mahat" (a wave of the right paw), "ushi" (the ears wiggle), "tanec" (a dance), each
// played once and then idle, entered from any state by the trigger of its name. Events:
// "Boing" (the hop's take-off), "Privet" (the paw up), "Hop" (each step and wiggle). It
// carries an audio source and a box collider over the whole hare.
eng::Object* addZayac(eng::Scene& s, eng::Vec3 position, float height = 3.9f, eng::Transform* parent = nullptr);

// The goat, facing left, standing on `position`, `height` units tall with its horns. Parts:
// "shadow", "body" and on it "leg_fl", "leg_bl" (near side), "leg_fr", "leg_br" (far side),
// "tail", "head" and on the head "ear" and "lid" (the blinking eye). Animator states: "idle"
// (chewing, looping), "ura" (two joyful leaps, once, then idle; "Meee" as it leaps; from any
// state) and "on" (a head shake, once, then idle; "MojnoNajat" at its end; from idle). It
// carries an audio source and a box collider over the whole goat.
eng::Object* addKoza(eng::Scene& s, eng::Vec3 position, float height = 2.7f, eng::Transform* parent = nullptr);

// The scarecrow on its pole, standing on `position`, `height` units tall with its hat. Parts:
// "pole", "body" and on it "arm_l", "arm_r", "head" and on the head "hat". Animator states:
// "prosnulsya" (woken: it shakes and flaps, its hat jumps; "ZapustitVoronu" as the hat goes
// up; once, then "kachaetsya", a slow sway). It carries an audio source and a box collider.
eng::Object* addChuchelo(eng::Scene& s, eng::Vec3 position, float height = 3.9f, eng::Transform* parent = nullptr);

// The crow, facing left, on `from`, its animator off. Switched on, it flies to `to`
// ("uletaet", then "sidit" there; "Sela" as it lands); the trigger "on" (from "sidit") makes it
// hop, flap and caw, with "MojnoNajat" at the end. Its box collider starts switched off.
eng::Object* addVorona(eng::Scene& s, eng::Vec3 from, eng::Vec3 to, float height = 0.9f);

// Plays a clip as a one-shot on the object's audio source when the object gets a message
// (an animation event).
class EventSounds : public eng::Component {
public:
    void add(const std::string& message, eng::ClipPtr clip);
};

// ---- scene four ----

// The frog, facing left, sitting on `position` (its seat), `height` units tall. Parts: "body"
// and on it "leg_f", "leg_b" (near front and hind legs), "leg_ff", "leg_bf" (far ones),
// "head" and on the head "throat" (the croaking sac), "eye_l", "eye_r". Animator states:
// "idle" (looping), "pinok" (a kick back with the hind leg and a croak; "PodjopnikKomaru" as
// the foot goes up, "MojnoNajat" at its end; from idle) and "ura" (two leaps; "Kva" as it
// jumps, "MojnoNajat" at its end; from any state). It carries an audio source and a box
// collider over the whole frog.
eng::Object* addLyagushka(eng::Scene& s, eng::Vec3 position, float height = 2.2f, eng::Transform* parent = nullptr);

// A flying insect seen from above, flying round a figure of eight `reach` wide and high about
// `home`, once every `length` seconds ("letaet"). The root carries the animator and an audio
// source; its child "polet" flies, with the body, the wings and a box collider on it. The
// state "lovlyu" only beats the wings.
eng::Object* addNasekomoe(eng::Scene& s, art::nasekomye::Vid v, eng::Vec3 home, eng::Vec2 reach, float length,
                          int order = 12);
// The insect stops where it flies now, its wings still beating: ready to be moved as a whole.
void CatchInsect(eng::Object& bug);

// The mosquito, facing left, circling `home` ("kruzhit1"). The trigger "povorot" sends it
// tumbling off and back ("povorot1", "povorot2", each "Jjj" as it starts), and the third
// time away for good ("uletaet": "Jjj", then "KomarUletel" as it is gone). It carries an
// audio source and a box collider.
eng::Object* addKomar(eng::Scene& s, eng::Vec3 home, int order = 14);

// ---- scene five ----

// The hen, facing right, standing on `position`, `height` units tall with her comb. Parts:
// "shadow", "legs", "body" and on it "wing", "head" and on the head "lid". Animator states:
// "idle" (pecking, looping) and "on" (a flap and a stretch, once, then idle; "MojnoNajat" at
// its end; from idle). It carries an audio source and a box collider.
eng::Object* addKurica(eng::Scene& s, eng::Vec3 position, float height = 2.8f, eng::Transform* parent = nullptr);

// A chick, facing right, standing on `position`, 1 unit tall, `phase` seconds into its pecking.
// Parts: "shadow", "telo" (flipped to face a way) and on it "legs", "body", and on the body
// "wing", "head" and on the head "lid". Animator states: "idle" (pecking, looping), "schet"
// (counted: a flap, then a hop from 0.8 s to 1.4 s; "Pi" as it starts; from any state), then
// "stoit" (looping). It carries an audio source; no collider.
eng::Object* addCiplenok(eng::Scene& s, eng::Vec3 position, float phase = 0, eng::Transform* parent = nullptr);
// Turns the chick to face the point at world x.
void FaceTowards(eng::Object& chick, float x);

// The fox, sitting, facing left, on `position` (its seat), `height` units tall. Parts: "telo"
// and on it "tail", "body" and on the body "paw", "head" and on the head "ear", "ear_far",
// "lid", "mouth". Animator states: "idle" (its head over whatever it hides behind, looping),
// "on" (it rises, looks, yaps at 2 s, ducks; "MojnoNajat" at its end; from idle), "jal" (from
// any state: it comes out to the left, "LisaVishla" as it passes what it hid behind, and sits
// sadly: "grustit", looping, where "on" plays "on_grust", a head shake and a yap at 2 s). Its
// head carries a box collider; the root an audio source.
eng::Object* addLisa(eng::Scene& s, eng::Vec3 position, float height = 2.5f, eng::Transform* parent = nullptr);

// ---- scene six ----

// A mouse standing on `position`, facing right (or left), about 1.2 units long, `phase`
// seconds into its sniffing. Parts: "shadow", "telo" and on it "tail", "foot_f", "foot_b",
// "body" and on the body "head" and on the head "ear", "ear_far", "lid". Animator states:
// "idle" (looping) and, on the trigger "letit", "pisk" ("Pi" as it starts, its legs and tail
// going) then "letit" (looping). It carries an audio source; no collider.
eng::Object* addMysh(eng::Scene& s, eng::Vec3 position, float phase = 0, bool facingLeft = false,
                     eng::Transform* parent = nullptr);

// Calls what it is given when the object gets a message (an animation event that is meant
// for another object): `o->AddComponent<EventCalls>()->OnMessage("Sela", [] { ... })`.
class EventCalls : public eng::Component {};

}  // namespace scenes
