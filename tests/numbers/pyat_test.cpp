// Scene five played through the input system: chicks onto their shadows, the fox, and the
// next button that opens scene six at any time.
#include <gtest/gtest.h>

#include <algorithm>

#include "kit/reacting.h"
#include "numbers/pyat.h"
#include "platform/audio.h"
#include "platform/animator.h"
#include "tests/numbers/igrok.h"

using namespace eng;
using number_scenes::Igrok;

TEST(Pyat, ChicksHopOntoTheirShadowsInTapOrderAndTheFoxIsSadAtTheEnd) {
    Igrok g("5");
    ASSERT_TRUE(g.started);
    auto* c = g.component<PyatController>("Controller");
    std::vector<Object*> chicks = g.all("Ciplenok");
    ASSERT_TRUE(c && chicks.size() == 5 && c->massivTeney.size() == 5);
    Object* fox = g.find("Lisa");
    auto* lisaAnim = fox->GetComponent<Animator>();

    const int order[5] = {3, 0, 4, 1, 2};
    std::vector<double> tapAt;
    for (int k = 0; k < 5; ++k) {
        g.tapOn(chicks[size_t(order[k])]);
        tapAt.push_back(g.e->time());
        g.tapOn(chicks[size_t(order[k])]);  // tapped again: counted once
        EXPECT_EQ(c->tekIndex(), k + 1);
        g.run(0.2);
    }
    EXPECT_NEAR(g.when("Controller", "oneshot:cifra1"), tapAt[0] + 0.5, 0.04) << "the first number comes 0.5 s after its tap";
    ASSERT_GT(g.until([&] { return lisaAnim->currentState() == "jal"; }, 3), 0);
    EXPECT_NEAR(g.e->time(), tapAt[4] + 1.4, 0.05) << "the fifth chick's landing starts the fox's jal";
    EXPECT_NEAR(g.when("Controller", "play:fanfara5"), tapAt[4] + 1.4, 0.04);
    EXPECT_EQ(g.oneShots("cifra"), (std::vector<std::string>{"cifra1", "cifra2", "cifra3", "cifra4", "cifra5"}));
    EXPECT_EQ(g.oneShots("magic").size(), 5u);
    for (int k = 0; k < 5; ++k) {
        Object* chick = chicks[size_t(order[k])];
        Object* ten = c->massivTeney[size_t(k)].get();
        EXPECT_EQ(chick->parent(), ten) << "the chick tapped " << k + 1 << "th stands on shadow " << k;
        EXPECT_FALSE(ten->GetComponent<SpriteRenderer>()->enabled()) << "its outline is off";
        EXPECT_LT(chick->transform().localPosition().length(), 0.01f);
        EXPECT_TRUE(chick->activeSelf());
    }
    // Out of the bushes, the fox sits in front of them.
    g.run(2.5);
    int bushes = g.find("Kusty")->GetComponent<SpriteRenderer>()->sortingOrder;
    for (SpriteRenderer* part : fox->GetComponentsInChildren<SpriteRenderer>(true)) EXPECT_GT(part->sortingOrder, bushes);
    EXPECT_EQ(lisaAnim->currentState(), "grustit");
}

TEST(Pyat, TheFoxYapsTwoSecondsAfterATapAndIgnoresTapsUntilItsClipEnds) {
    Igrok g("5");
    Object* fox = g.find("Lisa");
    auto* lisa = fox->GetComponent<Pyat_Lisa>();
    auto* yap = fox->GetComponent<AudioSource>();
    ASSERT_TRUE(lisa && yap);
    g.tapOn(fox);
    double t0 = g.e->time();
    g.e->step();
    EXPECT_EQ(fox->GetComponent<Animator>()->currentState(), "on");
    g.run(1.0);
    g.tapOn(fox);  // busy: nothing
    g.until([&] { return g.e->time() > t0 + 1.95; });
    EXPECT_EQ(yap->time(), 0) << "not yet";
    g.until([&] { return g.e->time() > t0 + 2.1; });
    EXPECT_GT(yap->time(), 0) << "its yap 2 s after the tap";
    ASSERT_GT(g.until([&] { return !lisa->ujeNajali; }, 2), 0);
    EXPECT_EQ(g.sounds("Lisa"), (std::vector<std::string>{"delayed:tyav"})) << "the tap while busy did nothing";
    g.tapOn(fox);
    EXPECT_EQ(g.sounds("Lisa").size(), 2u) << "armed again";
}

// The next button opens scene six before counting, while chicks fly and after the finale.
class PyatNext : public ::testing::TestWithParam<int> {};

TEST_P(PyatNext, OpensSceneSix) {
    const int chicks = GetParam();
    Igrok g("5");
    auto* c = g.component<PyatController>("Controller");
    for (int i = 0; i < chicks; ++i) {
        g.tapOn(g.all("Ciplenok")[size_t(i)]);
        g.run(0.2);
    }
    if (chicks == 5) {
        ASSERT_GT(g.until([&] { return c->gotovo(); }, 3), 0);
    }
    g.run(0.5);  // the corner buttons' double-tap grace
    g.tapOn(g.find("Dalshe"));
    EXPECT_TRUE(g.inScene("6", 0.5));
}

INSTANTIATE_TEST_SUITE_P(Chicks, PyatNext, ::testing::Values(0, 2, 5));

// From the menu: the hen and the fox for fun, five chicks to the finale, out by the back key.
TEST(Pyat, PlaythroughFromTheMenu) {
    Igrok g("glavnaya");
    g.run(0.5);
    g.tapOn(g.find("Cifra_5"));
    ASSERT_TRUE(g.inScene("5"));
    g.e->step();
    auto* c = g.component<PyatController>("Controller");
    g.tapOn(g.find("Kurica"));
    g.e->step();
    EXPECT_EQ(g.find("Kurica")->GetComponent<Animator>()->currentState(), "on");
    EXPECT_EQ(g.sounds("Kurica"), (std::vector<std::string>{"play:kudah"}));
    g.tapOn(g.find("Lisa"));
    for (Object* chick : g.all("Ciplenok")) {
        g.tapOn(chick);
        g.run(0.3);
    }
    ASSERT_GT(g.until([&] { return c->gotovo(); }, 3), 0);
    g.back();
    EXPECT_TRUE(g.inScene("glavnaya"));
}

// The next scene's arrow stands where this one's was: the second tap of a double tap falls
// on it and must not skip scene six.
TEST(PyatNext, ADoubleTapOpensSceneSixOnly) {
    Igrok g("5");
    g.run(0.5);
    eng::Vec2 arrow = Igrok::middleOf(*g.find("Dalshe"));
    g.tap(arrow);
    ASSERT_TRUE(g.inScene("6", 0.5));
    g.run(0.1);
    g.tap(arrow);
    g.run(1.5);
    EXPECT_EQ(g.e->activeSceneName(), "6");
}
