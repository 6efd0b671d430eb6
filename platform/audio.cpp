/*
 * Turns WAV bytes into mono clips, tracks what sources play on the engine's clock and mirrors it
 * to the mixer as commands. An AudioSource changes its own fields first, then posts a command
 * under its channel number and logs it. Pause, gain, pitch and loop go separately: sendSettings
 * compares them with what was last sent and posts only differences. Commands the mixer refuses
 * wait in overflow_ in order. Each advance moves the playheads, sends settings, publishes, and
 * renders here only when no device is fed.
 */
#include "platform/audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/files.h"

namespace eng {

// ---- clips ----

namespace {

constexpr std::uint64_t kMaxWavBytes = 256ull << 20;   // larger files are refused
constexpr int kMaxOneShotsPerSource = 32;              // the oldest go first

// Built byte by byte, so neither the machine's byte order nor the alignment of p matters. The
// bytes 80 BB 00 00 read by u32 give 0xBB80, or 48000.
std::uint32_t u16(const unsigned char* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8; }
std::uint32_t u32(const unsigned char* p) { return u16(p) | u16(p + 2) << 16; }

// Float files can hold NaN or infinity, and std::clamp would let a NaN through, so both become
// silence.
float clampSample(double v) {
    if (!std::isfinite(v)) return 0.f;
    return float(std::clamp(v, -1.0, 1.0));
}

// One sample of the given format at p (little endian), -1..1.
double decodeSample(const unsigned char* p, int format, int bytes) {
    // Format 3 is IEEE float. decodeWav lets only 4 or 8 bytes through for it, so whatever is not
    // 4 is read as a double.
    if (format == 3) {
        if (bytes == 4) {
            std::uint32_t bits = u32(p);
            float f;
            std::memcpy(&f, &bits, 4);
            return f;
        }
        std::uint64_t bits = std::uint64_t(u32(p)) | std::uint64_t(u32(p + 4)) << 32;
        double d;
        std::memcpy(&d, &bits, 8);
        return d;
    }
    switch (bytes) {
        // 8-bit WAV samples are unsigned with silence at 128: 0 gives -1 and 255 gives about
        // 0.992. The wider integer formats are signed.
        case 1: return (double(p[0]) - 128.0) / 128.0;
        case 2: return double(std::int16_t(u16(p))) / 32768.0;
        case 3: {
            std::int32_t v = std::int32_t(u16(p) | std::uint32_t(p[2]) << 16);
            // Extends the sign of a 24-bit value: the bytes FF FF FF read as 16777215, and taking
            // away 16777216 leaves -1.
            if (v & 0x800000) v -= 0x1000000;
            return double(v) / 8388608.0;
        }
        default: return double(std::int32_t(u32(p))) / 2147483648.0;
    }
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::loadWav(const std::string& path, const std::string& name) {
    FileRead r = readFile(path, kMaxWavBytes);
    if (!r.ok() || r.cut || r.text.size() < 12) return nullptr;
    return decodeWav(reinterpret_cast<const unsigned char*>(r.text.data()), r.text.size(), name);
}

// Walks the chunks after the 12-byte header, skipping unknown ones. The search ends at the first
// "data" chunk, so "fmt " has to come before it or the result is null. The size field in the RIFF
// header is not used; bounds are checked against n.
std::shared_ptr<AudioClip> AudioClip::decodeWav(const unsigned char* d, size_t n, const std::string& name) {
    if (!d || n < 12 || n > kMaxWavBytes) return nullptr;
    if (std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) return nullptr;

    int format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    bool haveFmt = false;
    const unsigned char* data = nullptr;
    size_t dataBytes = 0;
    size_t pos = 12;
    while (pos + 8 <= n) {
        const unsigned char* id = d + pos;
        std::uint64_t len = u32(d + pos + 4);
        size_t body = pos + 8;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (len < 16 || body + len > n) return nullptr;
            format = int(u16(d + body));
            channels = int(u16(d + body + 2));
            rate = u32(d + body + 4);
            bits = int(u16(d + body + 14));
            if (format == 0xFFFE) {  // extensible: the real format opens the sub-format GUID
                // The sub-format stands 24 bytes into the chunk, so the 16 bytes checked above are
                // not enough here.
                if (len < 40) return nullptr;
                format = int(u16(d + body + 24));
            }
            haveFmt = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (body + len > n) return nullptr;  // cut short
            data = d + body;
            dataBytes = size_t(len);
            break;
        }
        // RIFF chunks are padded to an even length: a 5-byte body at 20 puts the next chunk at 26,
        // not 25. The padding byte is not counted in len.
        std::uint64_t next = std::uint64_t(body) + len + (len & 1);
        if (next > n) break;
        pos = size_t(next);
    }
    if (!haveFmt || !data) return nullptr;
    if (channels < 1 || channels > 8 || rate < kMinWavRate || rate > kMaxWavRate) return nullptr;
    bool intOk = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    bool floatOk = format == 3 && (bits == 32 || bits == 64);
    if (!intOk && !floatOk) return nullptr;

    const int bytes = bits / 8;
    const size_t frameBytes = size_t(bytes) * size_t(channels);
    // A partial frame at the end is dropped: 10 bytes of 16-bit stereo make 2 frames and 2 bytes
    // are ignored. An empty data chunk gives a clip with no samples, not null.
    const size_t frames = dataBytes / frameBytes;
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = int(rate);
    clip->samples.resize(frames);
    for (size_t f = 0; f < frames; ++f) {
        const unsigned char* p = data + f * frameBytes;
        double sum = 0;
        for (int c = 0; c < channels; ++c) sum += decodeSample(p + size_t(c) * size_t(bytes), format, bytes);
        // The mean of the channels, not their sum, keeps the mix in range: 1.0 and 0.5 give 0.75.
        clip->samples[f] = clampSample(sum / channels);
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::silent(const std::string& name, float seconds, int rate) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = std::clamp(rate, 1, 1000000);
    // Half a second at 8000 gives 4000 samples. Negative, NaN and infinite lengths give an empty
    // clip, and long ones stop at an hour.
    double frames = std::isfinite(seconds) ? std::clamp(double(seconds), 0.0, 3600.0) * clip->sampleRate : 0.0;
    clip->samples.assign(size_t(std::llround(frames)), 0.f);
    return clip;
}

// ---- the log ----

std::string SoundEvent::line() const {
    char buf[64];
    std::string out;
    // Only numbers go through buf; names are appended directly, so a long one is not cut.
    std::snprintf(buf, sizeof buf, "t=%.3f", t);
    out += buf;
    out += " source=" + source + " kind=" + kind + " clip=" + clip;
    std::snprintf(buf, sizeof buf, " pitch=%.2f volume=%.2f", double(pitch), double(volume));
    out += buf;
    return out;
}

void AudioSystem::record(const AudioSource& s, const char* kind, const AudioClip* clip, float volume) {
    if (!keepLog) return;
    SoundEvent e;
    e.t = engine_.time();
    e.source = s.object().name;
    e.kind = kind;
    // The dash keeps the field filled when a source without a clip is paused or stopped, or when
    // the clip has no name.
    e.clip = clip && !clip->name.empty() ? clip->name : "-";
    e.pitch = s.pitch;
    e.volume = volume;
    log_.push_back(std::move(e));
}

bool AudioSystem::writeLog(const std::string& path, std::string* why) const {
    std::string text;
    for (const SoundEvent& e : log_) text += e.line() + '\n';
    std::string problem = writeFile(path, text);
    // Also set on success, to an empty string, so a message from an earlier call does not linger.
    if (why) *why = problem;
    return problem.empty();
}

// ---- sources ----

AudioSource::~AudioSource() {
    // Covers a source destroyed without OnDestroy: sources_ holds raw pointers and would keep a
    // dangling one. After OnDestroy system_ is null and this does nothing.
    if (system_) system_->remove(this);
}

void AudioSource::Awake() {
    system_ = &engine().audio();
    // Registration comes before Play because add gives the channel number that Play's command is
    // sent under.
    system_->add(this);
    if (playOnAwake) Play();
}

void AudioSource::OnDestroy() {
    if (system_) system_->remove(this);
    system_ = nullptr;
}

void AudioSource::log(const char* kind, const AudioClip* c, float vol) {
    // Before Awake and after OnDestroy there is no system_, yet calls on the source are still
    // logged through the engine.
    AudioSystem& sys = system_ ? *system_ : engine().audio();
    sys.record(*this, kind, c, vol);
}

// Without a clip nothing changes and nothing is logged. paused_ is shared with the one-shots, so
// starting the clip also lets paused one-shots go on.
void AudioSource::Play() {
    if (!clip) return;
    playing_ = true;
    paused_ = false;
    delay_ = 0;
    playhead_ = 0;
    if (system_) system_->post(*this, Mixer::Command::Play, clip);
    log("play", clip.get(), volume);
}

void AudioSource::PlayDelayed(float seconds) {
    if (!clip) return;
    playing_ = true;
    paused_ = false;
    // A negative, NaN or infinite delay means start now. The source counts as playing while it
    // waits, and the log entry carries the time of the call, not of the first sound.
    delay_ = std::isfinite(seconds) ? std::max(0.0, double(seconds)) : 0.0;
    playhead_ = 0;
    if (system_) system_->post(*this, Mixer::Command::Play, clip, delay_);
    log("delayed", clip.get(), volume);
}

void AudioSource::PlayOneShot(const ClipPtr& c, float volumeScale) {
    if (!c) return;
    // With 32 already held, the new one pushes out the one at the front, which was added first.
    if (int(oneShots_.size()) >= kMaxOneShotsPerSource) oneShots_.erase(oneShots_.begin());
    oneShots_.push_back({c, 0.0, volumeScale});
    if (system_) system_->post(*this, Mixer::Command::OneShot, c, 0, volumeScale);
    // The log shows the product, 0.5 * 0.8 = 0.4, while the command carries only the scale; the
    // source's own volume reaches the mixer as part of its gain.
    log("oneshot", c.get(), volume * volumeScale);
}

// No command is posted here or in UnPause: the mixer learns of the change from the next
// sendSettings. An idle source is not marked paused, though the call is still logged.
void AudioSource::Pause() {
    if (playing_ || !oneShots_.empty()) paused_ = true;
    log("pause", clip.get(), volume);
}

void AudioSource::UnPause() {
    paused_ = false;
    log("resume", clip.get(), volume);
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    delay_ = 0;
    playhead_ = 0;
    // Stop ends the one-shots along with the source's own clip, and a single command covers both.
    oneShots_.clear();
    if (system_) system_->post(*this, Mixer::Command::Stop);
    log("stop", clip.get(), volume);
}

bool AudioSystem::anyPlaying() const {
    for (const AudioSource* s : sources_)
        if (s->isPlaying()) return true;
    return false;
}

// Looks only at the source's own state: one that is held or on an inactive object still counts as
// playing.
bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

float AudioSource::spatialGain() const {
    if (!spatial) return 1.f;
    Camera* cam = object().engine().mainCamera();
    if (!cam) return 1.f;
    float d = (transform().position() - cam->transform().position()).length();
    if (d <= minDistance) return 1.f;
    if (d >= maxDistance) return 0.f;
    // With distances 1 and 500, a source 250.5 away gets 1 - 249.5 / 499 = 0.5. When both
    // distances are equal, one of the two returns above is taken, so this does not divide by zero.
    return 1.f - (d - minDistance) / (maxDistance - minDistance);
}

// ---- the system ----

AudioSystem::AudioSystem(Engine& engine) : engine_(engine), mixer_(std::make_shared<Mixer>()) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::add(AudioSource* s) {
    if (!s || std::find(sources_.begin(), sources_.end(), s) != sources_.end()) return;
    sources_.push_back(s);
    // A number is not reused, so commands still queued for a removed source cannot reach a later
    // one. Registering again after a removal also gives a new number.
    s->channel_ = ++lastChannel_;
    s->sent_ = AudioSource::Sent{};
    // What it was asked to play before it was registered.
    if (s->playing_) post(*s, Mixer::Command::Play, s->clip, s->delay_);
    for (const AudioSource::Voice& v : s->oneShots_) post(*s, Mixer::Command::OneShot, v.clip, 0, v.volume);
}

void AudioSystem::remove(AudioSource* s) {
    auto at = std::find(sources_.begin(), sources_.end(), s);
    // The destructor and OnDestroy can both lead here; a source no longer listed posts no second
    // Remove.
    if (at == sources_.end()) return;
    sources_.erase(at);
    post(*s, Mixer::Command::Remove);
}

void AudioSystem::post(AudioSource& s, Mixer::Command::Kind kind, ClipPtr clip, double delay, float volume) {
    Mixer::Command c;
    c.kind = kind;
    c.source = s.channel_;
    c.clip = std::move(clip);
    c.delay = delay;
    c.volume = volume;
    // While older commands wait, a new one joins the back without trying the mixer. Otherwise a
    // Stop could overtake a waiting Play and the sound would start after it.
    if (!overflow_.empty() || !mixer_->post(c)) overflow_.push_back(std::move(c));
}

// The settings the mixer needs of a source, passed on when they changed.
void AudioSystem::sendSettings(AudioSource& s) {
    AudioSource::Sent now;
    now.clip = s.clip.get();
    now.paused = held_ || s.paused_ || !s.isActiveAndEnabled();
    // While paused the last sent gain is kept, so a moving camera or a changed volume posts
    // nothing. The current gain is worked out and sent on resuming.
    now.gain = now.paused ? s.sent_.gain : s.volume * s.spatialGain() * masterVolume;
    now.pitch = s.pitch;
    now.loop = s.loop;
    const AudioSource::Sent& was = s.sent_;
    if (now.clip == was.clip && now.gain == was.gain && now.pitch == was.pitch && now.loop == was.loop &&
        now.paused == was.paused)
        return;
    s.sent_ = now;
    Mixer::Command c;
    c.kind = Mixer::Command::Params;
    c.source = s.channel_;
    c.clip = s.clip;
    // The mixer gets 0 for a NaN or infinite gain, while sent_ keeps the raw value for the
    // comparison.
    c.gain = std::isfinite(now.gain) ? now.gain : 0.f;
    c.pitch = now.pitch;
    c.loop = now.loop;
    c.paused = now.paused;
    if (!overflow_.empty() || !mixer_->post(c)) overflow_.push_back(std::move(c));
}

void AudioSystem::publish() {
    while (!overflow_.empty() && mixer_->post(overflow_.front())) overflow_.pop_front();
    mixer_->publish();
}

std::shared_ptr<Mixer> AudioSystem::feedDevice(int rate) {
    // Settings and waiting commands go out before the mixer is handed over, so the device does not
    // begin with stale ones.
    for (AudioSource* s : sources_) sendSettings(*s);
    publish();
    outputRate = rate;
    device_ = true;
    // advance returns before its own rendering while a device is fed. stopFeedingDevice does not
    // turn mixing back on.
    mixing = false;
    return mixer_;
}

void AudioSystem::stopFeedingDevice() { device_ = false; }

float AudioSystem::softClip(float x) {
    constexpr float knee = 0.75f;
    float a = std::fabs(x);
    if (!(a == a)) return 0.f;  // NaN
    if (a <= knee) return x;
    // The curve leaves the knee with slope 1, so there is no audible corner: 1.0 becomes 0.75 +
    // 0.25 * tanh(1), about 0.94. Larger values approach 1.
    float y = knee + (1.f - knee) * std::tanh((a - knee) / (1.f - knee));
    return std::copysign(std::min(y, 1.f), x);
}

void AudioSystem::hold(bool held) {
    if (held == held_) return;
    held_ = held;
    // Sent at once rather than at the next advance, since a device's thread keeps pulling samples
    // between frames.
    for (AudioSource* s : sources_) sendSettings(*s);
    publish();
}

void AudioSystem::advance(float dt) {
    // Written as a negation so that NaN is caught too. Such a step does nothing at all, not even
    // send settings.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    const double span = dt;

    // The sources' own account of what plays, on the engine's clock.
    for (AudioSource* s : sources_) {
        if (!s->playing_ && s->oneShots_.empty()) continue;
        if (s->paused_ || !s->isActiveAndEnabled()) continue;
        // A zero, negative or NaN pitch makes the playhead stand still; the clip does not run
        // backwards.
        const double pitch = s->pitch > 0 ? double(s->pitch) : 0.0;
        if (s->playing_) {
            double start = 0;
            if (s->delay_ > 0) {
                // The delay runs in clock time, unscaled by pitch. With 0.05 left and steps of
                // 0.02, the third step finds 0.01 left and plays for its other 0.01. The small
                // tolerance keeps a rounding leftover from costing another step.
                if (s->delay_ - span > 1e-6) {
                    s->delay_ -= span;
                    start = span;
                } else {
                    start = s->delay_;
                    s->delay_ = 0;
                }
            }
            if (start < span) {
                const AudioClip* c = s->clip.get();
                // The clip field is public and may have been cleared or swapped since Play. A clip
                // of no length has to end here, because the fmod below would divide by zero.
                if (!c || c->frames() == 0 || c->sampleRate <= 0) {
                    s->playing_ = false;
                    s->playhead_ = 0;
                } else {
                    s->playhead_ += (span - start) * pitch;
                    double len = c->length();
                    if (s->playhead_ >= len) {
                        if (s->loop) {
                            // A step can span several rounds: a playhead of 1.2 in a clip of 0.5
                            // goes to 0.2.
                            s->playhead_ = std::fmod(s->playhead_, len);
                        } else {
                            s->playing_ = false;
                            s->playhead_ = 0;
                        }
                    }
                }
            }
        }
        for (auto& v : s->oneShots_) v.pos += span * pitch;
        s->oneShots_.erase(std::remove_if(s->oneShots_.begin(), s->oneShots_.end(),
                                          [](const AudioSource::Voice& v) { return !v.clip || v.pos >= v.clip->length(); }),
                           s->oneShots_.end());
    }

    // Idle and paused sources, skipped above, are included here because this is how a pause
    // reaches the mixer.
    for (AudioSource* s : sources_) sendSettings(*s);
    publish();
    if (device_) return;  // the device's thread renders

    // No device: the mixer moves on with the engine's clock here, keeping the samples when mixing.
    long long frames = 0, skip = 0;
    if (mixing && outputRate > 0) {
        // The fraction of a frame is carried over so the mix does not drift from the clock: at
        // 44100, steps of 0.016 want 705.6 frames, so the first makes 705 and the second, with 0.6
        // carried, 706. The tolerance stops 734.9999999 from losing a frame.
        double exact = span * outputRate + mixRemainder_;
        frames = std::max(0LL, (long long)std::floor(exact + 1e-6));
        mixRemainder_ = exact - double(frames);
        // A very long step only keeps its last part; the rest would be dropped anyway.
        long long cap = (long long)kMaxBufferedSeconds * outputRate;
        // A step of 12 s at 44100 wants 529200 frames: 88200 are passed as skip and the last
        // 441000 are rendered.
        if (frames > cap) {
            skip = frames - cap;
            frames = cap;
        }
    }
    bus_.assign(size_t(frames), 0.f);
    // Called even when bus_ is empty, with span telling the mixer how far to move.
    mixer_->renderMono(bus_, skip, outputRate, span);

    if (frames > 0) {
        size_t at = mixed_.size();
        mixed_.resize(at + size_t(frames) * 2);
        for (long long i = 0; i < frames; ++i) {
            float v = softClip(bus_[size_t(i)]);
            mixed_[at + size_t(i) * 2] = v;
            mixed_[at + size_t(i) * 2 + 1] = v;
        }
        // Counted in floats, two to a frame. Both sizes are even, so the erase removes whole
        // frames and left and right do not change places.
        size_t cap = size_t(kMaxBufferedSeconds) * size_t(outputRate) * 2;
        if (mixed_.size() > cap) mixed_.erase(mixed_.begin(), mixed_.begin() + std::ptrdiff_t(mixed_.size() - cap));
    }
}

std::vector<float> AudioSystem::takeMixed() {
    std::vector<float> out;
    // The swap leaves mixed_ empty without copying. mixRemainder_ stays, so the next mix continues
    // without a gap.
    out.swap(mixed_);
    return out;
}

}  // namespace eng
