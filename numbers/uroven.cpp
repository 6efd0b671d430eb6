/*
 * Supplies the sound calls, the there-and-back scaling and the drawing-order change that number
 * scenes share. Sounds reach the audio source through source(), which looks it up on demand, so
 * they don't depend on Start having run.
 */
#include "numbers/uroven.h"

#include <climits>

#include "kit/game_kit.h"
#include "platform/render.h"

using namespace eng;

void UrovenController::Start() {
    aus = GetComponent<AudioSource>();
    PlayPhrase("stix");
}

AudioSource* UrovenController::source() {
    if (!aus) aus = GetComponent<AudioSource>();
    return aus;
}

void UrovenController::PlayFinale() {
    if (AudioSource* a = source()) a->Play();
}

void UrovenController::PlayPhrase(const std::string& name) {
    AudioSource* a = source();
    ClipPtr clip = PhraseClip(name);
    if (a && clip) a->PlayOneShot(clip);
}

Tween Pulse(Transform& t, float scale, float seconds, float delay, Ease ease) {
    return Pulse(t, Vec3{scale, scale, scale}, seconds, delay, ease);
}

Tween Pulse(Transform& t, Vec3 scale, float seconds, float delay, Ease ease) {
    // Two yoyo loops are one way out and one back, so the tween runs 2 * seconds after the delay
    // and ends at the scale it began with.
    return DOScale(t, scale, seconds).SetEase(ease).SetLoops(2, LoopType::Yoyo).SetDelay(delay);
}

void SetSortingOrder(Object& o, int order) {
    if (auto* sr = o.GetComponent<SpriteRenderer>()) {
        sr->sortingOrder = order;
        return;
    }
    std::vector<SpriteRenderer*> parts = o.GetComponentsInChildren<SpriteRenderer>(true);
    int lowest = INT_MAX;
    for (SpriteRenderer* sr : parts) lowest = std::min(lowest, sr->sortingOrder);
    // One shift for all parts keeps their differences: orders 2, 3 and 5 with order 10 become 10,
    // 11 and 13. Without parts the loop is empty and INT_MAX is never used.
    for (SpriteRenderer* sr : parts) sr->sortingOrder += order - lowest;
}
