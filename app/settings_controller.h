// The settings panel: music on and off, and the language switch.
#pragma once

#include "platform/object.h"

class SettingsController : public eng::Component {
public:
    eng::Object* musicOffImage = nullptr;  // the mark shown while the music is off

    void Start() override { SetMusicOffImage(); }
    void SetMusicOffImage();
    void ButtonMusicClick();
    void ButtonLanguageClick();
};
