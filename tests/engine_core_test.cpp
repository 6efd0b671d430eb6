/*
 * Runs the engine on a clock the tests move by hand and checks how it treats game code: lifecycle
 * calls, routines, delayed calls, tweens, scene loads, transforms, random numbers, pointer events,
 * picking and drawing. Small components write what happens to them into a vector owned by the
 * test, which is then compared with the expected order. A scene has to be registered and started
 * before anything can be created in it. Requests and pointer input are mostly followed by step()
 * or advance(), because the engine acts on them while running a frame.
 */
#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/tween.h"
#include "tests/support.h"

using namespace eng;

namespace {

// The engine's callbacks and the routine's own steps go into one list, so a test can check how
// they interleave. The vector is borrowed and has to outlive the component, as OnDestroy still
// writes to it.
struct Recorder : Component {
    std::vector<std::string>* log;
    explicit Recorder(std::vector<std::string>* l) : log(l) {}
    void Awake() override { log->push_back("awake"); }
    void Start() override { log->push_back("start"); }
    void OnDestroy() override { log->push_back("destroy"); }
    Routine Steps() {
        log->push_back("r0");
        co_await Wait(0.5f);
        // Adding 0.5 before the cut to int rounds to the nearest millisecond: 0.51667 s becomes
        // 517.17 and is logged as 517.
        log->push_back("r1@" + std::to_string(int(Now() * 1000 + 0.5)));
        co_await NextFrame();
        log->push_back("r2");
        // Awaiting another routine holds this one until that one has ended, so "inner" always
        // precedes "r3".
        co_await Inner();
        log->push_back("r3@" + std::to_string(int(Now() * 1000 + 0.5)));
    }
    Routine Inner() {
        co_await Wait(0.25f);
        log->push_back("inner");
    }
};

// A routine that never ends and asks for every frame, the opposite of one sleeping in a timed
// wait. The idle time test needs it.
struct Poller : Component {
    Routine EveryFrame() {
        for (;;) co_await NextFrame();
    }
};

// No frame has run when a test body begins: Awake has been called on the objects of "a", Start has
// not. Scene "b" has no Recorder, so loading it must end whatever the one in "a" was running.
struct Core : ::testing::Test {
    std::vector<std::string> log;  // outlives the engine, whose objects write to it
    testing_support::TestEngine e;
    void SetUp() override {
        e->registerScene("a", [this](Scene& s) {
            s.CreateObject("Main Camera")->AddComponent<Camera>();
            s.CreateObject("x")->AddComponent<Recorder>(&log);
        });
        e->registerScene("b", [](Scene& s) { s.CreateObject("y"); });
        e->startWith("a");
    }
    // Looks "x" up on each call and is meant for use while "a" is active, since "b" has no object
    // of that name.
    Recorder* rec() { return e->activeScene().Find("x")->GetComponent<Recorder>(); }
};

}  // namespace

TEST_F(Core, LifecycleAndNestedRoutinesOnTheVirtualClock) {
    EXPECT_EQ(log, (std::vector<std::string>{"awake"}));
    // The first frame calls Start and puts the clock at one frame, about 0.0167 s, which is why
    // the times below are not round.
    e->step();
    rec()->StartCoroutine(rec()->Steps());
    EXPECT_EQ(log.back(), "r0") << "a routine runs to its first wait at once";
    e->advance(1.0);
    // At 60 frames a second the routine starts at 16.7 ms, so Wait(0.5) ends at 516.7. Inner
    // begins a frame later, at 533.3, and its 0.25 s are over at 783.3. The outer routine resumes
    // in that same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"awake", "start", "r0", "r1@517", "r2", "inner", "r3@783"}));
}

TEST_F(Core, RoutinesEndWithTheirOwnerAndScene) {
    e->step();
    rec()->StartCoroutine(rec()->Steps());
    // The routine is still inside its 0.5 s wait when the scene goes. Had it survived, the full
    // second that follows would add "r1" after "destroy".
    e->LoadScene("b");
    e->step();
    EXPECT_EQ(log.back(), "destroy");
    e->advance(1.0);  // nothing of the old routine may run now
    EXPECT_EQ(log.back(), "destroy");
}

TEST_F(Core, DeactivatingAnObjectStopsItsRoutines) {
    e->step();
    rec()->StartCoroutine(rec()->Steps());
    // Twice the length of the pending wait passes after this, so "r0" staying last shows that
    // nothing resumed the routine.
    e->activeScene().Find("x")->SetActive(false);
    e->advance(1.0);
    EXPECT_EQ(log.back(), "r0");
}

