/*
 * Steps a test engine frame by frame through starting the app, switching between the menu and a
 * game, restarting a scene and leaving by the back key. A switch asked for in one frame shows up
 * later, so the tests make a request, run frames until the active scene's name changes, then read
 * the camera, the flag or the dialogs. The static izZadaniya carries the choice of menu stop
 * across a switch: false opens the lower stop, true the upper. The seed test stands apart and
 * compares whole runs of engines it builds itself.
 */
#include <gtest/gtest.h>

#include "app/analytics_off.h"
#include "app/fon_music.h"
#include "program/game.h"
#include "app/glavnaya.h"
#include "app/scene_management.h"
#include "games/skolko/skolko_controller.h"
#include "platform/analytics.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/dialogs_standin.h"
#include "platform/localization.h"
#include "platform/tween.h"
#include "tests/support.h"

using namespace eng;

namespace {

// A game scene whose controller has the shared back-key return.
struct BackKeyGame : Component {
    void Update() override { ReturnToMenuOnBackKey(); }
};

// Counts how often its scene was built, to see restarts.
int g_builds = 0;

struct SceneFlow : ::testing::Test {
    testing_support::TestEngine e;
    void SetUp() override {
        // The flag and the build count are globals that outlive a test's engine, so without this
        // reset a test's result would depend on which ran before it.
        Glavnaya::izZadaniya = false;
        g_builds = 0;
        game::registerScenes(*e);
        // Registered beside the real scenes, so a switch between it and the real menu takes the
        // normal path. The builder runs again at a restart, which is what g_builds counts. It
        // needs a camera because camera() dereferences the main one.
        e->registerScene("igra", [](Scene& s) {
            ++g_builds;
            Object* cam = s.CreateObject("Main Camera");
            cam->AddComponent<Camera>();
            Object* c = s.CreateObject("Controller");
            c->AddComponent<BackKeyGame>();
            c->AddComponent<SceneManagement>();
            c->AddComponent<Rassvet>();
        });
    }
    Vec3 camera() { return e->mainCamera()->transform().position(); }
    // Looked up anew at each call, so it belongs to the scene active now. Call it with the menu
    // active: the result of Find is dereferenced unchecked.
    Glavnaya* menu() { return e->activeScene().Find("Glavnaya")->GetComponent<Glavnaya>(); }
    // Runs a single frame, so a switch the key asks for is still pending on return; follow with
    // reach() or advance().
    void pressBack() {
        e->input().keyDown(Key::Back);
        e->step();
    }
    // Runs until the active scene is `name`, at most 10 frames.
    bool reach(const std::string& name) {
        // The name is tested before the first step, so a scene already active costs no frame. The
        // bound turns a lost request into a failed test instead of an endless loop.
        for (int i = 0; i < 10 && e->activeSceneName() != name; ++i) e->step();
        return e->activeSceneName() == name;
    }
};

}  // namespace

TEST_F(SceneFlow, AppStartsWithTheCameraWhereTheSceneSetIt) {
    ASSERT_TRUE(game::start(*e));
    EXPECT_EQ(camera(), Glavnaya::kLowerStop);
    EXPECT_FALSE(Glavnaya::izZadaniya);
}

TEST_F(SceneFlow, BackKeyReturnOpensUpperStopWithoutScrollTwiceInARow) {
    game::start(*e);
    for (int round = 0; round < 2; ++round) {
        menu()->OpenScene("igra");
        // In the second round the flag is still true from the first return, so this shows that the
        // menu's OpenScene clears it.
        EXPECT_FALSE(Glavnaya::izZadaniya);
        ASSERT_TRUE(reach("igra"));
        e->advance(0.5);
        pressBack();
        EXPECT_TRUE(Glavnaya::izZadaniya);
        // The game keeps running until the engine switches.
        EXPECT_EQ(e->activeSceneName(), "igra");
        ASSERT_TRUE(reach("glavnaya"));
        EXPECT_EQ(camera(), Glavnaya::kUpperStop);
        // Gives the menu a frame in which a scroll could start; it would show as a tween on the
        // camera's object or as a moved camera.
        e->step();
        EXPECT_EQ(e->tweens().countFor(&e->mainCamera()->object()), 0) << "no scroll animation";
        EXPECT_EQ(camera(), Glavnaya::kUpperStop);
    }
}

TEST_F(SceneFlow, MenuScrollsBetweenStopsInOneSecond) {
    game::start(*e);
    e->step();
    menu()->NajliVverx();
    e->advance(0.5);
    // The bounds are loose, so they hold for different easings and ask only that the camera is on
    // its way. The second wait brings the total to 1.05 s, just past the one-second scroll.
    float mid = camera().y;
    EXPECT_GT(mid, 0.5f);
    EXPECT_LT(mid, 7.f);
    e->advance(0.55);
    EXPECT_EQ(camera(), Glavnaya::kUpperStop);
    menu()->NajliVniz();
    e->advance(1.05);
    EXPECT_EQ(camera(), Glavnaya::kLowerStop);
}

