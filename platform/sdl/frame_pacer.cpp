/*
 * Measures each frame from one begin() to the next and finishes it with an event wait, a delay or
 * nothing. end() also sets the step limit that the following begin() applies.
 */
#include "platform/sdl/frame_pacer.h"

#include <algorithm>

#include "platform/engine.h"

namespace eng::sdl {

FramePacer::FramePacer(bool vsync, bool inBrowser)
    : vsync_(vsync), inBrowser_(inBrowser), freq_(double(SDL_GetPerformanceFrequency())), last_(SDL_GetPerformanceCounter()) {}

double FramePacer::begin() {
    frameStart_ = SDL_GetPerformanceCounter();
    double dt = first_ ? Engine::kFrameTime : seconds(frameStart_ - last_);
    first_ = false;
    last_ = frameStart_;
    return std::clamp(dt, 0.0, maxStep_);
}

void FramePacer::end(Engine& e, bool drew, bool running) {
    double spent = seconds(SDL_GetPerformanceCounter() - frameStart_);
    maxStep_ = kMaxFrame;
    if (!drew && !inBrowser_) {
        double wait = std::min(e.idleFor(), kMaxIdle);
        wait = std::max(wait, Engine::kFrameTime - spent);
        if (running && wait > 0.001) SDL_WaitEventTimeout(nullptr, int(wait * 1000.0));
        // The next step covers this sleep too, so its limit grows by the wait: after a full 0.25 s
        // idle it may reach 0.35 s.
        maxStep_ = wait + kMaxFrame;
    } else if (!vsync_ && spent < Engine::kFrameTime) {
        SDL_Delay(Uint32((Engine::kFrameTime - spent) * 1000.0));
    }
}

}  // namespace eng::sdl
