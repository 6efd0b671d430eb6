// The README's playthroughs, run as written through the program's headless runner: the
// colouring picture gives its applause and every number scene its fanfare, so the commands
// in the README stay true.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support.h"

#ifdef SCHITALKA_GAME_EXE

namespace {

using testing_support::TempDir;

// The README beside the sources: two folders up from this file.
std::string readmePath() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "README.md").string();
}

// The README's commands that start with `start`, each as its words, its continued lines
// joined and a trailing comment dropped.
std::vector<std::vector<std::string>> readmeCommands(const std::string& start) {
    std::ifstream in(readmePath());
    std::vector<std::vector<std::string>> all;
    std::string line, text;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!inside && line.rfind(start, 0) != 0) continue;
        inside = true;
        std::string::size_type hash = line.find(" #");
        if (hash != std::string::npos) line.erase(hash);
        bool more = !line.empty() && line.back() == '\\';
        if (more) line.pop_back();
        text += line + " ";
        if (more) continue;
        std::vector<std::string> words;
        std::istringstream s(text);
        for (std::string w; s >> w;) words.push_back(w);
        all.push_back(words);
        text.clear();
        inside = false;
    }
    return all;
}

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::string::size_type at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

struct Played {
    int taps = 0;
    std::string sounds;  // the sound log
    std::string out;     // what it printed
    bool shot = false;   // the screenshot was written
};

// Runs a README command with this build's program; the files it writes (settings, sound
// log, screenshot) go to a folder of the test's own.
Played play(const std::vector<std::string>& words) {
    TempDir dir;
    Played p;
    std::string cmd = std::string("'") + SCHITALKA_GAME_EXE + "'";
    bool settings = false;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& w = words[i];
        p.taps += w == "--tap";
        if ((w == "--sound-log" || w == "--screenshot" || w == "--settings") && i + 1 < words.size()) {
            settings = settings || w == "--settings";
            cmd += " " + w + " '" + dir.file(w.substr(2)) + "'";
            ++i;
        } else {
            cmd += " " + w;
        }
    }
    if (!settings) cmd += " --settings '" + dir.file("settings") + "'";
    cmd += " >'" + dir.file("out") + "' 2>&1";
    int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    std::stringstream log;
    log << std::ifstream(dir.file("sound-log")).rdbuf();
    p.sounds = log.str();
    std::stringstream out;
    out << std::ifstream(dir.file("out")).rdbuf();
    p.out = out.str();
    p.shot = std::filesystem::exists(dir.file("screenshot"));
    return p;
}

TEST(ReadmePlaythrough, TheColouringCommandColoursTheHouseToItsApplause) {
    if (!std::filesystem::exists(readmePath())) GTEST_SKIP() << "no README beside the sources";
    auto commands = readmeCommands("./build/schitalka --headless --scene raskraska");
    ASSERT_EQ(commands.size(), 1u) << "the README shows the colouring playthrough";
    Played p = play(commands[0]);
    // Each touch is a brush (its number said) or a part of the picture (a "paint"); the last
    // part brings the applause, and nothing is touched in vain.
    const int brushes = count(p.sounds, "kind=play clip=cifra");
    const int parts = count(p.sounds, "kind=oneshot clip=paint");
    EXPECT_EQ(brushes + parts, p.taps) << p.sounds;
    EXPECT_EQ(count(p.sounds, "clip=applause"), 1) << p.sounds;
    EXPECT_GT(p.sounds.rfind("clip=applause"), p.sounds.rfind("clip=paint"));
    EXPECT_TRUE(p.shot);
}

// Scenes two to ten count to their fanfare (scene one has no counting).
TEST(ReadmePlaythrough, TheNumberSceneCommandsReachTheirFanfare) {
    if (!std::filesystem::exists(readmePath())) GTEST_SKIP() << "no README beside the sources";
    for (int n = 2; n <= 10; ++n) {
        SCOPED_TRACE("scene " + std::to_string(n));
        auto commands = readmeCommands("./build/schitalka --headless --scene " + std::to_string(n) + " ");
        ASSERT_FALSE(commands.empty()) << "the README plays it";
        Played p = play(commands[0]);  // the first: the playthrough
        EXPECT_EQ(count(p.sounds, "clip=fanfara" + std::to_string(n) + " "), 1) << p.sounds;
    }
}

// The commands that answer the grown-ups' gate on its pad (72 for `--seed 7`) reach the link:
// the menu's rate prompt and the alphabet game's download button.
TEST(ReadmePlaythrough, TheCommandsThatAnswerTheGateOpenTheLink) {
    if (!std::filesystem::exists(readmePath())) GTEST_SKIP() << "no README beside the sources";
    int answered = 0;
    for (const auto& words : readmeCommands("./build/schitalka --headless")) {
        bool seven = false, two = false;
        for (size_t i = 1; i < words.size(); ++i) {
            seven = seven || words[i].rfind("-1.5,-1.85@", 0) == 0;
            two = two || (seven && words[i].rfind("-1.5,-0.3@", 0) == 0);
        }
        if (!two) continue;
        ++answered;
        Played p = play(words);
        EXPECT_NE(p.out.find(" open https://play.google.com/store/apps/details?id="), std::string::npos) << p.out;
    }
    EXPECT_EQ(answered, 2) << "the menu's rate prompt and the alphabet game";
}

}  // namespace

#endif
