/*
 * Checks that references to objects and components empty themselves when their target is
 * destroyed, and do not read as whatever is created later. The fixture starts an engine on one of
 * two empty scenes; a test makes objects, takes references, destroys the target directly, through
 * its parent or by a scene change, and reads the references again. Destroy empties them at once,
 * while a scene change is followed by a step before it is checked.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/ref.h"
#include "platform/render.h"
#include "tests/support.h"

using namespace eng;

namespace {

struct Refs : ::testing::Test {
    testing_support::TestEngine e;
    void SetUp() override {
        e->registerScene("s", [](Scene&) {});
        e->registerScene("t", [](Scene&) {});
        e->startWith("s");
    }
};

// A stroke of a traced digit.
struct Stroke : Component {
    float filled = 0;
};

// Holds the digit and its strokes and touches them every frame, as a tracing controller does.
struct Tracer : Component {
    Ref<Object> digit;
    std::vector<Ref<Stroke>> strokes;
    Ref<Transform> hand;
    int seen = 0;
    void Update() override {
        // Counted afresh each frame, so the value a test reads is the number of live strokes in
        // the latest step, not a running total.
        seen = 0;
        for (auto& s : strokes)
            if (s) {
                s->filled += 0.1f;
                ++seen;
            }
        // Tested at every use, because the hand can be destroyed between two frames while this
        // controller lives on.
        if (hand) hand->setLocalPosition({1, 0, 0});
    }
};

}  // namespace

TEST_F(Refs, ReadEmptyFromTheMomentTheObjectIsDestroyedAndStayEmpty) {
    Object* a = e->CreateObject("a");
    auto* sr = a->AddComponent<SpriteRenderer>();
    Ref<Object> obj = a;
    Ref<Transform> tr = &a->transform();
    Ref<SpriteRenderer> comp = sr;
    Ref<Component> base = comp;  // a reference to a derived component converts to its base
    EXPECT_EQ(obj.get(), a);
    EXPECT_EQ(&*tr, &a->transform());
    EXPECT_TRUE(comp && base);
    EXPECT_EQ(comp, sr);
    EXPECT_EQ(Ref<Object>(a), obj) << "copies compare equal";

    e->Destroy(a);
    EXPECT_FALSE(obj) << "empty as soon as the destroy is asked for";
    EXPECT_FALSE(tr);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(base);
    e->step();  // freed now

    // New objects may take the freed memory; the old references must not see them.
    std::vector<Object*> made;
    // Many objects of the same kinds as the freed ones make it likely that some land at the old
    // addresses, where a reference comparing bare pointers would come back to life.
    for (int i = 0; i < 64; ++i) {
        Object* o = e->CreateObject("b");
        o->AddComponent<SpriteRenderer>();
        made.push_back(o);
    }
    EXPECT_EQ(obj.get(), nullptr);
    EXPECT_EQ(tr.get(), nullptr);
    EXPECT_EQ(comp.get(), nullptr);
    EXPECT_EQ(obj, nullptr);
    EXPECT_EQ(obj, Ref<Object>()) << "an empty reference equals null";
    for (Object* o : made) {
        Ref<Object> fresh = o;
        EXPECT_TRUE(fresh);
        EXPECT_NE(fresh, obj);
    }
}

TEST_F(Refs, ChildrenAndSceneChangesEmptyTheirReferences) {
    Object* keeper = e->CreateObject("keeper");
    e->DontDestroyOnLoad(*keeper);
    Object* parent = e->CreateObject("parent");
    Object* child = e->CreateObject("child", &parent->transform());
    Ref<Object> kid = child;
    Ref<Object> kept = keeper;
    Ref<Object> scene = e->CreateObject("scene object");
    // No step follows before the check: the child's reference must be empty already, not only once
    // the memory is freed.
    e->Destroy(parent);
    EXPECT_FALSE(kid) << "a child goes with its parent";
    e->LoadScene("t");
    e->step();
    EXPECT_FALSE(scene) << "the old scene's objects are gone";
    EXPECT_TRUE(kept) << "a survivor still reads";
}

TEST_F(Refs, ADigitDestroyedWhileTheControllerHoldsItsStrokesIsSafe) {
    Object* controller = e->CreateObject("controller");
    auto* tracer = controller->AddComponent<Tracer>();
    Object* digit = e->CreateObject("digit");
    for (int i = 0; i < 3; ++i) {
        Object* s = e->CreateObject("stroke" + std::to_string(i), &digit->transform());
        tracer->strokes.push_back(s->AddComponent<Stroke>());
    }
    Object* hand = e->CreateObject("hand", &digit->transform());
    tracer->digit = digit;
    tracer->hand = &hand->transform();
    e->step();
    EXPECT_EQ(tracer->seen, 3);

    e->Destroy(digit);
    e->advance(0.5);  // the controller keeps running over the freed strokes
    EXPECT_EQ(tracer->seen, 0);
    EXPECT_FALSE(tracer->digit);
    EXPECT_FALSE(tracer->hand);

    // The next digit's strokes read as the first ones did.
    Object* next = e->CreateObject("digit");
    // Replaces the three empty references with one live one, hence the count of 1 below.
    tracer->strokes.assign(1, next->AddComponent<Stroke>());
    e->step();
    EXPECT_EQ(tracer->seen, 1);
}
