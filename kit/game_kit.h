// What several games share: praise and retry clips, spoken numbers, the start phrase,
// entries of per-window and per-number lists, shuffling, stored booleans, and a sound played
// once at a point.
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio.h"
#include "platform/math.h"
#include "platform/object.h"

// The praise and retry lists, in the order the controllers hold them.
inline std::vector<std::string> PraiseClips() {
    return {"molodec", "pravilno", "velikolepno", "verno", "zamechatelno"};
}
inline std::vector<std::string> RetryClips() { return {"nebeda", "neverno", "povtori"}; }

// Draws one name of `list` uniformly with the engine's integer range, looks the phrase up
// in the current language and plays it once as a one-shot on `aus`. Returns the clip (null
// when the phrase is missing: nothing plays).
eng::ClipPtr PlayRandomClip(eng::AudioSource& aus, const std::vector<std::string>& list);

// "cifra" + n: the spoken number, as a one-shot on `aus`.
std::string SpokenNumberName(int n);
eng::ClipPtr PlaySpokenNumber(eng::AudioSource& aus, int n);

// "start_clip": the spoken task of the current scene, as a one-shot on `aus`.
eng::ClipPtr PlayStartPhrase(eng::AudioSource& aus);

// The phrase's clip in the current language, or null.
eng::ClipPtr PhraseClip(const std::string& name);

// The longest a game waits for a clip: the longest voice (a number scene's rhyme) is under
// 15 s, so a longer clip is a damaged file and must not hold the game for minutes.
inline constexpr float kMaxClipWait = 20.f;

// The length of a clip in seconds, at most kMaxClipWait; 0 for none, so a wait for a
// missing clip ends at once.
inline float ClipLength(const eng::ClipPtr& c) { return c ? std::min(c->length(), kMaxClipWait) : 0.f; }

// Entry i of a list of pointers, or null when the list has none there.
template <class T>
T* EntryAt(const std::vector<T*>& list, int i) {
    return i >= 0 && size_t(i) < list.size() ? list[size_t(i)] : nullptr;
}

// Entry N - 1 of a per-number list, or the fallback when the scene gave fewer.
template <class T>
T ForNumber(const std::vector<T>& list, int n, T fallback) {
    return n >= 1 && size_t(n) <= list.size() ? list[size_t(n - 1)] : fallback;
}

struct MSSystemExtenstions {
    // Fisher-Yates from the end: every ordering equally likely; 0 or 1 elements stay.
    // Draws from the engine's seeded generator, so a seed fixes the order.
    template <class T>
    static void Shuffle(std::vector<T>& array) {
        std::mt19937_64& rng = generator();
        std::size_t n = array.size();
        while (n > 1) {
            std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
            std::swap(array[k], array[n - 1]);
            --n;
        }
    }

private:
    // The current engine's generator; without an engine, a generator of its own.
    static std::mt19937_64& generator();
};

struct SavedSettingsUtility {
    static void SetBool(const std::string& key, bool value);
    // True exactly when the stored integer is not 0; the default when the key is missing.
    // Reading never writes.
    static bool GetBool(const std::string& key, bool defaultValue);
};

struct CommonUtil {
    // The screen rectangle of an interface element: x = world x, y = screen height - world y,
    // size = the element's own rectangle times its world scale.
    static eng::Rect UiFrameToScreenSpace(eng::Transform& transform);
    // Plays `audioClip` once from a temporary object "one shot audio" at `postion`, with
    // linear fall-off; the object goes when the clip ends. Nothing without a clip or at volume 0.
    static void PlayOneShotClipAt(const eng::ClipPtr& audioClip, eng::Vec3 postion, float volume);
};
