// The number-scene frame: the rhyme, the counting family on a scene of its own, the rate check.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/store_links.h"
#include "kit/game_kit.h"
#include "numbers/uroven_ocenka.h"
#include "platform/dialogs_standin.h"
#include "numbers/uroven_personaji.h"
#include "numbers/uroven_schet.h"
#include "platform/camera.h"
#include "platform/localization.h"
#include "platform/physics.h"
#include "platform/settings.h"
#include "scenes/common.h"
#include "scenes/number_scene.h"
#include "tests/support.h"

using namespace eng;

namespace {

// Tests the counting controller, the rain cloud, the rate check and the rate window on small
// scenes built in code. SchetScene lays out things and places for a plan; a test then calls the
// controller directly, moves the clock with runTo() and reads times from the sound log. The
// phrases defined here must exist before the scene starts, because the rhyme plays on load. The
// rate check gets a stub window whose buttons the tests press themselves, and the last test takes
// the window that scenes::addRateWindow makes.
void definePhrases(Engine& e, const std::string& language = "Russian") {
    Localization& l = e.localization();
    l.define(language, "stix", "", AudioClip::silent("stix", 6));
    for (int n = 1; n <= 10; ++n) l.define(language, "cifra" + std::to_string(n), "", AudioClip::silent("cifra" + std::to_string(n), 0.5f));
    for (int n = 1; n <= 2; ++n) l.define(language, "cifra_" + std::to_string(n), "", AudioClip::silent("cifra_" + std::to_string(n), 0.5f));
}

// What the controller's source played, in order: "kind:clip".
std::vector<std::string> played(Engine& e, const std::string& source = "Controller") {
    std::vector<std::string> out;
    for (auto& ev : e.audio().log())
        if (ev.source == source) out.push_back(ev.kind + ":" + ev.clip);
    return out;
}

// The time of the first sound of `clip` with `kind` on the controller (-1: none).
double when(Engine& e, const std::string& kind, const std::string& clip) {
    for (auto& ev : e.audio().log())
        if (ev.source == "Controller" && ev.kind == kind && ev.clip == clip) return ev.t;
    return -1;
}

// Whole entries are compared, so oneshot:cifra1 does not match oneshot:cifra10, and stop: matches
// only a stop with no clip name.
int count(const std::vector<std::string>& v, const std::string& what) { return int(std::count(v.begin(), v.end(), what)); }

// A counting scene: N things in a row below, N places (each under a parent) above, two fixed
// points, a hero whose animator keeps every trigger it is given.
struct SchetScene {
    testing_support::TestEngine e;
    SchetController* c = nullptr;
    Animator* hero = nullptr;
    std::vector<Object*> things, places;

