/*
 * Keeps the first component to awake as the shared instance and destroys the object of a later
 * one; only the holder clears the pointer.
 */
#include "app/audio_sources.h"

#include "platform/engine.h"

using namespace eng;

AudioSources* AudioSources::instance = nullptr;

void AudioSources::Awake() {
    if (!instance) {
        instance = this;
        audioSources = object().GetComponents<AudioSource>();
    } else if (instance != this) {
        engine().Destroy(&object());
    }
}

void AudioSources::OnDestroy() {
    if (instance == this) instance = nullptr;
}
