// The mixer: the voices of the audio sources, mixed into samples.
//
// The engine's AudioSystem tells it what to play (post, then publish once a frame); whoever
// wants samples pulls them with render. The two sides may be two threads, one each (the
// main thread and the sound device's): commands pass through a fixed ring of slots with
// atomic indices, so neither side ever waits for the other. With one thread (headless runs,
// tests) the same calls run in turn.
//
// A voice keeps its own playhead: it moves on with the samples rendered, not with the
// engine's clock, so the sound never waits for a frame.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

struct AudioClip;
using ClipPtr = std::shared_ptr<AudioClip>;

class Mixer {
public:
    struct Command {
        enum Kind : std::uint8_t { Play, OneShot, Stop, Params, Remove };
        Kind kind = Play;
        std::uint64_t source = 0;
        ClipPtr clip;       // Play, OneShot, Params: the source's own clip
        double delay = 0;   // Play: seconds before it sounds
        float volume = 1;   // OneShot: its scale of the source's gain
        float gain = 1;     // Params: volume, fall-off and master volume together
        float pitch = 1;    // Params
        bool loop = false;  // Params
        bool paused = false;  // Params: paused, or its object inactive
    };

    // ---- the side that commands (one thread) ----
    // Queues a command; false when the ring is full (the caller keeps it for later).
    bool post(Command c);
    // Makes everything posted so far visible to render at once.
    void publish();

    // ---- the side that renders (one thread) ----
    // Interleaved stereo samples at `rate`, `frames` of them, after the published commands.
    void render(float* out, std::size_t frames, int rate);
    // The same into a mono bus (added to what it holds) for `span` seconds, of which the
    // first `skip` output frames are not kept (the bus holds the rest).
    void renderMono(std::vector<float>& bus, long long skip, int rate, double span);
    int channelCount() const { return int(channels_.size()); }

    static constexpr std::size_t kSlots = 1024;
    static constexpr int kMaxOneShots = 32;  // per source; the oldest go first

private:
    struct Voice {
        ClipPtr clip;
        double pos;     // seconds into the clip
        float volume;
    };
    struct Channel {
        std::uint64_t source = 0;
        ClipPtr clip;
        bool playing = false;
        double delay = 0;
        double playhead = 0;
        float gain = 1, pitch = 1;
        bool loop = false, paused = false;
        std::vector<Voice> oneShots;
    };
    void drain();
    void apply(Command& c);
    Channel& channel(std::uint64_t source);

    std::array<Command, kSlots> slots_;
    std::atomic<std::size_t> head_{0};  // published by the commanding side
    std::atomic<std::size_t> tail_{0};  // consumed by the rendering side
    std::size_t written_ = 0;           // commanding side: posted, not yet published

    // The rendering side's own.
    std::vector<Channel> channels_;
    std::vector<float> bus_;
};

}  // namespace eng
