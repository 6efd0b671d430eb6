// The menu's animals. Each answers a tap with its animation and its sound, and ignores taps
// until the animation has called back, so a child tapping fast cannot restart it halfway.
// Their animations, sounds and the events that call back are the cast's (cast/glavnaya_zveri).
//
//   bear, owl   a tap on the object; the animator is switched on for the reaction and off
//               again by MojnoNajat
//   hedgehog    NajaliEja: the trigger "on"; MojnoNajat re-arms
//   goat        NajaliKozu: the trigger "on"; the animation's steps AnimaciaKoza 1, 2, 3 move
//               the cabbage and the hand in the drawing order, and 3 re-arms
//   sparrow     NajaliNaPtichku: the pear it sat by falls on the fox; 7 s later the pear goes
//               back to its branch (VernutNaMesto) and the sparrow may be tapped again
//   fox         the trigger "grusha" when the pear ("Grusha") first touches it, once a fall
#pragma once

#include "kit/reacting.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/render.h"
#include "platform/routine.h"

// The bear: its tap sound is popAus, played as the animator is switched on.
class Glavnaya_Medved : public ReactingCharacter {
public:
    eng::AudioSource* popAus = nullptr;  // set in the scene
    Glavnaya_Medved();
    void Awake() override;
};

// The owl: the same as the bear.
class Glavnaya_Sova : public ReactingCharacter {
public:
    eng::AudioSource* popAus = nullptr;  // set in the scene
    Glavnaya_Sova();
    void Awake() override;
};

class glabnaya_ej : public ReactingCharacter {
public:
    glabnaya_ej();
    void NajaliEja() { Najali(); }
};

class glabnaya_koza : public ReactingCharacter {
public:
    eng::Ref<eng::SpriteRenderer> kapusta;  // the cabbage the goat holds; set in the scene
    eng::Ref<eng::SpriteRenderer> lruka;    // its left hand; set in the scene
    glabnaya_koza();
    void NajaliKozu() { Najali(); }
    // 1: cabbage and hand at drawing order 3; 2: cabbage 5, hand 6; 3: the goat may be tapped
    // again; anything else: nothing. The animation sends "AnimaciaKoza1", "...2", "...3".
    void AnimaciaKoza(int shag);
};

class Glavnaya_Lisa : public eng::Component {
public:
    eng::Animator* lisaAnim = nullptr;  // set in the scene
    bool ujeUpala = false;              // the pear has fallen on the fox this time
    void OnCollisionEnter2D(const eng::Collision2D& c) override;
};

class Glavnay_Vorobey : public eng::Component {
public:
    static constexpr float kLeft = 7.f;   // seconds the pear stays where it fell
    static constexpr float kFade = 0.5f;

    eng::Ref<eng::Transform> grusha;      // the pear; set in the scene
    eng::Ref<Glavnaya_Lisa> lisa;         // the fox; set in the scene
    eng::Vec3 startPos;                   // the pear's place on the branch, taken when first updated
    eng::BoxCollider2D* bc2d = nullptr;   // its own collider (it catches the tap), taken when first updated
    eng::Rigidbody2D* rb2d = nullptr;     // the pear's body, taken when first updated
    eng::SpriteRenderer* sr = nullptr;    // the pear's picture, taken when first updated

    void Start() override;
    // The tap on the bird (the scene's wiring also switches bc2d off and lets the pear fall).
    void NajaliNaPtichku();
    // Waits 7 s, stops the pear and fades it out, puts it and the bird back as they were,
    // fades it in, then lets the bird be tapped and the fox be hit again.
    eng::Routine VernutNaMesto();
};
