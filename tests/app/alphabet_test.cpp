// The scene "alphabet": its letters pop a tone higher each time, and the download button
// stores its key and goes straight back to the menu, on the stop the flag gives.
#include <gtest/gtest.h>

#include "app/alphabet_controller.h"
#include "app/glavnaya.h"
#include "app/store_links.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/settings.h"
#include "program/game.h"
#include "tests/support.h"

using namespace eng;

namespace {

// Starts the game straight in the alphabet scene for each test. The flag is static and outlives a
// test, so it is reset here; the download test leaves it true.
struct Alphabet : ::testing::Test {
    testing_support::TestEngine e{true};
    void SetUp() override {
        Glavnaya::izZadaniya = false;
        game::registerScenes(*e);
        ASSERT_TRUE(game::start(*e, "alphabet"));
        e->step();
    }
    // Looked up afresh on each call, because loading the scene again replaces its objects.
    AlphabetController* controller() {
        Object* o = e->activeScene().Find("Bukvi");
        return o ? o->GetComponent<AlphabetController>() : nullptr;
    }
    // Pitches of the letters' pops in playing order, picked from the whole audio log, so the list
    // keeps growing through a test.
    std::vector<float> pops() {
        std::vector<float> out;
        for (const SoundEvent& ev : e->audio().log())
            if (ev.source == "Bukvi" && ev.clip == "pop") out.push_back(ev.pitch);
        return out;
    }
    // Presses and releases at the object's place on screen, with a step after each so the scene
    // sees both. A failed assertion here leaves only this helper; the test itself goes on.
    void tap(const char* name) {
        Object* o = e->activeScene().Find(name);
        ASSERT_NE(o, nullptr) << name;
        Vec2 at = e->mainCamera()->WorldToScreenPoint(o->transform().position());
        e->input().pointerDown(at);
        e->step();
        e->input().pointerUp(at);
        e->step();
    }
};

}  // namespace

// The tenth pop has index 9: 0.8 + 0.04 * 9 = 1.16. A tap on a letter then continues the count at
// 1.20, whichever letter it is.
TEST_F(Alphabet, TenPopsRiseFromPointEightToOnePointOneSixAndATapPopsAgain) {
    e->advance(4.5);
    std::vector<float> p = pops();
    ASSERT_EQ(p.size(), 10u) << "one pop a letter as the blocks come in";
    for (size_t i = 0; i < p.size(); ++i) EXPECT_NEAR(p[i], 0.8f + 0.04f * float(i), 1e-4) << i;
    EXPECT_NEAR(p.back(), 1.16f, 1e-4);
    tap("bukva3");
    ASSERT_EQ(pops().size(), 11u);
    EXPECT_NEAR(pops().back(), 1.20f, 1e-4) << "no upper limit";
    // Each visit starts again at 0.8.
    e->LoadScene("alphabet");
    e->step();
    ASSERT_NE(controller(), nullptr);
    // Checked on the newly loaded controller after a single step.
    EXPECT_FLOAT_EQ(controller()->startPitch, AlphabetController::kStartPitch);
}

// Runs the whole download once for each value of the flag.
TEST_F(Alphabet, DownloadStoresItsKeyOpensThePageAndTheMenuOpensOnTheFlagsStop) {
    for (bool flag : {false, true}) {
        e->LoadScene("alphabet");
        e->step();
        // The first round leaves the key at 1, which would let the second pass without storing
        // anything.
        e->settings().DeleteKey("skachali_alphabet");
        Glavnaya::izZadaniya = flag;
        // Opened pages pile up over both rounds, so they are counted from here.
        size_t urls = e->openedUrls().size();
        tap("Skachat");
        EXPECT_EQ(e->activeSceneName(), "alphabet") << "the grown-ups' gate first";
        EXPECT_EQ(e->openedUrls().size(), urls);
        ASSERT_TRUE(testing_support::answerGate(*e));
        // No step comes between the answer and this check, so a delayed or faded load would fail
        // it.
        EXPECT_EQ(e->activeSceneName(), "glavnaya") << "a plain load, at once";
        EXPECT_EQ(e->settings().GetInt("skachali_alphabet", 0), 1);
        ASSERT_EQ(e->openedUrls().size(), urls + 1);
        EXPECT_EQ(e->openedUrls().back(), app::kAlphabetWebLink);
        EXPECT_EQ(Glavnaya::izZadaniya, flag) << "untouched";
        // The camera shows which stop the menu opened on: upper for true, lower for false.
        EXPECT_EQ(e->mainCamera()->transform().position(), flag ? Glavnaya::kUpperStop : Glavnaya::kLowerStop);
    }
}

TEST_F(Alphabet, TheBackKeyDoesNothingAndTheHouseGoesHome) {
    e->input().keyDown(Key::Back);
    // Half a second gives a late reaction to the key time to show.
    e->advance(0.5);
    EXPECT_EQ(e->activeSceneName(), "alphabet");
    EXPECT_EQ(e->settings().GetInt("skachali_alphabet", 0), 0);
    tap("Home");
    e->advance(0.3);
    EXPECT_EQ(e->activeSceneName(), "glavnaya");
    // Leaving by the house must not count as a download.
    EXPECT_EQ(e->settings().GetInt("skachali_alphabet", 0), 0);
}
