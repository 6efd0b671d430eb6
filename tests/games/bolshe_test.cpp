/*
 * Tests the more-or-less game twice over: in a small scene built here, with phrases of known
 * length so that times can be checked closely, and in the real scene played by touches. The
 * fixture registers the scene and phrases first, and start() then sets the number of stars before
 * the scene is built, since the builder reads it from a shared variable. Most tests wait for
 * ujeNajali to turn false, which means that choices are open, call the controller's handlers, and
 * read its counts, the clock and the sound log. The playthroughs judge by what is on the screen
 * instead and send their taps through the input system.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "app/glavnaya.h"
#include "games/bolshe/bolshe_controller.h"
#include "kit/game_kit.h"
#include "kit/sharik.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/localization.h"
#include "platform/physics.h"
#include "program/game.h"
#include "scenes/balloon.h"
#include "scenes/common.h"
#include "tests/games/play.h"
#include "tests/support.h"

using namespace eng;

namespace {

// Phrase lengths the timings below are built on.
constexpr float kVopros = 1.0f, kCifra = 0.5f, kPraise = 0.7f, kRetry = 0.6f;

// Gives the engine short texts and clips of fixed length. It has to run before the scene starts,
// as the first question is spoken soon after.
void definePhrases(Engine& e) {
    Localization& l = e.localization();
    l.define("Russian", "GdeBolshe", "MORE?", nullptr);
    l.define("Russian", "GdeMenshe", "FEWER?", nullptr);
    play::say(e, "GdeBolsheClip", kVopros);
    play::say(e, "GdeMensheClip", kVopros);
    play::gamePhrases(e, kCifra, kPraise, kRetry);
}

// A small more-or-less scene: three backgrounds with their fields, ten places a side on each,
// a question label and a chosen number of stars.
struct IgraSetup {
    int stars = 3;
    int balloonsMade = 0;
};
// Shared with the scene builder, which receives nothing but the scene. The reward code adds to
// balloonsMade as balloons appear, and SetUp resets the whole for each test.
IgraSetup g_setup;

// Sprites with a name and no image. Each is its own object, so comparing pointers is enough to
// tell the kinds apart.
std::vector<SpritePtr> kinds(const std::string& prefix, int n) {
    std::vector<SpritePtr> out;
    for (int k = 0; k < n; ++k) {
        auto sp = std::make_shared<Sprite>();
        sp->name = prefix + std::to_string(k);
        out.push_back(sp);
    }
    return out;
}

// Lays out the objects the controller expects and fills its lists in the order it indexes them:
// background by background, ten places a side.
void buildIgra(Scene& s) {
    scenes::addCamera(s);
    Object* co = s.CreateObject("BolsheController");
    co->AddComponent<AudioSource>();
    auto* c = co->AddComponent<BolsheController>();
    c->moreSprite = kinds("more", 3);
    c->derevoSprite = kinds("derevo", 3);
    c->poleSprite = kinds("pole", 3);
    for (int b = 0; b < 3; ++b) {
        Object* fon = s.CreateObject("Fon" + std::to_string(b));
        Object* pole = s.CreateObject("Pole" + std::to_string(b));
        for (bool lev : {true, false}) {
            Object* g = s.CreateObject(lev ? "Lev" : "Prav", &pole->transform());
            g->transform().setLocalPosition({lev ? -4.f : 4.f, 0, 0});
            g->AddComponent<BoxCollider2D>()->size = {6, 3};
            Transform* t = &g->transform();
            // The handler gets the group that was tapped, as that is the one that swells. The
            // pointers are captured by value, because the loop variables are gone by the time of a
            // tap.
            g->AddComponent<Button>()->onClick.connect([c, t, lev] { lev ? c->NajaliNaLev(t) : c->NajaliNaPrav(t); });
            for (int i = 0; i < 10; ++i) {
                // Two rows of five: slot 7 stands at x = 7 % 5 - 2 = 0 in the lower row. Slots
                // start hidden and the controller shows as many as it needs.
                Object* k = scenes::addSprite(s, "Kartinka", nullptr, {float(i % 5) - 2, i < 5 ? 0.7f : -0.7f, 0}, 5, t);
                k->SetActive(false);
                (lev ? c->levKartinki : c->pravKartinki).push_back(k);
            }
        }
        c->massivFonov.push_back(fon);
        c->massivPoleIgr.push_back(pole);
    }
    Object* text = scenes::addLabel(s, "Vopros", "", {0, 3, 0}, 1, Color::white(), 30);
    text->AddComponent<BoxCollider2D>()->size = {8, 1.5f};
    text->AddComponent<Button>()->onClick.connect([c] { c->NajaliNaText(); });
    c->infText = text->GetComponent<TextLabel>();
    play::addRewards(s, *c, g_setup.stars, 4.5f, g_setup.balloonsMade);
}

// Runs the small scene. SetUp leaves it unstarted so that each test can choose its number of
// stars.
struct Bolshe : ::testing::Test {
    testing_support::TestEngine e;
    BolsheController* c = nullptr;
    double t0 = 0;  // the frame the controller started on

    void SetUp() override {
        Glavnaya::izZadaniya = false;
        g_setup = IgraSetup{};
        game::registerScenes(*e);
        e->registerScene("igra", buildIgra);
        definePhrases(*e);
    }
    // The stars must be set before startWith, since the builder reads them. The log is cleared
    // before the first step, so the sounds counted later are those of the game itself.
    void start(int stars = 3) {
        g_setup.stars = stars;
        e->startWith("igra");
        e->audio().log().clear();
        e->step();
        t0 = e->time();
        c = e->activeScene().Find("BolsheController")->GetComponent<BolsheController>();
    }
    // Waits until a question stands and choices are open. tekFon is negative before the first
    // question, so the wait covers that stretch too, whatever ujeNajali says then. False means the
    // time ran out with choices still shut.
    bool waitReady(double limit = 10, float dt = Engine::kFrameTime) {
        double end = e->time() + limit;
        while ((c->ujeNajali || c->tekFon < 0) && e->time() < end) e->step(dt);
        return !c->ujeNajali;
    }
    // A group of the current field (the first before the first question).
    Transform* group(bool lev) {
        return c->massivPoleIgr[size_t(std::max(c->tekFon, 0))]->transform().find(lev ? "Lev" : "Prav");
    }
    // The group a right choice taps.
    bool rightIsLeft() const { return c->GdeBolshe ? c->levCifra > c->pravCifra : c->levCifra < c->pravCifra; }
    // Calls the handler directly, past the button and the pick, so a tap at a wrong moment reaches
    // the controller's own guard.
    void choose(bool lev) { lev ? c->NajaliNaLev(group(true)) : c->NajaliNaPrav(group(false)); }
    // An empty kind counts the clip however it was played.
    int heard(const std::string& clip, const std::string& kind = "") {
        int n = 0;
        for (auto& ev : e->audio().log())
            if (ev.clip == clip && (kind.empty() || ev.kind == kind)) ++n;
        return n;
    }
    int questionsHeard() { return heard("GdeBolsheClip") + heard("GdeMensheClip"); }
    // Chooses right and waits for the star.
    void win() {
        // The choice must be open, or the tap would be dropped. The wait ends on the frame the
        // star is counted, when the next question is already being set up, so a caller needs
        // waitReady() before choosing again.
        ASSERT_TRUE(waitReady());
        int before = c->schetchik;
        choose(rightIsLeft());
        double end = e->time() + 5;
        while (c->schetchik == before && e->time() < end) e->step();
        ASSERT_EQ(c->schetchik, before + 1);
    }
    // Slots shown now, on either side: active in the scene, counted from slot 0.
    int shown(bool lev) {
        // Goes through all thirty slots of a side. Slots of a hidden background may still be
        // switched on themselves, so being active in the hierarchy is what counts.
        const auto& side = lev ? c->levKartinki : c->pravKartinki;
        int n = 0;
        for (auto& k : side)
            if (k->activeInHierarchy()) ++n;
        return n;
    }
};

}  // namespace

TEST_F(Bolshe, CountsDifferBackgroundsCycleAndOnlyTheFirstSlotsOfTheFieldShow) {
    // One star more than the 90 questions won, so the game does not end inside the loop. Ninety
    // questions take each of the three backgrounds 30 times.
    start(91);
    std::set<int> lefts, rights;
    for (int q = 0; q < 90; ++q) {
        SCOPED_TRACE(q);
        ASSERT_TRUE(waitReady());
        EXPECT_EQ(c->tekFon, q % 3);
        EXPECT_NE(c->levCifra, c->pravCifra);
        EXPECT_GE(std::min(c->levCifra, c->pravCifra), 1);
        EXPECT_LE(std::max(c->levCifra, c->pravCifra), 10);
        lefts.insert(c->levCifra);
        rights.insert(c->pravCifra);
        for (int b = 0; b < 3; ++b) {
            EXPECT_EQ(c->massivFonov[size_t(b)]->activeSelf(), b == c->tekFon);
            EXPECT_EQ(c->massivPoleIgr[size_t(b)]->activeSelf(), b == c->tekFon);
        }
        EXPECT_EQ(shown(true), c->levCifra);
        EXPECT_EQ(shown(false), c->pravCifra);
        // The shown slots are the first ones of this background's ten; each side one kind,
        // the two kinds different, both from this background's set.
        const auto& nabor = c->NaborSpritov(c->tekFon);
        for (int i = 0; i < 10; ++i) {
            // The slots of all backgrounds stand in one list: slot 3 of background 2 is entry 23.
            Object* lev = c->levKartinki[size_t(10 * c->tekFon + i)].get();
            Object* prav = c->pravKartinki[size_t(10 * c->tekFon + i)].get();
            EXPECT_EQ(lev->activeSelf(), i < c->levCifra) << i;
            EXPECT_EQ(prav->activeSelf(), i < c->pravCifra) << i;
            EXPECT_EQ(lev->GetComponent<SpriteRenderer>()->sprite, nabor[0]);
            EXPECT_EQ(prav->GetComponent<SpriteRenderer>()->sprite, nabor[1]);
        }
        EXPECT_NE(nabor[0], nabor[1]);
        // The win comes last, because it starts the next question and replaces everything checked
        // above.
        win();
    }
    // With an even draw, a given count stays away for 90 questions with a chance of 0.9 to the
    // power 90, less than 1 in 10,000, so a missing count points to the draw and not to luck.
    EXPECT_EQ(lefts.size(), 10u) << "every count comes up on the left";
    EXPECT_EQ(rights.size(), 10u) << "and on the right";
}

// Sets the left count by hand and draws the right one against it 50 times. A draw from 1 to 10
// that allowed equal counts would match about 5 times in 50, so a lapse would hardly stay hidden.
TEST_F(Bolshe, TheRightCountIsDrawnAgainUntilItDiffers) {
    start();
    for (int lev = 1; lev <= 10; ++lev) {
        c->levCifra = lev;
        for (int k = 0; k < 50; ++k) {
            c->UstanovitPravuyCifru();
            ASSERT_NE(c->pravCifra, lev);
            ASSERT_GE(c->pravCifra, 1);
            ASSERT_LE(c->pravCifra, 10);
        }
    }
}

TEST_F(Bolshe, FirstQuestionAsksForMoreAndTheKindTurnsOnlyWithANewQuestion) {
    // Five questions are won below, so a sixth star keeps the game running for the last checks.
    start(6);
    ASSERT_TRUE(waitReady());
    EXPECT_TRUE(c->GdeBolshe);
    EXPECT_EQ(c->infText->text, "MORE?");
    EXPECT_EQ(heard("GdeBolsheClip"), 1);
    bool expected = true;
    for (int q = 0; q < 5; ++q) {
        SCOPED_TRACE(q);
        // A wrong choice keeps the question and its kind.
        const int lev = c->levCifra, prav = c->pravCifra;
        // The wrong choice comes first in each round, and the kind, counts and stars must all come
        // through it unchanged.
        choose(!rightIsLeft());
        ASSERT_TRUE(waitReady());
        EXPECT_EQ(c->GdeBolshe, expected);
        EXPECT_EQ(c->levCifra, lev);
        EXPECT_EQ(c->pravCifra, prav);
        EXPECT_EQ(c->schetchik, q);
        win();
        ASSERT_TRUE(waitReady());
        // Turned over after a win and nowhere else, which is the rule under test.
        expected = !expected;
        EXPECT_EQ(c->GdeBolshe, expected);
        EXPECT_EQ(c->infText->text, expected ? "MORE?" : "FEWER?");
    }
    // Six questions were asked, in turn more and fewer, so three of each. A wrong choice does not
    // say the question again, or these would be higher.
    EXPECT_EQ(heard("GdeBolsheClip"), 3);
    EXPECT_EQ(heard("GdeMensheClip"), 3);
}

// The first question: 0.5 s, then the pictures pop up, the left ones 0.05 s apart, the right
// ones from 0.3 s; choices are open 0.3 s after the set-up began, and not before.
TEST_F(Bolshe, SetUpTimesAndTapsBeforeTheQuestionStandsAreDropped) {
    start();
    // Steps of 2 ms, well below the 10 and 20 ms allowed in the checks, so the frame length does
    // not blur the measured times.
    const float dt = 0.002f;
    // Holds the first time each picture was seen larger than nothing, with -1 for not yet.
    std::vector<double> levUp(10, -1), pravUp(10, -1);
    double open = -1;
    // Two seconds cover the longest case: ten on a side, where the last right picture comes at 0.5
    // + 0.3 + 0.45 + 0.45 = 1.7 s.
    while (e->time() < t0 + 2) {
        if (c->ujeNajali) {
            c->NajaliNaLev(group(true));  // dropped while the question is being set up
            c->NajaliNaPrav(group(false));
            c->NajaliNaText();
        } else if (open < 0) {
            open = e->time();
        }
        e->step(dt);
        // No background is chosen before the first question. Once it is, it is background 0, so
        // slots 0 to 9 are the ones to watch.
        if (c->tekFon < 0) continue;
        for (int i = 0; i < 10; ++i) {
            if (levUp[size_t(i)] < 0 && c->levKartinki[size_t(i)]->transform().localScale().x > 0) levUp[size_t(i)] = e->time();
            if (pravUp[size_t(i)] < 0 && c->pravKartinki[size_t(i)]->transform().localScale().x > 0) pravUp[size_t(i)] = e->time();
        }
    }
    ASSERT_EQ(c->tekFon, 0);
    // 0.5 s of waiting and then 0.3 s of set-up.
    EXPECT_NEAR(open - t0, 0.8, 0.01);
    int spoken = 0;
    // A choice begins with its number being spoken, so silence from all ten number clips shows
    // that none of the early taps got through.
    for (int n = 1; n <= 10; ++n) spoken += heard("cifra" + std::to_string(n));
    EXPECT_EQ(spoken, 0) << "no choice was judged";
    EXPECT_EQ(questionsHeard(), 1) << "nor a question replaced";
    const double setUp = t0 + 0.5;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        if (i < c->levCifra) {
            // Picture 4 on the left, for example, comes 0.2 s after the set-up began.
            EXPECT_NEAR(levUp[size_t(i)] - setUp, 0.05 * i, 0.02);
            EXPECT_EQ(c->levKartinki[size_t(i)]->transform().localScale(), (Vec3{1, 1, 0}));
        }
        if (i < c->pravCifra) {
            // Both sides are filled in one pass, so where the left also has a picture i its delay
            // is added to the right one's. For i = 4 that gives 0.3 + 0.2 + 0.2 = 0.7 s if the
            // left shows five or more, and 0.5 s if it shows fewer.
            double delay = 0.3 + 0.05 * i + (i < c->levCifra ? 0.05 * i : 0);
            EXPECT_NEAR(pravUp[size_t(i)] - setUp, delay, 0.02);
            EXPECT_EQ(c->pravKartinki[size_t(i)]->transform().localScale(), (Vec3{1, 1, 0}));
        }
    }
}

// Follows one wrong and then one right choice along the clock. With the phrases used here, the
// number takes 0.5 s and the pause 0.2 s, so the verdict is due at 0.7 s.
TEST_F(Bolshe, AChoiceIsSpokenJudgedAndAWrongOneMayBeFollowedByTheOther) {
    start();
    ASSERT_TRUE(waitReady());
    const bool rightLeft = rightIsLeft();
    Transform* wrong = group(!rightLeft);
    // The counts are noted before choosing, since they name the number clips to listen for.
    const int wrongCount = rightLeft ? c->pravCifra : c->levCifra;
    const int rightCount = rightLeft ? c->levCifra : c->pravCifra;
    double t = e->time();
    choose(!rightLeft);
    choose(rightLeft);  // shut out while the first is judged
    e->advanceTo(t + 0.4);
    EXPECT_NEAR(wrong->localScale().x, 1.1f, 0.02f) << "the tapped group swells";
    EXPECT_EQ(heard("cifra" + std::to_string(wrongCount)), 1);
    // The second tap's number is not heard, so that tap was dropped and not queued.
    EXPECT_EQ(heard("cifra" + std::to_string(rightCount)), 0);
    int retries = 0;
    // Just before the verdict is due, and then just after it, which pins the moment to within 0.03
    // s either way.
    e->advanceTo(t + kCifra + 0.2 - 0.03);
    for (auto& r : RetryClips()) retries += heard(r);
    EXPECT_EQ(retries, 0) << "the number and a pause of 0.2 s first";
    e->advanceTo(t + kCifra + 0.2 + 0.03);
    // Adds to the sum above, which was checked to be zero, so the result is the number of retry
    // phrases so far, from whichever clip was picked.
    for (auto& r : RetryClips()) retries += heard(r);
    EXPECT_EQ(retries, 1);
    // Choices stay shut while the retry phrase plays. It lasts 0.6 s from 0.7 s, so they open
    // again at 1.3 s.
    EXPECT_TRUE(c->ujeNajali);
    e->advanceTo(t + kCifra + 0.2 + kRetry + 0.03);
    EXPECT_FALSE(c->ujeNajali);
    EXPECT_EQ(wrong->localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(c->schetchik, 0);

    // The other group is judged afresh and is right.
    t = e->time();
    choose(rightLeft);
    // The right choice keeps the same rhythm: the praise starts at 0.7 s, and the star waits until
    // it has been said, at 1.4 s.
    e->advanceTo(t + kCifra + 0.2 + 0.03);
    int praises = 0;
    for (auto& p : PraiseClips()) praises += heard(p);
    EXPECT_EQ(praises, 1);
    EXPECT_EQ(c->schetchik, 0);
    e->advanceTo(t + kCifra + 0.2 + kPraise + 0.03);
    EXPECT_EQ(c->schetchik, 1);
    EXPECT_EQ(heard("magic"), 1);
    EXPECT_EQ(c->tekFon, 1) << "the next question on the next background, at once";
    EXPECT_TRUE(c->ujeNajali);
    // Long enough for the star to grow to full size and for the next question's 0.3 s of set-up to
    // pass.
    e->advance(0.6);
    EXPECT_FLOAT_EQ(c->zvezdochki[0]->localScale().x, 1);
    EXPECT_FALSE(c->ujeNajali);
}

// A child tapping the question again and again: the same question is said again, never
// talked over by itself, and the pictures, the counts and the text stay.
TEST_F(Bolshe, TappingTheQuestionSaysItAgainOnlyOnceItHasBeenSaid) {
    start(5);
    ASSERT_TRUE(waitReady());
    e->advance(1.5);  // every picture up
    const int lev = c->levCifra, prav = c->pravCifra, fon = c->tekFon;
    const bool bolshe = c->GdeBolshe;
    const std::string asked = bolshe ? "GdeBolsheClip" : "GdeMensheClip";
    // 480 frames, about eight seconds at 60 frames a second, with a tap on each. The phrase lasts
    // 1 s, so it should be said about once a second however often the plate is tapped.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        c->NajaliNaText();
        e->step();
    }
    std::vector<double> starts;
    for (auto& ev : e->audio().log()) {
        if (ev.clip == "GdeBolsheClip" || ev.clip == "GdeMensheClip") {
            starts.push_back(ev.t);
            EXPECT_EQ(ev.clip, asked) << "the same question, again";
        }
    }
    ASSERT_GE(starts.size(), 5u) << "said again once each time it had been said";
    // Two starts closer together than the phrase is long would mean it was talked over. The tiny
    // allowance is for rounding.
    for (size_t i = 1; i < starts.size(); ++i) EXPECT_GE(starts[i] - starts[i - 1], kVopros - 1e-6) << i;
    EXPECT_EQ(c->schetchik, 0);
    EXPECT_EQ(c->GdeBolshe, bolshe);
    EXPECT_EQ(c->tekFon, fon);
    EXPECT_EQ(c->levCifra, lev);
    EXPECT_EQ(c->pravCifra, prav);
    EXPECT_EQ(shown(true), lev);
    EXPECT_EQ(shown(false), prav);
    EXPECT_FALSE(c->ujeNajali) << "choices stay open";
    e->advance(1);
    EXPECT_EQ(c->infText->text, bolshe ? "MORE?" : "FEWER?");
    EXPECT_EQ(c->infText->transform().localScale(), (Vec3{1, 1, 1})) << "the swell has settled";

    // While a choice is judged the question is not said again.
    choose(!rightIsLeft());
    // The number of sayings before the choice. The log is counted again afterwards and must give
    // the same, since the tap came while the choice was being judged.
    const size_t before = starts.size();
    c->NajaliNaText();
    e->advance(0.1);
    size_t now = 0;
    for (auto& ev : e->audio().log()) now += ev.clip == "GdeBolsheClip" || ev.clip == "GdeMensheClip";
    EXPECT_EQ(now, before);
    EXPECT_EQ(c->tekFon, fon);
}

TEST_F(Bolshe, AfterTheLastStarChoicesAndTheQuestionAreShutAndTheBackKeyStillWorks) {
    // Two stars, so that two wins end the game and bring the balloons.
    start(2);
    win();
    win();
    EXPECT_EQ(heard("yee"), 1);
    e->advance(2);
    // Taken after the end, so any later question would show as a difference.
    const int questions = questionsHeard();
    const int fon = c->tekFon;
    for (int k = 0; k < 5; ++k) {
        choose(true);
        choose(false);
        c->NajaliNaText();
        e->advance(0.5);
    }
    // The numbers spoken give away an accepted choice: two come from the wins, and the ten taps
    // after the end must add none.
    int spoken = 0;
    for (int n = 1; n <= 10; ++n) spoken += heard("cifra" + std::to_string(n));
    EXPECT_EQ(spoken, 2) << "one per won question";
    EXPECT_EQ(questionsHeard(), questions);
    EXPECT_EQ(c->tekFon, fon);
    EXPECT_EQ(c->schetchik, 2);
    // About 4.5 s have passed since the last star, and at some 0.3 s a balloon that is around 15,
    // so more than 10 leaves room for chance.
    EXPECT_GT(g_setup.balloonsMade, 10);
    e->input().keyDown(Key::Back);
    // The change of scene may take a few frames, and the loop leaves as soon as it has happened.
    for (int i = 0; i < 5 && e->activeSceneName() != "glavnaya"; ++i) e->step();
    ASSERT_EQ(e->activeSceneName(), "glavnaya");
    EXPECT_TRUE(Glavnaya::izZadaniya);
    EXPECT_EQ(e->mainCamera()->transform().position(), Glavnaya::kUpperStop);
}

TEST_F(Bolshe, BalloonsComeAboutEveryPointThreeSeconds) {
    start();
    e->step();
    // Starts the balloons directly, without playing a game first. The ending sound belongs to the
    // same coroutine, which is why it is expected below.
    c->StartCoroutine(c->PokazatShariki());
    e->advance(240);
    // 240 s at 0.3 s on average: 800 balloons; the spread of the mean is about 1 %.
    EXPECT_NEAR(240.0 / g_setup.balloonsMade, 0.3, 0.012);
    EXPECT_EQ(heard("yee"), 1);
}

// ---- the real scene, played through the input system ----

namespace {

// Starts the real scene by its name. A constructor cannot end the test, so the outcome is kept in
// started and c for the test to check before it goes on.
struct Game {
    testing_support::TestEngine e{true};
    BolsheController* c = nullptr;
    explicit Game(int w = 1280, int h = 720) {
        Glavnaya::izZadaniya = false;
        e->setScreenSize(w, h);
        game::registerScenes(*e);
        started = game::start(*e, "bolshe");
        e->step();
        if (Object* o = e->activeScene().Find("BolsheController")) c = o->GetComponent<BolsheController>();
    }
    // Its initial value is set before the constructor's body runs, so the result stored there is
    // not overwritten.
    bool started = false;
    Camera& cam() { return *e->mainCamera(); }
    // Press and lift go through the input system in one frame, so the pick and the buttons decide
    // what is hit. Something lying over the target would take the tap.
    void tap(Vec3 world) {
        Vec2 p = cam().WorldToScreenPoint(world);
        e->input().pointerDown(p);
        e->input().pointerUp(p);
        e->step();
    }
    // Tests a single point against the camera's view, edges excluded. Callers pass centres, so a
    // picture may still stick out a little.
    bool inView(Vec3 p) {
        Rect v = cam().viewRect();
        return p.x > v.x && p.x < v.x + v.width && p.y > v.y && p.y < v.y + v.height;
    }
    // The pictures a child sees in a group: shown, with a picture, in view, at full size.
    int count(Object* group) {
        // A picture still growing is left out, so the group must have settled before it is
        // counted.
        int n = 0;
        for (Object* k : group->children())
            if (k->activeInHierarchy() && k->GetComponent<SpriteRenderer>()->sprite && inView(k->transform().position()) &&
                k->transform().localScale().x == 1.f)
                ++n;
        return n;
    }
    // The field on show, or null while none is, which callers have to allow for before the first
    // question.
    Object* field() {
        for (const char* name : {"PoleMore", "PoleDerevo", "PolePole"})
            if (Object* o = e->activeScene().Find(name); o && o->activeInHierarchy()) return o;
        return nullptr;
    }
};

}  // namespace

// Played as a child plays it: wait for the pictures, count both groups, read the question,
// tap the right group (now and then the wrong one first, or the question to hear it again);
// then burst a balloon and go home.
TEST(BolshePlaythrough, EveryStarThenABalloonThenHome) {
    Game g;
    ASSERT_TRUE(g.started);
    ASSERT_NE(g.c, nullptr);
    Object* vopros = g.e->activeScene().Find("Vopros");
    ASSERT_NE(vopros, nullptr);
    auto* text = g.c->infText.get();
    // The test reads the question as a child does, by its text, so the two texts must exist and
    // differ.
    const std::string more = g.e->localization().text("GdeBolshe");
    const std::string fewer = g.e->localization().text("GdeMenshe");
    ASSERT_FALSE(more.empty());
    ASSERT_NE(more, fewer);
    const size_t stars = g.c->zvezdochki.size();
    ASSERT_GE(stars, 3u);
    std::set<std::string> fields;
    bool askedAgain = false;
    for (size_t star = 0; star < stars; ++star) {
        SCOPED_TRACE(star);
        Object* lev = nullptr;
        Object* prav = nullptr;
        // Tells whether the question is ready to be read, and on the way sets lev and prav to its
        // groups. Choices open before the last pictures have grown, so the scales are checked as
        // well as the flag.
        auto settled = [&] {
            Object* f = g.field();
            if (!f || g.c->ujeNajali) return false;
            lev = &f->transform().find("Lev")->object();
            prav = &f->transform().find("Prav")->object();
            for (Object* k : lev->children())
                if (k->activeInHierarchy() && k->transform().localScale().x != 1.f) return false;
            for (Object* k : prav->children())
                if (k->activeInHierarchy() && k->transform().localScale().x != 1.f) return false;
            return true;
        };
        // Waits up to 600 frames, about ten seconds, and the assertion after it also makes sure
        // that both groups are set.
        for (int i = 0; i < 600 && !settled(); ++i) g.e->step();
        ASSERT_TRUE(settled());
        fields.insert(g.field()->name);
        if (star == 1 && !askedAgain) {
            // The question said again at a tap on its plate, once it has been said.
            askedAgain = true;
            g.e->advance(1.5);
            const int fon = g.c->tekFon;
            // Events before this index are older, so a match after it must come from the tap.
            const size_t said = g.e->audio().log().size();
            g.tap(vopros->transform().position());
            EXPECT_EQ(g.c->tekFon, fon);
            bool again = false;
            for (size_t i = said; i < g.e->audio().log().size(); ++i)
                again |= g.e->audio().log()[i].clip == (text->text == more ? "GdeBolsheClip" : "GdeMensheClip");
            EXPECT_TRUE(again);
            // No star was won in this round. Stepping back cancels the loop's own step, so star 1
            // is played again, and askedAgain keeps this branch from being taken twice.
            --star;
            continue;
        }
        // Counted from the pictures on the screen and not from the controller's numbers, so a
        // picture missing or out of view would lead to a wrong answer here.
        const int nLev = g.count(lev), nPrav = g.count(prav);
        ASSERT_NE(nLev, nPrav);
        ASSERT_TRUE(text->text == more || text->text == fewer) << text->text;
        const bool wantMore = text->text == more;
        const bool leftRight = wantMore ? nLev > nPrav : nLev < nPrav;
        // Stars 2, 5, 8 and so on. At least three stars were asserted, so this happens at least
        // once.
        if (star % 3 == 2) {
            // The wrong group first: it is judged, and then the other is.
            g.tap((leftRight ? prav : lev)->transform().position());
            EXPECT_TRUE(g.c->ujeNajali);
            for (int i = 0; i < 600 && g.c->ujeNajali; ++i) g.e->step();
            ASSERT_FALSE(g.c->ujeNajali);
            EXPECT_EQ(g.c->schetchik, int(star));
        }
        g.tap((leftRight ? lev : prav)->transform().position());
        EXPECT_TRUE(g.c->ujeNajali);
        for (int i = 0; i < 600 && g.c->schetchik == int(star); ++i) g.e->step();
        ASSERT_EQ(g.c->schetchik, int(star) + 1);
    }
    EXPECT_EQ(fields.size(), 3u) << "every background came";

    // The touch circle need not be centred on the balloon's origin, so its offset is taken to
    // world space. A tap on the origin might miss.
    auto centreOf = [](Object* o) {
        Vec2 p = o->transform().worldMatrix().apply(o->GetComponent<CircleCollider2D>()->offset);
        return Vec3{p.x, p.y, 0};
    };
    Object* balloon = nullptr;
    for (int i = 0; i < 600 && !balloon; ++i) {
        g.e->step();
        // Looks for a balloon that a finger could really reach: risen above -2, its centre in
        // view, and nothing in front of it there. If several fit, the last one found is taken.
        for (Object* o : g.e->activeScene().allObjects())
            if (o->GetComponent<Sharik>() && o->transform().position().y > -2 && g.inView(centreOf(o)) &&
                g.e->pickObject(g.cam().WorldToScreenPoint(centreOf(o))) == o)
                balloon = o;
    }
    ASSERT_NE(balloon, nullptr);
    for (auto* z : g.c->zvezdochki) EXPECT_FLOAT_EQ(z->localScale().x, 1) << "every star lit";
    // Kept before the tap, because the balloon is destroyed by it and the pointer may not be used
    // afterwards. The id can still be looked up.
    std::uint64_t id = balloon->id();
    g.tap(centreOf(balloon));
    EXPECT_EQ(g.e->findObject(id), nullptr) << "burst";

    Object* home = g.e->activeScene().Find("Home");
    ASSERT_NE(home, nullptr);
    g.tap(home->transform().position());
    for (int i = 0; i < 30 && g.e->activeSceneName() != "glavnaya"; ++i) g.e->step();
    EXPECT_EQ(g.e->activeSceneName(), "glavnaya");
    EXPECT_TRUE(Glavnaya::izZadaniya);
}

// A child hammering a group (one side for a while, then the other) and now and then the
// question, from the first frame: one choice is judged at a time, and no question wins two
// stars.
TEST(BolshePlaythrough, HammeringAGroupAndTheQuestionNeverLightsTwoStarsForOneQuestion) {
    Game g;
    ASSERT_NE(g.c, nullptr);
    Object* vopros = g.e->activeScene().Find("Vopros");
    std::vector<int> questionOfStar;
    // A running number for the question on the screen. It goes up when the background or the kind
    // changes, and a new question changes both.
    int question = 0;
    int lastFon = g.c->tekFon, lastStars = 0;
    bool lastKind = g.c->GdeBolshe;
    for (int frame = 0; frame < 60 * 40 && g.c->schetchik < 3; ++frame) {
        // Comes before the star check, since a star and the next question arrive in the same
        // frame. Stars are thus noted under the following question's number, evenly for all, and
        // two for one question would still give the same number twice.
        if (g.c->tekFon != lastFon || g.c->GdeBolshe != lastKind) {
            ++question;
            lastFon = g.c->tekFon;
            lastKind = g.c->GdeBolshe;
        }
        if (g.c->schetchik != lastStars) {
            questionOfStar.push_back(question);
            lastStars = g.c->schetchik;
        }
        Object* f = g.field();
        // Every seventh frame taps the question and the others tap a group: left for frames 0 to
        // 239, right for 240 to 479, and so on. Whichever side is right, its turn comes within a
        // few seconds.
        if (frame % 7 == 0) g.tap(vopros->transform().position());
        else if (f) g.tap(f->transform().find((frame / 240) % 2 ? "Prav" : "Lev")->position());
        else g.e->step();
    }
    ASSERT_EQ(g.c->schetchik, 3);
    // A repeated number vanishes in the set, so equal sizes mean that no question gave two stars.
    std::set<int> distinct(questionOfStar.begin(), questionOfStar.end());
    EXPECT_EQ(distinct.size(), questionOfStar.size()) << "one star per question at most";
    std::vector<double> starts;
    for (auto& ev : g.e->audio().log())
        if (ev.clip == "GdeBolsheClip" || ev.clip == "GdeMensheClip") starts.push_back(ev.t);
    auto clip = g.e->localization().clip("GdeBolsheClip");
    ASSERT_TRUE(clip);
    // Either question may come before the other, so the shorter of the two clips is the least gap
    // that can be asked for.
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_GE(starts[i] - starts[i - 1], std::min(clip->length(), g.e->localization().clip("GdeMensheClip")->length()) - 1e-3)
            << "question " << i << " talked over the one before";
}
