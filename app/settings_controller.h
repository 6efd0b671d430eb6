// The settings panel: music on and off, and the language switch.
#pragma once

#include "platform/object.h"
#include "platform/ref.h"

class SettingsController : public eng::Component {
public:
    eng::Ref<eng::Object> musicOffImage;  // the mark shown while the music is off

    void Start() override { SetMusicOffImage(); }
    void SetMusicOffImage();
    void ButtonMusicClick();
    void ButtonLanguageClick();
};
