// The bus game on a small scene of its own, and one playthrough of the real scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "program/game.h"
#include "app/glavnaya.h"
#include "games/avtobus/avtobus.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/physics.h"
#include "platform/tween.h"
#include "scenes/common.h"
#include "tests/games/play.h"
#include "tests/support.h"

using namespace eng;

namespace {

constexpr float kPraise = 1.2f;  // every praise clip's length here
// Counts the calls of the balloon factory below. It outlives each test's scene, so SetUp has to
// zero it.
int g_balloons = 0;

// Where the animal with number n sits relative to its window. The place differs for each number,
// as n = 3 gives (0.15, -0.56, 0), so an offset taken from the wrong entry would show in the seat
// test.
Vec3 offsetFor(int n) { return {0.05f * float(n), -0.5f - 0.02f * float(n), 0}; }

// The scene: a bus with six windows, six animals, three stars, a counting balloon.
void buildBus(Scene& s) {
    scenes::addCamera(s);
    Object* bus = s.CreateObject("Avtobus");
    auto* motor = bus->AddComponent<AudioSource>();
    // The clips are silent and have just a name and a length. Tests find them in the sound log by
    // that name, so renaming one here breaks the matching checks.
    motor->clip = AudioClip::silent("motor", 1.f);
    motor->loop = true;
    motor->playOnAwake = true;
    auto* anim = bus->AddComponent<Animator>();
    anim->addState({"run", 1, true, nullptr});
    anim->addState({"stop", 1, true, nullptr});
    anim->addTransition("run", "run");
    anim->addTransition("stop", "stop");

    Object* c = s.CreateObject("Controller");
    c->AddComponent<AudioSource>();
    auto* ac = c->AddComponent<AutobusController>();
    ac->autobus = &bus->transform();
    ac->busAus = motor;
    ac->avtobusAnim = anim;
    ac->popClip = AudioClip::silent("pop", 0.1f);
    ac->magicClip = AudioClip::silent("magic", 0.5f);
    ac->yeeClip = AudioClip::silent("yee", 0.5f);
    // The controller calls this for each balloon it wants; counting here includes balloons that
    // may have left the scene since.
    ac->sharik = [](Scene& sc) {
        ++g_balloons;
        return sc.CreateObject("Sharik");
    };
    // Numbers start at 1 and lists at 0, so what belongs to n lies at n - 1: number 3 has its
    // sprite, its colour (0.3, 0.5, 0.7) and its offset at index 2. The values change with n, so a
    // mix-up is noticed.
    for (int n = 1; n <= 10; ++n) {
        auto pic = std::make_shared<Sprite>();
        pic->name = "zver" + std::to_string(n);
        pic->size = {1.f, 1.f + 0.04f * float(n)};
        pic->pivot = {0.5f, 0};
        ac->massivSpritov.push_back(pic);
        ac->massivCvetov.push_back({0.1f * float(n), 0.5f, 1 - 0.1f * float(n), 1});
        ac->massivOffset.push_back(offsetFor(n));
    }
    for (int j = 0; j < 6; ++j) {
        Object* w = s.CreateObject("Okno", &bus->transform());
        // Centres run from -4 to 4 in steps of 1.6. The colliders are 1.4 wide, which leaves a gap
        // of 0.2, so a drop point never lies in two windows.
        w->transform().setLocalPosition({-4.f + 1.6f * float(j), 0.1f, 0});
        w->AddComponent<SpriteMask>()->size = {1.2f, 1.4f};
        w->AddComponent<BoxCollider2D>()->size = {1.4f, 1.6f};
        auto* okno = w->AddComponent<Avtobus_Okno>();
        okno->AC = ac;
        // Windows, circles and labels are pushed in the same pass, so this index finds a window's
        // own circle and label. Reordering one list alone would break the match.
        okno->oknoIndex = j;
        // The circle hangs on the window and the label on the circle, so both ride with the bus,
        // and the label grows with the circle's pulse.
        Object* krug = scenes::addSprite(s, "Krug", nullptr, {0, 1.3f, 0}, 7, &w->transform());
        Object* text = scenes::addLabel(s, "Cifra", "", {0, 0, 0}, 0.6f, Color::white(), 8, &krug->transform());
        ac->massivOkon.push_back(okno);
        ac->massivKrugov.push_back(krug->GetComponent<SpriteRenderer>());
        ac->massivTextovCifr.push_back(text->GetComponent<TextLabel>());
    }
    for (int i = 0; i < 6; ++i) {
        // The row runs from x = -5 to 5 in steps of 2. The controller is the parent, and each new
        // round is expected to bring the animals back under it.
        Object* a = scenes::addSprite(s, "Jivotnoe" + std::to_string(i + 1), nullptr,
                                      {-5.f + 2.f * float(i), -3.5f, 0}, 5, &c->transform());
        a->AddComponent<BoxCollider2D>();
        a->AddComponent<AudioSource>()->clip = AudioClip::silent("oi", 0.3f);
        ac->massivJivotnix.push_back(a->AddComponent<Autobus_Jivotnoe>());
    }
    for (int k = 0; k < 3; ++k) {
        Object* z = s.CreateObject("Zvezda");
        z->transform().setPosition({float(k) - 1, 4.4f, 0});
        // Stars begin at 0.3 and grow to 1 when earned, so a star's scale tells whether it has
        // been given.
        z->transform().setLocalScale({0.3f, 0.3f, 1});
        ac->zvezdochki.push_back(&z->transform());
    }
}

// Playing the game the way a child does: finding windows by what they show.
struct Player : play::Child {
    AutobusController* ac() {
        // The controller's object has one name in the real scene and another in the small one, so
        // both are tried. The result is null when neither exists.
        Object* o = e.activeScene().Find("AutobusController");
        if (!o) o = e.activeScene().Find("Controller");
        return o ? o->GetComponent<AutobusController>() : nullptr;
    }
    bool allUp() {
        // The controller fills this list itself, so an entry may still be null early on. A
        // finished pop-up ends at exactly (1, 1, 0), z included, while a seated animal at 0.9 does
        // not count as up.
        for (Transform* t : ac()->massivTransformJivotnix)
            if (!t || t->localScale() != Vec3{1, 1, 0}) return false;
        return true;
    }
    // The window whose label shows `n`.
    Avtobus_Okno* windowShowing(int n) {
        auto* c = ac();
        // Goes by the text on the label and not by the window's own number, so a label left
        // unchanged after a shuffle would send the animal to the wrong window. Null means that no
        // label shows n.
        for (size_t j = 0; j < c->massivTextovCifr.size(); ++j)
            if (c->massivTextovCifr[j]->text == std::to_string(n)) return c->massivOkon[j];
        return nullptr;
    }
    void seat(Autobus_Jivotnoe& a) {
        Avtobus_Okno* w = windowShowing(a.tekCifra);
        // A failed ASSERT leaves just this helper and the calling test runs on, so tests that
        // depend on the seating check its outcome themselves.
        ASSERT_NE(w, nullptr);
        drag(grip(a), w->transform().position());
    }
    // One whole round: wait for the six animals, seat them in the scene's order.
    void playRound() {
        // The count stays at 6 for a while after a finished round. Waiting for 0 as well as for
        // the animals keeps a new round from starting on the old one's state.
        ASSERT_TRUE(until([&] { return ac()->pravOtvetov == 0 && allUp(); }));
        for (Transform* t : ac()->massivTransformJivotnix) {
            seat(*t->object().GetComponent<Autobus_Jivotnoe>());
            e.advance(0.3);
        }
        // Checked 0.3 s after the last seat, before the controller clears the count for the next
        // round.
        ASSERT_EQ(ac()->pravOtvetov, 6);
    }
};

// The engine has to be declared before the player, which is built from a reference to it. Inside
// the fixture "play" is the member, while "play::" still names the namespace, because lookup
// before "::" skips variables.
struct BusGame : ::testing::Test {
    testing_support::TestEngine e;
    Player play{*e};

