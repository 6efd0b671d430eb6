// The borscht game: for each kind of vegetable in turn the game says how many of it to put
// into the pot and shows that many dark outlines; the child drags the vegetables of the kind,
// one at a time, from the plate into the pot. Each one is counted aloud and fills an outline
// with colour. After the last kind: fireworks, the hare dances, a plate of borscht, "vkusno".
//
// The controller is itself the pot's drop target (its object carries the pot's collider).
#pragma once

#include <vector>

#include "kit/draggable.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/object.h"
#include "platform/particles.h"
#include "platform/ref.h"

// One kind's round, filled in the scene.
struct Ovosh {
    int minKolichestvo = 1;  // the smallest count asked, 1 to the number of outlines
    TipOvosha tipOvosha = TipOvosha::Kapusta;
    std::vector<eng::Transform*> massivteney;  // the outlines, dark in the scene; their number is the largest count
    std::vector<eng::Object*> ovoshiNaTarelke;  // entry 0 visible on the plate, the others hidden until their turn
};

class BorshController : public eng::Component {
public:
    // Scene data.
    eng::Ref<eng::ParticleSystem> salyut;
    eng::Ref<eng::Animator> zayacAnim;  // triggers "on" and "tanec"
    eng::Ref<eng::Transform> nadKastrPos;
    eng::Ref<eng::Transform> podKastrPos;
    eng::Ref<eng::Object> borshVTarelke;
    eng::ClipPtr odnuClip;  // "one" in the feminine accusative
    eng::ClipPtr dveClip;   // "two" in the feminine
    eng::ClipPtr magicClip;
    eng::ClipPtr yeeClip;
    std::vector<Ovosh> massivOvoshey;  // shuffled when the game starts

    // State.
    eng::AudioSource* aus = nullptr;
    int tekOvoshIndex = 0;
    int kolichestvoOvosha = 0;
    bool igraNachalas = false;  // the pot takes vegetables
    int ujePostavili = 0;
    bool bilStart = false;

    BorshController() { answerPointer(eng::kDrop); }
    void Start() override;
    void Update() override;
    void OnDrop(const eng::PointerEvent& e) override;

    eng::Routine NoviOvosh();
    eng::Routine PostaviliOvosh(borsh_ovosh* ovosh);
    // The clip that says `cifra` for the kind: in Russian "odnu"/"dve" for the feminine kinds,
    // else the spoken number.
    eng::ClipPtr GetCifruClip(int cifra, int tipOvosha);

    // The kind being asked now, or null once every kind is done.
    const Ovosh* tekOvosh() const;

    static constexpr float kVremyaNadKastryulei = 0.2f;
    static constexpr float kVremyaVKastryulyu = 0.3f;
    static constexpr int kPoryadokVKastryule = 5;

private:
    // Sets `aus`'s own clip and starts it; returns how long it plays.
    float say(const eng::ClipPtr& clip);
};