TEST_F(Core, DelayedCallsByNameAreCancellable) {
    e->step();
    int calls = 0;
    // Invoke and SendMessage both reach the handler through this string. The lambda refers to the
    // local counter, so it must not be called after the test body ends.
    rec()->OnMessage("MojnoNajat", [&] { ++calls; });
    rec()->Invoke("MojnoNajat", 0.5f);
    rec()->Invoke("NextShape", 0.2f);  // not answered: harmless
    EXPECT_TRUE(rec()->IsInvoking("MojnoNajat"));
    // The two advances lie on either side of the due time: 0.45 s is short of 0.5, and 0.45 + 0.06
    // = 0.51 is just past it.
    e->advance(0.45);
    EXPECT_EQ(calls, 0);
    e->advance(0.06);
    EXPECT_EQ(calls, 1);
    rec()->Invoke("MojnoNajat", 0.3f);
    // Cancelling drops the waiting call but keeps the handler: a second passes without a call, and
    // SendMessage still reaches it directly, with no frame in between.
    rec()->CancelInvoke("MojnoNajat");
    e->advance(1);
    EXPECT_EQ(calls, 1);
    e->activeScene().Find("x")->SendMessage("MojnoNajat");
    EXPECT_EQ(calls, 2);
}

// idleFor() gives the seconds until the nearest timed work, or 0 when the very next frame is
// needed. Each block adds one kind of work and checks whether it changes that minimum.
TEST_F(Core, IdleForTellsWhenTimedWorkFallsDue) {
    e->step();
    Object* x = e->activeScene().Find("x");
    EXPECT_GT(e->idleFor(), 1000) << "nothing waits";

    Tween fade = DOMoveX(x->transform(), 3, 1).Pause();
    EXPECT_GT(e->idleFor(), 1000) << "a paused tween changes nothing";
    rec()->StartCoroutine(rec()->Inner());  // waits 0.25 s
    EXPECT_NEAR(e->idleFor(), 0.25, 1e-6);
    rec()->OnMessage("Later", [] {});
    // Due in 0.1 s, this call comes before the routine's 0.25 s and so sets the answer. Each step
    // then brings it one frame nearer.
    rec()->Invoke("Later", 0.1f);
    EXPECT_NEAR(e->idleFor(), 0.1, 1e-6);
    e->step();
    EXPECT_NEAR(e->idleFor(), 0.1 - Engine::kFrameTime, 1e-6);

    // Once a frame has looked at the tween, its 2 s delay lies further off than the 0.1 s call, so
    // the call decides again.
    DOMoveY(x->transform(), 3, 1).SetDelay(2);
    EXPECT_EQ(e->idleFor(), 0) << "a tween made this frame is looked at next frame";
    e->step();
    EXPECT_NEAR(e->idleFor(), 0.1 - 2 * Engine::kFrameTime, 1e-6) << "one waiting for its delay";
    fade.Play();
    EXPECT_EQ(e->idleFor(), 0) << "a playing tween needs every frame";
    // The playing tween has to go first: it gives 0 by itself and would hide whether the poller
    // does.
    fade.Kill();
    auto* poller = x->AddComponent<Poller>();
    poller->StartCoroutine(poller->EveryFrame());
    e->step();
    EXPECT_EQ(e->idleFor(), 0) << "a routine waiting for the next frame";
}

TEST_F(Core, AsynchronousLoadSwitchesAFrameLaterWhileTheOldSceneRuns) {
    e->step();
    // Until the next step the handle is not done and "a" stays active; both change together in
    // that step.
    auto op = e->LoadSceneAsync("b");
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(e->activeSceneName(), "a");
    e->step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(e->activeSceneName(), "b");
    // A name that was not registered gives a handle that is done from the start, so code waiting
    // for isDone is not left hanging, and the current scene stays.
    auto bad = e->LoadSceneAsync("nowhere");
    EXPECT_TRUE(bad->isDone);
    e->step();
    EXPECT_EQ(e->activeSceneName(), "b");
}

