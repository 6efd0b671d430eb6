/*
 * Keeps one music object across scene loads and fades its tracks to the loudness of each scene.
 * The first Awake claims instance, subscribes to scene loads and starts the tracks if the stored
 * setting allows; a later object is destroyed. Fades are started whether the music is on or not,
 * and the switch pauses tracks without touching their loudness.
 */
#include "app/fon_music.h"

#include "app/scene_table.h"
#include "kit/game_kit.h"
#include "platform/engine.h"
#include "platform/tween.h"

using namespace eng;

FonMusic* FonMusic::instance = nullptr;

void FonMusic::Awake() {
    musicOn = SavedSettingsUtility::GetBool("musicOn", true);
    if (!instance) {
        instance = this;
        aus = GetComponent<AudioSource>();
        listener_ = engine().sceneLoaded().connect([this](Scene& s, LoadSceneMode m) { onLevelWasLoaded(s, m); });
        musicOn = SavedSettingsUtility::GetBool("musicOn", true);
        if (musicOn) {
            if (aus) aus->Play();
            if (winterOn && winterAus) winterAus->Play();
        }
    } else if (instance != this) {
        engine().Destroy(&object());
    }
    engine().DontDestroyOnLoad(object());
}

void FonMusic::OnDestroy() {
    if (instance != this) return;
    // The handler captures this, so it must be disconnected before the object goes.
    listener_.disconnect();
    instance = nullptr;
}

FonMusic::Loudness FonMusic::loudnessFor(const std::string& name, bool winter) {
    const app::SceneInfo* row = app::FindScene(name);
    if (!row) return {0.2f, 0.f};
    // A negative winterMain means the row has no winter value for the main track, which then keeps
    // its usual loudness; 0 counts as a value and silences it.
    float main = winter && row->winterMain >= 0 ? row->winterMain : row->music;
    return {main, row->winterMusic};
}

void FonMusic::onLevelWasLoaded(Scene& scene, LoadSceneMode) {
    Loudness l = loudnessFor(scene.name(), winterOn);
    if (aus) DOFade(*aus, l.main, kFadeTime);
    if (winterOn && winterAus) DOFade(*winterAus, l.winter, kFadeTime);
}

void FonMusic::MusicOnOff() {
    bool wasOn = musicOn;
    musicOn = !musicOn;
    auto both = [this](auto&& fn) {
        if (aus) fn(*aus);
        if (winterOn && winterAus) fn(*winterAus);
    };
    if (wasOn) {
        both([](AudioSource& a) { a.Pause(); });
    } else {
        // Resume where it paused; a track never started (music off at launch) starts now.
        both([](AudioSource& a) {
            if (a.time() > 0) a.UnPause();
            else a.Play();
        });
    }
    SavedSettingsUtility::SetBool("musicOn", musicOn);
}
