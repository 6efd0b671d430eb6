#include <gtest/gtest.h>

#include "platform/engine.h"

using namespace eng;

namespace {

struct Counter : Component {
    std::vector<std::string>* log;
    explicit Counter(std::vector<std::string>* l) : log(l) {}
    void Awake() override { log->push_back("awake"); }
    void Start() override { log->push_back("start"); }
    void OnDestroy() override { log->push_back("destroy"); }
    Routine Steps() {
        log->push_back("r0");
        co_await Wait(0.5f);
        log->push_back("r1@" + std::to_string(int(Now() * 1000 + 0.5)));
        co_await NextFrame();
        log->push_back("r2");
    }
};

}  // namespace

TEST(EngineCore, LifecycleAndRoutines) {
    Engine e;
    std::vector<std::string> log;
    e.registerScene("a", [&](Scene& s) { s.CreateObject("x")->AddComponent<Counter>(&log); });
    e.registerScene("b", [](Scene& s) { s.CreateObject("y"); });
    e.startWith("a");
    EXPECT_EQ(log, (std::vector<std::string>{"awake"}));
    e.step();
    auto* c = e.activeScene().Find("x")->GetComponent<Counter>();
    c->StartCoroutine(c->Steps());
    e.advance(0.6);
    EXPECT_EQ(log[1], "start");
    EXPECT_EQ(log[2], "r0");
    EXPECT_EQ(log[3], "r1@517");
    EXPECT_EQ(log[4], "r2");
    e.LoadScene("b");
    e.step();
    EXPECT_EQ(log.back(), "destroy");
    EXPECT_EQ(e.activeSceneName(), "b");
}
