// The base of the ten number-scene controllers, and the small moves their routines share.
//
// Every sound of a scene's counting plays on the controller's own audio source `aus`: the
// rhyme, the spoken numbers and the landing sounds as one-shots that layer; the finale clip
// (a cheer) is the source's own clip, started with a plain play.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/object.h"
#include "platform/tween.h"

class UrovenController : public eng::Component {
public:
    // When first updated: takes the audio source on its object and plays the phrase "stix"
    // (the scene's rhyme in the current language) once as a one-shot. No clip: no sound.
    void Start() override;

    // The finale clip: the source's own clip, restarted if it plays.
    void PlayFinale();

protected:
    eng::AudioSource* aus = nullptr;
    // `aus` when it is there yet (a tap can come before the first update).
    eng::AudioSource* source();
    // The phrase's clip as a one-shot on `aus`; a missing phrase plays nothing.
    void PlayPhrase(const std::string& name);
};

// Sets the sorting order of the object's picture. A figure of parts (no picture of its own)
// keeps the layering of its parts, its lowest part drawn at `order`.
void SetSortingOrder(eng::Object& o, int order);

// Scales `t` to `scale` (all three axes) over `seconds` and back over `seconds` again.
eng::Tween Pulse(eng::Transform& t, float scale, float seconds, float delay = 0, eng::Ease ease = eng::Ease::OutQuad);
// The same to a scale of its own per axis.
eng::Tween Pulse(eng::Transform& t, eng::Vec3 scale, float seconds, float delay = 0, eng::Ease ease = eng::Ease::OutQuad);
