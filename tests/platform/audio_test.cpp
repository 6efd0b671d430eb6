/*
 * Checks WAV decoding, playback timing, the sound log and the mixer, on clips and files built by
 * the tests themselves. makeWav produces bytes that the decoding tests read back whole or damage
 * in one place. The fixture tests start a source, move the engine's time on and then look at the
 * playhead, the log or the mixed samples. Clips of one constant value make the mixer tests simple,
 * since a level in the output is then the value times the gain.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"

#include "tests/support.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

using testing_support::TempDir;

// Low byte first, as RIFF files store numbers, whatever the machine's own byte order.
void put16(std::string& s, unsigned v) { s += char(v & 0xFF); s += char((v >> 8) & 0xFF); }
// The low half goes first, so 0x12345678 is written as 78 56 34 12.
void put32(std::string& s, std::uint32_t v) { put16(s, v & 0xFFFF); put16(s, v >> 16); }

// A WAV file of `frames` (one value per channel in each frame) in the given format.
std::string makeWav(const std::vector<std::vector<float>>& frames, int bits, bool isFloat, int rate) {
    // Taken from the first frame, so the others must have as many values; no frames at all counts
    // as mono.
    int channels = frames.empty() ? 1 : int(frames[0].size());
    std::string data;
    for (auto& f : frames)
        for (float v : f) {
            if (isFloat) {
                std::uint32_t u;
                // Copies the bits of the float unchanged; a numeric conversion would lose the
                // fraction.
                std::memcpy(&u, &v, 4);
                put32(data, u);
            } else if (bits == 8) {
                // 8-bit WAV samples are unsigned with silence at 128: -0.75 becomes -95 + 128 =
                // 33.
                data += char(std::lround(v * 127.f) + 128);
            } else {
                // 64-bit, because at 32 bits the scale is 2^31, which an int can't hold.
                // Multiplying by scale - 1 keeps 1.0 in range: at 16 bits it gives 32767.
                long long scale = 1LL << (bits - 1);
                long long q = std::llround(double(v) * double(scale - 1));
                // Lowest byte first. Negative values come out in two's complement, which is how
                // WAV stores samples wider than 8 bits.
                for (int b = 0; b < bits / 8; ++b) data += char((q >> (8 * b)) & 0xFF);
            }
        }
    std::string fmt;
    // Format tag 3 is floating point, 1 is integer PCM.
    put16(fmt, isFloat ? 3 : 1);
    put16(fmt, unsigned(channels));
    put32(fmt, std::uint32_t(rate));
    // Bytes per second, followed by bytes per frame: 24-bit stereo at 22050 Hz gives 132300 and 6.
    put32(fmt, std::uint32_t(rate * channels * bits / 8));
    put16(fmt, unsigned(channels * bits / 8));
    put16(fmt, unsigned(bits));
    std::string out = "RIFF";
    put32(out, std::uint32_t(4 + 8 + fmt.size() + 8 + 8 + data.size()));
    out += "WAVE";
    out += "LIST";  // a chunk the reader must skip
    put32(out, 4);
    out += "INFO";
    out += "fmt ";
    put32(out, std::uint32_t(fmt.size()));
    out += fmt;
    out += "data";
    put32(out, std::uint32_t(data.size()));
    out += data;
    return out;
}

void writeFile(const std::string& path, const std::string& bytes) {
    // Binary mode keeps the bytes as they are. The temporary stream closes at the end of the
    // statement, so the file is complete before anyone reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

ClipPtr constantClip(const std::string& name, float seconds, int rate, float value) {
    auto c = AudioClip::silent(name, seconds, rate);
    for (float& s : c->samples) s = value;
    return c;
}

// One engine with a source on "Controller" and a main camera at the origin.
struct AudioFixture : ::testing::Test {
    Engine e;
    AudioSource* src = nullptr;
    Object* cameraObject = nullptr;
    void SetUp() override {
        // The scene's builder fills in the pointers, so they are usable only after startWith
        // below.
        e.registerScene("s", [this](Scene& s) {
            cameraObject = s.CreateObject("Main Camera");
            cameraObject->tag = "MainCamera";
            cameraObject->AddComponent<Camera>();
            src = s.CreateObject("Controller")->AddComponent<AudioSource>();
            src->clip = AudioClip::silent("voice", 1.0f);
        });
        e.startWith("s");
    }
    // Mixes `seconds` in frames and returns the left channel.
    std::vector<float> mix(double seconds) {
        e.audio().mixing = true;
        e.advance(seconds);
        auto m = e.audio().takeMixed();
        std::vector<float> left;
        // Samples come in left and right pairs. Both sides must be equal, which is why returning
        // the left one loses nothing.
        for (size_t i = 0; i + 1 < m.size(); i += 2) {
            EXPECT_EQ(m[i], m[i + 1]);
            left.push_back(m[i]);
        }
        return left;
    }
};

}  // namespace

TEST(AudioClipWav, ReadsEveryFormat) {
    TempDir dir;
    // Kept within 0.75 because the stereo cases add and subtract 0.25: -0.75 is stored as -0.5 and
    // -1.0, whose mean is -0.75 again.
    const std::vector<float> ramp = {0.f, 0.5f, -0.5f, 0.25f, -0.75f};
    struct Case { int bits; bool isFloat; int channels; float tolerance; };
    for (Case c : {Case{8, false, 1, 1.f / 64}, Case{16, false, 1, 1e-4f}, Case{24, false, 2, 1e-6f},
                   Case{32, false, 1, 1e-6f}, Case{32, true, 2, 0.f}}) {
        SCOPED_TRACE(std::to_string(c.bits) + (c.isFloat ? " float" : " int") + " x" + std::to_string(c.channels));
        std::vector<std::vector<float>> frames;
        // Stereo carries the value on both sides, plus opposite halves that cancel in the mix.
        for (float v : ramp) frames.push_back(c.channels == 1 ? std::vector<float>{v} : std::vector<float>{v + 0.25f, v - 0.25f});
        std::string path = dir.file("a.wav");
        writeFile(path, makeWav(frames, c.bits, c.isFloat, 22050));
        auto clip = AudioClip::loadWav(path, "a");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name, "a");
        EXPECT_EQ(clip->sampleRate, 22050);
        // One sample per frame, also for stereo, since the channels are mixed into one.
        ASSERT_EQ(clip->samples.size(), ramp.size());
        for (size_t i = 0; i < ramp.size(); ++i) {
            EXPECT_NEAR(clip->samples[i], ramp[i], c.tolerance + 1e-6f) << i;
        }
    }
}

TEST(AudioClipWav, RefusesBrokenFiles) {
    TempDir dir;
    std::vector<std::vector<float>> frames(100, std::vector<float>{0.5f});
    const std::string good = makeWav(frames, 16, false, 8000);
    std::string hugeData = good;
    // Claims four gigabytes of samples in a small file.
    size_t at = hugeData.find("data") + 4;
    // Low byte first this is 0xFFFFFFF0, so adding the data's offset in 32 bits would wrap round
    // to a small number. The explicit length keeps the string at four bytes.
    hugeData.replace(at, 4, std::string("\xF0\xFF\xFF\xFF", 4));
    std::string badBits = good;
    // The 8 skips the chunk's name and size; the bit depth is at byte 14 of its body. Only the low
    // byte changes, from 16 to 12.
    badBits[good.find("fmt ") + 8 + 14] = 12;
    std::string noChannels = good;
    // The channel count is at byte 2 of the chunk's body, and its high byte is already 0.
    noChannels[good.find("fmt ") + 8 + 2] = 0;
    std::string junk;
    // Computed instead of random, so a failure repeats on the next run.
    for (int i = 0; i < 4000; ++i) junk += char((i * 7919) & 0xFF);

    struct Case { const char* what; std::string bytes; };
    for (const Case& c : {Case{"empty", ""}, Case{"riff only", "RIFF"}, Case{"header cut", good.substr(0, 30)},
                          Case{"data cut", good.substr(0, good.size() - 50)}, Case{"huge data", hugeData},
                          Case{"12 bits", badBits}, Case{"no channels", noChannels}, Case{"junk", junk},
                          Case{"junk after RIFF", "RIFF\x10\0\0\0WAVE" + junk}}) {
        SCOPED_TRACE(c.what);
        std::string path = dir.file("b.wav");
        writeFile(path, c.bytes);
        EXPECT_FALSE(AudioClip::loadWav(path, "b"));
    }
    EXPECT_FALSE(AudioClip::loadWav(dir.file("missing.wav"), "m"));
    // The comma writes the file first and then yields its path. Accepting the undamaged bytes
    // shows that the refusals above come from the damage.
    EXPECT_TRUE(AudioClip::loadWav((writeFile(dir.file("ok.wav"), good), dir.file("ok.wav")), "ok"));
}

TEST(AudioClipWav, TakesOnlyTheRatesTheGamePlays) {
    // A damaged rate of a few Hz would make a one-second clip last minutes.
    TempDir dir;
    std::vector<std::vector<float>> frames(80, std::vector<float>{0.25f});
    struct Case { int rate; bool taken; };
    // The limits are tried from both sides: 8000 and 96000 are taken, 7999 and 96001 are not.
    for (Case c : {Case{0, false}, Case{5, false}, Case{7999, false}, Case{8000, true}, Case{44100, true},
                   Case{96000, true}, Case{96001, false}, Case{1000000, false}}) {
        SCOPED_TRACE(c.rate);
        std::string bytes = makeWav(frames, 16, false, c.rate);
        // Decoding from memory and loading from a file must agree on every rate.
        auto clip = AudioClip::decodeWav(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), "r");
        EXPECT_EQ(bool(clip), c.taken);
        writeFile(dir.file("r.wav"), bytes);
        EXPECT_EQ(bool(AudioClip::loadWav(dir.file("r.wav"), "r")), c.taken);
        if (clip) {
            EXPECT_FLOAT_EQ(clip->length(), 80.f / float(c.rate));
        }
    }
}

TEST_F(AudioFixture, OneShotLeavesOwnClipPlaying) {
    src->Play();
    e.advance(0.3);
    src->PlayOneShot(AudioClip::silent("cifra7", 0.2f));
    EXPECT_EQ(src->oneShotCount(), 1);
    e.advance(0.25);
    EXPECT_EQ(src->oneShotCount(), 0);  // the one-shot ended
    EXPECT_TRUE(src->isPlaying());
    // 0.3 + 0.25: the one-shot neither paused nor restarted the source's own clip.
    EXPECT_NEAR(src->time(), 0.55, 0.02);
    EXPECT_EQ(src->clip->name, "voice");
}

TEST_F(AudioFixture, PlayRestartsAndPauseKeepsPlayhead) {
    src->Play();
    e.advance(0.5);
    // Play on a source that is already playing starts the clip over.
    src->Play();
    EXPECT_EQ(src->time(), 0.f);
    e.advance(0.3);
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    float at = src->time();
    EXPECT_NEAR(at, 0.3, 0.02);
    e.advance(2.0);
    // Compared exactly, because a paused playhead must not move at all.
    EXPECT_EQ(src->time(), at);
    src->UnPause();
    EXPECT_TRUE(src->isPlaying());
    e.advance(0.5);
    EXPECT_NEAR(src->time(), at + 0.5, 0.02);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioFixture, ClipEndsAfterItsLengthOverPitch) {
    for (float pitch : {1.f, 2.f, 0.5f}) {
        SCOPED_TRACE(pitch);
        src->pitch = pitch;
        src->Play();
        // The one-second clip lasts 0.5 s at pitch 2 and 2 s at pitch 0.5; the checks fall 0.05 s
        // before and after that end.
        double lasts = 1.0 / pitch;
        e.advance(lasts - 0.05);
        EXPECT_TRUE(src->isPlaying());
        e.advance(0.1);
        EXPECT_FALSE(src->isPlaying());
    }
}

TEST_F(AudioFixture, LoopAndDelayedStart) {
    src->loop = true;
    src->Play();
    e.advance(2.5);
    EXPECT_TRUE(src->isPlaying());
    // Two full rounds of the one-second clip, then half of a third.
    EXPECT_NEAR(src->time(), 0.5, 0.02);
    src->Stop();

    src->loop = false;
    src->PlayDelayed(0.5f);
    e.advance(0.4);
    EXPECT_TRUE(src->isPlaying());  // waiting counts as playing
    EXPECT_EQ(src->time(), 0.f);
    e.advance(0.2);
    // 0.6 s after the call, less the 0.5 s delay, leaves 0.1 s played.
    EXPECT_NEAR(src->time(), 0.1, 0.02);
    e.advance(1.0);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioFixture, InactiveSourcesStandStill) {
    src->Play();
    e.advance(0.2);
    src->object().SetActive(false);
    e.advance(0.5);
    EXPECT_NEAR(src->time(), 0.2, 0.02);
    src->object().SetActive(true);
    e.advance(0.2);
    // The 0.5 s spent inactive is left out, and playing goes on without a call to UnPause.
    EXPECT_NEAR(src->time(), 0.4, 0.02);
}

TEST_F(AudioFixture, SoundLog) {
    EXPECT_EQ((SoundEvent{0.3, "Controller", "oneshot", "cifra7", 1.f, 1.f}.line()),
              "t=0.300 source=Controller kind=oneshot clip=cifra7 pitch=1.00 volume=1.00");

    auto& log = e.audio().log();
    log.clear();
    // Without a clip, the three ways to play do nothing and log nothing.
    src->clip = nullptr;
    src->Play();
    src->PlayDelayed(1);
    src->PlayOneShot(nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(src->isPlaying());

    src->Stop();  // nothing to stop still says so
    src->clip = AudioClip::silent("music", 3);
    src->volume = 0.8f;
    src->pitch = 1.25f;
    // One frame of exactly 0.25 s, which gives the later log lines their t=0.250.
    e.step(0.25f);
    src->Play();
    // The one-shot's own volume multiplies the source's, 0.8 * 0.5 = 0.40 in the log, and it takes
    // the source's pitch.
    src->PlayOneShot(AudioClip::silent("cifra7", 0.1f), 0.5f);
    src->Pause();
    src->UnPause();
    src->PlayDelayed(2);
    src->Stop();
    TempDir dir;
    ASSERT_TRUE(e.audio().writeLog(dir.file("sound.log")));
    std::stringstream text;
    text << std::ifstream(dir.file("sound.log")).rdbuf();
    EXPECT_EQ(text.str(),
              "t=0.000 source=Controller kind=stop clip=- pitch=1.00 volume=1.00\n"
              "t=0.250 source=Controller kind=play clip=music pitch=1.25 volume=0.80\n"
              "t=0.250 source=Controller kind=oneshot clip=cifra7 pitch=1.25 volume=0.40\n"
              "t=0.250 source=Controller kind=pause clip=music pitch=1.25 volume=0.80\n"
              "t=0.250 source=Controller kind=resume clip=music pitch=1.25 volume=0.80\n"
              "t=0.250 source=Controller kind=delayed clip=music pitch=1.25 volume=0.80\n"
              "t=0.250 source=Controller kind=stop clip=music pitch=1.25 volume=0.80\n");
    // Missing folders are not created; the call reports failure.
    EXPECT_FALSE(e.audio().writeLog(dir.file("no/such/folder/sound.log")));
}

TEST_F(AudioFixture, MixesClipForItsLengthThenSilence) {
    for (float pitch : {1.f, 2.f}) {
        SCOPED_TRACE(pitch);
        src->clip = constantClip("tone", 1.0f, 22050, 0.5f);
        src->pitch = pitch;
        src->Play();
        auto left = mix(1.5);
        // The output runs at 44100 frames a second, so the 22050 Hz clip has to be resampled.
        EXPECT_NEAR(double(left.size()), 1.5 * 44100, 1);
        size_t sounding = 0;
        while (sounding < left.size() && left[sounding] != 0.f) ++sounding;
        // Pitch 2 halves the sounding part, from 44100 frames to 22050. The margin of 40 is under
        // a millisecond.
        EXPECT_NEAR(double(sounding), 44100 / pitch, 40);
        EXPECT_NEAR(left[100], 0.5f, 1e-5f);
        // ASSERT stops at the first wrong sample instead of reporting thousands.
        for (size_t i = sounding; i < left.size(); ++i) ASSERT_EQ(left[i], 0.f) << i;
    }
}

TEST_F(AudioFixture, PausedAndIdleSourcesAreSilent) {
    src->clip = constantClip("tone", 5.0f, 8000, 0.5f);
    src->Play();
    src->Pause();
    for (float v : mix(0.5)) ASSERT_EQ(v, 0.f);
    src->UnPause();
    // The source is no longer paused, so the silence that follows comes from the inactive object
    // alone.
    src->object().SetActive(false);
    for (float v : mix(0.5)) ASSERT_EQ(v, 0.f);
}

TEST_F(AudioFixture, SpatialFallOff) {
    src->clip = constantClip("tone", 5.0f, 44100, 0.5f);
    src->spatial = true;
    src->minDistance = 2;
    src->maxDistance = 10;
    struct Case { float x; float gain; };
    // Full gain up to minDistance, none beyond maxDistance and a straight line between: at 6 it is
    // (10 - 6) / (10 - 2) = 0.5, at 8 it is 0.25.
    for (Case c : {Case{1, 1.f}, Case{6, 0.5f}, Case{8, 0.25f}, Case{12, 0.f}}) {
        SCOPED_TRACE(c.x);
        src->transform().setPosition({c.x, 0, 0});
        EXPECT_NEAR(src->spatialGain(), c.gain, 1e-5f);
        src->Play();
        auto left = mix(0.1);
        EXPECT_NEAR(left[200], 0.5f * c.gain, 1e-4f);
    }
    // The distance is measured in 3D, from the camera's position.
    cameraObject->transform().setPosition({6, 0, -4});
    // Six units from the camera along z, hence 0.5 again. Measured from the origin it would be
    // about 6.3 units and a gain near 0.46.
    src->transform().setPosition({6, 0, 2});
    EXPECT_NEAR(src->spatialGain(), 0.5f, 1e-5f);
    Destroy(cameraObject);
    // Destroy takes effect by the end of this step, so the gain is read after it.
    e.step();
    EXPECT_EQ(src->spatialGain(), 1.f);  // no listener, no fall-off
}

TEST_F(AudioFixture, SoftClipKeepsOverlappingVoicesInRange) {
    EXPECT_EQ(AudioSystem::softClip(0.5f), 0.5f);  // quiet sound passes untouched
    EXPECT_EQ(AudioSystem::softClip(-0.7f), -0.7f);
    auto loud = constantClip("loud", 1.0f, 44100, 0.9f);
    // Eight voices of 0.9 add up to 7.2 before clipping. The peak must come close to 1 without
    // passing it.
    for (int i = 0; i < 8; ++i) src->PlayOneShot(loud);
    auto left = mix(0.2);
    float peak = 0;
    for (float v : left) {
        ASSERT_LE(std::fabs(v), 1.f);
        peak = std::max(peak, std::fabs(v));
    }
    EXPECT_GT(peak, 0.95f);
}

TEST_F(AudioFixture, DestroyedSourcesLeaveTheSystem) {
    // Compared with the count before, so the test doesn't depend on how many sources the scene
    // has.
    int before = e.audio().sourceCount();
    Destroy(&src->object());
    e.step();
    EXPECT_EQ(e.audio().sourceCount(), before - 1);
    // Another frame after the removal, which would reach the destroyed source if the system still
    // held it.
    e.step();  // nothing dangling
}
