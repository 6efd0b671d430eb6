// The reacting characters of the number scenes (kit/reacting.h): a tap plays the character's
// animation and sound once, and it ignores taps until it is armed again by name.
//
//   scene  class          on a tap                                   armed again by
//   two    dva_svinya     "on"; one-shot of svinClip                  "MojnoNajat" from its clip
//   three  Tri_Vorona     "on"; its own clip                          "MojnoNajat" from its clip
//   three  Tri_Oblako     pulse 0.9; thunder; its own clip (rain);    "FinishDojd" 8 s later
//                         the rain particles
//   five   Pyat_Lisa      "on"; its own clip 2 s later                "MojnoNajat" from its clip
//   seven  Sem_Babochka   its own clip; "on"; re-armed after the      "MojnoNajat", then "off"
//                         clip's length
//   seven  Sem_Ej         "schitaet"; its own clip; deaf at first,    "MojnoNajat" from its clip,
//                         "govorit" 8 s after its first update        which stops its clip
//   eight  Vosem_Enot     "dush"                                      "MojnoNajat" from its clip
//   eight  Vosem_Ptichki  "on"; its own clip; re-armed after the      "MojnoNajat"
//                         clip's length
#pragma once

#include "kit/reacting.h"
#include "platform/particles.h"
#include "platform/ref.h"
#include "platform/render.h"

// The pig of scene two. Its dance (the finale's "yee") calls NachatTanec, which starts its
// own clip (the dance music), and ChangeSortOrder, which brings the leg `lnoga` to order 1.
class dva_svinya : public ReactingCharacter {
public:
    eng::Ref<eng::SpriteRenderer> lnoga;
    eng::ClipPtr svinClip;
    dva_svinya();
    void NajaliSvinyu() { Najali(); }
    void NachatTanec();
    void ChangeSortOrder();

protected:
    void OnReact() override;
};

class Tri_Vorona : public ReactingCharacter {};

class Tri_Oblako : public ReactingCharacter {
public:
    eng::ClipPtr gromClip;
    eng::Ref<eng::ParticleSystem> psDojd;
    static constexpr float kDojd = 8;  // seconds of rain
    Tri_Oblako();
    void FinishDojd();

protected:
    void OnReact() override;
};

class Pyat_Lisa : public ReactingCharacter {
public:
    Pyat_Lisa() { soundDelay = 2; }
};

class Sem_Babochka : public ReactingCharacter {
public:
    Sem_Babochka() { rearmAfterClip = true; }
    void MojnoNajat() override;
};

class Sem_Ej : public ReactingCharacter {
public:
    Sem_Ej();
    void Start() override;
    void EjGovorit();
    void MojnoNajat() override;
};

class Vosem_Enot : public ReactingCharacter {
public:
    eng::Ref<eng::ParticleSystem> dush;  // the shower
    Vosem_Enot();
    void NajaliEnota() { Najali(); }
    void VklyuchitDush();   // the shower and the raccoon's clip start
    void OtklyuchitDush();  // the shower stops
};

class Vosem_Ptichki : public ReactingCharacter {
public:
    Vosem_Ptichki() { rearmAfterClip = true; }
    void NajaliPtichek() { Najali(); }
};
