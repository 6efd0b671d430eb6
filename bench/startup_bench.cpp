// Start-up to the first presented frame and the menu -> how-many switch, with the real
// content (the assets folder beside this program, or $SCHITALKA_ASSETS).
//
//   StartupHeadless  the engine and the first scene, then the first frame drawn by the
//                    software renderer (the path of --screenshot)
//   StartupWindow    the same in a real window (skipped without a display; under Xvfb:
//                    xvfb-run -s "-screen 0 1280x720x24" ./schitalka_bench --benchmark_filter=Window)
//   MenuToGame...    the frames from the tap on the how-many button until the game shows;
//                    the longest frame is the one to watch
//
// Counters are milliseconds (ms_*) and megabytes (MB_*); the time column is the total.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "program/game.h"
#include "app/glavnaya.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/sdl/app_runner.h"
#include "platform/sdl/renderer.h"

using namespace eng;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

std::string assetsDir() {
    const char* env = std::getenv("SCHITALKA_ASSETS");
    return env && *env ? std::string(env) : sdl::programDir() + "assets";
}

EngineOptions options() {
    EngineOptions o;
    o.settingsDir = "/tmp/schitalka-bench";
    o.assetsDir = assetsDir();
    o.language = "Russian";
    o.storeLanguage = false;
    o.seed = 7;
    return o;
}

// Resident and peak resident memory of this process.
double residentMB() {
    std::ifstream f("/proc/self/statm");
    long pages = 0, resident = 0;
    f >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
double peakMB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

// Where frames go: a window with the system's renderer, or the software renderer of
// headless pictures.
class Target {
public:
    // window: false for the software renderer; true for a window (ok() is false without
    // a display). As the game's window does, the window's renderer is set up while the
    // pictures of `ahead` are painted.
    explicit Target(bool window, const DrawList* ahead = nullptr) {
        if (!window) {
            off_ = std::make_unique<sdl::Offscreen>(1280, 720);
            return;
        }
        auto painter = std::make_shared<sdl::Painter>();
        if (ahead) sdl::Renderer::paintAhead(*painter, *ahead, 1280, 720);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        video_ = true;
        window_ = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
        if (!window_) return;
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, 0);
        if (sdl_) own_ = std::make_unique<sdl::Renderer>(sdl_, painter);
    }
    ~Target() {
        own_.reset();
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (window_) SDL_DestroyWindow(window_);
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool ok() const { return off_ ? off_->ok() : own_ != nullptr; }
    sdl::Renderer& renderer() { return off_ ? *off_->renderer() : *own_; }
    // One frame of the engine, drawn and presented; its wall time in milliseconds.
    double frame(Engine& e) {
        auto t = Clock::now();
        e.step(Engine::kFrameTime);
        e.collectDraw(list_);
        renderer().draw(list_);
        if (off_) SDL_RenderFlush(renderer().sdl());
        else SDL_RenderPresent(sdl_);
        return msSince(t);
    }
    std::string name() const {
        if (off_) return "software";
        SDL_RendererInfo info{};
        if (sdl_) SDL_GetRendererInfo(sdl_, &info);
        const char* driver = SDL_GetCurrentVideoDriver();
        return std::string(driver ? driver : "?") + "/" + (info.name ? info.name : "?");
    }

private:
    std::unique_ptr<sdl::Offscreen> off_;
    bool video_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<sdl::Renderer> own_;
    DrawList list_;
};

// The game as main() starts it: the engine, the scenes, the first one built.
std::unique_ptr<Engine> startGame() {
    auto e = std::make_unique<Engine>(options());
    game::registerScenes(*e);
    game::start(*e, "glavnaya");
    return e;
}

// Program start to the first presented frame: building the first scene, making the
// renderer (in a window, with the first pictures painted meanwhile), drawing and presenting
// the frame.
void startup(benchmark::State& state, bool window) {
    sdl::initLibraries();
    for (auto _ : state) {
        auto t = Clock::now();
        auto e = startGame();
        double engine = msSince(t);
        t = Clock::now();
        DrawList ahead;
        e->collectDraw(ahead);
        Target target(window, &ahead);
        if (!target.ok()) {
            state.SkipWithError("no display");
            break;
        }
        target.renderer().setFontPath(sdl::fontFor(*e));
        double renderer = msSince(t);
        double frame = target.frame(*e);
        state.SetIterationTime((engine + renderer + frame) / 1000.0);
        state.SetLabel(target.name());
        state.counters["ms_engine"] = engine;
        state.counters["ms_renderer"] = renderer;
        state.counters["ms_frame"] = frame;
        state.counters["ms_first_frame"] = engine + renderer + frame;
        state.counters["pictures"] = target.renderer().stats().pictures;
        state.counters["MB_resident"] = residentMB();
        state.counters["MB_peak"] = peakMB();
    }
}

// From the tap on the how-many button until the game has shown five frames: the longest
// frame is the switch; the median is an ordinary frame for comparison.
void menuToGame(benchmark::State& state, bool window) {
    sdl::initLibraries();
    for (auto _ : state) {
        auto e = startGame();
        Target target(window);
        if (!target.ok()) {
            state.SkipWithError("no display");
            break;
        }
        target.renderer().setFontPath(sdl::fontFor(*e));
        for (int i = 0; i < 30; ++i) target.frame(*e);  // the menu settles

        e->activeScene().Find("Glavnaya")->GetComponent<Glavnaya>()->OpenScene("skolko");
        std::vector<double> times;
        int afterSwitch = -1;
        while (afterSwitch < 5 && times.size() < 600) {
            times.push_back(target.frame(*e));
            if (afterSwitch >= 0 || e->activeSceneName() == "skolko") ++afterSwitch;
        }
        double total = 0;
        for (double t : times) total += t;
        std::vector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        state.SetIterationTime(total / 1000.0);
        state.SetLabel(target.name());
        state.counters["ms_longest_frame"] = sorted.back();
        state.counters["ms_median_frame"] = sorted[sorted.size() / 2];
        state.counters["frames"] = double(times.size());
        state.counters["frames_over_2x_median"] =
            double(std::count_if(times.begin(), times.end(), [&](double t) { return t > 2 * sorted[sorted.size() / 2]; }));
        state.counters["MB_peak"] = peakMB();
    }
}

void StartupHeadless(benchmark::State& state) { startup(state, false); }
void StartupWindow(benchmark::State& state) { startup(state, true); }
void MenuToGameHeadless(benchmark::State& state) { menuToGame(state, false); }
void MenuToGameWindow(benchmark::State& state) { menuToGame(state, true); }

}  // namespace

// One iteration each: a start is measured once per process (bench/measure.sh runs each in a
// process of its own, as the game starts).
BENCHMARK(StartupHeadless)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(StartupWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(MenuToGameHeadless)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(MenuToGameWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
