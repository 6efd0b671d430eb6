// Number scene six: six mice fly up to six stars in the window of a room at night, and a lamp
// switches on and off.
#pragma once

#include <vector>

#include "numbers/uroven_schet.h"
#include "platform/audio.h"
#include "platform/ref.h"
#include "platform/render.h"

// The model of the counting (PlanShest): the k-th tapped mouse flies to star k-1, which grows
// from its small scale; at six the finale and the stars' parents pulse.
class ShestController : public SchetController {
public:
    std::vector<eng::Ref<eng::Object>> massivZvezd;  // scene data: the six stars, each under a parent

    ShestController() { plan = PlanShest(); }
    void Awake() override { mesta = massivZvezd; }

    // A tap on a mouse; its collider goes off, so it cannot be counted twice.
    bool NajaliMish(eng::Object* mish) { return Najali(mish); }
    int naydenoMishey() const { return schet(); }
};

// The lamp: every tap switches it. Switched on, its own clip starts (the switch), the flame
// shows and the glass takes `vklyuchenColor`; switched off, the flame hides and the glass
// takes `otklyuchenColor`. It starts off; its first look is the scene's.
class Shest_Lampa : public eng::Component {
public:
    eng::Color vklyuchenColor, otklyuchenColor;  // scene data: the glass, on and off
    eng::Ref<eng::Object> ogon;                  // the flame (and the light it casts)
    eng::Ref<eng::SpriteRenderer> steklo;        // the glass
    bool vklyuchen = false;
    eng::AudioSource* aus = nullptr;             // its own, taken when created

    Shest_Lampa() { answerPointer(eng::kPointerClick); }
    void Awake() override { aus = GetComponent<eng::AudioSource>(); }
    void OnPointerClick(const eng::PointerEvent&) override { NajaliNaLampu(); }
    void NajaliNaLampu();
};