TEST_F(Core, SurvivorsKeepLivingAndHearEverySceneLoad) {
    Object* keeper = e->CreateObject("keeper");
    keeper->AddComponent<Recorder>(&log);
    // Marks the keeper to outlast the two scene changes below, which remove the objects of the
    // scene being left.
    e->DontDestroyOnLoad(*keeper);
    std::vector<std::string> loaded;
    // Connected after "a" was started, so that first load is missing and the list begins with "b".
    e->sceneLoaded().connect([&](Scene& s, LoadSceneMode) { loaded.push_back(s.name()); });
    e->LoadScene("b");
    e->step();
    e->LoadScene("a");
    e->step();
    EXPECT_EQ(loaded, (std::vector<std::string>{"b", "a"}));
    EXPECT_NE(e->Find("keeper"), nullptr);
}

TEST_F(Core, DestroyRemovesChildrenAtTheEndOfTheFrameAndKillsTweens) {
    e->step();
    Object* parent = e->CreateObject("p");
    Object* child = e->CreateObject("c", &parent->transform());
    // The id is kept because the pointer must not be used once the object is gone; findObject
    // answers null for an id that no longer exists.
    std::uint64_t cid = child->id();
    bool completed = false;
    DOMove(child->transform(), {5, 0, 0}, 1).OnComplete([&] { completed = true; });
    e->Destroy(parent, 0.3f);
    // 0.28 s is just before the 0.3 s delay ends and 0.28 + 0.05 = 0.33 s just after. The child
    // has no delay of its own and goes with its parent.
    e->advance(0.28);
    EXPECT_NE(e->findObject(cid), nullptr);
    e->advance(0.05);
    EXPECT_EQ(e->findObject(cid), nullptr);
    // Long enough for the 1 s tween to have finished. Killed with its target, it neither reports
    // completion nor stays in the active count.
    e->advance(1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(e->tweens().countActive(), 0);
}

TEST(Transforms, WorldAndLocalAgreeThroughParents) {
    testing_support::TestEngine e;
    e->registerScene("s", [](Scene&) {});
    e->startWith("s");
    Object* bus = e->CreateObject("bus");
    bus->transform().setPosition({2, 1, 0});
    bus->transform().setLocalEulerAngles({0, 0, 90});
    bus->transform().setLocalScale({2, 2, 1});
    Object* window = e->CreateObject("window", &bus->transform());
    window->transform().setLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then position: local (1, 0) doubles to (2, 0), turns by 90
    // degrees to (0, 2), and the bus at (2, 1) brings it to (2, 3).
    Vec3 w = window->transform().position();
    EXPECT_NEAR(w.x, 2, 1e-5);
    EXPECT_NEAR(w.y, 3, 1e-5);
    Object* animal = e->CreateObject("animal");
    animal->transform().setPosition({4, 4, 0});
    animal->transform().setParent(&window->transform());  // keeps its world place
    Vec3 a = animal->transform().position();
    EXPECT_NEAR(a.x, 4, 1e-5);
    EXPECT_NEAR(a.y, 4, 1e-5);
    // The bus moves by 8 and takes its whole subtree along, so the animal goes from 4 to 12.
    bus->transform().setPosition({10, 1, 0});  // rides along
    EXPECT_NEAR(animal->transform().position().x, 12, 1e-5);
    // The bus contributes a scale of 2 and the window 1, so attaching must have set the animal's
    // local scale to 0.5 to keep its size in the world.
    EXPECT_NEAR(animal->transform().lossyScale().x, 1, 1e-5);
}

TEST(Randoms, IntegerRangeExcludesItsTopAndFloatRangeHoldsBothEnds) {
    Random r(7);
    bool sawMin = false, sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        float f = r.Range(0.2f, 0.4f);
        ASSERT_GE(f, 0.2f);
        ASSERT_LE(f, 0.4f);
        sawMin |= v == 0;
        // 2 is the greatest value that may come, as 3 is excluded. In 2000 draws from three values
        // both ends should turn up, and the fixed seed repeats the same draws on every run.
        sawTop |= v == 2;
    }
    EXPECT_TRUE(sawMin && sawTop);
    // When both bounds are equal the result is that bound, even for integers, whose top is
    // otherwise excluded.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(1.f, 1.f), 1.f);
    Random a(42), b(42);
    EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000)) << "seeded generators repeat";
}

