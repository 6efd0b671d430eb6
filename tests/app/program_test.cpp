// The program itself, run as a parent would start it: what it says and how it ends when its
// files are missing or its command line makes no sense.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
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

struct GameRun {
    int code = -1;
    std::string out, err;
};

std::string readFile(const std::string& path) {
    std::stringstream s;
    s << std::ifstream(path).rdbuf();
    return s.str();
}

// The program with ENV before it and ARGS after, as a shell would start it (ENV may also be
// shell commands that set limits first). A run that hangs is ended after a minute.
GameRun runRaw(const TempDir& dir, const std::string& env, const std::string& args) {
    std::string cmd = env + " timeout 60 '" + SCHITALKA_GAME_EXE + "' " + args + " >>'" + dir.file("out") + "' 2>'" +
                      dir.file("err") + "'";
    int status = std::system(cmd.c_str());
    GameRun r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readFile(dir.file("out"));
    r.err = readFile(dir.file("err"));
    return r;
}

GameRun runGame(const TempDir& dir, const std::string& args, const std::string& before = "") {
    return runRaw(dir, before, "--headless --settings '" + dir.file("settings") + "' " + args);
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
    // From nothing to nearly complete: a directory that was never created, one with no files, and
    // one with the phrases only, where texts must no longer be listed.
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
            // rfind from position 0 can match only at the start, so this checks the prefix.
            EXPECT_EQ(r.err.rfind("schitalka: ", 0), 0u) << r.err;
            for (const std::string& s : c.says) EXPECT_NE(r.err.find(s), std::string::npos) << s << " in " << r.err;
            for (const std::string& s : c.saysNot) EXPECT_EQ(r.err.find(s), std::string::npos) << s << " in " << r.err;
        }
    }
    // The control run: with all content in place stderr stays empty, so the messages above come
    // from the missing files.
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

// Every damaged file the game comes to is named once on stderr with what is wrong with it,
// and the game plays on; a pipe in place of a clip is not waited on. The pictures damaged are
// in the menu's first view (the pear on the sparrow's tree, the rate star): one out of view is
// painted behind the frame, and a headless run may end before it is.
TEST(Program, NamesEachDamagedFileOnceAndPlaysOn) {
    namespace fs = std::filesystem;
    const std::string built = SCHITALKA_ASSETS_DIR;
    if (!fs::exists(built + "/sfx/click.opus") || !fs::exists(built + "/art/pear.svg")) GTEST_SKIP() << "no content built";
    TempDir dir;
    const std::string a = dir.file("assets");
    fs::copy(built, a, fs::copy_options::recursive);
    std::string noise;
    for (unsigned x = 12345; noise.size() < 3000;) noise += char((x = x * 1103515245u + 12345u) >> 24);
    auto put = [](const std::string& f, const std::string& bytes) { std::ofstream(f, std::ios::binary | std::ios::trunc) << bytes; };
    auto head = [](const std::string& f, size_t n) {
        std::string s(n, '\0');
        std::ifstream(f, std::ios::binary).read(s.data(), std::streamsize(n));
        return s;
    };
    struct Damage {
        std::string file, says;
    };
    const std::vector<Damage> damage = {
        {"sfx/click.opus", "cut short"},          {"sfx/growl.opus", "neither an Ogg Opus nor a WAV"},
        {"sfx/sniff.opus", "empty"},              {"sfx/meee.opus", "a folder"},
        {"sfx/hoot.opus", "a link that loops"},   {"music/main.opus", "a pipe"},
        {"art/pear.svg", "not a picture"},        {"art/star.svg", "empty"},
        {"phrases/en.tsv", "not a phrase table"},
    };
    put(a + "/sfx/click.opus", head(a + "/sfx/click.opus", size_t(fs::file_size(a + "/sfx/click.opus") / 2)));
    put(a + "/sfx/growl.opus", noise);
    put(a + "/sfx/sniff.opus", "");
    fs::remove(a + "/sfx/meee.opus");
    fs::create_directory(a + "/sfx/meee.opus");
    fs::remove(a + "/sfx/hoot.opus");
    fs::create_symlink("hoot.opus", a + "/sfx/hoot.opus");
    fs::remove(a + "/music/main.opus");
    ASSERT_EQ(mkfifo((a + "/music/main.opus").c_str(), 0644), 0);
    put(a + "/art/pear.svg", noise);
    put(a + "/art/star.svg", "");
    put(a + "/phrases/en.tsv", noise);
    for (const char* verbose : {"", "--verbose"}) {
        GameRun r = runGame(dir, "--lang ru --seconds 3 --assets '" + a + "' --screenshot '" + dir.file("menu.png") + "' " + verbose);
        EXPECT_EQ(r.code, 0) << r.err;
        for (const Damage& d : damage) {
            SCOPED_TRACE(d.file);
            const std::string line = "schitalka: cannot use " + a + "/" + d.file + ": ";
            size_t at = r.err.find(line);
            ASSERT_NE(at, std::string::npos) << r.err;
            EXPECT_EQ(r.err.find(line, at + 1), std::string::npos) << "named once: " << r.err;
            EXPECT_EQ(r.err.substr(at + line.size(), d.says.size()), d.says) << r.err;
        }
        EXPECT_GT(fs::file_size(dir.file("menu.png")), 1000u);
    }
}

// A picture or a sound log that cannot be written whole ends the run with a message and exit
// code 1, and leaves nothing under the name asked for.
TEST(Program, AnOutputThatCannotBeWrittenFailsLoudly) {
    TempDir dir;
    const std::string shot = dir.file("shot.png"), log = dir.file("sound.log");
    struct Case {
        std::string args, before, says;
        std::vector<std::string> absent;
    };
    // A file may hold 2 KB: the picture does not fit, and neither does a padded sound log.
    const std::string small = "trap '' XFSZ; ulimit -f 2;";
    const std::vector<Case> cases = {
        {"--screenshot /dev/full", "", "cannot write the picture /dev/full (the disk is full)", {}},
        {"--sound-log /dev/full", "", "cannot write the sound log /dev/full (the disk is full)", {}},
        {"--screenshot '" + shot + "'", small, "cannot write the picture " + shot, {shot}},
        {"--screenshot '" + dir.file("no/such/folder/x.png") + "'", "", "cannot write the picture", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        GameRun r = runGame(dir, "--scene morkovka --seconds 1 " + c.args, c.before);
        EXPECT_EQ(r.code, 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        for (const std::string& f : c.absent) EXPECT_FALSE(std::filesystem::exists(f)) << f;
        for (auto& f : std::filesystem::directory_iterator(dir.path))
            EXPECT_EQ(f.path().filename().string().find(".tmp."), std::string::npos) << f.path();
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
    if (std::filesystem::exists(std::string(SCHITALKA_ASSETS_DIR) + "/music/main.opus")) {
        EXPECT_NE(r.out.find("source=FonMusic kind=play clip=main"), std::string::npos) << r.out;
    }
}

#endif
