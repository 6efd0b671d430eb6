/*
 * Adds to the shared tap reaction of ReactingCharacter what is particular to some characters.
 * Constructors set the animator trigger and sound mode and register handlers under a name, and the
 * delayed calls made with Invoke use those same names. A reaction starts clips or particles, and a
 * later handler stops them or arms the character again.
 */
#include "numbers/uroven_personaji.h"

#include "numbers/uroven.h"

using namespace eng;

dva_svinya::dva_svinya() {
    sound = TapSound::OneShot;
    OnMessage("NachatTanec", [this] { NachatTanec(); });
    OnMessage("ChangeSortOrder", [this] { ChangeSortOrder(); });
}

void dva_svinya::OnReact() {
    // Set at each reaction, before the base runs, so a svinClip assigned after construction is in
    // place.
    oneShot = svinClip;
    ReactingCharacter::OnReact();
}

void dva_svinya::NachatTanec() {
    if (aus) aus->Play();
}

void dva_svinya::ChangeSortOrder() {
    if (lnoga) lnoga->sortingOrder = 1;
}

Tri_Oblako::Tri_Oblako() {
    trigger = "";
    OnMessage("FinishDojd", [this] { FinishDojd(); });
}

void Tri_Oblako::OnReact() {
    // The base reaction is not called here: pulse, trigger, thunder and rain are all started by
    // hand.
    Pulse(transform(), 0.9f, 0.3f);
    if (anim && !trigger.empty()) anim->SetTrigger(trigger);
    if (aus) {
        if (gromClip) aus->PlayOneShot(gromClip);
        aus->Play();
    }
    if (psDojd) psDojd->Play();
    Invoke("FinishDojd", kDojd);
}

void Tri_Oblako::FinishDojd() {
    if (aus) aus->Stop();
    if (psDojd) psDojd->Stop();
    MojnoNajat();
}

void Sem_Babochka::MojnoNajat() {
    ReactingCharacter::MojnoNajat();
    if (anim) anim->SetTrigger("off");
}

Sem_Ej::Sem_Ej() {
    ujeNajali = true;
    trigger = "schitaet";
    OnMessage("EjGovorit", [this] { EjGovorit(); });
}

void Sem_Ej::Start() {
    ReactingCharacter::Start();
    Invoke("EjGovorit", 8);
}

void Sem_Ej::EjGovorit() {
    if (anim) anim->SetTrigger("govorit");
}

void Sem_Ej::MojnoNajat() {
    ReactingCharacter::MojnoNajat();
    if (aus) aus->Stop();
}

Vosem_Enot::Vosem_Enot() {
    trigger = "dush";
    sound = TapSound::None;
    OnMessage("VklyuchitDush", [this] { VklyuchitDush(); });
    OnMessage("OtklyuchitDush", [this] { OtklyuchitDush(); });
}

void Vosem_Enot::VklyuchitDush() {
    if (dush) dush->Play();
    if (aus) aus->Play();
}

void Vosem_Enot::OtklyuchitDush() {
    if (dush) dush->Stop();
    if (aus) aus->Stop();
}
