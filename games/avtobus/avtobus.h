// The bus game: a bus with six numbered windows drives in; the child seats each of six
// animals at the window with its number; then praise, a star, and the bus drives off. After
// the last star balloons rise.
#pragma once

#include <string>
#include <vector>

#include "kit/draggable.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/render.h"

class Avtobus_Okno;

class AutobusController : public eng::Component {
public:
    static constexpr int KolichestvoJivotnix = 6;

    // Scene data.
    std::vector<eng::SpritePtr> massivSpritov;  // entry N - 1: the animal of number N (10)
    std::vector<eng::Color> massivCvetov;       // entry N - 1: the circle colour of N (10)
    eng::ClipPtr popClip;
    std::vector<std::string> pravilnieClipi;
    eng::Ref<eng::Transform> autobus;
    std::vector<Autobus_Jivotnoe*> massivJivotnix;  // shuffled every round
    std::vector<Avtobus_Okno*> massivOkon;
    std::vector<eng::TextLabel*> massivTextovCifr;  // entry j: window j's label
    std::vector<eng::SpriteRenderer*> massivKrugov; // entry j: window j's circle
    std::vector<eng::Vec3> massivOffset;            // entry N - 1: the seat of number N (10)
    eng::Ref<eng::AudioSource> busAus;
    eng::Ref<eng::Animator> avtobusAnim;
    std::vector<eng::Transform*> zvezdochki;
    eng::ClipPtr magicClip;
    eng::ClipPtr yeeClip;
    eng::Prefab sharik;

    // State.
    std::vector<int> massivCifr;  // 1..10, shuffled every round; entry j: window j's number
    std::vector<eng::Transform*> massivTransformJivotnix;  // the animals in the scene's order
    eng::AudioSource* aus = nullptr;
    int pravOtvetov = 0;
    eng::Vec2 avtobusStartPos{0, 1.88f};
    eng::Ref<eng::Camera> cam;
    int schetchik = 0;
    float shirina = 0;

    AutobusController();
    void Start() override;
    void Update() override;

    eng::Routine NovayaIgra();
    void ProveritFinish(int oknoIndex);
    eng::Routine ZakanchivaemUroven();
    eng::Routine PokazatShariki();
    void NajaliAvtobus();

    // Times of a round.
    static constexpr float kVremyaPriezda = 3.f;     // the drive in and out
    static constexpr float kJdatPriezda = 3.5f;      // from the round's start to the stop
    static constexpr float kVremyaPoyavleniya = 0.4f;  // one animal pops up
    static constexpr float kNaklon = 15.f;           // degrees the bus is turned at either end

private:
    float halfView() const;
};

// A bus window: a drop target that takes the animal carrying its number.
class Avtobus_Okno : public eng::Component {
public:
    eng::Ref<AutobusController> AC;
    int tecCifra = 0;
    int oknoIndex = 0;
    bool droped = false;

    Avtobus_Okno() { answerPointer(eng::kDrop); }
    void OnDrop(const eng::PointerEvent& e) override;

    static constexpr float kVremyaPosadki = 0.2f;
    static constexpr float kMasshtabPosadki = 0.9f;
};
