// Number scenes seven to ten as they are built, played through the input system: taps at
// world points, with the sound log, each to its finale and out again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/okoshko_ocenit.h"
#include "app/store_links.h"
#include "kit/game_kit.h"
#include "numbers/desat.h"
#include "numbers/devyat.h"
#include "numbers/sem.h"
#include "numbers/vosem.h"
#include "platform/cutout.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/settings.h"
#include "tests/numbers/igrok.h"

using namespace eng;

namespace {

// Plays the built scenes seven to ten in each language and holds the helpers those tests share. A
// test opens its scene, finds objects by name, taps them where they are drawn, then checks the
// sound log, the animator states and the controller's count against the moment of the tap. That
// moment is read after the tap's frame has run, so the time checks allow a few hundredths of a
// second. The test moves the clock itself, so the order of taps, waits and checks matters.
struct Sceny : Scena {
    // The middle of what is drawn of `o` and its parts.
    Vec2 middle(Object* o) {
        // The bounds are in the object's own coordinates, so the centre still has to go through
        // the world matrix. With x = -1 and width = 3 the centre is at 0.5, not at the pivot.
        Rect r = FigureBounds(*o);
        return o->transform().worldMatrix().apply(Vec2{r.x + r.width / 2, r.y + r.height / 2});
    }
    // upTo(3) is cifra1, cifra2, cifra3. Comparing whole lists catches a number that is missing,
    // doubled or out of order.
    static std::vector<std::string> upTo(int n) {
        std::vector<std::string> out;
        for (int i = 1; i <= n; ++i) out.push_back("cifra" + std::to_string(i));
        return out;
    }
    // Wrapped in a std::string because == on two const char* would compare addresses, not letters.
    bool russian() const { return std::string(GetParam()) == "Russian"; }
};

}  // namespace

TEST_P(Sceny, SemSevenPearsCountedAtOnceAndTheFinaleTwoSecondsAfterTheSeventh) {
    open("7");
    auto* c = find("Controller")->GetComponent<SemController>();
    std::vector<Object*> pears = all("Grusha");
    ASSERT_EQ(pears.size(), 7u);
    double last = 0;
    // Every pear gets two taps a frame apart, and only the first may count: after pear k the count
    // is k + 1 both times. The middle is worked out again for the second tap because the pear has
    // moved by then.
    for (int k = 0; k < 7; ++k) {
        Vec2 p = middle(pears[size_t(k)]);
        tap(p);
        last = e->time();
        EXPECT_EQ(c->ujePostavili(), k + 1) << "counted at once, with no routine";
        EXPECT_NEAR(when("Controller", "oneshot:cifra" + std::to_string(k + 1)), last, 0.05);
        tap(middle(pears[size_t(k)]));  // the pear on its way to the basket
        EXPECT_EQ(c->ujePostavili(), k + 1);
    }
    EXPECT_EQ(oneShots("cifra"), upTo(7));
    EXPECT_EQ(count("Controller", "play:fanfara7"), 0);
    // Measured from the first tap on the seventh pear. A tap at 5.0 puts the fanfare between 6.95
    // and 7.05; if it does not come within the limit, until() gives -1 and the check fails.
    double finale = until([&] { return count("Controller", "play:fanfara7") > 0; }, 3);
    EXPECT_NEAR(finale, last + 2, 0.05);
    e->advance(1);
    for (Object* pear : pears) {
        EXPECT_LT(pear->transform().position().y, -1.5f) << "every pear lies in the basket";
        EXPECT_FALSE(pear->GetComponent<BoxCollider2D>()->enabled());
        // Apart enough to be counted: no two on one spot.
        for (Object* other : pears) {
            if (other == pear) continue;
            EXPECT_GE((other->transform().position() - pear->transform().position()).length(), 0.8f);
        }
    }
    EXPECT_EQ(count("Controller", "play:fanfara7"), 1);
    leave(true);
}

