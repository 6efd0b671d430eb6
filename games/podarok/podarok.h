// The gift scene: a wrapped box a child taps to open. Out of it pops one of the game's
// characters, to a fanfare and a handful of balloons, lands beside the box and does its dance;
// then it hops back in and the lid comes down, ready for the next tap and the next character.
// Each visit starts where the last one left off, so every visit opens on a new surprise.
#pragma once

#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/routine.h"

class PodarokController : public eng::Component {
public:
    struct Syurpriz {
        eng::Ref<eng::Object> geroy;  // waiting, switched off, until it comes out
        std::string tanec;            // the trigger of its dance
        eng::ClipPtr zvuk;            // what it says as it dances
    };
    // Scene data.
    std::vector<Syurpriz> syurprizy;
    eng::Ref<eng::Animator> korobka;  // the box: triggers "otkryt" (the lid flies off), "zakryt"
    eng::Vec3 vnutri, snaruji;        // in the box's mouth, and where it lands to dance
    eng::Prefab sharik;               // the balloon template
    eng::ClipPtr fanfara, pop;

    static constexpr float kVyskok = 0.6f;  // the leap out (and back in)
    static constexpr float kTanec = 4.f;    // out of the box before it goes back
    static constexpr int kShariki = 6;

    void Start() override;
    // A tap on the box: it opens, unless it is open already.
    void Otkryt();
    bool otkryto() const { return otkryto_; }
    // Who comes out at the next tap (an index into `syurprizy`).
    int sleduyushiy() const;

private:
    eng::Routine Pokazat(int k);
    eng::Routine Shariki();
    eng::AudioSource* aus_ = nullptr;
    bool otkryto_ = false;
    // Who comes out next, kept from visit to visit while the game runs (-1: not chosen yet).
    static int sled_;
};