    // A negative places_ means as many places as the plan has things; a smaller number makes a
    // scene that runs out of them. The order matters: phrases before startWith(), the controller's
    // lists before the first thing is shown, and a step at the end, after which the rhyme is
    // already in the log.
    void build(SchetPlan plan, int places_ = -1) {
        definePhrases(*e);
        e->registerScene("schet", [](Scene& s) { s.CreateObject("Main Camera")->AddComponent<Camera>(); });
        e->registerScene("menu", [](Scene&) {});
        e->startWith("schet");
        Object* co = e->CreateObject("Controller");
        co->AddComponent<AudioSource>()->clip = AudioClip::silent("finale", 2);
        c = co->AddComponent<SchetController>();
        c->plan = plan;
        c->magicClip = AudioClip::silent("magic", 0.3f);
        Object* h = e->CreateObject("Hero");
        hero = h->AddComponent<Animator>();
        hero->addState("idle", AnimClip{"idle", 1, AnimWrap::Loop});
        c->geroyAnim = hero;
        int nPlaces = places_ < 0 ? plan.N : places_;
        for (int i = 0; i < plan.N; ++i) {
            Object* t = e->CreateObject("Vesch" + std::to_string(i));
            // One unit apart with boxes 0.8 wide, so neighbours don't overlap. Ten things run from
            // x = -4.5 to 4.5, each straight below its own place.
            t->transform().setPosition({-4.5f + float(i), -3, 0});
            t->AddComponent<SpriteRenderer>()->sortingOrder = 1;
            t->AddComponent<BoxCollider2D>()->size = {0.8f, 0.8f};
            things.push_back(t);
        }
        for (int i = 0; i < nPlaces; ++i) {
            Object* parent = e->CreateObject("Reparent" + std::to_string(i));
            parent->transform().setPosition({-4.5f + float(i), 3, 0});
            Object* p = e->CreateObject("Mesto" + std::to_string(i), &parent->transform());
            p->AddComponent<SpriteRenderer>();
            // Starts small so that growing shows: an unfilled place stays under the 0.31 the tests
            // compare with, and a filled one ends at 1.
            p->transform().setLocalScale({0.3f, 0.3f, 1});
            places.push_back(p);
        }
        for (int i = 0; i < 2; ++i) {
            Object* pt = e->CreateObject("Tochka" + std::to_string(i));
            pt->transform().setPosition({4, 1.f + float(i), 0});
            c->tochki.push_back(pt);
        }
        SetObjects(c->veschi, things);
        SetObjects(c->mesta, places);
        if (plan.oneAtATime) c->PokazatPervuyu();
        e->step();
    }
    // Runs until time t, noting when each trigger was first set on the hero.
    std::map<std::string, double> triggers;
    // The hero is looked at after every step, so a trigger's time is right to within one step. The
    // 1e-6 keeps a rounding error from costing an extra step: at 3.9999999 a run to 4 stops.
    void runTo(double t) {
        while (e->time() + 1e-6 < t) {
            e->step();
            for (const char* name : {"yee", "ura", "jal"})
                if (hero->isTriggerSet(name) && !triggers.count(name)) triggers[name] = e->time();
        }
    }
};

}  // namespace

TEST(Uroven, RhymeOnLoadAndNumbersLayerOverIt) {
    SchetScene s;
    s.build(PlanShest());
    EXPECT_EQ(played(*s.e), (std::vector<std::string>{"oneshot:stix"}));
    s.c->Najali(s.things[0]);
    // The rhyme clip lasts 6 s, so at 4 s it is still sounding, and the number has been spoken
    // over it.
    s.runTo(4);
    auto log = played(*s.e);
    EXPECT_EQ(count(log, "oneshot:cifra1"), 1);
    EXPECT_EQ(count(log, "stop:"), 0);
    EXPECT_EQ(count(log, "stop:stix"), 0) << "the rhyme is not cut";
}

TEST(Uroven, AMissingRhymeSoundsNothing) {
    // definePhrases() is left out on purpose, so the rhyme has no clip; the controller must start
    // all the same and log nothing.
    testing_support::TestEngine bare;
    bare->registerScene("x", [](Scene& sc) {
        Object* o = sc.CreateObject("Controller");
        o->AddComponent<AudioSource>();
        o->AddComponent<UrovenController>();
    });
    bare->startWith("x");
    bare->advance(0.5);
    EXPECT_TRUE(played(*bare).empty());
}