TEST_P(Sceny, SemTheHedgehogIgnoresTapsUntilItHasGreetedTheChild) {
    open("7");
    auto* ej = find("Ej")->GetComponent<Sem_Ej>();
    Vec2 hedgehog = middle(find("Ej"));
    // Both times lie before the greeting at about 8 s, the second only just, so a hedgehog armed
    // slightly early is caught too.
    for (double t : {1.0, 7.9}) {
        e->advanceTo(t);
        tap(hedgehog);
        EXPECT_EQ(count("Ej", "play:ej"), 0) << "deaf at " << t;
        EXPECT_EQ(state("Ej"), "idle");
    }
    double greets = until([&] { return state("Ej") == "govorit"; }, 1);
    EXPECT_NEAR(greets, 8.0, 0.1);
    e->advance(0.1);
    EXPECT_EQ(count("Ej", "oneshot:ej_privet"), 1);
    tap(hedgehog);
    EXPECT_EQ(count("Ej", "play:ej"), 0) << "still greeting";
    ASSERT_GT(until([&] { return !ej->ujeNajali; }, 4), 0) << "the greeting arms it";
    tap(hedgehog);
    tap(hedgehog);
    EXPECT_EQ(count("Ej", "play:ej"), 1);
    e->step();
    EXPECT_EQ(state("Ej"), "schitaet");
    ASSERT_GT(until([&] { return !ej->ujeNajali; }, 4), 0);
    EXPECT_FALSE(find("Ej")->GetComponent<AudioSource>()->isPlaying()) << "its clip stops as it is armed again";
    tap(hedgehog);
    EXPECT_EQ(count("Ej", "play:ej"), 2);

    // The butterfly flies its loop for as long as its tune, and lands again.
    Object* b = find("Babochka");
    // Taken while the butterfly sits: it is the point to tap and, after the flight, the place it
    // must come back to.
    Vec2 flower = middle(b);
    tap(flower);
    double flew = e->time();
    tap(flower);
    EXPECT_EQ(count("Babochka", "play:babochka"), 1);
    e->step();
    EXPECT_EQ(state("Babochka"), "polet");
    float tune = ClipLength(b->GetComponent<AudioSource>()->clip);
    // The bound comes from the length of the clip, so another tune needs no new number here. A
    // landing that does not come in time fails as well, because -1 is below the bound.
    EXPECT_GT(until([&] { return state("Babochka") == "posadka"; }, tune + 0.5), flew + tune - 0.05);
    EXPECT_GT(until([&] { return state("Babochka") == "sidit"; }, 1), 0);
    EXPECT_LT((middle(b) - flower).length(), 0.1f) << "back on its flower";
    tap(flower);
    EXPECT_EQ(count("Babochka", "play:babochka"), 2);
    leave(false);
}

