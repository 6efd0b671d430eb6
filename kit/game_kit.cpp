/*
 * Looks phrases up by name in the engine's localization and plays them on the caller's source, and
 * wraps settings, random numbers and screen geometry for the games. The phrase players return the
 * clip they started, or null, which ClipLength turns into a waiting time.
 */
#include "kit/game_kit.h"

#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/render.h"
#include "platform/settings.h"

using namespace eng;

std::mt19937_64& MSSystemExtenstions::generator() {
    if (Engine::hasCurrent()) return engine().random().generator();
    // Static, so later shuffles without an engine continue one sequence instead of starting it
    // again.
    static Random own;
    return own.generator();
}

ClipPtr PhraseClip(const std::string& name) { return engine().localization().clip(name); }

ClipPtr PlayRandomClip(AudioSource& aus, const std::vector<std::string>& list) {
    if (list.empty()) return nullptr;
    // Relies on the upper bound being excluded: five names must give 0 to 4. The check above keeps
    // the range from being empty.
    int i = engine().random().Range(0, int(list.size()));
    ClipPtr clip = PhraseClip(list[size_t(i)]);
    if (clip) aus.PlayOneShot(clip);
    return clip;
}

std::string SpokenNumberName(int n) { return "cifra" + std::to_string(n); }

ClipPtr PlaySpokenNumber(AudioSource& aus, int n) {
    ClipPtr clip = PhraseClip(SpokenNumberName(n));
    if (clip) aus.PlayOneShot(clip);
    return clip;
}

ClipPtr PlayStartPhrase(AudioSource& aus) {
    ClipPtr clip = PhraseClip("start_clip");
    if (clip) aus.PlayOneShot(clip);
    return clip;
}

void SavedSettingsUtility::SetBool(const std::string& key, bool value) {
    engine().settings().SetInt(key, value ? 1 : 0);
}

bool SavedSettingsUtility::GetBool(const std::string& key, bool defaultValue) {
    SettingsStore& s = engine().settings();
    // Asked first, so a stored 0 reads as false while a missing key gives the default.
    if (!s.HasKey(key)) return defaultValue;
    return s.GetInt(key, 0) != 0;
}

Rect CommonUtil::UiFrameToScreenSpace(Transform& transform) {
    Vec2 own{0, 0};
    if (auto* img = transform.object().GetComponent<Image>()) own = img->size;
    Vec3 scale = transform.lossyScale();
    Vec3 p = transform.position();
    // With a screen 1080 high, a world y of 300 becomes 780. Without an Image the size is 0.
    return {p.x, float(engine().screen().height) - p.y, own.x * scale.x, own.y * scale.y};
}

void CommonUtil::PlayOneShotClipAt(const ClipPtr& audioClip, Vec3 postion, float volume) {
    if (!audioClip || volume == 0) return;
    Object* o = engine().CreateObject("one shot audio");
    o->transform().setPosition(postion);
    auto* src = o->AddComponent<AudioSource>();
    src->clip = audioClip;
    src->volume = volume;
    src->loop = false;
    src->spatial = true;
    src->Play();
    // ClipLength caps the delay, so the object goes after 20 s even if the clip is longer.
    engine().Destroy(o, ClipLength(audioClip));
}
