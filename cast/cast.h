// The cast: every animated character of the game as a CharacterDef (cast/character.h), its
// parts painted by art/, its clips, states, triggers and sounds here. A scene stands one with
//   Object* hare = cast::spawn(s, cast::zayac(), {0.3f, -3.7f, 0}, 4.4f);
// The defs hold this engine's pictures, so each is made when it is spawned.
#pragma once

#include "art/nasekomye.h"
#include "cast/character.h"

namespace cast {

// The pig, facing right, standing on its feet's line, 2.6 units tall as painted.
// Parts: "shadow", "body" and on it "leg_fl", "leg_bl" (near side), "leg_fr", "leg_br" (far
// side, behind the body), "tail", "head" and on the head "ear" and "eye".
// Animator states: "idle" (looping), "on" (a hop with a grunt, once, then idle, "MojnoNajat"
// at its end) and "dance" (once, then idle: "NachatTanec" at its start, the near front leg
// steps behind the body and back, "MojnoNajat" at its end). Triggers "on" (from idle) and
// "yee" (from any state). It carries an audio source and a collider of its outline.
CharacterDef svinya();

// The hare, facing us, standing on its feet, 3.9 units tall with its ears as painted.
// Parts: "shadow", "body" and on it "foot_l", "foot_r", "arm_l", "arm_r", "head", and
// on the head "ear_l", "ear_r", "eyes". Animator states: "idle" (looping), and "pryg" (a big
// hop), "mahat" (a wave of the right paw), "ushi" (the ears wiggle), "tanec" (a dance), each
// played once and then idle, entered from any state by the trigger of its name. Events, each
// with its sound: "Boing" (the hop's take-off), "Privet" (the paw up), "Hop" (each step and
// wiggle). It carries an audio source and a collider of its outline.
CharacterDef zayac();

// The goat, facing left, 2.7 units tall with its horns. Parts: "shadow", "body" and on it
// "leg_fl", "leg_bl" (near side), "leg_fr", "leg_br" (far side), "tail", "head" and on the
// head "ear" and "lid" (the blinking eye). Animator states: "idle" (chewing, looping), "ura"
// (two joyful leaps, once, then idle; "Meee" as it leaps, with its bleat; from any state) and
// "on" (a head shake, once, then idle; "MojnoNajat" at its end; from idle). It carries an
// audio source and a collider of its outline.
CharacterDef koza();

// The scarecrow on its pole, 3.9 units tall with its hat. Parts: "pole", "body" and on it
// "arm_l", "arm_r", "head" and on the head "hat". Animator states: "prosnulsya" (woken: it
// shakes and flaps, its hat jumps; "ZapustitVoronu" as the hat goes up; once, then
// "kachaetsya", a slow sway), switched off until a tap wakes it. Its audio source holds its
// rustle; a collider of its outline.
CharacterDef chuchelo();

// The crow, facing left, 0.9 units tall, spawned on `from`, its animator off. Switched on, it
// flies to `to` ("uletaet", then "sidit" there; "Sela" as it lands); the trigger "on" (from
// "sidit") makes it hop, flap and caw, with "MojnoNajat" at the end. Its collider (at least
// a unit each way) starts switched off.
CharacterDef vorona(eng::Vec3 from, eng::Vec3 to);

// ---- scene two ----

// The squirrel in its hole in the oak, the hole's middle where it is spawned (height 0: as
// painted). Parts: "Fon" (the hole's dark inside), "belka" and on it "ruka" (its paw), "dver_l",
// "dver_r" (the doors). Animator states: "zakryto" (doors shut, the squirrel inside), "on"
// (from "zakryto": the doors swing open and it climbs up, "PokazivaemBelku" as it shows, then
// "vidno": it leans out waving, looping) and "off" (from any state: back in, "SkrivaemBelku",
// the doors shut, then "zakryto"). Its audio source holds the door's creak; a box collider.
CharacterDef belkaVDuple();

// ---- scene four ----

// The frog, facing left, sitting on its seat, 2.2 units tall. Parts: "body" and on it
// "leg_f", "leg_b" (near front and hind legs), "leg_ff", "leg_bf" (far ones), "head" and on
// the head "throat" (the croaking sac), "eye_l", "eye_r". Animator states: "idle" (looping),
// "pinok" (a kick back with the hind leg and a croak; "PodjopnikKomaru" as the foot goes up,
// "MojnoNajat" at its end; from idle) and "ura" (two leaps; "Kva" as it jumps, "MojnoNajat"
// at its end; from any state). It carries an audio source and a collider of its outline.
CharacterDef lyagushka();

// A flying insect seen from above, flying round a figure of eight `reach` wide and high about
// where it is spawned, once every `length` seconds ("letaet"). The root carries the animator
// and an audio source; its child "polet" flies, with the body, the wings and a box collider
// on it. The state "lovlyu" only beats the wings. Spawned as painted (height 0).
CharacterDef nasekomoe(art::nasekomye::Vid v, eng::Vec2 reach, float length, int order = 12);
// The insect stops where it flies now, its wings still beating: ready to be moved as a whole.
void CatchInsect(eng::Object& bug);

// The mosquito, facing left, circling where it is spawned ("kruzhit1"). The trigger "povorot"
// sends it tumbling off and back ("povorot1", "povorot2", each "Jjj" as it starts, with its
// buzz), and the third time away for good ("uletaet": "Jjj", then "KomarUletel" as it is
// gone). It carries an audio source and a box collider. Spawned 1 unit tall: its own size.
CharacterDef komar(int order = 14);

// ---- scene five ----

// The hen, facing right, 2.8 units tall with her comb. Parts: "shadow", "legs", "body" and on
// it "wing", "head" and on the head "lid". Animator states: "idle" (pecking, looping) and "on"
// (a flap and a stretch, once, then idle; "MojnoNajat" at its end; from idle). It carries an
// audio source and a collider of its outline.
CharacterDef kurica();

// A chick, facing right, 1 unit tall. Parts: "shadow", "telo" (flipped to face a way) and on
// it "legs", "body", and on the body "wing", "head" and on the head "lid". Animator states:
// "idle" (pecking, looping), "schet" (counted: a flap, then a hop from 0.8 s to 1.4 s; "Pi"
// as it starts; from any state), then "stoit" (looping). It carries an audio source; no
// collider. Spawned at height 0.
CharacterDef ciplenok();
// Turns the chick to face the point at world x.
void FaceTowards(eng::Object& chick, float x);

// The fox, sitting, facing left, on its seat, 2.5 units tall. Parts: "telo" and on it "tail",
// "body" and on the body "paw", "head" and on the head "ear", "ear_far", "lid", "mouth".
// Animator states: "idle" (its head over whatever it hides behind, looping), "on" (it rises,
// looks, yaps at 2 s, ducks; "MojnoNajat" at its end; from idle), "jal" (from any state: it
// comes out to the left, "LisaVishla" as it passes what it hid behind, and sits sadly:
// "grustit", looping, where "on" plays "on_grust", a head shake and a yap at 2 s). Its head
// carries a box collider; the root an audio source.
CharacterDef lisa();

// ---- scene six ----

// A mouse facing right (or left), about 1.2 units long. Parts: "shadow", "telo" and on it
// "tail", "foot_f", "foot_b", "body" and on the body "head" and on the head "ear", "ear_far",
// "lid". Animator states: "idle" (looping) and, on the trigger "letit", "pisk" ("Pi" as it
// starts, its legs and tail going) then "letit" (looping). It carries an audio source; no
// collider. Spawned at height 0.
CharacterDef mysh(bool facingLeft = false);

// ---- scene nine ----

// A fish `n` (0..8) of the sea, facing left, at `size` times the size it lies at on its
// shadow, drawn at `order` and over. Parts: "pic" (turned round to face the way it swims) and
// on it "ryba" (its size) and on that "tail", "body". No animator, collider or audio source:
// the figure that lies on its shadow. Spawned at height 0.
CharacterDef ryba(int n, int order, float size = 1);
// The same fish swimming: animator state "plyvet" (its tail wags, it bobs, `phase` telling
// fish apart; looping) and a box collider.
CharacterDef plyvushchayaRyba(int n, int order, float size, float phase);

// ---- scenes seven to ten ----

// The butterfly, wings open, 1.5 units across as painted (`height` is its width). Parts:
// "wing_l", "wing_r" (pivots at their roots) and "body". Animator states: "sidit" (sitting, a
// slow wing beat; looping), "polet" (a loop round the garden and back, `flight` seconds, wings
// beating fast; looping) and "posadka" (settling, once, then "sidit"). Triggers "on" (from
// "sidit") and "off" (from "polet"). It carries an audio source and a box collider.
CharacterDef babochka(float flight);

// The hedgehog, facing left, 1.6 units tall. Parts: "shadow", "body" and on it "foot_l",
// "foot_r", "paw", "head", and on the head "eye". Animator states: "idle" (breathing and
// sniffing, looping), "govorit" (it greets: up on its toes waving its paw, "Privet" as it
// starts, "MojnoNajat" at its end; from any state) and "schitaet" (it counts with its paw,
// nodding three times, "MojnoNajat" at its end; from "idle"), each once, then idle. It
// carries an audio source and a collider of its outline.
CharacterDef ej();

// The raccoon, standing up and facing right, 2.8 units tall. Parts: "shadow", "tail", "body"
// and on it "leg_l", "leg_r", "arm_l", "arm_r" (the far ones behind), "head", and on the head
// "eyes". Animator states: "idle" (looping), "dush" (it looks up, the water comes,
// "VklyuchitDush"; it scrubs its head; "OtklyuchitDush"; it shakes the water off;
// "MojnoNajat" at its end; from "idle") and "ura" (two leaps with its paws up: "OtklyuchitDush"
// and "Ura" with its cheer as it starts, "MojnoNajat" at its end; from any state, so it cuts a
// shower short), each once, then idle. It carries an audio source and a collider of its
// outline.
CharacterDef enot();

// Three small birds in a row on a branch, facing left, the first where it is spawned and
// each next `step` further along, 0.8 units tall as painted. Parts "p0", "p1", "p2", each
// with "body" and "wing". Animator states: "idle" (pecking and looking round, looping) and
// "on" (they hop and flap in turn, `song` seconds, once, then idle; from "idle"). It carries
// an audio source and a box collider over the three (at least a unit high), a trigger (what
// falls past them goes through).
CharacterDef ptichki(eng::Vec2 step, float song);

// A bee, facing left, `width` across. Parts: "pic" and on it "wing_far", "body", "wing".
// Animator state: "letaet" (wings beating, bobbing; looping). Its audio source holds its buzz;
// a box collider. Spawned at height 0 (its width is made on its part "pic").
CharacterDef pchela(float width = 1.3f);

// The bear, standing up and facing left, 3.6 units tall. Parts: "shadow", "body" and on it
// "leg_l", "leg_r", "arm_l", "arm_r" (the far ones behind), "head", and on the head "eyes".
// Animator states: "idle" (looping), "on" (it rubs its tummy, eyes shut, "MojnoNajat" at its
// end; from "idle") and "ura" (two leaps with its paws up, "Ura" with its cheer as it starts,
// "MojnoNajat" at its end; from any state, so it cuts a tap's reaction short), each once, then
// idle. It carries an audio source and a collider of its outline.
CharacterDef medved();

// ---- the menu's animals (their own drawings, art/glavnaya_zveri) ----
// Each stands with its feet (or its post's foot) where it is spawned; their animators rest
// on a still pose, so a menu nobody touches stops changing. The scene gives them their
// components (app/glavnaya_zveri.h). Colliders are at least a unit each way.

// The bear, facing us, 2.5 units tall as painted: "on" (a hop with both paws waving and its
// eyes shut with joy; "MojnoNajat" at the end); its audio source holds its growl.
CharacterDef menuMedved();
// The owl on a post, 2.55 units tall: "on" (its wings flap, it hops, turns its head and
// blinks); its audio source holds its hoot.
CharacterDef menuSova();
// The hedgehog, facing right, 1.05 units tall: "on" (it sniffs, "Fyr" with a sniff, curls up
// and rolls over, then looks out again; "MojnoNajat").
CharacterDef menuEj();
// The goat sitting with a cabbage, 2.25 units tall: "on" (it bleats at once with a hop,
// "Meee", lifts the cabbage to its mouth, "AnimaciaKoza1", chews, brings it down,
// "AnimaciaKoza2", and may be tapped again 1.5 s after the tap, "AnimaciaKoza3").
CharacterDef menuKoza();
// The fox sitting, facing left, 1.58 units tall; the trigger "grusha": a bonk, a yelp, it
// ducks with its eyes shut, then looks up wagging its tail. A circle over its head catches
// the pear.
CharacterDef menuLisa();
// The sparrow, facing left, as painted; its audio source holds its chirp. "on" (from "idle"):
// it flaps and leans. A finger-sized box.
CharacterDef menuVorobey();

}  // namespace cast
