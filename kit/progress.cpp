/*
 * Scales up one star per call and, in a coroutine without an end of its own, keeps launching
 * balloons at random places and intervals.
 */
#include "kit/progress.h"

#include "platform/engine.h"
#include "platform/tween.h"

using namespace eng;

bool LightNextStar(const std::vector<Transform*>& zvezdochki, int& schetchik, const ClipPtr& magicClip,
                   AudioSource* aus) {
    if (schetchik >= 0 && size_t(schetchik) < zvezdochki.size() && zvezdochki[size_t(schetchik)])
        DOScale(*zvezdochki[size_t(schetchik)], 1.f, 0.5f).SetEase(Ease::OutBack);
    if (aus && magicClip) aus->PlayOneShot(magicClip);
    // Counts even when the star is null, so a gap in the list cannot stall the game. With 5 stars,
    // going from 4 to 5 returns false.
    ++schetchik;
    return size_t(schetchik) < zvezdochki.size();
}

Routine BalloonReward(Prefab sharik, float shirina, ClipPtr yeeClip, AudioSource* aus, float minWait, float maxWait) {
    if (aus && yeeClip) aus->PlayOneShot(yeeClip);
    for (;;) {
        float x = engine().random().Range(-shirina, shirina);
        if (Object* copy = engine().Instantiate(sharik, {x, kBalloonStartY, 0}))
            engine().Destroy(copy, kBalloonLifetime);
        co_await Wait(engine().random().Range(minWait, maxWait));
    }
}
