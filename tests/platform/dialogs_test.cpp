// The device dialogs' stand-in: its own UI thread, what it shows and when, the input it takes
// from the game, and the hand-over of the buttons' actions to the main thread. This file is
// also the ThreadSanitizer build's test (test.sh): it uses the engine alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/button.h"
#include "platform/camera.h"
#include "platform/dialogs_standin.h"
#include "platform/emoji.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/settings.h"
#include "tests/support.h"

using namespace eng;
namespace layout = eng::dialog_layout;

namespace {

// The game's own use of the settings, every frame, while the UI thread may be at work.
struct CountsFrames : Component {
    // The read and the write are two separate calls, so an action that touched the store straight
    // from the UI thread could fall between them. Handing the action over keeps both on the
    // engine's thread.
    void Update() override { engine().settings().SetInt("frames", engine().settings().GetInt("frames", 0) + 1); }
};

struct Dialogs : ::testing::Test {
    testing_support::TestEngine e;
    int behind = 0;  // clicks on the game's button behind the dialog

    void SetUp() override {
        e->setScreenSize(1280, 720);
        e->registerScene("s", [this](Scene& s) {
            s.CreateObject("Main Camera")->AddComponent<Camera>();
            Object* b = s.CreateObject("Behind");
            // Far larger than the view of about 17.8 by 10 units, so a tap that the dialog lets
            // through is counted wherever it lands.
            b->AddComponent<BoxCollider2D>()->size = {40, 40};
            b->AddComponent<Button>()->onClick.connect([this] { ++behind; });
            s.CreateObject("Game")->AddComponent<CountsFrames>();
        });
        e->startWith("s");
        e->step();
    }
    StandInDialogs& ui() { return dynamic_cast<StandInDialogs&>(e->dialogs()); }
    // The view is 10 units high and as wide as the screen's shape makes it: 10 * 1280 / 720 is
    // about 17.8. The numbers must match the size given in SetUp, or the taps miss the buttons.
    Vec2 view() const { return {10.f * 1280 / 720, 10}; }
    Vec2 screen(Vec2 v) { return layout::toScreen(v, e->screen().width, e->screen().height); }
    // A press at one view point and a lift at another, a frame each, once a dialog's first
    // moments (which take no tap) are over.
    void tap(Vec2 down, Vec2 up) {
        // The wait is the default of a fresh AlertDialog, so it fits only dialogs that keep that
        // default. With no dialog up, no time is skipped.
        if (ui().modal()) e->advance(AlertDialog{}.ignoreTapsFor);
        e->input().pointerDown(screen(down));
        e->step();
        e->input().pointerUp(screen(up));
        e->step();
    }
    void tap(Vec2 at) { tap(at, at); }
    static Vec2 centre(Rect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    static AlertDialog rate(std::function<void()> yes, std::function<void()> no, bool cancelable = true,
                            std::function<void()> cancel = {}) {
        AlertDialog d;
        d.title = "\u2b50\ufe0f\u2b50\ufe0f\u2b50\ufe0f";
        d.message = "If you like this application,\nplease rate it!\n";
        d.positiveButtonText = "Rate now\U0001F44D";
        d.negativeButtonText = "Later\U0001F91E";
        d.positiveButtonAction = std::move(yes);
        d.negativeButtonAction = std::move(no);
        d.cancelable = cancelable;
        d.cancelAction = std::move(cancel);
        return d;
    }
    // The texts drawn over the game this frame.
    std::vector<std::string> overlayTexts() {
        DrawList list;
        e->collectDraw(list);
        std::vector<std::string> out;
        // The high sorting order tells the dialog layer's texts from the game's own.
        for (const DrawItem& d : list.items)
            if (d.sortingOrder >= 1000000 && d.kind == DrawItem::Text) out.push_back(d.text);
        return out;
    }
};

}  // namespace

TEST_F(Dialogs, AToastShowsFromTheNextFrameFadesAndTheNextWaitsItsTurn) {
    // Taken before the toasts are asked for: the first one's start is counted from this time,
    // though it is looked at a frame later.
    const double t0 = e->time();
    AndroidDialogs::ShowToast("short", false);
    AndroidDialogs::ShowToast("long", true);
    e->step();
    StandInDialogs::Shown s = ui().shown();
    ASSERT_EQ(s.toasts.size(), 2u);
    EXPECT_NEAR(s.toasts[0].start, t0, 1e-9);
    EXPECT_NEAR(s.toasts[0].end, t0 + layout::kToastShort, 1e-9);
    EXPECT_NEAR(s.toasts[1].start, t0 + layout::kToastShort, 1e-9) << "one at a time";
    EXPECT_NEAR(s.toasts[1].end, t0 + layout::kToastShort + layout::kToastLong, 1e-9);
    EXPECT_FALSE(ui().modal()) << "a toast takes no input";

    struct Moment { double at; const char* drawn; };
    // The moments stand on both sides of each change: the short toast must give way between 1.9
    // and 2.5 seconds, and the long one must be gone between 5.4 and 5.6. They are times from t0
    // and must rise, as the engine only moves forward through them.
    for (Moment m : {Moment{0.5, "short"}, {1.9, "short"}, {2.5, "long"}, {5.4, "long"}, {5.6, nullptr}}) {
        e->advanceTo(t0 + m.at);
        std::vector<std::string> texts = overlayTexts();
        if (m.drawn) EXPECT_EQ(texts, std::vector<std::string>{m.drawn}) << m.at;
        else EXPECT_TRUE(texts.empty()) << m.at;
        EXPECT_EQ(ui().busy(e->time()), m.drawn != nullptr) << m.at;
    }
    EXPECT_FLOAT_EQ(layout::toastAlpha(0, 2), 0);
    EXPECT_FLOAT_EQ(layout::toastAlpha(1, 2), 1);
    EXPECT_LT(layout::toastAlpha(1.9f, 2), 0.5f) << "it fades by itself";
}

TEST_F(Dialogs, AButtonRunsItsActionOnTheUiThreadAndTheHandOverOnTheMainThread) {
    const std::thread::id main = std::this_thread::get_id();
    // Atomic because the action writes them on the UI thread while the test reads them on the main
    // one. The plain counters below are touched only by handed-over work, which runs on the main
    // thread.
    std::atomic<std::thread::id> actionThread{};
    std::atomic<int> actions{0};
    int rated = 0, later = 0;
    auto yes = e->handOver([&] {
        EXPECT_EQ(std::this_thread::get_id(), main);
        ++rated;
    });
    auto no = e->handOver([&] { ++later; });
    // This action is deliberately not wrapped by handOver, so it records the thread that the
    // dialog itself uses; only the inner yes() crosses to the main thread. It holds `yes` by value
    // and the test's locals by reference.
    AndroidDialogs::ShowAlertDialog("T", "M", "Rate now", "Later", [&, yes] {
        actionThread = std::this_thread::get_id();
        ++actions;
        yes();
    }, no, true);
    e->step();
    ASSERT_TRUE(ui().modal());
    EXPECT_FALSE(ui().busy(e->time())) << "a dialog waiting for a tap needs no frames";
    ASSERT_EQ(ui().shown().dialogs.size(), 1u);
    EXPECT_EQ(ui().shown().dialogs[0].texts.positiveButtonText, "Rate now");

    layout::Alert a = layout::alert(ui().shown().dialogs[0].texts, view());
    tap(centre(a.positive));
    // The tap's own two frames carry the press and the lift; one more gives the work that the
    // action handed over a frame to run in.
    e->step();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(rated, 1);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(behind, 0) << "the game behind the dialog got nothing";
    if (StandInDialogs::threaded()) {
        EXPECT_NE(actionThread.load(), main) << "as on a phone, not the engine's thread";
    }
    EXPECT_FALSE(ui().modal());

    // The middle of the view, which the dialog covered before. The count going from 0 to 1 also
    // proves that the button behind does work, so the zero above means something.
    tap({0, 0});
    EXPECT_EQ(behind, 1) << "the dialog has gone: the game takes taps again";
}

TEST_F(Dialogs, DismissingRunsNoButtonAndOnlyACancelableDialogGoes) {
    struct Case {
        const char* what;
        bool cancelable;
        enum { Back, Outside, InsideTheBox, OffTheButton, EarlyOnAButton } how;
        bool closes;
        // Rows that leave this out get false. The last row sets it with cancelable false and
        // expects the dialog to stay: cancelable has the final word.
        bool outsideCancels = false;
    };
    const Case cases[] = {
        {"the back key", true, Case::Back, true},
        {"a tap outside", true, Case::Outside, false},
        {"a tap outside, when it cancels", true, Case::Outside, true, true},
        {"a tap on the box", true, Case::InsideTheBox, false},
        {"a press on a button lifted off it", true, Case::OffTheButton, false},
        {"a tap on a button in the dialog's first moments", true, Case::EarlyOnAButton, false},
        {"the back key, not cancelable", false, Case::Back, false},
        {"a tap outside, not cancelable", false, Case::Outside, false, true},
    };
    for (const Case& c : cases) {
        int buttons = 0, cancelled = 0;
        // Both buttons share one counter, as neither may run in these cases.
        AlertDialog d = rate(e->handOver([&] { ++buttons; }), e->handOver([&] { ++buttons; }), c.cancelable,
                             e->handOver([&] { ++cancelled; }));
        d.canceledOnTouchOutside = c.outsideCancels;
        e->dialogs().ShowAlertDialog(std::move(d));
        e->step();
        ASSERT_TRUE(ui().modal()) << c.what;
        layout::Alert a = layout::alert(ui().shown().dialogs.back().texts, view());
        bool quit = false;
        switch (c.how) {
            case Case::Back:
                // The key is read right after the step that delivers it, the frame in which the
                // game would see it. The second step lets the closing finish.
                e->input().keyDown(Key::Back);
                e->step();
                quit = e->input().GetKeyDown(Key::Back);
                e->step();
                break;
            // One unit to the left of the box, at the view's middle height.
            case Case::Outside: tap({a.box.x - 1, 0}); break;
            case Case::InsideTheBox: tap({a.box.x + 0.3f, a.box.y + a.box.height / 2}); break;
            case Case::OffTheButton: tap(centre(a.positive), {a.box.x - 1, 0}); break;
            // Written out instead of calling tap(), which would first wait until the dialog takes
            // taps.
            case Case::EarlyOnAButton:
                e->input().pointerDown(screen(centre(a.positive)));
                e->step();
                e->input().pointerUp(screen(centre(a.positive)));
                e->step();
                break;
        }
        e->step();
        EXPECT_FALSE(quit) << c.what << ": the game does not see the back key";
        EXPECT_EQ(ui().modal(), !c.closes) << c.what;
        EXPECT_EQ(cancelled, c.closes ? 1 : 0) << c.what;
        EXPECT_EQ(buttons, 0) << c.what;
        EXPECT_EQ(behind, 0) << c.what;
        // The handed-over actions hold this case's counters by reference, so the dialog must be
        // closed and its action run, by the step inside the loop, before the counters go out of
        // scope. The checks above are already done, so the extra button count does no harm.
        while (ui().modal()) {  // closes it with its negative button for the next case
            tap(centre(layout::alert(ui().shown().dialogs.back().texts, view()).negative));
            e->step();
        }
    }
}

TEST_F(Dialogs, ManyTapsOnTheButtonsReachTheSettingsSafely) {
    // The actions start on the UI thread and reach the settings only through the hand-over;
    // other threads hand work over at the same time. ThreadSanitizer watches this test.
    SettingsStore& settings = e->settings();
    // Reads and then writes, so two bumps at once could lose a count. The totals at the end come
    // out exact only because handOver runs them all on one thread.
    auto bump = [&settings](const char* key) { settings.SetInt(key, settings.GetInt(key, 0) + 1); };
    const int rounds = 150;
    std::atomic<bool> go{true};
    std::function<void()> fromOutside = e->handOver([&] { bump("outside"); });
    std::vector<std::thread> others;
    std::atomic<int> posted{0};
    for (int t = 0; t < 3; ++t)
        others.emplace_back([&] {
            while (go) {
                // The number is taken before the check, so `posted` can pass 300: each of the
                // three threads may add one more as it leaves. Each number below 300 is followed
                // by one call, hence the min() in the check below.
                if (posted.fetch_add(1) >= 300) break;
                fromOutside();
                std::this_thread::yield();
            }
        });
    for (int i = 0; i < rounds; ++i) {
        AndroidDialogs::ShowAlertDialog("T", "M", "Yes", "No", e->handOver([&] { bump("yes"); }),
                                        e->handOver([&] { bump("no"); }), true);
        if (i % 10 == 0) AndroidDialogs::ShowToast("toast", false);
        e->step();
        layout::Alert a = layout::alert(ui().shown().dialogs.back().texts, view());
        // Every third round says no: i = 0, 3, ... 147 makes 50 of 150, which is (150 + 2) / 3,
        // and the other 100 say yes.
        tap(centre(i % 3 == 0 ? a.negative : a.positive));
    }
    // The threads are stopped and joined before the last steps, so no work can arrive after the
    // queue is run for the final time.
    go = false;
    for (auto& t : others) t.join();
    e->step();
    e->step();
    EXPECT_EQ(settings.GetInt("yes", 0), rounds - (rounds + 2) / 3);
    EXPECT_EQ(settings.GetInt("no", 0), (rounds + 2) / 3);
    EXPECT_EQ(settings.GetInt("outside", 0), std::min(300, posted.load()));
    EXPECT_FALSE(ui().modal());
    EXPECT_EQ(behind, 0);
}

TEST(DialogsEnd, AnEngineGoesWithADialogUpAndWorkStillToHandOver) {
    // Both outlive the engine in the block below: `late` is called again after the engine has
    // gone, and must then neither run its work nor reach for the engine.
    std::function<void()> late;
    int ran = 0;
    {
        testing_support::TestEngine e;
        e->registerScene("s", [](Scene& s) { s.CreateObject("Main Camera")->AddComponent<Camera>(); });
        e->startWith("s");
        late = e->handOver([&] { ++ran; });
        AndroidDialogs::ShowAlertDialog("T", "M", "Yes", "No", late, late, true);
        AndroidDialogs::ShowToast("bye", true);
        // The engine gets no further step, so this work is still waiting when it is destroyed;
        // `ran` staying 0 shows it is dropped then, not run on the way out.
        late();  // pending when the engine ends
    }
    late();  // after: dropped
    EXPECT_EQ(ran, 0);
}

TEST(DialogLayout, TheDialogFitsEveryScreenAndItsButtonsStayApart) {
    AlertDialog d;
    d.title = "\u2764\u041e\u0446\u0435\u043d\u0438\u0442\u0435 \u0438\u0433\u0440\u0443\u2764\ufe0f \u2b50\ufe0f\u2b50\ufe0f";
    d.message = "\u0415\u0441\u043b\u0438 \u0412\u0430\u043c \u043f\u043e\u043d\u0440\u0430\u0432\u0438\u043b\u0430\u0441\u044c "
                "\u043d\u0430\u0448\u0430 \u0438\u0433\u0440\u0430,\nline two\nline three\nline four";
    d.positiveButtonText = "\u041e\u0446\u0435\u043d\u0438\u0442\u044c \u0441\u0435\u0439\u0447\u0430\u0441\U0001F44D";
    d.negativeButtonText = "\u041f\u043e\u0437\u0436\u0435\U0001F91E";
    // The small margin forgives float rounding where an edge lies exactly on the outer one.
    auto within = [](Rect in, Rect out) {
        return in.x >= out.x - 1e-4f && in.y >= out.y - 1e-4f && in.x + in.width <= out.x + out.width + 1e-4f &&
               in.y + in.height <= out.y + out.height + 1e-4f;
    };
    for (Vec2 px : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{1680, 720}, Vec2{720, 1280}, Vec2{400, 900}}) {
        // The height stays 10 units and the width follows the shape: 1680x720 is about 23.3 wide,
        // 400x900 only about 4.4, the tightest fit for two buttons side by side.
        Vec2 view{10 * px.x / px.y, 10};
        Rect screen{-view.x / 2, -view.y / 2, view.x, view.y};
        layout::Alert a = layout::alert(d, view);
        EXPECT_TRUE(within(a.box, screen)) << px.x << "x" << px.y;
        EXPECT_TRUE(within(a.positive, a.box)) << px.x << "x" << px.y;
        EXPECT_TRUE(within(a.negative, a.box)) << px.x << "x" << px.y;
        EXPECT_LE(a.negative.x + a.negative.width, a.positive.x) << "side by side, the positive one last";
        EXPECT_LE(layout::widestLine(d.message, a.messageSize), a.box.width - 2 * a.pad);
        // Y grows upwards, so the message's bottom is its top less four lines of messageSize. The
        // 4 is the number of lines in d.message and must change with it.
        EXPECT_GE(a.messageTopLeft.y - 4 * a.messageSize, a.positive.y + a.positive.height) << "message above the buttons";
        Rect toast = layout::toast("\u041d\u0430\u0436\u043c\u0438\u0442\u0435 \u0435\u0449\u0451 \u0440\u0430\u0437", view);
        EXPECT_TRUE(within(toast, screen)) << px.x << "x" << px.y;
    }
}

