// The main menu's controller: one tall picture scrolled between two stops, buttons that
// open the other scenes, the back key that quits when pressed twice (a toast says so after
// the first press), and the prompt that asks a parent to rate the game.
#pragma once

#include <string>

#include "kit/grown_up_gate.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/tween.h"

class Glavnaya : public eng::Component {
public:
    static constexpr eng::Vec3 kLowerStop{0, 0, -10};
    static constexpr eng::Vec3 kUpperStop{0, 7.5f, -10};

    eng::Ref<eng::Transform> camTransform;
    eng::Ease ease = eng::Ease::InOutSine;
    eng::Ref<eng::Object> fade;
    bool ujeNajaliVixod = false;
    // The back key opens the exit window only once the menu has been up this long, or this
    // long after the key closed the grown-ups' gate or the rate prompt: Back mashed in a game
    // or over a window lands in the menu and stays there.
    static constexpr float kExitGrace = 0.5f;
    // Back from the tasks: the menu opens on its upper stop. Lives for the process.
    static bool izZadaniya;

    // This game's store page by its web link; empty: the build's (app/store_links.h).
    std::string storeWebLink;
    // The grown-ups' gate "Rate now" goes through; none: the link is never followed.
    eng::Ref<GrownUpGate> vorota;

    void Awake() override;
    void Update() override;

    void OpenScene(const std::string& sceneName);
    eng::Routine LoadAsyncScene(std::string sceneName);
    void NajliVverx();
    void NajliVniz();
    // The rate prompt: a cancelable device dialog with the texts of the current language
    // (ocenitTexts, app/okoshko_ocenit.h).
    // Its buttons' actions start on the device's UI thread and are handed to the main thread.
    void NajaliOcenit();
    // "Rate now": the grown-ups' gate; answered, it opens the store page by its web link and
    // stores "ujeOcenili" = 1. Nothing when the menu is gone by the time the button's action
    // reaches the main thread.
    void NajaliOcenitAndroid();
    // "Later": nothing.
    void NajaliPozje() {}

    // Rating as "Rate now" does it past the gate, with the link given.
    static void OcenitIgru(const std::string& webLink);

private:
    eng::Routine ProveritVixod();
    std::string webLink() const;
    eng::Tween scroll_;
    double opened_ = 0;
};