namespace {

// Pointer events in the order they arrive.
struct Tap : Component {
    std::vector<std::string>* log;
    std::string name;
    Tap(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {
        // Declares which events this component answers; the set matches the handlers overridden
        // below.
        answerPointer(kPointerClick | kAllDrag | kDrop);
    }
    void OnPointerClick(const PointerEvent&) override { log->push_back(name + ":click"); }
    void OnBeginDrag(const PointerEvent&) override { log->push_back(name + ":begin"); }
    void OnDrag(const PointerEvent& e) override {
        // The object's centre follows the pointer and z returns to 0. As it really moves, it
        // covers whatever lies under the pointer when the drop is decided.
        Vec3 w = e.camera->ScreenToWorldPoint({e.position.x, e.position.y, 0});
        transform().setPosition({w.x, w.y, 0});
    }
    void OnEndDrag(const PointerEvent&) override { log->push_back(name + ":end"); }
    void OnDrop(const PointerEvent& e) override {
        log->push_back(name + ":drop<" + (e.pointerDrag ? e.pointerDrag->name : "none") + ">");
    }
};

// A 2x2 box at `p`, drawn at `order`, that logs its pointer events.
void addTap(Scene& s, std::vector<std::string>& log, const std::string& n, Vec3 p, int order) {
    Object* o = s.CreateObject(n);
    o->transform().setPosition(p);
    // The renderer has no picture; it is here for its order, which settles who gets the pointer
    // where boxes overlap.
    o->AddComponent<SpriteRenderer>()->sortingOrder = order;
    o->AddComponent<BoxCollider2D>()->size = {2, 2};
    o->AddComponent<Tap>(&log, n);
}

}  // namespace

TEST(Pointer, TapsGoToTheTopmostAndDropsReachTheTargetBeforeTheEndOfDrag) {
    std::vector<std::string> log;
    testing_support::TestEngine e;
    e->registerScene("s", [&](Scene& s) {
        s.CreateObject("Main Camera")->AddComponent<Camera>();
        addTap(s, log, "back", {0, 0, 0}, 1);
        addTap(s, log, "front", {0.5f, 0, 0}, 5);
        addTap(s, log, "target", {5, 0, 0}, 0);
    });
    e->startWith("s");
    e->step();
    Camera* cam = e->mainCamera();
    auto at = [&](float x, float y) { return cam->WorldToScreenPoint({x, y, 0}); };
    // Both boxes cover x = 0.2, "back" from -1 to 1 and "front" from -0.5 to 1.5, so order 5 wins
    // over 1.
    e->input().pointerDown(at(0.2f, 0));
    e->step();
    e->input().pointerUp(at(0.2f, 0));
    e->step();
    EXPECT_EQ(log, (std::vector<std::string>{"front:click"}));
    log.clear();
    // Drag "front" onto "target": the dragged piece lies under the finger too.
    e->input().pointerDown(at(0.5f, 0));
    e->step();
    for (int i = 1; i <= 10; ++i) {
        // Ten moves of 0.45 bring the pointer from 0.5 to 5, the centre of the target, with a
        // frame for each.
        e->input().pointerMove(at(0.5f + 0.45f * float(i), 0));
        e->step();
    }
    e->input().pointerUp(at(5, 0));
    e->step();
    // "front" has the higher order and lies on the target at release, yet the drop goes past it to
    // what is beneath. A press that became a drag gives no click.
    EXPECT_EQ(log, (std::vector<std::string>{"front:begin", "target:drop<front>", "front:end"}));
}

namespace {

// The exception leaves Inner with steps at 1 and passes through the co_await in Outer. A count of
// 2 would mean that Outer had gone on.
struct Thrower : Component {
    int steps = 0;
    Routine Inner() {
        co_await Wait(0.1f);
        ++steps;
        throw std::runtime_error("the stroke list is empty");
    }
    Routine Outer() {
        co_await Inner();
        ++steps;  // never reached
    }
    Routine Ticks() {
        for (;;) {
            co_await NextFrame();
            ++steps;
        }
    }
};

}  // namespace

TEST(RoutineErrors, AreLoggedWithTheOwnerAndEndOnlyThatRoutineWhenNotStopping) {
    // Declared before the engine, so it is destroyed after it and the settings directory lasts as
    // long as the engine does.
    testing_support::TempDir dir;
    EngineOptions options;
    options.settingsDir = dir.str();
    options.abortOnRoutineError = false;  // as in a release build
    auto e = std::make_unique<Engine>(options);
    e->registerScene("s", [](Scene&) {});
    e->startWith("s");
    Object* o = e->CreateObject("Tracer");
    auto* t = o->AddComponent<Thrower>();
    Object* other = e->CreateObject("Clock");
    auto* ticker = other->AddComponent<Thrower>();
    e->step();
    ticker->StartCoroutine(ticker->Ticks());
    t->StartCoroutine(t->Outer());
    testing::internal::CaptureStderr();
    e->advance(0.5);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("\"Tracer\""), std::string::npos) << err;
    EXPECT_NE(err.find("the stroke list is empty"), std::string::npos) << err;
    EXPECT_EQ(t->steps, 1) << "the routine that waited on the thrower ends with it";
    // Half a second is about 30 frames, while the throw comes after about 6, so more than 20 means
    // the ticker went on well beyond it.
    EXPECT_GT(ticker->steps, 20) << "other routines go on";
    e->advance(0.5);
    EXPECT_EQ(t->steps, 1);
}

