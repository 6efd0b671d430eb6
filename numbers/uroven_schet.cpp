#include "numbers/uroven_schet.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/ref.h"

using namespace eng;

namespace {

bool usesPlaces(const SchetPlan& p) {
    if (p.roditel != SchetPlan::Roditel::Net || p.rostMesta > 0 || p.mestoChernoe || p.spriteMestaOff) return true;
    if (p.final.pulsiruyut == SchetPlan::Final::Chto::Mesta || p.final.pulsiruyut == SchetPlan::Final::Chto::RoditeliMest)
        return true;
    for (const Perelet& leg : p.polet)
        if (leg.kuda != Perelet::Kuda::Tochka) return true;
    return false;
}

Vec3 scaled(Vec3 present, float scale, bool relative, bool xyOnly) {
    Vec3 s = relative ? present * scale : Vec3{scale, scale, scale};
    if (xyOnly) s.z = present.z;
    return s;
}

void startPulse(Transform& t, const Pulsaciya& p, float delay = 0) {
    if (p.scale <= 0) return;
    Pulse(t, scaled(t.localScale(), p.scale, p.relative, p.xyOnly), p.time, delay, p.ease);
}

}  // namespace

void SetObjects(std::vector<Ref<Object>>& list, const std::vector<Object*>& objects) {
    list.assign(objects.begin(), objects.end());
}

void SwitchColliders(Object& o, bool on) {
    for (Collider2D* c : o.GetComponentsInChildren<Collider2D>(true)) c->setEnabled(on);
}

int SchetController::places() const {
    int limit = plan.N;
    if (usesPlaces(plan)) limit = std::min(limit, int(mesta.size()));
    if (plan.poOdnomu) limit = std::min(limit, int(veschi.size()));
    return limit;
}

bool SchetController::Najali(Object* thing) {
    if (!thing) return false;
    if (std::find(counted_.begin(), counted_.end(), thing->id()) != counted_.end()) return false;
    if (plan.poOdnomu && (inFlight_ || schet_ >= int(veschi.size()) || veschi[size_t(schet_)] != thing)) return false;
    if (zapuscheno_ >= places()) return false;
    if (plan.polet.empty() && !plan.poOdnomu) {
        if (!Poschitat()) return false;
        counted_.push_back(thing->id());
        return true;
    }
    counted_.push_back(thing->id());
    ++zapuscheno_;
    if (plan.poOdnomu) inFlight_ = true;
    StartCoroutine(ObrabotatNajatie(thing));
    return true;
}

bool SchetController::NajaliTekuschiy() {
    if (schet_ < 0 || schet_ >= int(veschi.size())) return false;
    return Najali(veschi[size_t(schet_)].get());
}

bool SchetController::Poschitat() {
    if (zapuscheno_ >= places()) return false;
    ++zapuscheno_;
    int n = ++schet_;
    PlayPhrase(plan.cifra + std::to_string(n));
    if (n == plan.N) StartCoroutine(Final());
    return true;
}

void SchetController::PokazatPervuyu() {
    for (size_t i = 0; i < veschi.size(); ++i)
        if (Object* o = veschi[i].get()) o->SetActive(i == 0);
}

Object* SchetController::tochka(int i) const {
    return i >= 0 && i < int(tochki.size()) ? tochki[size_t(i)].get() : nullptr;
}

Vec3 SchetController::target(Object* place, const Perelet& leg) const {
    if (leg.kuda == Perelet::Kuda::Tochka) place = tochka(leg.tochka);
    return place ? place->transform().position() : Vec3{};
}

