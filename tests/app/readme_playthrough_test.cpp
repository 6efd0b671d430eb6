// The README's colouring playthrough, run as written through the program's headless runner:
// the picture it colours must give its applause, so the command in the README stays true.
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

// The words of the README's command that starts with `start`, its continued lines joined
// and a trailing comment dropped; empty when there is none.
std::vector<std::string> readmeCommand(const std::string& start) {
    std::ifstream in(readmePath());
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
        if (!more) break;
    }
    std::vector<std::string> words;
    std::istringstream s(text);
    for (std::string w; s >> w;) words.push_back(w);
    return words;
}

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::string::size_type at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(ReadmePlaythrough, TheColouringCommandColoursTheHouseToItsApplause) {
    if (!std::filesystem::exists(readmePath())) GTEST_SKIP() << "no README beside the sources";
    std::vector<std::string> words = readmeCommand("./build/schitalka --headless --scene raskraska");
    ASSERT_GT(words.size(), 4u) << "the README shows the colouring playthrough";
    TempDir dir;
    // The program from this build; what the command writes goes to a folder of the test's own.
    std::string cmd = std::string("'") + SCHITALKA_GAME_EXE + "' --settings '" + dir.file("settings") + "'";
    int touches = 0;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& w = words[i];
        touches += w == "--tap";
        if ((w == "--sound-log" || w == "--screenshot") && i + 1 < words.size()) {
            cmd += " " + w + " '" + dir.file(w == "--sound-log" ? "sounds" : "shot.png") + "'";
            ++i;
        } else {
            cmd += " " + w;
        }
    }
    cmd += " >'" + dir.file("out") + "' 2>&1";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    std::stringstream log;
    log << std::ifstream(dir.file("sounds")).rdbuf();
    const std::string sounds = log.str();
    // Each touch is a brush (its number said) or a part of the picture (a "paint"); the last
    // part brings the applause, and nothing is touched in vain.
    const int brushes = count(sounds, "kind=play clip=cifra");
    const int parts = count(sounds, "kind=oneshot clip=paint");
    EXPECT_EQ(brushes + parts, touches) << sounds;
    EXPECT_EQ(count(sounds, "clip=applause"), 1) << sounds;
    EXPECT_GT(sounds.rfind("clip=applause"), sounds.rfind("clip=paint"));
    EXPECT_TRUE(std::filesystem::exists(dir.file("shot.png")));
}

}  // namespace

#endif
