// The how-many scene at the end of the game: the cost of a frame while balloons rise and
// burst, and whether anything piles up over ten minutes of them.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cmath>

#include "program/game.h"
#include "games/skolko/skolko_controller.h"
#include "games/skolko/skolko_otvet.h"
#include "kit/sharik.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/tween.h"

using namespace eng;

namespace {

// The seed and the language are fixed so that runs can be compared with each other.
EngineOptions benchOptions() {
    EngineOptions o;
    o.settingsDir = "/tmp/schitalka-bench";
    o.language = "Russian";
    o.storeLanguage = false;
    o.seed = 7;
    return o;
}

// Plays the scene up to the balloons by answering every question right.
SkolkoController* playToBalloons(Engine& e) {
    game::registerScenes(e);
    game::start(e, "skolko");
    e.step();
    auto* c = e.activeScene().Find("SkolkoController")->GetComponent<SkolkoController>();
    const int stars = int(c->zvezdochki.size());
    // The limit is in the engine's own time: if the questions stall, the loop ends after 600
    // seconds and the controller is returned as it is.
    while (c->schetchik < stars && e.time() < 600) {
        // An answer is given only when none has been pressed yet, a question is up and every
        // answer button rests at y = -3; a button still on its way puts it off to a later frame.
        bool settled = !c->ujeNajali && c->tekIndex >= 0;
        for (auto* b : c->massivOtvetov)
            if (std::fabs(b->transform().position().y + 3) > 1e-4f) settled = false;
        if (settled)
            for (auto* b : c->massivOtvetov)
                if (b->tekCifra() == c->tekCount()) {
                    // One press per question, so the search stops at the first button with the
                    // right number.
                    c->NajliNaCifru(b);
                    break;
                }
        e.step();
    }
    return c;
}

int liveBalloons(Engine& e) {
    int n = 0;
    for (Object* o : e.activeScene().allObjects())
        if (o->GetComponent<Sharik>()) ++n;
    return n;
}

void SkolkoBalloonFrame(benchmark::State& state) {
    Engine e(benchOptions());
    playToBalloons(e);
    // A minute of balloons goes by first, so the timed frames show the scene well under way, not
    // its first few balloons.
    e.advance(60);
    DrawList list;
    for (auto _ : state) {
        e.step();
        e.collectDraw(list);
        benchmark::DoNotOptimize(list.items.data());
    }
    // Counted after the loop, so these figures describe the last timed frame.
    state.counters["balloons"] = liveBalloons(e);
    state.counters["objects"] = double(e.activeScene().allObjects().size());
    state.counters["drawItems"] = double(list.items.size());
}

void SkolkoBalloonsTenMinutes(benchmark::State& state) {
    for (auto _ : state) {
        Engine e(benchOptions());
        playToBalloons(e);
        double start = e.time();
        // The first reading is taken a minute in, when balloons have already been coming and
        // going; growth from here to minute ten is what would show a pile-up.
        e.advanceTo(start + 60);
        size_t objects1 = e.activeScene().allObjects().size();
        // Bytes handed out by malloc and not yet freed, so free space the allocator keeps is not
        // counted.
        size_t bytes1 = mallinfo2().uordblks;
        int balloons1 = liveBalloons(e);
        e.advanceTo(start + 600);
        size_t objects10 = e.activeScene().allObjects().size();
        size_t bytes10 = mallinfo2().uordblks;
        // The counters are filled in only after both heap readings, so their own storage does not
        // add to the growth.
        state.counters["objects_min1"] = double(objects1);
        state.counters["objects_min10"] = double(objects10);
        state.counters["balloons_min1"] = balloons1;
        state.counters["balloons_min10"] = liveBalloons(e);
        state.counters["heapKB_min1"] = double(bytes1) / 1024.0;
        state.counters["heapKB_min10"] = double(bytes10) / 1024.0;
        state.counters["bodies_min10"] = double(e.physics().bodies().size());
        state.counters["tweens_min10"] = e.tweens().countActive();
    }
}

}  // namespace

BENCHMARK(SkolkoBalloonFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
// One iteration is enough, as each simulates ten minutes of balloons.
BENCHMARK(SkolkoBalloonsTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);
