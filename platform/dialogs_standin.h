// The phone's toast and alert dialog stood in for where there is no phone: the desktop,
// headless runs and the browser.
//
// A thread of its own plays the phone's UI thread: it takes the requests, owns what is shown
// and runs the buttons' actions, as the phone's would. The engine asks it, at the start of
// each frame, to have done what it was asked so far, then reads what it shows: a dialog takes
// the pointer and the back key from the game, and the engine draws it (and the toast) over the
// game's picture. So a run on the virtual clock shows the same thing at the same frame every
// time. In a browser built without threads the same work runs on the main thread instead, at
// the start of each frame.
//
// What is shown, as on a phone: the toast, a dark rounded box near the bottom, fades in and
// out by itself (2 s short, 3.5 s long; one asked for while another shows waits its turn); the
// dialog, a white rounded box over a dimmed game, its title, its message with its line breaks,
// and its two buttons at the bottom right, the positive one last. A tap on a button (pressed
// and lifted on it) closes the dialog and runs the action; the back key (and a tap outside the
// box, when the dialog asks for it) dismisses a cancelable one. A press in the dialog's first
// ignoreTapsFor seconds does nothing. A dialog shown over another takes the input until it
// closes.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/math.h"
#include "platform/render.h"

namespace eng {

// Where the stand-in's messages lie, in view units: the screen's centre at (0, 0), y up, the
// screen 10 units high (as the camera sees it), so kView.x = 10 * width / height.
namespace dialog_layout {

constexpr float kToastShort = 2.0f, kToastLong = 3.5f;  // seconds a toast shows
constexpr float kFadeIn = 0.15f, kFadeOut = 0.3f;
// Android's numbers of the buttons, passed to ButtonListener::onClick.
constexpr int kButtonPositive = -1, kButtonNegative = -2;

struct Alert {
    float scale = 1;           // everything below is already scaled
    Rect box;                  // the dialog's white box
    float pad = 0;             // its inner margin
    Vec2 titleTopLeft;         // the first line's top left
    float titleSize = 0;       // line height
    Vec2 messageTopLeft;
    float messageSize = 0;
    Rect positive, negative;   // the buttons (empty text: no button, an empty rect)
    float buttonTextSize = 0;
};

// The width a line of text takes at a line height (an estimate from the font's proportions;
// an emoji is one line high).
float textWidth(const std::string& line, float lineHeight);
int lineCount(const std::string& text);
float widestLine(const std::string& text, float lineHeight);

Alert alert(const AlertDialog& dialog, Vec2 view);
Rect toast(const std::string& message, Vec2 view);
float toastTextSize(Vec2 view);
// The opacity of a toast `age` seconds after it began, for one shown `length` seconds.
float toastAlpha(float age, float length);

// A screen point (pixels, origin bottom left) in view units, and back.
Vec2 toView(Vec2 screenPx, int width, int height);
Vec2 toScreen(Vec2 view, int width, int height);

}  // namespace dialog_layout

class StandInDialogs : public DeviceDialogs {
public:
    StandInDialogs();
    ~StandInDialogs() override;  // the UI thread ends; what was still asked of it is dropped
    StandInDialogs(const StandInDialogs&) = delete;
    StandInDialogs& operator=(const StandInDialogs&) = delete;

    void ShowToast(const std::string& message, bool lenght_long) override;
    void ShowAlertDialog(AlertDialog dialog) override;

    void beginFrame(double now) override;
    bool modal() const override;
    void pointer(const Input::Ev& event, const Screen& screen) override;
    void back() override;
    void collectDraw(DrawList& list, double now, Assets& assets) const override;
    bool busy(double now) const override;

    // What is shown, as the UI thread last left it.
    struct Toast {
        std::string text;
        bool lenght_long = false;
        double start = 0, end = 0;
    };
    struct Dialog {
        AlertDialog texts;  // its actions are not copied here
    };
    struct Shown {
        std::vector<Toast> toasts;    // waiting and showing, in turn
        std::vector<Dialog> dialogs;  // the last one on top
    };
    Shown shown() const;

    // Whether the UI thread is a thread of its own (false in a browser without threads).
    static bool threaded();

private:
    class UiThread;
    struct State;
    void publish();  // UI thread: copies what is shown for the main thread

    std::unique_ptr<State> state_;  // the UI thread's own
    std::atomic<double> now_{0};    // the engine's clock at its last frame
    mutable std::mutex shownMutex_;
    Shown shown_;
    mutable std::map<std::pair<int, int>, SpritePtr> boxes_;  // main thread: painted boxes by size
    std::unique_ptr<UiThread> ui_;  // last member: ends first
};

}  // namespace eng