    void SetUp() override {
        // Both of these are static and keep their values from one test to the next, so they are
        // reset before the scene starts.
        g_balloons = 0;
        Glavnaya::izZadaniya = false;
        // The phrases must be in place before startWith, as the scene speaks start_clip in its
        // opening.
        play::gamePhrases(*e, 0.6f, kPraise);
        play::say(*e, "start_clip", 2.f);
        // The real scenes are registered too, because the Back key at the end of a game leads to
        // one of them.
        game::registerScenes(*e);
        e->registerScene("bus", buildBus);
        e->startWith("bus");
    }
    AutobusController& ac() { return *play.ac(); }
    Transform& bus() { return *ac().autobus; }
    float halfWidth() { return e->mainCamera()->halfWidth(); }
    Autobus_Jivotnoe* animalWith(int n) {
        for (auto* a : ac().massivJivotnix)
            if (a->tekCifra == n) return a;
        return nullptr;
    }
};

using play::isPraise;

}  // namespace

TEST_F(BusGame, BusDrivesInStopsAndTheAnimalsPopUpOneByOne) {
    e->step();
    double t0 = e->time();
    ASSERT_EQ(play.sounds("start_clip").size(), 1u);
    // The bus starts 5 units beyond the left edge, tilted by 15 degrees. The tolerances allow for
    // the movement made in the first frame.
    EXPECT_NEAR(bus().position().x, -5 - halfWidth(), 0.05f);
    EXPECT_NEAR(bus().eulerAngles().z, 15, 0.5f);
    // The drive in takes 3 s; the extra 0.05 s covers a few frames, after which the bus must stand
    // upright in its place.
    e->advanceTo(t0 + 3.05);
    EXPECT_NEAR(bus().position().x, 0, 1e-4f);
    EXPECT_NEAR(bus().position().y, 1.88f, 1e-4f);
    EXPECT_NEAR(bus().eulerAngles().z, 0, 1e-3f);
    ASSERT_TRUE(play.until([&] { return play.allUp(); }, 4));
    auto pops = play.sounds("pop");
    ASSERT_EQ(pops.size(), 6u);
    // The first pop comes at 3.5 s and the rest every 0.4 s, so the sixth is due at 5.5 s. The
    // motor pauses together with the first.
    for (size_t i = 0; i < pops.size(); ++i) EXPECT_NEAR(pops[i].t - t0, 3.5 + 0.4 * double(i), 0.02) << i;
    auto paused = play.sounds("motor", "pause");
    ASSERT_EQ(paused.size(), 1u);
    EXPECT_NEAR(paused[0].t - t0, 3.5, 0.02);
    EXPECT_EQ(play.sounds("motor", "play").size(), 1u) << "the engine plays from the scene's opening";
    EXPECT_EQ(ac().avtobusAnim->currentState(), "stop");
}

