// The Ogg Opus reader: any bytes give a clip or nothing, decoded whole or as it plays; a clip
// is mono at 48 kHz with samples in -1..1, and a streamed one gives what it has wherever it
// is read (in order, back to the start, far ahead, past the end).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/audio.h"

namespace {

void checkSamples(const float* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (!std::isfinite(p[i]) || p[i] < -1.f || p[i] > 1.f) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::ClipPtr whole = eng::AudioClip::decodeOpus(data, size, "fuzz");
    if (whole) {
        if (whole->sampleRate != 48000 || whole->samples.empty() || whole->stream) std::abort();
        checkSamples(whole->samples.data(), whole->samples.size());
    }
    eng::ClipPtr streamed = eng::AudioClip::streamOpus(std::vector<unsigned char>(data, data + size), "fuzz");
    if (!streamed) return 0;
    if (!streamed->stream || streamed->frames() == 0 || streamed->sampleRate != 48000) std::abort();
    const std::size_t n = streamed->frames();
    const std::size_t at[] = {0, 4096, n / 2, 0, n - 1, n, n + 100, n / 3};
    for (std::size_t from : at) {
        std::size_t got = 12345;
        const float* p = streamed->stream->read(from, 4096, got);
        if (from >= n && (p || got != 0)) std::abort();
        if (got > 4096 || (got > 0 && from + got > n) || (got > 0 && !p)) std::abort();
        if (p) checkSamples(p, got);
    }
    return 0;
}
