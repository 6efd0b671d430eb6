// Scene four played through the input system: the notes, the frog and its mosquito, and the
// rate window on the way out.
#include <gtest/gtest.h>

#include <ostream>

#include "app/store_links.h"
#include "kit/game_kit.h"
#include "kit/reacting.h"
#include "numbers/chetire.h"
#include "platform/animator.h"
#include "platform/settings.h"
#include "tests/numbers/igrok.h"

using namespace eng;
using number_scenes::Igrok;

namespace {

// The names the scene gives its four insects. The first test indexes this list through a shuffled
// order, and the playthrough taps them as listed.
const char* const kInsects[] = {"Muxa", "Korovka", "Juk", "Strekoza"};

}  // namespace

// The taps follow a shuffled order and the sound log is compared with the fixed sequence one to
// four, so a note tied to its insect instead of to the count of taps would fail.
TEST(Chetire, EachNoteSoundsItsOwnNoteInNoteOrderWhicheverInsectIsTapped) {
    Igrok g("4");
    ASSERT_TRUE(g.started);
    auto* c = g.component<ChetireController>("Controller");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->massivKomarov.size(), 4u);
    // The insects share one animation, each half a second further along than the one before:
    // insect 3 must be 1.5 s ahead of insect 0.
    for (size_t i = 1; i < 4; ++i)
        EXPECT_NEAR(c->massivKomarov[i]->stateTime() - c->massivKomarov[0]->stateTime(), 0.5f * float(i), 1e-3)
            << "insect " << i << " flies out of step";

    // Strekoza goes first and must still sound nota1; Muxa, second, sounds nota2.
    const int order[4] = {3, 0, 2, 1};
    std::vector<double> tapAt;
    for (int k = 0; k < 4; ++k) {
        g.tapOn(g.find(kInsects[order[k]]));
        tapAt.push_back(g.e->time());
        // The count rises with the tap itself, about 1.1 s before the note is heard.
        EXPECT_EQ(c->ujePostavili(), k + 1);
        // A quarter second between taps is shorter than the 1.1 s to a note, so all four insects
        // are on their way together and must not disturb each other's turn.
        g.run(0.25);
    }
    // The last note is due 1.1 s after the last tap and the fanfare 2.1 s after it, so by 2.2 s
    // both are in the log.
    g.until([&] { return g.e->time() > tapAt[3] + 2.2; });
    EXPECT_EQ(g.oneShots("cifra"), (std::vector<std::string>{"cifra1", "cifra2", "cifra3", "cifra4"}));
    EXPECT_EQ(g.oneShots("nota"), (std::vector<std::string>{"nota1", "nota2", "nota3", "nota4"}));
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(g.when("Controller", "oneshot:nota" + std::to_string(k + 1)), tapAt[size_t(k)] + 1.1, 0.04) << k;
        EXPECT_FALSE(g.find(kInsects[order[k]])->activeSelf()) << "the insect is on its note";
    }
    g.run(0.5);
    for (auto& nota : c->massivNot) EXPECT_EQ(nota->GetComponent<SpriteRenderer>()->color, Color::black());
    EXPECT_NEAR(g.when("Controller", "play:fanfara4"), tapAt[3] + 2.1, 0.04);
    EXPECT_EQ(g.count("Controller", "play:fanfara4"), 1);
    EXPECT_EQ(c->lyagAnim->currentState(), "ura");
}

TEST(Chetire, TheFrogKicksTheMosquitoOffTwiceAndTheThirdTimeAwayForGood) {
    Igrok g("4");
    Object* frog = g.find("Lyagushka");
    Object* komar = g.find("Komar");
    ASSERT_TRUE(frog && komar);
    auto* lyagushka = frog->GetComponent<Chetiri_Lyagushka>();
    // The frog object carries both components: ujeNajali here tells whether it is still busy with
    // a kick, while komarUletel on the other tells whether the mosquito has gone.
    auto* kick = frog->GetComponent<ReactingCharacter>();
    auto* komarAnim = komar->GetComponent<Animator>();
    const char* const turns[] = {"povorot1", "povorot2", "uletaet"};
    for (int k = 0; k < 3; ++k) {
        g.tapOn(k == 1 ? komar : frog);  // a tap on the mosquito makes the frog kick too
        g.tapOn(frog);                   // and one while it kicks does nothing more
        g.run(0.45);
        EXPECT_EQ(komarAnim->currentState(), turns[k]);
        EXPECT_EQ(g.count("Lyagushka", "play:kva"), k + 1) << "the frog croaks as it kicks";
        EXPECT_EQ(g.count("Komar", "oneshot:komar"), k + 1);
        // Waits until the frog is armed again and the mosquito's state no longer begins with
        // "povorot"; a tap before that would be ignored and the next turn's counts would fall
        // short. On the third turn the state is "uletaet", so only the frog is waited for.
        ASSERT_GT(g.until([&] { return !kick->ujeNajali && komarAnim->currentState().rfind("povorot", 0) != 0; }, 4), 0);
    }
    ASSERT_GT(g.until([&] { return lyagushka->komarUletel; }, 3), 0);
    EXPECT_EQ(komarAnim->currentState(), "uletel");
    g.tapOn(frog);
    g.run(1.6);
    EXPECT_EQ(frog->GetComponent<Animator>()->currentState(), "idle");
    EXPECT_EQ(g.count("Lyagushka", "play:kva"), 4) << "the frog still croaks: a tap always gets an answer";
    EXPECT_EQ(komarAnim->currentState(), "uletel");
}

// ---- leaving through the rate check ----

