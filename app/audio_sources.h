// The registry of the audio sources of one object of the current scene.
#pragma once

#include <vector>

#include "platform/audio.h"

class AudioSources : public eng::Component {
public:
    static AudioSources* instance;
    std::vector<eng::AudioSource*> audioSources;

    void Awake() override;
    void OnDestroy() override;
};
