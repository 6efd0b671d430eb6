// A character that answers a tap with its animation and its sound, and ignores every tap until
// it is armed again by name: "MojnoNajat", sent by an event of its animation or called after a
// delay (Invoke). A child tapping fast cannot restart it halfway.
//
// The usual members differ only in settings:
//
//   class Tri_Vorona : public ReactingCharacter {
//   public:
//       Tri_Vorona() { sound = TapSound::OwnClip; }                 // trigger "on", own clip
//   };
//   class Vosem_Enot : public ReactingCharacter {
//   public:
//       Vosem_Enot() { trigger = "dush"; sound = TapSound::None; }
//       void NajaliEnota() { Najali(); }
//   };
//
// One with more to do overrides OnReact (what an accepted tap does) or MojnoNajat (what
// re-arming does besides clearing the flag), calling the base where it fits.
#pragma once

#include <string>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/object.h"

enum class TapSound {
    None,
    OwnClip,  // the character's own clip starts (after `soundDelay` seconds when set)
    OneShot,  // `oneShot` plays over whatever the source plays
};

class ReactingCharacter : public eng::Component {
public:
    bool ujeNajali = false;            // busy: taps are ignored until MojnoNajat
    eng::Animator* anim = nullptr;     // its own, taken when created or first updated
    eng::AudioSource* aus = nullptr;   // its own, taken when created or first updated

    std::string trigger = "on";        // set on the animator by an accepted tap ("" : none)
    TapSound sound = TapSound::OwnClip;
    eng::ClipPtr oneShot;              // for TapSound::OneShot
    float soundDelay = 0;              // for TapSound::OwnClip
    // Arms itself again once its own clip has played out (a call of "MojnoNajat" after as many
    // seconds as the clip is long), for characters whose animation has no event for it.
    bool rearmAfterClip = false;
    // The animator is switched on for each reaction, from its default state, and off again
    // when re-armed.
    bool animatorWhileBusy = false;

    ReactingCharacter();
    void Awake() override;
    void Start() override;
    void OnPointerClick(const eng::PointerEvent&) override { Najali(); }

    // A tap: nothing while busy; otherwise busy, then OnReact. True when the tap was taken.
    bool Najali();
    // Armed again.
    virtual void MojnoNajat();

protected:
    // What an accepted tap does: the animator on (animatorWhileBusy), the trigger, the sound,
    // the timed re-arm (rearmAfterClip).
    virtual void OnReact();

private:
    void takeOwnParts();
};