Routine SchetController::PoletVeschi(Ref<Object> vesch, Ref<Object> mesto, const Perelet& leg) {
    Object* thing = vesch.get();
    if (!thing) co_return;
    Transform& t = thing->transform();
    if (leg.poryadok >= 0) SetSortingOrder(*thing, leg.poryadok);
    bool haveTarget = (leg.kuda == Perelet::Kuda::Tochka ? tochka(leg.tochka) : mesto.get()) != nullptr;
    if (leg.kuda == Perelet::Kuda::LokalnoVMeste)
        DOLocalMove(t, {leg.lokalno.x, leg.lokalno.y, 0}, leg.time).SetEase(leg.ease);
    else if (haveTarget)
        DOMove(t, target(mesto.get(), leg), leg.time).SetEase(leg.ease);
    if (leg.scale > 0) DOScale(t, scaled(t.localScale(), leg.scale, leg.scaleRelative, leg.scaleXYOnly), leg.time);
    if (leg.rotate) DORotate(t, leg.rotation, leg.rotateTime).SetEase(leg.rotateEase);
    if (leg.wait > 0) co_await Wait(leg.wait);
}

// The thing and its place are held by references: should the scene take either away while
// it flies, the routine only skips what it would have done to it, and the count goes on.
Routine SchetController::ObrabotatNajatie(Object* thing) {
    const SchetPlan& p = plan;
    const int k = schet_;  // one at a time: the counter rises only at the end
    if (!p.poOdnomu) ++schet_;
    const int n = k + 1;
    Ref<Object> vesch = thing;
    Ref<Object> mesto = k < int(mesta.size()) ? mesta[size_t(k)] : Ref<Object>();
    auto underPlace = [&] {
        if (vesch && mesto) vesch->transform().setParent(&mesto->transform(), true);
    };

    if (p.kollaiderOff) SwitchColliders(*thing, false);
    if (p.pauza > 0) co_await Wait(p.pauza);
    if (vesch && p.poryadok >= 0) SetSortingOrder(*vesch, p.poryadok);
    if (p.roditel == SchetPlan::Roditel::Srazu) underPlace();
    if (vesch && p.pauzaTweenov) engine().tweens().Pause(vesch.get());
    const std::string number = p.cifra + std::to_string(n);
    if (p.skazatCherez <= 0) PlayPhrase(number);
    if (vesch) startPulse(vesch->transform(), p.pulse);
    if (p.skazatCherez > 0) {
        co_await Wait(p.skazatCherez);
        PlayPhrase(number);
    }
    if (p.wait > p.skazatCherez) co_await Wait(p.wait - std::max(0.f, p.skazatCherez));

    for (size_t i = 0; i < p.polet.size(); ++i) {
        if (i == 0 && p.roditel == SchetPlan::Roditel::PeredPoletom) underPlace();
        co_await PoletVeschi(vesch, mesto, p.polet[i]);
    }

    land(vesch.get(), mesto.get(), n);
    if (p.waitPosle > 0) co_await Wait(p.waitPosle);

    if (p.poOdnomu) ++schet_;
    if (n == p.N) {
        if (p.poOdnomu) inFlight_ = false;
        co_await Final();
        co_return;
    }
    if (p.poOdnomu) {
        if (Object* next = schet_ < int(veschi.size()) ? veschi[size_t(schet_)].get() : nullptr) {
            next->SetActive(true);
            if (p.vlet.time > 0) {
                if (Object* point = tochka(p.vlet.tochka))
                    DOMove(next->transform(), point->transform().position(), p.vlet.time).SetEase(p.vlet.ease);
                if (p.vlet.scale > 0) DOScale(next->transform(), p.vlet.scale, p.vlet.time);
            }
        }
        inFlight_ = false;
    }
}

void SchetController::land(Object* thing, Object* place, int n) {
    const SchetPlan& p = plan;
    if (thing && p.skrytVesch) thing->SetActive(false);
    if (place) {
        if (p.rostMesta > 0) DOScale(place->transform(), p.rostMesta, p.rostMestaTime).SetEase(p.rostMestaEase);
        if (auto* sr = place->GetComponent<SpriteRenderer>()) {
            if (p.mestoChernoe) DOColor(*sr, Color::black(), p.chernoeTime);
            if (p.spriteMestaOff) sr->setEnabled(false);
        }
    }
    if (p.pokazatSchet && schetText) {
        schetText->text = std::to_string(n);
        startPulse(schetText->transform(), p.pulseTeksta);
    }
    ClipPtr clip = magicClip;
    if (!magicClips.empty()) clip = n - 1 < int(magicClips.size()) ? magicClips[size_t(n - 1)] : nullptr;
    if (clip && source()) source()->PlayOneShot(clip);
}

