#include "platform/sdl/app_runner.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/monkey.h"
#include "platform/sdl/audio_out.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/run_outputs.h"
#include "platform/sdl/window_input.h"

namespace eng::sdl {

namespace {

// Calls frame() until it returns false. In a browser the page's frame callback calls it and
// this never returns: the stack stays as it is while the page lives.
template <class Frame>
void loop(Frame& frame) {
#ifdef __EMSCRIPTEN__
    // The callback must be a plain function pointer, so the lambda captures nothing and the frame
    // object travels as its argument. The rate of 0 leaves the pacing to the browser.
    emscripten_set_main_loop_arg([](void* f) { if (!(*static_cast<Frame*>(f))()) emscripten_cancel_main_loop(); },
                                 &frame, 0, 1);
#else
    while (frame()) {}
#endif
}

#ifdef __EMSCRIPTEN__
constexpr bool kInBrowser = true;   // paced by the browser's frames; a page is never quit
#else
constexpr bool kInBrowser = false;
#endif

// The time a frame gives to making textures of pictures out of view, after it is shown.
constexpr double kBehindBudget = 0.004;

int runHeadless(Engine& e, const RunConfig& c) {
    e.audio().mixing = false;
    e.audio().keepLog = !c.soundLog.empty();
    std::optional<Monkey> monkey = monkeyFor(c, true);
    InputScript script(c.inputs);
    Shots shots(c.shots);
    Links links;
    Resizes resizes(c.resizes);
    applyScreen(e, e.screen().width, e.screen().height, c.safeInsets);
    double end = std::max({0.0, c.seconds, shots.latest()});
    do {
        resizes.applyDue(e.clock(), [&](const ScheduledResize& r) { applyScreen(e, r.width, r.height, c.safeInsets); });
        script.feed(e);
        if (monkey) monkey->feed(e);
        e.step(Engine::kFrameTime);
        links.open(e, true);
        shots.takeDue(e);
        if (e.quitRequested()) {
            std::printf("t=%.3f quit\n", e.time());
            std::fflush(stdout);
            break;
        }
    } while (!timeReached(e.clock(), end));
    monkeyReport(e, monkey);
    return finishRun(e, shots, c);
}

// The window's drivers: those with a display to show on (X11, Wayland), unless
// SDL_VIDEODRIVER names one; false when there is none. Without this SDL falls back to an
// offscreen window that runs on, shown to no one.
bool chooseVideoDriver() {
#ifndef __EMSCRIPTEN__
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return true;
    std::string drivers;
    if (const char* d = std::getenv("DISPLAY"); d && *d) drivers += "x11,";
    if (const char* d = std::getenv("WAYLAND_DISPLAY"); d && *d) drivers += "wayland,";
    if (drivers.empty()) return false;
    drivers.pop_back();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
#endif
    return true;
}

// The window and its renderer, or null (said on stderr) when they cannot be made.
struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool vsync = false;
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

bool openWindow(Window& w, const RunConfig& c) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "schitalka: cannot open a window (%s); --headless runs without one\n", SDL_GetError());
        return false;
    }
    w.window = SDL_CreateWindow(c.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, c.width),
                                std::max(1, c.height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w.window) {
        std::fprintf(stderr, "schitalka: cannot open a window (%s)\n", SDL_GetError());
        return false;
    }
    w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, 0);
    if (!w.renderer) {
        std::fprintf(stderr, "schitalka: cannot draw in the window (%s)\n", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w.renderer, &info);
    w.vsync = kInBrowser || (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    return true;
}

void sayFirstFrame() {  // for start-up measurements: compare with the launch
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "schitalka: first frame presented at %.3f\n", double(now.tv_sec) + double(now.tv_nsec) / 1e9);
}

