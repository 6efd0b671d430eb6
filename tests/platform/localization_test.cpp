/*
 * Checks how phrases are looked up by key, scene and language, and how their voice clips are
 * found, cached and reported when they fail. The fixture writes small phrase tables and silent WAV
 * files into one temporary folder and keeps settings in another, so the tests work on real files.
 * Lookups go through a Localization that asks the fixture's scene string for its scope, so a test
 * moves between scenes by assigning that string. Voices differ in length, so a sample count tells
 * which file was read. Stored choices are proved by opening a second SettingsStore on the same
 * folder.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/localized_text.h"
#include "platform/render.h"
#include "platform/settings.h"

#include "tests/support.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

using testing_support::TempDir;

// The stream is a temporary, so the file is closed by the time this returns and can be read at
// once.
void writeAll(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Low byte first, as RIFF stores its numbers: 8000 is 0x1F40, so put32 writes 40 1F 00 00.
void put16(std::string& s, unsigned v) { s += char(v & 0xFF); s += char((v >> 8) & 0xFF); }
void put32(std::string& s, unsigned v) { put16(s, v & 0xFFFF); put16(s, v >> 16); }

// A silent 16-bit mono voice of `frames` samples at 8 kHz.
std::string voiceWav(unsigned frames) {
    std::string s = "RIFF";
    // The size of everything after these first 8 bytes: 4 for WAVE, 24 for the fmt chunk, 8 for
    // the data header, then 2 bytes a sample. 800 frames give 1636 in a file of 1644 bytes.
    put32(s, 36 + frames * 2);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);
    put16(s, 1);
    put32(s, 8000);
    // Bytes per second: 8000 samples of 2 bytes. It has to change together with the rate, the
    // channel count or the sample width.
    put32(s, 16000);
    put16(s, 2);
    put16(s, 16);
    s += "data";
    put32(s, frames * 2);
    s += std::string(frames * 2, '\0');
    return s;
}

using testing_support::EnvVar;

struct LocalizationFixture : ::testing::Test {
    TempDir assets, data;
    // Read through the scope callback at each lookup, so a change takes effect on a Localization
    // already made.
    std::string scene;
    void SetUp() override {
        // Columns are key, shown text and speech. Exit has no speech column and lonely is a key
        // alone; both still count as phrases. The byte order mark, the comment, the blank line and
        // the CRLF ending must not spoil the entries around them.
        writeAll(assets.path / "phrases/ru.tsv",
                 "\xEF\xBB\xBF# comment\n"
                 "cifra1\t1\tОдин.\n"
                 "cifra10\t10\tДесять.\r\n"
                 "\n"
                 "start_clip\tОбщий\tНачнём.\n"
                 "avtobus/start_clip\tАвтобус\tПосади зверей.\n"
                 "molodec\t\tМолодец!\n"
                 "Exit\tНажми ещё раз для выхода\n"
                 "lonely\n");
        // Good lines stand before and after the bad ones, so a reader that gave up at the first
        // bad line would lose after_junk.
        writeAll(assets.path / "phrases/en.tsv",
                 "cifra1\t1\tOne.\n"
                 "start_clip\tCommon\tLet's go.\n"
                 "this line is junk\n"
                 "\tno key\tspeech\n"
                 "bad\xFF\xFEutf\ttext\n"
                 "badtext\t\xC0\xAF\n"
                 "ctl\tline\x01with control\n"
                 "   \t  \n"
                 "after_junk\tstill here\t\n");
        writeAll(assets.path / "voice/ru/cifra1.wav", voiceWav(800));
        writeAll(assets.path / "voice/ru/cifra10.wav", voiceWav(1600));
        // The slash of a scoped key becomes two underscores in the file name: avtobus/start_clip
        // is looked for as avtobus__start_clip.
        writeAll(assets.path / "voice/ru/avtobus__start_clip.wav", voiceWav(2400));
    }
    // The Localization keeps calling back into this fixture, and the tests declare the store
    // before it so that the store is destroyed last. With no language given, the stored one is
    // used, or else the system's.
    std::unique_ptr<Localization> make(SettingsStore& s, const std::string& lang = "", bool store = true) {
        auto l = std::make_unique<Localization>(assets.str(), s, lang, store);
        l->scope = [this] { return scene; };
        return l;
    }
};

}  // namespace

TEST_F(LocalizationFixture, SceneScopeFallsBackToPlainKey) {
    SettingsStore s(data.str());
    auto l = make(s, "Russian");
    EXPECT_EQ(l->text("start_clip"), "Общий");
    scene = "avtobus";
    EXPECT_EQ(l->text("start_clip"), "Автобус");
    EXPECT_EQ(l->text("cifra1"), "1");  // no scoped entry: the plain one
    auto clip = l->clip("start_clip");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "start_clip");  // the sound log shows the phrase name
    EXPECT_EQ(clip->samples.size(), 2400u);
    EXPECT_EQ(l->clip("start_clip"), clip);  // cached
    // The clip just cached belongs to the scoped entry, so leaving the scene must not hand it out
    // for the plain key of the same name.
    scene = "";
    EXPECT_FALSE(l->clip("start_clip"));  // plain entry has speech but no file
}

TEST_F(LocalizationFixture, VoicesResolveToTheirOwnFiles) {
    SettingsStore s(data.str());
    auto l = make(s, "Russian");
    // One key is the beginning of the other, so a match by prefix would mix them up; 800 and 1600
    // samples tell them apart.
    auto one = l->clip("cifra1"), ten = l->clip("cifra10");
    ASSERT_TRUE(one && ten);
    EXPECT_EQ(one->samples.size(), 800u);
    EXPECT_EQ(ten->samples.size(), 1600u);
    EXPECT_EQ(ten->name, "cifra10");
    EXPECT_EQ(l->text("cifra10"), "10");  // CRLF dropped

    // Missing phrases and phrases without speech give nothing.
    EXPECT_EQ(l->text("nothing"), "");
    EXPECT_FALSE(l->clip("nothing"));
    EXPECT_FALSE(l->has("nothing"));
    EXPECT_TRUE(l->has("Exit"));
    EXPECT_FALSE(l->clip("Exit"));
    EXPECT_TRUE(l->has("lonely"));
    EXPECT_EQ(l->text("lonely"), "");

    // Another language has its own clips; English has no voice files here.
    l->setLanguage("English");
    EXPECT_FALSE(l->clip("cifra1"));
    l->setLanguage("Russian");
    // The same pointer as before: clips cached for a language outlive a switch away from it and
    // back.
    EXPECT_EQ(l->clip("cifra1"), one);
}

// A voice that arrives after it was first asked for (a browser fetches the voices after
// the first frame) is found at the next ask; one that is there but unreadable stays silent.
TEST_F(LocalizationFixture, AVoiceThatArrivesLateIsFoundAtTheNextAsk) {
    SettingsStore s(data.str());
    auto l = make(s, "English");
    EXPECT_FALSE(l->clip("cifra1"));
    writeAll(assets.path / "voice/en/cifra1.wav", voiceWav(400));
    auto late = l->clip("cifra1");
    ASSERT_TRUE(late);
    EXPECT_EQ(late->samples.size(), 400u);
    EXPECT_EQ(l->clip("cifra1"), late);

    writeAll(assets.path / "voice/en/start_clip.wav", "not a clip");
    EXPECT_FALSE(l->clip("start_clip"));
    // Even a good file is not picked up now. A file that was found but failed to decode is
    // remembered, while one that was absent is looked for again.
    writeAll(assets.path / "voice/en/start_clip.wav", voiceWav(400));
    EXPECT_FALSE(l->clip("start_clip"));  // read once, as it was
}

TEST_F(LocalizationFixture, TableWithJunkKeepsGoodLines) {
    SettingsStore s(data.str());
    auto l = make(s, "English");
    EXPECT_EQ(l->text("cifra1"), "1");
    EXPECT_EQ(l->text("after_junk"), "still here");
    // One bad column drops the whole line: badtext has a good key but an ill-formed text, and ctl
    // has a control character in its text.
    for (const char* junk : {"this", "this line is junk", "", "bad\xFF\xFEutf", "badtext", "ctl"})
        EXPECT_FALSE(l->has(junk)) << junk;
    EXPECT_FALSE(l->loadTable("English", (assets.path / "phrases/missing.tsv").string()));
}

TEST_F(LocalizationFixture, OnlyWellFormedUtf8IsTaken) {
    SettingsStore s(data.str());
    auto l = make(s, "English");
    struct Case { const char* what; std::string text; bool taken; };
    // The cases sit on both sides of each limit. ED 9F BF is U+D7FF and EE 80 80 is U+E000, with
    // the surrogates between them. E0 9F BF would decode to U+07FF, which fits in two bytes, and
    // F0 8F BF BF to U+FFFF, which fits in three, so both are overlong.
    const Case cases[] = {
        {"Cyrillic", "\xD0\x9E\xD0\xB4\xD0\xB8\xD0\xBD", true},
        {"the last code point", "\xF4\x8F\xBF\xBF", true},
        {"an emoji", "\xF0\x9F\x8D\x8E", true},
        {"the last before the surrogates", "\xED\x9F\xBF", true},
        {"the first after them", "\xEE\x80\x80", true},
        {"a high surrogate", "\xED\xA0\x80", false},
        {"a low surrogate", "\xED\xBF\xBF", false},
        {"overlong slash, two bytes", "\xC0\xAF", false},
        {"overlong, three bytes", "\xE0\x80\xAF", false},
        {"overlong, three bytes at the edge", "\xE0\x9F\xBF", false},
        {"overlong, four bytes", "\xF0\x8F\xBF\xBF", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"a five-byte lead", "\xF8\x88\x80\x80\x80", false},
        {"a lone continuation", "\x80", false},
        {"cut short", "\xD0", false},
    };
    std::string table;
    for (size_t i = 0; i < std::size(cases); ++i) table += "k" + std::to_string(i) + "\t" + cases[i].text + "\n";
    // Reading succeeds although some lines are refused; only has() tells which were taken.
    ASSERT_TRUE(l->readTable("English", table));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(l->has("k" + std::to_string(i)), cases[i].taken) << cases[i].what;
    // Keys and speech are held to the same.
    ASSERT_TRUE(l->readTable("English", "key\xED\xA0\x80\tx\nspoken\tx\t\xC0\xAF\nfine\tx\tfine\n"));
    EXPECT_FALSE(l->has("key\xED\xA0\x80"));
    EXPECT_FALSE(l->has("spoken"));
    EXPECT_TRUE(l->has("fine"));
}

TEST_F(LocalizationFixture, SwitchingLanguageStoresAndTellsListeners) {
    SettingsStore s(data.str());
    auto l = make(s, "Russian");
    EXPECT_EQ(s.language(), "Russian");
    std::vector<std::string> heard;
    int a = l->addListener([&] { heard.push_back("a:" + l->currentLanguage()); });
    // Reads phrases inside the callback, which shows that listeners are called after the new table
    // is in use.
    l->addListener([&] { heard.push_back("b:" + l->text("cifra1") + l->text("start_clip")); });
    l->setLanguage("English");
    l->setLanguage("Klingon");  // ignored
    EXPECT_EQ(l->currentLanguage(), "English");
    s.flush();
    EXPECT_EQ(SettingsStore(data.str()).language(), "English");
    l->removeListener(a);
    l->setLanguage("Russian");
    // Listener a is heard once, since it was removed before the second switch, and the unknown
    // language called nobody.
    EXPECT_EQ(heard, (std::vector<std::string>{"a:English", "b:1Common", "b:1Общий"}));
    s.flush();
    EXPECT_EQ(SettingsStore(data.str()).language(), "Russian");
    EXPECT_EQ(languageCode("Russian"), "ru");
    EXPECT_EQ(languageCode("English"), "en");

    // A run that must not store: the asked language is used and nothing is written.
    auto quiet = make(s, "English", false);
    EXPECT_EQ(quiet->currentLanguage(), "English");
    quiet->setLanguage("English");
    s.flush();
    EXPECT_EQ(SettingsStore(data.str()).language(), "Russian");
}

TEST_F(LocalizationFixture, FirstLaunchTakesTheSystemLanguage) {
    struct Case { const char* lcAll; const char* lcMessages; const char* lang; const char* want; };
    // LC_ALL goes before LC_MESSAGES, and that before LANG; an empty value is passed over, so "",
    // ru_UA, en_US gives Russian. Only the language part counts, and anything but Russian ends as
    // English.
    for (Case c : {Case{nullptr, nullptr, "ru_RU.UTF-8", "Russian"}, Case{nullptr, nullptr, "de_DE", "English"},
                   Case{"", "ru_UA", "en_US", "Russian"}, Case{"en_GB", nullptr, "ru_RU", "English"},
                   Case{nullptr, nullptr, nullptr, "English"}}) {
        SCOPED_TRACE(std::string(c.lang ? c.lang : "-") + " -> " + c.want);
        EnvVar all("LC_ALL", c.lcAll), messages("LC_MESSAGES", c.lcMessages), lang("LANG", c.lang);
        TempDir dir;
        {
            SettingsStore s(dir.str());
            EXPECT_EQ(make(s)->currentLanguage(), c.want);
        }
        // Stored from then on, whatever the system says later.
        EnvVar later("LC_ALL", std::string(c.want) == "Russian" ? "en_US" : "ru_RU");
        // The environment now names the opposite language, so the expected answer can come only
        // from the store.
        SettingsStore s(dir.str());
        EXPECT_EQ(s.language(), c.want);
        EXPECT_EQ(make(s)->currentLanguage(), c.want);
    }
    // Without storing, the first pick is not kept.
    EnvVar lang("LANG", "ru_RU.UTF-8"), all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr);
    TempDir dir;
    SettingsStore s(dir.str());
    EXPECT_EQ(make(s, "", false)->currentLanguage(), "Russian");
    EXPECT_EQ(s.language(), "");
}

TEST_F(LocalizationFixture, DefinedPhrases) {
    SettingsStore s(data.str());
    auto l = make(s, "English");
    auto c = AudioClip::silent("whatever", 0.5f);
    l->define("English", "skolko/cifra7", "7", c);
    // Russian gets only the plain key, so within the same scene English finds its scoped entry and
    // Russian falls back.
    l->define("Russian", "cifra7", "7 (ru)", nullptr);
    EXPECT_FALSE(l->has("cifra7"));
    scene = "skolko";
    EXPECT_EQ(l->clip("cifra7"), c);
    // The caller's own clip object is handed out, renamed from "whatever" to the phrase it was
    // asked by.
    EXPECT_EQ(c->name, "cifra7");
    l->setLanguage("Russian");
    EXPECT_EQ(l->text("cifra7"), "7 (ru)");
    EXPECT_FALSE(l->clip("cifra7"));
}

TEST_F(LocalizationFixture, LocalizedTextFollowsTheLanguage) {
    EngineOptions o;
    o.settingsDir = data.str();
    o.assetsDir = assets.str();
    o.language = "Russian";
    o.storeLanguage = false;
    Engine e(o);
    TextLabel *label = nullptr, *keep = nullptr;
    e.registerScene("avtobus", [&](Scene& sc) {
        Object* a = sc.CreateObject("title");
        label = a->AddComponent<TextLabel>();
        // Set after the component is added, yet the label is right once startWith returns. The
        // scene's name serves as the scope, hence the avtobus text.
        a->AddComponent<LocalizedText>()->phrase = "start_clip";
        Object* b = sc.CreateObject("other");
        keep = b->AddComponent<TextLabel>();
        keep->text = "as drawn";
        b->AddComponent<LocalizedText>()->phrase = "no_such_phrase";
    });
    e.startWith("avtobus");
    EXPECT_EQ(label->text, "Автобус");
    EXPECT_EQ(keep->text, "as drawn");
    e.localization().setLanguage("English");
    // English has no avtobus entry, so the plain one is shown.
    EXPECT_EQ(label->text, "Common");
    Destroy(&label->object());
    // Lets the destruction take place before the next switch; label must not be read from here on.
    e.step();
    e.localization().setLanguage("Russian");  // the destroyed label is not called
    EXPECT_EQ(keep->text, "as drawn");
}

// A voice clip that is missing or cannot be played is named once, with the reason; the
// phrase plays on without it.
TEST_F(LocalizationFixture, AVoiceClipThatCannotBePlayedIsNamedOnce) {
    writeAll(assets.path / "voice/ru/molodec.opus", "OggS and then nothing an Opus file holds");
    SettingsStore s(data.str());
    testing::internal::CaptureStderr();
    {
        auto l = make(s, "Russian");
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(l->clip("start_clip"));
            EXPECT_FALSE(l->clip("molodec"));
            EXPECT_EQ(l->text("molodec"), "");
        }
        // Going away and back must not make the missing file be named again: four asks in all, one
        // message.
        l->setLanguage("English");
        l->setLanguage("Russian");
        EXPECT_FALSE(l->clip("start_clip"));
    }
    std::string err = testing::internal::GetCapturedStderr();
    auto count = [&](const std::string& s) {
        size_t n = 0;
        // Searches from one past the last match, so every occurrence in the captured text is
        // counted.
        for (size_t at = err.find(s); at != std::string::npos; at = err.find(s, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count((assets.path / "voice/ru/start_clip.opus").string() + ": missing"), 1u) << err;
    EXPECT_EQ(count((assets.path / "voice/ru/molodec.opus").string() + ": "), 1u) << err;
}
