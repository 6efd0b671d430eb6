#include "platform/sdl/app_runner.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <dlfcn.h>
#endif

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/mixer.h"
#include "platform/monkey.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/renderer.h"

namespace eng::sdl {

namespace {

constexpr double kMaxFrame = 0.1;   // the longest step a stalled window frame may take
constexpr double kMaxIdle = 0.25;   // a still window looks again at least this often
constexpr int kAudioRate = 44100;

// Pictures due at given times, and those of the last frame.
class Shots {
public:
    explicit Shots(const std::vector<ScheduledShot>& shots) : shots_(shots), taken_(shots.size(), false) {}

    double latest() const {
        double t = -1;
        for (const auto& s : shots_) t = std::max(t, s.t);
        return t;
    }
    void takeDue(Engine& e) {
        for (std::size_t i = 0; i < shots_.size(); ++i)
            if (!taken_[i] && shots_[i].t >= 0 && timeReached(e.clock(), shots_[i].t)) take(e, i);
    }
    void takeRest(Engine& e) {
        for (std::size_t i = 0; i < shots_.size(); ++i)
            if (!taken_[i]) take(e, i);
    }
    int failures() const { return failures_; }

private:
    void take(Engine& e, std::size_t i) {
        taken_[i] = true;
        std::string why;
        if (!renderToPng(e, e.screen().width, e.screen().height, shots_[i].file, &why)) {
            std::fprintf(stderr, "schitalka: cannot write the picture %s (%s)\n", shots_[i].file.c_str(), why.c_str());
            ++failures_;
        }
    }
    std::vector<ScheduledShot> shots_;
    std::vector<bool> taken_;
    int failures_ = 0;
};

// Links the game asked to open: in the system's browser with a window, in the output headless.
class Links {
public:
    void open(Engine& e, bool headless) {
        const std::vector<std::string>& urls = e.openedUrls();
        for (; done_ < urls.size(); ++done_) {
            const std::string& url = urls[done_];
            if (headless) {
                std::printf("t=%.3f open %s\n", e.time(), url.c_str());
                std::fflush(stdout);
                continue;
            }
#if SDL_VERSION_ATLEAST(2, 0, 14)
            if (SDL_OpenURL(url.c_str()) != 0 && e.verbose)
                std::fprintf(stderr, "schitalka: cannot open %s (%s)\n", url.c_str(), SDL_GetError());
#else
            if (e.verbose) std::fprintf(stderr, "schitalka: cannot open %s\n", url.c_str());
#endif
        }
    }

private:
    std::size_t done_ = 0;
};

// Screen sizes due at given times, each applied once as the clock reaches it.
class Resizes {
public:
    explicit Resizes(std::vector<ScheduledResize> r) : due_(std::move(r)) {
        std::stable_sort(due_.begin(), due_.end(), [](const auto& a, const auto& b) { return a.t < b.t; });
    }
    template <class Fn> void applyDue(const Engine& e, Fn apply) {
        while (next_ < due_.size() && timeReached(e.clock(), due_[next_].t)) apply(due_[next_++]);
    }

private:
    std::vector<ScheduledResize> due_;
    std::size_t next_ = 0;
};

// Calls frame() until it returns false. In a browser the page's frame callback calls it and
// this never returns: the stack stays as it is while the page lives.
template <class Frame>
void loop(Frame& frame) {
#ifdef __EMSCRIPTEN__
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

int finish(Engine& e, Shots& shots, const RunConfig& c) {
    shots.takeRest(e);
    int failures = shots.failures();
    std::string why;
    if (c.soundLog == "-") {
        // Standard output as it stands: what was printed before stays (a file opened as
        // /dev/stdout would be truncated).
        for (const SoundEvent& ev : e.audio().log()) std::printf("%s\n", ev.line().c_str());
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            std::fprintf(stderr, "schitalka: cannot write the sound log to standard output\n");
            ++failures;
        }
    } else if (!c.soundLog.empty() && !e.audio().writeLog(c.soundLog, &why)) {
        std::fprintf(stderr, "schitalka: cannot write the sound log %s (%s)\n", c.soundLog.c_str(), why.c_str());
        ++failures;
    }
    return failures > 0 ? 1 : 0;
}

std::optional<Monkey> monkeyFor(const RunConfig& c, bool resize) {
    if (!c.monkey) return std::nullopt;
    Monkey::Options o;
    o.seed = c.monkeySeed;
    o.home = c.monkeyHome;
    o.resize = resize;
    return Monkey(o);
}

void monkeyReport(Engine& e, const std::optional<Monkey>& m) {
    if (!m) return;
    const Monkey::Counts& n = m->counts();
    std::printf("monkey: t=%.1f taps=%ld drags=%ld holds=%ld two-fingers=%ld backs=%ld resizes=%ld homes=%ld scene=%s\n",
                e.time(), n.taps, n.drags, n.holds, n.twoFingers, n.backs, n.resizes, n.homes,
                e.activeSceneName().c_str());
    std::fflush(stdout);
}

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
        resizes.applyDue(e, [&](const ScheduledResize& r) { applyScreen(e, r.width, r.height, c.safeInsets); });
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
    return finish(e, shots, c);
}

#ifndef __EMSCRIPTEN__
void ignoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

// The sound library prints a page of its own complaints on a machine with no sound card;
// the one line below says what matters. Its handler is set in the copy SDL will load.
void quietSoundLibrary(bool verbose) {
    if (verbose) return;
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(ignoreSoundLibraryError);
    // Kept loaded: SDL's copy is this one, and the handler must outlive it.
}
#else
void quietSoundLibrary(bool) {}
#endif

// The sound device: its own thread pulls the samples from the engine's mixer as it needs
// them, so a frame never mixes or decodes and a still window need not wake for the sound.
class AudioOut {
public:
    bool open(Engine& e) {
        quietSoundLibrary(e.verbose);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "schitalka: no sound device (%s); the game runs without sound\n", SDL_GetError());
            return false;
        }
        mixer_ = e.audio().feedDevice(kAudioRate);
        SDL_AudioSpec want{}, have{};
        want.freq = kAudioRate;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = [](void* mixer, Uint8* stream, int len) {
            static_cast<Mixer*>(mixer)->render(reinterpret_cast<float*>(stream),
                                               std::size_t(len) / (2 * sizeof(float)), kAudioRate);
        };
        want.userdata = mixer_.get();
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ == 0) {
            std::fprintf(stderr, "schitalka: no sound device (%s); the game runs without sound\n", SDL_GetError());
            e.audio().stopFeedingDevice();
            mixer_.reset();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        engine_ = &e;
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }
    ~AudioOut() {
        if (device_ != 0) {
            SDL_CloseAudioDevice(device_);  // its thread has ended when this returns
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            engine_->audio().stopFeedingDevice();
        }
    }