Routine SchetController::ZapustitKlip(float delay) {
    co_await Wait(delay);
    PlayFinale();
}

Routine SchetController::Final() {
    const SchetPlan::Final& f = plan.final;
    if (f.zhdat > 0) co_await Wait(f.zhdat);
    finaled_ = true;
    if (!f.trigger.empty() && geroyAnim) geroyAnim->SetTrigger(f.trigger);
    if (f.klipCherez > 0) StartCoroutine(ZapustitKlip(f.klipCherez));
    else PlayFinale();
    std::vector<Object*> pulsing;
    switch (f.pulsiruyut) {
        case SchetPlan::Final::Chto::Nichego: break;
        case SchetPlan::Final::Chto::Mesta:
            for (const Ref<Object>& m : mesta) pulsing.push_back(m.get());
            break;
        case SchetPlan::Final::Chto::Veschi:
            for (const Ref<Object>& v : veschi) pulsing.push_back(v.get());
            break;
        case SchetPlan::Final::Chto::RoditeliMest:
            for (const Ref<Object>& m : mesta)
                if (Object* o = m.get()) pulsing.push_back(o->parent() ? o->parent() : o);
            break;
    }
    for (size_t i = 0; i < pulsing.size(); ++i)
        if (pulsing[i]) startPulse(pulsing[i]->transform(), f.pulse, f.cherez + f.shag * float(i));
}

void SchetnayaVesch::OnPointerClick(const PointerEvent&) {
    if (ujeNajali || !onTap) return;
    if (!onTap(&object())) return;
    ujeNajali = true;
    SwitchColliders(object(), false);
}

// ---- the rows of the family ----

namespace {
using Kuda = Perelet::Kuda;
using Chto = SchetPlan::Final::Chto;

// A leg of `time` s to the thing's place, shrinking to `scale` (0: it keeps its size); the
// routine waits `wait` from its start.
Perelet Leg(float time, float wait, float scale = 0) {
    Perelet leg;
    leg.time = time;
    leg.wait = wait;
    leg.scale = scale;
    return leg;
}

// The same leg to the fixed point `tochka`.
Perelet LegToPoint(int tochka, float time, float wait, float scale = 0) {
    Perelet leg = Leg(time, wait, scale);
    leg.kuda = Kuda::Tochka;
    leg.tochka = tochka;
    return leg;
}

// The place grows to full size over `time` as its thing lands; the routine waits `waitPosle`.
void PlaceGrows(SchetPlan& p, float time, float waitPosle) {
    p.rostMesta = 1;
    p.rostMestaTime = time;
    p.waitPosle = waitPosle;
}

// The finale pulses `what`, one after another, `shag` apart.
void PulseInTurn(SchetPlan& p, Chto what, Pulsaciya pulse, float shag = 0.1f) {
    p.final.pulsiruyut = what;
    p.final.pulse = pulse;
    p.final.shag = shag;
}
}  // namespace

SchetPlan PlanShest() {
    SchetPlan p;
    p.N = 6;
    p.poryadok = 10;
    p.kollaiderOff = true;
    p.pulse = {1.1f, 0.5f};
    p.polet = {Leg(0.6f, 0.5f, 0.5f)};
    PlaceGrows(p, 0.4f, 1);
    PulseInTurn(p, Chto::RoditeliMest, {1.15f, 0.4f});
    return p;
}

SchetPlan PlanDva() {
    SchetPlan p;
    p.N = 2;
    p.cifra = "cifra_";
    p.poryadok = 10;
    p.roditel = SchetPlan::Roditel::Srazu;
    p.pulse = {1.1f, 0.5f};
    Perelet leg = Leg(0.6f, 0.4f);
    leg.kuda = Kuda::LokalnoVMeste;
    leg.lokalno = {-0.05f, 0};
    leg.ease = Ease::OutBack;
    leg.rotate = true;
    leg.rotation = {0, 0, -28};
    leg.rotateTime = 0.4f;
    leg.rotateEase = Ease::Linear;
    p.polet = {leg};
    p.skrytVesch = false;
    p.final.zhdat = 0.3f;
    p.final.trigger = "yee";
    PulseInTurn(p, Chto::Mesta, {1.1f, 0.5f}, 0.2f);
    return p;
}

