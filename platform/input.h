// Raw input fed by a backend (or a test) and read by the engine and components.
//
// Positions are screen pixels with the origin at the bottom left. Pointer 0 is the primary
// pointer: the mouse, or the first finger. A press ends with pointerUp, or with
// pointerCancel when the lift is lost (the window lost focus, the pointer left it, the
// finger's lift never came): a drag then ends as on a release where the pointer was last.
// Touches name their finger: the first finger down owns the press, and other fingers are not
// seen until it lifts. A second press of the same finger means its lift was lost.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/math.h"

namespace eng {

enum class Key { Back, Up, Down, Left, Right, Space, Enter, F11 };

class Input {
public:
    // Fed by the backend between frames.
    void pointerDown(Vec2 screen, int finger = 0) { queue_.push_back({Ev::Down, screen, finger}); }
    void pointerMove(Vec2 screen, int finger = 0) { queue_.push_back({Ev::Move, screen, finger}); }
    void pointerUp(Vec2 screen, int finger = 0) { queue_.push_back({Ev::Up, screen, finger}); }
    void pointerCancel() { queue_.push_back({Ev::Cancel, position_, -1}); }
    void keyDown(Key k) { keysPending_.push_back(k); }

    // Read by components during a frame.
    bool GetKeyDown(Key k) const {
        for (Key d : keysThisFrame_) if (d == k) return true;
        return false;
    }
    // Takes a key that went down this frame away from the components (a device dialog has it).
    bool takeKeyDown(Key k) {
        auto it = std::find(keysThisFrame_.begin(), keysThisFrame_.end(), k);
        if (it == keysThisFrame_.end()) return false;
        keysThisFrame_.erase(it);
        return true;
    }
    bool pointerHeld() const { return held_; }
    Vec2 pointerPosition() const { return position_; }
    int pointerFinger() const { return owner_; }  // the finger of the press held
    bool pointerWentDown() const { return wentDown_; }
    // A press ended this frame (a lift or a cancel).
    bool pointerWentUp() const { return wentUp_; }

    // Used by the engine at the start of a frame.
    struct Ev {
        enum Kind { Down, Move, Up, Cancel } kind;
        Vec2 pos;
        int finger = 0;
    };
    // The events of the press's own finger (a cancel ends whichever press is held).
    std::vector<Ev> takeEvents() {
        std::vector<Ev> in;
        in.swap(queue_);
        wentDown_ = false;
        wentUp_ = false;
        std::vector<Ev> out;
        out.reserve(in.size());
        for (auto& e : in) {
            if (e.kind != Ev::Cancel && pressing_ && e.finger != owner_) continue;  // another finger
            if (e.kind == Ev::Down) { pressing_ = true; owner_ = e.finger; }
            if (e.kind == Ev::Up || e.kind == Ev::Cancel) pressing_ = false;
            if (e.kind != Ev::Cancel) position_ = e.pos;
            if (e.kind == Ev::Down) { held_ = true; wentDown_ = true; }
            if ((e.kind == Ev::Up || e.kind == Ev::Cancel) && held_) { held_ = false; wentUp_ = true; }
            out.push_back(e);
        }
        return out;
    }
    // This frame's pointer belongs to something over the game (a device dialog): the
    // components see no press, no lift and nothing held.
    void hidePointer() {
        held_ = false;
        wentDown_ = false;
        wentUp_ = false;
    }
    bool anyKeyDown() const { return !keysThisFrame_.empty(); }
    void beginFrameKeys() {
        keysThisFrame_.swap(keysPending_);
        keysPending_.clear();
    }

private:
    std::vector<Ev> queue_;
    std::vector<Key> keysPending_;
    std::vector<Key> keysThisFrame_;
    bool held_ = false;
    bool pressing_ = false;  // a finger is down (whoever sees it: the game or a dialog)
    int owner_ = 0;          // and which
    bool wentDown_ = false;
    bool wentUp_ = false;
    Vec2 position_;
};

}  // namespace eng