TEST(RoutineErrorsDeathTest, StopTheProgramInDebugBuildsAndTests) {
    // This style runs the test program afresh for the child process. The engine is built inside
    // the statement, so it lives and ends in that child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            testing_support::TestEngine e;
            e->registerScene("s", [](Scene&) {});
            e->startWith("s");
            auto* t = e->CreateObject("Tracer")->AddComponent<Thrower>();
            e->step();
            t->StartCoroutine(t->Outer());
            e->advance(0.5);
        },
        "a routine of \"Tracer\" threw: the stroke list is empty");
}

namespace {

// A kind of drawn thing the engine has never heard of: a coloured dot.
struct Dot : Renderer {
    // Appends one item and leaves those already in the list. The unit square around the object's
    // origin is the same rectangle that worldBounds uses; the two have to change together.
    void collectDraw(DrawList& out, int hierarchyIndex) override {
        DrawItem d;
        d.kind = DrawItem::ColorQuad;
        d.sortingOrder = sortingOrder;
        d.hierarchy = hierarchyIndex;
        d.world = transform().worldMatrix();
        d.local = {-0.5f, -0.5f, 1, 1};
        d.color = color;
        out.items.push_back(d);
    }
    Rect worldBounds() const override { return worldBoxOf({-0.5f, -0.5f, 1, 1}); }
};

}  // namespace

TEST(Renderers, ANewKindIsPickedByItsOrderAndFadedWithoutEngineChanges) {
    testing_support::TestEngine e;
    Dot* dot = nullptr;
    e->registerScene("s", [&](Scene& s) {
        s.CreateObject("Main Camera")->AddComponent<Camera>();
        Object* sprite = s.CreateObject("sprite");
        sprite->AddComponent<SpriteRenderer>()->sortingOrder = 5;
        sprite->AddComponent<BoxCollider2D>()->size = {2, 2};
        Object* d = s.CreateObject("dot");
        dot = d->AddComponent<Dot>();
        dot->sortingOrder = 3;
        d->AddComponent<BoxCollider2D>()->size = {2, 2};
        // A mask draws no picture: the object counts at its child's order, under "other".
        Object* other = s.CreateObject("other");
        other->transform().setPosition({5, 0, 0});
        other->AddComponent<SpriteRenderer>()->sortingOrder = -2;
        other->AddComponent<BoxCollider2D>();
        Object* masked = s.CreateObject("masked");
        masked->transform().setPosition({5, 0, 0});
        masked->AddComponent<SpriteMask>();
        masked->AddComponent<BoxCollider2D>();
        Object* under = s.CreateObject("under", &masked->transform());
        under->AddComponent<SpriteRenderer>()->sortingOrder = -4;
    });
    e->startWith("s");
    e->step();
    Camera* cam = e->mainCamera();
    auto pick = [&](float x) { return e->pickObject(cam->WorldToScreenPoint({x, 0, 0})); };
    // Order 5 beats 3 where the boxes overlap. Raising the dot to 9 turns the answer without a
    // frame in between, so picking reads the current order.
    EXPECT_EQ(pick(0)->name, "sprite");
    dot->sortingOrder = 9;
    EXPECT_EQ(pick(0)->name, "dot");
    EXPECT_EQ(pick(5)->name, "other");

    DOFade(*dot, 0.f, 0.5f);
    e->advance(1);
    EXPECT_EQ(dot->color.a, 0.f);
    DrawList list;
    e->collectDraw(list);
    bool drawn = false;
    // The dot is fully transparent by now, but its collectDraw adds the item whatever the alpha,
    // so the search goes by kind and order.
    for (const DrawItem& d : list.items) drawn |= d.kind == DrawItem::ColorQuad && d.sortingOrder == 9;
    EXPECT_TRUE(drawn) << "its item is in the draw list";
    Rect b = dot->worldBounds();
    EXPECT_FLOAT_EQ(b.width, 1);

    // Particles take the renderer's colour as a tint over their own.
    auto* puff = e->CreateObject("puff")->AddComponent<ParticleSystem>();
    // Fading would make alpha depend on a particle's age, and the exact colour comparison below
    // would no longer hold.
    puff->fadeOut = false;
    puff->startColor = {1, 0.5f, 0, 1};
    puff->burstCount = 3;
    // The tint multiplies: the particles' own alpha of 1 times 0.5 gives the 0.5 looked for below.
    puff->color.a = 0.5f;
    puff->Play();
    list = DrawList();
    e->collectDraw(list);
    int puffs = 0;
    for (const DrawItem& d : list.items)
        if (d.color == Color{1, 0.5f, 0, 0.5f}) ++puffs;
    EXPECT_EQ(puffs, 3);
}

