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
    // Stays -1 unless the command ended with an ordinary exit, so it matches neither expected
    // code, 0 or 2.
    int code = -1;
    std::string err;
};

// Runs the game through the shell and keeps what it wrote to stderr. The paths are quoted and may
// hold spaces but no single quote; args goes in bare so that it splits into several options, and
// callers quote any path inside it.
GameRun runGame(const TempDir& dir, const std::string& args) {
    std::string cmd = std::string("'") + SCHITALKA_GAME_EXE + "' --headless --settings '" + dir.file("settings") +
                      "' " + args + " >'" + dir.file("out") + "' 2>'" + dir.file("err") + "'";
    int status = std::system(cmd.c_str());
    GameRun r;
    // std::system gives a wait status, not the exit code: on Linux an exit with 2 arrives as 512,
    // and WEXITSTATUS turns it back into 2.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream s;
    // An empty error file inserts nothing and only sets the stream's fail bit, so err is then "".
    s << std::ifstream(dir.file("err")).rdbuf();
    r.err = s.str();
    return r;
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
    // Several of these are well-formed numbers that are far too large or zero; 0x10 is one that
    // C's strtod would accept as 16.
    for (const char* args : {"--seconds 1e308", "--shot-at 1e9 --screenshot x.png", "--size 0x0",
                             "--size 99999x99999", "--seconds 0x10"}) {
        GameRun r = runGame(dir, args);
        EXPECT_EQ(r.code, 2) << args;
        EXPECT_NE(r.err.find("bad value for"), std::string::npos) << args << ": " << r.err;
        // Exactly one newline: the complaint is a single line with nothing after it.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

#endif
