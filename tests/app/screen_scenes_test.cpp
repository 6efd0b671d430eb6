// The real scenes at every shape of screen: every control in the safe area, and games that
// go on to their end when the screen changes under them.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "program/game.h"
#include "app/glavnaya.h"
#include "app/screen_view.h"
#include "games/avtobus/avtobus.h"
#include "games/bolshe/bolshe_controller.h"
#include "games/borsh/borsh.h"
#include "games/kormit/eda_controller.h"
#include "games/morkovka/morkovka.h"
#include "games/rastav/rastav.h"
#include "games/skolko/skolko_controller.h"
#include "games/skolko/skolko_otvet.h"
#include "kit/draggable.h"
#include "kit/sharik.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/sdl/app_runner.h"
#include "platform/tween.h"
#include "tests/support.h"

using namespace eng;

namespace {

struct Shape {
    const char* name;
    int w, h;
    sdl::SafeInsets cut;
};

// The order matters: the resize tests start from entry 0 or 1 and walk on with a modulo, so after
// entry 3 comes entry 0. The names must stay distinct once their punctuation becomes underscores,
// because they also name the test instances.
const Shape kShapes[] = {
    {"4:3", 1024, 768, {}},
    {"16:9", 1280, 720, {}},
    {"21:9", 1680, 720, {}},
    {"notched phone", 2340, 1080, {130, 0, 60, 40}},
};

// GoogleTest finds this by the argument's type and prints the name when a parameterised test
// fails; without it the report would show the raw bytes of the struct.
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

void apply(Engine& e, const Shape& s) { sdl::applyScreen(e, s.w, s.h, s.cut); }

// A game of the real catalogue, started on a screen of `shape`.
struct Game {
    testing_support::TestEngine e{true};
    // The screen is set before the scene is built, so the first layout is already made for this
    // shape, and the one step lets it run. The result goes into a field because a GoogleTest
    // ASSERT cannot be used in a constructor; tests check it, or the controller they look up.
    explicit Game(const std::string& scene, const Shape& shape) {
        Glavnaya::izZadaniya = false;
        apply(*e, shape);
        game::registerScenes(*e);
        started = game::start(*e, scene);
        e->step();
    }
    bool started = false;

    // The screen changes between two frames; the layout follows in the next one.
    void turn(const Shape& shape) {
        apply(*e, shape);
        e->step();
    }

