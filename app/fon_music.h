// The background music: one object for the whole process, loudness by scene name.
#pragma once

#include "platform/audio.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/signal.h"

class FonMusic : public eng::Component {
public:
    static FonMusic* instance;

    eng::AudioSource* aus = nullptr;        // the main track, on this object
    bool winterOn = false;                  // the winter track plays beside the main one
    eng::Ref<eng::AudioSource> winterAus;   // set by the scene
    bool musicOn = true;                    // mirrors the stored "musicOn"

    static constexpr float kFadeTime = 0.5f;

    void Awake() override;
    void OnDestroy() override;
    void onLevelWasLoaded(eng::Scene& scene, eng::LoadSceneMode mode);
    void MusicOnOff();

    struct Loudness { float main; float winter; };
    static Loudness loudnessFor(const std::string& sceneName, bool winterOn);

private:
    eng::ScopedConnection listener_;
};