TEST_F(BusGame, EveryRoundShowsSixNumbersWithTheirColoursAndAnimalsAndStartsEmpty) {
    for (int round = 0; round < 3; ++round) {
        // After a played round the bus is off to the right; waiting until it is beyond the left
        // edge makes sure the next round has begun.
        ASSERT_TRUE(play.until([&] { return bus().position().x < -halfWidth(); }));
        EXPECT_NEAR(bus().position().y, 0, 0.05f) << "every round the bus comes in from the left";
        ASSERT_TRUE(play.until([&] { return play.allUp(); }));
        std::set<int> windows, animals;
        for (int j = 0; j < 6; ++j) {
            Avtobus_Okno* w = ac().massivOkon[size_t(j)];
            int n = w->tecCifra;
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 10);
            EXPECT_FALSE(w->droped);
            EXPECT_EQ(ac().massivTextovCifr[size_t(j)]->text, std::to_string(n));
            // The circle takes the colour that belongs to the number, at n - 1, whichever window
            // the number landed in.
            EXPECT_EQ(ac().massivKrugov[size_t(j)]->color, ac().massivCvetov[size_t(n - 1)]);
            windows.insert(n);
        }
        for (Autobus_Jivotnoe* a : ac().massivJivotnix) {
            animals.insert(a->tekCifra);
            // In the round before, each animal was a child of its window, clipped by the mask and
            // marked as dropped. All of that has to be undone before the next shuffle.
            EXPECT_EQ(a->object().parent(), &ac().object()) << "no animal stays in the bus";
            EXPECT_EQ(a->sr->maskInteraction, MaskInteraction::None);
            EXPECT_EQ(a->sr->sprite, ac().massivSpritov[size_t(a->tekCifra - 1)]);
            EXPECT_FALSE(a->droped);
            EXPECT_EQ(a->transform().localPosition(), (Vec3{a->startPos.x, a->startPos.y, 0}));
        }
        EXPECT_EQ(windows.size(), 6u);
        // Both sets hold six different numbers and are equal, so each animal has exactly one
        // window and no window is left over.
        EXPECT_EQ(animals, windows);
        play.playRound();
    }
}

