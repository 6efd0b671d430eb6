// The copybook scene itself: a finger traces every digit from 1 to 10 through the input
// system, wrong traces do not count, the strokes' bodies are as forgiving as they should
// be, and the page fits every screen shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/glavnaya.h"
#include "art/propisi.h"
#include "platform/camera.h"
#include "platform/render.h"
#include "program/game.h"
#include "tests/support.h"
#include "tests/tracing/copybook.h"
#include "tracing/propisi_controller.h"

using namespace eng;
using namespace Propisi;
namespace pr = art::propisi;

namespace {

// Drives the copybook scene as a child would: the fixture starts the game on it, turns points of
// the digit art into world points, and sends them as finger events through the engine, one frame
// per event. The tests then read the controller, the current shape's paths, the colliders and the
// sound log. Each test calls open() first, because the accessors look up the controller in the
// active scene. Shape and path references hold only for the digit on the page, so they are fetched
// again after every change of digit.
struct Page : ::testing::Test {
    testing_support::TestEngine e{true};
    copybook::Finger finger{*e};

    void SetUp() override {
        // A static flag outlives the engine of one test, and the Home button test ends with it
        // true, so it is cleared before each test.
        Glavnaya::izZadaniya = false;
        game::registerScenes(*e);
    }
    void open(int width = 1280, int height = 720) {
        e->setScreenSize(width, height);
        ASSERT_TRUE(game::start(*e, "propisi"));
        e->step();
    }
    PropisiController& ctrl() {
        // Looked up afresh on every call and dereferenced unchecked, so it works only while the
        // copybook scene is active, not after Home has led to the menu.
        return *e->activeScene().Find("PropisiController")->GetComponent<PropisiController>();
    }
    Shape& shape() { return *ctrl().shape; }
    const pr::Digit& digit() { return pr::digits()[size_t(ctrl().tekIndex)]; }
    bool until(const std::function<bool()>& done, double limit) {
        // The limit is in engine time, not wall time. The condition is tested before each step and
        // once more at the end, so one that comes true on the very last step still counts.
        for (double end = e->time() + limit; !done() && e->time() < end;) e->step();
        return done();
    }
    // Waits for digit `index` (0 for 1) to stand on the page at full size.
    bool waitForDigit(int index, double limit = 6) {
        // The index alone is not enough: the shape must exist and be untraced, since a finished
        // digit may still be on the page.
        bool shown = until([&] { return ctrl().tekIndex == index && ctrl().shape && !ctrl().shape->completed; }, limit);
        e->advance(0.7);
        return shown;
    }
    void show(int index) {
        // NextShape moves on from the current index, so the index is set one short: show(0) stores
        // -1 and lands on 0, the digit 1.
        ctrl().tekIndex = index - 1;
        ctrl().NextShape();
        ASSERT_TRUE(waitForDigit(index));
    }
    Vec2 world(Vec2 digitPoint) { return shape().transform().worldMatrix().apply(digitPoint); }
    std::vector<Vec2> world(const std::vector<Vec2>& points) {
        std::vector<Vec2> out;
        for (Vec2 p : points) out.push_back(world(p));
        return out;
    }
    // Presses on the first point, moves through the others in small steps, lifts.
    void trace(const std::vector<Vec2>& points) {
        finger.down(points.front());
        // Takes world points, as the step of 0.08 is in world units. A segment 0.2 long gives
        // ceil(2.5) = 3 moves, each a frame, so the finger does not jump across the stroke.
        for (size_t i = 1; i < points.size(); ++i) finger.moveTo(points[i - 1], points[i], 0.08f);
        finger.up(points.back());
    }
    // The stroke's centre line moved `by` digit units to its left side.
    static std::vector<Vec2> beside(const std::vector<Vec2>& points, float by) {
        std::vector<Vec2> out;
        for (size_t i = 0; i < points.size(); ++i) {
            // The direction at a point runs from its previous to its next neighbour; at the ends
            // the point itself stands in for the missing one. Those two must not coincide, because
            // their distance is the divisor below.
            Vec2 d = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
            float l = d.length();
            // A quarter turn to the left: direction (1, 0) gives (0, 1), so a positive `by` goes
            // left and a negative one right.
            out.push_back(points[i] + Vec2{-d.y / l, d.x / l} * by);
        }
        return out;
    }
    // The stroke run the wrong way from its start: a line away from itself, a curve round
    // the other way.
    static std::vector<Vec2> backwards(const pr::Stroke& s) {
        // A line from (0, 0) to (0, -4) gives (0, 0) and (0, 2): the right start, then half the
        // length the opposite way.
        if (s.kind == pr::Stroke::Line) return {s.from, s.from - (s.to - s.from) * 0.5f};
        pr::Stroke back = s;
        back.sweepDeg = -s.sweepDeg;
        return pr::strokePoints(back, 0.1f);
    }
    // Points at most 0.1 apart along a line.
    static std::vector<Vec2> dense(const std::vector<Vec2>& points) {
        std::vector<Vec2> out{points.front()};
        for (size_t i = 1; i < points.size(); ++i) {
            // A segment 0.25 long is cut into ceil(2.5) = 3 parts. At least one part is made, so
            // the end point is kept even for a very short segment.
            int n = std::max(1, int(std::ceil((points[i] - points[i - 1]).length() / 0.1f)));
            for (int k = 1; k <= n; ++k) out.push_back(points[i - 1] + (points[i] - points[i - 1]) * (float(k) / float(n)));
        }
        return out;
    }
    bool onStroke(Path& p, Vec2 worldPoint) {
        // Asks the colliders directly, with no finger involved. The tag keeps out colliders that
        // are not the stroke's body, and one hit is enough where several boxes make up a body.
        for (auto* c : p.object().GetComponentsInChildren<Collider2D>())
            if (c->object().tag == "Collider" && c->OverlapPoint(worldPoint)) return true;
        return false;
    }
};

}  // namespace

