/*
 * Drains SDL's event queue and turns what matters to the engine into key and pointer calls,
 * resizing the engine's screen when the window changes size. Mouse and touch share one pointer, so
 * both are converted to the same pixel space, with y growing upward from the bottom edge. The
 * finger state decides which touch events count, and a cancelled press clears it, so later moves
 * and the lift of that finger are dropped.
 */
#include "platform/sdl/window_input.h"

#include "platform/engine.h"

namespace eng::sdl {

namespace {

// `out` is written only when this returns true, so a caller must not read it after false.
bool keyFor(const SDL_Keysym& k, Key& out) {
    if (k.scancode == SDL_SCANCODE_AC_BACK || k.sym == SDLK_AC_BACK || k.sym == SDLK_ESCAPE) { out = Key::Back; return true; }
    switch (k.sym) {
        case SDLK_UP: out = Key::Up; return true;
        case SDLK_DOWN: out = Key::Down; return true;
        case SDLK_LEFT: out = Key::Left; return true;
        case SDLK_RIGHT: out = Key::Right; return true;
        case SDLK_SPACE: out = Key::Space; return true;
        case SDLK_RETURN: case SDLK_KP_ENTER: out = Key::Enter; return true;
        case SDLK_F11: out = Key::F11; return true;
        default: return false;
    }
}

}  // namespace

void WindowInput::syncScreen() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    applyScreen(e_, w, h, cut_);
    float dpi = 0;
    int display = SDL_GetWindowDisplayIndex(window_);
    // When the display or its DPI cannot be had, the screen keeps the dpi it already holds.
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0) e_.screen().dpi = dpi;
}

// A quit event does not stop the loop: the rest of the queue is still handled. `redraw` is only
// ever raised here, so the caller must clear it between polls.
bool WindowInput::poll(bool& redraw) {
    bool running = true;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) handle(ev, running, redraw);
    return running;
}

// The first finger's lift can be lost (a gesture the system took over): then a new touch
// would be ignored for good. A finger the device no longer reports is up.
bool WindowInput::primaryStillDown() const {
    for (int i = 0, n = SDL_GetNumTouchFingers(primaryTouch_); i < n; ++i)
        if (SDL_Finger* f = SDL_GetTouchFinger(primaryTouch_, i); f && f->id == primary_) return true;
    return false;
}

void WindowInput::lose() {
    fingerDown_ = false;
    e_.input().pointerCancel();
}

// The half puts the point at the pixel's centre: in a window 600 high, row 0 becomes y 599.5 and
// row 599 becomes 0.5.
Vec2 WindowInput::mouse(int x, int y) const {
    return Vec2{float(x) + 0.5f, float(e_.screen().height) - float(y) - 0.5f};
}

// SDL gives touches as fractions of the window from its top left: (0.25, 0.25) in 800 x 600
// becomes (200, 450).
Vec2 WindowInput::finger(float x, float y) const {
    return Vec2{x * float(e_.screen().width), (1.f - y) * float(e_.screen().height)};
}

void WindowInput::handle(const SDL_Event& ev, bool& running, bool& redraw) {
    switch (ev.type) {
        case SDL_QUIT: running = false; break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || ev.window.event == SDL_WINDOWEVENT_RESIZED) syncScreen();
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST || ev.window.event == SDL_WINDOWEVENT_LEAVE) lose();
            redraw = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND: lose(); break;
        case SDL_KEYDOWN: {
            // Without this, holding F11 would flip full screen back and forth.
            if (ev.key.repeat) break;
            if (ev.key.keysym.sym == SDLK_F11) {
                bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            }
            Key k;
            if (keyFor(ev.key.keysym, k)) e_.input().keyDown(k);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event; the finger cases handle it, so taking
            // both would press twice.
            if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
                e_.input().pointerDown(mouse(ev.button.x, ev.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
                e_.input().pointerUp(mouse(ev.button.x, ev.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which != SDL_TOUCH_MOUSEID) e_.input().pointerMove(mouse(ev.motion.x, ev.motion.y));
            break;
        case SDL_FINGERDOWN:
            // The cancel clears `fingerDown_`, so the check below accepts this finger as the new
            // primary.
            if (fingerDown_ && !primaryStillDown()) lose();
            if (!fingerDown_) {
                fingerDown_ = true;
                primaryTouch_ = ev.tfinger.touchId;
                primary_ = ev.tfinger.fingerId;
                e_.input().pointerDown(finger(ev.tfinger.x, ev.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && ev.tfinger.fingerId == primary_) e_.input().pointerMove(finger(ev.tfinger.x, ev.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (fingerDown_ && ev.tfinger.fingerId == primary_) {
                fingerDown_ = false;
                e_.input().pointerUp(finger(ev.tfinger.x, ev.tfinger.y));
            }
            break;
        default: break;
    }
}

}  // namespace eng::sdl
