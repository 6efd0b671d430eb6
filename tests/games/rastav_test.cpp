// The pens game on a small scene of its own, and one playthrough of the real scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/glavnaya.h"
#include "games/rastav/rastav.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/physics.h"
#include "program/game.h"
#include "scenes/common.h"
#include "tests/games/play.h"
#include "tests/support.h"

using namespace eng;

namespace {

// Checks a game in which four animals carrying consecutive numbers are dragged into four pens
// showing the same numbers, one star being won per round. buildPens assembles a small scene from
// the globals below, so a test changes them before PensGame::start() and TearDown puts the star
// count and first numbers back. A round runs from the pop-ups through four drops to praise, star
// and shrinking, and playRound() stops at the fourth drop so that a test can time what follows.
// The tests named PensScene use the registered scene instead, for a full playthrough and for
// screen changes during a flight.
constexpr float kPraise = 1.2f;  // longer than the half second the star waits
// Read while the scene is built, so a change made after start() has no effect on the running game.
int g_stars = 3;
std::vector<int> g_firstNumbers;  // when set, the controller's first numbers
int g_balloons = 0;

void buildPens(Scene& s) {
    scenes::addCamera(s);
    Object* c = s.CreateObject("Controller");
    c->AddComponent<AudioSource>();
    auto* rc = c->AddComponent<RastavController>();
    // Left alone when the list is empty, so that the controller keeps its own first numbers.
    if (!g_firstNumbers.empty()) rc->massivCifr = g_firstNumbers;
    rc->popClip = AudioClip::silent("pop", 0.1f);
    rc->magicClip = AudioClip::silent("magic", 0.5f);
    rc->yeeClip = AudioClip::silent("yee", 0.5f);
    // A bare object stands for each balloon; the tests need just the count.
    rc->sharik = [](Scene& sc) {
        ++g_balloons;
        return sc.CreateObject("Sharik");
    };
    // Number n sits at index n - 1 in both lists. Sizes and colours differ for each n, so a
    // picture or colour taken from the wrong index can be told apart.
    for (int n = 1; n <= 10; ++n) {
        auto pic = std::make_shared<Sprite>();
        pic->name = "zver" + std::to_string(n);
        pic->size = {1.f, 1.f + 0.05f * float(n)};
        pic->pivot = {0.5f, 0};
        rc->massivSpritov.push_back(pic);
        rc->massivCvetov.push_back({0.09f * float(n), 0.4f, 1 - 0.09f * float(n), 1});
    }
    for (int j = 0; j < 4; ++j) {
        Object* p = s.CreateObject("Pen" + std::to_string(j + 1));
        // The pens stand at x = -5.4, -1.8, 1.8 and 5.4, and their boxes are 3.2 wide, which
        // leaves 0.4 between neighbours.
        p->transform().setPosition({-5.4f + 3.6f * float(j), 0.5f, 0});
        auto* box = p->AddComponent<BoxCollider2D>();
        box->size = {3.2f, 3};
        // Raised by 0.8, the box reaches from 0.7 below the pen's origin to 2.3 above it, so a
        // drop on the origin still lands inside.
        box->offset = {0, 0.8f};
        auto* pen = p->AddComponent<Rastav_Pen>();
        pen->RC = rc;
        pen->penIndex = j;
        Object* krug = scenes::addSprite(s, "Krug", nullptr, {0, -0.5f, 0}, 10, &p->transform());
        Object* text = scenes::addLabel(s, "Cifra", "", {0, 0, 0}, 0.6f, Color::white(), 11, &krug->transform());
        rc->massivPnov.push_back(pen);
        rc->massivKrugov.push_back(krug->GetComponent<SpriteRenderer>());
        rc->massivTextovCifr.push_back(text->GetComponent<TextLabel>());
    }
    for (int i = 0; i < 4; ++i) {
        Object* a = scenes::addSprite(s, "Jivotnoe" + std::to_string(i + 1), nullptr, {-4.8f + 3.2f * float(i), -3.8f, 0}, 5);
        // The animals start at zero size, and allUp() waits for them to grow.
        a->transform().setLocalScale({0, 0, 0});
        a->AddComponent<BoxCollider2D>();
        a->AddComponent<AudioSource>()->clip = AudioClip::silent("oi", 0.3f);
        rc->massivJivotnix.push_back(a->AddComponent<Rastav_Jivotnoe>());
    }
    for (int k = 0; k < g_stars; ++k) {
        Object* z = s.CreateObject("Zvezda");
        z->transform().setPosition({float(k) - 1, 4.4f, 0});
        z->transform().setLocalScale({0.3f, 0.3f, 1});
        rc->zvezdochki.push_back(&z->transform());
    }
}

struct PensGame : ::testing::Test {
    testing_support::TestEngine e;
    play::Child child{*e};