    Camera& cam() { return *e->mainCamera(); }
    // Worked out from the camera at each call, so it follows a turn; a rectangle kept from before
    // a turn would be out of date.
    Rect view() { return app::viewInWorld(cam()); }
    Rect safe() { return app::safeAreaInWorld(cam()); }
    // Tests against the whole view, cut-away edges included, so a point under a notch still counts
    // as in view. A point exactly on the edge does not, and z is ignored.
    bool inView(Vec3 p) {
        Rect v = view();
        return p.x > v.x && p.x < v.x + v.width && p.y > v.y && p.y < v.y + v.height;
    }
    // The limit is in seconds of the engine's clock, not real time. The condition is tried before
    // the first step and once more at the end, so one that comes true in the last frame still
    // counts.
    bool until(const std::function<bool()>& done, double limit = 30) {
        double end = e->clock() + limit;
        while (!done() && e->clock() < end) e->step();
        return done();
    }
    // Press and release reach the input before the same frame. The world point goes through the
    // present camera, so a tap hits the right place after a turn as well.
    void tap(Vec3 world) {
        Vec2 p = cam().WorldToScreenPoint(world);
        e->input().pointerDown(p);
        e->input().pointerUp(p);
        e->step();
    }
    // Takes seven frames: one for the press, five for the moves at 1/5, 2/5 and so on up to 5/5 of
    // the way, and one for the release. The moves get frames of their own so that the piece can
    // follow the pointer before it is let go at the target.
    void drag(Vec3 from, Vec3 to) {
        e->input().pointerDown(cam().WorldToScreenPoint(from));
        e->step();
        for (int k = 1; k <= 5; ++k) {
            e->input().pointerMove(cam().WorldToScreenPoint(lerp(from, to, float(k) / 5)));
            e->step();
        }
        e->input().pointerUp(cam().WorldToScreenPoint(to));
        e->step();
    }
    // Null means either that no object has the name or that it lacks the component, so callers
    // check before use.
    template <class T> T* find(const std::string& name) {
        Object* o = e->activeScene().Find(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
};

using testing_support::boxOf;

bool within(Rect inner, Rect outer) {
    // Allows for float rounding where a control touches the edge: with the area starting at x =
    // -5, a box at -5.0005 passes and one at -5.002 fails.
    const float eps = 1e-3f;
    return inner.x >= outer.x - eps && inner.y >= outer.y - eps && inner.x + inner.width <= outer.x + outer.width + eps &&
           inner.y + inner.height <= outer.y + outer.height + eps;
}

std::string describe(Rect r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.width) + " x " +
           std::to_string(r.height);
}

// Every control of the scene whose middle is in view lies wholly in the safe area: buttons,
// the pieces a child drags and the places that take them. Returns how many were checked.
int checkControls(Game& g, const std::string& where) {
    int checked = 0;
    Rect safe = g.safe();
    for (Object* o : g.e->activeScene().allObjects()) {
        if (!o->activeInHierarchy()) continue;
        auto* box = o->GetComponent<BoxCollider2D>();
        // A new kind of control has to be added here to be checked. It also needs a box collider,
        // since the next line passes over objects without one.
        bool control = o->GetComponent<Button>() || o->GetComponent<DragPiece>() || o->GetComponent<Avtobus_Okno>() ||
                       o->GetComponent<Rastav_Pen>() || o->GetComponent<Drop_morkov>() || o->GetComponent<BorshController>();
        if (!box || !control) continue;
        Rect r = boxOf(*box);
        // Leaves out what is scrolled away, such as the other half of the menu. A control pushed
        // wholly off the screen is skipped too, which is why callers compare the returned count
        // with the number they expect.
        if (!g.inView({r.x + r.width / 2, r.y + r.height / 2, 0})) continue;
        EXPECT_TRUE(within(r, safe)) << where << ": " << o->name << " at " << describe(r) << ", safe area "
                                     << describe(safe);
        ++checked;
    }
    return checked;
}

struct EveryShape : ::testing::TestWithParam<Shape> {};

}  // namespace

TEST_P(EveryShape, EveryControlOfEverySceneIsInTheSafeArea) {
    const Shape& shape = GetParam();
    {
        // Each block has its own engine, destroyed at the closing brace, so scenes cannot affect
        // one another.
        Game g("glavnaya", shape);
        ASSERT_TRUE(g.started);
        g.e->advance(0.3);
        EXPECT_GE(checkControls(g, "menu, lower half"), 3);
        g.find<Glavnaya>("Glavnaya")->NajliVverx();
        // The scroll takes one second; checked sooner, controls would be counted halfway between
        // the stops.
        g.e->advance(1.2);
        EXPECT_GE(checkControls(g, "menu, upper half"), 7);
    }
    {
        Game g("skolko", shape);
        auto* c = g.find<SkolkoController>("SkolkoController");
        ASSERT_NE(c, nullptr);
        // Plates still flying in would be missed or measured at a passing place, so this waits
        // until all are in view with no tween left and the game takes answers (ujeNajali is
        // false).
        ASSERT_TRUE(g.until([&] {
            for (auto* b : c->massivOtvetov)
                if (!g.inView(b->transform().position()) || g.e->tweens().countFor(&b->object())) return false;
            return !c->ujeNajali;
        }));
        EXPECT_EQ(checkControls(g, "how-many game"), 6) << "five plates and the home button";
        // Pictures are not controls, so checkControls passes them by. The slots from tekCount() on
        // are not part of this question and are left out.
        for (int i = 0; i < c->tekCount(); ++i) {
            Rect r = c->massivKartinok[size_t(i)]->GetComponent<SpriteRenderer>()->worldBounds();
            EXPECT_TRUE(within(r, g.safe())) << "picture " << i << " at " << describe(r);
        }
    }
    {
        Game g("avtobus", shape);
        auto* ac = g.find<AutobusController>("AutobusController");
        ASSERT_NE(ac, nullptr);
        // A null entry is an animal not there yet. A grown one has scale 1, 1, 0: the z of 0 is
        // its real end value, so comparing with 1, 1, 1 would wait until the limit.
        ASSERT_TRUE(g.until([&] {
            for (Transform* t : ac->massivTransformJivotnix)
                if (!t || t->localScale() != Vec3{1, 1, 0}) return false;
            return true;
        }));
        EXPECT_EQ(checkControls(g, "bus game"), 13) << "six windows, six animals and the home button";
    }
    {
        Game g("rastav", shape);
        auto* rc = g.find<RastavController>("RastavController");
        ASSERT_NE(rc, nullptr);
        ASSERT_TRUE(g.until([&] {
            for (Transform* t : rc->massivJivotnix2)
                if (!t || t->localScale() != Vec3{1, 1, 0}) return false;
            return true;
        }));
        EXPECT_EQ(checkControls(g, "pens game"), 9) << "four pens, four animals and the home button";
    }
    {
        Game g("borsh", shape);
        g.e->advance(0.5);
        EXPECT_EQ(checkControls(g, "borscht game"), 9) << "the pot, seven vegetables and the home button";
    }
    {
        Game g("morkovka", shape);
        g.e->advance(0.5);
        EXPECT_EQ(checkControls(g, "carrot puzzle"), 9) << "four pieces, four outlines and the home button";
    }
    // The tap targets of the two tapping games: a finger wide on every screen held sideways.
    auto fingerWide = [&](Game& g, const std::string& where) {
        // An upright screen is let off; the shapes in kShapes are all wider than tall, so the
        // check runs for each. The shorter side is what counts: a box of 3 x 0.8 fails. Unlike
        // checkControls, this also measures buttons out of view.
        if (shape.w < shape.h) return;
        for (Object* o : g.e->activeScene().allObjects()) {
            auto* box = o->GetComponent<BoxCollider2D>();
            if (!o->activeInHierarchy() || !box || !o->GetComponent<Button>()) continue;
            Rect r = boxOf(*box);
            EXPECT_GE(std::min(r.width, r.height), 1.f) << where << ": " << o->name << " at " << describe(r);
        }
    };
    {
        Game g("bolshe", shape);
        auto* c = g.find<BolsheController>("BolsheController");
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(g.until([&] { return !c->ujeNajali; }));
        g.e->advance(1.5);  // every picture up
        EXPECT_EQ(checkControls(g, "more-or-less game"), 4) << "two groups, the question and the home button";
        fingerWide(g, "more-or-less game");
        // The address of each list is taken so that the vectors are not copied. Slots that are
        // switched off are not shown in this question and are skipped.
        for (const auto* side : {&c->levKartinki, &c->pravKartinki})
            for (const auto& k : *side) {
                if (!k->activeInHierarchy()) continue;
                Rect r = k->GetComponent<SpriteRenderer>()->worldBounds();
                EXPECT_TRUE(within(r, g.safe())) << "picture " << k->name << " at " << describe(r);
            }
    }
    {
        Game g("kormit", shape);
        auto* c = g.find<EdaController>("EdaController");
        ASSERT_NE(c, nullptr);
        // Foods end at scale 1, 1, 1, unlike the animals of the bus and pens games. A negative
        // tekJivotnoe means that no animal has been chosen yet, and then the animal would be
        // missing from the count.
        ASSERT_TRUE(g.until([&] {
            for (const auto& f : c->edaObject)
                if (f->transform().localScale() != Vec3{1, 1, 1}) return false;
            return c->tekJivotnoe >= 0;
        }));
        EXPECT_EQ(checkControls(g, "feeding game"), 5) << "the animal, three foods and the home button";
        fingerWide(g, "feeding game");
    }
    {
        Game g("alphabet", shape);
        g.e->advance(4.5);  // every letter in
        EXPECT_EQ(checkControls(g, "alphabet"), 2) << "the download and home buttons";
        fingerWide(g, "alphabet");
        // Letters are pictures without a control component, so they are measured apart. Each child
        // of Bukvi must have a sprite renderer, as the pointer is used unchecked.
        for (Object* o : g.e->activeScene().Find("Bukvi")->transform().object().children()) {
            Rect r = o->GetComponent<SpriteRenderer>()->worldBounds();
            EXPECT_TRUE(within(r, g.safe())) << "letter " << o->name << " at " << describe(r);
        }
    }
    {
        Game g("test_character", shape);
        g.e->advance(0.3);
        EXPECT_EQ(checkControls(g, "test_character"), 1) << "the home button";
    }
    {
        Game g("podarok", shape);
        g.e->advance(0.3);
        EXPECT_EQ(checkControls(g, "podarok"), 2) << "the gift and the home button";
    }
    for (auto [scene, buttons] : {std::pair{"4", 2}, std::pair{"5", 2}, std::pair{"6", 2}, std::pair{"7", 2},
                                  std::pair{"8", 2}, std::pair{"9", 2}, std::pair{"10", 1}}) {
        Game g(scene, shape);
        g.e->advance(0.3);
        EXPECT_GE(checkControls(g, std::string("number scene ") + scene), buttons) << "home, and next but in the last";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryShape, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& i) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "4:3" becomes "4_3". The cast is needed because isalnum
                             // is undefined for negative char values.
                             std::string n = i.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// The how-many game played to its balloons while the screen keeps changing: between
// questions, while the pictures fall, and while an answer is judged. The pictures a child
// sees are always the pictures asked about.
TEST(ResizeMidGame, HowManyGameGoesOnToItsBalloons) {
    Game g("skolko", kShapes[1]);
    auto* c = g.find<SkolkoController>("SkolkoController");
    ASSERT_NE(c, nullptr);
    // The same five plates serve all the questions and only their labels change, so pointers taken
    // once last for the whole loop.
    std::vector<Object*> plates;
    for (auto* b : c->massivOtvetov) plates.push_back(&b->object());
    auto settled = [&] {
        for (Object* p : plates)
            if (!g.inView(p->transform().position()) || g.e->tweens().countFor(p)) return false;
        return !c->ujeNajali;
    };
    size_t shape = 0;
    auto next = [&] { g.turn(kShapes[++shape % std::size(kShapes)]); };
    // The remainders spread the turns over the phases of a question. Star 0 turns before it and
    // while the pictures fall, star 1 while the answer is judged, star 2 before it, star 3 during
    // the fall, star 4 before and during judging, and star 5 not at all.
    for (size_t star = 0; star < c->zvezdochki.size(); ++star) {
        SCOPED_TRACE(star);
        if (star % 2 == 0) next();           // between questions
        g.e->advance(0.9);
        if (star % 3 == 0) next();           // while the pictures fall
        ASSERT_TRUE(g.until(settled));
        // Counts what a child would see: slots with a sprite and in view. The plate is then chosen
        // by this count and its label, not by the controller's own answer, so a picture lost in a
        // turn fails the test.
        int pictures = 0;
        for (Object* slot : c->massivKartinok)
            if (slot->GetComponent<SpriteRenderer>()->sprite && g.inView(slot->transform().position())) ++pictures;
        ASSERT_EQ(pictures, c->tekCount()) << "pictures in view, on " << kShapes[shape % std::size(kShapes)].name;
        Object* answer = nullptr;
        for (Object* p : plates)
            if (p->GetComponentInChildren<TextLabel>()->text == std::to_string(pictures)) answer = p;
        ASSERT_NE(answer, nullptr);
        // The plate must be what a touch at its middle hits; something lying over it would take
        // the tap.
        EXPECT_EQ(g.e->pickObject(g.cam().WorldToScreenPoint(answer->transform().position())), answer);
        g.tap(answer->transform().position());
        ASSERT_TRUE(c->ujeNajali);
        if (star % 3 == 1) next();           // while the answer is judged
        // Waiting for the star counter makes the next turn fall between questions and not into the
        // judging of this one.
        ASSERT_TRUE(g.until([&] { return c->schetchik == int(star) + 1; }));
    }

    // Balloons come, and one in view bursts at a tap.
    next();
    // The collider may sit off the object's origin, so its offset goes through the world matrix,
    // which brings in scale and rotation.
    auto centreOf = [](Object* o) {
        Vec2 p = o->transform().worldMatrix().apply(o->GetComponent<CircleCollider2D>()->offset);
        return Vec3{p.x, p.y, 0};
    };
    Object* balloon = nullptr;
    // Being in view is not enough: balloons overlap, so the pick must return this very one or the
    // tap would burst another.
    ASSERT_TRUE(g.until([&] {
        for (Object* o : g.e->activeScene().allObjects())
            if (o->GetComponent<Sharik>() && g.inView(centreOf(o)) && o->transform().position().y > -2 &&
                g.e->pickObject(g.cam().WorldToScreenPoint(centreOf(o))) == o)
                balloon = o;
        return balloon != nullptr;
    }));
    // Kept before the tap because the burst destroys the object and the pointer may not be used
    // after it; looking up the id shows that it is gone.
    std::uint64_t id = balloon->id();
    g.tap(centreOf(balloon));
    EXPECT_EQ(g.e->findObject(id), nullptr);
}

// The bus game played through its three rounds while the screen turns: animals seated on
// one shape, the rest on another, each one in its own window.
TEST(ResizeMidGame, BusGameSeatsEveryAnimalAndEnds) {
    Game g("avtobus", kShapes[0]);
    auto* ac = g.find<AutobusController>("AutobusController");
    ASSERT_NE(ac, nullptr);
    // Scale alone could be met by animals still full-size from the round before; pravOtvetov back
    // at 0 shows that the new round has begun.
    auto allUp = [&] {
        for (Transform* t : ac->massivTransformJivotnix)
            if (!t || t->localScale() != Vec3{1, 1, 0}) return false;
        return ac->pravOtvetov == 0;
    };
    size_t shape = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        g.e->advance(1);
        // With the second turn at the fourth animal, the rounds use entries 1 and 2, then 3 and 0,
        // then 1 and 2 again, so both halves of a round are played on different shapes.
        g.turn(kShapes[++shape % std::size(kShapes)]);  // while the bus drives in
        ASSERT_TRUE(g.until(allUp));
        int seated = 0;
        for (Transform* t : ac->massivTransformJivotnix) {
            auto* a = t->object().GetComponent<Autobus_Jivotnoe>();
            if (seated == 3) {
                // The animals still on the meadow keep their shadows on a row of another size.
                auto* shadow = a->object().transform().find("Ten")->object().GetComponent<SpriteRenderer>();
                float before = shadow->color.a;
                // Guards the comparison below: a shadow already faded to 0 would stay equal
                // whatever the turn did.
                ASSERT_GT(before, 0.f);
                g.turn(kShapes[++shape % std::size(kShapes)]);
                EXPECT_FLOAT_EQ(shadow->color.a, before);
            }
            Avtobus_Okno* window = nullptr;
            for (size_t j = 0; j < ac->massivOkon.size(); ++j)
                if (ac->massivOkon[j]->tecCifra == a->tekCifra) window = ac->massivOkon[j];
            ASSERT_NE(window, nullptr);
            // Taken after the possible turn, which moves and rescales the row. The grip is the
            // middle of the collider: an offset of 1.5 at scale 0.8 lies 1.2 from the animal's
            // position.
            Vec3 k = a->transform().lossyScale();
            Vec3 grip = a->transform().position() + Vec3{a->b2d->offset.x * k.x, a->b2d->offset.y * k.y, 0};
            ASSERT_TRUE(g.inView(grip));
            g.drag(grip, window->transform().position());
            ASSERT_TRUE(a->droped) << "animal " << a->tekCifra;
            g.e->advance(0.3);
            // Seated as on a full-size bus, scaled with it: the face shows in the window.
            Vec3 w = window->transform().position(), ws = window->transform().lossyScale();
            // Animal numbers start at 1 and the offsets at 0, so animal 1 uses entry 0. The offset
            // is for a full-size bus: 0.5 at a window scale of 0.8 puts the animal 0.4 from the
            // window's position.
            Vec3 seat = ac->massivOffset[size_t(a->tekCifra - 1)];
            EXPECT_NEAR(a->transform().position().x, w.x + seat.x * ws.x, 1e-3f);
            EXPECT_NEAR(a->transform().position().y, w.y + seat.y * ws.y, 1e-3f);
            ++seated;
        }
        // The counter must rise before the next pass, or its turn would still fall in this round.
        ASSERT_TRUE(g.until([&] { return ac->schetchik == round + 1; }));
    }
    ASSERT_TRUE(g.until([&] {
        for (Object* o : g.e->activeScene().allObjects())
            if (o->GetComponent<Sharik>()) return true;
        return false;
    }));
}

// The menu turned upright at its upper stop (the game stands paused under the "turn me"
// picture) and wide again still opens a game at a tap on its button.
TEST(ResizeMidGame, MenuOpensAGameAfterTurningUpright) {
    Game g("glavnaya", kShapes[1]);
    g.find<Glavnaya>("Glavnaya")->NajliVverx();
    // Half of the one-second scroll, so the screen turns while the camera is still on its way up.
    g.e->advance(0.5);
    g.turn({"portrait", 720, 1280, {}});
    g.e->advance(0.8);
    g.turn(kShapes[0]);
    // With the 0.5 s before the turn this makes 1.3 s on a wide screen, enough to finish the
    // scroll even if it stood still while upright.
    g.e->advance(0.8);
    g.e->step();
    Object* button = g.e->activeScene().Find("Knopka_avtobus");
    ASSERT_NE(button, nullptr);
    Vec3 at = button->transform().position();
    // Shows that the camera did reach the upper half; otherwise the tap would land off the screen
    // and the failure would look like a dead button.
    ASSERT_TRUE(g.inView(at));
    g.tap(at);
    EXPECT_TRUE(g.until([&] { return g.e->activeSceneName() == "avtobus"; }, 3));
}
