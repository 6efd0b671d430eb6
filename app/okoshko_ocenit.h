// The rate window: asks whether the player would rate the game, with a rate button and a
// "later" button. Scenes hold it through RateWindow, so a device dialog can stand in for the
// window drawn in the scene.
#pragma once

#include <functional>

#include "platform/object.h"

class RateWindow {
public:
    virtual ~RateWindow() = default;
    // Shows the window. Its rate button calls `rate`, its other button (or the back key, or
    // any way of dismissing it) calls `later`; either closes it first. Showing a shown window
    // only takes the new actions.
    virtual void Show(std::function<void()> rate, std::function<void()> later) = 0;
    virtual bool shown() const = 0;
};

// The window drawn in the scene: its object (a shade over the view, a panel, texts and two
// buttons the scene builds) stays inactive until shown.
class OkoshkoOcenit : public eng::Component, public RateWindow {
public:
    void Show(std::function<void()> rate, std::function<void()> later) override;
    bool shown() const override;

    // The panel's buttons.
    void NajaliOcenit();
    void NajaliPozje();

    void Update() override;  // the back key while shown: later

private:
    void hide();
    std::function<void()> rate_, later_;
};
