// The copybook's controller on digits made by hand: the fill arithmetic of curves and
// straight strokes, the quarter rule, and the flow of a digit through the input system.
#include <gtest/gtest.h>

#include <cmath>

#include "app/glavnaya.h"
#include "tests/support.h"
#include "tests/tracing/copybook.h"

using namespace eng;
using namespace Propisi;
using copybook::Finger;
using copybook::StrokeDef;

namespace {

// Degrees run counter-clockwise from the +x axis, so 90 is the top. Callers that think clockwise
// from the top pass 90 - a: 10 degrees clockwise becomes 80 here.
Vec2 polarPoint(Vec2 centre, float radius, float degrees) {
    float a = degrees * kDegToRad;
    return centre + Vec2{radius * std::cos(a), radius * std::sin(a)};
}

// A straight stroke from (0, 2) down to (0, -2): 4 long, its start area at the top.
StrokeDef downStroke(const std::string& name = "Path1", float x = 0) {
    // start is relative to position, so moving a stroke takes its start area along. The ink is 4
    // long and the body 4.8, which leaves the finger some slack past the ends.
    StrokeDef s;
    s.name = name;
    s.method = Propisi::FillMethod::Linear;
    s.position = {x, 0, 0};
    s.size = {0.5f, 4};
    s.imageFill = eng::FillMethod::Vertical;
    s.fillOrigin = 1;
    s.start = {0, 2, 0};
    s.body = {1, 4.8f};
    return s;
}

// A test fills digits first and then calls start(), because the scene is built from that list. The
// finger is declared after the engine it is constructed with; keep that order.
struct Copybook : ::testing::Test {
    testing_support::TestEngine e;
    Finger finger{*e};
    std::vector<Prefab> digits;

    // The flag is static and outlives a test. The last test here leaves it true, so it is cleared
    // before each one.
    void SetUp() override { Glavnaya::izZadaniya = false; }
    // Starts the scene and waits until the first digit stands at full size; the digits'
    // units are then world units.
    void start(std::function<void(Scene&)> extra = nullptr) {
        // extra runs ahead of buildScene, so whatever it creates exists before the digits do. The
        // cover tests depend on this order.
        e->registerScene("copybook", [this, extra](Scene& s) {
            if (extra) extra(s);
            copybook::buildScene(s, digits);
        });
        e->startWith("copybook");
        e->advance(1.2);
        ASSERT_TRUE(shape());
        ctrl().transform().setLocalScale({1, 1, 1});
    }
    // Looked up afresh at each call, so it follows whichever scene is active.
    PropisiController& ctrl() {
        return *e->activeScene().Find("PropisiController")->GetComponent<PropisiController>();
    }
    // Reads the controller's present digit. After NextShape or PreviousShape this is another
    // digit, so references taken earlier through path() or ink() must not be used any more.
    Shape* shape() { return ctrl().shape.get(); }
    Path& path(int i) { return *shape()->paths[size_t(i)]; }
    Image& ink(int i) { return *path(i).fillImage; }
    // The state name tells what the hand is doing: "Path1" while it shows the first stroke, "Idle"
    // while it is away, "Completed" once the digit is done.
    Animator& anim() { return *shape()->GetComponent<Animator>(); }
    // The pointer moves there (no press) and one frame runs.
    void hover(Vec2 p) { finger.move(p); }
    // Makes stroke i the traced one without a press, by setting the controller's fields directly.
    // Routines still running on the path are stopped first, so none can change the ink under the
    // measurement. Path and image have to be set together, as the controller keeps them
    // separately.
    void takeUp(int i) {
        path(i).StopAllCoroutines();
        ctrl().path = &path(i);
        ctrl().pathFillImage = &ink(i);
    }
    void drainAll() { e->advance(1.5); }
};

}  // namespace

