// The feeding game: an animal on its own background and three foods, one that it eats and two
// that it does not. A tap on the food it eats, or on the animal itself, brings the next
// animal. No score and no end: the animals come round in one shuffled order until the child
// leaves.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/render.h"

class EdaController : public eng::Component {
public:
    // A background, as the pieces its picture is painted in (see art::tiled).
    using Fon = std::vector<eng::SpritePtr>;

    struct Jivotnie {
        eng::SpritePtr jivotnoe;                     // the animal
        std::vector<eng::SpritePtr> massivChtoEst;   // foods it eats, at least one
        std::vector<eng::SpritePtr> massivChtoNeEst; // foods it does not eat, at least two
        int fonIndex = 0;                            // its background in massivFonov
    };

    // Scene data.
    std::vector<eng::Ref<eng::SpriteRenderer>> fonSpriteRenderer;  // the background's pieces
    std::vector<eng::Ref<eng::Object>> edaObject;  // the three food slots; entry 0 holds the eaten food
    eng::Ref<eng::Object> jivotnoeObject;
    std::vector<Fon> massivFonov;
    std::vector<Jivotnie> massivJivotnix;          // shuffled once when the game starts

    // Game state.
    int tekJivotnoe = -1;
    eng::AudioSource* aus = nullptr;               // its clip is the pop
    std::vector<eng::Ref<eng::Object>> edaObject2; // the food slots in the scene's order

    void Start() override;

    // The next animal. Starting it ends one still setting up, so only one runs at a time.
    eng::Routine NovayaIgra();
    // A tap on a food slot: the eaten food brings the next animal; another food only wobbles,
    // silently.
    void NajaliNaEdu(eng::Object* najatayaEda);
    void NajaliNaJivotnoe();

    static constexpr float kKachanie = 0.45f;  // how long a food not eaten wobbles

private:
    void Dalshe();
    std::uint64_t igra_ = 0;
};