    void start() {
        g_balloons = 0;
        Glavnaya::izZadaniya = false;
        play::gamePhrases(*e, 0.6f, kPraise);
        play::say(*e, "start_clip", 2.f);
        // The program's scenes are registered too, because the back key has to find "glavnaya"
        // when it leaves the test scene.
        game::registerScenes(*e);
        e->registerScene("pens", buildPens);
        e->startWith("pens");
    }
    // The globals outlive each fixture, so without this a test's nine stars or fixed sevens would
    // leak into the next one.
    void TearDown() override {
        g_stars = 3;
        g_firstNumbers.clear();
    }
    RastavController& rc() { return *e->activeScene().Find("Controller")->GetComponent<RastavController>(); }
    // A finished pop-up ends at exactly (1, 1, 0), with z at 0, so comparing with (1, 1, 1) would
    // never succeed. A null entry counts as not up yet.
    bool allUp() {
        for (Transform* t : rc().massivJivotnix2)
            if (!t || t->localScale() != Vec3{1, 1, 0}) return false;
        return true;
    }
    Rastav_Jivotnoe* animalWith(int n) {
        for (auto* a : rc().massivJivotnix)
            if (a->tekCifra == n) return a;
        return nullptr;
    }
    // Searches by the text on the sign, as a player would, and not by the pen's tecCifra. It gives
    // null when no sign shows n, so putIn() needs an animal whose number is on display.
    Rastav_Pen* penShowing(int n) {
        for (size_t j = 0; j < rc().massivTextovCifr.size(); ++j)
            if (rc().massivTextovCifr[j]->text == std::to_string(n)) return rc().massivPnov[j];
        return nullptr;
    }
    void putIn(Rastav_Jivotnoe& a) { child.dragTo(a, penShowing(a.tekCifra)->transform().position()); }
    // One round: the four animals up, each put into its pen; returns the round's first number.
    int playRound() {
        // Both conditions are needed: just after a round the animals may still be at full size,
        // but the count stays at 4 until the next round resets it.
        EXPECT_TRUE(child.until([&] { return rc().pravOtvetov == 0 && allUp(); }));
        // Read before the drops, while the round it belongs to is certainly the current one.
        int s = rc().firstNumber();
        for (Transform* t : rc().massivJivotnix2) putIn(*t->object().GetComponent<Rastav_Jivotnoe>());
        EXPECT_EQ(rc().pravOtvetov, 4);
        return s;
    }
};

using play::isPraise;

}  // namespace

TEST_F(PensGame, FirstNumberSevenGivesPensSevenToTenWithTheirAnimals) {
    // All seven entries are equal, so the round starts from 7 whichever of them is used. That is
    // the highest start possible, as 7 + 3 = 10 is the last picture.
    g_firstNumbers = {7, 7, 7, 7, 7, 7, 7};
    start();
    e->step();
    EXPECT_EQ(child.sounds("start_clip").size(), 1u);
    std::set<int> carried;
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(rc().massivPnov[size_t(j)]->tecCifra, 7 + j);
        EXPECT_EQ(rc().massivTextovCifr[size_t(j)]->text, std::to_string(7 + j));
        EXPECT_EQ(rc().massivKrugov[size_t(j)]->color, Color::white());
    }
    for (Rastav_Jivotnoe* a : rc().massivJivotnix) {
        carried.insert(a->tekCifra);
        EXPECT_EQ(a->sr->sprite, rc().massivSpritov[size_t(a->tekCifra - 1)]) << "entries 6 to 9";
    }
    EXPECT_EQ(carried, (std::set<int>{7, 8, 9, 10}));
}

