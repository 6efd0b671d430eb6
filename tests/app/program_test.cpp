// The program itself, run as a parent would start it: what it says and how it ends when its
// files are missing or its command line makes no sense.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support.h"

#ifdef SCHITALKA_GAME_EXE

namespace {

using testing_support::TempDir;

struct GameRun {
    int code = -1;
    std::string out, err;
};

std::string readFile(const std::string& path) {
    std::stringstream s;
    s << std::ifstream(path).rdbuf();
    return s.str();
}

// The program with ENV before it and ARGS after, as a shell would start it.
GameRun runRaw(const TempDir& dir, const std::string& env, const std::string& args) {
    std::string cmd = env + " '" + SCHITALKA_GAME_EXE + "' " + args + " >>'" + dir.file("out") + "' 2>'" +
                      dir.file("err") + "'";
    int status = std::system(cmd.c_str());
    GameRun r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readFile(dir.file("out"));
    r.err = readFile(dir.file("err"));
    return r;
}

GameRun runGame(const TempDir& dir, const std::string& args) {
    return runRaw(dir, "", "--headless --settings '" + dir.file("settings") + "' " + args);
}

}  // namespace

TEST(Program, SaysWhichGameFilesAreMissingAndPlaysOn) {
    if (!std::filesystem::exists(std::string(SCHITALKA_ASSETS_DIR) + "/phrases/ru.tsv")) GTEST_SKIP() << "no content built";
    TempDir dir;
    std::filesystem::create_directories(dir.file("empty"));
    std::filesystem::create_directories(dir.file("some/phrases"));
    for (const char* lang : {"ru", "en"})
        std::filesystem::copy_file(std::string(SCHITALKA_ASSETS_DIR) + "/phrases/" + lang + ".tsv",
                                   dir.file(std::string("some/phrases/") + lang + ".tsv"));
    struct Case {
        std::string assets;
        std::vector<std::string> says;
        std::vector<std::string> saysNot;
    };
    const std::vector<Case> cases = {
        {dir.file("nowhere"), {"no game files at " + dir.file("nowhere")}, {}},
        {dir.file("empty"), {"texts", "pictures", "voices", "sounds", "music", "font"}, {}},
        {dir.file("some"), {"pictures", "voices", "sounds", "music", "font"}, {"texts ("}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assets);
        for (const char* verbose : {"", "--verbose"}) {
            GameRun r = runGame(dir, "--seconds 0.5 --assets '" + c.assets + "' " + verbose);
            EXPECT_EQ(r.code, 0) << r.err;
            EXPECT_EQ(r.err.rfind("schitalka: ", 0), 0u) << r.err;
            for (const std::string& s : c.says) EXPECT_NE(r.err.find(s), std::string::npos) << s << " in " << r.err;
            for (const std::string& s : c.saysNot) EXPECT_EQ(r.err.find(s), std::string::npos) << s << " in " << r.err;
        }
    }
    GameRun complete = runGame(dir, std::string("--seconds 0.5 --assets '") + SCHITALKA_ASSETS_DIR + "'");
    EXPECT_EQ(complete.code, 0);
    EXPECT_EQ(complete.err, "");
}

TEST(Program, RefusesACommandLineThatMakesNoSense) {
    TempDir dir;
    for (const char* args : {"--seconds 1e308", "--shot-at 1e9 --screenshot x.png", "--size 0x0",
                             "--size 99999x99999", "--seconds 0x10"}) {
        GameRun r = runGame(dir, args);
        EXPECT_EQ(r.code, 2) << args;
        EXPECT_NE(r.err.find("bad value for"), std::string::npos) << args << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(Program, PrintsItsVersion) {
    TempDir dir;
    GameRun r = runRaw(dir, "", "--version");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out.rfind("schitalka ", 0), 0u) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
}

// With no display the window cannot open: one line says so and the program ends at once,
// instead of running on in an offscreen window no one sees.
TEST(Program, EndsAtOnceWithNoDisplay) {
    TempDir dir;
    GameRun r = runRaw(dir, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20",
                       "--settings '" + dir.file("settings") + "'");
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.code, 124) << "still running after 20 s";
    EXPECT_EQ(r.err, "schitalka: cannot open a window: no display (use --headless to run without one)\n");
}

// Headless, monkey and scripted runs keep their settings in memory: the user's file (here
// in a scratch data folder) is neither made nor changed. --settings DIR is written.
TEST(Program, ScriptedRunsLeaveTheUsersSettingsAlone) {
    TempDir dir;
    const std::string home = "env XDG_DATA_HOME='" + dir.file("data") + "'";
    const std::string users = dir.file("data/schitalka/settings.txt");
    // A first start stores the system's language; a run with a Back stores the exit counters.
    for (const char* args : {"--headless --seconds 0.5", "--headless --seconds 1 --back 0.5",
                             "--headless --monkey 3 --seconds 3 --seed 1"}) {
        GameRun r = runRaw(dir, home, args);
        EXPECT_EQ(r.code, 0) << args << ": " << r.err;
        EXPECT_FALSE(std::filesystem::exists(users)) << args;
    }
    GameRun r = runRaw(dir, home, "--headless --seconds 0.5 --settings '" + dir.file("mine") + "'");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir.file("mine/settings.txt")));
}

// "--sound-log -" adds the log to standard output after what was printed, even when that
// goes to a file.
TEST(Program, WritesTheSoundLogToStandardOutput) {
    TempDir dir;
    std::ofstream(dir.file("out")) << "before\n";
    GameRun r = runGame(dir, "--seconds 0.5 --sound-log -");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.rfind("before\nschitalka ", 0), 0u) << r.out;
    if (std::filesystem::exists(std::string(SCHITALKA_ASSETS_DIR) + "/music/main.opus"))
        EXPECT_NE(r.out.find("source=FonMusic kind=play clip=main"), std::string::npos) << r.out;
}

#endif
