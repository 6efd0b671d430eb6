// Audio: clips, sources and our own mixer.
//
// Sources advance on the engine clock (advance(dt) once a frame), so headless runs and the
// window run the same way. What they play is handed to the mixer (platform/mixer.h): with a
// sound device the device's thread pulls samples from it, and a frame only passes on what
// changed; otherwise the engine's clock drives it, and with `mixing` on the mixed samples
// are kept for takeMixed. Every play, pause, resume and stop is written to the sound log:
//   t=0.300 source=Controller kind=oneshot clip=cifra7 pitch=1.00 volume=1.00
//
// A paused source (its own clip and its one-shots) stands still and is silent; so is a
// source on an inactive object. Pitch scales the speed of the own clip and the one-shots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/mixer.h"
#include "platform/object.h"

namespace eng {

// The samples of a clip decoded as they are needed (long clips: music), so a clip costs
// memory for a short window and nothing is decoded before it sounds.
class ClipStream {
public:
    virtual ~ClipStream() = default;
    // Up to `count` frames from frame `from` on: a pointer to them and how many (`got` 0 at or
    // past the end, or when the file cannot be read). Valid until the next call.
    virtual const float* read(std::size_t from, std::size_t count, std::size_t& got) = 0;
};

struct AudioClip {
    std::string name;      // the phrase name for voices, the clip's own name otherwise
    int sampleRate = 44100;
    std::vector<float> samples;  // mono, -1..1; empty when streamed
    std::shared_ptr<ClipStream> stream;  // set when the clip is decoded as it plays
    std::size_t streamFrames = 0;        // a streamed clip's length
    std::size_t frames() const { return stream ? streamFrames : samples.size(); }
    float length() const { return sampleRate > 0 ? float(frames()) / float(sampleRate) : 0.f; }

    // Reads a RIFF/WAVE file: integer PCM of 8, 16, 24 or 32 bits or 32/64-bit float, 1 to 8
    // channels (mixed down to mono), at a rate from kMinWavRate to kMaxWavRate (a damaged
    // rate would stretch a clip to minutes). Null when missing, truncated or unreadable.
    static std::shared_ptr<AudioClip> loadWav(const std::string& path, const std::string& name);
    // The same from the file's bytes.
    static std::shared_ptr<AudioClip> decodeWav(const unsigned char* data, size_t size, const std::string& name);
    static constexpr unsigned kMinWavRate = 8000;
    static constexpr unsigned kMaxWavRate = 96000;
    // Reads an Ogg Opus file whole: mono at 48 kHz (channels mixed down). Null when missing,
    // unreadable or longer than kMaxDecodedSeconds.
    static std::shared_ptr<AudioClip> loadOpus(const std::string& path, const std::string& name);
    // The same from the file's bytes.
    static std::shared_ptr<AudioClip> decodeOpus(const unsigned char* data, size_t size, const std::string& name);
    // An Ogg Opus file decoded as it plays, so opening it costs next to nothing. A clip up to
    // kKeepDecodedSeconds keeps what it has decoded; a longer one (music) a window around
    // where it plays. The file's bytes stay in memory. Null when missing or unreadable.
    static std::shared_ptr<AudioClip> streamOpus(const std::string& path, const std::string& name);
    // The same from the file's bytes.
    static std::shared_ptr<AudioClip> streamOpus(std::vector<unsigned char> data, const std::string& name);
    // Ogg Opus or WAV, told apart by the file's first bytes: a WAV is read whole, an Opus
    // file decoded whole or, with `stream`, as it plays. Null when it cannot be played, and
    // then `why` says why ("missing", "empty", "a folder", "cut short"...).
    static std::shared_ptr<AudioClip> load(const std::string& path, const std::string& name, bool stream = false,
                                           std::string* why = nullptr);
    // The file of a clip named by its path without extension: "<stem>.opus" when it
    // exists, else "<stem>.wav" (which may be missing too).
    static std::string fileFor(const std::string& stem);
    // Silence of a given length (tests and stand-ins).
    static std::shared_ptr<AudioClip> silent(const std::string& name, float seconds, int rate = 8000);

