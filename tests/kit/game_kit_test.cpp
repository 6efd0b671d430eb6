/*
 * Checks a set of small helpers: shuffling, yes/no settings, localized voice clips and sounds
 * played at a point. The voice tests share a fixture that defines silent clips of known length for
 * Russian and opens a scene with one audio source; they judge a call by the clip it hands back and
 * by the engine's audio log. Engine time moves when a test advances it, so log times and lifetimes
 * can be stated as plain numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <filesystem>
#include <fstream>

#include "kit/game_kit.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "tests/support.h"

using namespace eng;

TEST(Shuffle, EmptyAndSingleArraysStayAsTheyAre) {
    std::vector<int> none;
    MSSystemExtenstions::Shuffle(none);
    EXPECT_TRUE(none.empty());
    std::vector<std::string> one{"a"};
    MSSystemExtenstions::Shuffle(one);
    EXPECT_EQ(one, std::vector<std::string>{"a"});
}

TEST(Shuffle, KeepsTheElementsAndIsUniformOverPositions) {
    // 40000 shuffles of 5 elements: each element lands in each position with p = 0.2.
    // The tolerance is 6 standard deviations (sd = 0.002), so the test does not flake.
    const int runs = 40000, n = 5;
    // Indexed as [element][position]. Each of the 25 cells expects 40000 * 0.2 = 8000 hits, and
    // the tolerance of 0.012 lets it stray by 480.
    std::array<std::array<int, n>, n> counts{};
    for (int r = 0; r < runs; ++r) {
        std::vector<int> a{0, 1, 2, 3, 4};
        MSSystemExtenstions::Shuffle(a);
        std::vector<int> sorted = a;
        std::sort(sorted.begin(), sorted.end());
        // Stops the test before the values are used as indexes: an element outside 0 to 4 would
        // write past the counts.
        ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
        for (int pos = 0; pos < n; ++pos) counts[size_t(a[size_t(pos)])][size_t(pos)]++;
    }
    for (auto& row : counts)
        for (int c : row) EXPECT_NEAR(double(c) / runs, 0.2, 0.012);
}

TEST(SavedSettings, GetBoolReadsWithoutWritingAndAnyNonZeroIsTrue) {
    testing_support::TestEngine e;
    std::string file = e->settings().path();
    EXPECT_TRUE(SavedSettingsUtility::GetBool("musicOn", true));
    EXPECT_FALSE(SavedSettingsUtility::GetBool("musicOn", false));
    EXPECT_FALSE(e->settings().HasKey("musicOn"));
    EXPECT_FALSE(std::filesystem::exists(file)) << "reading a missing key wrote the file";
    e->settings().SetInt("ujeOcenili", 5);
    EXPECT_TRUE(SavedSettingsUtility::GetBool("ujeOcenili", false));
    SavedSettingsUtility::SetBool("musicOn", false);
    // The fallback 7 is a value SetBool does not write, so a 0 here was really stored.
    EXPECT_EQ(e->settings().GetInt("musicOn", 7), 0);
    SavedSettingsUtility::SetBool("musicOn", true);
    EXPECT_EQ(e->settings().GetInt("musicOn", 7), 1);
}

namespace {

struct Voices : ::testing::Test {
    testing_support::TestEngine e;
    AudioSource* aus = nullptr;
    void SetUp() override {
        Localization& l = e->localization();
        // Lengths differ by 0.01 s per number: one lasts 0.41 s and ten 0.5 s, so a length alone
        // tells which clip was chosen.
        for (int n = 1; n <= 10; ++n)
            l.define("Russian", SpokenNumberName(n), "", AudioClip::silent("x", 0.4f + 0.01f * float(n)));
        l.define("Russian", "molodec", "", AudioClip::silent("x", 1.0f));
        e->registerScene("s", [this](Scene& s) { aus = s.CreateObject("Controller")->AddComponent<AudioSource>(); });
        e->startWith("s");
    }
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        for (auto& ev : e->audio().log()) out.push_back(ev.line());
        return out;
    }
};

}  // namespace

TEST_F(Voices, SpokenNumberTenIsItsOwnClip) {
    e->advance(0.3);
    ClipPtr c = PlaySpokenNumber(*aus, 10);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name, "cifra10");
    EXPECT_NEAR(ClipLength(c), 0.5f, 1e-3);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0], "t=0.300 source=Controller kind=oneshot clip=cifra10 pitch=1.00 volume=1.00");
}

TEST_F(Voices, MissingPhrasePlaysNothing) {
    EXPECT_FALSE(PlayStartPhrase(*aus));
    EXPECT_FALSE(PlayRandomClip(*aus, RetryClips()));  // none of them is defined
    EXPECT_FALSE(PlaySpokenNumber(*aus, 11));
    EXPECT_EQ(ClipLength(nullptr), 0.f);
    EXPECT_TRUE(lines().empty());
    EXPECT_TRUE(PlayRandomClip(*aus, {"molodec"}));
    EXPECT_EQ(lines().size(), 1u);
}

TEST_F(Voices, PraiseListDrawsEveryEntry) {
    Localization& l = e->localization();
    // Every phrase must be defined first: PlayRandomClip gives null for a missing one, and the
    // loop below reads the name without a check.
    for (auto& n : PraiseClips()) l.define("Russian", n, "", AudioClip::silent("x", 0.5f));
    std::set<std::string> heard;
    // With even draws, 200 tries miss a given entry with probability 0.8^200, about 4e-20.
    for (int i = 0; i < 200; ++i) heard.insert(PlayRandomClip(*aus, PraiseClips())->name);
    EXPECT_EQ(heard.size(), 5u);
}

TEST(CommonUtilTest, OneShotAtAPointLivesForItsClip) {
    testing_support::TestEngine e;
    e->registerScene("s", [](Scene&) {});
    e->startWith("s");
    CommonUtil::PlayOneShotClipAt(nullptr, {1, 2, 0}, 1);
    CommonUtil::PlayOneShotClipAt(AudioClip::silent("pop", 0.5f), {1, 2, 0}, 0);
    EXPECT_EQ(e->activeScene().Find("one shot audio"), nullptr);
    CommonUtil::PlayOneShotClipAt(AudioClip::silent("pop", 0.5f), {1, 2, 0}, 0.8f);
    Object* o = e->activeScene().Find("one shot audio");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->transform().position(), (Vec3{1, 2, 0}));
    EXPECT_TRUE(o->GetComponent<AudioSource>()->spatial);
    // 0.45 s is just short of the 0.5 s clip; the next 0.1 s passes its end.
    e->advance(0.45);
    EXPECT_NE(e->activeScene().Find("one shot audio"), nullptr);
    e->advance(0.1);
    EXPECT_EQ(e->activeScene().Find("one shot audio"), nullptr);
}

TEST(ClipLength, IsTheClipsLengthUpToTheLongestWait) {
    EXPECT_EQ(ClipLength(nullptr), 0.f);
    EXPECT_FLOAT_EQ(ClipLength(AudioClip::silent("a", 1.5f)), 1.5f);
    EXPECT_FLOAT_EQ(ClipLength(AudioClip::silent("rhyme", 13.3f)), 13.3f);
    // A length of 300 s is cut to the cap, so a wait based on such a clip still ends.
    EXPECT_EQ(ClipLength(AudioClip::silent("damaged", 300)), kMaxClipWait);
}
