// What a run does on the engine's clock besides its frames, the same in a window and
// headless: pictures due at given times, links the game opened, screen sizes due, the
// monkey's counts, and at the end the pictures left and the sound log.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/monkey.h"
#include "platform/sdl/app_runner.h"

namespace eng {
class Engine;
}

namespace eng::sdl {

// Pictures due at given times, and those of the last frame.
class Shots {
public:
    explicit Shots(const std::vector<ScheduledShot>& shots) : shots_(shots), taken_(shots.size(), false) {}
    double latest() const;  // the latest time asked for (below zero: none)
    void takeDue(Engine& e);
    void takeRest(Engine& e);
    int failures() const { return failures_; }

private:
    void take(Engine& e, std::size_t i);
    std::vector<ScheduledShot> shots_;
    std::vector<bool> taken_;
    int failures_ = 0;
};

// Links the game asked to open: in the system's browser with a window, in the output headless.
class Links {
public:
    void open(Engine& e, bool headless);

private:
    std::size_t done_ = 0;
};

// Screen sizes due at given times, each applied once as the clock reaches it.
class Resizes {
public:
    explicit Resizes(std::vector<ScheduledResize> r);
    // Those due by `clock` (the engine's), each given to `apply` once, in time order.
    template <class Fn> void applyDue(double clock, Fn apply) {
        while (next_ < due_.size() && timeReached(clock, due_[next_].t)) apply(due_[next_++]);
    }

private:
    std::vector<ScheduledResize> due_;
    std::size_t next_ = 0;
};

// The monkey a run asks for, if any; `resize` lets it turn the screen (headless only).
std::optional<Monkey> monkeyFor(const RunConfig& c, bool resize);
void monkeyReport(Engine& e, const std::optional<Monkey>& m);

// The pictures not taken yet, then the sound log: the run's exit code, 1 when an output
// asked for could not be written whole.
int finishRun(Engine& e, Shots& shots, const RunConfig& c);

}  // namespace eng::sdl
