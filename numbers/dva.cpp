/*
 * Runs the hole's doors as one timed routine behind a busy flag, while messages move the squirrel
 * and its paw between two drawing depths. The acorn counting only receives its places and its pig
 * here.
 */
#include "numbers/dva.h"

#include "platform/render.h"

using namespace eng;

void DvaController::Awake() {
    mesta = {ten1, ten2};
    geroyAnim = svinyaAnim;
}

dva_dirka::dva_dirka() {
    answerPointer(kPointerClick);
    OnMessage("PokazivaemBelku", [this] { PokazivaemBelku(); });
    OnMessage("SkrivaemBelku", [this] { SkrivaemBelku(); });
}

void dva_dirka::Start() {
    anim = GetComponent<Animator>();
    aus = GetComponent<AudioSource>();
}

void dva_dirka::NajaliDirku() {
    if (ujeNajali) return;
    // Raised before the routine starts, so taps during its 3 + 1 + 1 = 5 s are dropped; the
    // routine clears it as its last step.
    ujeNajali = true;
    StartCoroutine(OtkrivaemDveri());
}

Routine dva_dirka::OtkrivaemDveri() {
    if (aus) aus->Play();
    if (anim) anim->SetTrigger("on");
    co_await Wait(3);
    if (anim) anim->SetTrigger("off");
    co_await Wait(1);
    if (aus) aus->Play();
    co_await Wait(1);
    ujeNajali = false;
}

void dva_dirka::PokazivaemBelku() {
    if (belka) belka->sortingOrder = 0;
    if (ruka) ruka->sortingOrder = 1;
}

void dva_dirka::SkrivaemBelku() {
    if (belka) belka->sortingOrder = -3;
    if (ruka) ruka->sortingOrder = -2;
}
