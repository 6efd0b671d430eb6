/*
 * Runs the counting of the number scenes from a plan. Najali or Poschitat checks a tap against the
 * limit; a plan with a flight then gets a routine per thing, which speaks the number, plays the
 * legs, lands the thing and, at number N, awaits Final. Two counters are shared by these routines:
 * zapuscheno_ counts taps taken and guards the limit, while schet_ gives out numbers and places.
 * The PlanXxx functions at the end only fill in data, so fill plan, veschi, mesta and tochki
 * before the first tap and leave them unchanged while routines run.
 */
#include "numbers/uroven_schet.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/ref.h"

using namespace eng;

namespace {

// Tells whether a plan needs a place for its things. PlanTri and PlanSem do not, so their scenes
// may leave mesta empty without lowering the limit.
bool usesPlaces(const SchetPlan& p) {
    if (p.reparent != SchetPlan::Reparent::No || p.placeGrowth > 0 || p.placeTurnsBlack || p.placeSpriteOff) return true;
    if (p.final.pulsing == SchetPlan::Final::What::Places || p.final.pulsing == SchetPlan::Final::What::PlaceParents)
        return true;
    for (const FlightLeg& leg : p.flight)
        if (leg.target != FlightLeg::Target::Point) return true;
    return false;
}

// A relative scale multiplies the present one, an absolute one replaces it. From {0.5, 0.5, 1}, a
// relative 1.2 gives {0.6, 0.6, 1.2}, while an absolute 1.2 with xyOnly gives {1.2, 1.2, 1}.
Vec3 scaled(Vec3 present, float scale, bool relative, bool xyOnly) {
    Vec3 s = relative ? present * scale : Vec3{scale, scale, scale};
    if (xyOnly) s.z = present.z;
    return s;
}

void startPulse(Transform& t, const PulsePlan& p, float delay = 0) {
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

// The highest count that can be reached. With N = 6 and only 4 places the limit is 4, so number 6
// never comes and the finale does not start: a plan that uses places needs N of them.
int SchetController::places() const {
    int limit = plan.N;
    if (usesPlaces(plan)) limit = std::min(limit, int(mesta.size()));
    if (plan.oneAtATime) limit = std::min(limit, int(veschi.size()));
    return limit;
}

bool SchetController::Najali(Object* thing) {
    if (!thing) return false;
    // Things are remembered by id, so this check does not depend on the object still existing.
    if (std::find(counted_.begin(), counted_.end(), thing->id()) != counted_.end()) return false;
    // One at a time, only the thing at index schet_ is accepted, and not while the previous one is
    // still on its way.
    if (plan.oneAtATime && (inFlight_ || schet_ >= int(veschi.size()) || veschi[size_t(schet_)] != thing)) return false;
    if (zapuscheno_ >= places()) return false;
    // Poschitat raises both counters itself, so this branch must not touch zapuscheno_. The id is
    // stored only once the count was taken.
    if (plan.flight.empty() && !plan.oneAtATime) {
        if (!Poschitat()) return false;
        counted_.push_back(thing->id());
        return true;
    }
    // The tap is booked before the routine starts. Things still in flight therefore count against
    // the limit, and a second tap on the same thing is refused at once.
    counted_.push_back(thing->id());
    ++zapuscheno_;
    if (plan.oneAtATime) inFlight_ = true;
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
    // With N = 7 the seventh call speaks "cifra7" and starts the finale; an eighth is stopped by
    // the limit above.
    int n = ++schet_;
    PlayPhrase(plan.numberPhrase + std::to_string(n));
    if (n == plan.N) StartCoroutine(Final());
    return true;
}

void SchetController::PokazatPervuyu() {
    // Index 0 matches the starting value of schet_; ObrabotatNajatie shows the later things one by
    // one.
    for (size_t i = 0; i < veschi.size(); ++i)
        if (Object* o = veschi[i].get()) o->SetActive(i == 0);
}

Object* SchetController::tochka(int i) const {
    return i >= 0 && i < int(tochki.size()) ? tochki[size_t(i)].get() : nullptr;
}

Vec3 SchetController::target(Object* place, const FlightLeg& leg) const {
    // A leg to a fixed point ignores the place it was given. Without any target the result is the
    // origin, so PoletVeschi checks for one before it moves the thing.
    if (leg.target == FlightLeg::Target::Point) place = tochka(leg.point);
    return place ? place->transform().position() : Vec3{};
}

Routine SchetController::PoletVeschi(Ref<Object> vesch, Ref<Object> mesto, const FlightLeg& leg) {
    Object* thing = vesch.get();
    if (!thing) co_return;
    Transform& t = thing->transform();
    if (leg.order >= 0) SetSortingOrder(*thing, leg.order);
    bool haveTarget = (leg.target == FlightLeg::Target::Point ? tochka(leg.point) : mesto.get()) != nullptr;
    // The local position is relative to whatever parent the thing has now, so a plan with such a
    // leg must put the thing under its place first, as PlanDva does with AtOnce.
    if (leg.target == FlightLeg::Target::LocalToPlace)
        DOLocalMove(t, {leg.local.x, leg.local.y, 0}, leg.time).SetEase(leg.ease);
    else if (haveTarget)
        DOMove(t, target(mesto.get(), leg), leg.time).SetEase(leg.ease);
    if (leg.scale > 0) DOScale(t, scaled(t.localScale(), leg.scale, leg.scaleRelative, leg.scaleXYOnly), leg.time);
    if (leg.rotate) DORotate(t, leg.rotation, leg.rotateTime).SetEase(leg.rotateEase);
    // The routine waits leg.wait, not leg.time. In PlanShest the move lasts 0.6 s but the wait is
    // 0.5 s, so the mouse lands and is hidden 0.1 s before its tween would end.
    if (leg.wait > 0) co_await Wait(leg.wait);
}

// The thing and its place are held by references: should the scene take either away while
// it flies, the routine only skips what it would have done to it, and the count goes on.
Routine SchetController::ObrabotatNajatie(Object* thing) {
    const SchetPlan& p = plan;
    const int k = schet_;  // one at a time: the counter rises only at the end
    // Side by side, the number is taken before the first wait: two quick taps get k = 0 and k = 1,
    // hence different places. Raising it later would give both the same one.
    if (!p.oneAtATime) ++schet_;
    const int n = k + 1;
    Ref<Object> vesch = thing;
    Ref<Object> mesto = k < int(mesta.size()) ? mesta[size_t(k)] : Ref<Object>();
    auto underPlace = [&] {
        if (vesch && mesto) vesch->transform().setParent(&mesto->transform(), true);
    };

    if (p.collidersOff) SwitchColliders(*thing, false);
    if (p.pause > 0) co_await Wait(p.pause);
    if (vesch && p.order >= 0) SetSortingOrder(*vesch, p.order);
    if (p.reparent == SchetPlan::Reparent::AtOnce) underPlace();
    if (vesch && p.pauseTweens) engine().tweens().Pause(vesch.get());
    const std::string number = p.numberPhrase + std::to_string(n);
    if (p.sayAfter <= 0) PlayPhrase(number);
    if (vesch) startPulse(vesch->transform(), p.pulse);
    if (p.sayAfter > 0) {
        co_await Wait(p.sayAfter);
        PlayPhrase(number);
    }
    // Only the rest of the wait remains, as sayAfter has already passed. PlanPyat has 0.6 and 0.3,
    // so 0.3 s is left and the flight starts 0.8 s after the tap, its pause of 0.2 s included.
    if (p.wait > p.sayAfter) co_await Wait(p.wait - std::max(0.f, p.sayAfter));

    for (size_t i = 0; i < p.flight.size(); ++i) {
        if (i == 0 && p.reparent == SchetPlan::Reparent::BeforeFlight) underPlace();
        co_await PoletVeschi(vesch, mesto, p.flight[i]);
    }

    land(vesch.get(), mesto.get(), n);
    if (p.waitAfter > 0) co_await Wait(p.waitAfter);

    // Raised before the next thing is looked up, because schet_ is then its index: after the first
    // landing it is 1, and veschi[1] is shown.
    if (p.oneAtATime) ++schet_;
    if (n == p.N) {
        if (p.oneAtATime) inFlight_ = false;
        co_await Final();
        co_return;
    }
    if (p.oneAtATime) {
        if (Object* next = schet_ < int(veschi.size()) ? veschi[size_t(schet_)].get() : nullptr) {
            next->SetActive(true);
            if (p.entry.time > 0) {
                if (Object* point = tochka(p.entry.point))
                    DOMove(next->transform(), point->transform().position(), p.entry.time).SetEase(p.entry.ease);
                if (p.entry.scale > 0) DOScale(next->transform(), p.entry.scale, p.entry.time);
            }
        }
        // Cleared as the entry starts, not when it ends, so the next thing can be tapped while it
        // is still coming in.
        inFlight_ = false;
    }
}

// Either object may be null if the scene removed it; the count text and the landing sound still
// follow.
void SchetController::land(Object* thing, Object* place, int n) {
    const SchetPlan& p = plan;
    if (thing && p.hideThing) thing->SetActive(false);
    if (place) {
        if (p.placeGrowth > 0) DOScale(place->transform(), p.placeGrowth, p.placeGrowthTime).SetEase(p.placeGrowthEase);
        if (auto* sr = place->GetComponent<SpriteRenderer>()) {
            if (p.placeTurnsBlack) DOColor(*sr, Color::black(), p.blackTime);
            if (p.placeSpriteOff) sr->setEnabled(false);
        }
    }
    if (p.showCount && schetText) {
        schetText->text = std::to_string(n);
        startPulse(schetText->transform(), p.textPulse);
    }
    ClipPtr clip = magicClip;
    // A filled magicClips replaces magicClip altogether. Number n takes entry n - 1, and a number
    // beyond the list lands silently.
    if (!magicClips.empty()) clip = n - 1 < int(magicClips.size()) ? magicClips[size_t(n - 1)] : nullptr;
    if (clip && source()) source()->PlayOneShot(clip);
}

// A routine of its own, so that the delay of the clip does not hold up the pulses in Final.
Routine SchetController::ZapustitKlip(float delay) {
    co_await Wait(delay);
    PlayFinale();
}

Routine SchetController::Final() {
    const SchetPlan::Final& f = plan.final;
    if (f.wait > 0) co_await Wait(f.wait);
    // Set after the wait, so gotovo() stays false during the 0.3 s that PlanDva waits.
    finaled_ = true;
    if (!f.trigger.empty() && geroyAnim) geroyAnim->SetTrigger(f.trigger);
    if (f.clipAfter > 0) StartCoroutine(ZapustitKlip(f.clipAfter));
    else PlayFinale();
    std::vector<Object*> pulsing;
    switch (f.pulsing) {
        case SchetPlan::Final::What::Nothing: break;
        case SchetPlan::Final::What::Places:
            for (const Ref<Object>& m : mesta) pulsing.push_back(m.get());
            break;
        case SchetPlan::Final::What::Things:
            for (const Ref<Object>& v : veschi) pulsing.push_back(v.get());
            break;
        case SchetPlan::Final::What::PlaceParents:
            for (const Ref<Object>& m : mesta)
                if (Object* o = m.get()) pulsing.push_back(o->parent() ? o->parent() : o);
            break;
    }
    // The delay follows the index. PlanTri, with after = 1 and step = 0.1, pulses at 1.0, 1.1 and
    // 1.2 s; an empty entry among places or things keeps its slot as a gap.
    for (size_t i = 0; i < pulsing.size(); ++i)
        if (pulsing[i]) startPulse(pulsing[i]->transform(), f.pulse, f.after + f.step * float(i));
}

void SchetnayaVesch::OnPointerClick(const PointerEvent&) {
    if (ujeNajali || !onTap) return;
    // A refused tap changes nothing, so a thing tapped out of turn can be tapped again later.
    if (!onTap(&object())) return;
    ujeNajali = true;
    SwitchColliders(object(), false);
}

// ---- the rows of the family ----

namespace {
using Target = FlightLeg::Target;
using What = SchetPlan::Final::What;

// A leg of `time` s to the thing's place, shrinking to `scale` (0: it keeps its size); the
// routine waits `wait` from its start.
FlightLeg Leg(float time, float wait, float scale = 0) {
    FlightLeg leg;
    leg.time = time;
    leg.wait = wait;
    leg.scale = scale;
    return leg;
}

// The same leg to the fixed point `tochka`.
FlightLeg LegToPoint(int tochka, float time, float wait, float scale = 0) {
    FlightLeg leg = Leg(time, wait, scale);
    leg.target = Target::Point;
    leg.point = tochka;
    return leg;
}

// The place grows to full size over `time` as its thing lands; the routine waits `waitAfter`.
void PlaceGrows(SchetPlan& p, float time, float waitAfter) {
    // An absolute scale, not a factor. A value above 0 also makes usesPlaces true, so the count is
    // then limited by mesta.
    p.placeGrowth = 1;
    p.placeGrowthTime = time;
    p.waitAfter = waitAfter;
}

// The finale pulses `what`, one after another, `shag` apart.
void PulseInTurn(SchetPlan& p, What what, PulsePlan pulse, float shag = 0.1f) {
    p.final.pulsing = what;
    p.final.pulse = pulse;
    p.final.step = shag;
}
}  // namespace

// The default wait of 1 s applies: a mouse lands 1.5 s after its tap, and the sixth brings the
// finale 1 s after that.
SchetPlan PlanShest() {
    SchetPlan p;
    p.N = 6;
    p.order = 10;
    p.collidersOff = true;
    p.pulse = {1.1f, 0.5f};
    p.flight = {Leg(0.6f, 0.5f, 0.5f)};
    PlaceGrows(p, 0.4f, 1);
    PulseInTurn(p, What::PlaceParents, {1.15f, 0.4f});
    return p;
}

SchetPlan PlanDva() {
    SchetPlan p;
    p.N = 2;
    p.numberPhrase = "cifra_";
    p.order = 10;
    p.reparent = SchetPlan::Reparent::AtOnce;
    p.pulse = {1.1f, 0.5f};
    FlightLeg leg = Leg(0.6f, 0.4f);
    leg.target = Target::LocalToPlace;
    leg.local = {-0.05f, 0};
    leg.ease = Ease::OutBack;
    leg.rotate = true;
    leg.rotation = {0, 0, -28};
    leg.rotateTime = 0.4f;
    leg.rotateEase = Ease::Linear;
    p.flight = {leg};
    p.hideThing = false;
    p.final.wait = 0.3f;
    p.final.trigger = "yee";
    PulseInTurn(p, What::Places, {1.1f, 0.5f}, 0.2f);
    return p;
}

// With no flight, Najali counts at once through Poschitat, and only N, the phrase and the finale
// are read.
SchetPlan PlanTri() {
    SchetPlan p;
    p.N = 3;
    p.final.clipAfter = 1;
    p.final.trigger = "ura";
    PulseInTurn(p, What::Things, {1.15f, 0.4f});
    p.final.after = 1;
    return p;
}

SchetPlan PlanChetire() {
    SchetPlan p;
    p.N = 4;
    p.pulse = {1.2f, 0.3f, true};
    p.wait = 0.6f;
    FlightLeg leg = Leg(0.6f, 0.5f, 0.5f);
    leg.scaleRelative = true;
    p.flight = {leg};
    p.placeTurnsBlack = true;
    p.waitAfter = 1;
    p.final.trigger = "ura";
    PulseInTurn(p, What::Places, {1.15f, 0.4f});
    return p;
}

SchetPlan PlanPyat() {
    SchetPlan p;
    p.N = 5;
    p.pause = 0.2f;
    p.pulse = {1.2f, 0.3f, false, true, Ease::OutQuad};
    p.sayAfter = 0.3f;
    p.wait = 0.6f;
    p.reparent = SchetPlan::Reparent::BeforeFlight;
    FlightLeg leg = Leg(0.6f, 0.6f);
    leg.order = 10;
    p.flight = {leg};
    p.hideThing = false;
    p.placeSpriteOff = true;
    p.final.trigger = "jal";
    PulseInTurn(p, What::Places, {1.15f, 0.4f});
    return p;
}

SchetPlan PlanSem() {
    SchetPlan p;
    p.N = 7;
    p.final.clipAfter = 2;
    return p;
}

// An apple lands 0.8 + 0.6 + 0.3 = 1.7 s after its tap, and only then does the text show its
// number. The eighth starts the finale 0.5 s later.
SchetPlan PlanVosem() {
    SchetPlan p;
    p.N = 8;
    p.collidersOff = true;
    p.order = 10;
    p.pulse = {1.1f, 0.4f};
    p.wait = 0.8f;
    FlightLeg first = LegToPoint(0, 0.6f, 0.6f);
    first.rotate = true;
    first.rotation = {0, 0, 0};
    first.rotateTime = 0.5f;
    // Into the basket, onto its own place in the heap there, a little smaller, and it stays.
    FlightLeg second = Leg(0.3f, 0.3f, 0.85f);
    second.order = 4;
    p.flight = {first, second};
    p.hideThing = false;
    p.showCount = true;
    p.textPulse = {1.1f, 0.5f};
    p.waitAfter = 0.5f;
    p.final.trigger = "ura";
    return p;
}

SchetPlan PlanDevyat() {
    SchetPlan p;
    p.N = 9;
    p.oneAtATime = true;
    p.collidersOff = true;
    p.pauseTweens = true;
    p.pulse = {1.1f, 0.5f};
    FlightLeg leg = Leg(0.5f, 0.5f, 0.5f);
    leg.scaleXYOnly = true;
    p.flight = {leg};
    PlaceGrows(p, 0.3f, 0.3f);
    PulseInTurn(p, What::Places, {1.2f, 0.3f}, 0.2f);
    return p;
}

// Needs two fixed points: tochki[0] ends the flight and tochki[1] is where the next bee comes in.
SchetPlan PlanDesat() {
    SchetPlan p;
    p.N = 10;
    p.oneAtATime = true;
    p.pulse = {1.1f, 0.5f};
    p.flight = {LegToPoint(0, 0.5f, 0.5f, 0.5f)};  // to pchelaFinPos
    PlaceGrows(p, 0.3f, 0.3f);
    p.final.trigger = "ura";
    PulseInTurn(p, What::Places, {1.2f, 0.3f});
    p.entry.target = Target::Point;
    p.entry.point = 1;  // pchelaPos
    p.entry.time = 0.5f;
    p.entry.scale = 1;
    return p;
}