TEST_F(SceneFlow, OpeningOperationsAndTheFlag) {
    e->startWith("igra");
    e->step();
    auto* sm = e->activeScene().Find("Controller")->GetComponent<SceneManagement>();
    for (bool flag : {false, true}) {
        Glavnaya::izZadaniya = flag;
        // Unlike the menu's OpenScene, this one must pass the flag on as it stands, so both values
        // are tried and each must lead to its own stop.
        sm->OpenScene("glavnaya");
        ASSERT_TRUE(reach("glavnaya"));
        EXPECT_EQ(Glavnaya::izZadaniya, flag);
        EXPECT_EQ(camera(), flag ? Glavnaya::kUpperStop : Glavnaya::kLowerStop);
        e->startWith("igra");
        e->step();
        // The game scene was started afresh, so the component is fetched from it again; the last
        // pass leaves sm ready for the call after the loop.
        sm = e->activeScene().Find("Controller")->GetComponent<SceneManagement>();
    }
    // Cleared first, so that true afterwards can come only from the call. It is set at once,
    // before the switch.
    Glavnaya::izZadaniya = false;
    sm->OpenSceneIzZadaniya("glavnaya");
    EXPECT_TRUE(Glavnaya::izZadaniya);
    ASSERT_TRUE(reach("glavnaya"));
    EXPECT_EQ(camera(), Glavnaya::kUpperStop);
}

TEST_F(SceneFlow, RestartingTheActiveSceneLeavesTheFlag) {
    for (bool flag : {false, true}) {
        e->startWith("igra");
        // Read once startWith has built the scene, so only restarts move the count from here. The
        // name stays "igra" throughout and could not show a restart.
        int before = g_builds;
        Glavnaya::izZadaniya = flag;
        e->step();
        e->activeScene().Find("Controller")->GetComponent<SceneManagement>()->OpenActiveScene();
        e->step();  // synchronous: switches at the end of this frame
        EXPECT_EQ(g_builds, before + 1);
        EXPECT_EQ(e->activeSceneName(), "igra");
        // Fetched from the rebuilt scene, since the first restart replaced the Controller object.
        e->activeScene().Find("Controller")->GetComponent<Rassvet>()->ReOpenScene();
        e->step();
        EXPECT_EQ(g_builds, before + 2);
        EXPECT_EQ(Glavnaya::izZadaniya, flag);
    }
}

TEST_F(SceneFlow, UnknownSceneNameIsIgnored) {
    game::start(*e);
    e->step();
    menu()->OpenScene("no-such-scene");
    e->advance(0.5);
    EXPECT_EQ(e->activeSceneName(), "glavnaya");
    EXPECT_FALSE(game::start(*e, "no-such-scene"));
}

TEST_F(SceneFlow, MenuBackKeyQuitsOnlyWhenPressedTwiceWithinTwoSeconds) {
    game::start(*e);
    // The menu disregards back presses in its first moments, so without this wait the first press
    // below would not count.
    e->advance(Glavnaya::kExitGrace);
    auto& ui = dynamic_cast<StandInDialogs&>(e->dialogs());
    // The toasts showing now, each with its text and whether it is a long one.
    auto toasts = [&] {
        // The extra frame lets a toast asked for by the last press appear. The time filter then
        // drops those already over: a toast is on from its start up to, but not including, its
        // end.
        e->step();
        std::vector<std::pair<std::string, bool>> out;
        for (const auto& t : ui.shown().toasts)
            if (t.start <= e->time() && e->time() < t.end) out.push_back({t.text, t.lenght_long});
        return out;
    };
    e->localization().define("Russian", "Exit", "Нажмите ещё раз для выхода", nullptr);
    // Read back through the localization, so the expected text is the one the engine's current
    // language gives.
    const std::string exit = e->localization().text("Exit");
    pressBack();
    EXPECT_FALSE(e->quitRequested());
    EXPECT_EQ(toasts(), (std::vector<std::pair<std::string, bool>>{{exit, false}})) << "a short toast says so";
    e->advance(2.1);
    EXPECT_TRUE(toasts().empty()) << "and fades by itself";
    // More than 2 s after the first press, so this one opens a new window. The third press comes
    // about 1 s later, inside it, and quits.
    pressBack();
    EXPECT_FALSE(e->quitRequested()) << "after 2 s the first press again";
    EXPECT_EQ(toasts().size(), 1u);
    e->advance(1.0);
    pressBack();
    EXPECT_TRUE(e->quitRequested()) << "a second press within 2 s quits";
}

