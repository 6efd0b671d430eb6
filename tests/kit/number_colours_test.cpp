// The one palette of number colours: every digit readable on its colour, every place that
// shows a number taking it from the palette, and a number scene added to the table shown
// everywhere with no other change.
#include <gtest/gtest.h>

#include "app/glavnaya.h"
#include "app/scene_table.h"
#include "kit/number_badge.h"
#include "kit/number_colours.h"
#include "platform/render.h"
#include "program/game.h"
#include "scenes/builders.h"
#include "scenes/common.h"
#include "scenes/number_scene.h"
#include "tests/support.h"

using namespace eng;

TEST(NumberColours, EveryDigitReadsOnItsColour) {
    EXPECT_NEAR(ContrastRatio(Color::white(), Color{0, 0, 0, 1}), 21, 0.01);
    EXPECT_NEAR(ContrastRatio(Color::hex(0x777777), Color::hex(0x777777)), 1, 1e-5);
    EXPECT_NEAR(ContrastRatio(Color::white(), Color::hex(0x767676)), 4.54, 0.02) << "the usual reference grey";
    for (int n = 1; n <= kNumberColours; ++n) {
        const Color c = NumberColour(n);
        EXPECT_GE(ContrastRatio(InkOn(c), c), kReadable) << n;
        for (int m = 1; m < n; ++m) EXPECT_NE(NumberColourHex(m), NumberColourHex(n)) << m << " and " << n;
    }
    EXPECT_EQ(NumberColourHex(11), NumberColourHex(1)) << "beyond ten the palette starts again";
    EXPECT_EQ(NumberColourHex(0), NumberColourHex(1));
}

TEST(NumberColours, TheMenuTheBusAndThePensShowTheOnePalette) {
    testing_support::TestEngine e{true};
    e->setScreenSize(1280, 720);
    Glavnaya::izZadaniya = false;
    game::registerScenes(*e);
    ASSERT_TRUE(game::start(*e));
    e->step();
    for (int n = 1; n <= 10; ++n) {
        Object* plate = e->activeScene().Find("Cifra_" + std::to_string(n));
        ASSERT_NE(plate, nullptr) << n;
        EXPECT_EQ(app::FindScene(std::to_string(n))->colour, NumberColourHex(n));
        TextLabel* digits = plate->GetComponentInChildren<TextLabel>();
        ASSERT_NE(digits, nullptr);
        EXPECT_EQ(digits->color, InkOn(NumberColour(n))) << n;
    }
    // The bus's and the pens' badges: each number on its own colour, in the ink that reads.
    for (const char* scene : {"avtobus", "rastav"}) {
        e->LoadScene(scene);
        e->advance(3);
        int badges = 0;
        for (Object* o : e->activeScene().allObjects()) {
            auto* nb = o->GetComponent<NumberBadge>();
            if (!nb || !nb->number || nb->number() <= 0) continue;
            ++badges;
            const int n = nb->number();
            EXPECT_EQ(nb->disc->color, NumberColour(n)) << scene << " " << n;
            EXPECT_EQ(nb->digits->color, InkOn(NumberColour(n))) << scene << " " << n;
        }
        EXPECT_GE(badges, 3) << scene;
    }
}

// An eleventh number scene in a table of the test's own: its plate on the menu in its colour,
// scene ten's next arrow leading to it, and no next arrow of its own.
TEST(NumberColours, AnEleventhNumberRowShowsUpEverywhere) {
    struct Restore {
        std::vector<app::SceneInfo> saved = app::SceneTable();
        ~Restore() { app::SetSceneTable(saved); }
    } restore;
    std::vector<app::SceneInfo> table = scenes::sceneTable();
    table.push_back(scenes::numberSceneRow(11, [](Scene& s) {
        scenes::beginNumberScene(s, SpritePtr{}, ClipPtr{});
        scenes::addNumberExits(s, 11);
    }));
    app::SetSceneTable(table);
    testing_support::TestEngine e{true, "English"};  // ten's exit asks nothing in English
    e->setScreenSize(1280, 720);
    Glavnaya::izZadaniya = false;
    game::registerScenes(*e);
    ASSERT_TRUE(game::start(*e));
    e->step();
    Object* plate = e->activeScene().Find("Cifra_11");
    ASSERT_NE(plate, nullptr) << "its plate on the menu";
    EXPECT_TRUE(plate->activeInHierarchy());
    TextLabel* digits = plate->GetComponentInChildren<TextLabel>();
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->text, "11");
    EXPECT_EQ(app::FindScene("11")->colour, NumberColourHex(11));
    // Eleven plates, none over another.
    std::vector<Rect> plates;
    for (int n = 1; n <= 11; ++n) {
        Object* p = e->activeScene().Find("Cifra_" + std::to_string(n));
        ASSERT_NE(p, nullptr) << n;
        plates.push_back(testing_support::boxOf(*p->GetComponent<BoxCollider2D>()));
    }
    for (size_t i = 0; i < plates.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            const Rect a = plates[i], b = plates[j];
            EXPECT_FALSE(a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height)
                << i + 1 << " over " << j + 1;
        }

    EXPECT_EQ(app::NextNumberScene("10"), "11");
    EXPECT_EQ(app::NextNumberScene("11"), "");
    e->LoadScene("10");
    e->advance(1);
    Object* next = e->activeScene().Find("Dalshe");
    ASSERT_NE(next, nullptr) << "scene ten goes on to eleven";
    testing_support::tapWorld(*e, next->transform().position());
    for (int i = 0; i < 10 && e->activeSceneName() != "11"; ++i) e->step();
    EXPECT_EQ(e->activeSceneName(), "11");
    e->advance(1);
    EXPECT_EQ(e->activeScene().Find("Dalshe"), nullptr) << "the last one has no next arrow";
    EXPECT_NE(e->activeScene().Find("Domoy"), nullptr);
}
