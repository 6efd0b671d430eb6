// Number scene two: two acorns fly onto their places under an oak, the pig dances at the end,
// and a squirrel peeks out of a hole with doors.
#pragma once

#include "numbers/uroven_personaji.h"
#include "numbers/uroven_schet.h"

// The acorns' counting (PlanDva): the first tapped goes to `ten1`, the second to `ten2`; after
// the second, the finale and the pig's "yee".
class DvaController : public SchetController {
public:
    eng::Ref<eng::Object> ten1;  // scene data: the two places
    eng::Ref<eng::Object> ten2;
    eng::Ref<eng::Animator> svinyaAnim;

    DvaController() { plan = PlanDva(); }
    void Awake() override;
    // A tap on an acorn. The scene keeps a counted acorn from being tapped again.
    bool NajaliNaJelud(eng::Object* jelud) { return Najali(jelud); }
    int postavlenoJelud() const { return schet(); }
};

// The hole in the oak: a tap opens its doors on the squirrel for a while.
class dva_dirka : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> belka;  // scene data: the squirrel and its paw
    eng::Ref<eng::SpriteRenderer> ruka;
    eng::Animator* anim = nullptr;         // its own, taken when first updated
    eng::AudioSource* aus = nullptr;       // its own (the doors' creak), taken when first updated
    bool ujeNajali = false;

    dva_dirka();
    void Start() override;
    void OnPointerClick(const eng::PointerEvent&) override { NajaliDirku(); }
    // Unless the doors are busy: creak, "on"; 3 s later "off"; 1 s later the creak again;
    // 1 s later ready again.
    void NajaliDirku();
    void PokazivaemBelku();  // the squirrel to order 0, its paw to 1: in front of the trunk
    void SkrivaemBelku();    // -3 and -2: behind it

private:
    eng::Routine OtkrivaemDveri();
};
