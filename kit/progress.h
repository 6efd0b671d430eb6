// The progress stars and the balloon reward that four games end with.
#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/object.h"

// The star step: star `zvezdochki[schetchik]` scales to 1 over 0.5 s with back-out,
// `magicClip` sounds once on `aus`, `schetchik` goes up by one. Returns true while stars
// remain to be won (the game asks its next question), false after the last one.
bool LightNextStar(const std::vector<eng::Transform*>& zvezdochki, int& schetchik, const eng::ClipPtr& magicClip,
                   eng::AudioSource* aus);

// The balloons: `yeeClip` once, then without end a copy of `sharik` at (x, -6, 0), x drawn
// from -shirina to shirina, destroyed 10 s later unless it burst before; then a wait drawn
// from minWait to maxWait. Ends only with its owner.
eng::Routine BalloonReward(eng::Prefab sharik, float shirina, eng::ClipPtr yeeClip, eng::AudioSource* aus,
                           float minWait, float maxWait);

constexpr float kBalloonLifetime = 10.f;
constexpr float kBalloonStartY = -6.f;