SchetPlan PlanTri() {
    SchetPlan p;
    p.N = 3;
    p.final.klipCherez = 1;
    p.final.trigger = "ura";
    PulseInTurn(p, Chto::Veschi, {1.15f, 0.4f});
    p.final.cherez = 1;
    return p;
}

SchetPlan PlanChetire() {
    SchetPlan p;
    p.N = 4;
    p.pulse = {1.2f, 0.3f, true};
    p.wait = 0.6f;
    Perelet leg = Leg(0.6f, 0.5f, 0.5f);
    leg.scaleRelative = true;
    p.polet = {leg};
    p.mestoChernoe = true;
    p.waitPosle = 1;
    p.final.trigger = "ura";
    PulseInTurn(p, Chto::Mesta, {1.15f, 0.4f});
    return p;
}

SchetPlan PlanPyat() {
    SchetPlan p;
    p.N = 5;
    p.pauza = 0.2f;
    p.pulse = {1.2f, 0.3f, false, true, Ease::OutQuad};
    p.skazatCherez = 0.3f;
    p.wait = 0.6f;
    p.roditel = SchetPlan::Roditel::PeredPoletom;
    Perelet leg = Leg(0.6f, 0.6f);
    leg.poryadok = 10;
    p.polet = {leg};
    p.skrytVesch = false;
    p.spriteMestaOff = true;
    p.final.trigger = "jal";
    PulseInTurn(p, Chto::Mesta, {1.15f, 0.4f});
    return p;
}

SchetPlan PlanSem() {
    SchetPlan p;
    p.N = 7;
    p.final.klipCherez = 2;
    return p;
}

SchetPlan PlanVosem() {
    SchetPlan p;
    p.N = 8;
    p.kollaiderOff = true;
    p.poryadok = 10;
    p.pulse = {1.1f, 0.4f};
    p.wait = 0.8f;
    Perelet first = LegToPoint(0, 0.6f, 0.6f);
    first.rotate = true;
    first.rotation = {0, 0, 0};
    first.rotateTime = 0.5f;
    // Into the basket, onto its own place in the heap there, a little smaller, and it stays.
    Perelet second = Leg(0.3f, 0.3f, 0.85f);
    second.poryadok = 4;
    p.polet = {first, second};
    p.skrytVesch = false;
    p.pokazatSchet = true;
    p.pulseTeksta = {1.1f, 0.5f};
    p.waitPosle = 0.5f;
    p.final.trigger = "ura";
    return p;
}

SchetPlan PlanDevyat() {
    SchetPlan p;
    p.N = 9;
    p.poOdnomu = true;
    p.kollaiderOff = true;
    p.pauzaTweenov = true;
    p.pulse = {1.1f, 0.5f};
    Perelet leg = Leg(0.5f, 0.5f, 0.5f);
    leg.scaleXYOnly = true;
    p.polet = {leg};
    PlaceGrows(p, 0.3f, 0.3f);
    PulseInTurn(p, Chto::Mesta, {1.2f, 0.3f}, 0.2f);
    return p;
}

SchetPlan PlanDesat() {
    SchetPlan p;
    p.N = 10;
    p.poOdnomu = true;
    p.pulse = {1.1f, 0.5f};
    p.polet = {LegToPoint(0, 0.5f, 0.5f, 0.5f)};  // to pchelaFinPos
    PlaceGrows(p, 0.3f, 0.3f);
    p.final.trigger = "ura";
    PulseInTurn(p, Chto::Mesta, {1.2f, 0.3f});
    p.vlet.kuda = Kuda::Tochka;
    p.vlet.tochka = 1;  // pchelaPos
    p.vlet.time = 0.5f;
    p.vlet.scale = 1;
    return p;
}