TEST_F(Copybook, RadialFillMeasuresFromEachOriginInEachDirection) {
    digits = {copybook::digit("R-x", {StrokeDef{}})};
    start();
    // Each angle is reached in a single jump, up to more than half a turn from the origin. With
    // the quarter rule on, such a jump would show no ink.
    path(0).quarterRestriction = false;
    path(0).completeOffset = 2;  // never completes here
    const float originPolar[4] = {270, 0, 90, 180};  // bottom, right, top, left
    for (int origin = 0; origin < 4; ++origin)
        for (bool clockwise : {true, false})
            for (float polar : {30.f, 120.f, 210.f, 300.f}) {
                SCOPED_TRACE(::testing::Message() << "origin " << origin << " cw " << clockwise << " at " << polar);
                ink(0).fillOrigin = origin;
                ink(0).fillClockwise = clockwise;
                takeUp(0);
                hover(polarPoint({0, 0}, 1.5f, polar));
                // The difference can be as low as 0 - 300, so 720 is added to keep fmod's argument
                // positive. Origin 270, clockwise, finger at 30: 240 + 720 = 960, which leaves
                // 240, a fill of 0.667. Counter-clockwise the same finger gives -240 + 720 = 480,
                // which leaves 120.
                float expected = std::fmod((clockwise ? originPolar[origin] - polar : polar - originPolar[origin]) + 720, 360.f);
                EXPECT_NEAR(ctrl().angle, expected, 0.01f);
                EXPECT_NEAR(ink(0).fillAmount, expected / 360, 1e-4f);
                EXPECT_EQ(ctrl().clockWiseSign, clockwise ? 1.f : -1.f);
            }
}

TEST_F(Copybook, TheQuarterRuleOpensTheCurveAQuarterAtATime) {
    digits = {copybook::digit("R-x", {StrokeDef{}})};
    start();
    auto at = [&](float a) { hover(polarPoint({0, 0}, 1.5f, 90 - a)); };  // from the top, clockwise
    takeUp(0);
    // The window widens by 90 when the angle gets to half of it: at 45 it goes from 90 to 180,
    // about 90 to 270, about 135 to 360. The steps sit close on both sides of these points. Their
    // order matters, since each one needs the window opened by those before it.
    struct Step {
        float a, window, fill;
    } steps[] = {{10, 90, 10}, {44, 90, 44}, {45, 180, 45}, {60, 180, 60}, {89.5f, 180, 89.5f}, {90.5f, 270, 90.5f},
                 {134, 270, 134}, {136, 360, 136}, {200, 360, 200}, {300, 360, 300}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.a);
        at(s.a);
        EXPECT_FLOAT_EQ(ctrl().targetQuarter, s.window);
        EXPECT_NEAR(ink(0).fillAmount, s.fill / 360, 1e-4f);
        EXPECT_FALSE(path(0).completed);
    }
    // A curve counts as done at 0.85 of 360, which is 306 degrees. The last step above, 300, is
    // 0.833 and stays short of it; 307 is 0.853.
    at(307);  // 0.85 of the turn
    EXPECT_TRUE(path(0).completed);
}

TEST_F(Copybook, TheWrongWayShowsNoInkAndDoesNotAbandonTheCurve) {
    digits = {copybook::digit("R-x", {StrokeDef{}})};
    start();
    auto at = [&](float a) { hover(polarPoint({0, 0}, 1.5f, 90 - a)); };
    takeUp(0);
    at(10);
    // Ten degrees behind the origin measures as 350, far outside the open window of 90, so the ink
    // goes to zero while the stroke stays taken up.
    at(350);  // just behind the origin
    EXPECT_EQ(ink(0).fillAmount, 0.f);
    EXPECT_EQ(ctrl().path.get(), &path(0));
    at(120);  // a jump past the open quarter
    EXPECT_EQ(ink(0).fillAmount, 0.f);
    // Back inside the first quarter the ink follows again with no new press. The two rejected
    // angles have not spoiled the stroke.
    at(30);
    EXPECT_NEAR(ink(0).fillAmount, 30.f / 360, 1e-4f);
    EXPECT_EQ(copybook::count(*e, "wrong"), 0);
    // Turned by radialAngleOffset: 20 degrees from the origin count as 0, less as nothing.
    path(0).radialAngleOffset = 20;
    at(20.5f);
    EXPECT_NEAR(ctrl().angle, 0.5f, 0.01f);
    at(10);
    EXPECT_EQ(ink(0).fillAmount, 0.f);
}