namespace {

// One exit from scene four as a child leaves it: by the home button, the back key or the next
// button in turn. True when it left; false when the rate window came up and it stayed.
bool leaveOnce(Igrok& g, int i) {
    // After an exit that succeeded the game is in another scene, so scene four is loaded anew;
    // after one that stayed, the same scene is used on.
    if (g.e->activeSceneName() != "4") {
        g.e->LoadScene("4");
        if (!g.inScene("4")) return false;
        g.e->step();
    }
    g.run(0.5);  // the corner buttons' double-tap grace
    switch (i % 3) {
        case 0: g.tapOn(g.find("Domoy")); break;
        case 1: g.back(); break;
        default: g.tapOn(g.find("Dalshe")); break;
    }
    g.e->step();
    bool window = testing_support::dialogUp(*g.e);
    bool left = g.e->activeSceneName() != "4";
    // Exactly one of the two must hold: a window over a scene already left, or neither, is a
    // failure.
    EXPECT_NE(window, left) << "exit " << i + 1;
    return left;
}

struct Rate {
    const char* name;
    const char* language;
    bool ratedBefore;  // from the menu's prompt
    // Counted from 1, while the loop counts from 0; 0 therefore matches no exit.
    int windowOn;      // the exit that shows the window (0: none)
};
// GoogleTest finds this by argument lookup and prints the case's name in failure messages instead
// of its raw bytes.
void PrintTo(const Rate& r, std::ostream* os) { *os << r.name; }
class ChetireRate : public ::testing::TestWithParam<Rate> {};

}  // namespace

TEST_P(ChetireRate, TheWindowComesOnTheSixthExitInRussianBeforeRatingOnly) {
    const Rate& r = GetParam();
    Igrok g("4", r.language);
    if (r.ratedBefore) SavedSettingsUtility::SetBool("ujeOcenili", true);
    // Twelve exits are twice six, so a window that came back on every sixth exit would be caught
    // at the twelfth.
    for (int i = 0; i < 12; ++i) {
        bool left = leaveOnce(g, i);
        EXPECT_EQ(left, i + 1 != r.windowOn) << "exit " << i + 1;
        if (!left) {
            EXPECT_EQ(g.e->activeSceneName(), "4") << "the scene stays under the window";
            testing_support::tapDialog(*g.e, false);
            EXPECT_GT(g.until([&] { return g.e->activeSceneName() != "4"; }, 1), 0) << "later: on to where the child asked";
        }
    }
    // The stored number runs one ahead of the exits made: twelve exits leave 13. Going on after
    // "later" must not count a second time, or the Russian case would end higher.
    EXPECT_EQ(g.e->settings().GetInt("kolichestvoLyagushek", -1), 13) << "every exit counts";
    EXPECT_TRUE(g.e->openedUrls().empty());
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Exits, ChetireRate,
                         ::testing::Values(Rate{"russian", "Russian", false, 6}, Rate{"english", "English", false, 0},
                                           Rate{"rated_from_the_menu", "Russian", true, 0}),
                         [](const ::testing::TestParamInfo<Rate>& i) { return std::string(i.param.name); });

TEST(Chetire, RatedInTheWindowItNeverComesAgain) {
    Igrok g("4");
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(leaveOnce(g, i));
    // Index 5 is the sixth exit, and 5 % 3 = 2 makes it the next button.
    ASSERT_FALSE(leaveOnce(g, 5));
    testing_support::tapDialog(*g.e, true);
    EXPECT_TRUE(g.e->openedUrls().empty()) << "only past the grown-ups' gate";
    ASSERT_TRUE(testing_support::answerGate(*g.e));
    EXPECT_TRUE(SavedSettingsUtility::GetBool("ujeOcenili", false));
    ASSERT_EQ(g.e->openedUrls().size(), 1u);
    EXPECT_EQ(g.e->openedUrls()[0], app::kStoreAppLink);
    EXPECT_EQ(g.e->activeSceneName(), "4") << "rating stays in the scene";
    EXPECT_FALSE(testing_support::dialogUp(*g.e));
    // Puts the counter back to 6, its value just before a sixth exit, so that only the saved
    // rating can keep the window away.
    g.e->settings().SetInt("kolichestvoLyagushek", 6);
    EXPECT_TRUE(leaveOnce(g, 0)) << "the sixth exit again, but rated";
}

// From the menu: count to the finale, play with the frog, leave by the home button; come back
// and leave by the back key.
TEST(Chetire, PlaythroughFromTheMenu) {
    Igrok g("glavnaya");
    g.run(0.5);
    g.tapOn(g.find("Cifra_4"));
    ASSERT_TRUE(g.inScene("4"));
    g.e->step();
    auto* c = g.component<ChetireController>("Controller");
    ASSERT_NE(c, nullptr);
    EXPECT_NE(g.when("Controller", "oneshot:stix"), -1) << "the rhyme";
    g.tapOn(g.find("Lyagushka"));
    for (const char* name : kInsects) {
        g.tapOn(g.find(name));
        g.run(0.4);
    }
    ASSERT_GT(g.until([&] { return c->gotovo(); }, 4), 0);
    EXPECT_EQ(c->ujePostavili(), 4);
    g.tapOn(g.find("Domoy"));
    ASSERT_TRUE(g.inScene("glavnaya"));
    g.run(0.5);
    g.tapOn(g.find("Cifra_4"));
    ASSERT_TRUE(g.inScene("4"));
    g.e->step();
    // This is only the second exit, well short of the sixth, so the back key leads straight to the
    // menu.
    g.back();
    EXPECT_TRUE(g.inScene("glavnaya"));
}
