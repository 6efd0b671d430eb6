// Number scene four: four flying insects are tapped, and each flies onto one of four notes,
// which turns black and sounds its own note; a frog on a lily pad watches and celebrates, and
// kicks a mosquito that pesters it. The scene is left through the rate check.
#pragma once

#include <string>
#include <vector>

#include "app/okoshko_ocenit.h"
#include "numbers/uroven_ocenka.h"
#include "numbers/uroven_schet.h"
#include "platform/animator.h"
#include "platform/ref.h"

// The insects' counting (PlanChetire): the k-th tapped insect goes to note k, which turns
// black and plays magicClips[k]; at four the finale, the frog's "ura" and the notes pulsing.
class ChetireController : public SchetController {
public:
    eng::Ref<eng::Animator> lyagAnim;                     // scene data: the frog
    std::vector<eng::Ref<eng::Object>> massivNot;        // the four notes, in counting order
    std::vector<eng::Ref<eng::Animator>> massivKomarov;  // the flying insects' animators
    RateWindow* okoshkoOcenit = nullptr;        // the rate window

    ChetireController() { plan = PlanChetire(); }
    // When created: the notes are the places, the frog gets the finale's trigger, and insect i
    // starts its flight 0.5·i s into its clip, so the insects fly out of step.
    void Awake() override;

    // A tap on an insect. The scene keeps a counted insect from being tapped again.
    bool NajaliMuxu(eng::Object* muxa) { return Najali(muxa); }
    int ujePostavili() const { return schet(); }

    // The exit buttons and the back key: the rate check of "kolichestvoLyagushek".
    void OpenScene(const std::string& sceneName);
    // The rate window's rate button.
    void NajaliOcenit();

    static constexpr float kOffsetShag = 0.5f;  // seconds between the insects' flights

private:
    ProverkaOcenki ocenka_{kOcenkaLyagushek};
};

// The frog's side play with one mosquito. The frog's kick (an event of its clip) calls
// PodjopnikKomaru; the mosquito's flight away (an event of its clip) calls KomarUletel.
class Chetiri_Lyagushka : public eng::Component {
public:
    eng::Ref<eng::Animator> komarAnim;  // scene data: the mosquito's animator
    eng::AudioSource* aus = nullptr;    // its own (the croak), taken when first updated
    bool komarUletel = false;           // the mosquito has flown away, for good

    Chetiri_Lyagushka();
    void Start() override;
    // "povorot" on the mosquito's animator unless it has flown away; the frog's own clip always.
    void PodjopnikKomaru();
    void KomarUletel() { komarUletel = true; }
};