TEST_F(PensGame, AnimalsPopUpEveryHalfSecondAndTheFirstCirclePulsesForItsAnimalAndAgainOnArrival) {
    start();
    e->step();
    double t0 = e->time();
    ASSERT_TRUE(child.until([&] { return allUp(); }, 4));
    auto pops = child.sounds("pop");
    ASSERT_EQ(pops.size(), 4u);
    // With i counted from 0 the pops are expected at 0.5, 1.0, 1.5 and 2.0 s after the first
    // frame, so there is a wait before the first one too.
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(pops[i].t - t0, 0.5 * double(i + 1), 0.02) << i;

    // The animal for the first pen: the first circle took its colour when it popped up.
    const int s = rc().firstNumber();
    Rastav_Jivotnoe* first = animalWith(s);
    SpriteRenderer& krug0 = *rc().massivKrugov[0];
    EXPECT_EQ(krug0.color, rc().massivCvetov[size_t(s - 1)]);
    for (int j = 1; j < 4; ++j) EXPECT_EQ(rc().massivKrugov[size_t(j)]->color, Color::white()) << "not yet filled";

    // Pulsing at the pop-up: at 1.2 half a second after it, back to 1 a second after.
    e->advance(1.2);
    EXPECT_NEAR(krug0.transform().localScale().x, 1.f, 1e-4f);
    child.dragTo(*first, rc().massivPnov[0]->transform().position());
    double in = e->time();
    EXPECT_TRUE(rc().massivPnov[0]->droped);
    EXPECT_EQ(child.sounds("cifra" + std::to_string(s)).size(), 1u);
    e->advanceTo(in + 0.5);
    EXPECT_NEAR(krug0.transform().localScale().x, 1.2f, 0.01f);
    // The second pulse, started by the arrival, peaks at 1.2 after half a second and is back at 1
    // after a whole one; the extra frame covers its last step.
    e->advanceTo(in + 1.0 + Engine::kFrameTime);
    EXPECT_NEAR(krug0.transform().localScale().x, 1.f, 1e-4f);
    // An animal settles 0.5 above its pen's origin, not where the finger let go, so this also
    // shows that it was moved into place.
    Vec3 place = rc().massivPnov[0]->transform().position() + Vec3{0, 0.5f, 0};
    EXPECT_NEAR((first->transform().position() - place).length(), 0, 1e-4f);
    EXPECT_EQ(first->sr->sortingOrder, 5);
}

TEST_F(PensGame, EachPenTakesOnlyItsOwnAnimalAndOnlyOnce) {
    start();
    ASSERT_TRUE(child.until([&] { return allUp(); }));
    const int s = rc().firstNumber();
    Rastav_Jivotnoe& second = *animalWith(s + 1);
    Rastav_Pen& pen0 = *rc().massivPnov[0];

    // The animal with s + 1 is dropped on the pen showing s, so the number is the sole reason for
    // refusal: the pen is still empty.
    child.dragTo(second, pen0.transform().position());
    double let = e->time();
    EXPECT_FALSE(pen0.droped);
    EXPECT_FALSE(second.droped);
    EXPECT_EQ(child.sounds("oi", "play").size(), 1u) << "it flies back with its own sound";
    e->advanceTo(let + 0.6 + Engine::kFrameTime);
    EXPECT_TRUE(play::atHome(second));
    EXPECT_EQ(second.sr->sortingOrder, 5);

    putIn(second);
    Rastav_Pen& pen1 = *rc().massivPnov[1];
    ASSERT_TRUE(pen1.droped);
    Color filled = rc().massivKrugov[1]->color;
    // The pen shows s + 1, whose colour is at index s.
    EXPECT_EQ(filled, rc().massivCvetov[size_t(s)]);

    // A pen that has its animal refuses even another one carrying its number.
    Rastav_Jivotnoe& third = *animalWith(s + 2);
    // Given the number of a filled pen, the animal matches it, so a refusal can come only from the
    // pen being taken already.
    third.tekCifra = s + 1;
    child.dragTo(third, pen1.transform().position());
    EXPECT_FALSE(third.droped);
    EXPECT_EQ(rc().pravOtvetov, 1);
    // The real number has to return before the loop below, because putIn() finds the pen through
    // it and the round needs all four animals placed.
    third.tekCifra = s + 2;

    // The filled circle keeps its colour until the next round makes it white again.
    for (Rastav_Jivotnoe* a : rc().massivJivotnix)
        if (!a->droped) putIn(*a);
    // The star comes about 1.0 s after the fourth drop and the animals are gone at about 1.5 s, so
    // 1.4 s is late in the ending but before the next round.
    e->advance(1.4);
    EXPECT_EQ(rc().massivKrugov[1]->color, filled);
    ASSERT_TRUE(child.until([&] { return rc().pravOtvetov == 0; }));
    for (SpriteRenderer* k : rc().massivKrugov) EXPECT_EQ(k->color, Color::white());
}

