/*
 * Connects the settings buttons to the music and the language, refreshing the music mark after
 * each toggle.
 */
#include "app/settings_controller.h"

#include "app/fon_music.h"
#include "platform/engine.h"
#include "platform/localization.h"

using namespace eng;

void SettingsController::SetMusicOffImage() {
    if (!musicOffImage) return;
    // Without a music object the mark is hidden.
    musicOffImage->SetActive(FonMusic::instance && !FonMusic::instance->musicOn);
}

void SettingsController::ButtonMusicClick() {
    if (FonMusic::instance) FonMusic::instance->MusicOnOff();
    SetMusicOffImage();
}

void SettingsController::ButtonLanguageClick() {
    Localization& l = engine().localization();
    // Any language other than English switches to English.
    l.setLanguage(l.currentLanguage() == "English" ? "Russian" : "English");
}
