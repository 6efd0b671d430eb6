// The menu's rate prompt, played through taps on the real menu: its texts in both languages,
// "Later" and dismissing that change nothing, a tap beside it or in its first moments that is
// no answer, "Rate now" that opens the store page past the grown-ups' gate and stores the flag
// that the number scenes' rate check reads.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/glavnaya.h"
#include "app/store_links.h"
#include "kit/game_kit.h"
#include "numbers/uroven_ocenka.h"
#include "platform/camera.h"
#include "platform/dialogs_standin.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "program/game.h"
#include "tests/support.h"

using namespace eng;
namespace layout = eng::dialog_layout;

namespace {

struct Ocenit : ::testing::TestWithParam<const char*> {
    testing_support::TestEngine e{true, GetParam()};
    void SetUp() override {
        Glavnaya::izZadaniya = false;
        e->setScreenSize(1280, 720);
        game::registerScenes(*e);
        ASSERT_TRUE(game::start(*e));
        e->advance(0.5);
    }
    StandInDialogs& ui() { return dynamic_cast<StandInDialogs&>(e->dialogs()); }
    void tapScreen(Vec2 p) {
        e->input().pointerDown(p);
        e->step();
        e->input().pointerUp(p);
        e->step();
        e->step();  // what the dialog's button handed over runs
    }
    void tapRateButton() {
        Object* b = e->activeScene().Find("Ocenit");
        ASSERT_NE(b, nullptr);
        tapScreen(e->mainCamera()->WorldToScreenPoint(b->transform().position()));
    }
    layout::Alert shownLayout() {
        const Screen& s = e->screen();
        return layout::alert(ui().shown().dialogs.back().texts, {10.f * float(s.width) / float(s.height), 10});
    }
    // A tap on the dialog once its first moments, which take no tap, are over.
    void tapView(Vec2 v) {
        e->advance(AlertDialog{}.ignoreTapsFor);
        tapScreen(layout::toScreen(v, e->screen().width, e->screen().height));
    }
    // "Rate now", then the grown-ups' gate answered.
    void rateNow() {
        tapView(centre(shownLayout().positive));
        ASSERT_TRUE(testing_support::answerGate(*e));
    }
    static Vec2 centre(Rect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    bool rated() { return SavedSettingsUtility::GetBool("ujeOcenili", false); }
    // The settings file as it is on disk ("" when there is none yet).
    std::string stored() {
        e->settings().flush();
        std::ifstream f(e->settings().path());
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
};

}  // namespace

TEST_P(Ocenit, ThePromptSpeaksTheLanguageAndOnlyRateNowChangesAnything) {
    const bool russian = std::string(GetParam()) == "Russian";
    tapRateButton();
    ASSERT_TRUE(ui().modal());
    const StandInDialogs::Shown shown = ui().shown();
    const AlertDialog& d = shown.dialogs.back().texts;
    if (russian) {
        EXPECT_EQ(d.title, "❤Оцените игру❤️ ⭐️⭐️⭐️⭐️⭐️");
        EXPECT_EQ(d.message, "Если Вам понравилась наша игра,\nпожалуйста, найдите время, чтобы\nоценить её. Это не займет "
                             "больше\nминуты. Спасибо за вашу поддержку! 😊");
        EXPECT_EQ(d.positiveButtonText, "Оценить сейчас👍");
        EXPECT_EQ(d.negativeButtonText, "Позже🤞");
    } else {
        EXPECT_EQ(d.title, "⭐️⭐️⭐️⭐️⭐️");
        EXPECT_EQ(d.message, "If you like this application,\nplease rate it!\n");
        EXPECT_EQ(d.positiveButtonText, "Rate now👍");
        EXPECT_EQ(d.negativeButtonText, "Later🤞");
    }
    EXPECT_TRUE(d.cancelable);

    // "Later" and the back key: the prompt goes and nothing changes.
    const std::string before = stored();
    for (int way = 0; way < 2; ++way) {
        if (way > 0) tapRateButton();
        ASSERT_TRUE(ui().modal()) << way;
        layout::Alert a = shownLayout();
        if (way == 0) {
            tapView({a.box.x - 0.5f, a.box.y + 0.2f});
            EXPECT_TRUE(ui().modal()) << "a tap beside the prompt is not an answer";
            tapView(centre(a.negative));
        }
        if (way == 1) {
            e->input().keyDown(Key::Back);
            e->step();
            e->step();
        }
        EXPECT_FALSE(ui().modal()) << way;
        EXPECT_FALSE(rated()) << way;
        EXPECT_TRUE(e->openedUrls().empty()) << way;
        EXPECT_EQ(stored(), before) << way;
        EXPECT_EQ(e->activeSceneName(), "glavnaya") << way;
        EXPECT_TRUE(ui().shown().toasts.empty()) << "the back key was the dialog's, not the menu's exit";
        EXPECT_FALSE(e->quitRequested());
    }

    // "Rate now": the grown-ups' gate; a wrong answer follows nothing.
    tapRateButton();
    tapView(centre(shownLayout().positive));
    EXPECT_FALSE(ui().modal());
    GrownUpGate* gate = testing_support::openGate(*e);
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(testing_support::answerGate(*e, gate->first() * gate->second() == 99 ? 98 : gate->first() * gate->second() + 1));
    EXPECT_FALSE(rated());
    EXPECT_TRUE(e->openedUrls().empty());
    e->advance(GrownUpGate::kLock);
    // Answered: the store page by its web link, and the flag.
    tapRateButton();
    rateNow();
    EXPECT_FALSE(ui().modal());
    EXPECT_TRUE(rated());
    EXPECT_EQ(e->settings().GetInt("ujeOcenili", 0), 1);
    EXPECT_EQ(e->openedUrls(), std::vector<std::string>{app::kStoreWebLink});
    EXPECT_EQ(e->activeSceneName(), "glavnaya");

    // Rated, the button still opens the prompt.
    tapRateButton();
    EXPECT_TRUE(ui().modal());
}

TEST_P(Ocenit, ADoubleTapOnTheRateButtonLeavesThePromptUp) {
    tapRateButton();
    ASSERT_TRUE(ui().modal());
    // The second tap lands at once where "Later" is: no answer in the prompt's first moments.
    tapScreen(layout::toScreen(centre(shownLayout().negative), e->screen().width, e->screen().height));
    EXPECT_TRUE(ui().modal());
    tapView(centre(shownLayout().negative));
    EXPECT_FALSE(ui().modal());
}

TEST_P(Ocenit, RatedFromTheMenuTheNumberScenesNeverAsk) {
    tapRateButton();
    rateNow();
    ASSERT_TRUE(rated());
    // Scene ten's first exit and scene four's sixth, in Russian, would ask; rated, they leave.
    e->registerScene("uroven", [](Scene& s) { s.CreateObject("Main Camera")->AddComponent<Camera>(); });
    for (const OcenkaRow* row : {&kOcenkaMedvedey, &kOcenkaLyagushek}) {
        e->settings().SetInt(row->kluch, row == &kOcenkaMedvedey ? 0 : 6);
        e->localization().setLanguage("Russian");
        e->LoadScene("uroven");
        e->step();
        struct Window : RateWindow {
            int shows = 0;
            void Show(std::function<void()>, std::function<void()>) override { ++shows; }
            bool shown() const override { return shows > 0; }
        } window;
        ProverkaOcenki check(*row);
        check.okoshkoOcenit = &window;
        check.OpenScene("glavnaya");
        e->step();
        EXPECT_EQ(window.shows, 0) << row->kluch;
        EXPECT_EQ(e->activeSceneName(), "glavnaya") << row->kluch;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Ocenit, ::testing::Values("Russian", "English"));
