// Colour-by-number with brushes: one picture of regions on screen at a time, a row of
// numbered brushes below it. A tapped brush rises and says its number; a touched region of
// that number takes its colour (RaskrasMenya). When every region of a picture is coloured,
// applause and a salute. Next and back slide between the pictures in a ring; clear wipes the
// picture on screen. The pictures keep their colours while the scene lives.
#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/object.h"
#include "platform/particles.h"
#include "platform/ref.h"

// One picture of the ring.
struct Kartinka {
    int kolichestvoObektov = 0;    // the touches that colour it completely (links not counted)
    int kolichestvoRaskrashen = 0; // the colourings so far
    eng::Ref<eng::Object> kartinka;
};

class KistiController : public eng::Component {
public:
    // The live controller, through which the regions reach it. Taken by the first controller
    // made while none lives; empty once that one is gone.
    static eng::Ref<KistiController> instance;

    // Scene data.
    std::vector<eng::Ref<eng::Transform>> massivKistey;  // the brushes by number ([0] unused)
    std::vector<Kartinka> massivKartinok;                // picture 0 active at x 0, the rest inactive
    eng::ClipPtr aplodismenti;
    eng::ClipPtr raskrashen;                             // for every region coloured
    eng::ClipPtr btnClick;
    eng::Ref<eng::ParticleSystem> psSalyut;              // optional; its child systems play with it

    // State.
    int tekCifra = -1;   // the current brush's number; -1: none
    int tekKartinka = 0;
    int predKartinka = 0;
    eng::Ref<eng::Transform> predVibranKist;  // the raised brush
    bool isMoving = false;

    // Taken when first updated.
    eng::Ref<eng::AudioSource> aus;
    eng::Ref<eng::Camera> cam;
    float shirina = 0;   // the view's width in world units (followed every frame)
    int kolichestvoKartinok = 0;

    // How far a brush rises and how long its moves, the slides and the colour tweens take.
    static constexpr float kKistVverh = 0.3f;
    static constexpr float kKistVremya = 0.3f;
    static constexpr float kSlideVremya = 0.5f;
    static constexpr float kZaEkranom = 3;  // a picture waits this far beyond the view's edge

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void NajaliKist(int indexKisti);
    void NextButtonClick();
    void BackButtonClick();
    void ObnovitClick();
    void ProveritFinish();
    void NextMoveLevel();

    // Whether `o` belongs to the picture on screen (the one sliding out does not).
    bool NaTekKartinke(const eng::Object& o) const;

private:
    eng::Transform* kist(int n) const;
    void OpustitKist(bool srazu);   // lowers the raised brush: over the brush time, or at once
    void Slide(int shag);           // +1 next, -1 back
    void ZamerShiriny();
};