TEST(Uroven, SixTapsInQuickSuccessionCountInTapOrderWithOneFinale) {
    SchetScene s;
    s.build(PlanShest());
    const int order[6] = {3, 0, 5, 1, 4, 2};  // which thing the k-th tap hits
    std::vector<double> tapAt;
    for (int k = 0; k < 6; ++k) {
        // The taps come at about 0.5, 0.75 and so on to 1.75, and the first landing at 2.0, so all
        // six things are in flight at once.
        s.runTo(0.5 + 0.25 * k);
        tapAt.push_back(s.e->time());
        EXPECT_TRUE(s.c->Najali(s.things[size_t(order[k])]));
        EXPECT_FALSE(s.c->Najali(s.things[size_t(order[k])])) << "a thing on its way is not counted again";
        EXPECT_FALSE(s.things[size_t(order[k])]->GetComponent<BoxCollider2D>()->enabled());
        EXPECT_EQ(s.things[size_t(order[k])]->GetComponent<SpriteRenderer>()->sortingOrder, 10);
    }
    // The k-th tapped thing flies to place k: at the moment it lands, place k starts to grow.
    for (int k = 0; k < 6; ++k) {
        // For the first thing, tapped at 0.5, the looks fall at 1.98 and 2.1, around its landing
        // at 2.0. The next pair starts at 2.23, so the looks stay in time order.
        s.runTo(tapAt[size_t(k)] + 1.5 - 0.02);
        EXPECT_LT(s.places[size_t(k)]->transform().localScale().x, 0.31f) << k;
        EXPECT_TRUE(s.things[size_t(order[k])]->activeSelf());
        Vec3 flying = s.things[size_t(order[k])]->transform().position();
        Vec3 place = s.places[size_t(k)]->transform().position();
        EXPECT_LT((flying - place).length(), 0.5f) << "nearly at its place";
        s.runTo(tapAt[size_t(k)] + 1.5 + 0.1);
        EXPECT_GT(s.places[size_t(k)]->transform().localScale().x, 0.31f) << k;
        EXPECT_FALSE(s.things[size_t(order[k])]->activeSelf()) << "hidden as it arrives";
    }
    s.runTo(10);
    auto log = played(*s.e);
    std::vector<std::string> numbers;
    for (auto& l : log)
        if (l.rfind("oneshot:cifra", 0) == 0) numbers.push_back(l);
    EXPECT_EQ(numbers, (std::vector<std::string>{"oneshot:cifra1", "oneshot:cifra2", "oneshot:cifra3", "oneshot:cifra4",
                                                 "oneshot:cifra5", "oneshot:cifra6"}));
    EXPECT_EQ(count(log, "oneshot:magic"), 6);
    EXPECT_EQ(count(log, "play:finale"), 1);
    // One second after the sixth landing: tapped at 1.75, landed at 3.25, finale at 4.25.
    EXPECT_NEAR(when(*s.e, "play", "finale"), tapAt[5] + 2.5, 0.03) << "inside the sixth routine";
    EXPECT_EQ(s.c->schet(), 6);
    EXPECT_TRUE(s.c->gotovo());
    EXPECT_FALSE(s.c->Najali(s.things[0]));
    for (Object* p : s.places) EXPECT_NEAR(p->transform().localScale().x, 1, 1e-4) << "every place shows its thing";
}

TEST(Uroven, AThingTakenAwayInFlightIsSkippedAndTheCountGoesOn) {
    SchetScene s;
    s.build(PlanShest());
    s.c->Najali(s.things[0]);
    // 1.2 s is before the landing at 1.5, so the thing and its place both vanish under a running
    // flight, which must still end and play its magic.
    s.runTo(s.e->time() + 1.2);
    Destroy(s.things[0]);
    Destroy(s.places[0]);
    s.runTo(s.e->time() + 2);
    EXPECT_EQ(count(played(*s.e), "oneshot:magic"), 1);
    // Five things are tapped at one moment. The finale needs a count of six, so it comes only if
    // the lost thing was counted too.
    for (int i = 1; i < 6; ++i) s.c->Najali(s.things[size_t(i)]);
    s.runTo(s.e->time() + 5);
    EXPECT_EQ(count(played(*s.e), "play:finale"), 1);
}

TEST(Uroven, TheCountNeverPassesThePlaces) {
    SchetScene s;
    s.build(PlanShest(), 4);
    int taken = 0;
    // Adds up the accepted taps. Six things are offered to four places, so two taps must be
    // refused, and with 4 of 6 counted the finale stays away.
    for (Object* t : s.things) taken += s.c->Najali(t);
    EXPECT_EQ(taken, 4);
    s.runTo(6);
    EXPECT_EQ(count(played(*s.e), "oneshot:magic"), 4);
    EXPECT_EQ(count(played(*s.e), "play:finale"), 0);
}

// Each row of the family, counted as fast as it lets a child: the spoken numbers, when the
// first one sounds, and when the finale and the main character's trigger come after the last
// tap.
struct Row {
    const char* name;
    // A pointer to the function that makes the plan, so each run builds its own.
    SchetPlan (*plan)();
    std::string firstNumber;
    double firstNumberAfterTap;
    double finaleAfterLastTap;
    std::string trigger;  // "" : none
    double triggerAfterLastTap;
};

