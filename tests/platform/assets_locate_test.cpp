// Where the program finds its content: beside it in a build, under share/ when installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets.h"
#include "tests/support.h"

using namespace eng;
namespace fs = std::filesystem;

// Asks Assets two questions about a content folder: where it lies, given the program's folder, and
// which kinds of content in it count as missing. The tests write real files into a TempDir, so an
// answer rests on what the case itself put there. The table here covers the four combinations of
// the two places.
TEST(AssetsLocate, BesideTheProgramFirstThenTheInstalledFolder) {
    struct Case { const char* what; bool beside, installed; const char* found; };
    for (const Case& c : {Case{"a build", true, false, "bin/assets"}, Case{"installed", false, true, "bin/../share/schitalka"},
                          Case{"both", true, true, "bin/assets"}, Case{"neither", false, false, "bin/assets"}}) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        std::string bin = dir.str() + "/bin/";
        fs::create_directories(bin);
        auto content = [](const std::string& at) {
            fs::create_directories(at + "/phrases");
            std::ofstream(at + "/phrases/ru.tsv") << "cifra1\t1\tодин\n";
        };
        if (c.beside) content(bin + "assets");
        if (c.installed) content(dir.str() + "/share/schitalka");
        // The paths are compared as text, so the installed answer must keep its "..":
        // bin/../share/schitalka, not share/schitalka.
        EXPECT_EQ(Assets::locate(bin, "../share/schitalka"), dir.str() + "/" + c.found);
    }
    // With no installed folder named and nothing on disk, the place beside the program is still
    // the answer.
    EXPECT_EQ(Assets::locate("/nowhere/", ""), "/nowhere/assets");
}

// The start-up check of the content counts a folder of empty files as missing.
TEST(AssetsLocate, EmptyFilesCountAsMissingContent) {
    testing_support::TempDir dir;
    auto put = [&](const std::string& f, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(dir.file(f)).parent_path());
        std::ofstream(dir.file(f), std::ios::binary) << text;
    };
    put("phrases/ru.tsv", "a\tb\n");
    put("phrases/en.tsv", "a\tb\n");
    put("art/a.svg", "");
    put("voice/ru/a.opus", "");
    put("voice/en/a.opus", "");
    put("sfx/a.opus", "");
    // Only the music gets bytes here; four are enough to keep it off the missing list.
    put("music/a.opus", "OggS");
    put("fonts/main.ttf", "");
    std::string missing = eng::Assets(dir.str()).missingContent();
    for (const char* what : {"pictures", "voices", "sounds", "font"})
        EXPECT_NE(missing.find(what), std::string::npos) << what << " in " << missing;
    EXPECT_EQ(missing.find("music"), std::string::npos) << missing;
    EXPECT_EQ(missing.find("texts"), std::string::npos) << missing;
}
