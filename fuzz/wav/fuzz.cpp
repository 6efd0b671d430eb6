// The WAV reader: any bytes give a clip or nothing; a clip has a rate the game plays and
// samples in -1..1.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/audio.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::ClipPtr clip = eng::AudioClip::decodeWav(data, size, "fuzz");
    if (!clip) return 0;
    if (clip->sampleRate < int(eng::AudioClip::kMinWavRate) || clip->sampleRate > int(eng::AudioClip::kMaxWavRate))
        std::abort();
    if (clip->samples.size() > size) std::abort();  // a frame takes at least a byte
    for (float s : clip->samples)
        if (!std::isfinite(s) || s < -1.f || s > 1.f) std::abort();
    if (!(clip->length() >= 0.f)) std::abort();
    return 0;
}