// GoogleTest finds this by the argument's type and prints a row by its name; without it a Row
// would be shown as raw bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

class Family : public ::testing::TestWithParam<Row> {};

TEST_P(Family, CountsToTheFinaleOnTime) {
    const Row& row = GetParam();
    SchetScene s;
    SchetPlan plan = row.plan();
    s.build(plan);
    std::vector<double> tapAt;
    // A plan with no flight that does not go one at a time is counted through Poschitat(), which
    // takes no object. There is nothing to tap twice then, so the check for a refused second tap
    // is left out.
    const bool immediate = plan.flight.empty() && !plan.oneAtATime;
    for (int k = 0; k < plan.N; ++k) {
        // One at a time: the next is tapped as soon as it is shown.
        for (int guard = 0; guard < 1000 && !s.things[size_t(k)]->activeInHierarchy(); ++guard) s.runTo(s.e->time() + 0.01);
        s.runTo(s.e->time() + 0.1);
        tapAt.push_back(s.e->time());
        ASSERT_TRUE(immediate ? s.c->Poschitat() : s.c->Najali(s.things[size_t(k)])) << k;
        if (!immediate) {
            EXPECT_FALSE(s.c->Najali(s.things[size_t(k)]));
        }
        // Runs just past the moment the first number is due, or the log would not hold it yet. For
        // pyat that is 0.52 s after the tap, and the second tap follows 0.1 s later.
        if (k == 0) {
            s.runTo(tapAt[0] + row.firstNumberAfterTap + 0.02);
            EXPECT_NEAR(when(*s.e, "oneshot", row.firstNumber), tapAt[0] + row.firstNumberAfterTap, 0.03);
        }
    }
    s.runTo(tapAt.back() + 5);
    auto log = played(*s.e);
    int numbers = 0;
    // Finding the prefix at position 0 means the entry begins with it, so cifra1 and cifra_1 both
    // count.
    for (auto& l : log) numbers += l.rfind("oneshot:cifra", 0) == 0;
    EXPECT_EQ(numbers, plan.N);
    EXPECT_EQ(count(log, "play:finale"), 1);
    EXPECT_NEAR(when(*s.e, "play", "finale"), tapAt.back() + row.finaleAfterLastTap, 0.03);
    if (*row.trigger.c_str()) {
        // Asked with count() first, since the square brackets below would add a missing trigger at
        // time 0 and hide that it was not set.
        ASSERT_TRUE(s.triggers.count(row.trigger)) << row.trigger;
        EXPECT_NEAR(s.triggers[row.trigger], tapAt.back() + row.triggerAfterLastTap, 0.03);
    } else {
        EXPECT_TRUE(s.triggers.empty());
    }
    EXPECT_EQ(s.c->schet(), plan.N);
}

// Times are seconds after a tap. In the pyat row the first number comes 0.5 after the first tap,
// and the finale and jal both 1.4 after the last. In the tri row ura comes with the last tap and
// the finale a second later. An empty trigger means the hero must get none. The row's name becomes
// part of the test's name, so it has to be unique.
INSTANTIATE_TEST_SUITE_P(
    Rows, Family,
    ::testing::Values(Row{"dva", PlanDva, "cifra_1", 0, 1.7, "yee", 1.7},
                      Row{"tri", PlanTri, "cifra1", 0, 1.0, "ura", 0},
                      Row{"chetire", PlanChetire, "cifra1", 0, 2.1, "ura", 2.1},
                      Row{"pyat", PlanPyat, "cifra1", 0.5, 1.4, "jal", 1.4},
                      Row{"shest", PlanShest, "cifra1", 0, 2.5, "", 0},
                      Row{"sem", PlanSem, "cifra1", 0, 2.0, "", 0},
                      Row{"vosem", PlanVosem, "cifra1", 0, 2.2, "ura", 2.2},
                      Row{"devyat", PlanDevyat, "cifra1", 0, 1.8, "", 0},
                      Row{"desat", PlanDesat, "cifra1", 0, 1.8, "ura", 1.8}),
    [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.name); });

