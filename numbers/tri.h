// Number scene three: three cabbages are dragged onto three spots of a vegetable bed while a
// goat watches; a scarecrow sends its crow off, and a cloud rains.
#pragma once

#include "kit/draggable.h"
#include "numbers/uroven_personaji.h"
#include "numbers/uroven_schet.h"

// Counts the cabbages the spots take (PlanTri): the number at once; at three the goat's
// "ura", the finale 1 s later and the cabbages pulsing.
class TriController : public SchetController {
public:
    eng::Ref<eng::Animator> kozaAnim;         // scene data
    std::vector<eng::Object*> massivKapust;   // the three cabbages, in order

    TriController() { plan = PlanTri(); }
    void Awake() override;
    void ProveritFinish() { Poschitat(); }
    int kolPostavili() const { return schet(); }
};

// A spot of the bed: takes the first cabbage dropped on it.
class Tri_Ten : public eng::Component {
public:
    bool droped = false;
    eng::Ref<TriController> triCon;  // scene data

    Tri_Ten() { answerPointer(eng::kDrop); }
    void OnDrop(const eng::PointerEvent& e) override;
};

// The scarecrow: a tap wakes it once; its animation sends the crow off (ZapustitVoronu).
class Tri_Chuchelo : public eng::Component {
public:
    eng::Ref<eng::Object> vorona;      // scene data: the crow
    eng::ClipPtr voronaUletaet;        // the wings as the crow flies off
    eng::ClipPtr karkar;               // its caw
    eng::AudioSource* aus = nullptr;   // its own, taken when created

    Tri_Chuchelo();
    void Awake() override;
    void OnPointerClick(const eng::PointerEvent&) override { Najali(); }
    // Its box collider off (once a visit), its animator on, its own clip.
    void Najali();
    // The crow's animator on; the caw and the wings at once.
    void ZapustitVoronu();
};
