// The sound device: its own thread pulls the samples from the engine's mixer as it needs
// them, so a frame never mixes or decodes and a still window need not wake for the sound.
#pragma once

#include <SDL.h>

#include <memory>

namespace eng {
class Engine;
class Mixer;
}  // namespace eng

namespace eng::sdl {

class AudioOut {
public:
    static constexpr int kRate = 44100;
    // False, with one line on stderr, when there is no sound device: the game runs silent.
    bool open(Engine& e);
    ~AudioOut();

private:
    SDL_AudioDeviceID device_ = 0;
    std::shared_ptr<Mixer> mixer_;
    Engine* engine_ = nullptr;
};

}  // namespace eng::sdl
