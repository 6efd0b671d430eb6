// The window's events handed to the engine: the mouse, the first finger down (it alone
// steers the pointer until it lifts; a lift the system swallowed counts as a cancel), keys,
// F11 for full screen, and the window's size and focus.
#pragma once

#include <SDL.h>

#include "platform/math.h"
#include "platform/sdl/app_runner.h"

namespace eng {
class Engine;
}

namespace eng::sdl {

class WindowInput {
public:
    WindowInput(Engine& e, SDL_Window* window, const SafeInsets& cut) : e_(e), window_(window), cut_(cut) {}
    // Takes every pending event; false once the window was closed. `redraw` becomes true
    // when the window changed or was uncovered.
    bool poll(bool& redraw);
    // The window's size becomes the screen's; the safe area is the whole window less the cuts.
    void syncScreen();

private:
    void handle(const SDL_Event& ev, bool& running, bool& redraw);
    bool primaryStillDown() const;
    void lose();  // the press ends without its lift
    Vec2 mouse(int x, int y) const;
    Vec2 finger(float x, float y) const;

    Engine& e_;
    SDL_Window* window_;
    SafeInsets cut_;
    bool fingerDown_ = false;  // the primary finger is down
    SDL_TouchID primaryTouch_ = 0;
    SDL_FingerID primary_ = 0;
};

}  // namespace eng::sdl