TEST_F(PensGame, PraiseThenHalfASecondThenTheStarAndTheAnimalsShrinkAway) {
    start();
    playRound();
    double fourth = e->time();
    // Half a second to the praise, half a second to the star and 0.1 s to spare, which is short of
    // the next round.
    e->advanceTo(fourth + 0.5 + 0.5 + 0.1);
    std::vector<SoundEvent> praise;
    for (auto& ev : e->audio().log())
        if (ev.kind == "oneshot" && isPraise(ev.clip)) praise.push_back(ev);
    ASSERT_EQ(praise.size(), 1u);
    EXPECT_NEAR(praise[0].t - fourth, 0.5, Engine::kFrameTime + 1e-6);
    auto magic = child.sounds("magic");
    ASSERT_EQ(magic.size(), 1u);
    // The praise clips last 1.2 s here, so a controller waiting for the clip to end would play the
    // magic sound 0.7 s too late and fail.
    EXPECT_NEAR(magic[0].t - praise[0].t, 0.5, Engine::kFrameTime + 1e-6) << "not the praise clip's length";
    EXPECT_EQ(rc().schetchik, 1);

    // The star's growth and the animals' shrinking both take 0.5 s from the magic sound. The
    // second star staying at 0.3 shows that one round lights one star.
    e->advanceTo(magic[0].t + 0.5 + Engine::kFrameTime);
    EXPECT_NEAR(rc().zvezdochki[0]->localScale().x, 1.f, 1e-4f);
    EXPECT_NEAR(rc().zvezdochki[1]->localScale().x, 0.3f, 1e-4f);
    for (Transform* t : rc().massivJivotnix2) EXPECT_EQ(t->localScale(), (Vec3{0, 0, 0}));
    // The next round: back at their places, not in the pens, popping up again.
    ASSERT_TRUE(child.until([&] { return allUp(); }, 3));
    for (Rastav_Jivotnoe* a : rc().massivJivotnix) {
        EXPECT_FALSE(a->droped);
        EXPECT_TRUE(play::atHome(*a));
    }
}

