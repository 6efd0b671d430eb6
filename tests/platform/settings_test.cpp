#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/settings.h"

#include "tests/support.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

using testing_support::TempDir;

std::string readAll(const std::string& path) {
    std::stringstream s;
    s << std::ifstream(path, std::ios::binary).rdbuf();
    return s.str();
}

void writeAll(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Sets an environment variable for one scope.
using testing_support::EnvVar;

}  // namespace

TEST(Settings, RoundTripAcrossStores) {
    TempDir dir;
    {
        SettingsStore a(dir.str());
        EXPECT_FALSE(a.HasKey("stars"));
        EXPECT_EQ(a.GetInt("stars", 7), 7);  // missing file: defaults
        EXPECT_EQ(a.language(), "");
        a.SetInt("stars", 3);
        a.SetInt("low", -2147483647 - 1);
        a.SetInt("gone", 1);
        a.DeleteKey("gone");
        a.setLanguage("English");
    }
    EXPECT_EQ(readAll(dir.file("settings.txt")),
              "# schitalka settings v1\nint low -2147483648\nint stars 3\nlang English\n");
    EXPECT_FALSE(fs::exists(dir.file("settings.txt.tmp")));
    EXPECT_FALSE(fs::exists(dir.file("settings.txt.bad")));

    SettingsStore b(dir.str());
    EXPECT_EQ(b.GetInt("stars"), 3);
    EXPECT_EQ(b.GetInt("low"), -2147483647 - 1);
    EXPECT_FALSE(b.HasKey("gone"));
    EXPECT_EQ(b.language(), "English");
}

TEST(Settings, KeepsWhatItCanReadOfBrokenFiles) {
    std::string junk;
    for (int i = 0; i < 600; ++i) junk += char((i * 131 + 7) & 0xFF);
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::pair<std::string, int>> keys;
        std::string lang;
    };
    const std::vector<Case> cases = {
        {"binary junk", junk, {}, ""},
        {"half a line", "# schitalka settings v1\nint stars 3\nint mo", {{"stars", 3}}, ""},
        {"junk between lines",
         "int a 1\n" + junk.substr(0, 40) + "\nint b 2\r\nlang Russian\nint c x\nint d 4 5\nfloat e 1.5\nint f 6",
         {{"a", 1}, {"b", 2}, {"f", 6}},
         "Russian"},
        {"huge numbers",
         "int max 2147483647\nint over 2147483648\nint under -2147483649\nint big 99999999999999999999999\n",
         {{"max", 2147483647}},
         ""},
        {"no header, nul bytes", std::string("int a 5\nint b\0 6\nlang \x01\n", 25), {{"a", 5}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        writeAll(dir.file("settings.txt"), c.text);
        SettingsStore s(dir.str());
        for (auto& [k, v] : c.keys) EXPECT_EQ(s.GetInt(k, -1), v) << k;
        for (const char* absent : {"over", "under", "big", "c", "d", "e", "mo"}) EXPECT_FALSE(s.HasKey(absent));
        EXPECT_EQ(s.language(), c.lang);

        // The next write keeps the damaged file aside and writes a clean one.
        s.SetInt("new", 1);
        EXPECT_TRUE(fs::exists(dir.file("settings.txt.bad")));
        EXPECT_EQ(readAll(dir.file("settings.txt.bad")), c.text);
        SettingsStore again(dir.str());
        for (auto& [k, v] : c.keys) EXPECT_EQ(again.GetInt(k, -1), v) << k;
        EXPECT_EQ(again.GetInt("new"), 1);
    }
}

TEST(Settings, CleanFileMakesNoBackupAndLargeFileIsReadInPart) {
    TempDir dir;
    writeAll(dir.file("settings.txt"), "# schitalka settings v1\n\nint a 1\n");
    {
        SettingsStore s(dir.str());
        s.SetInt("b", 2);
        EXPECT_FALSE(fs::exists(dir.file("settings.txt.bad")));
    }
    std::string big = "int first 1\n";
    while (big.size() < SettingsStore::kMaxFileBytes + 1000) big += "# padding padding padding padding padding\n";
    big += "int last 2\n";
    writeAll(dir.file("settings.txt"), big);
    SettingsStore s(dir.str());
    EXPECT_EQ(s.GetInt("first"), 1);
    EXPECT_FALSE(s.HasKey("last"));
}

TEST(Settings, IgnoresKeysThatCannotBeWritten) {
    TempDir dir;
    SettingsStore s(dir.str());
    for (const char* bad : {"", "two words", "new\nline", "tab\tkey", "bell\a", "trailing "}) {
        s.SetInt(bad, 5);
        EXPECT_FALSE(s.HasKey(bad)) << bad;
    }
    s.setLanguage("Rus\nsian");
    EXPECT_EQ(s.language(), "");
    s.SetInt("ok.key-1", 5);
    SettingsStore again(dir.str());
    EXPECT_EQ(again.GetInt("ok.key-1"), 5);
    EXPECT_EQ(readAll(dir.file("settings.txt")), "# schitalka settings v1\nint ok.key-1 5\n");
}

TEST(Settings, UnwritablePlacesKeepValuesInMemory) {
    TempDir dir;
    // A folder that cannot be made: its parent is a file.
    writeAll(dir.file("plain"), "x");
    SettingsStore s(dir.file("plain") + "/schitalka");
    s.SetInt("stars", 4);
    s.setLanguage("Russian");
    EXPECT_EQ(s.GetInt("stars"), 4);
    EXPECT_EQ(s.language(), "Russian");

    SettingsStore ro(dir.str());
    ro.writable = false;
    ro.SetInt("stars", 2);
    EXPECT_EQ(ro.GetInt("stars"), 2);
    EXPECT_FALSE(fs::exists(dir.file("settings.txt")));
}

TEST(Settings, DefaultFolderFollowsTheEnvironment) {
    TempDir dir;
    {
        EnvVar xdg("XDG_DATA_HOME", dir.file("data").c_str());
        SettingsStore s("");
        EXPECT_EQ(s.path(), dir.file("data") + "/schitalka/settings.txt");
        s.SetInt("a", 1);  // folders are made as needed
        EXPECT_TRUE(fs::exists(dir.file("data/schitalka/settings.txt")));
    }
    EnvVar xdg("XDG_DATA_HOME", nullptr);
    EnvVar home("HOME", dir.str().c_str());
    EXPECT_EQ(SettingsStore("").path(), dir.str() + "/.local/share/schitalka/settings.txt");
}
