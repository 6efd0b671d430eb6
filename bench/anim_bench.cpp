// The cost of clip animation per frame: twenty dancing pigs, ten parts and eight tracks each,
// as a busy number scene might hold.
#include <benchmark/benchmark.h>

#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "cast/cast.h"

using namespace eng;

namespace {

void TwentyPigsFrame(benchmark::State& state) {
    EngineOptions o;
    o.settingsDir = "/tmp/schitalka-bench";
    Engine e(o);
    e.registerScene("bench", [](Scene& s) {
        s.CreateObject("Main Camera")->AddComponent<Camera>();
        for (int i = 0; i < 20; ++i) {
            Object* pig = cast::spawn(s, cast::svinya(), {float(i % 5) * 3 - 6, float(i / 5) * 2.5f - 4, 0}, 2);
            auto* anim = pig->GetComponent<Animator>();
            anim->addTransition("loop", "dance", "idle");  // dance, back to idle, dance again
        }
    });
    e.startWith("bench");
    e.step();
    for (auto _ : state) {
        for (Object* root : e.activeScene().roots())
            if (auto* a = root->GetComponent<Animator>()) a->SetTrigger("loop");
        e.step();
    }
    state.counters["pigs"] = 20;
}
BENCHMARK(TwentyPigsFrame);

}  // namespace