TEST_F(PensGame, SevenRoundsUseSevenDifferentFirstNumbersThenANewOrderBegins) {
    // Eight rounds are played, so nine stars keep the game from ending before the new order can be
    // seen.
    g_stars = 9;
    start();
    std::vector<int> firsts;
    for (int round = 0; round < 8; ++round) firsts.push_back(playRound());
    // The eighth first number is left out, as it belongs to the new order and repeats one of the
    // seven.
    std::set<int> seven(firsts.begin(), firsts.begin() + 7);
    EXPECT_EQ(seven, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(rc().nachCifra, 0) << "the eighth round starts the new order";
    // Sorting a copy leaves the controller's order untouched. The sorted copy shows that the new
    // order holds each of 1 to 7 once.
    std::vector<int> order = rc().massivCifr;
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // The pens show s to s + 3 and there are pictures up to 10, so no first number may exceed 7.
    for (int s : firsts) EXPECT_LE(s + 3, 10);
}

TEST_F(PensGame, AfterTheLastStarTheBalloonsRiseAndTheBackKeyLeaves) {
    g_stars = 2;
    start();
    playRound();
    playRound();
    ASSERT_TRUE(child.until([&] { return !child.sounds("yee").empty(); }, 5));
    EXPECT_EQ(rc().schetchik, 2);
    e->advance(5);
    // Two rounds of four animals make 8 pops; the 5 s just run would have been ample for a third
    // round's pops to appear.
    EXPECT_EQ(child.sounds("pop").size(), 8u) << "no third round";
    EXPECT_GE(g_balloons, 12);
    e->input().keyDown(Key::Back);
    e->step();
    // Checked one frame after the key, before waiting for the menu to open.
    EXPECT_TRUE(Glavnaya::izZadaniya);
    ASSERT_TRUE(child.until([&] { return e->activeSceneName() == "glavnaya"; }, 1));
}

// The real scene played through by dragging each animal onto the pen showing its number,
// then home by the house button.
TEST(PensScene, PlaythroughToTheBalloonsAndHome) {
    testing_support::TestEngine e(true);
    Glavnaya::izZadaniya = false;
    game::registerScenes(*e);
    ASSERT_TRUE(game::start(*e, "rastav"));
    play::Child child{*e};
    e->step();
    auto* rc = e->activeScene().Find("RastavController")->GetComponent<RastavController>();
    ASSERT_NE(rc, nullptr);
    ASSERT_GE(rc->zvezdochki.size(), 3u);
    auto up = [&] {
        for (Transform* t : rc->massivJivotnix2)
            if (t->localScale() != Vec3{1, 1, 0}) return false;
        return true;
    };
    while (size_t(rc->schetchik) < rc->zvezdochki.size()) {
        // The star count is kept from before the drops, so the wait at the end of the loop can
        // tell that this round has been rewarded before the next pass begins.
        int won = rc->schetchik;
        ASSERT_TRUE(child.until([&] { return rc->pravOtvetov == 0 && up(); }));
        for (Rastav_Jivotnoe* a : rc->massivJivotnix) {
            // Find the pen by what its sign shows, as a child reads it.
            Vec3 to;
            for (size_t j = 0; j < 4; ++j)
                if (rc->massivTextovCifr[j]->text == std::to_string(a->tekCifra)) to = rc->massivPnov[j]->transform().position();
            child.dragTo(*a, to + Vec3{0, 0.8f, 0});
            EXPECT_TRUE(a->droped) << a->tekCifra;
        }
        ASSERT_TRUE(child.until([&] { return rc->schetchik == won + 1; }, 3));
    }
    ASSERT_TRUE(child.until([&] { return e->activeScene().Find("Sharik") != nullptr; }, 3));
    Object* home = e->activeScene().Find("Home");
    ASSERT_NE(home, nullptr);
    child.tap(home->transform().position());
    ASSERT_TRUE(child.until([&] { return e->activeSceneName() == "glavnaya"; }, 2));
}

// The screen turns while an animal flies back from a drag: it lands on its new place, not
// where its place was (found by the monkey: an animal left off the screen, the round stuck).
TEST(PensScene, AnAnimalFlyingHomeWhenTheScreenTurnsLandsOnItsNewPlace) {
    testing_support::TestEngine e(true);
    Glavnaya::izZadaniya = false;
    game::registerScenes(*e);
    // The size is set before the scene starts, so the later changes are the first ones the running
    // scene sees.
    e->setScreenSize(1366, 768);
    ASSERT_TRUE(game::start(*e, "rastav"));
    play::Child child{*e};
    // Leaves time for the four pop-ups, which end about 2 s in, so the animal is at full size when
    // gripped.
    e->advance(3);
    auto* rc = e->activeScene().Find("RastavController")->GetComponent<RastavController>();
    Rastav_Jivotnoe* a = rc->massivJivotnix[3];
    Vec3 g = play::Child::grip(*a);
    // Let go away from its pen, so the animal is refused and starts to fly home.
    child.drag(g, g + Vec3{2, 2, 0});
    // The flight takes 0.6 s, so the changes at 0.2 s and 0.4 s both come while the animal is in
    // the air, first to an upright screen and then to a wide one.
    e->advance(0.2);
    e->setScreenSize(768, 1024);
    e->advance(0.2);
    e->setScreenSize(2048, 1536);
    e->advance(1);
    EXPECT_FALSE(a->droped);
    // atHome() reads the piece's home at this moment, so the animal is compared with its place on
    // the final screen and not with the one it was dragged from.
    EXPECT_TRUE(play::atHome(*a, 0.01f)) << a->transform().position().x << ", " << a->transform().position().y;
}