TEST_P(Sceny, VosemTheBasketCountsTheApplesAsTheyLandInTapOrder) {
    open("8");
    auto* c = find("Controller")->GetComponent<VosemController>();
    TextLabel* text = c->cifratext.get();
    ASSERT_NE(text, nullptr);
    std::vector<Object*> apples = all("Yabloko");
    ASSERT_EQ(apples.size(), 8u);
    std::vector<double> tapped;
    // The apples go up about 0.3 s apart and each needs 1.7 s to land, so all three are in the air
    // together while their landings stay apart.
    for (int k : {5, 2, 7}) {
        tap(apples[size_t(k)]->transform().position().xy());
        tapped.push_back(e->time());
        e->advance(0.3);
    }
    tap(apples[5]->transform().position().xy());  // flying
    // Three though nothing has landed: this count rises with the tap, while the text waits for the
    // landing.
    EXPECT_EQ(c->naydenoYablok(), 3);
    // Each landing is checked from both sides. For taps at 1.0 and 1.3 the looks fall at 2.65 and
    // 2.75, then at 2.95 and 3.05, so the time only has to run forward. Before landing i the text
    // shows i, or nothing for the first.
    for (size_t i = 0; i < tapped.size(); ++i) {
        e->advanceTo(tapped[i] + 1.7 - 0.05);
        EXPECT_EQ(text->text, i == 0 ? "" : std::to_string(i)) << "not yet";
        e->advanceTo(tapped[i] + 1.7 + 0.05);
        EXPECT_EQ(text->text, std::to_string(i + 1)) << "1.7 s after its tap";
    }
    for (int k : {0, 1, 3, 4, 6}) tap(apples[size_t(k)]->transform().position().xy());
    double last = e->time();
    EXPECT_EQ(oneShots("cifra"), upTo(8));
    double ura = until([&] { return state("Enot") == "ura"; }, 3);
    EXPECT_NEAR(ura, last + 2.2, 0.06) << "the raccoon's hooray with the finale";
    EXPECT_NEAR(when("Controller", "play:fanfara8"), last + 2.2, 0.06);
    EXPECT_EQ(text->text, "8");
    e->advance(2);
    EXPECT_EQ(count("Controller", "oneshot:magic"), 8);
    EXPECT_EQ(count("Ptichki", "play:ptichki"), 0) << "the finger passing over apples sets no bird off";
    // Every apple in sight on the heap in the basket, none over another: eight to count.
    const Vec3 basket{2.8f, -4.4f, 0};
    // With the basket point at (2.8, -4.4), the limits below put the heap between x = 1.0 and 4.6
    // and between y = -3.2 and -0.8.
    for (Object* a : apples) {
        EXPECT_TRUE(a->activeInHierarchy()) << "every apple stays in sight";
        Vec3 p = a->transform().position() - basket;
        EXPECT_LT(std::fabs(p.x), 1.8f) << "on the basket";
        EXPECT_GT(p.y, 1.2f);
        EXPECT_LT(p.y, 3.6f);
        for (Object* b : apples) {
            if (b == a) continue;
            EXPECT_GE((b->transform().position() - a->transform().position()).length(), 0.75f);
        }
    }
    leave(false);
}

TEST_P(Sceny, VosemACherryKnockedFallsAndSetsTheBirdsSingingNothingElseDoes) {
    open("8");
    auto* birds = find("Ptichki")->GetComponent<Vosem_Ptichki>();
    std::vector<Object*> cherries = all("Vishnya");
    ASSERT_EQ(cherries.size(), 6u);

    // Something else falling through the finger's reach: it falls on, and no bird sings.
    Vec2 sky{5.2f, 3.2f};
    Object* stone = e->CreateObject("Kamen");
    stone->transform().setPosition({sky.x, sky.y + 1.2f, 0});
    stone->AddComponent<Rigidbody2D>();
    stone->AddComponent<CircleCollider2D>()->radius = 0.2f;
    e->input().pointerDown(screen(sky));
    bool passed = false;
    // The stone is near the finger for only some of the 60 frames, so the meeting is remembered
    // with ||; one look at the end would miss it.
    for (int i = 0; i < 60; ++i) {
        e->step();
        passed = passed || std::fabs(stone->transform().position().y - sky.y) < 0.3f;
    }
    e->input().pointerUp(screen(sky));
    e->step();
    EXPECT_TRUE(passed) << "it fell through the finger";
    EXPECT_EQ(count("Ptichki", "play:ptichki"), 0);
    EXPECT_FALSE(birds->ujeNajali);

    // A cherry: loose and falling, and the birds sing; a second one while they sing falls too.
    Vec2 was = cherries[0]->transform().position().xy();
    tap(middle(cherries[0]));
    e->step();
    double sang = e->time();
    EXPECT_EQ(cherries[0]->GetComponent<Rigidbody2D>()->bodyType, BodyType::Dynamic);
    ASSERT_NE(cherries[0]->parent(), nullptr);
    EXPECT_EQ(cherries[0]->parent()->name, "Soderjimoe") << "off the tree, into the scene's content";
    // Changing the parent must not move the cherry. The 0.1 leaves room for the little it falls in
    // the frames since the tap.
    EXPECT_LT((cherries[0]->transform().position().xy() - was).length(), 0.1f) << "it keeps its place on screen";
    EXPECT_EQ(count("Ptichki", "play:ptichki"), 1);
    EXPECT_EQ(state("Ptichki"), "on");
    tap(middle(cherries[1]));
    e->step();
    EXPECT_EQ(cherries[1]->GetComponent<Rigidbody2D>()->bodyType, BodyType::Dynamic);
    EXPECT_EQ(count("Ptichki", "play:ptichki"), 1) << "busy birds don't start again";
    EXPECT_EQ(cherries[2]->GetComponent<Rigidbody2D>()->bodyType, BodyType::Kinematic) << "the others still hang";
    e->advance(2);
    for (int i : {0, 1}) EXPECT_LT(cherries[size_t(i)]->transform().position().y, -3.8f) << "lying in the grass";
    EXPECT_GE(count("Vishnya", "oneshot:pop"), 2);

    float song = ClipLength(find("Ptichki")->GetComponent<AudioSource>()->clip);
    // The flag clears when the song ends, and that is measured from the first cherry: the second
    // one must not have made the song longer.
    ASSERT_GT(until([&] { return !birds->ujeNajali; }, 2), 0);
    EXPECT_NEAR(e->time(), sang + song, 0.1);
    tap(middle(cherries[2]));
    e->step();
    EXPECT_EQ(count("Ptichki", "play:ptichki"), 2);
    tap(at("Dalshe"));
    EXPECT_GT(until([&] { return e->activeSceneName() == "9"; }, 1), 0) << "the next button opens scene nine";
}

