/*
 * Runs the background music, the settings panel's music and language buttons and the registry of
 * audio sources inside a real engine. The Music fixture registers one small scene under four
 * names, so any difference in loudness between them comes from the scene name alone. Its tests
 * load scenes, press the panel's button and advance the clock, then read volumes, play state, the
 * audio log and the stored settings. The static instance pointers outlive an engine, so they are
 * cleared before a new one starts.
 */
#include <gtest/gtest.h>

#include "app/audio_sources.h"
#include "app/fon_music.h"
#include "app/scene_table.h"
#include "app/settings_controller.h"
#include "program/game.h"
#include "platform/camera.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "scenes/builders.h"
#include "scenes/common.h"
#include "tests/support.h"

using namespace eng;

namespace {

// Read while a scene is being built, so a change reaches only scenes built afterwards: set it
// before boot() or load().
bool g_winter = false;

// A scene with its own music object (as every scene the app may start in has).
void buildWithMusic(Scene& s) {
    s.CreateObject("Main Camera")->AddComponent<Camera>();
    Object* m = s.CreateObject("FonMusic");
    auto* main = m->AddComponent<AudioSource>();
    main->clip = AudioClip::silent("main", 60);
    main->loop = true;
    main->volume = 0.5f;
    auto* w = s.CreateObject("Winter", &m->transform())->AddComponent<AudioSource>();
    w->clip = AudioClip::silent("winter", 60);
    w->loop = true;
    w->volume = 0;
    // The test never assigns aus, yet later reads it as the source playing "main"; only the winter
    // source is handed over by hand.
    auto* fm = m->AddComponent<FonMusic>();
    fm->winterOn = g_winter;
    fm->winterAus = w;
    Object* panel = s.CreateObject("Settings");
    auto* sc = panel->AddComponent<SettingsController>();
    sc->musicOffImage = s.CreateObject("MusicOff", &panel->transform());
}

struct Music : ::testing::Test {
    // Declared before the engine, so it is destroyed after it, and kept across boot() calls, which
    // is how a setting survives a restart within one test.
    testing_support::TempDir dir;
    std::unique_ptr<Engine> e;
    void SetUp() override {
        FonMusic::instance = nullptr;
        g_winter = false;
        boot();
    }
    // Acts as a restart of the app. The old engine goes before the new one opens the same settings
    // directory, and the instance is cleared because it would point into the destroyed engine and
    // make the new music object look like a second copy.
    void boot() {
        e.reset();
        FonMusic::instance = nullptr;
        EngineOptions o;
        o.settingsDir = dir.str();
        o.language = "Russian";
        o.storeLanguage = false;
        e = std::make_unique<Engine>(o);
        app::SetSceneTable(scenes::sceneTable());  // the loudness of each scene
        for (const char* n : {"glavnaya", "podarok", "alphabet", "skolko"}) e->registerScene(n, buildWithMusic);
        e->startWith("glavnaya");
        e->step();
    }
    // One step brings the scene in; the 0.6 s after it outlasts the half-second fade, so callers
    // read final volumes.
    void load(const std::string& name) {
        e->LoadScene(name);
        e->step();
        e->advance(0.6);
    }
    FonMusic& fm() { return *FonMusic::instance; }
    bool markShown() { return e->activeScene().Find("MusicOff")->activeSelf(); }
    SettingsController& panel() { return *e->activeScene().Find("Settings")->GetComponent<SettingsController>(); }
    // Counts in the current engine's log only, so the number starts again from zero after boot().
    int count(const std::string& kind, const std::string& clip) {
        int n = 0;
        for (auto& ev : e->audio().log()) n += ev.kind == kind && ev.clip == clip;
        return n;
    }
};

}  // namespace

TEST_F(Music, FirstLaunchPlaysAndHidesTheMark) {
    EXPECT_TRUE(fm().musicOn);
    EXPECT_TRUE(fm().aus->isPlaying());
    EXPECT_EQ(count("play", "main"), 1);
    EXPECT_FALSE(markShown());
    // Being on by default is not written down; the key appears only once the button is used.
    EXPECT_FALSE(e->settings().HasKey("musicOn"));
}

