// The main menu's controller: one tall picture scrolled between two stops, buttons that
// open the other scenes, and the back key that quits when pressed twice.
#pragma once

#include <string>

#include "platform/object.h"
#include "platform/ref.h"
#include "platform/tween.h"

namespace eng { class TextLabel; }

class Glavnaya : public eng::Component {
public:
    static constexpr eng::Vec3 kLowerStop{0, 0, -10};
    static constexpr eng::Vec3 kUpperStop{0, 7.5f, -10};

    eng::Ref<eng::Transform> camTransform;
    eng::Ease ease = eng::Ease::InOutSine;
    eng::Ref<eng::Object> fade;
    bool ujeNajaliVixod = false;
    // Back from the tasks: the menu opens on its upper stop. Lives for the process.
    static bool izZadaniya;

    // Shows the "Exit" text for a moment (the desktop's stand-in for a toast).
    eng::Ref<eng::TextLabel> toast;

    void Awake() override;
    void Update() override;

    void OpenScene(const std::string& sceneName);
    eng::Routine LoadAsyncScene(std::string sceneName);
    void NajliVverx();
    void NajliVniz();
    void NajaliOcenit();

private:
    eng::Routine ProveritVixod();
    eng::Routine ShowToast();
    eng::Tween scroll_;
};
