/*
 * Plays sounds by turning queued commands into channels and adding their voices to a bus of
 * samples. The commanding side fills slots with post and shows them with publish; the rendering
 * side takes them over in drain at the start of a render. Only written_, head_, tail_ and the
 * slots link the sides: channels_ and bus_ belong to the rendering side. Each render then moves
 * every unpaused voice on by the span, whether or not samples are wanted.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio.h"

namespace eng {

namespace {

// A clip's samples read in order; a streamed clip is decoded a window at a time.
class SampleReader {
public:
    explicit SampleReader(const AudioClip& c) : clip_(c) {
        // A streamed clip leaves the window empty, so the first at() fetches it.
        if (!c.stream) {
            data_ = c.samples.data();
            end_ = c.samples.size();
        }
    }
    float at(size_t k) {
        // A step back, as when a loop returns to sample 0, also falls outside the window and reads
        // a new one from k on.
        if (k < begin_ || k >= end_) {
            if (!clip_.stream) return 0.f;
            size_t got = 0;
            data_ = clip_.stream->read(k, kWindow, got);
            begin_ = k;
            end_ = data_ ? k + got : k;
            // Nothing was read: the sample is silent and the window stays empty, so the next call
            // tries again.
            if (k >= end_) return 0.f;
        }
        return data_[k - begin_];
    }

private:
    static constexpr size_t kWindow = 4096;
    const AudioClip& clip_;
    const float* data_ = nullptr;
    size_t begin_ = 0, end_ = 0;
};

// Adds one voice into the mono bus. Output frame i sits at (skip + i) / rate seconds into the
// span; the voice sounds from `start` seconds on, from `pos` seconds into its clip.
void renderVoice(std::vector<float>& bus, long long skip, int rate, const AudioClip& c, double pos, double pitch,
                 float gain, bool loop, double start) {
    const size_t size = c.frames();
    if (size == 0 || gain == 0.f || c.sampleRate <= 0) return;
    const long long frames = (long long)bus.size();
    // The first output frame at or after `start`. The 1e-9 keeps a product a hair above a whole
    // number from being rounded up to one frame later.
    long long i0 = (long long)std::ceil(start * rate - 1e-9) - skip;
    if (i0 < 0) i0 = 0;
    if (i0 >= frames) return;
    const double clipRate = c.sampleRate;
    double x = (pos + (double(skip + i0) / rate - start) * pitch) * clipRate;
    // Clip samples per output frame: a 22050 Hz clip at pitch 1 in a 44100 Hz bus moves 0.5, so
    // every second frame falls halfway between two samples.
    const double dx = pitch * clipRate / rate;
    const double end = double(size);
    if (x < 0) x = 0;
    SampleReader s(c);
    for (long long i = i0; i < frames; ++i) {
        if (x >= end) {
            if (!loop) break;
            x = std::fmod(x, end);
        }
        size_t k = size_t(x);
        double f = x - double(k);
        float a = s.at(k);
        // The last sample blends into the first when looping, which avoids a jump at the seam, and
        // into silence otherwise.
        float b = k + 1 < size ? s.at(k + 1) : (loop ? s.at(0) : 0.f);
        bus[size_t(i)] += gain * float(a + (b - a) * f);
        x += dx;
    }
}

}  // namespace

bool Mixer::post(Command c) {
    // Slots in use, counted without wrapping the indices. The acquire pairs with the release in
    // drain, so a slot is refilled only after the renderer has finished with it.
    if (written_ - tail_.load(std::memory_order_acquire) >= kSlots) return false;
    slots_[written_ % kSlots] = std::move(c);
    ++written_;
    return true;
}

// The release makes the slots' contents visible before the new head is, so a frame's commands
// arrive together.
void Mixer::publish() { head_.store(written_, std::memory_order_release); }

Mixer::Channel& Mixer::channel(std::uint64_t source) {
    for (Channel& ch : channels_)
        if (ch.source == source) return ch;
    channels_.emplace_back();
    channels_.back().source = source;
    return channels_.back();
}

void Mixer::apply(Command& c) {
    // Handled before channel(), which would create a channel for an unknown source just to remove
    // it.
    if (c.kind == Command::Remove) {
        channels_.erase(std::remove_if(channels_.begin(), channels_.end(),
                                       [&](const Channel& ch) { return ch.source == c.source; }),
                        channels_.end());
        return;
    }
    Channel& ch = channel(c.source);
    switch (c.kind) {
        case Command::Play:
            // Restarts the clip from its beginning; gain, pitch and loop stay as the last Params
            // left them, and one-shots sound on.
            ch.clip = std::move(c.clip);
            ch.playing = true;
            ch.paused = false;
            ch.delay = c.delay;
            ch.playhead = 0;
            break;
        case Command::OneShot:
            if (int(ch.oneShots.size()) >= kMaxOneShots) ch.oneShots.erase(ch.oneShots.begin());
            ch.oneShots.push_back({std::move(c.clip), 0.0, c.volume});
            break;
        case Command::Stop:
            ch.playing = false;
            ch.delay = 0;
            ch.playhead = 0;
            ch.oneShots.clear();
            break;
        case Command::Params:
            // The playhead is kept, so changing volume or pitch does not restart the clip.
            ch.clip = std::move(c.clip);
            ch.gain = c.gain;
            ch.pitch = c.pitch;
            ch.loop = c.loop;
            ch.paused = c.paused;
            break;
        case Command::Remove: break;
    }
}

void Mixer::drain() {
    // Read once: commands published during this drain wait for the next.
    const std::size_t head = head_.load(std::memory_order_acquire);
    std::size_t tail = tail_.load(std::memory_order_relaxed);
    for (; tail != head; ++tail) {
        Command& c = slots_[tail % kSlots];
        apply(c);
        // Lets go of the clip now, or the ring would keep it alive until the slot is used again.
        c.clip.reset();
    }
    tail_.store(tail, std::memory_order_release);
}

void Mixer::renderMono(std::vector<float>& bus, long long skip, int rate, double span) {
    drain();
    const bool sound = !bus.empty() && rate > 0;
    for (Channel& ch : channels_) {
        // A paused channel is left as it is: its delay, playhead and one-shots all stand still.
        if (ch.paused || (!ch.playing && ch.oneShots.empty())) continue;
        const double pitch = ch.pitch > 0 ? double(ch.pitch) : 0.0;
        if (ch.playing) {
            double start = 0;  // seconds into this span when the clip sounds
            if (ch.delay > 0) {
                // With spans of 0.01 s a delay of 0.025 goes to 0.015, then 0.005, and the clip
                // starts 0.005 s into the third span. A remainder under a microsecond is dropped.
                if (ch.delay - span > 1e-6) {
                    ch.delay -= span;
                    start = span;
                } else {
                    start = ch.delay;
                    ch.delay = 0;
                }
            }
            if (start < span) {
                const AudioClip* c = ch.clip.get();
                if (!c || c->frames() == 0 || c->sampleRate <= 0) {
                    ch.playing = false;
                    ch.playhead = 0;
                } else {
                    if (sound) renderVoice(bus, skip, rate, *c, ch.playhead, pitch, ch.gain, ch.loop, start);
                    ch.playhead += (span - start) * pitch;
                    double len = c->length();
                    if (ch.playhead >= len) {
                        if (ch.loop) {
                            ch.playhead = std::fmod(ch.playhead, len);
                        } else {
                            ch.playing = false;
                            ch.playhead = 0;
                        }
                    }
                }
            }
        }
        // One-shots take the channel's gain and pitch but ignore its delay and loop.
        for (Voice& v : ch.oneShots) {
            if (!v.clip) continue;
            if (sound) renderVoice(bus, skip, rate, *v.clip, v.pos, pitch, ch.gain * v.volume, false, 0);
            v.pos += span * pitch;
        }
        ch.oneShots.erase(std::remove_if(ch.oneShots.begin(), ch.oneShots.end(),
                                         [](const Voice& v) { return !v.clip || v.pos >= v.clip->length(); }),
                          ch.oneShots.end());
    }
}

void Mixer::render(float* out, std::size_t frames, int rate) {
    if (rate <= 0) {
        // Commands are still taken, so the ring does not fill up while there is no valid rate.
        drain();
        std::fill(out, out + frames * 2, 0.f);
        return;
    }
    // Cleared each time, since renderMono adds to what the bus holds.
    bus_.assign(frames, 0.f);
    renderMono(bus_, 0, rate, double(frames) / rate);
    for (std::size_t i = 0; i < frames; ++i) {
        float v = AudioSystem::softClip(bus_[i]);
        out[i * 2] = v;
        out[i * 2 + 1] = v;
    }
}

}  // namespace eng
