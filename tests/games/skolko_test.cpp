/*
 * Runs the how-many game's controller through whole questions and checks what a player would see
 * and hear. Most tests use a small scene built from g_setup: the fixture resets it, start() fills
 * it in before the scene loads, and waitReady(), button() and win() then carry a question from
 * set-up to lit star. Time moves only when a test steps the engine, so the phrase lengths and the
 * controller's own delays add up to exact moments that can be checked. The playthrough tests start
 * the game's registered scene instead and act through simulated touches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "program/game.h"
#include "app/glavnaya.h"
#include "games/skolko/skolko_controller.h"
#include "games/skolko/skolko_otvet.h"
#include "kit/game_kit.h"
#include "kit/sharik.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/localization.h"
#include "platform/physics.h"
#include "scenes/balloon.h"
#include "scenes/common.h"
#include "tests/games/play.h"
#include "tests/support.h"

using namespace eng;

namespace {

// Phrase lengths the timings below are built on.
constexpr float kSkolko = 0.4f, kCifra = 0.5f, kPraise = 0.7f, kRetry = 0.6f;

// Has to run before the scene starts. The tests add these lengths up to find when a colour changes
// or a star lights, so a new length here moves every such moment.
void definePhrases(Engine& e) {
    play::say(e, "skolko", kSkolko);
    play::gamePhrases(e, kCifra, kPraise, kRetry);
}

// A small how-many scene: the parts the controller needs, with a chosen number of buttons
// and stars.
struct IgraSetup {
    // The scene builder takes no arguments beyond the scene, so a test passes its choices through
    // this global. It must be filled before the scene loads; later changes to buttons or stars do
    // not alter a scene that already stands.
    int buttons = 5;
    int stars = 3;
    // Goes the other way: the rewards set-up receives it and the balloon tests read it back as the
    // number made so far.
    int balloonsMade = 0;
};
IgraSetup g_setup;

void buildIgra(Scene& s) {
    scenes::addCamera(s);
    Object* co = s.CreateObject("SkolkoController");
    co->AddComponent<AudioSource>();
    auto* c = co->AddComponent<SkolkoController>();
    // Twelve kinds for ten counts, so a pass of ten questions can give each question its own
    // picture and still leave two over.
    for (int k = 0; k < 12; ++k) {
        auto sp = std::make_shared<Sprite>();
        sp->name = "kind" + std::to_string(k);
        c->massivSpritov.push_back(sp);
    }
    Object* parent = s.CreateObject("Kartinki");
    // All ten slots wait above the view at y = 7. A question with fewer pictures leaves the rest
    // there, and the layout test relies on this exact spot.
    for (int i = 0; i < 10; ++i)
        c->massivKartinok.push_back(scenes::addSprite(s, "Kartinka", nullptr, {0, 7, 0}, 5, &parent->transform()));
    for (int i = 0; i < g_setup.buttons; ++i) {
        // Buttons wait below the view at y = -7 and are 1.6 apart: the first stands at -7.2 and a
        // tenth at 9 * 1.6 - 7.2 = 7.2, so a full row is centred. With fewer buttons the row
        // simply ends earlier on the right.
        Object* b = scenes::addSprite(s, "Otvet", nullptr, {float(i) * 1.6f - 7.2f, -7, 0}, 10);
        b->AddComponent<BoxCollider2D>()->size = {1.5f, 1.5f};
        scenes::addLabel(s, "Cifra", "", {0, 0, 0}, 1, Color::white(), 11, &b->transform());
        auto* o = b->AddComponent<Skolko_Otvet>();
        // The handler holds plain pointers to the controller and the answer. Both belong to the
        // same scene as the button, so they must not be kept beyond it.
        b->AddComponent<Button>()->onClick.connect([c, o] { c->NajliNaCifru(o); });
        c->massivOtvetov.push_back(o);
        c->massivCvetov.push_back(Color{float(i) / 10.f, 0.5f, 1, 1});
    }
    play::addRewards(s, *c, g_setup.stars, 4, g_setup.balloonsMade);
}

struct Skolko : ::testing::Test {
    testing_support::TestEngine e;
    SkolkoController* c = nullptr;

    // Both globals outlive a test, so they are put back first; otherwise the menu flag or the
    // button count of one test would leak into the next.
    void SetUp() override {
        Glavnaya::izZadaniya = false;
        g_setup = IgraSetup{};
        game::registerScenes(*e);
        e->registerScene("igra", buildIgra);
        definePhrases(*e);
    }
    // The order matters. The sizes must be set before the scene is built, and the log is cleared
    // before the first step so that heard() counts from the first frame of play. The controller is
    // looked up afresh because a second start() in one test builds a new scene and leaves the old
    // pointer dangling.
    void start(int buttons = 5, int stars = 3) {
        g_setup.buttons = buttons;
        g_setup.stars = stars;
        e->startWith("igra");
        e->audio().log().clear();
        e->step();
        c = e->activeScene().Find("SkolkoController")->GetComponent<SkolkoController>();
    }
    // The next question is on screen: its buttons stand at -3 and taps are accepted.
    bool ready() const {
        // Before the first question tekIndex is negative and there is no count to compare, so this
        // test has to come before anything that asks about one.
        if (c->ujeNajali || c->tekIndex < 0) return false;
        // A button counts as standing only when it is at exactly -3 and no tween is left on it.
        // The position alone would not do, since a running tween could still move or scale it.
        for (auto* b : c->massivOtvetov)
            if (b->transform().position().y != -3.f || e.engine->tweens().countFor(&b->object())) return false;
        return true;
    }
    // Gives up after the limit instead of hanging the run, and returns false so that the caller
    // can assert. A smaller dt makes the moment of readiness more precise at the cost of more
    // frames.
    bool waitReady(double limit = 10, float dt = Engine::kFrameTime) {
        double end = e->time() + limit;
        while (!ready() && e->time() < end) e->step(dt);
        return ready();
    }
    // Finds the first button whose match with the current count equals the wish. Gives nullptr
    // when there is none, as button(false) does in a scene with a single button, and means
    // something only once a question has been set up.
    Skolko_Otvet* button(bool right) {
        for (auto* b : c->massivOtvetov)
            if ((b->tekCifra() == c->tekCount()) == right) return b;
        return nullptr;
    }
    // Counts every log entry that names the clip since start() cleared the log, so the results add
    // up over the rounds of a test.
    int heard(const std::string& clip) {
        int n = 0;
        for (auto& ev : e->audio().log())
            if (ev.clip == clip) ++n;
        return n;
    }
    // Answers right and waits for the star step.
    void win() {
        // A failed ASSERT leaves only this helper, not the test that called it, so a caller's loop
        // goes on after a failure here.
        ASSERT_TRUE(waitReady());
        int before = c->schetchik;
        c->NajliNaCifru(button(true));
        // The star step comes 0.5 + 0.7 + 0.5 = 1.7 s after the tap with the phrase lengths above,
        // so five seconds is ample and ends the wait if the star never comes.
        double end = e->time() + 5;
        while (c->schetchik == before && e->time() < end) e->step();
        ASSERT_EQ(c->schetchik, before + 1);
    }
    Vec3 pos(int slot) { return c->massivKartinok[size_t(slot)]->transform().position(); }
};

}  // namespace

// Up to five pictures share one centred row at y = 0.5, 2.6 apart. From six on, the first five
// move up to y = 1.5 and the rest fill a second row from the left, so the sixth stands at (-5.2,
// -0.8) and not in the middle.
TEST_F(Skolko, LayoutsAndSetUpTimes) {
    struct Case {
        int count;
        std::vector<Vec2> places;
    } cases[] = {
        {1, {{0, 0.5f}}},
        {4, {{-3.9f, 0.5f}, {-1.3f, 0.5f}, {1.3f, 0.5f}, {3.9f, 0.5f}}},
        {5, {{-5.2f, 0.5f}, {-2.6f, 0.5f}, {0, 0.5f}, {2.6f, 0.5f}, {5.2f, 0.5f}}},
        {6, {{-5.2f, 1.5f}, {-2.6f, 1.5f}, {0, 1.5f}, {2.6f, 1.5f}, {5.2f, 1.5f}, {-5.2f, -0.8f}}},
        {10, {{-5.2f, 1.5f}, {-2.6f, 1.5f}, {0, 1.5f}, {2.6f, 1.5f}, {5.2f, 1.5f},
              {-5.2f, -0.8f}, {-2.6f, -0.8f}, {0, -0.8f}, {2.6f, -0.8f}, {5.2f, -0.8f}}},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.count);
        start();
        double t0 = e->time();  // the first question's set-up started on this frame
        // Replaces the drawn count while the set-up has only just begun, so the pictures laid out
        // afterwards follow the case and not the shuffle. It may leave the same count twice in the
        // array, which does not matter for a single question.
        c->massivCifr[size_t(c->tekIndex)] = k.count;
        // Fine frames, so that each wait overshoots by at most a millisecond.
        ASSERT_TRUE(waitReady(10, 0.001f));
        // 0.5 s, then (0.3 - 0.01 i) s a picture and (0.3 - 0.02 i) s a button.
        double expected = 0.5;
        // For four pictures this is 0.5 + (0.3 + 0.29 + 0.28 + 0.27) = 1.64 s, and the five
        // buttons add 0.3 + 0.28 + 0.26 + 0.24 + 0.22 = 1.3 s, so the question stands after 2.94
        // s.
        for (int i = 0; i < k.count; ++i) expected += 0.3 - 0.01 * i;
        for (int i = 0; i < 5; ++i) expected += 0.3 - 0.02 * i;
        // The longest case has 1 + 10 + 5 = 16 waits, so overshoots of a millisecond each come to
        // 16 ms and stay within the tolerance.
        EXPECT_NEAR(e->time() - t0, expected, 0.02);
        for (int i = 0; i < 10; ++i) {
            Vec3 p = pos(i);
            if (i < k.count) {
                EXPECT_NEAR(p.x, k.places[size_t(i)].x, 1e-4f) << i;
                EXPECT_NEAR(p.y, k.places[size_t(i)].y, 1e-4f) << i;
                EXPECT_EQ(c->massivKartinok[size_t(i)]->GetComponent<SpriteRenderer>()->sprite,
                          c->massivSpritov[size_t(c->tekIndex)]);
            } else {
                EXPECT_EQ(p, (Vec3{0, 7, 0})) << i;
            }
        }
        EXPECT_EQ(heard("skolko"), 1);
    }
}

// Forty questions are four passes over the counts, enough to make the case where the right number
// has to be brought in from outside the first entries come up many times.
TEST_F(Skolko, RightNumberOnExactlyOneButtonAndNoTwoAlike) {
    for (int buttons : {1, 5, 10}) {
        SCOPED_TRACE(buttons);
        start(buttons, 40);
        int leftOut = 0;
        for (int q = 0; q < 40; ++q) {
            ASSERT_TRUE(waitReady());
            int count = c->tekCount();
            std::set<int> shown;
            int right = 0;
            for (auto* b : c->massivOtvetov) {
                EXPECT_GE(b->tekCifra(), 1);
                EXPECT_LE(b->tekCifra(), 10);
                EXPECT_EQ(b->cifraText->text, std::to_string(b->tekCifra()));
                shown.insert(b->tekCifra());
                if (b->tekCifra() == count) ++right;
            }
            EXPECT_EQ(right, 1);
            // A set drops repeats, so equal sizes mean that no two buttons show the same number.
            EXPECT_EQ(shown.size(), c->massivOtvetov.size());
            // Looks only at the first entries of the pool, one for each button. When the count is
            // not among them, a plain copy of those entries onto the buttons would leave no right
            // answer; leftOut shows how often the test really met that case.
            auto pool = c->massivCifr2.begin();
            if (std::find(pool, pool + buttons, count) == pool + buttons) ++leftOut;
            // The last question is not answered, so 39 of the 40 stars are lit and the end of the
            // game never begins.
            if (q < 39) win();
        }
        // The pool's first entries miss the count 9 times in 10 with one button, half the
        // time with five, never with ten.
        int least = buttons == 1 ? 20 : buttons == 5 ? 5 : 0;
        // With one button about 36 of 40 questions are expected to miss and with five about 20.
        // The limits of 20 and 5 lie far below, so an unlucky shuffle does not fail the test.
        EXPECT_GE(leftOut, least);
        if (buttons == 10) {
            EXPECT_EQ(leftOut, 0);
        }
    }
}

TEST_F(Skolko, SecondTapWhileJudgingIsIgnoredAndAWrongButtonIsJudgedAgainFromTheStart) {
    start();
    ASSERT_TRUE(waitReady());
    Skolko_Otvet* wrong = button(false);
    Skolko_Otvet* right = button(true);
    const Color yellow{1, 235.f / 255.f, 4.f / 255.f, 1};
    // The second round starts from whatever state the first one left. It repeats every check, so a
    // colour, scale or lock that was not restored shows up there.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        double t0 = e->time();
        c->NajliNaCifru(wrong);
        EXPECT_TRUE(c->ujeNajali);
        EXPECT_EQ(wrong->textColor(), yellow);
        c->NajliNaCifru(right);  // shut out
        e->step();
        EXPECT_EQ(right->textColor(), Color::white());
        // The log runs on through both rounds, so the wrong number has been spoken once after the
        // first and twice after the second.
        EXPECT_EQ(heard("cifra" + std::to_string(wrong->tekCifra())), round);
        EXPECT_EQ(heard("cifra" + std::to_string(right->tekCifra())), 0);
        // Shrinks to 0.9 and back in 0.4 s.
        e->advanceTo(t0 + 0.2);
        EXPECT_NEAR(wrong->transform().localScale().x, 0.9f, 0.02f);
        // Looks 0.03 s to either side of the end of the number clip: still yellow at 0.47 s, red
        // at 0.53 s. The margin leaves room for the frame on which the wait ends.
        e->advanceTo(t0 + kCifra - 0.03);
        EXPECT_EQ(wrong->textColor(), yellow);
        e->advanceTo(t0 + kCifra + 0.03);
        EXPECT_EQ(wrong->textColor(), (Color{1, 0, 0, 1}));
        EXPECT_TRUE(c->ujeNajali);
        c->NajliNaCifru(right);  // still shut out during the retry clip
        e->advanceTo(t0 + kCifra + kRetry + 0.03);
        EXPECT_EQ(wrong->textColor(), Color::white());
        EXPECT_FALSE(c->ujeNajali);
        EXPECT_EQ(wrong->transform().localScale(), (Vec3{1, 1, 1}));
        EXPECT_EQ(c->schetchik, 0);
    }
    int retries = 0;
    // Adds up all the retry clips, so the result does not depend on which one was picked in each
    // round.
    for (auto& r : RetryClips()) retries += heard(r);
    EXPECT_EQ(retries, 2);
    EXPECT_EQ(heard("cifra" + std::to_string(right->tekCifra())), 0);
}

// Judging a wrong answer waits twice, for the number and then for the retry phrase, and each wait
// is capped at kMaxClipWait. Half a second before twice the cap the game must still be shut; half
// a second after it, open again.
TEST_F(Skolko, AnOverlongClipHoldsTheGameNoLongerThanTheLongestWait) {
    // Clips of ten minutes, as a damaged file could give: the game answers again all the same.
    auto endless = AudioClip::silent("endless", 600);
    for (int n = 1; n <= 10; ++n) e->localization().define("Russian", SpokenNumberName(n), "", endless);
    for (auto& r : RetryClips()) e->localization().define("Russian", r, "", endless);
    // The long clips are defined after the fixture's short ones and before the scene starts, so
    // they are the ones the controller plays.
    start();
    ASSERT_TRUE(waitReady());
    double t0 = e->time();
    c->NajliNaCifru(button(false));
    e->advance(2 * kMaxClipWait - 0.5, 0.1f);
    EXPECT_TRUE(c->ujeNajali);
    e->advance(1.0, 0.1f);
    EXPECT_FALSE(c->ujeNajali) << "still judging after " << e->time() - t0 << " s";
}

TEST_F(Skolko, RightAnswerPraisesSendsEverythingAwayAndLightsAStar) {
    start();
    ASSERT_TRUE(waitReady());
    int count = c->tekCount();
    Skolko_Otvet* right = button(true);
    double t0 = e->time();
    c->NajliNaCifru(right);
    e->advanceTo(t0 + kCifra + 0.03);
    EXPECT_EQ(right->textColor(), (Color{0, 1, 0, 1}));
    // Number and praise together take 0.5 + 0.7 = 1.2 s. The later moments are counted from here:
    // everything is away and the star counted 0.5 s on, and the star has grown to full size 1 s
    // on.
    double out = t0 + kCifra + kPraise;
    e->advanceTo(out + 0.03);
    EXPECT_EQ(right->textColor(), Color::white());
    e->advanceTo(out + 0.5 + 0.03);
    for (auto* b : c->massivOtvetov) EXPECT_FLOAT_EQ(b->transform().position().y, -7);
    // Checks all ten slots, so the ones this question used must return to the same height as those
    // that never left it.
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(pos(i).y, 7) << i;
    EXPECT_EQ(c->schetchik, 1);
    EXPECT_EQ(heard("magic"), 1);
    EXPECT_TRUE(c->ujeNajali) << "shut out until the next question is set up";
    e->advanceTo(out + 1.0 + 0.03);
    EXPECT_FLOAT_EQ(c->zvezdochki[0]->localScale().x, 1);
    EXPECT_FLOAT_EQ(c->zvezdochki[1]->localScale().x, 0.3f);
    ASSERT_TRUE(waitReady());
    EXPECT_EQ(c->tekIndex, 1);
    EXPECT_NE(c->tekCount(), count) << "one pass asks each count once";
}

TEST_F(Skolko, AfterTheLastStarButtonsStayDownTapsDoNothingAndTheBackKeyStillWorks) {
    start(5, 2);
    win();
    win();
    EXPECT_EQ(heard("yee"), 1);
    e->advance(3);
    for (auto* b : c->massivOtvetov) {
        EXPECT_FLOAT_EQ(b->transform().position().y, -7);
        // Tries each button in two ways: a direct call, which does not depend on where the button
        // is, and a touch at its place below the view, which goes through the input system.
        c->NajliNaCifru(b);
        Vec2 screen = e->mainCamera()->WorldToScreenPoint(b->transform().position());
        e->input().pointerDown(screen);
        e->input().pointerUp(screen);
    }
    int spoken = 0;
    for (int n = 1; n <= 10; ++n) spoken += heard("cifra" + std::to_string(n));
    e->advance(2);
    int after = 0;
    for (int n = 1; n <= 10; ++n) after += heard("cifra" + std::to_string(n));
    EXPECT_EQ(after, spoken);
    EXPECT_EQ(c->schetchik, 2);
    // At least five seconds have passed since the last star. At about 0.45 s a balloon that makes
    // eleven or so, which leaves a wide margin above five.
    EXPECT_GT(g_setup.balloonsMade, 5);
    EXPECT_EQ(heard("yee"), 1);
    // Back to the menu in the middle of the balloons.
    e->input().keyDown(Key::Back);
    e->step();
    EXPECT_TRUE(Glavnaya::izZadaniya);
    // The scene does not have to change on the frame of the key press, so a few more frames are
    // allowed before the name is checked.
    for (int i = 0; i < 5 && e->activeSceneName() != "glavnaya"; ++i) e->step();
    ASSERT_EQ(e->activeSceneName(), "glavnaya");
    EXPECT_EQ(e->mainCamera()->transform().position(), Glavnaya::kUpperStop);
}

TEST_F(Skolko, TheEleventhQuestionBeginsANewShuffledPass) {
    // Twelve stars, so the ten wins of the first pass do not end the game and an eleventh question
    // follows.
    start(5, 12);
    // Both orders are copied now because the controller later shuffles the same arrays in place; a
    // reference would only compare the new order with itself.
    std::vector<int> firstOrder = c->massivCifr;
    auto firstKinds = c->massivSpritov;
    std::set<int> counts;
    std::set<const Sprite*> kinds;
    for (int q = 0; q < 10; ++q) {
        ASSERT_TRUE(waitReady());
        EXPECT_EQ(c->tekIndex, q);
        counts.insert(c->tekCount());
        // Slot 0 is in use whatever the count, since the smallest count is 1, so it shows the
        // picture kind of every question.
        kinds.insert(c->massivKartinok[0]->GetComponent<SpriteRenderer>()->sprite.get());
        win();
    }
    EXPECT_EQ(counts.size(), 10u) << "every count once in a pass";
    EXPECT_EQ(kinds.size(), 10u) << "a different picture kind for each question of a pass";
    ASSERT_TRUE(waitReady());
    EXPECT_EQ(c->tekIndex, 0);
    EXPECT_NE(c->massivCifr, firstOrder);
    EXPECT_NE(c->massivSpritov, firstKinds);
    // Sorting a copy shows that the new pass is a rearrangement of 1 to 10, with nothing lost or
    // repeated, and leaves the controller's order alone for the check below.
    std::vector<int> sorted = c->massivCifr;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(c->massivKartinok[0]->GetComponent<SpriteRenderer>()->sprite, c->massivSpritov[0]);
}

TEST_F(Skolko, BalloonsComeAboutEveryPointFourFiveSeconds) {
    start();
    e->step();
    // Starts the balloons directly, without winning first, so the 300 s measure nothing else.
    c->StartCoroutine(c->PokazatShariki());
    e->advance(300);
    // 300 s at 0.45 s on average: 667 balloons; the spread of the mean is under 1 %.
    EXPECT_NEAR(300.0 / g_setup.balloonsMade, 0.45, 0.015);
    EXPECT_EQ(heard("yee"), 1);
    int live = 0;
    for (Object* o : e->activeScene().allObjects())
        if (o->GetComponent<Sharik>()) {
            ++live;
            EXPECT_LE(std::fabs(o->transform().position().x), c->shirina + 1e-4f);
        }
    // Ten seconds of life at one balloon every 0.45 s leaves about 22 in the scene at a time, so
    // 17 to 28 are accepted.
    EXPECT_NEAR(live, 10 / 0.45, 6) << "each lives 10 s";
}

// The whole game as a child plays it: count the pictures on screen, tap the plate with that
// number, ten times; then burst a balloon and go back to the menu.
TEST(SkolkoPlaythrough, WinEveryStarBurstABalloonAndGoBack) {
    Glavnaya::izZadaniya = false;
    testing_support::TestEngine e(true);
    e->setScreenSize(1280, 720);
    game::registerScenes(*e);
    ASSERT_TRUE(game::start(*e, "skolko"));
    e->step();
    auto* c = e->activeScene().Find("SkolkoController")->GetComponent<SkolkoController>();
    ASSERT_NE(c, nullptr);
    Camera* cam = e->mainCamera();
    play::Child child{*e};
    auto tap = [&](Vec3 world) { child.tap(world); };
    // Strict comparisons: a point exactly on the edge of the view counts as outside.
    auto inView = [&](Vec3 p) {
        Rect v = cam->viewRect();
        return p.x > v.x && p.x < v.x + v.width && p.y > v.y && p.y < v.y + v.height;
    };
    const size_t stars = c->zvezdochki.size();
    ASSERT_GE(stars, 1u);
    std::vector<Object*> plates;
    for (auto* b : c->massivOtvetov) plates.push_back(&b->object());
    for (size_t star = 0; star < stars; ++star) {
        SCOPED_TRACE(star);
        // Wait until the plates stand still in view.
        auto settled = [&] {
            for (Object* p : plates)
                if (!inView(p->transform().position()) || e->tweens().countFor(p)) return false;
            return !c->ujeNajali;
        };
        for (int i = 0; i < 600 && !settled(); ++i) e->step();
        ASSERT_TRUE(settled());
        // Counts only what can be seen: a slot needs a sprite and a place inside the view, so the
        // ones parked above it are left out. The answer is then looked up by the text on the
        // plates, not by the controller's count, so a wrong label or a misplaced picture fails the
        // test.
        int pictures = 0;
        for (Object* slot : c->massivKartinok)
            if (slot->GetComponent<SpriteRenderer>()->sprite && inView(slot->transform().position())) ++pictures;
        Object* answer = nullptr;
        for (Object* p : plates)
            if (p->GetComponentInChildren<TextLabel>()->text == std::to_string(pictures)) answer = p;
        ASSERT_NE(answer, nullptr) << pictures << " pictures and no plate says so";
        tap(answer->transform().position());
        EXPECT_TRUE(c->ujeNajali);
        for (int i = 0; i < 600 && c->schetchik == int(star); ++i) e->step();
        ASSERT_EQ(c->schetchik, int(star) + 1);
    }

    // Balloons rise into view; tap one that no other balloon covers, on its round part.
    auto centreOf = [](Object* o) {
        auto* hit = o->GetComponent<CircleCollider2D>();
        Vec2 c = o->transform().worldMatrix().apply(hit->offset);
        return Vec3{c.x, c.y, 0};
    };
    Object* balloon = nullptr;
    // Several balloons may qualify on one frame, and the last one found is kept. It is tapped
    // without another step, so the place that was checked is still right.
    for (int i = 0; i < 600 && !balloon; ++i) {
        e->step();
        for (Object* o : e->activeScene().allObjects())
            if (o->GetComponent<Sharik>() && o->transform().position().y > -2 && inView(centreOf(o)) &&
                e->pickObject(cam->WorldToScreenPoint(centreOf(o))) == o)
                balloon = o;
    }
    ASSERT_NE(balloon, nullptr);
    for (auto* z : c->zvezdochki) EXPECT_FLOAT_EQ(z->localScale().x, 1) << "every star lit";
    // The id and the explosion are taken before the tap, because the burst destroys the balloon
    // and its pointer may not be followed afterwards. The id can still be looked up, and finding
    // nothing proves that the balloon is gone.
    std::uint64_t id = balloon->id();
    Object* boom = balloon->GetComponent<Sharik>()->explosion.get();
    tap(centreOf(balloon));
    EXPECT_EQ(e->findObject(id), nullptr) << "burst";
    EXPECT_TRUE(boom->activeSelf());

    e->input().keyDown(Key::Back);
    for (int i = 0; i < 5 && e->activeSceneName() != "glavnaya"; ++i) e->step();
    EXPECT_EQ(e->activeSceneName(), "glavnaya");
    EXPECT_TRUE(Glavnaya::izZadaniya);
    EXPECT_EQ(e->mainCamera()->transform().position(), Glavnaya::kUpperStop);
}

// A child hammering the right plate from the first frame: taps while the first question is
// being set up and while the answer is judged count once.
TEST(SkolkoPlaythrough, ATapEveryFrameOnTheRightPlateLightsOneStarAndAsksOneNewQuestion) {
    Glavnaya::izZadaniya = false;
    testing_support::TestEngine e(true);
    e->setScreenSize(1280, 720);
    game::registerScenes(*e);
    ASSERT_TRUE(game::start(*e, "skolko"));
    e->step();
    auto* c = e->activeScene().Find("SkolkoController")->GetComponent<SkolkoController>();
    ASSERT_NE(c, nullptr);
    Camera* cam = e->mainCamera();
    int firstQuestion = -1, questions = 0, lastIndex = c->tekIndex;
    // Twelve seconds at 60 frames a second is the limit; the loop normally ends on the frame the
    // first star is counted, and the tapping ends with it.
    for (int frame = 0; frame < 60 * 12 && c->schetchik == 0; ++frame) {
        if (c->tekIndex != lastIndex) {
            ++questions;
            lastIndex = c->tekIndex;
        }
        // Remembers only the first question's number, so the taps keep going to the plate that was
        // right then, wherever it is on its way up or down.
        if (firstQuestion < 0 && c->tekIndex >= 0) firstQuestion = c->tekCount();
        for (auto* b : c->massivOtvetov)
            if (firstQuestion > 0 && b->tekCifra() == firstQuestion) {
                Vec2 p = cam->WorldToScreenPoint(b->transform().position());
                e->input().pointerDown(p);
                e->input().pointerUp(p);
            }
        e->step();
    }
    ASSERT_EQ(c->schetchik, 1);
    // The second question stands.
    for (int frame = 0; frame < 600 && c->ujeNajali; ++frame) e->step();
    ASSERT_FALSE(c->ujeNajali);
    EXPECT_EQ(c->schetchik, 1);
    EXPECT_EQ(c->tekIndex, 1) << "one new question";
    // Every picture of the new question shows one kind.
    eng::SpritePtr kind;
    // The first picture sets the kind and the others must match it. A picture left over from the
    // first question would differ.
    for (int i = 0; i < c->tekCount(); ++i) {
        auto* sr = c->massivKartinok[size_t(i)]->GetComponent<SpriteRenderer>();
        if (!kind) kind = sr->sprite;
        EXPECT_EQ(sr->sprite, kind);
    }
}