TEST_F(Music, SwitchedOffStaysOffAfterARestart) {
    panel().ButtonMusicClick();
    EXPECT_TRUE(markShown());
    EXPECT_FALSE(fm().aus->isPlaying());
    boot();
    EXPECT_FALSE(fm().musicOn);
    EXPECT_FALSE(fm().aus->isPlaying());
    EXPECT_EQ(count("play", "main"), 0);
    EXPECT_TRUE(markShown());
    // The fallback 7 is neither on nor off, so a missing key cannot pass for a stored 0.
    EXPECT_EQ(e->settings().GetInt("musicOn", 7), 0);
    panel().ButtonMusicClick();  // on again: the track that never started starts now
    EXPECT_TRUE(fm().aus->isPlaying());
    EXPECT_FALSE(markShown());
}

TEST_F(Music, LoudnessFollowsTheSceneName) {
    struct Case { const char* scene; bool winter; float main; float winterVol; };
    // In winter the first two scenes silence the main track and raise the winter one to 0.3; the
    // other two keep their usual level, 0.5 or 0.2.
    const Case cases[] = {
        {"glavnaya", false, 0.5f, 0}, {"podarok", false, 0.5f, 0}, {"alphabet", false, 0.5f, 0}, {"skolko", false, 0.2f, 0},
        {"glavnaya", true, 0, 0.3f},  {"podarok", true, 0, 0.3f},  {"alphabet", true, 0.5f, 0}, {"skolko", true, 0.2f, 0},
    };
    for (const Case& c : cases) {
        g_winter = c.winter;
        boot();
        load("skolko");  // from somewhere else, so every fade has work to do
        load(c.scene);
        SCOPED_TRACE(std::string(c.scene) + (c.winter ? " with winter" : ""));
        EXPECT_NEAR(fm().aus->volume, c.main, 1e-4);
        EXPECT_NEAR(fm().winterAus->volume, c.winterVol, 1e-4);
        // Compared with the season, not the volume: in "alphabet" and "skolko" the winter track
        // keeps running at volume 0.
        EXPECT_EQ(fm().winterAus->isPlaying(), c.winter);
    }
}

TEST_F(Music, FadesTakeHalfASecond) {
    load("glavnaya");
    e->LoadScene("skolko");
    e->step();
    // Halfway through, the volume must lie strictly between 0.5 and 0.2, which rules out a jump at
    // either end. The next 0.3 s bring the total to 0.55 s, past the end of the fade.
    e->advance(0.25);
    EXPECT_GT(fm().aus->volume, 0.2f);
    EXPECT_LT(fm().aus->volume, 0.5f);
    e->advance(0.3);
    EXPECT_NEAR(fm().aus->volume, 0.2f, 1e-4);
}

// The scene changes while the music is off, so switching it on must give the menu's level (0.5, or
// 0 with winter at 0.3) and not the 0.2 of the scene where it was switched off.
TEST_F(Music, OffInAGameOnInTheMenuSoundsAtTheMenuLevel) {
    for (bool winter : {false, true}) {
        g_winter = winter;
        boot();
        load("skolko");
        panel().ButtonMusicClick();
        load("glavnaya");
        panel().ButtonMusicClick();
        e->advance(0.1);
        EXPECT_TRUE(fm().aus->isPlaying());
        EXPECT_NEAR(fm().aus->volume, winter ? 0.f : 0.5f, 1e-4);
        if (winter) {
            EXPECT_TRUE(fm().winterAus->isPlaying());
            EXPECT_NEAR(fm().winterAus->volume, 0.3f, 1e-4);
        }
        EXPECT_EQ(e->settings().GetInt("musicOn", 7), 1);
    }
}

