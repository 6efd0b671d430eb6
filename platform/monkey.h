// A child who never stops: taps, quick taps on one spot, drags from the things that can be
// dragged to anywhere and onto the places that take them, two-finger presses, long presses,
// the back key now and then (once more when the first brought nothing), and window resizes
// and turns. Restless spells, with Back, alternate with spells absorbed in play; a piece
// that would not follow a drag is left alone for a while, and a button that took it away
// from its starting scene is pressed there only now and then.
//
// It works on the engine's raw input, timed by the engine's clock, and draws every choice
// from its own generator: the same seed (and the engine's own seed) replays the same run.
//
//   eng::Monkey monkey({.seed = 7, .home = "skolko"});
//   for (;;) { monkey.feed(engine); engine.step(); }
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "platform/math.h"

namespace eng {

class Engine;

class Monkey {
public:
    struct Options {
        std::uint64_t seed = 1;
        // The scene it keeps going back to after `homeAfter` seconds anywhere else (a child
        // opening its favourite game again); empty: it stays wherever it wanders.
        std::string home;
        double homeAfter = 8;
        // The least time between two Back presses: two within 2 s in the menu quit the game.
        double backGap = 2.5;
        bool resize = true;  // off in a window, whose size is the window's own
    };

    enum class Act { Tap, QuickTaps, Drag, Hold, TwoFingers, Back, Resize, Home, Rest };
    static const char* name(Act a);

    // A gesture as it began.
    struct Action {
        Act act = Act::Rest;
        double t = 0;
        std::string scene;
        bool onHandler = false;  // it pressed something of the game that answers that press (never under a device dialog)
    };

    struct Counts {
        long taps = 0, drags = 0, holds = 0, twoFingers = 0, backs = 0, resizes = 0, homes = 0;
    };

    explicit Monkey(Options options);

    // Before each frame: sends the input that falls due by the engine's clock, and starts
    // the next gesture when the last one is over.
    void feed(Engine& e);

    // The gestures the last feed began.
    const std::vector<Action>& begun() const { return begun_; }
    const Counts& counts() const { return counts_; }
    double lastBack() const { return lastBack_; }

private:
    struct Raw {
        enum Kind { Down, Move, Up, Back, Resize } kind = Down;
        double t = 0;
        Vec2 pos;        // screen pixels; for Resize the new width and height
        std::uint64_t probe = 0;  // on an Up: the dragged object, to see whether it moved
        Vec2 probeFrom;
        float probeReach = 0;     // how far the drag went, in world units
        bool notch = false;       // on a Resize: a safe area smaller than the screen
        int finger = 0;
    };
    struct Target {
        Vec2 screen;
        std::uint64_t object = 0;
    };

    void startGesture(Engine& e);
    void push(Raw::Kind kind, double t, Vec2 pos = {}, int finger = 0);
    void send(Engine& e, const Raw& r);
    void goHome(Engine& e);

    // Points on what answers a kind of press (bits of PointerEvents), on screen.
    std::vector<Target> targets(Engine& e, unsigned events, bool skipBored);
    bool pick(Engine& e, unsigned events, bool skipBored, Target& out);
    Vec2 anywhere(Engine& e);
    bool answers(Engine& e, Vec2 screen, unsigned events);
    void pressing(Engine& e, Vec2 screen, double until);  // a tap on what is under `screen`

    void tap(Engine& e, double t);
    void quickTaps(Engine& e, double t);
    void drag(Engine& e, double t, bool secondFinger);
    void hold(Engine& e, double t);
    void twoFingers(Engine& e, double t);

    double uniform(double a, double b);
    int below(int n);
    bool chance(double p);

    Options options_;
    std::mt19937_64 gen_;
    std::deque<Raw> queue_;
    double nextGesture_ = 0;
    double lastBack_ = -1e9;
    bool absorbed_ = true;    // the first gesture starts a restless spell
    double phaseEnd_ = 0;
    bool away_ = false;       // away from home, since
    double awaySince_ = 0;
    struct Bored {
        std::uint64_t object;
        double until;  // left alone until then
        int tries;     // drags in vain in a row
        Vec2 at;       // where it stayed
    };
    std::vector<Bored> bored_;  // pieces that would not follow a drag
    std::string lastScene_;
    long sceneChanges_ = 0;
    bool backAgain_ = false;  // the last Back may be pressed once more
    std::string backScene_;
    long backChanges_ = 0;
    std::string pressed_, pressedIn_;  // the last tapped button's name and scene
    double pressedUntil_ = -1;
    long pressedChanges_ = 0;          // sceneChanges_ when it was tapped
    std::vector<std::string> leaving_;  // buttons at home that opened another scene
    std::vector<Action> begun_;
    Counts counts_;
};

}  // namespace eng
