// The engine's cost per frame: a scene of 1,000 objects, each with a running tween and a
// routine. The baseline for the game's scenes.
#include <benchmark/benchmark.h>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/tween.h"

using namespace eng;

namespace {

// The load each object carries: one endless tween up a unit and back, and one endless routine that
// wakes every tenth of a second.
struct Wobbler : Component {
    int ticks = 0;
    void Start() override {
        DOMove(transform(), transform().position() + Vec3{0, 1, 0}, 1.f).SetLoops(-1, LoopType::Yoyo);
        StartCoroutine(Tick());
    }
    Routine Tick() {
        for (;;) {
            co_await Wait(0.1f);
            ++ticks;
        }
    }
};

void EngineFrame1000(benchmark::State& state) {
    EngineOptions o;
    o.settingsDir = "/tmp/schitalka-bench";
    Engine e(o);
    e.registerScene("bench", [](Scene& s) {
        s.CreateObject("Main Camera")->AddComponent<Camera>();
        for (int i = 0; i < 1000; ++i) {
            std::string name = std::to_string(i);
            Object* obj = s.CreateObject(name);
            // A grid of 40 columns and 25 rows; i / 40 is a whole-number division. Object 41 is in
            // column 1, row 1, at (-7.6, -4.6).
            obj->transform().setPosition({float(i % 40) * 0.4f - 8, float(i / 40) * 0.4f - 5, 0});
            // Neighbours get different orders, so drawing order is not simply the order of
            // creation.
            obj->AddComponent<SpriteRenderer>()->sortingOrder = i % 7;
            obj->AddComponent<Wobbler>();
        }
    });
    e.startWith("bench");
    // A second passes before timing, so that the first frame and the start of the tweens and
    // routines are not measured.
    e.advance(1.0);
    DrawList list;
    for (auto _ : state) {
        e.step();
        e.collectDraw(list);
        // Keeps the compiler from treating the collected list as unused.
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["objects"] = 1000;
    state.counters["tweens"] = e.tweens().countActive();
}

// Making tweens: 1,000 moves and 1,000 fades started, run and ended (they take no time).
void TweenStart1000(benchmark::State& state) {
    EngineOptions o;
    o.settingsDir = "/tmp/schitalka-bench";
    Engine e(o);
    std::vector<SpriteRenderer*> sprites;
    e.registerScene("bench", [&](Scene& s) {
        // The pointers are gathered while the scene is built, so the timed loop has no objects to
        // look up or create.
        for (int i = 0; i < 1000; ++i) sprites.push_back(s.CreateObject("o")->AddComponent<SpriteRenderer>());
    });
    e.startWith("bench");
    e.step();
    for (auto _ : state) {
        for (SpriteRenderer* sr : sprites) {
            DOMove(sr->transform(), {1, 2, 0}, 0.f);
            DOFade(*sr, 0.5f, 0.f);
        }
        e.step();
        e.step();
    }
}

}  // namespace

// Each benchmark runs five times and reports only the aggregates, such as the mean, the median and
// the spread.
BENCHMARK(TweenStart1000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(EngineFrame1000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