TEST(Uroven, OneAtATimeShowsTheNextWhenTheLastHasLanded) {
    SchetScene s;
    s.build(PlanDesat());
    EXPECT_TRUE(s.things[0]->activeSelf());
    EXPECT_FALSE(s.things[1]->activeSelf());
    double t0 = s.e->time();
    EXPECT_TRUE(s.c->NajaliTekuschiy());
    EXPECT_FALSE(s.c->NajaliTekuschiy()) << "one in flight at a time";
    EXPECT_FALSE(s.c->Najali(s.things[1])) << "only the one shown";
    // Looks 0.05 s before and after the landing at 1.8. Before it the next thing is hidden and the
    // count is 0; after it the next is shown and the count is 1.
    s.runTo(t0 + 1.8 - 0.05);
    EXPECT_FALSE(s.things[1]->activeSelf());
    EXPECT_EQ(s.c->schet(), 0) << "the counter rises at the end";
    s.runTo(t0 + 1.8 + 0.05);
    EXPECT_TRUE(s.things[1]->activeSelf());
    EXPECT_EQ(s.c->schet(), 1);
    EXPECT_NEAR(s.places[0]->transform().localScale().x, 1, 1e-3) << "the first pot has grown";
    // The second bee comes into sight at 1.8 s and must have reached tochki[1], at (4, 2) in this
    // scene, by 2.35 s.
    s.runTo(t0 + 1.8 + 0.55);
    EXPECT_NEAR((s.things[1]->transform().position() - s.c->tochki[1]->transform().position()).length(), 0, 1e-3)
        << "the next bee has flown in";
}

TEST(Uroven, RowsWithTheirOwnLanding) {
    // Scene four: notes turn black in note order, each with its own sound.
    {
        SchetScene s;
        s.build(PlanChetire());
        // The sound goes with the order of counting, not with the thing: tapped as 2, 0, 3, 1, the
        // notes still sound from nota0 to nota3.
        for (int i = 0; i < 4; ++i) s.c->magicClips.push_back(AudioClip::silent("nota" + std::to_string(i), 0.3f));
        for (int k : {2, 0, 3, 1}) {
            s.c->Najali(s.things[size_t(k)]);
            s.runTo(s.e->time() + 0.3);
        }
        s.runTo(8);
        std::vector<std::string> notes;
        for (auto& l : played(*s.e))
            if (l.rfind("oneshot:nota", 0) == 0) notes.push_back(l.substr(8));
        EXPECT_EQ(notes, (std::vector<std::string>{"nota0", "nota1", "nota2", "nota3"}));
        for (Object* p : s.places) EXPECT_EQ(p->GetComponent<SpriteRenderer>()->color, Color::black());
    }
    // Scene two: the acorn goes under its place and settles there, turned.
    {
        SchetScene s;
        s.build(PlanDva());
        // Thing 1 is tapped first and so belongs under place 0, then thing 0 under place 1. The
        // crossing shows that the tap order decides.
        s.c->Najali(s.things[1]);
        s.runTo(s.e->time() + 0.2);
        s.c->Najali(s.things[0]);
        s.runTo(5);
        EXPECT_EQ(s.things[1]->parent(), s.places[0]);
        EXPECT_EQ(s.things[0]->parent(), s.places[1]);
        EXPECT_TRUE(s.things[0]->activeSelf()) << "an acorn stays in view";
        Vec3 lp = s.things[1]->transform().localPosition();
        EXPECT_NEAR(lp.x, -0.05f, 1e-3);
        EXPECT_NEAR(lp.y, 0, 1e-3);
        // The same turn can be given as -28 or as 332. Adding 360 and taking the remainder makes
        // 332 of both.
        EXPECT_NEAR(std::fmod(s.things[1]->transform().eulerAngles().z + 360, 360), 332, 0.1);
    }
    // Scene eight: the count on screen follows the landings.
    {
        SchetScene s;
        s.build(PlanVosem());
        Object* text = s.e->CreateObject("Cifra");
        s.c->schetText = text->AddComponent<TextLabel>();
        double t0 = s.e->time();
        s.c->Najali(s.things[0]);
        // Tapped half a second later, the second thing lands at 2.2 s, so the text can be seen
        // standing at 1 between the two landings.
        s.runTo(t0 + 0.5);
        s.c->Najali(s.things[1]);
        s.runTo(t0 + 1.7 - 0.03);
        EXPECT_EQ(s.c->schetText->text, "");
        s.runTo(t0 + 1.7 + 0.03);
        EXPECT_EQ(s.c->schetText->text, "1");
        s.runTo(t0 + 2.2 + 0.03);
        EXPECT_EQ(s.c->schetText->text, "2");
        EXPECT_EQ(s.things[1]->GetComponent<SpriteRenderer>()->sortingOrder, 4);
    }
}

