// The more-or-less game: two groups of pictures side by side, never of the same size, on one
// of several backgrounds. A text and a voice ask where there are more, then where there are
// fewer, in turn; the child taps a group. The tapped group's count is spoken; a right choice
// is praised and lights a star, and the next question comes on the next background. After the
// last star balloons rise until the child leaves.
#pragma once

#include <functional>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/render.h"

class BolsheController : public eng::Component {
public:
    static constexpr int kSlots = 10;  // picture places of each side on each background

    // Scene data.
    std::vector<eng::Ref<eng::Object>> massivFonov;    // backgrounds, one active at a time
    std::vector<eng::Ref<eng::Object>> massivPoleIgr;  // play fields, one per background
    std::vector<eng::Ref<eng::Object>> levKartinki;    // 10 per background: b owns 10 b .. 10 b + 9
    std::vector<eng::Ref<eng::Object>> pravKartinki;
    std::vector<eng::SpritePtr> moreSprite;    // picture kinds of background 0 (sea), at least 2
    std::vector<eng::SpritePtr> derevoSprite;  // background 1 (tree)
    std::vector<eng::SpritePtr> poleSprite;    // background 2 and on (field)
    eng::Ref<eng::TextLabel> infText;          // the question
    std::vector<eng::Transform*> zvezdochki;   // the stars, one per question to win
    eng::ClipPtr magicClip;
    eng::ClipPtr yeeClip;
    eng::Prefab sharik;                        // the balloon template
    // Where picture i of a group of n stands about its group's middle; empty: where the scene
    // put it.
    std::function<eng::Vec2(int i, int n)> mesto;
    std::vector<std::string> pravilnieClipi;
    std::vector<std::string> nePravilnieClipi;

    // Game state.
    int tekFon = -1;
    int levCifra = 0;
    int pravCifra = 0;
    bool GdeBolshe = false;  // true while the question asks for the larger group
    eng::AudioSource* aus = nullptr;
    bool ujeNajali = true;   // choices shut out until the first question stands
    int schetchik = 0;
    float shirina = 0;

    BolsheController();

    void Start() override;
    void Update() override;

    eng::Routine NovayaIgra();
    void UstanovitPravuyCifru();
    void NajaliNaLev(eng::Transform* Lev);
    void NajaliNaPrav(eng::Transform* Prav);
    eng::Routine ObrabotatNajatieLev(eng::Transform* Lev);
    eng::Routine ObrabotatNajatiePrav(eng::Transform* Prav);
    // A tap on the question (its speaker): the question not yet answered is asked again, its
    // voice and a swell of its text; the pictures stay. Dropped while the question is still
    // being spoken (so it never talks over itself), while a choice is judged and once the
    // game is won.
    void NajaliNaText();
    eng::Routine PokazatShariki();

    // Whether a choice is being judged.
    bool sudit() const { return sudit_; }
    // The sprite set of background `fon`.
    std::vector<eng::SpritePtr>& NaborSpritov(int fon);

private:
    eng::Routine ObrabotatNajatie(eng::Transform* group, int tapped, int other);
    void Najali(eng::Transform* group, bool lev);

    std::uint64_t igra_ = 0;  // the running question set-up
    bool sudit_ = false;
    double golosDo_ = 0;      // when the question's voice ends
};
