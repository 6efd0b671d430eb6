// Runs a started engine: in a window with sound, or headless on the virtual clock.
// Scripted input (taps, drags, Back), resizes and pictures are timed on the engine's clock
// either way: game seconds, and the seconds a pause (an upright screen) stands still.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace eng {
class Engine;
}

namespace eng::sdl {

struct ScriptedInput {
    enum Kind { Tap, Drag, Back, Path } kind = Tap;
    Vec2 from, to;   // world points
    double t = 0;
    std::vector<Vec2> points{};  // Path: the points passed through, from the first
};

struct ScheduledShot {
    double t = -1;   // below zero: after the last frame
    std::string file;
};

struct ScheduledResize {
    int width = 0, height = 0;
    double t = 0;
};

// Pixels cut from each side of the screen to make the safe area.
struct SafeInsets {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The safe area of a width x height screen with `cut` taken off. At least half of each side
// remains: cuts that would take more are made smaller alike (`clamped` says so).
Rect safeAreaWithin(int width, int height, const SafeInsets& cut, bool* clamped = nullptr);
// Sets the engine's screen size and its safe area (a clamped safe area is said with --verbose).
void applyScreen(Engine& engine, int width, int height, const SafeInsets& cut);

struct RunConfig {
    bool headless = false;
    double seconds = -1;  // below zero: until the window closes (headless: one frame)
    int width = 1280, height = 720;
    std::vector<ScheduledResize> resizes;  // headless: the screen; in a window: the window
    SafeInsets safeInsets;
    std::vector<ScriptedInput> inputs;
    std::vector<ScheduledShot> shots;
    std::string soundLog;
    std::string title = "Schitalka";
    // A child plays (platform/monkey.h): its seed and the scene it keeps going back to.
    bool monkey = false;
    std::uint64_t monkeySeed = 0;
    std::string monkeyHome;
    // Loads the first scene; false when it cannot. In a window it runs on a thread of its
    // own while the window opens, and nothing else touches the engine until it returns.
    std::function<bool()> firstScene;
};

// Feeds scripted input to the engine as its clock reaches each item's time. A world point
// becomes a screen point through the main camera at that moment. A frame costs only the
// items that are due or held, however long the script.
class InputScript {
public:
    static constexpr double kDragSeconds = 0.3;
    static constexpr double kPathSpeed = 5;  // world units a second
    explicit InputScript(std::vector<ScriptedInput> inputs);
    // Before each frame.
    void feed(Engine& engine);
    bool finished() const;

private:
    struct Item {
        ScriptedInput in;
        enum State { Waiting, Pressed, Done } state = Waiting;
    };
    std::vector<Item> items_;     // by time
    std::size_t next_ = 0;        // the first item not yet due
    std::vector<std::size_t> pressed_;  // items held down, in the order they were pressed
};

// The screen point (pixels, origin bottom left) where the main camera shows a world point.
Vec2 worldToScreen(Engine& engine, Vec2 world);

// Runs until the time is up, the window closes or the game quits; returns the exit code
// (0, or 1 when a picture or the sound log could not be written, or no window opened).
int run(Engine& engine, const RunConfig& config);

// The folder of the program (with a trailing slash), or "" when unknown.
std::string programDir();

}  // namespace eng::sdl
