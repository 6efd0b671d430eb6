// Number scene eight: eight apples fly from the tree into a basket whose number shows how many
// are in; a raccoon takes a shower, birds sing, and cherries fall when the child knocks them.
#pragma once

#include "numbers/uroven_personaji.h"
#include "numbers/uroven_schet.h"
#include "platform/physics.h"

// The apples' counting (PlanVosem): each tapped apple goes to `movePos1` over the basket, then
// down onto its own place in the heap in it (`massivMest`, in the order they fill), where it
// stays in sight; the count so far is written in `cifratext`; after the eighth, the finale
// and the raccoon's "ura".
class VosemController : public SchetController {
public:
    eng::Ref<eng::Animator> enotAnim;      // scene data
    eng::Ref<eng::TextLabel> cifratext;
    eng::Ref<eng::Object> movePos1;
    std::vector<eng::Object*> massivMest;

    VosemController() { plan = PlanVosem(); }
    void Awake() override;
    bool NajaliYabloko(eng::Object* yabloko) { return Najali(yabloko); }
    int naydenoYablok() const { return schet(); }
};

// The cherries' trigger area: a collider tagged "Vishnya" (a cherry) entering it falls loose,
// keeping its place on screen, and sets the birds off (they ignore it while busy). Anything
// else that enters is ignored.
class Vosem_Vishnya : public eng::Component {
public:
    eng::Ref<Vosem_Ptichki> ptichki;  // scene data
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

// What knocks the cherries: the trigger area rides under the child's finger while it is down
// (and a moment after it lifts, so the shortest tap still reaches the physics), and waits far
// out of the picture otherwise.
class Vosem_Palec : public eng::Component {
public:
    static constexpr float kPosle = 0.1f;  // seconds it stays after the finger lifts
    void Start() override;
    void Update() override;

private:
    void park();
    double lastDown_ = -1;
};