TEST_F(Copybook, LinearFillClampsTheFingerIntoTheBoxOfItsEnds) {
    StrokeDef wide = downStroke();
    wide.body = {8, 8};  // the finger stays on the stroke wherever it goes here
    digits = {copybook::digit("L-x", {wide})};
    start();
    // The finger is clamped into the box spanned by the stroke's two ends, and the fill is the
    // distance from the starting end divided by the length. Down from y 2 to 0.5: 1.5 / 4 = 0.375.
    // The diagonal's ends are (1, 1) and (-1, -1), so (1, -1) is already inside the box and stays
    // where it is; it lies 2 from the start, and 2 / 2.828 = 0.707, not the 0.5 a projection onto
    // the stroke would give.
    struct Case {
        const char* what;
        ShapeType type;
        float rotation;
        Vec2 size;
        bool flip;
        Vec2 finger;
        float fill;
        Vec2 clamped;
    } cases[] = {
        {"down, off to the side", ShapeType::Vertical, 0, {0.5f, 4}, false, {0.3f, 0.5f}, 0.375f, {0, 0.5f}},
        {"down, above the start", ShapeType::Vertical, 0, {0.5f, 4}, false, {0, 3}, 0, {0, 2}},
        {"down, past the end", ShapeType::Vertical, 0, {0.5f, 4}, false, {0, -2.5f}, 1, {0, -2}},
        {"up (flip)", ShapeType::Vertical, 0, {0.5f, 4}, true, {0, 1}, 0.75f, {0, 1}},
        {"right to left", ShapeType::Horizontal, 0, {4, 0.5f}, false, {1, 0}, 0.25f, {1, 0}},
        {"left to right (flip)", ShapeType::Horizontal, 0, {4, 0.5f}, true, {1, 0}, 0.75f, {1, 0}},
        {"diagonal, inside its box", ShapeType::Vertical, 135, {0.5f, 2.828427f}, false, {1, -1}, 0.70710678f, {1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        path(0).type = c.type;
        path(0).flip = c.flip;
        // A fill cannot exceed 1, so a threshold of 2 lets the case past the end reach a full
        // stroke without completing it.
        path(0).completeOffset = 2;
        path(0).transform().setLocalEulerAngles({0, 0, c.rotation});
        ink(0).size = c.size;
        takeUp(0);
        hover(c.finger);
        EXPECT_NEAR(ctrl().fillAmount, c.fill, 1e-4f);
        EXPECT_NEAR(ink(0).fillAmount, c.fill, 1e-4f);
        EXPECT_NEAR(ctrl().clickPostion.x, c.clamped.x, 1e-4f);
        EXPECT_NEAR(ctrl().clickPostion.y, c.clamped.y, 1e-4f);
    }
}

TEST_F(Copybook, ADotIsCompletedTheMomentItIsTouched) {
    StrokeDef dot;
    dot.method = Propisi::FillMethod::Point;
    dot.start = {0, 0, 0};
    dot.body = {1, 1};
    digits = {copybook::digit("D-x", {dot}), copybook::digit("E-x", {dot})};
    start();
    finger.down({0, 0});
    // Neither a move nor a lift is needed. The dot is also the digit's last stroke, so the one
    // press sounds both clips.
    EXPECT_TRUE(path(0).completed);
    EXPECT_TRUE(shape()->completed);
    EXPECT_EQ(copybook::count(*e, "correct"), 1);
    EXPECT_EQ(copybook::count(*e, "completed"), 1);
}

TEST_F(Copybook, LiftingHalfWayDrainsTheInkKeepsTheMarkerAndBringsTheHandBack) {
    digits = {copybook::digit("L-x", {downStroke()})};
    start();
    finger.down({0, 2});
    EXPECT_EQ(anim().currentState(), "Idle");  // the hand went away
    EXPECT_EQ(ctrl().path.get(), &path(0));
    EXPECT_TRUE(ctrl().brightEffect->object().activeSelf());
    finger.moveTo({0, 2}, {0, 0});
    EXPECT_NEAR(ink(0).fillAmount, 0.5f, 0.01f);
    finger.up({0, 0});
    EXPECT_FALSE(ctrl().path);
    EXPECT_FALSE(ctrl().brightEffect->object().activeSelf());
    // Letting go also closes the quarter window again, so the next stroke taken up starts from 90.
    EXPECT_FLOAT_EQ(ctrl().targetQuarter, 90);
    // The two waits bracket the hand's delay of about a second: after 0.9 s the ink has gone but
    // the hand is still away, 0.2 s later it shows the stroke again.
    e->advance(0.9);
    EXPECT_EQ(anim().currentState(), "Idle");
    EXPECT_EQ(ink(0).fillAmount, 0.f);
    EXPECT_TRUE(path(0).firstNumber->object().activeSelf());
    EXPECT_FALSE(path(0).completed);
    e->advance(0.2);
    EXPECT_EQ(anim().currentState(), "Path1");
}

TEST_F(Copybook, SlidingOffPlaysWrongOnceAndTheStrokeMustBeStartedAgain) {
    digits = {copybook::digit("L-x", {downStroke()})};
    start();
    finger.down({0, 2});
    finger.moveTo({0, 2}, {0, 1});
    float before = ink(0).fillAmount;
    EXPECT_GT(before, 0.2f);
    // The body is 1 wide, so x = 3 is well off the stroke.
    finger.move({3, 1});
    EXPECT_EQ(copybook::count(*e, "wrong"), 1);
    EXPECT_FALSE(ctrl().path);
    finger.move({3, 0});
    finger.moveTo({3, 0}, {0, 0});
    // Down to -1.9 would be 3.9 / 4 = 0.975 of the stroke, more than enough to complete it. It
    // stays undone because sliding off let go of the path, and coming back with the finger still
    // down does not take it up again.
    finger.moveTo({0, 0}, {0, -1.9f});
    EXPECT_EQ(copybook::count(*e, "wrong"), 1);
    EXPECT_LT(ink(0).fillAmount, before);
    EXPECT_FALSE(path(0).completed);
    finger.up({0, -1.9f});
}

TEST_F(Copybook, AFingerOnAStrokeThatIsNotCurrentTakesNothingUp) {
    StrokeDef a = downStroke("Path1", -1), b = downStroke("Path2", 1);
    digits = {copybook::digit("T-x", {a, b})};
    start();
    // With markers, the start area of a stroke whose turn has not come is switched off, so the
    // press has nothing to find.
    EXPECT_FALSE(path(1).transform().find("Start")->object().GetComponent<Collider2D>()->enabled());
    finger.down({1, 2});
    EXPECT_FALSE(ctrl().path);
    finger.moveTo({1, 2}, {1, -2});
    EXPECT_EQ(ink(1).fillAmount, 0.f);
    finger.up({1, -2});
    finger.down({5, 5});  // empty paper
    EXPECT_FALSE(ctrl().path);
    finger.up({5, 5});
}

TEST_F(Copybook, WithoutMarkersTheStartOfALaterStrokeIsLiveButTakesNothingUp) {
    StrokeDef a = downStroke("Path1", -1), b = downStroke("Path2", 1);
    a.marker = b.marker = false;
    digits = {copybook::digit("T-x", {a, b})};
    start();
    // Here the start area is no obstacle, so the refusal below has to come from the stroke being
    // out of turn.
    EXPECT_TRUE(path(1).transform().find("Start")->object().GetComponent<Collider2D>()->enabled());
    finger.down({1, 2});
    EXPECT_FALSE(ctrl().path);
    finger.up({1, 2});
}

namespace {
// A cover made before the digit, so the plain ray test meets it before the start area.
void addCover(Scene& s) {
    // Ten units square around the origin, so it reaches over the start area at (0, 2).
    Object* cover = s.CreateObject("Cover");
    cover->tag = "Collider";
    cover->AddComponent<BoxCollider2D>()->size = {10, 10};
}
}  // namespace

TEST_F(Copybook, AStartUnderAnotherColliderIsFoundThroughTheMask) {
    digits = {copybook::digit("L-x", {downStroke()})};
    start(addCover);
    finger.down({0, 2});
    EXPECT_EQ(ctrl().path.get(), &path(0));
    EXPECT_EQ(anim().currentState(), "Idle");
}

TEST_F(Copybook, WithoutTheStartLayerInTheMaskACoveredStartIsNotFound) {
    digits = {copybook::digit("L-x", {downStroke()})};
    start(addCover);
    // An empty mask matches no layer, so the lookup that reached the covered start in the test
    // above finds nothing.
    ctrl().mask = 0;
    // The hand has to be showing before the press; otherwise the "Idle" afterwards would prove
    // nothing.
    e->advance(0.3);
    EXPECT_EQ(anim().currentState(), "Path1");
    finger.down({0, 2});
    EXPECT_FALSE(ctrl().path);
    EXPECT_EQ(anim().currentState(), "Idle");  // a press on a body hides the hand all the same
}

TEST_F(Copybook, StrokesCompleteInOrderThenTheDigitAndTheNextComesAfterThreeSeconds) {
    digits = {copybook::digit("T-x", {downStroke("Path1", -1), downStroke("Path2", 1)}),
              copybook::digit("U-x", {downStroke()})};
    start();
    finger.down({-1, 2});
    // From 2 to -1.5 is 3.5 / 4 = 0.875, past the 0.85 needed, so the stroke completes before its
    // end and the rest is filled in for the child.
    finger.moveTo({-1, 2}, {-1, -1.5f});
    finger.up({-1, -1.5f});
    EXPECT_TRUE(path(0).completed);
    EXPECT_FALSE(path(0).firstNumber->object().activeSelf());
    EXPECT_FLOAT_EQ(path(1).firstNumber->object().GetComponent<Image>()->color.a, 1);
    ASSERT_EQ(copybook::count(*e, "correct"), 1);
    for (const SoundEvent& ev : e->audio().log()) {
        if (ev.clip == "correct") {
            EXPECT_FLOAT_EQ(ev.volume, 0.3f);
        }
    }
    e->advance(0.2);
    EXPECT_FLOAT_EQ(ink(0).fillAmount, 1);  // auto-filled

    finger.down({1, 2});
    finger.moveTo({1, 2}, {1, -1.5f});
    EXPECT_TRUE(shape()->completed);
    EXPECT_TRUE(ctrl().completeEffect->isPlaying());
    EXPECT_FALSE(ctrl().brightEffect->object().activeSelf());
    for (const SoundEvent& ev : e->audio().log()) {
        if (ev.clip == "completed") {
            EXPECT_FLOAT_EQ(ev.volume, 0.8f);
        }
    }
    e->step();
    EXPECT_EQ(anim().currentState(), "Completed");
    // Input is ignored while the digit is done.
    finger.up({1, -1.5f});
    // Lifting from an unfinished stroke schedules the hand's return; after the digit is done the
    // same lift must not.
    EXPECT_FALSE(shape()->IsInvoking("EnableTracingHand"));
    // The checks fall shortly before and shortly after the three seconds, so a change to the delay
    // shows up here.
    e->advance(2.8);
    EXPECT_EQ(ctrl().tekIndex, 0);
    e->advance(0.3);
    EXPECT_EQ(ctrl().tekIndex, 1);
    e->step();
    EXPECT_EQ(shape()->object().name, "U-x");
}

TEST_F(Copybook, AFingerRestingOnTheNextStartGoesStraightOn) {
    // The second stroke starts where the first counts as done (0.85 of the way down).
    StrokeDef b = downStroke("Path2", 0);
    // The start lies at -3.4 + 1.9 = -1.5 in the world. The finger stops at -1.45, where stroke 1
    // stands at 3.45 / 4 = 0.8625 and is done, so it is already resting on the next start.
    b.position = {0, -3.4f, 0};
    b.start = {0, 1.9f, 0};
    digits = {copybook::digit("C-x", {downStroke(), b})};
    start();
    finger.down({0, 2});
    finger.moveTo({0, 2}, {0, -1.45f});
    EXPECT_TRUE(path(0).completed);
    EXPECT_EQ(ctrl().path.get(), &path(1));
}

TEST_F(Copybook, ACurveTakenUpStraightAfterAnotherStartsWithTheFirstQuarterOnly) {
    // Stroke 1: a curve round (0, 0) from the top, clockwise, done at 306 degrees. Stroke 2
    // starts right where stroke 1 is done, but the finger there lies 20 degrees behind
    // stroke 2's origin: it must show no ink rather than almost all of it.
    const float r = 2;
    Vec2 done = polarPoint({0, 0}, r, 90 - 310);
    // Places the centre so that the finger stands at 110 degrees as seen from it, 20 short of the
    // top going clockwise. That measures as 340.
    Vec2 centre2 = done - (polarPoint({0, 0}, 1.5f, 110));
    StrokeDef a;
    a.start = {0, r, 0};
    StrokeDef b;
    b.name = "Path2";
    b.position = {centre2.x, centre2.y, 0};
    b.start = {done.x - centre2.x, done.y - centre2.y, 0};
    digits = {copybook::digit("S-x", {a, b})};
    start();
    finger.down({0, r});
    // Small steps let the quarters open one after another; a jump straight to the end would fall
    // outside the first window.
    for (float deg = 5; deg <= 300; deg += 5) finger.move(polarPoint({0, 0}, r, 90 - deg));
    EXPECT_FLOAT_EQ(ctrl().targetQuarter, 360);
    finger.move(done);
    ASSERT_TRUE(path(0).completed);
    ASSERT_EQ(ctrl().path.get(), &path(1));
    // Another frame on the same spot, now measured against stroke 2. Had the window stayed at 360,
    // an angle of 340 would give 0.944 and complete the stroke at once.
    finger.move(done);
    EXPECT_FALSE(path(1).completed);
    EXPECT_EQ(ink(1).fillAmount, 0.f);
    EXPECT_FLOAT_EQ(ctrl().targetQuarter, 90);
}

TEST_F(Copybook, NextDuringTheWaitAdvancesOnceTheLastDigitStaysAndBothWaysWrap) {
    digits = {copybook::digit("A-x", {downStroke()}), copybook::digit("B-x", {downStroke()}),
              copybook::digit("C-x", {downStroke()})};
    start();
    auto trace = [&] {
        finger.down({0, 2});
        finger.moveTo({0, 2}, {0, -1.6f});
        finger.up({0, -1.6f});
        ASSERT_TRUE(shape()->completed);
    };
    trace();
    e->advance(1);
    ctrl().NextShape();
    // The automatic advance was due two seconds into this wait. An index of 1 rather than 2 shows
    // that the manual step cancelled it.
    e->advance(3);
    EXPECT_EQ(ctrl().tekIndex, 1);
    ctrl().NextShape();
    e->advance(1);
    // After a change of digit the scale is set to 1 again, so that the finger's world positions
    // match the strokes.
    ctrl().transform().setLocalScale({1, 1, 1});
    trace();  // the last digit
    // Longer than the three seconds after which an earlier digit would have moved on.
    e->advance(4);
    EXPECT_EQ(ctrl().tekIndex, 2);
    EXPECT_TRUE(shape()->completed);
    ctrl().NextShape();
    EXPECT_EQ(ctrl().tekIndex, 0);
    ctrl().PreviousShape();
    EXPECT_EQ(ctrl().tekIndex, 2);
    // Several presses in one frame leave one digit on screen.
    ctrl().NextShape();
    // From index 2 the two presses go to 0 and then to 1, hence "B-x" below.
    ctrl().NextShape();
    e->step();
    int digitsShown = 0;
    for (Object* o : e->activeScene().allObjects()) digitsShown += o->GetComponent<Shape>() != nullptr;
    EXPECT_EQ(digitsShown, 1);
    EXPECT_EQ(shape()->object().name, "B-x");
}

TEST_F(Copybook, ADigitLeftWhileTracedOrDrainingLeavesNothingBehind) {
    digits = {copybook::digit("A-x", {downStroke()}), copybook::digit("B-x", {downStroke()})};
    start();
    // Mid-trace: the next digit comes while the finger is down.
    finger.down({0, 2});
    finger.moveTo({0, 2}, {0, 0.5f});
    // The id is kept instead of a pointer, as it can still be looked up once the digit is gone.
    std::uint64_t first = shape()->object().id();
    ctrl().NextShape();
    finger.move({0, 0.4f});
    EXPECT_EQ(e->findObject(first), nullptr);
    EXPECT_FALSE(ctrl().path);
    // The ink belonged to the digit that was left, so the controller has to drop it along with the
    // path.
    EXPECT_FALSE(ctrl().pathFillImage);
    finger.moveTo({0, 0.4f}, {0, -1.8f});
    finger.up({0, -1.8f});
    e->advance(1.5);
    // Draining, with the hand's call pending: the digit goes back.
    ctrl().transform().setLocalScale({1, 1, 1});
    finger.down({0, 2});
    finger.moveTo({0, 2}, {0, -0.5f});
    finger.up({0, -0.5f});
    ASSERT_TRUE(shape()->IsInvoking("EnableTracingHand"));
    ctrl().PreviousShape();
    // Long enough for the hand's pending call to have come due on the digit that was left.
    e->advance(2);
    EXPECT_EQ(shape()->object().name, "A-x");
    // The digit is fresh: the ink drawn on it in the first part has not come back with it.
    EXPECT_EQ(ink(0).fillAmount, 0.f);
    // And the scene itself goes, mid-trace.
    ctrl().transform().setLocalScale({1, 1, 1});
    finger.down({0, 2});
    finger.moveTo({0, 2}, {0, 1});
    e->input().keyDown(Key::Back);
    e->advance(0.2);
    // SetUp cleared the flag, so true means that Back took effect even with a stroke in hand.
    EXPECT_TRUE(Glavnaya::izZadaniya);
}