// ---- the rate check ----

namespace {

// Counts how often it was asked for and keeps the two actions, so a test decides when a button is
// pressed and which. To the check it looks open for as long as `up` is set.
class StubWindow : public RateWindow {
public:
    int shows = 0;
    bool up = false;
    std::function<void()> rate, later;
    void Show(std::function<void()> r, std::function<void()> l) override {
        ++shows;
        up = true;
        rate = std::move(r);
        later = std::move(l);
    }
    bool shown() const override { return up; }
    void pressRate() { up = false; rate(); }
    void pressLater() { up = false; later(); }
};

// The window belongs to the fixture and not to the engine, so `shows` goes on counting when
// start() makes a second engine within one test.
struct Ocenka : ::testing::Test {
    std::unique_ptr<testing_support::TestEngine> e;
    StubWindow window;
    void start(const std::string& language = "Russian") {
        // Lets the old engine go before the new one is made; assignment alone would build the
        // second while the first is still alive.
        e.reset();
        e = std::make_unique<testing_support::TestEngine>(false, language);
        (*e)->registerScene("uroven", [](Scene&) {});
        (*e)->registerScene("glavnaya", [](Scene&) {});
        (*e)->startWith("uroven");
    }
    // One exit through a fresh check, as each visit of the scene makes one. True: it left.
    bool exit(const OcenkaRow& row) {
        // Each exit gets a new check, so what one exit knows of the last has to come from the
        // stored settings.
        ProverkaOcenki check(row);
        check.okoshkoOcenit = &window;
        (*e)->LoadScene("uroven");
        (*e)->step();
        int shows = window.shows;
        check.OpenScene("glavnaya");
        (*e)->step();
        bool left = (*e)->activeSceneName() == "glavnaya";
        // Exactly one of the two must happen, the scene changing or the window coming up. Both or
        // neither fails.
        EXPECT_NE(left, window.shows > shows);
        // Closes the stub without an answer, since an exit made while the window is up would be
        // ignored.
        window.up = false;
        return left;
    }
    int stored(const char* key) { return (*e)->settings().GetInt(key, -100); }
};

}  // namespace

TEST_F(Ocenka, SceneTenAsksOnTheFirstExitAndEveryTwentiethAfter) {
    start();
    EXPECT_FALSE(exit(kOcenkaMedvedey)) << "the first exit ever: the window, and the scene stays";
    EXPECT_EQ(stored("kolichestvoMedvedey"), 1);
    // Exits 2 to 20 find 1 to 19 stored and go straight on. The next one finds 20, and the window
    // comes back.
    for (int i = 0; i < 19; ++i) EXPECT_TRUE(exit(kOcenkaMedvedey)) << i;
    EXPECT_FALSE(exit(kOcenkaMedvedey)) << "the 21st";
    EXPECT_EQ(stored("kolichestvoMedvedey"), 21);
}

TEST_F(Ocenka, SceneFourAsksOnTheSixthExitOnly) {
    start();
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(exit(kOcenkaLyagushek)) << i;
    EXPECT_FALSE(exit(kOcenkaLyagushek)) << "the sixth";
    for (int i = 7; i <= 40; ++i) EXPECT_TRUE(exit(kOcenkaLyagushek)) << i;
    // 41 after 40 exits, since this count starts at 1. Five exits bring it to 6, and the sixth
    // exit finds that 6 and asks.
    EXPECT_EQ(stored("kolichestvoLyagushek"), 41);
}

