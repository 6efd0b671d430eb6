// The pens game: four pens in a row numbered with four consecutive numbers; four animals pop
// up, each with one of the numbers, and the child drags every animal into the pen with its
// number. A filled pen's circle takes its number's colour and pulses, and the number is
// spoken. When all four are in: praise, a star, the animals shrink away and a new row of
// numbers begins. After the last star balloons rise.
#pragma once

#include <string>
#include <vector>

#include "kit/draggable.h"
#include "platform/audio.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/render.h"

class Rastav_Pen;

class RastavController : public eng::Component {
public:
    static constexpr int KolichestvoPnov = 4;

    // Scene data.
    std::vector<eng::SpritePtr> massivSpritov;     // entry N - 1: the animal of number N (10)
    std::vector<Rastav_Jivotnoe*> massivJivotnix;  // shuffled every round
    std::vector<eng::Color> massivCvetov;          // entry N - 1: the colour of N (10)
    std::vector<eng::TextLabel*> massivTextovCifr; // entry j: pen j's label
    std::vector<eng::SpriteRenderer*> massivKrugov; // entry j: pen j's circle
    std::vector<Rastav_Pen*> massivPnov;           // in the order of their numbers
    std::vector<std::string> pravilnieClipi;
    eng::ClipPtr popClip;
    std::vector<eng::Transform*> zvezdochki;
    eng::ClipPtr magicClip;
    eng::ClipPtr yeeClip;
    eng::Prefab sharik;

    // State.
    int nachCifra = -1;            // index into massivCifr of this round's first number
    std::vector<int> massivCifr;   // the first numbers 1..7, shuffled at each pass through them
    std::vector<eng::Transform*> massivJivotnix2;  // the animals in the scene's order
    int pravOtvetov = 0;
    eng::AudioSource* aus = nullptr;
    int schetchik = 0;
    float shirina = 0;

    RastavController();
    void Start() override;
    void Update() override;

    eng::Routine NovayaIgra();
    void ProveritFinish(int penIndex);
    eng::Routine ZakanchivaemUroven();
    eng::Routine PokazatShariki();

    // This round's first number S: pen j shows S + j (0 before the first round).
    int firstNumber() const;

    static constexpr float kJdatPoyavleniya = 0.5f;  // before each animal pops up
    static constexpr float kVremyaPoyavleniya = 0.5f;
    static constexpr float kVremyaPulsa = 0.5f;      // the circle grows, then shrinks back
    static constexpr float kMasshtabPulsa = 1.2f;

private:
    void pulse(int penIndex, int number);
};

// A pen: a drop target that takes the animal carrying its number, once a round.
class Rastav_Pen : public eng::Component {
public:
    eng::Ref<RastavController> RC;
    int tecCifra = 0;
    int penIndex = 0;
    bool droped = false;

    Rastav_Pen() { answerPointer(eng::kDrop); }
    void OnDrop(const eng::PointerEvent& e) override;

    static constexpr float kVremyaVxoda = 0.2f;
    static inline const eng::Vec3 kMestoJivotnogo{0, 0.5f, 0};  // from the pen's origin
};
