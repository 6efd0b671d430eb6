// "Turn me": while the screen is taller than wide, a phone turning to lie on its side shows
// over the dimmed scene and the game stands paused (the engine's pause: time, sounds and
// taps stop), until the screen is wider than tall again. No scene is laid out upright.
#pragma once

#include "platform/object.h"

class PovorotEkrana : public eng::Component {
public:
    PovorotEkrana() { runWhilePaused(); }

    // Its parts, children of its object: a dark shade over the view (an Image), the phone
    // and the arrow round it.
    eng::Object* shade = nullptr;
    eng::Object* phone = nullptr;
    eng::Object* arrow = nullptr;
    // The phone's turn: upright, over onto its side, a rest, and back.
    static constexpr float kCycle = 2.6f;

    bool shown() const { return shown_; }
    // An upright screen is seen when the scene wakes, before its first frame.
    void Awake() override { Apply(); }
    void Update() override;
    void LateUpdate() override { Apply(); }

private:
    void Apply();
    bool applied_ = false;
    bool shown_ = false;
    float t_ = 0;
};