TEST_F(Ocenka, InEnglishNeverAsksButStillCounts) {
    start("English");
    for (int i = 0; i < 25; ++i) {
        EXPECT_TRUE(exit(kOcenkaMedvedey));
        EXPECT_TRUE(exit(kOcenkaLyagushek));
    }
    EXPECT_EQ(window.shows, 0);
    // 25 exits from each place give 25 and 26, because the second count starts at 1.
    EXPECT_EQ(stored("kolichestvoMedvedey"), 25);
    EXPECT_EQ(stored("kolichestvoLyagushek"), 26);
}

TEST_F(Ocenka, OnceRatedFromEitherPlaceNeverAgain) {
    // Rated in the window: the flag, the store link, and no window from either scene again.
    start();
    {
        ProverkaOcenki check(kOcenkaMedvedey);
        check.okoshkoOcenit = &window;
        check.OpenScene("glavnaya");
        ASSERT_TRUE(window.up);
        check.OpenScene("glavnaya");
        EXPECT_EQ(stored("kolichestvoMedvedey"), 1) << "an exit while the window is up is ignored";
        window.pressRate();
        EXPECT_TRUE(SavedSettingsUtility::GetBool("ujeOcenili", false));
        ASSERT_EQ((*e)->openedUrls().size(), 1u);
        EXPECT_EQ((*e)->openedUrls()[0], app::kStoreAppLink);
        (*e)->step();
        EXPECT_EQ((*e)->activeSceneName(), "uroven") << "rating stays in the scene";
    }
    (*e)->settings().SetInt("kolichestvoMedvedey", 20);
    (*e)->settings().SetInt("kolichestvoLyagushek", 6);
    // The counts just set, 20 and 6, are the ones that would ask in an unrated game, so leaving at
    // once is due to the flag.
    EXPECT_TRUE(exit(kOcenkaMedvedey));
    EXPECT_TRUE(exit(kOcenkaLyagushek));

    // Rated from the menu's prompt: the same flag ends both windows.
    start();
    (*e)->settings().DeleteKey("ujeOcenili");
    SavedSettingsUtility::SetBool("ujeOcenili", true);
    EXPECT_TRUE(exit(kOcenkaMedvedey));
    (*e)->settings().SetInt("kolichestvoLyagushek", 6);
    EXPECT_TRUE(exit(kOcenkaLyagushek));
    EXPECT_EQ(window.shows, 1);
}

TEST_F(Ocenka, LaterGoesOnToTheSceneTheChildAskedFor) {
    start();
    ProverkaOcenki check(kOcenkaMedvedey);
    check.okoshkoOcenit = &window;
    check.storeLink = "market://test";
    check.OpenScene("glavnaya");
    (*e)->step();
    EXPECT_EQ((*e)->activeSceneName(), "uroven");
    // The scene asked for was held back while the window was up. Pressing later opens it, leaves
    // the game unrated and opens no link, not even the one set above.
    window.pressLater();
    (*e)->step();
    EXPECT_EQ((*e)->activeSceneName(), "glavnaya");
    EXPECT_FALSE(SavedSettingsUtility::GetBool("ujeOcenili", false));
    EXPECT_TRUE((*e)->openedUrls().empty());
}

// ---- reacting characters with more to do ----