TEST_F(SceneFlow, BackMashedInAGameLandsInTheMenuAndStays) {
    game::start(*e);
    menu()->OpenScene("igra");
    ASSERT_TRUE(reach("igra"));
    e->advance(0.5);
    auto& ui = dynamic_cast<StandInDialogs&>(e->dialogs());
    // Five presses some 0.08 s apart take under half a second or so: the first leaves the game and
    // the later ones run on into the switch and the menu's first moments.
    for (int press = 0; press < 5; ++press) {
        pressBack();
        e->advance(0.08);
    }
    e->advance(3);
    EXPECT_FALSE(e->quitRequested());
    EXPECT_EQ(e->activeSceneName(), "glavnaya");
    EXPECT_TRUE(ui.shown().toasts.empty()) << "the presses in the menu's first moments open no exit window";
    // Later, two deliberate presses still quit.
    pressBack();
    e->advance(0.3);
    pressBack();
    EXPECT_TRUE(e->quitRequested());
}

// Back mashed over the grown-ups' gate or the rate prompt in the menu: the first press
// closes the window and the rest are the same mash, so no exit window and no quit.
struct BackOverAWindow : SceneFlow, ::testing::WithParamInterface<const char*> {};

TEST_P(BackOverAWindow, ClosesItAndStaysInTheMenu) {
    game::start(*e);
    e->advance(1);
    auto& ui = dynamic_cast<StandInDialogs&>(e->dialogs());
    // The gate belongs to the menu and is open as soon as the call returns; the prompt is a modal
    // dialog of the platform and gets 0.1 s to appear.
    if (std::string(GetParam()) == "gate") {
        menu()->NajaliOcenitAndroid();
        ASSERT_TRUE(menu()->vorota->isOpen());
    } else {
        menu()->NajaliOcenit();
        e->advance(0.1);
        ASSERT_TRUE(ui.modal());
    }
    for (int press = 0; press < 5; ++press) {
        pressBack();
        e->advance(0.08);
    }
    e->advance(1);
    EXPECT_FALSE(e->quitRequested());
    EXPECT_FALSE(ui.modal());
    EXPECT_FALSE(menu()->vorota->isOpen());
    EXPECT_TRUE(ui.shown().toasts.empty()) << "the mash opens no exit window";
    // Later, two deliberate presses still quit.
    pressBack();
    e->advance(0.3);
    pressBack();
    EXPECT_TRUE(e->quitRequested());
}

INSTANTIATE_TEST_SUITE_P(Menu, BackOverAWindow, ::testing::Values("gate", "prompt"));

TEST_F(SceneFlow, StartingInAGameStillRunsTheStartUpAndHasTheMusic) {
    // Each switch is set to the opposite of what the start-up must leave, so a start-up that did
    // not run fails here. The music pointer is cleared because one left by an earlier engine would
    // pass the null check.
    AnalyticsOFF::ran = false;
    Analytics::enabled = Analytics::initializeOnStartup = Analytics::deviceStatsEnabled = true;
    Analytics::limitUserTracking = false;
    PerformanceReporting::enabled = true;
    FonMusic::instance = nullptr;
    ASSERT_TRUE(game::start(*e, "skolko"));
    EXPECT_TRUE(AnalyticsOFF::ran);
    EXPECT_FALSE(Analytics::initializeOnStartup);
    EXPECT_FALSE(Analytics::enabled);
    EXPECT_FALSE(PerformanceReporting::enabled);
    EXPECT_TRUE(Analytics::limitUserTracking);
    EXPECT_FALSE(Analytics::deviceStatsEnabled);
    ASSERT_NE(FonMusic::instance, nullptr);
    // The persistent scene is not the active one, so the music does not go away with a scene
    // switch.
    EXPECT_EQ(&FonMusic::instance->object().scene(), &e->persistentScene());
}

// A seed fixes every random choice of a run: the shuffled questions and the drawn clips.
TEST(Seed, TwoRunsWithOneSeedSoundTheSame) {
    auto run = [](std::uint64_t seed) {
        // A fresh settings folder for each run keeps anything one run saves from reaching the
        // next; apart from the seed the options are the same.
        testing_support::TempDir dir;
        EngineOptions o;
        o.settingsDir = dir.str();
        o.language = "Russian";
        o.storeLanguage = false;
        o.seed = seed;
        Engine e(o);
        game::registerScenes(e);
        game::start(e, "skolko");
        std::string heard;
        for (int i = 0; i < 3; ++i) {
            e.advance(4);
            // Answer whatever is asked with the first plate, right or wrong.
            if (auto* c = e.activeScene().Find("SkolkoController"))
                if (auto* sc = c->GetComponent<SkolkoController>(); sc && !sc->massivOtvetov.empty())
                    sc->NajliNaCifru(sc->massivOtvetov[0]);
        }
        e.advance(4);
        // Clip names in playing order, then the controller's numbers, make one string, so a
        // difference in either shows as unequal text.
        for (auto& ev : e.audio().log()) heard += ev.clip + " ";
        auto* c = e.activeScene().Find("SkolkoController")->GetComponent<SkolkoController>();
        for (int n : c->massivCifr) heard += std::to_string(n) + ",";
        return heard;
    };
    EXPECT_EQ(run(1), run(1));
    EXPECT_EQ(run(99), run(99));
}
