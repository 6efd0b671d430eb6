// The rate window: asks whether the player would rate the game, with a rate button and a
// "later" button. Scenes hold it through RateWindow; the number scenes' window is the device's
// own dialog, the same prompt as the menu's.
#pragma once

#include <functional>
#include <string>

#include "kit/grown_up_gate.h"
#include "platform/object.h"
#include "platform/ref.h"

class RateWindow {
public:
    virtual ~RateWindow() = default;
    // Shows the window. Its rate button calls `rate`, its other button (or the back key, or
    // any way of dismissing it) calls `later`; either closes it first. Showing a shown window
    // only takes the new actions.
    virtual void Show(std::function<void()> rate, std::function<void()> later) = 0;
    virtual bool shown() const = 0;
};

// The rate prompt's texts: Russian in Russian, English in any other language.
struct OcenitTexts {
    const char* title;
    const char* message;
    const char* positive;
    const char* negative;
};
const OcenitTexts& ocenitTexts(const std::string& language);

// The rate window as a device dialog (platform/dialogs.h), cancelable, with the prompt's texts
// in the current language. Its buttons start on the device's UI thread; what they do reaches
// the scene on the main thread, and nothing once the window's object is gone. Its rate button
// goes through the grown-ups' gate: `rate` runs only once the gate is answered (never without
// a gate).
class DialogRateWindow : public eng::Component, public RateWindow {
public:
    eng::Ref<GrownUpGate> vorota;  // set by the scene

    void Show(std::function<void()> rate, std::function<void()> later) override;
    bool shown() const override { return shown_; }

private:
    void answer(bool rate);
    std::function<void()> rate_, later_;
    bool shown_ = false;
};