TEST(UrovenPersonaji, TheCloudRainsForEightSecondsAndIgnoresTapsMeanwhile) {
    testing_support::TestEngine e;
    e->registerScene("s", [](Scene& s) { s.CreateObject("Main Camera")->AddComponent<Camera>(); });
    e->startWith("s");
    Object* o = e->CreateObject("Oblako");
    auto* rain = o->AddComponent<AudioSource>();
    // A clip of 2 s that loops would sound on without end, so the silence after 8 s shows that the
    // cloud stops it.
    rain->clip = AudioClip::silent("rain", 2);
    rain->loop = true;
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->rateOverTime = 30;
    ps->looping = true;
    auto* oblako = o->AddComponent<Tri_Oblako>();
    oblako->gromClip = AudioClip::silent("grom", 1);
    oblako->psDojd = ps;
    e->step();
    EXPECT_TRUE(oblako->Najali());
    EXPECT_FALSE(oblako->Najali());
    e->advance(0.3);
    EXPECT_LT(o->transform().localScale().x, 0.95f);
    EXPECT_TRUE(rain->isPlaying());
    EXPECT_TRUE(ps->isEmitting());
    // 0.3 and 7.6 make 7.9 s since the tap, just inside the 8 s of rain; the 0.2 that follows
    // passes them.
    e->advance(7.6);
    EXPECT_FALSE(oblako->Najali()) << "still raining";
    e->advance(0.2);
    EXPECT_FALSE(rain->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_NEAR(o->transform().localScale().x, 1, 1e-4);
    EXPECT_TRUE(oblako->Najali());
    std::vector<std::string> log;
    for (auto& ev : e->audio().log())
        if (ev.source == "Oblako") log.push_back(ev.kind + ":" + ev.clip);
    EXPECT_EQ(log, (std::vector<std::string>{"oneshot:grom", "play:rain", "stop:rain", "oneshot:grom", "play:rain"}));
}

TEST(UrovenOkno, TheWindowIsTheMenusPromptAndEveryWayOutOfItAnswers) {
    testing_support::TestEngine e{true};
    e->setScreenSize(1280, 720);
    RateWindow* window = nullptr;
    // The window is made only when the scene is built, so the lambda captures by reference to hand
    // the pointer out to the test.
    e->registerScene("s", [&](Scene& s) {
        Object* cam = scenes::addCamera(s);
        window = scenes::addRateWindow(s, cam);
    });
    e->startWith("s");
    e->step();
    auto& ui = dynamic_cast<StandInDialogs&>(e->dialogs());
    auto tap = [&](Vec2 view) {
        Vec2 p = dialog_layout::toScreen(view, 1280, 720);
        e->input().pointerDown(p);
        e->step();
        e->input().pointerUp(p);
        e->step();
        e->step();
    };
    auto centre = [](Rect r) { return Vec2{r.x + r.width / 2, r.y + r.height / 2}; };
    int rated = 0, later = 0;
    enum Way { Rate, Later, Back };
    for (Way way : {Rate, Later, Back}) {
        EXPECT_FALSE(window->shown());
        window->Show([&] { ++rated; }, [&] { ++later; });
        // Asking again while the window is up must replace the actions, not add to them: if both
        // pairs ran, the totals at the end would be doubled.
        window->Show([&] { ++rated; }, [&] { ++later; });  // one dialog, the newest actions
        EXPECT_TRUE(window->shown());
        e->step();
        ASSERT_EQ(ui.shown().dialogs.size(), 1u);
        const AlertDialog texts = ui.shown().dialogs[0].texts;
        EXPECT_EQ(texts.positiveButtonText, ocenitTexts("Russian").positive);
        // The view is 10 units high and as wide as the screen's shape makes it, 10 * 1280 / 720 =
        // 17.78, so the layout agrees with the points tap() converts.
        dialog_layout::Alert a = dialog_layout::alert(texts, {10.f * 1280 / 720, 10});
        // No answer: a tap in its first moments (a double tap), a tap beside it.
        tap(centre(way == Rate ? a.positive : a.negative));
        EXPECT_TRUE(ui.modal()) << way << ": a tap in its first moments";
        // Read from the dialog's own default, so the wait follows if that time is changed.
        e->advance(AlertDialog{}.ignoreTapsFor);
        tap({a.box.x - 0.5f, 0});
        EXPECT_TRUE(ui.modal()) << way << ": a tap beside it";
        if (way == Rate) tap(centre(a.positive));
        if (way == Later) tap(centre(a.negative));
        if (way == Back) {
            e->input().keyDown(Key::Back);
            e->step();
            e->step();
        }
        EXPECT_FALSE(window->shown()) << way;
        EXPECT_FALSE(ui.modal()) << way;
        // Rate comes first in the loop, so 0 is right at this point: the window has closed, but
        // its action waits for the gate to be answered.
        if (way == Rate) {
            EXPECT_EQ(rated, 0) << "only past the grown-ups' gate";
            ASSERT_TRUE(testing_support::answerGate(*e));
        }
    }
    EXPECT_EQ(rated, 1);
    // The later button and the back key end in the same action, which makes two.
    EXPECT_EQ(later, 2);
}
