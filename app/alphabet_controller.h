// The scene "alphabet": it shows off the companion game that teaches the letters. Its letters
// pop with a tone one step higher each time, and the download button opens that game's store
// page, notes that it was offered and goes back to the menu.
#pragma once

#include <string>

#include "platform/audio.h"
#include "kit/grown_up_gate.h"
#include "platform/object.h"
#include "platform/ref.h"

class AlphabetController : public eng::Component {
public:
    static constexpr float kStartPitch = 0.8f;
    static constexpr float kPitchStep = 0.04f;

    eng::AudioSource* aus = nullptr;  // its clip is the pop; set in the scene
    float startPitch = kStartPitch;   // the pitch of the next pop
    std::string storeLink;            // the companion game's page; empty: the build's link
    eng::Ref<GrownUpGate> vorota;     // the download button goes through it; set in the scene

    AlphabetController();

    // A letter pops (the scene's animation sends "PlayPop"): the pop at startPitch, played from
    // its start, and the next one a step higher, with no upper limit.
    void PlayPop();
    // The download button: the grown-ups' gate; answered, the store page, "skachali_alphabet"
    // = 1, and the menu at once (a plain load; Glavnaya::izZadaniya stays as it is).
    void NajaliSkacahat();
};