TEST_P(Sceny, VosemTheRaccoonShowersAndIsDeafUntilDry) {
    open("8");
    auto* enot = find("Enot")->GetComponent<Vosem_Enot>();
    Vec2 raccoon = middle(find("Enot"));
    tap(raccoon);
    double t0 = e->time();
    tap(raccoon);
    e->step();
    EXPECT_EQ(state("Enot"), "dush");
    // Counted from the first tap, the water runs at 0.4 s and has stopped by 3.95 s, yet the
    // raccoon stays deaf until about 5.2 s. The tap at 3.95 falls into that gap and must start
    // nothing.
    e->advanceTo(t0 + 0.4);
    EXPECT_TRUE(enot->dush->isEmitting());
    EXPECT_EQ(count("Enot", "play:dush"), 1);
    e->advanceTo(t0 + 3.95);
    EXPECT_FALSE(enot->dush->isEmitting()) << "the water stops";
    tap(raccoon);
    EXPECT_EQ(count("Enot", "play:dush"), 1);
    ASSERT_GT(until([&] { return !enot->ujeNajali; }, 2), 0);
    EXPECT_NEAR(e->time(), t0 + 5.2, 0.1);
    tap(raccoon);
    // The tap is taken but not heard yet: the count is still 1 here and reaches 2 within the next
    // 0.4 s.
    EXPECT_EQ(count("Enot", "play:dush"), 1) << "the water comes with its animation";
    e->advance(0.4);
    EXPECT_EQ(count("Enot", "play:dush"), 2);
}

