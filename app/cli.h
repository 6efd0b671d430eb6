// The game's command line: what to start, how to run, what to record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"

namespace app {

inline constexpr const char* kVersion = "0.1.0";

// What the command line takes; anything beyond is refused (--help says so).
inline constexpr double kMaxSeconds = 3600;   // every time: --seconds, --tap ... @T, --shot-at
inline constexpr int kMinSide = 64;           // --size, pixels a side
inline constexpr int kMaxSide = 8192;
inline constexpr double kMaxWorld = 10000;    // a world point's coordinates, either way

struct Tap {
    eng::Vec2 at;   // world point
    double t = 0;
};

struct Drag {
    eng::Vec2 from, to;  // world points
    double t = 0;
};

// A finger pressed at the first point, moved through the others at a steady pace and
// lifted at the last.
struct PathDrag {
    std::vector<eng::Vec2> points;  // world points
    double t = 0;
};

// The screen changes to width x height at time t.
struct Resize {
    int width = 0, height = 0;
    double t = 0;
};

// Pixels cut from each side of the screen to make the safe area (a stand-in for a notch).
struct SafeInsets {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct Shot {
    double t = -1;  // below zero: the last frame
    std::string file;
};

struct Options {
    std::string scene = "glavnaya";
    std::string lang;          // "", "ru" or "en"
    bool headless = false;
    double seconds = -1;       // below zero: not given
    int width = 1280, height = 720;
    std::vector<Resize> resizes;
    SafeInsets safeInsets;
    std::vector<Tap> taps;
    std::vector<Drag> drags;
    std::vector<PathDrag> paths;
    std::vector<double> backs;
    std::vector<Shot> shots;
    std::string soundLog;
    std::string settingsDir;
    std::string assetsDir;     // empty: $SCHITALKA_ASSETS, else `assets` next to the program or the installed content
    bool verbose = false;
    std::uint64_t seed = 0;
    bool monkey = false;       // a child plays: random taps, drags, Back and resizes
    std::uint64_t monkeySeed = 0;
    bool help = false;
    bool version = false;

    // A run that no person plays by hand (headless, the monkey, scripted input): it keeps
    // its settings in memory unless --settings names a folder.
    bool scripted() const {
        return headless || monkey || !taps.empty() || !drags.empty() || !paths.empty() || !backs.empty() ||
               !resizes.empty();
    }
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was good
    bool ok() const { return error.empty(); }
};

// The arguments after the program's name. Options take "--name value" or "--name=value".
ParseResult parse(const std::vector<std::string>& args);

std::string helpText();

// "Russian" for ru, "English" for en, "" otherwise.
std::string languageName(const std::string& code);

}  // namespace app
