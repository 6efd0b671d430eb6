// Scene six played through the input system: the model of the counting with six mice and six
// stars, and the lamp.
#include <gtest/gtest.h>

#include "numbers/shest.h"
#include "platform/animator.h"
#include "tests/numbers/igrok.h"

using namespace eng;
using number_scenes::Igrok;

// Drives scene six with simulated taps and compares what the controller, the mice, the stars and
// the lamp report with the moment of each tap. The counting test taps six mice while all are still
// in flight, then replays the landings in tap order against the stored times. The lamp test checks
// state and sound over three taps. The last test enters from the menu, finishes the count and goes
// home.
TEST(Shest, MiceFlyToTheStarsInTapOrderWithOneFinale) {
    Igrok g("6");
    ASSERT_TRUE(g.started);
    auto* c = g.component<ShestController>("Controller");
    std::vector<Object*> mice = g.all("Mysh");
    ASSERT_TRUE(c && mice.size() == 6 && c->massivZvezd.size() == 6);

    // Tap order differs from index order on purpose: mouse 2 must land on star 0 and mouse 5 on
    // star 1, so matching by index would fail.
    const int order[6] = {2, 5, 0, 3, 1, 4};
    std::vector<double> tapAt;
    for (int k = 0; k < 6; ++k) {
        Object* mouse = mice[size_t(order[k])];
        g.tapOn(mouse);
        tapAt.push_back(g.e->time());
        EXPECT_EQ(c->naydenoMishey(), k + 1);
        EXPECT_FALSE(mouse->GetComponent<BoxCollider2D>()->enabled());
        g.run(0.1);
        g.tapOn(mouse);  // already flying: it cannot be tapped
        EXPECT_EQ(c->naydenoMishey(), k + 1);
        g.run(0.1);
    }
    // The k-th tapped mouse reaches star k-1: that star grows as the mouse vanishes.
    for (int k = 0; k < 6; ++k) {
        Object* mouse = mice[size_t(order[k])];
        Object* star = c->massivZvezd[size_t(k)].get();
        // Flight lasts 1.5 s. Just before that the mouse is visible near a still tiny star; 0.1 s
        // after it the mouse is hidden and the star is growing.
        g.until([&] { return g.e->time() > tapAt[size_t(k)] + 1.5 - 0.03; });
        EXPECT_TRUE(mouse->activeSelf());
        EXPECT_LT((mouse->transform().position() - star->transform().position()).length(), 0.6f) << k;
        EXPECT_LT(star->transform().localScale().x, 0.2f) << k;
        g.until([&] { return g.e->time() > tapAt[size_t(k)] + 1.5 + 0.1; });
        EXPECT_FALSE(mouse->activeSelf()) << k;
        EXPECT_GT(star->transform().localScale().x, 0.2f) << k;
    }
    g.run(3);
    EXPECT_EQ(g.oneShots("cifra"), (std::vector<std::string>{"cifra1", "cifra2", "cifra3", "cifra4", "cifra5", "cifra6"}));
    EXPECT_EQ(g.count("Controller", "play:fanfara6"), 1);
    // The sixth landing comes 1.5 s after its tap, and the fanfare one second later.
    EXPECT_NEAR(g.when("Controller", "play:fanfara6"), tapAt[5] + 2.5, 0.04) << "inside the sixth routine";
    for (auto& star : c->massivZvezd) EXPECT_NEAR(star->transform().localScale().x, 1, 1e-3);
    for (auto& star : c->massivZvezd) EXPECT_NEAR(star->parent()->transform().localScale().x, 1, 1e-3) << "pulsed and back";
    EXPECT_EQ(g.sounds("Mysh").size(), 6u) << "each mouse squeaked as it went";
}

TEST(Shest, TheLampSwitchesOnWithItsClickAndOffInSilence) {
    Igrok g("6");
    auto* lamp = g.component<Shest_Lampa>("Shest_Lampa");
    ASSERT_NE(lamp, nullptr);
    ASSERT_TRUE(lamp->ogon && lamp->steklo);
    EXPECT_FALSE(lamp->vklyuchen);
    EXPECT_FALSE(lamp->ogon->activeSelf()) << "the room starts dark";
    for (int i = 0; i < 3; ++i) {
        g.tapOn(&lamp->object());
        // Taps 0 and 2 switch the lamp on and tap 1 switches it off, hence two sounds for three
        // taps.
        bool on = i % 2 == 0;
        EXPECT_EQ(lamp->vklyuchen, on);
        EXPECT_EQ(lamp->ogon->activeSelf(), on);
        EXPECT_EQ(lamp->steklo->color, on ? lamp->vklyuchenColor : lamp->otklyuchenColor);
        g.run(0.3);
    }
    EXPECT_EQ(g.sounds("Shest_Lampa"), (std::vector<std::string>{"play:lampa", "play:lampa"})) << "a sound only when on";
}

// From the menu: the lamp, six mice to the finale, out by the home button.
TEST(Shest, PlaythroughFromTheMenu) {
    Igrok g("glavnaya");
    g.run(0.5);
    g.tapOn(g.find("Cifra_6"));
    ASSERT_TRUE(g.inScene("6"));
    g.e->step();
    auto* c = g.component<ShestController>("Controller");
    g.tapOn(g.find("Shest_Lampa"));
    for (Object* mouse : g.all("Mysh")) {
        g.tapOn(mouse);
        // Six taps this close together all fall within one flight time, so the finale has to cope
        // with overlapping flights.
        g.run(0.15);
    }
    ASSERT_GT(g.until([&] { return c->gotovo(); }, 4), 0);
    EXPECT_EQ(c->naydenoMishey(), 6);
    g.tapOn(g.find("Domoy"));
    EXPECT_TRUE(g.inScene("glavnaya"));
}