TEST_F(Page, AFingerTracesEveryDigitFromOneToTenAndTheCopybookMovesOnByItself) {
    open();
    int strokes = 0;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i + 1);
        // Nothing here calls show() or taps a button, so the next digit can only come from the
        // controller moving on by itself within the limit.
        ASSERT_TRUE(waitForDigit(i, i == 0 ? 8 : 5));
        EXPECT_EQ(shape().GetTitle(), "Cifra" + std::to_string(i + 1));
        const pr::Digit& d = digit();
        for (size_t k = 0; k < d.strokes.size(); ++k) {
            SCOPED_TRACE(k + 1);
            // Strokes must be taken in order: the shape has to be waiting for stroke k before it
            // is traced.
            ASSERT_EQ(shape().GetCurrentPathIndex(), int(k));
            trace(world(pr::strokePoints(d.strokes[k], 0.05f)));
            EXPECT_TRUE(shape().paths[k]->completed);
            ++strokes;
        }
        EXPECT_TRUE(shape().completed);
        EXPECT_EQ(copybook::count(*e, "cifra" + std::to_string(i + 1)), 1);
    }
    e->advance(4);
    EXPECT_EQ(ctrl().tekIndex, 9);  // nothing after ten
    // The log covers the whole run, so the totals mean one chime per stroke and one fanfare per
    // digit, and no correct trace may have sounded as a wrong one.
    EXPECT_EQ(copybook::count(*e, "chime"), strokes);
    EXPECT_EQ(copybook::count(*e, "fanfare"), 10);
    EXPECT_EQ(copybook::count(*e, "boop"), 0);
}

// The first frame already shows the digit; every digit's start badges stand apart, each on
// its own stroke (five's flag begins where its first line does).
TEST_F(Page, TheDigitShowsAtOnceAndNoTwoStartBadgesOverlap) {
    open();
    ASSERT_NE(ctrl().shape, nullptr) << "the page is empty in its first frame";
    for (int index = 0; index < 10; ++index) {
        show(index);
        const int n = index + 1;
        std::vector<std::pair<Vec2, float>> badges;  // the middle and the radius, in the world
        for (Image* img : shape().object().GetComponentsInChildren<Image>()) {
            // The ink of each stroke is an Image too; only the badges carry this name.
            if (img->object().name != "Nomer") continue;
            Rect r = img->worldBounds();
            badges.push_back({{r.x + r.width / 2, r.y + r.height / 2}, std::min(r.width, r.height) / 2});
        }
        // Stops the test on a mismatch, as badge i is matched with stroke i below and would
        // otherwise index past the strokes.
        ASSERT_EQ(badges.size(), digit().strokes.size()) << "digit " << n;
        for (size_t i = 0; i < badges.size(); ++i) {
            for (size_t j = i + 1; j < badges.size(); ++j)
                EXPECT_GE((badges[i].first - badges[j].first).length(), badges[i].second + badges[j].second)
                    << "digit " << n << ": badges " << i + 1 << " and " << j + 1 << " overlap";
            // On its stroke: near some point of its line.
            float nearest = 1e9f;
            const std::vector<Vec2> line = world(pr::strokePoints(digit().strokes[i], 0.05f));
            // Measures to samples along each segment, not just to its ends: a badge halfway down a
            // long straight segment would seem far off its stroke.
            for (size_t k = 1; k < line.size(); ++k)
                for (float t = 0; t <= 1; t += 0.02f)
                    nearest = std::min(nearest, (line[k - 1] + (line[k] - line[k - 1]) * t - badges[i].first).length());
            EXPECT_LT(nearest, 0.1f) << "digit " << n << ": badge " << i + 1 << " is off its stroke by " << nearest;
        }
    }
}