int runWindow(Engine& e, const RunConfig& c) {
    if (!chooseVideoDriver()) {
        std::fprintf(stderr, "schitalka: cannot open a window: no display (use --headless to run without one)\n");
        return 1;
    }
    // The first scene is built, and its pictures made, while the window and its renderer
    // are set up.
    initLibraries();
    auto painter = std::make_shared<Painter>();
    painter->setCache(PictureCache::forUser());  // a second start reads what the first painted
    bool built = true;
    TextsAhead texts;
    auto build = [&] {
        if (c.firstScene) built = c.firstScene();
        if (!built) return;
        DrawList first;
        e.collectDraw(first);
        Renderer::paintAhead(*painter, first, std::max(1, c.width), std::max(1, c.height));
        texts.make(first, std::max(1, c.width), std::max(1, c.height), fontFor(e));
    };
    Window w;
#ifdef __EMSCRIPTEN__
    build();
    const bool opened = openWindow(w, c);
#else
    std::thread builder(build);
    const bool opened = openWindow(w, c);
    builder.join();
#endif
    if (!built) return 2;
    if (!opened) return 1;

    Renderer renderer(w.renderer, painter);
    renderer.setFontPath(fontFor(e));
    renderer.takeTextsAhead(texts);
    AudioOut audio;
    audio.open(e);
    e.audio().keepLog = !c.soundLog.empty();  // an hour of play would keep every sound
    InputScript script(c.inputs);
    std::optional<Monkey> monkey = monkeyFor(c, false);
    Shots shots(c.shots);
    Links links;
    Resizes resizes(c.resizes);
    WindowInput input(e, w.window, c.safeInsets);
    input.syncScreen();
    FramePacer pacer(w.vsync, kInBrowser);

    DrawList list, shown;  // this frame's picture and the one on screen
    bool redraw = true;    // nothing shown yet, or the window was uncovered or changed
    bool presented = false;
    auto frame = [&]() -> bool {
        const double dt = pacer.begin();
        bool running = input.poll(redraw);
        if (!running) return false;
        resizes.applyDue(e.clock(), [&](const ScheduledResize& r) {
            SDL_SetWindowSize(w.window, r.width, r.height);
            input.syncScreen();
        });
        script.feed(e);
        if (monkey) monkey->feed(e);
        e.step(float(dt));
        links.open(e, false);
        shots.takeDue(e);

        // A frame is drawn only when the picture changed.
        e.collectDraw(list);
        const bool drew = redraw || !list.sameAs(shown);
        if (drew) {
            renderer.draw(list);
            SDL_RenderPresent(w.renderer);
            if (!presented && e.verbose) sayFirstFrame();
            presented = true;
            std::swap(list, shown);
            redraw = false;
        }
        renderer.makeBehind(kBehindBudget);
        if (e.quitRequested() && !kInBrowser) running = false;
        if (c.seconds >= 0 && timeReached(e.clock(), c.seconds)) running = false;
        pacer.end(e, drew, running);
        return running;
    };
    loop(frame);
    monkeyReport(e, monkey);
    return finishRun(e, shots, c);
}

}  // namespace

namespace {

// Two cuts from one side of `size` pixels, made smaller alike when together they would take
// more than half of it. True when they were.
bool fitCuts(int size, int& a, int& b) {
    a = std::max(0, a);
    b = std::max(0, b);
    const int most = size / 2;
    const long long both = (long long)a + b;
    if (both <= most) return false;
    a = int((long long)a * most / both);
    b = int((long long)b * most / both);
    return true;
}

}  // namespace

Rect safeAreaWithin(int width, int height, const SafeInsets& cut, bool* clamped) {
    width = std::max(1, width);
    height = std::max(1, height);
    int left = cut.left, right = cut.right, bottom = cut.bottom, top = cut.top;
    bool cutDown = fitCuts(width, left, right);
    cutDown = fitCuts(height, bottom, top) || cutDown;
    if (clamped) *clamped = cutDown;
    return {float(left), float(bottom), float(std::max(1, width - left - right)), float(std::max(1, height - bottom - top))};
}

void applyScreen(Engine& e, int width, int height, const SafeInsets& cut) {
    e.setScreenSize(width, height);
    bool clamped = false;
    Rect r = safeAreaWithin(e.screen().width, e.screen().height, cut, &clamped);
    e.screen().safeArea = r;
    if (clamped) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "the safe area %d,%d,%d,%d leaves less than half of the %dx%d screen; it is cut to %.0f,%.0f %.0fx%.0f",
                      cut.left, cut.top, cut.right, cut.bottom, e.screen().width, e.screen().height, double(r.x),
                      double(r.y), double(r.width), double(r.height));
        e.warn(line);
    }
}

// Without a camera, ten world units fill the height around a centred origin. On 800 by 600 a unit
// is 60 pixels, and world (1, 2) lands at (460, 420).
Vec2 worldToScreen(Engine& e, Vec2 world) {
    if (Camera* cam = e.mainCamera()) return cam->WorldToScreenPoint(Vec3(world));
    const Screen& s = e.screen();
    float ppu = float(s.height) / 10.f;
    return {float(s.width) / 2 + world.x * ppu, float(s.height) / 2 + world.y * ppu};
}

std::string programDir() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::string dir(base);
    // SDL allocates this string and the caller must free it, which is why it is copied first. The
    // result is empty when SDL cannot tell the directory.
    SDL_free(base);
    return dir;
}

int run(Engine& engine, const RunConfig& config) {
#ifdef __GLIBC__
    // Pictures are made on the painter's threads and let go on the main one. With an arena
    // for each thread what is freed stays in the painters' arenas, tens of megabytes at a
    // large size; one arena for all gives it to the next picture.
    mallopt(M_ARENA_MAX, 1);
#endif
    installAlphaMaskLoader();
    if (config.headless) {
        if (config.firstScene && !config.firstScene()) return 2;
        return runHeadless(engine, config);
    }
    return runWindow(engine, config);
}

}  // namespace eng::sdl
