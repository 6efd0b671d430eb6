// Number scene one: a hare that plays its animations in turn. No counting.
#pragma once

#include <string>
#include <vector>

#include "numbers/uroven.h"
#include "platform/animator.h"

class OdinController : public UrovenController {};

class Odin_zayac : public eng::Component {
public:
    std::vector<std::string> animTrigers;  // scene data, at least one
    eng::Animator* anim = nullptr;         // its own, taken when first updated
    int tekAnim = 0;                       // the next trigger

    Odin_zayac() { answerPointer(eng::kPointerClick); }
    void Start() override { anim = GetComponent<eng::Animator>(); }
    void OnPointerClick(const eng::PointerEvent&) override { NajaliZayca(); }
    // Fires animTrigers[tekAnim], then moves tekAnim on, back to 0 after the last.
    void NajaliZayca();
};
