/*
 * Checks the command line parser by feeding it whole lines, cut into words at the spaces, and
 * reading back either the filled options or the error text. The tests go from the defaults through
 * full valid lines to the limits of each number, and then to lines that must be refused with a
 * message. Each parse starts from a fresh result, so the tests share no state and can run in any
 * order. The help text is checked too, so that it keeps naming the flags and limits listed here.
 */
#include "app/cli.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Cuts at any run of white space and knows no quotes, so a value with a space in it can't be
// tested this way. An empty line gives no words at all, which is how the defaults are reached.
std::vector<std::string> split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The words hold the arguments only; no program name goes in front.
app::ParseResult parseLine(const std::string& line) { return app::parse(split(line)); }

}  // namespace

TEST(Cli, Defaults) {
    auto r = parseLine("");
    ASSERT_TRUE(r.ok()) << r.error;
    const app::Options& o = r.options;
    EXPECT_EQ(o.scene, "glavnaya");
    EXPECT_EQ(o.lang, "");
    EXPECT_FALSE(o.headless);
    // Negative means that no length was given. It can't clash with a real value, because
    // "--seconds -1" is refused.
    EXPECT_LT(o.seconds, 0);
    EXPECT_EQ(o.width, 1280);
    EXPECT_EQ(o.height, 720);
    EXPECT_TRUE(o.shots.empty());
    EXPECT_EQ(o.seed, 0u);
}

TEST(Cli, GoodCommandLines) {
    // The pieces join into one line, so each but the last must end in a space or two options would
    // run together.
    auto r = parseLine(
        "--scene avtobus --lang en --headless --seconds 2.5 --size 640x360 --tap 1.5,-2@0.5 --tap 0,0@1 "
        "--drag -1,2:3,4@1.25 --path 0,1:2,3:-4,5.5@2 --back 2 --sound-log s.log --settings /tmp/s --assets /a "
        "--verbose --seed 42");
    ASSERT_TRUE(r.ok()) << r.error;
    const app::Options& o = r.options;
    EXPECT_EQ(o.scene, "avtobus");
    EXPECT_EQ(o.lang, "en");
    EXPECT_TRUE(o.headless);
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.width, 640);
    EXPECT_EQ(o.height, 360);
    // An option that may be repeated adds to its list instead of replacing the earlier value: two
    // --tap give two taps, in the order given.
    ASSERT_EQ(o.taps.size(), 2u);
    EXPECT_EQ(o.taps[0].at, (eng::Vec2{1.5f, -2}));
    EXPECT_DOUBLE_EQ(o.taps[0].t, 0.5);
    ASSERT_EQ(o.drags.size(), 1u);
    EXPECT_EQ(o.drags[0].from, (eng::Vec2{-1, 2}));
    EXPECT_EQ(o.drags[0].to, (eng::Vec2{3, 4}));
    EXPECT_DOUBLE_EQ(o.drags[0].t, 1.25);
    ASSERT_EQ(o.paths.size(), 1u);
    // A path takes any number of points from two up, parted by colons, with one time for the whole
    // after the @. A single point is refused, as the list of bad lines shows.
    EXPECT_EQ(o.paths[0].points, (std::vector<eng::Vec2>{{0, 1}, {2, 3}, {-4, 5.5f}}));
    EXPECT_DOUBLE_EQ(o.paths[0].t, 2);
    ASSERT_EQ(o.backs.size(), 1u);
    EXPECT_DOUBLE_EQ(o.backs[0], 2);
    EXPECT_EQ(o.soundLog, "s.log");
    EXPECT_EQ(o.settingsDir, "/tmp/s");
    EXPECT_EQ(o.assetsDir, "/a");
    EXPECT_TRUE(o.verbose);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_FALSE(o.monkey);

    // The monkey comes with --headless and --seconds here; "--monkey 3 --headless", with no
    // length, is among the refused lines.
    auto monkey = parseLine("--headless --monkey 7 --seconds 60");
    ASSERT_TRUE(monkey.ok()) << monkey.error;
    EXPECT_TRUE(monkey.options.monkey);
    EXPECT_EQ(monkey.options.monkeySeed, 7u);

    // A value may also follow an equals sign, and the size takes a capital X as well as a small
    // one.
    auto eq = parseLine("--scene=x --size=100X200 --lang=ru");
    ASSERT_TRUE(eq.ok()) << eq.error;
    EXPECT_EQ(eq.options.scene, "x");
    EXPECT_EQ(eq.options.width, 100);
    EXPECT_EQ(eq.options.height, 200);
    EXPECT_EQ(eq.options.lang, "ru");
    EXPECT_TRUE(parseLine("-h").options.help);
    EXPECT_TRUE(parseLine("--help").options.help);
}

