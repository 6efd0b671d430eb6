// The colouring scene as a child meets it: the pictures, where everything stands on every
// screen shape, and a playthrough through the input system.
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <random>
#include <set>
#include <string>

#include "app/glavnaya.h"
#include "art/raskraska.h"
#include "colouring/kisti_controller.h"
#include "colouring/kontur_collider.h"
#include "colouring/raskras_menya.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/polygon.h"
#include "program/game.h"
#include "tests/support.h"

using namespace eng;
namespace pic = art::raskraska;

namespace {

// Reads the picture data alone, with no engine. Each limit here is something the scene relies on:
// outlines within the frame, numbers that have a brush, and links that can be followed in one hop.
TEST(RaskraskaPictures, EightPicturesOfFiveToFifteenRegionsNumberedOneToTen) {
    const auto& all = pic::pictures();
    ASSERT_GE(all.size(), 8u);
    std::set<int> numbers;
    int linked = 0;
    for (const pic::Picture& p : all) {
        SCOPED_TRACE(p.name);
        EXPECT_GE(p.regions.size(), 5u);
        EXPECT_LE(p.regions.size(), 15u);
        // Gathers the distinct numbers of one picture, while the outer set gathers those of all
        // pictures. A number shared by several regions counts once in either.
        std::set<int> mine;
        for (size_t i = 0; i < p.regions.size(); ++i) {
            const pic::Region& r = p.regions[i];
            SCOPED_TRACE(r.name);
            EXPECT_GE(r.number, 1);
            EXPECT_LE(r.number, 10);
            mine.insert(r.number);
            EXPECT_GE(r.outline.size(), 3u);
            // The sign of the area depends on which way round the outline runs, so its size is
            // compared. A near-zero area would be a line or a point that no finger could hit.
            EXPECT_GT(std::fabs(signedArea(r.outline)), 0.05f);
            for (Vec2 v : r.outline) {
                // The frame is centred on the origin, so a point may lie at most half the frame's
                // size from it on either axis. The small allowance is for float rounding.
                EXPECT_LE(std::fabs(v.x), pic::kFrame.x / 2 + 1e-3f);
                EXPECT_LE(std::fabs(v.y), pic::kFrame.y / 2 + 1e-3f);
            }
            // follows is an index into the same picture's regions, and a negative value marks a
            // region that leads. A follower must point straight at a leader: if region 4 follows
            // region 1, region 1 must have a negative follows, so chains and self-links fail.
            if (r.follows >= 0) {
                ++linked;
                // Must stop the test here, because the next line uses the value as an index.
                ASSERT_LT(r.follows, int(p.regions.size()));
                const pic::Region& lead = p.regions[size_t(r.follows)];
                EXPECT_NE(size_t(r.follows), i);
                EXPECT_LT(lead.follows, 0) << "a link leads to the region that leads its group";
                EXPECT_EQ(lead.number, r.number);
            } else {
                EXPECT_GT(r.labelSize, 0.3f) << "every region a child must touch shows its number";
                EXPECT_TRUE(pointInPolygon(r.outline, r.label));
            }
        }
        EXPECT_GE(mine.size(), 3u);
        numbers.insert(mine.begin(), mine.end());
    }
    // Each number was checked to lie between 1 and 10, so ten distinct values mean that none of
    // them is missing.
    EXPECT_EQ(numbers.size(), 10u) << "every brush is needed somewhere";
    EXPECT_GE(linked, 8);
}

// Opens the colouring scene through the game's own registration and start, then offers touches and
// queries in world units. The controller pointer belongs to the running scene, so a new visit must
// go through start() to renew it.
struct Scene_ {
    testing_support::TestEngine e{true};
    KistiController* kc = nullptr;
    explicit Scene_(int w = 1280, int h = 720) {
        e->setScreenSize(w, h);
        // This flag is static and outlives a scene. It is cleared so that finding it true after
        // going back shows that this visit set it.
        Glavnaya::izZadaniya = false;
        game::registerScenes(*e);
        start();
    }
    // Also used for a second visit in the same engine. The controller is looked up after one step,
    // once the scene is running.
    void start() {
        EXPECT_TRUE(game::start(*e, "raskraska"));
        e->step();
        Object* c = e->activeScene().Find("KistiController");
        kc = c ? c->GetComponent<KistiController>() : nullptr;
        ASSERT_NE(kc, nullptr);
    }
    Vec2 screen(Vec3 world) { return e->mainCamera()->WorldToScreenPoint(world); }
    // Press and lift fall in the same frame at the same screen point, and the step then lets the
    // game handle them. Callers may check the result at once.
    void tap(Vec3 world) {
        e->input().pointerDown(screen(world));
        e->input().pointerUp(screen(world));
        e->step();
    }
    void tap(const std::string& name) { tap(e->activeScene().Find(name)->transform().position()); }
    // Steps the engine until the condition holds or the limit, in seconds of engine time, has
    // passed. The condition is asked once more at the end, so one that comes true on the last step
    // still counts, and one that already holds costs no step.
    bool until(const std::function<bool()>& done, double limit = 5) {
        double end = e->clock() + limit;
        while (!done() && e->clock() < end) e->step();
        return done();
    }
    // The log is not cleared between calls, so this is a running total. A caller interested in one
    // stretch of play takes the count before it and compares.
    int heard(const std::string& clip) {
        int n = 0;
        for (const SoundEvent& ev : e->audio().log()) n += ev.clip == clip && ev.kind == "oneshot";
        return n;
    }
    // Looked up afresh at each call, so after a slide it gives the new picture. A reference kept
    // from before the slide still means the old one.
    Object& current() { return *kc->massivKartinok[size_t(kc->tekKartinka)].kartinka; }
    std::vector<RaskrasMenya*> regions() { return current().GetComponentsInChildren<RaskrasMenya>(); }
    // The region a touch at a world point would colour, or null.
    RaskrasMenya* under(Vec3 world) {
        // The hit object may be a part of a region, so the search goes up through its parents. A
        // hit on something outside any region, such as a button, gives null.
        Object* hit = e->pickObject(screen(world));
        return hit ? hit->GetComponentInParent<RaskrasMenya>() : nullptr;
    }
};

TEST(RaskraskaScene, EveryDigitStandsOnTheRegionItNamesAndTheCountsMatchTheTouches) {
    Scene_ s;
    ASSERT_EQ(s.kc->massivKartinok.size(), pic::pictures().size());
    for (size_t i = 0; i < s.kc->massivKartinok.size(); ++i) {
        Kartinka& k = s.kc->massivKartinok[i];
        SCOPED_TRACE(k.kartinka->name);
        EXPECT_EQ(k.kartinka->activeSelf(), i == 0);
        EXPECT_EQ(k.kolichestvoRaskrashen, 0);
        // Shows this picture alone without going through the slide, so a pick cannot land on
        // another picture.
        for (auto& other : s.kc->massivKartinok) other.kartinka->SetActive(&other == &k);
        s.e->step();
        int leaders = 0;
        for (RaskrasMenya* rm : k.kartinka->GetComponentsInChildren<RaskrasMenya>()) {
            SCOPED_TRACE(rm->object().name);
            // A region with no vedushiy leads its group, and a group counts as one touch: a leader
            // with two followers adds 1, not 3. This stands before the digit check so that a
            // leader is counted with or without a digit.
            leaders += !rm->vedushiy;
            if (!rm->cifraSR) continue;
            EXPECT_EQ(s.under(rm->cifraSR->transform().position()), rm) << "a touch on the digit colours its region";
        }
        EXPECT_EQ(leaders, k.kolichestvoObektov);
    }
}

// A touch on a drawn line with the right brush raised colours a region of that number the
// line lies on, on every picture: the middles of each region's two longest sides.
TEST(RaskraskaScene, ATouchOnAnOutlineColoursTheRegionOfTheRaisedBrush) {
    Scene_ s;
    for (size_t k = 0; k < s.kc->massivKartinok.size(); ++k) {
        if (k > 0) {
            // The slide has to end first, since the sides' world positions are read from the
            // picture's transform and must be those of its resting place.
            s.kc->NextButtonClick();
            ASSERT_TRUE(s.until([&] { return !s.kc->isMoving; }));
        }
        SCOPED_TRACE(s.current().name);
        std::vector<RaskrasMenya*> all = s.regions();
        int lines = 0;
        for (RaskrasMenya* rm : all) {
            SCOPED_TRACE(rm->object().name);
            const std::vector<Vec2>& outline = rm->object().GetComponent<PolygonCollider2D>()->points;
            ASSERT_GE(outline.size(), 3u);
            // Side i runs from point i to the next one, and the remainder joins the last point to
            // the first: with four points, side 3 runs from point 3 to point 0. Indices are
            // sorted, longest side first, and the outline itself keeps its order.
            std::vector<size_t> sides(outline.size());
            for (size_t i = 0; i < sides.size(); ++i) sides[i] = i;
            auto length = [&](size_t i) { return (outline[(i + 1) % outline.size()] - outline[i]).length(); };
            std::sort(sides.begin(), sides.end(), [&](size_t a, size_t b) { return length(a) > length(b); });
            for (size_t n = 0; n < 2 && n < sides.size(); ++n) {
                const size_t i = sides[n];
                Vec2 local = (outline[i] + outline[(i + 1) % outline.size()]) * 0.5f;
                // Collider points are in the region's own space, so the middle of the side is
                // taken to world space before it is touched.
                Vec2 world = rm->transform().worldMatrix().apply(local);
                // Every region is cleared before each try, so whatever is coloured afterwards
                // comes from this one touch.
                for (RaskrasMenya* r : all) r->Ochistit();
                if (s.kc->tekCifra != rm->kistCifra) s.tap(s.kc->massivKistey[size_t(rm->kistCifra)]->position());
                ASSERT_EQ(s.kc->tekCifra, rm->kistCifra);
                // A side hidden under a region drawn over it is no line on screen.
                Object* hit = s.e->pickObject(s.screen({world.x, world.y, 0}));
                ASSERT_NE(hit, nullptr);
                if (!hit->GetComponent<KasanieKontura>()) continue;
                ++lines;
                s.tap(Vec3{world.x, world.y, 0});
                // A line may border two regions of the same number. Either may take the colour,
                // but exactly one must, and no region of another number may.
                int right = 0, wrong = 0;
                for (RaskrasMenya* r : all) {
                    if (!r->raskrashen) continue;
                    (r->kistCifra == rm->kistCifra ? right : wrong) += 1;
                }
                EXPECT_EQ(right, 1) << "side " << i << " at " << world.x << "," << world.y;
                EXPECT_EQ(wrong, 0);
            }
        }
        // Guards against the loop passing because it skipped nearly everything. Two sides are
        // tried per region, so a picture of 6 regions has 12 tries, of which at least 6 must have
        // met a line.
        EXPECT_GE(lines, int(all.size())) << "most sides are lines on screen";
    }
}

// Ten brushes in a row at the bottom edge, each wide enough for a finger; the picture and
// the buttons in view and apart.
void checkLayout(Scene_& s) {
    Rect view = s.e->mainCamera()->viewRect();
    // Starts at the view's left edge, so the first brush is held against the screen and each later
    // one against the brush before it.
    float lastRight = view.x;
    for (int n = 1; n <= 10; ++n) {
        // Brushes are indexed by their number, so the loop begins at slot 1.
        Transform* kist = s.kc->massivKistey[size_t(n)].get();
        ASSERT_NE(kist, nullptr);
        auto* box = kist->object().GetComponent<BoxCollider2D>();
        Vec3 at = kist->position(), scale = kist->lossyScale();
        // The collider's size is in the brush's own space, and the total scale turns it into world
        // units: a box 2 wide at scale 0.6 is 1.2 wide, which passes the minimum of 1.
        float w = box->size.x * scale.x, h = box->size.y * scale.y;
        EXPECT_GE(w, 1.0f) << "a finger's width";
        EXPECT_GE(at.x - w / 2, lastRight - 1e-4f) << "brush " << n << " clear of the one before";
        lastRight = at.x + w / 2;
        EXPECT_LT(at.y - h / 2, view.y + 0.6f) << "brush " << n << " at the bottom edge";
        EXPECT_GE(at.y - h / 2, view.y - 1e-3f);
        EXPECT_EQ(s.e->pickObject(s.screen(at)), &kist->object()) << "brush " << n << " takes its tap";
    }
    EXPECT_LE(lastRight, view.x + view.width);
    Object& card = s.current().transform().find("Bumaga")->object();
    Rect pc = card.GetComponent<SpriteRenderer>()->worldBounds();
    EXPECT_GE(pc.x, view.x);
    EXPECT_LE(pc.x + pc.width, view.x + view.width);
    EXPECT_LE(pc.y + pc.height, view.y + view.height + 0.05f);
    for (const char* b : {"Home", "Nazad", "Vpered", "Ochistit"}) {
        SCOPED_TRACE(b);
        Object* o = s.e->activeScene().Find(b);
        ASSERT_NE(o, nullptr);
        Rect r = o->GetComponent<SpriteRenderer>()->worldBounds();
        EXPECT_GE(r.x, view.x);
        EXPECT_LE(r.x + r.width, view.x + view.width);
        EXPECT_LE(r.y + r.height, view.y + view.height);
        // The button must lie wholly to the left or right of the paper, with up to 0.35 units of
        // overlap allowed. With the paper's left edge at -4, a button on that side may reach to
        // -3.65.
        bool apart = r.x + r.width <= pc.x + 0.35f || r.x >= pc.x + pc.width - 0.35f;
        EXPECT_TRUE(apart) << "beside the picture, not over it";
        // The pick must give the button itself, so nothing drawn over its middle may take the
        // touch.
        EXPECT_EQ(s.e->pickObject(s.screen(o->transform().position())), o);
    }
}

// The three sizes are 16:9, 4:3 and a wide 21:9. Each is tried with a fresh scene and then by
// resizing a running one, because a layout made only at the start would pass the first loop and
// fail the second.
TEST(RaskraskaScene, BrushesStandAlongTheBottomAndTheButtonsInTheCornersOnEveryScreen) {
    const Vec2 sizes[] = {{1280, 720}, {1024, 768}, {1680, 720}};
    for (Vec2 size : sizes) {
        SCOPED_TRACE(std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
        Scene_ s(int(size.x), int(size.y));
        s.e->step();
        checkLayout(s);
    }
    // And in one scene as the window changes shape.
    Scene_ s;
    // The running scene goes from 16:9 to the narrower 4:3 and then to the widest, so the layout
    // has to draw in and spread out again. The step gives it a frame to follow the new size.
    for (Vec2 size : sizes) {
        SCOPED_TRACE("resized to " + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
        s.e->setScreenSize(int(size.x), int(size.y));
        s.e->step();
        checkLayout(s);
    }
}

// Picks each brush and touches the regions of its number, as the scene shows them, until a
// picture gives its applause; twice; round the ring both ways; a picture cleared and
// coloured anew; back to the menu; a new visit starts clean.
TEST(RaskraskaPlaythrough, ColourTwoPicturesSlideRoundTheRingClearOneAndGoBack) {
    Scene_ s;
    // Colours the picture on show to its end, touching one region per group, and checks the
    // applause and the final colours. It can be used again after a slide or a clear, since it asks
    // for the current regions each time.
    auto colourAll = [&] {
        std::vector<RaskrasMenya*> todo;
        for (RaskrasMenya* rm : s.regions())
            if (!rm->vedushiy) todo.push_back(rm);
        ASSERT_FALSE(todo.empty());
        const int before = s.heard("applause");
        for (size_t i = 0; i < todo.size(); ++i) {
            RaskrasMenya* rm = todo[i];
            SCOPED_TRACE(rm->object().name);
            // Checked before the touch, so even on the last turn the applause must still be to
            // come.
            EXPECT_EQ(s.heard("applause"), before) << "no applause before the last region";
            s.tap(s.kc->massivKistey[size_t(rm->kistCifra)]->position());
            EXPECT_EQ(s.kc->tekCifra, rm->kistCifra);
            ASSERT_TRUE(rm->cifraSR);
            s.tap(rm->cifraSR->transform().position());
            EXPECT_TRUE(rm->raskrashen);
            // A follower takes the colour but not the mark. The count goes by leaders, so a marked
            // follower would be a second entry for one touch.
            for (auto& l : rm->massivSvyazey) EXPECT_FALSE(l->raskrashen);
        }
        EXPECT_EQ(s.heard("applause"), before + 1);
        // Leaves time for the colours to settle before they are compared exactly, followers
        // included.
        s.e->advance(0.7);
        for (RaskrasMenya* rm : s.regions()) EXPECT_EQ(rm->sr->color, rm->moyCvet) << rm->object().name;
    };
    auto settled = [&] { return s.until([&] { return !s.kc->isMoving; }); };

    colourAll();
    // One sound per group, so linked regions coloured together must not each play their own.
    EXPECT_EQ(s.heard("paint"), int(s.kc->massivKartinok[0].kolichestvoObektov));
    s.tap("Vpered");
    EXPECT_EQ(s.kc->tekKartinka, 1);
    ASSERT_TRUE(settled());
    colourAll();
    EXPECT_EQ(s.heard("applause"), 2);

    // Round the ring: forwards, with a second press during each slide, then backwards.
    const int n = int(s.kc->massivKartinok.size());
    // n slides forward from picture 1 lead back to picture 1.
    for (int i = 0; i < n; ++i) {
        s.tap("Vpered");
        s.e->advance(0.15);
        s.tap("Vpered");  // mid-slide: ignored
        ASSERT_TRUE(settled());
    }
    EXPECT_EQ(s.kc->tekKartinka, 1);
    // One slide more than a full round: with eight pictures it goes 1, 0, 7 and on down to 1, then
    // 0.
    for (int i = 0; i < n + 1; ++i) {
        s.tap("Nazad");
        ASSERT_TRUE(settled());
    }
    EXPECT_EQ(s.kc->tekKartinka, 0);
    int active = 0;
    for (auto& k : s.kc->massivKartinok) active += k.kartinka->activeSelf();
    EXPECT_EQ(active, 1);
    EXPECT_EQ(s.kc->massivKartinok[0].kolichestvoRaskrashen, s.kc->massivKartinok[0].kolichestvoObektov)
        << "the first picture kept its colours";

    s.tap("Ochistit");
    EXPECT_EQ(s.kc->massivKartinok[0].kolichestvoRaskrashen, 0);
    s.e->advance(0.7);
    for (RaskrasMenya* rm : s.regions()) {
        EXPECT_EQ(rm->sr->color, Color::white());
        EXPECT_FALSE(rm->raskrashen);
    }
    // Clearing acts on the picture on show alone, so the other finished picture keeps its full
    // count.
    EXPECT_EQ(s.kc->massivKartinok[1].kolichestvoRaskrashen, s.kc->massivKartinok[1].kolichestvoObektov);
    // A cleared picture can be finished again and earns its applause anew.
    colourAll();
    EXPECT_EQ(s.heard("applause"), 3);

    s.e->input().keyDown(Key::Back);
    ASSERT_TRUE(s.until([&] { return s.e->activeSceneName() == "glavnaya"; }));
    EXPECT_TRUE(Glavnaya::izZadaniya);

    // The first scene and its controller were left behind, so start() finds the new controller
    // before anything is read. Colours are not carried over from one visit to the next.
    s.start();
    for (auto& k : s.kc->massivKartinok) EXPECT_EQ(k.kolichestvoRaskrashen, 0);
    EXPECT_EQ(s.kc->tekKartinka, 0);
    for (RaskrasMenya* rm : s.regions()) EXPECT_FALSE(rm->raskrashen);
}

// A child with two hands and no patience: taps on brushes and all over the picture, drags
// across it, a second press before the first lifts, next, back and clear at any moment.
// Every picture's count always equals its coloured groups, and the applause comes once each
// time a picture is coloured to the end.
TEST(RaskraskaPlaythrough, FastTapsDragsSlidesAndClearsNeverPartTheCountFromThePicture) {
    Scene_ s;
    // The fixed seed repeats the same run with the same standard library, so the step number in a
    // failure's trace can be reached again.
    std::mt19937 rng(7);
    auto pick = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    const int n = int(s.kc->massivKartinok.size());
    // Each picture's count at the previous check. A finish is a rise from below full to full,
    // which needs the old value.
    std::vector<int> was(size_t(n), 0);
    int finishes = 0;
    auto check = [&] {
        for (int i = 0; i < n; ++i) {
            Kartinka& k = s.kc->massivKartinok[size_t(i)];
            ASSERT_TRUE(k.kartinka) << "still in the scene, now " << s.e->activeSceneName();
            int coloured = 0;
            // The argument takes in the pictures that are not on show, whose counts must hold as
            // well.
            for (RaskrasMenya* rm : k.kartinka->GetComponentsInChildren<RaskrasMenya>(true))
                coloured += !rm->vedushiy && rm->raskrashen;
            ASSERT_EQ(k.kolichestvoRaskrashen, coloured) << k.kartinka->name;
            ASSERT_LE(k.kolichestvoRaskrashen, k.kolichestvoObektov);
            // With 6 groups, going from 5 to 6 is one finish, staying at 6 adds none, and a clear
            // to 0 lets the next 6 count again.
            if (k.kolichestvoRaskrashen == k.kolichestvoObektov && was[size_t(i)] < k.kolichestvoObektov) ++finishes;
            was[size_t(i)] = k.kolichestvoRaskrashen;
        }
        ASSERT_EQ(s.heard("applause"), finishes);
    };
    Vec3 picture{0, 1.3f, 0};
    auto onPicture = [&] { return picture + Vec3{pick(-4.2f, 4.2f), pick(-3.3f, 3.3f), 0}; };
    for (int step = 0; step < 2000; ++step) {
        SCOPED_TRACE(step);
        // Out of 100: 25 brushes, 35 regions of the raised brush, 15 touches anywhere, 7 drags, 6
        // double presses, 5 slides, 6 more touches anywhere and 1 clear. Clears are rare enough
        // for pictures to get finished. During a slide the share for the brush's regions falls
        // through to a touch anywhere.
        int what = std::uniform_int_distribution<int>(0, 99)(rng);
        if (what < 25) {
            s.tap(s.kc->massivKistey[size_t(1 + rng() % 10)]->position());
        } else if (what < 60 && !s.kc->isMoving) {
            // The regions of the current brush, where the scene shows them: the game goes on
            // (not while the picture slides in, its digits passing under the home button).
            std::vector<RaskrasMenya*> mine;
            for (RaskrasMenya* rm : s.regions())
                if (rm->kistCifra == s.kc->tekCifra && rm->cifraSR) mine.push_back(rm);
            // A picture need not use the raised brush's number. The list is then empty, and a
            // remainder by zero has to be avoided.
            if (!mine.empty()) s.tap(mine[rng() % mine.size()]->cifraSR->transform().position());
        } else if (what < 75) {
            s.tap(onPicture());
        } else if (what < 82) {
            Vec3 a = onPicture(), b = onPicture();
            s.e->input().pointerDown(s.screen(a));
            s.e->step();
            for (int k = 1; k <= 4; ++k) {
                s.e->input().pointerMove(s.screen(lerp(a, b, float(k) / 4)));
                s.e->step();
            }
            s.e->input().pointerUp(s.screen(b));
        } else if (what < 88) {
            s.e->input().pointerDown(s.screen(onPicture()));  // the second finger, or a lift lost
            s.e->input().pointerDown(s.screen(onPicture()));
            s.e->step();
            s.e->input().pointerUp(s.screen(onPicture()));
        } else if (what < 93) {
            s.tap(rng() % 2 ? "Vpered" : "Nazad");
        } else if (what < 99) {
            s.tap(onPicture());
        } else {
            s.tap("Ochistit");
        }
        s.e->step();
        check();
        // An ASSERT inside the lambda leaves only the lambda, so the loop has to look for the
        // failure itself.
        if (::testing::Test::HasFatalFailure()) return;
    }
    // Without a finish, the applause check would have compared zero with zero throughout.
    EXPECT_GE(finishes, 1) << "the child got somewhere";
}

}  // namespace
