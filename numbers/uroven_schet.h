// The counting of the number scenes: N things are tapped, each is counted aloud and flies to
// its place, and when all N are there the scene celebrates.
//
// One routine serves every scene; a plan (SchetPlan) says how a scene's counting differs from
// the model of scene six. The plans of the ten scenes are below (PlanDva ... PlanDesat); a
// controller takes its plan and its things, places and clips from the scene:
//
//   class ShestController : public SchetController {
//   public:
//       ShestController() { plan = PlanShest(); }
//       void NajaliMish(eng::Object* mish) { Najali(mish); }
//   };
//
// Routines of several things run side by side: each takes its number and its place at its
// first step. The count never passes N nor the number of places, and a thing counted once is
// never counted again, however the scene calls the entries.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "numbers/uroven.h"
#include "platform/animator.h"
#include "platform/ref.h"
#include "platform/render.h"
#include "platform/routine.h"

// Scales to `scale` over `time` and back (nothing when scale is 0).
struct PulsePlan {
    float scale = 0;
    float time = 0;
    bool relative = false;  // times the present scale
    bool xyOnly = false;    // width and height only; depth stays
    eng::Ease ease = eng::Ease::OutQuad;
};

// One leg of a thing's flight.
struct FlightLeg {
    enum class Target {
        Place,          // the world position of the thing's place
        Point,         // the world position of a fixed point, `tochki[point]`
        LocalToPlace,  // `local` in the space of the thing's parent (the place, once under it)
    };
    Target target = Target::Place;
    int point = 0;
    eng::Vec2 local;
    float time = 0.6f;
    eng::Ease ease = eng::Ease::OutQuad;
    // The scale the thing reaches over the leg (0: it keeps its scale).
    float scale = 0;
    bool scaleRelative = false;  // times the present scale
    bool scaleXYOnly = false;
    // A turn to `rotation` (world, the shortest way) over `rotateTime`, beside the move.
    bool rotate = false;
    eng::Vec3 rotation;
    float rotateTime = 0;
    eng::Ease rotateEase = eng::Ease::OutQuad;
    int order = -1;  // the thing's sorting order as the leg begins (-1: as it is)
    float wait = 0;     // the routine waits this long from the leg's start
};

// A leg that goes nowhere (time 0).
inline FlightLeg NoLeg() {
    FlightLeg p;
    p.time = 0;
    return p;
}

struct SchetPlan {
    int N = 0;
    std::string numberPhrase = "cifra";  // the spoken number: this + n
    // One thing shown at a time: the counter rises at the end of the routine, and only then
    // is the next thing shown (scenes nine and ten).
    bool oneAtATime = false;

    // Step one, at once (after `pause`).
    float pause = 0;            // a wait before the pulse (the count is taken before it)
    bool collidersOff = false;  // the thing's colliders off
    int order = -1;          // the thing's sorting order (-1: as it is)
    enum class Reparent { No, AtOnce, BeforeFlight };
    Reparent reparent = Reparent::No;  // under its place (keeping its place on screen): at once, or as it flies
    bool pauseTweens = false;  // the thing's own tweens pause (a fish's swimming)
    PulsePlan pulse;
    float sayAfter = 0;     // the number is spoken this long after the pulse starts
    float wait = 1;             // from the pulse's start to the flight
    std::vector<FlightLeg> flight;

    // The landing.
    bool hideThing = true;     // the thing is hidden
    float placeGrowth = 0;        // the place grows to this scale (0: no growth)
    float placeGrowthTime = 0;
    eng::Ease placeGrowthEase = eng::Ease::OutBack;
    bool placeTurnsBlack = false;  // the place's picture tweens to opaque black
    float blackTime = 0.4f;
    bool placeSpriteOff = false;  // the place's own picture is switched off
    bool showCount = false;  // the text `schetText` shows n and pulses (textPulse)
    PulsePlan textPulse;
    float waitAfter = 0;        // after the landing sound

    // The finale, when the count reaches N.
    struct Final {
        float wait = 0;          // the routine waits this long before it
        float clipAfter = 0;     // the finale clip starts this long after it begins
        std::string trigger;      // for the main character's animator ("" : none)
        enum class What { Nothing, Places, PlaceParents, Things };
        What pulsing = What::Nothing;
        PulsePlan pulse;
        float after = 0;         // the first pulse starts this long after the finale
        float step = 0.1f;        // each next one this much later
    } final;

