// The how-many game: a number of identical pictures drops in, a voice asks how many there
// are, and the child taps the answer button with that number. Every right answer lights a
// star; after the last one balloons rise until the child leaves.
#pragma once

#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/object.h"
#include "platform/render.h"

class Skolko_Otvet;

class SkolkoController : public eng::Component {
public:
    // Scene data.
    std::vector<eng::SpritePtr> massivSpritov;    // picture kinds, at least 10
    std::vector<eng::Object*> massivKartinok;     // picture slots with sprite renderers, at least 10
    std::vector<Skolko_Otvet*> massivOtvetov;     // answer buttons, 1 to 10
    std::vector<eng::Color> massivCvetov;         // plate colours, at least one per button
    std::vector<std::string> pravilnieClipi;
    std::vector<std::string> nePravilnieClipi;
    std::vector<eng::Transform*> zvezdochki;      // the stars, one per question to win
    eng::ClipPtr magicClip;
    eng::ClipPtr yeeClip;
    eng::Prefab sharik;                           // the balloon template

    // Game state.
    int tekIndex = -1;
    std::vector<int> massivCifr;                  // the counts to ask, 1 to 10 shuffled
    std::vector<int> massivCifr2;                 // the pool of answer numbers
    eng::Vec2 kartinkaSartPos{0, 7};              // where pictures wait, above the view
    bool ujeNajali = true;                        // taps shut out until the first question stands
    eng::AudioSource* aus = nullptr;
    int schetchik = 0;
    float shirina = 0;

    static constexpr float pos1Y = 1.5f;
    static constexpr float pos2Y = -0.8f;
    static constexpr float posCentrY = 0.5f;
    static constexpr float rastoanieX = 2.6f;

    SkolkoController();

    void Start() override;
    void Update() override;

    eng::Routine NovayaIgra();
    void NajliNaCifru(Skolko_Otvet* so);
    eng::Routine ObrabotatNajatie(Skolko_Otvet* so);
    eng::Routine PokazatShariki();

    // The current count (massivCifr[tekIndex]); 0 before the first question.
    int tekCount() const;
    // Where picture i of a question with `count` pictures stands (local to the slots' parent).
    static eng::Vec3 KartinkaPos(int count, int i);
    static float StartX(int count);

private:
    void NaznachitOtvety(int count);
};
