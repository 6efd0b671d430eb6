// The device's own messages over the game: a toast (a short text that fades by itself) and an
// alert dialog (a title, a message and two buttons).
//
//   AndroidDialogs::ShowToast(engine().localization().text("Exit"), false);
//   AndroidDialogs::ShowAlertDialog(title, message, "Rate now", "Later",
//       engine().handOver([menu] { if (menu) menu->NajaliOcenitAndroid(); }),
//       engine().handOver([menu] { if (menu) menu->NajaliPozje(); }), true);
//
// The calls return at once: the device's UI thread shows the message when it gets to it, as
// a phone does. A tap on a button closes the dialog and runs the button's action on that UI
// thread, never the engine's: an action that reaches the game must be handed to the main
// thread (Engine::handOver), which runs it at the start of the next frame.
//
// Backends: the stand-in of platform/dialogs_standin.h (desktop, headless and the browser:
// the messages drawn over the game, on a thread of their own) and the phone's own
// (platform/android/, built only for Android).
#pragma once

#include <functional>
#include <string>

#include "platform/input.h"

namespace eng {

class DrawList;
class Assets;
struct Screen;

// Everything an alert dialog is made of.
struct AlertDialog {
    std::string title, message;  // "\n" breaks a line
    std::string positiveButtonText, negativeButtonText;
    std::function<void()> positiveButtonAction, negativeButtonAction;  // run on the UI thread
    // Dismissed without a button: the back key (and a tap outside, with canceledOnTouchOutside).
    bool cancelable = true;
    std::function<void()> cancelAction;  // run on the UI thread when dismissed so
    // A tap outside the box dismisses a cancelable dialog (the phone's setCanceledOnTouchOutside).
    // Off: a child's stray tap beside the dialog must not answer it.
    bool canceledOnTouchOutside = false;
    // Taps in the dialog's first seconds are ignored: the second tap of a double tap on what
    // opened it is not an answer.
    float ignoreTapsFor = 0.5f;
};

class DeviceDialogs {
public:
    virtual ~DeviceDialogs() = default;

    // Any of these return at once.
    virtual void ShowToast(const std::string& message, bool lenght_long) = 0;
    virtual void ShowAlertDialog(AlertDialog dialog) = 0;

    // The engine's side, for a backend that draws over the game itself. A device that shows
    // its own windows (the phone) keeps the defaults: it takes no input from the game.
    // At the start of a frame: whatever the UI thread was asked so far has been done.
    virtual void beginFrame(double /*now*/) {}
    // A dialog is up: it takes the pointer and the back key; the game gets neither.
    virtual bool modal() const { return false; }
    // Pointer events (screen pixels, origin bottom left) and the back key while modal.
    virtual void pointer(const Input::Ev& /*event*/, const Screen& /*screen*/) {}
    virtual void back() {}
    // Adds what is shown at `now` over the game's picture (after the game's own items).
    virtual void collectDraw(DrawList& /*list*/, double /*now*/, Assets& /*assets*/) const {}
    // The next frames may look different without any input: a toast is up (it fades by
    // itself), or the UI thread has work it has not done yet. A dialog that is up and still
    // waits for a tap is not busy.
    virtual bool busy(double /*now*/) const { return false; }
};

// A dialog button's listener: the phone's "android.content.DialogInterface$OnClickListener".
class ButtonListener {
public:
    explicit ButtonListener(std::function<void()> action) : _action(std::move(action)) {}
    // Called with the dialog and the button's number, both ignored: runs the action.
    void onClick(const void* /*dialog*/, int /*which*/) const {
        if (_action) _action();
    }

private:
    std::function<void()> _action;
};

// The calls the game makes, to the current engine's backend.
class AndroidDialogs {
public:
    static void ShowToast(const std::string& message, bool lenght_long);
    static void ShowAlertDialog(const std::string& title, const std::string& message,
                                const std::string& positiveButtonText, const std::string& negativeButtonText,
                                std::function<void()> positiveButtonAction, std::function<void()> negativeButtonAction,
                                bool cancelable, std::function<void()> cancelAction = {});
};

}  // namespace eng