TEST_P(Sceny, DevyatNineFishOneAtATimeEachCountedAtTheEndOfItsSwim) {
    open("9");
    auto* c = find("Controller")->GetComponent<DevyatController>();
    std::vector<Object*> fish = all("Ryba");
    ASSERT_EQ(fish.size(), 9u);
    for (size_t i = 1; i < 9; ++i) EXPECT_FALSE(fish[i]->activeInHierarchy()) << "only the first shows";
    Vec3 before = fish[0]->transform().position();
    // Shows first that an untouched fish moves, or the later check that a tapped one stands still
    // would prove nothing.
    e->advance(0.5);
    EXPECT_GT((fish[0]->transform().position() - before).length(), 0.2f) << "it swims";

    double last = 0;
    for (size_t k = 0; k < 9; ++k) {
        ASSERT_GT(until([&] { return fish[k]->activeInHierarchy(); }, 3), 0) << k;
        e->advance(0.2);
        tap(fish[k]->transform().position().xy());
        last = e->time();
        Vec3 stopped = fish[k]->transform().position();
        tap(fish[k]->transform().position().xy());  // fast taps on the fish being placed
        EXPECT_EQ(oneShots("cifra"), upTo(int(k) + 1));
        e->advanceTo(last + 0.9);
        EXPECT_LT((fish[k]->transform().position() - stopped).length(), 1e-3f) << "its swimming paused";
        e->advanceTo(last + 1.8 - 0.05);
        EXPECT_EQ(c->ujePostavili(), int(k)) << "the counter rises at the end";
        // The ninth fish has no successor, and fish[9] would be past the end of the vector.
        if (k + 1 < 9) {
            EXPECT_FALSE(fish[k + 1]->activeInHierarchy());
        }
        e->advanceTo(last + 1.8 + 0.05);
        EXPECT_EQ(c->ujePostavili(), int(k) + 1);
        EXPECT_FALSE(fish[k]->activeSelf()) << "it lies on its shadow now";
        if (k + 1 < 9) {
            EXPECT_TRUE(fish[k + 1]->activeInHierarchy()) << "the next comes only then";
        }
    }
    EXPECT_NEAR(when("Controller", "play:fanfara9"), last + 1.8, 0.05);
    e->advance(3);
    EXPECT_EQ(count("Controller", "play:fanfara9"), 1);
    EXPECT_EQ(count("Controller", "oneshot:puzyri"), 9);
    for (Object* place : c->massivTenRib) EXPECT_NEAR(place->transform().localScale().x, 1, 1e-3);
    // The language picks the way out, so the two runs cover both between them.
    leave(russian());  // by the home button, or by the back key
}

TEST_P(Sceny, DesatTenBeesOneAtATimeThenTheBearCheers) {
    open("10");
    auto* c = find("Controller")->GetComponent<DesatController>();
    std::vector<Object*> bees = all("Pchela");
    ASSERT_EQ(bees.size(), 10u);
    for (size_t i = 1; i < 10; ++i) EXPECT_FALSE(bees[i]->activeInHierarchy());
    double last = 0;
    for (size_t k = 0; k < 10; ++k) {
        ASSERT_GT(until([&] { return bees[k]->activeInHierarchy(); }, 3), 0) << k;
        // Tried once, on the second bee while it is still on its way: the tap must add no number,
        // so the list stays at cifra1.
        if (k == 1) {
            e->step();
            tap(bees[k]->transform().position().xy());
            EXPECT_EQ(oneShots("cifra"), upTo(1)) << "not while it flies in";
        }
        // No tween left on the bee means its flight in is over. Waiting for that avoids writing
        // the flight's length down here.
        ASSERT_GT(until([&] { return !e->tweens().countFor(bees[k]); }, 1), 0) << k;
        EXPECT_LT((bees[k]->transform().position().xy() - c->pchelaPos).length(), 1e-3f) << "it has flown in";
        EXPECT_NEAR(bees[k]->transform().localScale().x, 1, 1e-3);
        tap(bees[k]->transform().position().xy());
        last = e->time();
        tap(bees[k]->transform().position().xy());
        tap(bees[k]->transform().position().xy());
        EXPECT_EQ(oneShots("cifra"), upTo(int(k) + 1));
        // The bees share one name in the log, so the total is compared with k + 1: three taps on
        // this bee add one buzz.
        EXPECT_EQ(count("Pchela", "play:jujjanie"), int(k) + 1) << "it buzzes off once";
        e->advanceTo(last + 1.8 - 0.05);
        EXPECT_EQ(c->ujePostavili(), int(k));
        e->advanceTo(last + 1.8 + 0.05);
        EXPECT_EQ(c->ujePostavili(), int(k) + 1);
        EXPECT_NEAR(c->massivMeda[k]->transform().localScale().x, 1, 0.02) << "its pot has grown";
    }
    EXPECT_NEAR(when("Controller", "play:fanfara10"), last + 1.8, 0.05);
    EXPECT_GT(until([&] { return state("Medved") == "ura"; }, 0.2), 0) << "the bear's hooray";
    e->advance(3);
    EXPECT_EQ(count("Medved", "oneshot:medved_ura"), 1);
    EXPECT_EQ(count("Controller", "play:fanfara10"), 1);
    for (Object* pot : c->massivMeda) EXPECT_NEAR(pot->transform().localScale().x, 1, 1e-3);
    EXPECT_EQ(find("Dalshe"), nullptr) << "the last scene has no next button";

    // Out by the back key: the first exit ever asks to rate the game, in Russian only.
    e->input().keyDown(Key::Back);
    // leave() would not do here: it wants the menu within a second, and in Russian the rate window
    // holds the scene until it is answered.
    e->step();
    e->step();
    if (russian()) {
        EXPECT_EQ(e->activeSceneName(), "10");
        ASSERT_TRUE(testing_support::dialogUp(*e));
        testing_support::tapDialog(*e, false);
    }
    ASSERT_GT(until([&] { return e->activeSceneName() == "glavnaya"; }, 1), 0);
    EXPECT_EQ(e->mainCamera()->transform().position(), Glavnaya::kLowerStop);
}