TEST_F(BusGame, WrongOrTakenWindowSendsTheAnimalBackWithItsSound) {
    ASSERT_TRUE(play.until([&] { return play.allUp(); }));
    Autobus_Jivotnoe& a = *ac().massivJivotnix[0];
    Autobus_Jivotnoe& b = *ac().massivJivotnix[1];
    // This window shows b's number, so it is free but wrong for a. Later b takes it, and the same
    // window serves for the second refusal.
    Avtobus_Okno* other = play.windowShowing(b.tekCifra);
    play.drag(play.grip(a), other->transform().position());
    double released = e->time();
    EXPECT_FALSE(a.droped);
    EXPECT_FALSE(other->droped);
    EXPECT_EQ(play.sounds("oi", "play").size(), 1u);
    // The way back takes 0.6 s. Until then the animal keeps order 50, above the others; one frame
    // later it has order 5 again and stands exactly at its start.
    e->advanceTo(released + 0.55);
    EXPECT_EQ(a.sr->sortingOrder, 50);
    e->advanceTo(released + 0.6 + Engine::kFrameTime);
    EXPECT_EQ(a.sr->sortingOrder, 5);
    EXPECT_EQ(a.transform().localPosition(), (Vec3{a.startPos.x, a.startPos.y, 0}));

    // A window that has its animal refuses even one that carries its number.
    play.seat(b);
    ASSERT_TRUE(other->droped);
    // With the numbers made equal, the only reason left to refuse is that the window is already
    // taken.
    a.tekCifra = b.tekCifra;
    play.drag(play.grip(a), other->transform().position());
    EXPECT_FALSE(a.droped);
    EXPECT_EQ(play.sounds("oi", "play").size(), 2u);
    EXPECT_EQ(ac().pravOtvetov, 1);
    // The sound comes from the animal that was refused, not from the one sitting in the window.
    EXPECT_EQ(play.sounds("oi", "play").back().source, a.object().name);
}