// A press during a drag (its lift was lost) and a cancelled pointer (the window lost focus)
// end the drag as a release where the pointer was last: the drop, then the end of the drag,
// each once; nothing more comes of the old press.
TEST(Pointer, ANewPressOrACancelEndsADragAsAReleaseDoes) {
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancel" : "new press");
        std::vector<std::string> log;
        testing_support::TestEngine e;
        e->registerScene("s", [&](Scene& s) {
            s.CreateObject("Main Camera")->AddComponent<Camera>();
            addTap(s, log, "piece", {0, 0, 0}, 5);
            addTap(s, log, "target", {5, 0, 0}, 0);
            addTap(s, log, "button", {-5, 3, 0}, 0);
        });
        e->startWith("s");
        e->step();
        Camera* cam = e->mainCamera();
        auto at = [&](float x, float y) { return cam->WorldToScreenPoint({x, y, 0}); };
        e->input().pointerDown(at(0, 0));
        e->step();
        for (int i = 1; i <= 10; ++i) {
            e->input().pointerMove(at(0.5f * float(i), 0));
            e->step();
        }
        if (cancel) {
            e->input().pointerCancel();
            e->step();
            EXPECT_FALSE(e->input().pointerHeld());
            EXPECT_EQ(log, (std::vector<std::string>{"piece:begin", "target:drop<piece>", "piece:end"}));
        } else {
            // The open drag is settled first, at its last point (5, 0). The drop therefore reaches
            // "target", not the button under the new press, which then gets an ordinary click.
            e->input().pointerDown(at(-5, 3));  // the old lift never came
            e->step();
            e->input().pointerUp(at(-5, 3));
            e->step();
            EXPECT_EQ(log, (std::vector<std::string>{"piece:begin", "target:drop<piece>", "piece:end", "button:click"}));
        }
        // The lost lift arriving late, or another cancel, changes nothing.
        size_t before = log.size();
        e->input().pointerUp(at(5, 0));
        e->input().pointerCancel();
        e->step();
        EXPECT_EQ(log.size(), before);
    }
}

TEST(Pointer, APressWhoseLiftIsLostIsNoClick) {
    std::vector<std::string> log;
    testing_support::TestEngine e;
    e->registerScene("s", [&](Scene& s) {
        s.CreateObject("Main Camera")->AddComponent<Camera>();
        Object* o = s.CreateObject("button");
        // There is no renderer here: a collider and a component that answers clicks are enough to
        // be pressed.
        o->AddComponent<BoxCollider2D>()->size = {2, 2};
        o->AddComponent<Tap>(&log, "button");
    });
    e->startWith("s");
    e->step();
    Vec2 at = e->mainCamera()->WorldToScreenPoint({0, 0, 0});
    e->input().pointerDown(at);
    e->step();
    e->input().pointerCancel();
    e->step();
    e->input().pointerDown(at);
    e->step();
    // Of three presses the first is cancelled, the second replaced by this one, and this one
    // lifted, which leaves a single click.
    e->input().pointerDown(at);  // and a press whose lift was lost
    e->step();
    e->input().pointerUp(at);
    e->step();
    EXPECT_EQ(log, (std::vector<std::string>{"button:click"})) << "only the press that was lifted";
}