TEST_P(Sceny, DesatAsksToRateOnTheFirstAndThe21stExitInRussianUntilRated) {
    SettingsStore& st = e->settings();
    // Each exit: into scene ten, out by the home button. True when the rate window came up.
    auto exit = [&](bool first) {
        // Only the first exit registers and starts the scenes. Later ones load scene ten again in
        // the same engine, so the stored exit count carries on.
        if (first) open("10");
        else {
            e->LoadScene("10");
            e->step();
        }
        until([] { return false; }, 0.5);  // the corner buttons' double-tap grace
        tap(at("Domoy"));
        e->step();
        bool window = e->activeSceneName() == "10" && testing_support::dialogUp(*e);
        if (window) testing_support::tapDialog(*e, false);
        EXPECT_GT(until([&] { return e->activeSceneName() == "glavnaya"; }, 1), 0);
        return window;
    };
    EXPECT_EQ(exit(true), russian()) << "the first exit";
    EXPECT_EQ(st.GetInt("kolichestvoMedvedey", -1), 1);
    EXPECT_FALSE(exit(false)) << "the second";
    // Jumps to the 21st exit without playing the ones between. The count before the exit decides:
    // 0 and 20 bring the window, 1 does not.
    st.SetInt("kolichestvoMedvedey", 20);
    EXPECT_EQ(exit(false), russian()) << "the 21st";
    EXPECT_EQ(st.GetInt("kolichestvoMedvedey", -1), 21);
    if (!russian()) return;

    // Rated from the window: the store opens, the scene stays, and no window comes again.
    st.SetInt("kolichestvoMedvedey", 40);
    e->LoadScene("10");
    e->step();
    until([] { return false; }, 0.5);
    tap(at("Domoy"));
    e->step();
    ASSERT_TRUE(testing_support::dialogUp(*e));
    testing_support::tapDialog(*e, true);
    ASSERT_TRUE(testing_support::answerGate(*e));
    EXPECT_EQ(e->openedUrls(), (std::vector<std::string>{app::kStoreAppLink}));
    EXPECT_TRUE(SavedSettingsUtility::GetBool("ujeOcenili", false));
    e->step();
    EXPECT_EQ(e->activeSceneName(), "10");
    st.SetInt("kolichestvoMedvedey", 60);
    // By the count alone 60 would ask again, so it is the rated flag that keeps the window away.
    EXPECT_FALSE(exit(false));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Sceny, ::testing::Values("Russian", "English"));