TEST_F(Music, ASecondCopyRemovesItselfAndTheFirstPlaysOn) {
    FonMusic* first = FonMusic::instance;
    e->advance(2.0);
    // About 2 s into a 60 s clip, so the later reading cannot have wrapped round, and a restart
    // would show as a smaller time.
    double before = first->aus->time();
    load("glavnaya");  // brings its own copy
    EXPECT_EQ(FonMusic::instance, first);
    EXPECT_EQ(count("play", "main"), 1) << "the first track was not restarted";
    EXPECT_GT(first->aus->time(), before);
    int copies = 0;
    // The surviving copy outlived a scene change while the new one was built in the loaded scene,
    // so both places are searched.
    for (Scene* s : {&e->activeScene(), &e->persistentScene()})
        for (Object* o : s->allObjects()) copies += o->GetComponent<FonMusic>() != nullptr;
    EXPECT_EQ(copies, 1);
}

TEST(Language, TheButtonSwitchesBothWaysAndTextsFollow) {
    testing_support::TestEngine e(false, "Russian");
    e->localization().define("Russian", "Exit", "Выход", nullptr);
    e->localization().define("English", "Exit", "Exit", nullptr);
    SettingsController* sc = nullptr;
    e->registerScene("s", [&](Scene& s) { sc = s.CreateObject("Settings")->AddComponent<SettingsController>(); });
    e->startWith("s");
    // No step follows the click: the language and the looked-up text must change at once.
    sc->ButtonLanguageClick();
    EXPECT_EQ(e->localization().currentLanguage(), "English");
    EXPECT_EQ(e->localization().text("Exit"), "Exit");
    sc->ButtonLanguageClick();
    EXPECT_EQ(e->localization().currentLanguage(), "Russian");
    EXPECT_EQ(e->localization().text("Exit"), "Выход");
}

TEST(AudioSourcesRegistry, OnePerSceneAndANewOneAfterTheSceneIsGone) {
    testing_support::TestEngine e;
    AudioSources::instance = nullptr;
    e->registerScene("s", [](Scene& s) {
        // Two rival registries with two sources each. The size of 2 shows that the survivor holds
        // its own object's sources, not all four.
        for (int i = 0; i < 2; ++i) {
            Object* o = s.CreateObject("Sources");
            o->AddComponent<AudioSource>();
            o->AddComponent<AudioSource>();
            o->AddComponent<AudioSources>();
        }
    });
    e->startWith("s");
    e->step();
    ASSERT_NE(AudioSources::instance, nullptr);
    EXPECT_EQ(AudioSources::instance->audioSources.size(), 2u);
    int alive = 0;
    for (Object* o : e->activeScene().allObjects()) alive += o->name == "Sources";
    EXPECT_EQ(alive, 1);
    e->LoadScene("s");
    e->step();
    ASSERT_NE(AudioSources::instance, nullptr);
    // Unlike the music, the registry is not carried over: after the reload it must belong to the
    // new scene.
    EXPECT_EQ(&AudioSources::instance->object().scene(), &e->activeScene());
}

// The menu as the game builds it: the music is decoded as it plays, and the winter track is
// there only in winter (outside it nothing would play it).
TEST(MenuMusic, StreamedMainTrackAndWinterTrackOnlyInWinter) {
    FonMusic::instance = nullptr;
    testing_support::TestEngine e(true, "Russian");
    game::registerScenes(*e);
    game::start(*e, "glavnaya");
    e->step();
    ASSERT_NE(FonMusic::instance, nullptr);
    const FonMusic& fm = *FonMusic::instance;
    // Expectations follow the season at run time, so a single run checks only one of the two
    // cases.
    const bool winter = scenes::winterSeason();
    EXPECT_EQ(fm.winterOn, winter);
    EXPECT_EQ(fm.winterAus != nullptr, winter);
    ASSERT_NE(fm.aus, nullptr);
    if (fm.aus->clip) {  // built with the content
        EXPECT_TRUE(fm.aus->clip->stream);
        EXPECT_GT(fm.aus->clip->length(), 30.f);
    }
}