TEST(Cli, ResizesAndSafeArea) {
    // The second resize has an earlier time (0) than the first (1.5), yet it stays second: the
    // list keeps the order of the line and is not sorted by time. Its size also takes both ends of
    // the allowed range, 8192 and 64.
    auto r = parseLine("--resize 720x1280@1.5 --safe-area 130,0,60,40 --resize=8192X64@0");
    ASSERT_TRUE(r.ok()) << r.error;
    const app::Options& o = r.options;
    ASSERT_EQ(o.resizes.size(), 2u);
    EXPECT_EQ(o.resizes[0].width, 720);
    EXPECT_EQ(o.resizes[0].height, 1280);
    EXPECT_DOUBLE_EQ(o.resizes[0].t, 1.5);
    EXPECT_EQ(o.resizes[1].width, 8192);
    EXPECT_EQ(o.resizes[1].height, 64);
    // The four numbers are read as left, top, right, bottom.
    EXPECT_EQ(o.safeInsets.left, 130);
    EXPECT_EQ(o.safeInsets.top, 0);
    EXPECT_EQ(o.safeInsets.right, 60);
    EXPECT_EQ(o.safeInsets.bottom, 40);
    auto none = parseLine("");
    EXPECT_TRUE(none.options.resizes.empty());
    // A sum is enough here because negative insets are refused, so parts can't cancel out.
    EXPECT_EQ(none.options.safeInsets.left + none.options.safeInsets.top + none.options.safeInsets.right +
                  none.options.safeInsets.bottom,
              0);
}

// Each limit is tried on the edge and just past it: 64 passes and 63 fails, 3600 passes and
// 3600.001 fails. The other rows are spellings that a general number reader could let through,
// such as hexadecimal, "infinity" or an exponent with no digits.
TEST(Cli, LimitsTakeTheEdgesAndRefuseWhatLiesBeyond) {
    // The text in `says` must occur somewhere in the error. Accepted lines carry an empty one,
    // which is found in any string, so the same check serves both kinds of row.
    struct Case { const char* line; bool ok; const char* says; };
    const Case cases[] = {
        {"--size 64x64", true, ""},
        {"--size 8192x8192", true, ""},
        {"--size 0x0", false, "64 to 8192"},
        {"--size 63x720", false, "64 to 8192"},
        {"--size 99999x99999", false, "64 to 8192"},
        {"--size 1280x-720", false, "64 to 8192"},
        {"--seconds 3600", true, ""},
        {"--seconds 3600.001", false, "0 to 3600"},
        {"--seconds 1e308", false, "0 to 3600"},
        {"--seconds 0x10", false, "0 to 3600"},
        {"--seconds 1e3", true, ""},
        {"--seconds .5", true, ""},
        {"--seconds 5.", true, ""},
        {"--seconds infinity", false, "0 to 3600"},
        {"--seconds 1e", false, "0 to 3600"},
        {"--seconds .", false, "0 to 3600"},
        {"--shot-at 1e9 --screenshot a.png", false, "0 to 3600"},
        {"--shot-at 3601:a.png", false, "0 to 3600"},
        {"--back 4000", false, "0 to 3600"},
        {"--tap 0,0@3600", true, ""},
        {"--tap 0,0@3600.5", false, "0 to 3600"},
        {"--tap 10000,-10000@1", true, ""},
        {"--tap 1e30,0@1", false, "within 10000"},
        {"--tap 0x1,0@1", false, "X,Y@T"},
        {"--drag 0,0:0,20000@1", false, "within 10000"},
        {"--seed 0x10", false, "whole number"},
        {"--resize 0x0@1", false, "64 to 8192"},
        {"--resize 640x480@5000", false, "0 to 3600"},
    };
    for (const Case& c : cases) {
        auto r = parseLine(c.line);
        EXPECT_EQ(r.ok(), c.ok) << c.line << ": " << r.error;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.line << ": " << r.error;
    }
    // Being accepted is not enough; the value must be right too. An exponent is worked out, so 1e3
    // gives 1000 and not 1.
    auto r = parseLine("--seconds 1e3 --size 8192x64");
    EXPECT_DOUBLE_EQ(r.options.seconds, 1000);
    EXPECT_EQ(r.options.width, 8192);
    EXPECT_EQ(r.options.height, 64);
    // --help names the limits.
    for (const char* limit : {"3600", "64 to 8192", "10000"})
        EXPECT_NE(app::helpText().find(limit), std::string::npos) << limit;
}