TEST_F(Page, BackwardsOffTheLineOrFromTheMiddleTheFirstStrokeNeverCompletes) {
    open();
    ASSERT_TRUE(waitForDigit(0, 8));
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        if (n > 1) show(n - 1);
        const pr::Stroke& first = digit().strokes[0];
        std::vector<Vec2> line = pr::strokePoints(first, 0.05f);
        Path& path = *shape().paths[0];
        // The sound log keeps growing over the digits, so only the increase since this point tells
        // about this one.
        int wrongBefore = copybook::count(*e, "boop");

        trace(world(backwards(first)));
        EXPECT_FALSE(path.completed);
        std::vector<Vec2> off = beside(line, 1.0f);
        // The press must land on the true start, so that the stroke begins and is then left;
        // starting beside it would only test a missed start.
        off.insert(off.begin(), line.front());
        trace(world(off));
        EXPECT_FALSE(path.completed);
        EXPECT_GT(copybook::count(*e, "boop"), wrongBefore);  // the finger left the stroke
        // Landing anywhere but the start does nothing, even when the rest is traced.
        std::vector<Vec2> half(line.begin() + long(line.size() / 2), line.end());
        // With a line of two points the second half is a single point, which is no trace, so the
        // stroke's midpoint and end are used instead.
        if (half.size() < 2) half = {(first.from + first.to) * 0.5f, first.to};
        trace(world(half));
        EXPECT_FALSE(path.completed);
        EXPECT_FALSE(shape().completed);
        // The ink takes time to drain after a wrong trace, so the amount is read only after a
        // pause.
        e->advance(1.5);
        EXPECT_EQ(path.fillImage->fillAmount, 0.f);  // drained
    }
}

TEST_F(Page, AFingerALittleOffTheLineStaysOnItAndOneFarOffDoesNot) {
    open();
    ASSERT_TRUE(waitForDigit(0, 8));
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        if (n > 1) show(n - 1);
        const pr::Digit& d = digit();
        for (size_t k = 0; k < d.strokes.size(); ++k) {
            SCOPED_TRACE(k + 1);
            Path& path = *shape().paths[k];
            // Filled in between the points, so that gaps in the body along a long straight segment
            // are found as well.
            std::vector<Vec2> line = dense(pr::strokePoints(d.strokes[k], 0.1f));
            // Together with the loop below this bounds the body's reach to each side: 0.35 digit
            // units off the line must be inside, 0.95 outside, and anything between is left open.
            for (float by : {0.35f, -0.35f, 0.f})
                for (Vec2 p : beside(line, by)) EXPECT_TRUE(onStroke(path, world(p)));
            for (float by : {0.95f, -0.95f})
                for (Vec2 p : beside(line, by)) EXPECT_FALSE(onStroke(path, world(p)));
            // Its start area holds where the stroke starts.
            auto* start = path.transform().find("Start")->object().GetComponent<Collider2D>();
            EXPECT_TRUE(start->OverlapPoint(world(line.front())));
        }
    }
}

