// Scripted input: the cost of a headless run grows with the length of its script, not with
// its square (--tap may be given tens of thousands of times by a monkey test).
#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "platform/sdl/app_runner.h"

using namespace eng;

namespace {

void ScriptedTaps(benchmark::State& state) {
    const int taps = int(state.range(0));
    EngineOptions o;
    o.settingsDir = "/tmp/schitalka-bench";
    Engine e(o);
    e.registerScene("empty", [](Scene&) {});
    e.startWith("empty");
    for (auto _ : state) {
        // A tap every other frame from now on.
        state.PauseTiming();
        std::vector<sdl::ScriptedInput> inputs;
        for (int i = 0; i < taps; ++i)
            inputs.push_back({sdl::ScriptedInput::Tap, {0, 0}, {0, 0}, e.time() + double(i) * 2 * Engine::kFrameTime});
        state.ResumeTiming();
        sdl::InputScript script(inputs);
        while (!script.finished()) {
            script.feed(e);
            e.step();
        }
    }
    state.SetComplexityN(taps);
    state.SetItemsProcessed(state.iterations() * taps);
}
BENCHMARK(ScriptedTaps)->RangeMultiplier(4)->Range(1000, 64000)->Iterations(3)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