TEST_F(BusGame, SeatedAnimalSitsInItsWindowClippedPulsesTheCircleAndRidesOff) {
    ASSERT_TRUE(play.until([&] { return play.allUp(); }));
    Autobus_Jivotnoe& a = *ac().massivJivotnix[2];
    int n = a.tekCifra;
    Avtobus_Okno* w = play.windowShowing(n);
    Transform& krug = ac().massivKrugov[size_t(w->oknoIndex)]->transform();
    play.seat(a);
    double seated = e->time();
    EXPECT_TRUE(w->droped);
    ASSERT_EQ(play.sounds("cifra" + std::to_string(n)).size(), 1u);
    EXPECT_EQ(play.sounds("oi", "play").size(), 0u);
    e->advanceTo(seated + 0.5);
    // The circle swells to 1.2 in half a second and is back at 1 after a full one. The extra frame
    // lets the last update land.
    EXPECT_NEAR(krug.localScale().x, 1.2f, 0.01f);
    e->advanceTo(seated + 1.0 + Engine::kFrameTime);
    EXPECT_NEAR(krug.localScale().x, 1.f, 1e-4f);

    // The seat is the window's place plus the offset for the animal's number, which is not the
    // point where it was let go.
    Vec3 seat = w->transform().position() + offsetFor(n);
    EXPECT_NEAR((a.transform().position() - seat).length(), 0, 1e-4f);
    EXPECT_EQ(a.transform().localScale(), (Vec3{0.9f, 0.9f, 0}));
    EXPECT_EQ(a.sr->maskInteraction, MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(a.sr->sortingOrder, 5);
    EXPECT_EQ(a.object().parent(), &w->object());
    // Kept to compare after the ride: the local place must not change, however far the bus has
    // gone.
    Vec3 inWindow = a.transform().localPosition();

    for (Autobus_Jivotnoe* other : ac().massivJivotnix)
        if (!other->droped) play.seat(*other);
    // The bus ends its drive 5 units beyond the right edge, so 4.5 catches it near the end, before
    // a new round puts it back on the left.
    ASSERT_TRUE(play.until([&] { return bus().position().x > halfWidth() + 4.5f; }, 10));
    EXPECT_LT(bus().position().y, 0.2f);
    // Adding 360 before the remainder gives one form for both ways of writing the angle: -15 and
    // 345 each come out as 345, which is below 347.
    EXPECT_LT(std::fmod(bus().eulerAngles().z + 360.f, 360.f), 347.f);
    EXPECT_EQ(a.object().parent(), &w->object());
    EXPECT_LT((a.transform().localPosition() - inWindow).length(), 1e-4f) << "still in its seat, far to the right";
}

TEST_F(BusGame, SixthSeatIsSpokenThenPraiseThenStarAndTheBusLeaves) {
    ASSERT_TRUE(play.until([&] { return play.allUp(); }));
    auto& animals = ac().massivJivotnix;
    for (int i = 0; i < 5; ++i) play.seat(*animals[size_t(i)]);
    EXPECT_EQ(ac().pravOtvetov, 5);
    play.seat(*animals[5]);
    double sixth = e->time();
    std::string last = "cifra" + std::to_string(animals[5]->tekCifra);
    auto spoken = play.sounds(last);
    ASSERT_FALSE(spoken.empty());
    EXPECT_NEAR(spoken.back().t, sixth, 1e-6);

    // The praise starts 0.5 s after the sixth seat and lasts 1.2 s, so at 1.8 s both it and the
    // magic sound are in the log and can be measured from there.
    e->advanceTo(sixth + 0.5 + kPraise + 0.1);
    std::vector<SoundEvent> praise;
    for (auto& ev : e->audio().log())
        if (ev.kind == "oneshot" && isPraise(ev.clip)) praise.push_back(ev);
    ASSERT_EQ(praise.size(), 1u);
    // Waits end on a frame, so a sound may come up to one frame late. The small addition absorbs
    // rounding.
    EXPECT_NEAR(praise[0].t - sixth, 0.5, Engine::kFrameTime + 1e-6);
    auto magic = play.sounds("magic");
    ASSERT_EQ(magic.size(), 1u);
    EXPECT_NEAR(magic[0].t - praise[0].t, kPraise, Engine::kFrameTime + 1e-6);
    auto resumed = play.sounds("motor", "resume");
    ASSERT_EQ(resumed.size(), 1u);
    // The motor resumes at the very moment of the magic sound, while the bus itself stands for
    // another half second.
    EXPECT_NEAR(resumed[0].t, magic[0].t, 1e-6);
    EXPECT_EQ(ac().schetchik, 1);

    e->advanceTo(magic[0].t + 0.45);
    EXPECT_EQ(ac().avtobusAnim->currentState(), "run");
    EXPECT_NEAR(bus().position().x, 0, 1e-4f) << "the bus waits half a second";
    e->advanceTo(magic[0].t + 0.5 + Engine::kFrameTime);
    // The first star has reached full size 0.5 s after the magic sound, and the second is
    // untouched: one round earns one star.
    EXPECT_NEAR(ac().zvezdochki[0]->localScale().x, 1.f, 1e-4f);
    EXPECT_NEAR(ac().zvezdochki[1]->localScale().x, 0.3f, 1e-4f);
    e->advanceTo(magic[0].t + 2.0);
    EXPECT_GT(bus().position().x, 1.f);
}

TEST_F(BusGame, ThreeStarsThreeRoundsThenTheBusIsGoneForGoodAndBalloonsRise) {
    for (int round = 0; round < 3; ++round) play.playRound();
    // The reward sound comes after the last praise and star, and the times below are counted from
    // it.
    ASSERT_TRUE(play.until([&] { return !play.sounds("yee").empty(); }, 12));
    double reward = play.sounds("yee")[0].t;
    EXPECT_EQ(ac().schetchik, 3);
    for (Transform* z : ac().zvezdochki) EXPECT_NEAR(z->localScale().x, 1.f, 1e-4f);
    EXPECT_EQ(play.sounds("magic").size(), 3u);
    // Three rounds of six animals make 18 pops. The same figure 10 s later shows that no further
    // round began.
    EXPECT_EQ(play.sounds("pop").size(), 18u);

    e->advanceTo(reward + 10);
    // After the last round the bus stays where its drive ended, level and with the motor stopped,
    // and does not return to the left.
    EXPECT_NEAR(bus().position().x, halfWidth() + 5, 1e-4f);
    EXPECT_NEAR(bus().position().y, 0, 1e-4f);
    EXPECT_FALSE(ac().busAus->isPlaying());
    EXPECT_EQ(play.sounds("motor", "stop").size(), 1u);
    EXPECT_EQ(ac().avtobusAnim->currentState(), "stop");
    EXPECT_EQ(play.sounds("yee").size(), 1u);
    EXPECT_EQ(play.sounds("pop").size(), 18u) << "no fourth round";
    // One balloon every 0.2 to 0.4 s.
    EXPECT_GE(g_balloons, 25);
    // Ten seconds hold 10 / 0.4 = 25 balloons at the slowest and 10 / 0.2 = 50 at the fastest; one
    // more allows for a balloon at the very start.
    EXPECT_LE(g_balloons, 51);

    e->input().keyDown(Key::Back);
    e->step();
    // The flag is set in the frame that handles the key, while the change of scene may take up to
    // a second longer.
    EXPECT_TRUE(Glavnaya::izZadaniya);
    ASSERT_TRUE(play.until([&] { return e->activeSceneName() == "glavnaya"; }, 1));
}

// The real scene, played through by dragging each animal onto the window showing its number.
TEST(BusScene, PlaythroughToTheBalloons) {
    testing_support::TestEngine e(true);
    Glavnaya::izZadaniya = false;
    game::registerScenes(*e);
    ASSERT_TRUE(game::start(*e, "avtobus"));
    Player play{*e};
    e->step();
    ASSERT_NE(play.ac(), nullptr);
    // The expected count depends on whether the recording can be loaded, so the playthrough also
    // works where it is absent.
    EXPECT_EQ(play.sounds("bus_engine", "play").size(), e->assets().sound("bus_engine") ? 1u : 0u);
    for (int round = 0; round < 3; ++round) {
        play.playRound();
        // The star for this round is not counted yet: the last number and the praise come first.
        // After the first round the count is therefore still 0.
        EXPECT_EQ(play.ac()->schetchik, round);
    }
    ASSERT_TRUE(play.until([&] { return e->activeScene().Find("Sharik") != nullptr; }, 20));
    EXPECT_EQ(play.ac()->schetchik, 3);
    // The first balloon must not appear before the bus has all but finished its drive out of view.
    EXPECT_GT(play.ac()->autobus->position().x, e->mainCamera()->halfWidth() + 4.9f);
    e->advance(3);
    int balloons = 0;
    for (Object* o : e->activeScene().allObjects()) balloons += o->name == "Sharik";
    // Even one balloon every 0.4 s makes about seven in 3 s, so five leaves some room.
    EXPECT_GE(balloons, 5);
}

TEST(BusGameEdges, AControllerWithNothingWiredRunsWithoutHarm) {
    testing_support::TestEngine e;
    e->registerScene("pusto", [](Scene& s) {
        scenes::addCamera(s);
        // None of the controller's fields is set here: no bus, sounds, lists or balloon factory,
        // so each step of its opening meets something absent.
        s.CreateObject("AutobusController")->AddComponent<AutobusController>();
    });
    e->startWith("pusto");
    // Longer than the drive in and the six pops take in the wired scene, so the whole opening is
    // run through before the calls below.
    e->advance(7);
    AutobusController* ac = e->activeScene().Find("AutobusController")->GetComponent<AutobusController>();
    // Both indices lie outside any list, one below and one above. Each call still counts as an
    // answer, which gives the 2 expected at the end.
    ac->ProveritFinish(-1);
    ac->ProveritFinish(99);
    ac->NajaliAvtobus();
    e->advance(6);
    // One round is counted as finished even though there are no stars to grow and no bus to send
    // off.
    EXPECT_EQ(ac->schetchik, 1);
    EXPECT_EQ(ac->pravOtvetov, 2);
}

// Each animal carries its number where a child sees it, after every shuffle and in its seat;
// its shadow stays on the meadow while it rides.
TEST(BusScene, AnimalsShowTheirNumbersOnBadgesAndLeaveTheirShadowsBehind) {
    testing_support::TestEngine e(true);
    Glavnaya::izZadaniya = false;
    game::registerScenes(*e);
    ASSERT_TRUE(game::start(*e, "avtobus"));
    Player play{*e};
    e->step();
    auto child = [](Autobus_Jivotnoe& a, const std::string& name) -> Object* {
        // Searches direct children only and gives null when none has the name.
        for (Object* c : a.object().children())
            if (c->name == name) return c;
        return nullptr;
    };
    auto badgeOf = [&](Autobus_Jivotnoe& a) -> Transform* {
        Object* o = child(a, "Znachok");
        return o ? &o->transform() : nullptr;
    };
    // Unlike the badge lookup, this one relies on the child being there, so it may be used only on
    // animals of the real scene.
    auto shadowOf = [&](Autobus_Jivotnoe& a) { return child(a, "Ten")->GetComponent<SpriteRenderer>(); };
    auto check = [&](Autobus_Jivotnoe& a, const char* when) {
        SCOPED_TRACE(std::string(when) + " " + std::to_string(a.tekCifra));
        Transform* badge = badgeOf(a);
        // A failed ASSERT ends this lambda and not the test, and keeps the lines below from
        // reading a missing badge.
        ASSERT_NE(badge, nullptr);
        auto* digits = badge->object().GetComponentInChildren<TextLabel>();
        auto* disc = badge->object().GetComponent<SpriteRenderer>();
        ASSERT_TRUE(digits && disc);
        EXPECT_EQ(digits->text, std::to_string(a.tekCifra));
        EXPECT_EQ(disc->color, play.ac()->massivCvetov[size_t(a.tekCifra - 1)]);
        EXPECT_TRUE(badge->object().activeInHierarchy());
        EXPECT_EQ(disc->maskInteraction, MaskInteraction::None);  // not cut by the window
        EXPECT_GT(disc->sortingOrder, a.sr->sortingOrder);
        // The width is measured in the world, because a seated animal is smaller and its badge
        // shrinks with it. At least 0.6 units must remain.
        EXPECT_GE(disc->sprite->size.x * badge->lossyScale().x, 0.6f);
    };
    // The second round checks the badges after a new shuffle, when the animals have been given
    // other numbers.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(play.until([&] { return play.ac()->pravOtvetov == 0 && play.allUp(); }));
        for (Autobus_Jivotnoe* a : play.ac()->massivJivotnix) {
            check(*a, "on the meadow");
            // On the meadow the shadow has to be visible. In a seat its alpha must be exactly 0,
            // as the shadow is a child of the animal and would ride along.
            EXPECT_GT(shadowOf(*a)->color.a, 0.1f);
        }
        for (Transform* t : play.ac()->massivTransformJivotnix) {
            auto& a = *t->object().GetComponent<Autobus_Jivotnoe>();
            play.seat(a);
            // Gives the animal time to settle into its seat before its badge and shadow are
            // checked.
            e->advance(0.3);
            ASSERT_TRUE(a.droped);
            check(a, "seated");
            EXPECT_EQ(shadowOf(a)->color.a, 0.f);
        }
    }
}