// The parameter is the screen's width and height in pixels.
struct PageShape : Page, ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(PageShape, TheDigitTheCircleAndTheButtonsAreInViewAndTheDigitIsLargeAlsoAfterAResize) {
    auto [width, height] = GetParam();
    open(width, height);
    ASSERT_TRUE(waitForDigit(0, 8));
    for (int n : {1, 10}) {
        SCOPED_TRACE(n);
        if (n == 10) show(9);
        for (int turned = 0; turned < 2; ++turned) {
            SCOPED_TRACE(turned ? "resized" : "as opened");
            if (turned) {
                // The second pass changes the open page to a 2:1 screen, such as 1024x768 to
                // 1536x768, and gives the layout a moment to follow before the view is read.
                e->setScreenSize(height * 2, height);
                e->advance(0.1);
            }
            Rect view = e->mainCamera()->viewRect();
            auto inside = [&](Vec2 p, float margin) {
                return p.x - margin >= view.x && p.x + margin <= view.x + view.width && p.y - margin >= view.y &&
                       p.y + margin <= view.y + view.height;
            };
            // Two opposite corners are enough for an upright rectangle.
            auto boxInside = [&](Rect r) { return inside({r.x, r.y}, 0) && inside({r.x + r.width, r.y + r.height}, 0); };
            std::vector<Rect> buttons;
            for (const char* b : {"Nazad", "Vpered", "Home"})
                buttons.push_back(e->activeScene().Find(b)->GetComponent<SpriteRenderer>()->worldBounds());
            auto underAButton = [&](Vec2 p, float margin) {
                // Each button is widened by the margin on every side, so a point counts as covered
                // when the guide's edge reaches the button, though not when they merely touch.
                for (const Rect& r : buttons)
                    if (p.x + margin > r.x && p.x - margin < r.x + r.width && p.y + margin > r.y &&
                        p.y - margin < r.y + r.height)
                        return true;
                return false;
            };
            float top = -1e9f, bottom = 1e9f;
            float scale = shape().transform().lossyScale().x;
            for (const pr::Stroke& st : digit().strokes)
                for (Vec2 p : world(pr::strokePoints(st, 0.1f))) {
                    // Points lie on the centre line, so half the guide's width, scaled from digit
                    // to world units, is kept clear around them.
                    EXPECT_TRUE(inside(p, pr::kGuideWidth / 2 * scale));
                    EXPECT_FALSE(underAButton(p, pr::kGuideWidth / 2 * scale));
                    top = std::max(top, p.y), bottom = std::min(bottom, p.y);
                }
            // Measured between centre line points, without the guide's width: in a view 10 units
            // high the digit must span more than 5.5.
            EXPECT_GT(top - bottom, 0.55f * view.height);  // as large as the screen allows
            EXPECT_TRUE(boxInside(ctrl().krug->object().GetComponent<Image>()->worldBounds()));
            for (const char* b : {"Nazad", "Vpered", "Home"}) {
                Rect r = e->activeScene().Find(b)->GetComponent<SpriteRenderer>()->worldBounds();
                EXPECT_TRUE(boxInside(r)) << b;
                EXPECT_GE(r.width, 1.f) << b;  // a child's finger fits
            }
        }
        // Back to the parameter's shape, so that the next digit's "as opened" pass does not run on
        // the 2:1 screen.
        e->setScreenSize(width, height);
        e->advance(0.1);
    }
}

// Ratios of about 1.33, 1.78 and 2.33, so the resize to 2:1 widens the first two screens and
// narrows the last.
INSTANTIATE_TEST_SUITE_P(Screens, PageShape,
                         ::testing::Values(std::make_pair(1024, 768), std::make_pair(1280, 720), std::make_pair(1680, 720)));

TEST_F(Page, NextAndPreviousButtonsAndTheHomeButtonWork) {
    open();
    ASSERT_TRUE(waitForDigit(0, 8));
    auto tap = [&](const char* name) {
        // The button is found at each tap and pressed at its middle, in world units; press and
        // lift take one frame each.
        Vec2 at = e->activeScene().Find(name)->transform().position().xy();
        finger.down(at);
        finger.up(at);
    };
    tap("Vpered");
    EXPECT_EQ(ctrl().tekIndex, 1);
    tap("Nazad");
    tap("Nazad");
    // Two steps back from index 1 go to 0 and then wrap to 9, unlike the automatic advance, which
    // stops after ten.
    EXPECT_EQ(ctrl().tekIndex, 9);
    e->advance(0.7);
    // Pictures: as many as the digit says (ten stars).
    int shown = 0;
    // Counts the pictures that are really visible, as the list may also hold ones switched off for
    // this digit.
    for (auto& k : ctrl().kartinki) shown += k->object().activeInHierarchy();
    EXPECT_EQ(shown, 10);
    tap("Home");
    e->advance(0.5);
    EXPECT_EQ(e->activeSceneName(), "glavnaya");
    EXPECT_TRUE(Glavnaya::izZadaniya);
}
