// The mixer fed to a sound device: the device's thread pulls samples while the main thread
// plays, stops and turns sources up and down, handing over only what changed. This file is
// also in the ThreadSanitizer build's tests (test.sh): it uses the engine alone.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/mixer.h"
#include "tests/support.h"

using namespace eng;

namespace {

constexpr int kRate = 8000;

ClipPtr level(const std::string& name, float seconds, float value) {
    auto c = AudioClip::silent(name, seconds, kRate);
    for (float& s : c->samples) s = value;
    return c;
}

struct DeviceMixer : ::testing::Test {
    testing_support::TestEngine e;
    AudioSource* music = nullptr;
    AudioSource* voice = nullptr;
    std::shared_ptr<Mixer> mixer;
    void SetUp() override {
        e->registerScene("s", [this](Scene& s) {
            music = s.CreateObject("Music")->AddComponent<AudioSource>();
            music->clip = level("track", 2, 0.25f);
            music->loop = true;
            voice = s.CreateObject("Voice")->AddComponent<AudioSource>();
        });
        e->startWith("s");
        mixer = e->audio().feedDevice(kRate);
    }
    void TearDown() override { e->audio().stopFeedingDevice(); }
    // The left channel of `frames` pulled as the device would.
    std::vector<float> pull(std::size_t frames) {
        std::vector<float> out(frames * 2, 1.f);
        mixer->render(out.data(), frames, kRate);
        std::vector<float> left;
        for (std::size_t i = 0; i < frames; ++i) left.push_back(out[i * 2]);
        return left;
    }
};

}  // namespace

TEST_F(DeviceMixer, TheDevicePullsWhatTheFramesHandedOver) {
    for (float v : pull(64)) ASSERT_EQ(v, 0.f) << "silent before anything plays";
    music->Play();
    for (float v : pull(64)) ASSERT_EQ(v, 0.f) << "a play is handed over with the frame";
    e->step();
    EXPECT_TRUE(e->audio().takeMixed().empty()) << "the frame itself mixes nothing";
    for (float v : pull(64)) ASSERT_FLOAT_EQ(v, 0.25f);

    music->volume = 0.5f;
    e->step();
    for (float v : pull(64)) ASSERT_FLOAT_EQ(v, 0.125f);
    voice->PlayOneShot(level("cifra1", 0.01f, 0.25f));
    e->step();
    auto both = pull(160);
    EXPECT_FLOAT_EQ(both.front(), 0.375f) << "a one-shot over the music";
    EXPECT_FLOAT_EQ(both.back(), 0.125f) << "and only for its length";

    // The device's playhead runs on its own samples: seconds of sound with no frame between.
    for (int i = 0; i < 50; ++i) pull(kRate / 10);
    EXPECT_FLOAT_EQ(pull(8).back(), 0.125f) << "the looping track goes on without frames";

    music->Pause();
    e->step();
    for (float v : pull(64)) ASSERT_EQ(v, 0.f);
    music->UnPause();
    e->step();
    EXPECT_FLOAT_EQ(pull(8).back(), 0.125f);
    Destroy(&music->object());
    e->step();
    for (float v : pull(64)) ASSERT_EQ(v, 0.f) << "a destroyed source falls silent";
}

TEST_F(DeviceMixer, APausedGameIsSilentOnTheDeviceAndGoesOnWhereItStood) {
    music->clip = AudioClip::silent("ramp", 1, kRate);
    for (std::size_t i = 0; i < music->clip->samples.size(); ++i) music->clip->samples[i] = float(i) / kRate;
    music->Play();
    e->step();
    const float before = pull(kRate / 4).back();
    e->setPaused(true);  // the screen turned upright
    e->step();
    ASSERT_TRUE(e->audio().held());
    for (int i = 0; i < 10; ++i)
        for (float v : pull(kRate / 10)) ASSERT_EQ(v, 0.f) << "nothing sounds while the game is paused";
    e->setPaused(false);
    e->step();
    EXPECT_NEAR(pull(1).back(), before, 2.f / kRate) << "the track goes on where it stood";
}

TEST_F(DeviceMixer, TheDeviceThreadPullsWhileFramesChangeTheSources) {
    std::atomic<bool> done{false};
    std::atomic<int> loud{0};
    std::thread device([&] {
        std::vector<float> out(256 * 2);
        while (!done.load()) {
            mixer->render(out.data(), 256, kRate);
            if (out[0] != 0.f) loud.fetch_add(1);
            std::this_thread::yield();
        }
    });
    auto beep = level("beep", 0.05f, 0.3f);
    for (int frame = 0; frame < 400; ++frame) {
        switch (frame % 40) {
            case 0: music->Play(); break;
            case 10: music->volume = 0.2f + 0.01f * float(frame % 7); break;
            case 15: music->pitch = frame % 80 == 15 ? 1.5f : 1.f; break;
            case 20: voice->PlayOneShot(beep); break;
            case 30: music->Stop(); break;
            default: break;
        }
        e->step(0.01f);
        if (frame % 50 == 49) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // More commands than the ring holds in one frame: the rest wait for later frames.
    for (std::size_t i = 0; i < Mixer::kSlots + 10; ++i) voice->PlayOneShot(beep, 0.01f);
    voice->Stop();
    music->Play();
    for (int frame = 0; frame < 20; ++frame) {
        e->step(0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // room for the device's thread
    }
    done = true;
    device.join();
    EXPECT_GT(loud.load(), 0);
    // What the ring had no room for follows with later frames.
    std::vector<float> out(8 * 2);
    for (int frame = 0; frame < 3; ++frame) {
        e->step(0.01f);
        mixer->render(out.data(), 8, kRate);
    }
    EXPECT_FLOAT_EQ(out[0], music->volume * 0.25f) << "every command arrived, in order";
}
