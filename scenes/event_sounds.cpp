/*
 * Ties a message to a sound, played once over others; without an AudioSource or clip, nothing
 * happens.
 */
#include "scenes/characters.h"

using namespace eng;

namespace scenes {

void EventSounds::add(const std::string& message, ClipPtr clip) {
    OnMessage(message, [this, clip] {
        auto* a = GetComponent<AudioSource>();
        if (a && clip) a->PlayOneShot(clip);
    });
}

}  // namespace scenes