TEST(Cli, Screenshots) {
    auto last = parseLine("--screenshot out.png");
    ASSERT_TRUE(last.ok());
    ASSERT_EQ(last.options.shots.size(), 1u);
    // A shot given without a time carries a negative one, which no valid --shot-at can produce.
    EXPECT_LT(last.options.shots[0].t, 0);
    EXPECT_EQ(last.options.shots[0].file, "out.png");

    // A bare time belongs to the --screenshot beside it, so the two options make one shot. Alone,
    // or given twice for one file, it is refused.
    auto at = parseLine("--shot-at 1.5 --screenshot out.png");
    ASSERT_TRUE(at.ok()) << at.error;
    ASSERT_EQ(at.options.shots.size(), 1u);
    EXPECT_DOUBLE_EQ(at.options.shots[0].t, 1.5);

    // A time with its own file is a complete shot. It lends no time to the --screenshot that
    // follows, so c.png still gets a negative time.
    auto several = parseLine("--shot-at 1:a.png --shot-at 2:dir/b.png --screenshot c.png");
    ASSERT_TRUE(several.ok()) << several.error;
    ASSERT_EQ(several.options.shots.size(), 3u);
    EXPECT_EQ(several.options.shots[1].file, "dir/b.png");
    EXPECT_DOUBLE_EQ(several.options.shots[1].t, 2);
    EXPECT_LT(several.options.shots[2].t, 0);
}

// Covers missing values, wrong shapes, numbers out of range, unknown options, stray words, a value
// on a switch that takes none, and options that lack the partner they need.
TEST(Cli, BadCommandLinesGiveAMessage) {
    const char* bad[] = {
        "--scene",             "--scene=",        "--lang de",          "--seconds",
        "--seconds -1",        "--seconds abc",   "--seconds nan",      "--seconds inf",
        "--seconds 1e999",     "--size 100",      "--size x100",        "--size 10x",
        "--size 1.5x2",        "--tap 1,2",       "--tap 1@2",          "--tap a,b@1",
        "--tap 1,2@-1",        "--drag 1,2@3",    "--drag 1,2:3@1",     "--drag 1,2:3,4",
        "--back",              "--back x",        "--shot-at 1",        "--shot-at 1 --shot-at 2 --screenshot a",
        "--shot-at 1:",        "--shot-at x:a.png", "--seed -3",        "--seed 1.5",
        "--fly",               "-x",              "stray",              "--headless=yes",
        "--sound-log",         "--resize 10x10",  "--resize 10x10@-1", "--resize 10@1",
        "--resize",            "--safe-area 1,2,3", "--safe-area 1,2,3,4,5", "--safe-area -1,0,0,0",
        "--safe-area 1,,2,3",  "--safe-area a,b,c,d", "--safe-area 1.5,0,0,0", "--safe-area",
        "--path 1,2@1",        "--path 1,2:3@1",  "--path 1,2:3,4",     "--path 1,2::3,4@1",
        "--path 1,2:3,4:@1",   "--path 0,0:0,20000@1",
        "--monkey",            "--monkey -2",     "--monkey 3 --headless",
    };
    for (const char* line : bad) {
        auto r = parseLine(line);
        EXPECT_FALSE(r.ok()) << line;
        EXPECT_FALSE(r.error.empty()) << line;
    }
    // The message must help the user find the mistake, so it repeats the unknown option or says
    // that a value is missing.
    EXPECT_NE(parseLine("--fly").error.find("--fly"), std::string::npos);
    EXPECT_NE(parseLine("--seconds").error.find("needs a value"), std::string::npos);
}

TEST(Cli, HelpNamesEveryOption) {
    // The flags are listed by hand, so a new option has to be added here to be covered.
    std::string help = app::helpText();
    for (const char* flag : {"--scene", "--lang", "--headless", "--seconds", "--size", "--tap", "--drag", "--back",
                             "--screenshot", "--shot-at", "--sound-log", "--settings", "--assets", "--verbose",
                             "--seed", "--help", "--resize", "--safe-area", "--path", "--monkey"})
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
    EXPECT_EQ(app::languageName("ru"), "Russian");
    EXPECT_EQ(app::languageName("en"), "English");
    // An unknown language code gives an empty name, not an error. The parser itself refuses such a
    // code, as "--lang de" shows.
    EXPECT_EQ(app::languageName("fr"), "");
}