TEST(Emoji, TextsSplitIntoPlainRunsAndPictures) {
    struct Case {
        const char* text;
        std::vector<std::string> runs;  // "@name" for a picture
    };
    const Case cases[] = {
        {"Rate now\U0001F44D", {"Rate now", "@thumbs_up"}},
        {"\u2764\u041e\u0446\u0435\u043d\u0438\u0442\u0435\u2764\ufe0f \u2b50\ufe0f\u2b50\ufe0f",
         {"@heart", "\u041e\u0446\u0435\u043d\u0438\u0442\u0435", "@heart", " ", "@star", "@star"}},
        {"\u041f\u043e\u0437\u0436\u0435\U0001F91E", {"\u041f\u043e\u0437\u0436\u0435", "@crossed_fingers"}},
        {"a\nb \U0001F60A", {"a\nb ", "@smiling_face"}},
        {"no emoji", {"no emoji"}},
        {"\ufe0f", {}},
        {"bad \xff byte", {"bad \xff byte"}},
        {"cut \xf0\x9f", {"cut \xf0\x9f"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const TextRun& r : splitEmoji(c.text)) got.push_back(r.emoji() ? "@" + r.picture : r.text);
        EXPECT_EQ(got, c.runs) << c.text;
        // Looking at r[0] relies on the table holding no empty run; the expected answer is yes as
        // soon as one run names a picture.
        EXPECT_EQ(hasEmoji(c.text), std::any_of(c.runs.begin(), c.runs.end(), [](auto& r) { return r[0] == '@'; }));
    }
}