private:
    SDL_AudioDeviceID device_ = 0;
    std::shared_ptr<Mixer> mixer_;
    Engine* engine_ = nullptr;
};

// The window's size becomes the screen's; the safe area is the whole window less the cuts.
void syncScreen(Engine& e, SDL_Window* window, const SafeInsets& cut) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    applyScreen(e, w, h, cut);
    float dpi = 0;
    int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0) e.screen().dpi = dpi;
}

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

int runWindow(Engine& e, const RunConfig& c) {
    if (!chooseVideoDriver()) {
        std::fprintf(stderr, "schitalka: cannot open a window: no display (use --headless to run without one)\n");
        return 1;
    }
    // The first scene's pictures are made while the window and its renderer are set up.
    initLibraries();
    auto painter = std::make_shared<Painter>();
    painter->setCache(PictureCache::forUser());  // a second start reads what the first painted
    {
        DrawList first;
        e.collectDraw(first);
        Renderer::paintAhead(*painter, first, std::max(1, c.width), std::max(1, c.height));
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "schitalka: cannot open a window (%s); --headless runs without one\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow(c.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(1, c.width), std::max(1, c.height),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "schitalka: cannot open a window (%s)\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Renderer* sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdlRenderer) sdlRenderer = SDL_CreateRenderer(window, -1, 0);
    if (!sdlRenderer) {
        std::fprintf(stderr, "schitalka: cannot draw in the window (%s)\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdlRenderer, &info);
    const bool vsync = kInBrowser || (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

    int code = 0;
    {
        Renderer renderer(sdlRenderer, painter);
        renderer.setFontPath(fontFor(e));
        AudioOut audio;
        audio.open(e);
        e.audio().keepLog = !c.soundLog.empty();  // an hour of play would keep every sound
        InputScript script(c.inputs);
        std::optional<Monkey> monkey = monkeyFor(c, false);
        Shots shots(c.shots);
        Links links;
        Resizes resizes(c.resizes);
        syncScreen(e, window, c.safeInsets);

        bool running = true;
        bool fingerDown = false;  // the primary finger is down
        SDL_TouchID primaryTouch = 0;
        SDL_FingerID primary = 0;
        // The first finger's lift can be lost (a gesture the system took over): then a new
        // touch would be ignored for good. A finger the device no longer reports is up.
        auto primaryStillDown = [&] {
            for (int i = 0, n = SDL_GetNumTouchFingers(primaryTouch); i < n; ++i)
                if (SDL_Finger* f = SDL_GetTouchFinger(primaryTouch, i); f && f->id == primary) return true;
            return false;
        };
        auto lose = [&] {  // the press ends without its lift
            fingerDown = false;
            e.input().pointerCancel();
        };
        const double freq = double(SDL_GetPerformanceFrequency());
        Uint64 last = SDL_GetPerformanceCounter();
        bool first = true;
        DrawList list, shown;  // this frame's picture and the one on screen
        bool redraw = true;    // nothing shown yet, or the window was uncovered or changed
        bool presented = false;
        double maxStep = kMaxFrame;
        auto mouse = [&](int x, int y) {
            return Vec2{float(x) + 0.5f, float(e.screen().height) - float(y) - 0.5f};
        };
        auto finger = [&](float x, float y) {
            return Vec2{x * float(e.screen().width), (1.f - y) * float(e.screen().height)};
        };
        auto frame = [&]() -> bool {
            Uint64 frameStart = SDL_GetPerformanceCounter();
            SDL_Event ev;
            while (SDL_PollEvent(&ev)) {
                switch (ev.type) {
                    case SDL_QUIT: running = false; break;
                    case SDL_WINDOWEVENT:
                        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || ev.window.event == SDL_WINDOWEVENT_RESIZED)
                            syncScreen(e, window, c.safeInsets);
                        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST || ev.window.event == SDL_WINDOWEVENT_LEAVE)
                            lose();
                        redraw = true;
                        break;
                    case SDL_APP_WILLENTERBACKGROUND: lose(); break;
                    case SDL_KEYDOWN: {
                        if (ev.key.repeat) break;
                        if (ev.key.keysym.sym == SDLK_F11) {
                            bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                            SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                        }
                        Key k;
                        if (keyFor(ev.key.keysym, k)) e.input().keyDown(k);
                        break;
                    }
                    case SDL_MOUSEBUTTONDOWN:
                        if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
                            e.input().pointerDown(mouse(ev.button.x, ev.button.y));
                        break;
                    case SDL_MOUSEBUTTONUP:
                        if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
                            e.input().pointerUp(mouse(ev.button.x, ev.button.y));
                        break;
                    case SDL_MOUSEMOTION:
                        if (ev.motion.which != SDL_TOUCH_MOUSEID) e.input().pointerMove(mouse(ev.motion.x, ev.motion.y));
                        break;
                    case SDL_FINGERDOWN:
                        if (fingerDown && !primaryStillDown()) lose();
                        if (!fingerDown) {
                            fingerDown = true;
                            primaryTouch = ev.tfinger.touchId;
                            primary = ev.tfinger.fingerId;
                            e.input().pointerDown(finger(ev.tfinger.x, ev.tfinger.y));
                        }
                        break;
                    case SDL_FINGERMOTION:
                        if (fingerDown && ev.tfinger.fingerId == primary)
                            e.input().pointerMove(finger(ev.tfinger.x, ev.tfinger.y));
                        break;
                    case SDL_FINGERUP:
                        if (fingerDown && ev.tfinger.fingerId == primary) {
                            fingerDown = false;
                            e.input().pointerUp(finger(ev.tfinger.x, ev.tfinger.y));
                        }
                        break;
                    default: break;
                }
            }
            if (!running) return false;

            Uint64 now = SDL_GetPerformanceCounter();
            double dt = first ? Engine::kFrameTime : double(now - last) / freq;
            first = false;
            last = now;
            dt = std::clamp(dt, 0.0, maxStep);

            resizes.applyDue(e, [&](const ScheduledResize& r) {
                SDL_SetWindowSize(window, r.width, r.height);
                syncScreen(e, window, c.safeInsets);
            });
            script.feed(e);
            if (monkey) monkey->feed(e);
            e.step(float(dt));
            links.open(e, false);
            shots.takeDue(e);

            // A frame is drawn only when the picture changed.
            e.collectDraw(list);
            bool drew = redraw || !list.sameAs(shown);
            if (drew) {
                renderer.draw(list);
                SDL_RenderPresent(sdlRenderer);
                if (!presented && e.verbose) {  // for start-up measurements: compare with the launch
                    timespec now{};
                    clock_gettime(CLOCK_REALTIME, &now);
                    std::fprintf(stderr, "schitalka: first frame presented at %.3f\n",
                                 double(now.tv_sec) + double(now.tv_nsec) / 1e9);
                }
                presented = true;
                std::swap(list, shown);
                redraw = false;
            }

            if (e.quitRequested() && !kInBrowser) running = false;
            if (c.seconds >= 0 && timeReached(e.clock(), c.seconds)) running = false;
            double spent = double(SDL_GetPerformanceCounter() - frameStart) / freq;
            maxStep = kMaxFrame;
            if (!drew && !kInBrowser) {
                // Still: sleep until input comes or the engine has timed work, instead of
                // spinning at the display's rate. (A page is woken by the browser's frames.)
                double wait = std::min(e.idleFor(), kMaxIdle);
                wait = std::max(wait, Engine::kFrameTime - spent);
                if (running && wait > 0.001) SDL_WaitEventTimeout(nullptr, int(wait * 1000.0));
                maxStep = wait + kMaxFrame;
            } else if (!vsync && spent < Engine::kFrameTime) {
                SDL_Delay(Uint32((Engine::kFrameTime - spent) * 1000.0));
            }
            return running;
        };
        loop(frame);
        code = finish(e, shots, c);
    }
    SDL_DestroyRenderer(sdlRenderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return code;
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

Vec2 worldToScreen(Engine& e, Vec2 world) {
    if (Camera* cam = e.mainCamera()) return cam->WorldToScreenPoint(Vec3(world));
    const Screen& s = e.screen();
    float ppu = float(s.height) / 10.f;
    return {float(s.width) / 2 + world.x * ppu, float(s.height) / 2 + world.y * ppu};
}

InputScript::InputScript(std::vector<ScriptedInput> inputs) {
    std::stable_sort(inputs.begin(), inputs.end(), [](const ScriptedInput& a, const ScriptedInput& b) { return a.t < b.t; });
    for (auto& in : inputs) items_.push_back({in});
}

bool InputScript::finished() const { return next_ == items_.size() && pressed_.empty(); }

void InputScript::feed(Engine& e) {
    const double now = e.clock();
    // Items held since an earlier frame move on or let go.
    std::size_t kept = 0;
    for (std::size_t k = 0; k < pressed_.size(); ++k) {
        Item& it = items_[pressed_[k]];
        const ScriptedInput& in = it.in;
        if (in.kind == ScriptedInput::Tap) {
            e.input().pointerUp(worldToScreen(e, in.from));
            it.state = Item::Done;
            continue;
        }
        if (in.kind == ScriptedInput::Path) {
            // How far along the points the finger has come by now.
            double left = (now - in.t) * kPathSpeed;
            Vec2 at = in.points.empty() ? in.from : in.points.back();
            bool arrived = true;
            for (std::size_t i = 1; i < in.points.size(); ++i) {
                Vec2 a = in.points[i - 1], b = in.points[i];
                double len = (b - a).length();
                if (left < len) {
                    at = a + (b - a) * float(len > 0 ? left / len : 1);
                    arrived = false;
                    break;
                }
                left -= len;
            }
            e.input().pointerMove(worldToScreen(e, at));
            if (arrived) {
                e.input().pointerUp(worldToScreen(e, at));
                it.state = Item::Done;
                continue;
            }
            pressed_[kept++] = pressed_[k];
            continue;
        }
        double p = (now - in.t) / kDragSeconds;
        if (timeReached(now, in.t + kDragSeconds)) {
            e.input().pointerMove(worldToScreen(e, in.to));
            e.input().pointerUp(worldToScreen(e, in.to));
            it.state = Item::Done;
            continue;
        }
        e.input().pointerMove(worldToScreen(e, in.from + (in.to - in.from) * float(p)));
        pressed_[kept++] = pressed_[k];
    }
    pressed_.resize(kept);
    // Then the items that have come due.
    for (; next_ < items_.size() && timeReached(now, items_[next_].in.t); ++next_) {
        Item& it = items_[next_];
        if (it.in.kind == ScriptedInput::Back) {
            e.input().keyDown(Key::Back);
            it.state = Item::Done;
        } else {
            bool path = it.in.kind == ScriptedInput::Path && !it.in.points.empty();
            e.input().pointerDown(worldToScreen(e, path ? it.in.points.front() : it.in.from));
            it.state = Item::Pressed;
            pressed_.push_back(next_);
        }
    }
}

std::string programDir() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::string dir(base);
    SDL_free(base);
    return dir;
}

int run(Engine& engine, const RunConfig& config) {
    installAlphaMaskLoader();
    return config.headless ? runHeadless(engine, config) : runWindow(engine, config);
}

}  // namespace eng::sdl
