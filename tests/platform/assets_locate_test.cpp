// Where the program finds its content: beside it in a build, under share/ when installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets.h"
#include "tests/support.h"

using namespace eng;
namespace fs = std::filesystem;

TEST(AssetsLocate, BesideTheProgramFirstThenTheInstalledFolder) {
    struct Case { const char* what; bool beside, installed; const char* found; };
    // Beside the program wins when both exist, and is also the answer when neither does, so the
    // returned path need not exist.
    for (const Case& c : {Case{"a build", true, false, "bin/assets"}, Case{"installed", false, true, "bin/../share/schitalka"},
                          Case{"both", true, true, "bin/assets"}, Case{"neither", false, false, "bin/assets"}}) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so content made for one can't be found by the next.
        testing_support::TempDir dir;
        std::string bin = dir.str() + "/bin/";
        fs::create_directories(bin);
        auto content = [](const std::string& at) {
            fs::create_directories(at + "/phrases");
            std::ofstream(at + "/phrases/ru.tsv") << "cifra1\t1\tодин\n";
        };
        if (c.beside) content(bin + "assets");
        if (c.installed) content(dir.str() + "/share/schitalka");
        // Paths are compared as text: the installed one keeps its "bin/.." instead of being
        // shortened.
        EXPECT_EQ(Assets::locate(bin, "../share/schitalka"), dir.str() + "/" + c.found);
    }
    // With no installed folder to try, the one beside the program is left.
    EXPECT_EQ(Assets::locate("/nowhere/", ""), "/nowhere/assets");
}
