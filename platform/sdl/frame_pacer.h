// The pace of a window's frames: how long each frame steps the game (the time since the last
// one, at most a tenth of a second, so a stalled frame does not jump the game ahead), and how
// a frame ends: one that drew nothing sleeps until input comes or the engine has timed work
// (at most a quarter of a second) instead of spinning at the display's rate; without vsync a
// frame lasts at least the engine's frame time. A page is paced by the browser's frames.
#pragma once

#include <SDL.h>

namespace eng {
class Engine;
}

namespace eng::sdl {

class FramePacer {
public:
    static constexpr double kMaxFrame = 0.1;
    static constexpr double kMaxIdle = 0.25;
    FramePacer(bool vsync, bool inBrowser);
    // At the frame's start: the length of its step.
    double begin();
    // At the frame's end: waits as the frame asks.
    void end(Engine& e, bool drew, bool running);

private:
    double seconds(Uint64 ticks) const { return double(ticks) / freq_; }
    bool vsync_, inBrowser_;
    double freq_;
    Uint64 last_ = 0, frameStart_ = 0;
    bool first_ = true;
    double maxStep_ = kMaxFrame;
};

}  // namespace eng::sdl