    // One at a time: how the next thing comes in once shown (none when time is 0).
    FlightLeg entry = NoLeg();
};

// The rows of the counting family.
SchetPlan PlanDva();      // 2 acorns to ten1, ten2; "cifra_1", "cifra_2"; the pig's "yee"
SchetPlan PlanTri();      // 3 cabbages dropped on spots, counted at once; the goat's "ura"
SchetPlan PlanChetire();  // 4 insects to the notes, each turning black with its own sound; "ura"
SchetPlan PlanPyat();     // 5 chicks onto their shadows; the fox's "jal"
SchetPlan PlanShest();    // 6 mice to the stars: the model
SchetPlan PlanSem();      // 7 pears, counted at once; the finale 2 s after the seventh
SchetPlan PlanVosem();    // 8 apples over the basket, then onto their places in it; the count shown in a text; "ura"
SchetPlan PlanDevyat();   // 9 fish one at a time onto their shadows
SchetPlan PlanDesat();    // 10 bees one at a time; a honey pot grows for each; "ura"

class SchetController : public UrovenController {
public:
    SchetPlan plan;
    // References read as empty once their object is gone; set them from pointers
    // (push_back(o), = {a, b}, or SetObjects(veschi, list)).
    std::vector<eng::Ref<eng::Object>> veschi;  // the things, in order (one-at-a-time and Veschi pulses)
    std::vector<eng::Ref<eng::Object>> mesta;   // the places, in counting order
    std::vector<eng::Ref<eng::Object>> tochki;  // fixed points of the flights
    eng::ClipPtr magicClip;            // the landing sound
    std::vector<eng::ClipPtr> magicClips;  // per place, when given (scene four)
    eng::Ref<eng::Animator> geroyAnim;     // the main character, given the finale trigger
    eng::Ref<eng::TextLabel> schetText;    // shows the count (scene eight)

    // A tap on `thing`: its counting routine starts, or with an immediate plan (no flight) it
    // is counted at once. False when the tap is not taken: the thing was counted already, or
    // all N are counted or on their way.
    bool Najali(eng::Object* thing);
    // A tap on the thing shown now (one at a time).
    bool NajaliTekuschiy();
    // Counts one at once, with no thing and no flight (scenes three and seven).
    bool Poschitat();

    int schet() const { return schet_; }          // counted so far (the counter)
    int zapuscheno() const { return zapuscheno_; }  // taps taken (routines started)
    bool gotovo() const { return finaled_; }      // the finale has run

    // Every thing of `veschi` after the first hidden: what a one-at-a-time scene shows at start.
    void PokazatPervuyu();

private:
    eng::Routine ObrabotatNajatie(eng::Object* thing);
    eng::Routine Final();
    eng::Routine PoletVeschi(eng::Ref<eng::Object> vesch, eng::Ref<eng::Object> mesto, const FlightLeg& leg);
    eng::Routine ZapustitKlip(float delay);
    void land(eng::Object* thing, eng::Object* place, int n);
    int places() const;
    eng::Object* tochka(int i) const;  // the fixed point i (null: none, or gone)
    eng::Vec3 target(eng::Object* place, const FlightLeg& leg) const;
    int schet_ = 0;
    int zapuscheno_ = 0;
    bool inFlight_ = false;
    bool finaled_ = false;
    std::vector<std::uint64_t> counted_;
};

// A thing that can be counted: a tap calls `onTap` once; from then on it ignores taps and its
// colliders are off, so it can never be counted twice.
class SchetnayaVesch : public eng::Component {
public:
    std::function<bool(eng::Object*)> onTap;  // false: the tap was not taken, stay tappable
    bool ujeNajali = false;
    SchetnayaVesch() { answerPointer(eng::kPointerClick); }
    void OnPointerClick(const eng::PointerEvent&) override;
};

// Fills a list of references from pointers.
void SetObjects(std::vector<eng::Ref<eng::Object>>& list, const std::vector<eng::Object*>& objects);

// Switches every collider of the object (and of its children) on or off.
void SwitchColliders(eng::Object& o, bool on);
