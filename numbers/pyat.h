// Number scene five: five chicks jump onto their shadows beside the hen, while a fox peeks
// out of the bushes; the next button opens scene six at any time.
#pragma once

#include <vector>

#include "numbers/uroven_personaji.h"
#include "numbers/uroven_schet.h"
#include "platform/animator.h"
#include "platform/ref.h"
#include "platform/render.h"

// The chicks' counting (PlanPyat): the n-th tapped chick jumps under shadow n-1 and stands
// there, the shadow's own picture off; at five the fox's "jal", the finale and the shadows
// pulsing with their chicks.
class PyatController : public SchetController {
public:
    std::vector<eng::Ref<eng::Object>> massivTeney;  // scene data: the five shadows, in counting order
    eng::ClipPtr magic;                              // the landing sound
    eng::Ref<eng::Animator> lisaAnim;                // the fox

    PyatController() { plan = PlanPyat(); }
    void Awake() override;

    // A tap on a chick. The scene keeps a counted chick from being tapped again.
    bool NajaliNaCiplenka(eng::Object* ciplenok) { return Najali(ciplenok); }
    int tekIndex() const { return schet(); }

    // Raises the sprite's sorting order by 50.
    void DobavitSortOrder(eng::SpriteRenderer* sprite);
    // The next button: loads scene "6" (a plain load), whether or not the chicks are counted.
    void NextButtonClick();
};