    static constexpr int kMaxDecodedSeconds = 600;
    static constexpr int kKeepDecodedSeconds = 20;
};
using ClipPtr = std::shared_ptr<AudioClip>;

struct SoundEvent {
    double t;
    std::string source;
    std::string kind;  // oneshot, play, delayed, pause, resume, stop
    std::string clip;
    float pitch;
    float volume;
    std::string line() const;
};

class AudioSystem;

class AudioSource : public Component {
public:
    ClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool spatial = false;       // linear fall-off from the listener
    float minDistance = 1;
    float maxDistance = 500;

    void Play();                // starts its own clip, restarting it if it plays
    void PlayDelayed(float seconds);
    void PlayOneShot(const ClipPtr& c, float volumeScale = 1);  // over whatever plays
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    float time() const { return float(playhead_); }  // seconds into its own clip
    int oneShotCount() const { return int(oneShots_.size()); }
    // The listener's fall-off for this source: 1 when not spatial or there is no camera.
    float spatialGain() const;

    ~AudioSource() override;
    void Awake() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    struct Voice { ClipPtr clip; double pos; float volume; };
    void log(const char* kind, const AudioClip* c, float volume);
    AudioSystem* system_ = nullptr;  // set while registered
    std::uint64_t channel_ = 0;      // the mixer's name for it
    struct Sent {                    // what the mixer was last told of its settings
        const AudioClip* clip = nullptr;
        float gain = -1, pitch = -1;
        bool loop = false, paused = false;
    } sent_;
    bool playing_ = false;
    bool paused_ = false;
    double delay_ = 0;
    double playhead_ = 0;
    std::vector<Voice> oneShots_;
};

class AudioSystem {
public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem();
    // Moves every source on by dt seconds; when mixing, appends dt of stereo samples.
    void advance(float dt);
    void add(AudioSource* s);
    void remove(AudioSource* s);
    void record(const AudioSource& s, const char* kind, const AudioClip* clip, float volume);

    std::vector<SoundEvent>& log() { return log_; }
    bool keepLog = true;  // off, nothing is recorded: a long run asked for no log
    // False when the file cannot be written whole (`why` says why); nothing is then left
    // under its name.
    bool writeLog(const std::string& path, std::string* why = nullptr) const;
    int sourceCount() const { return int(sources_.size()); }
    bool anyPlaying() const;  // some source plays its clip or a one-shot
    // While held (the game paused) every source stands still and is silent, also on the
    // sound device's thread; released, each goes on where it stood.
    void hold(bool held);
    bool held() const { return held_; }

    // From now on the sound device pulls samples at `rate` from the returned mixer on its own
    // thread (Mixer::render); keep the pointer until the device is closed, then call
    // stopFeedingDevice.
    std::shared_ptr<Mixer> feedDevice(int rate);
    void stopFeedingDevice();
    bool feedsDevice() const { return device_; }

    bool mixing = false;  // without a device: keep the mix of each frame for takeMixed
    int outputRate = 44100;
    float masterVolume = 1;
    // Interleaved stereo float samples mixed since the last take. At most kMaxBufferedSeconds
    // are kept when nobody takes them; the oldest go first.
    std::vector<float> takeMixed();
    static constexpr int kMaxBufferedSeconds = 10;

    // The soft clipper of the mix: the identity up to 0.75, then bending towards +-1.
    static float softClip(float x);

private:
    friend class AudioSource;
    void post(AudioSource& s, Mixer::Command::Kind kind, ClipPtr clip = nullptr, double delay = 0, float volume = 1);
    void sendSettings(AudioSource& s);
    void publish();

    Engine& engine_;
    std::shared_ptr<Mixer> mixer_;
    bool device_ = false;
    bool held_ = false;
    std::uint64_t lastChannel_ = 0;
    std::deque<Mixer::Command> overflow_;  // in order, while the mixer's ring is full
    std::vector<AudioSource*> sources_;
    std::vector<SoundEvent> log_;
    std::vector<float> mixed_;
    std::vector<float> bus_;  // this call's mono mix before clipping
    double mixRemainder_ = 0;
};

}  // namespace eng
