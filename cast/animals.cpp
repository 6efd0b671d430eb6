/*
 * Turns a game's still animal picture into a moving one. A static table links picture names to a
 * voice and a way of moving, and each way has one looping idle clip and one tap clip, built for
 * the picture's height. On waking, AnimalLife makes a child figure, gives the animator its states
 * and then calls follow(), which copies the game's renderer to the child and picks the idle.
 * LateUpdate() repeats that copy, and react() runs it once more before playing a tap. State names
 * tie the parts together: movesName() must give the same prefixes as those spelled out in
 * animalStates().
 */
#include "cast/animals.h"

#include <unordered_map>

#include "kit/draggable.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/engine.h"

using namespace eng;

namespace cast {

const std::vector<AnimalDef>& animals() {
    using M = Moves;
    // An entry without a third field sits, so "bird" and "owl" hop like the bear. The vector is
    // built once and never changed, which lets animal() hand out pointers into it.
    static const std::vector<AnimalDef> all = {
        {"bear", "growl"},         {"hare", "sniffle"},     {"rabbit", "sniffle"},    {"fox", "yip"},
        {"squirrel", "chatter"},   {"hedgehog", "sniff"},   {"owl", "hoot"},          {"raccoon", "chitter"},
        {"pig", "grunt"},          {"cow", "moo"},          {"horse", "neigh"},       {"sheep", "baa"},
        {"goat", "meee"},          {"dog", "tyav"},         {"cat", "meow"},          {"mouse", "pisk"},
        {"chick", "cip"},          {"hen", "kudah"},        {"duck", "quack"},        {"frog", "kva"},
        {"monkey", "ooh_aah"},     {"bird", "chirp"},       {"crab", "clack"},        {"turtle", "hum"},
        {"snail", "hum"},          {"ladybug", "wings", M::Flies}, {"bee", "jujjanie", M::Flies},
        {"butterfly", "wings", M::Flies}, {"fish", "blub", M::Swims}, {"tropical_fish", "blub", M::Swims},
        {"octopus", "blub", M::Swims},
    };
    return all;
}

const AnimalDef* animal(const std::string& picture) {
    static const std::unordered_map<std::string, const AnimalDef*> byName = [] {
        // Points into the static table instead of copying it, so two lookups of one animal give
        // the same address.
        std::unordered_map<std::string, const AnimalDef*> m;
        for (const AnimalDef& a : animals()) m[a.picture] = &a;
        return m;
    }();
    // A painted sprite is named "picture:<name>:<size>...".
    std::string name = picture;
    // "picture:cow_body:155" becomes "cow_body" here and "cow" on the next line. With no second
    // colon the count is huge and substr stops at the end of the string.
    if (name.rfind("picture:", 0) == 0) name = name.substr(8, name.find(':', 8) - 8);
    if (name.size() > 5 && name.compare(name.size() - 5, 5, "_body") == 0) name.resize(name.size() - 5);
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

namespace {

const char* movesName(Moves m) {
    switch (m) {
        case Moves::Sits: return "sits";
        case Moves::Swims: return "swims";
        case Moves::Flies: return "flies";
    }
    return "sits";
}

// Both the child's name in Awake() and the path in the clips' tracks; if the two differed, the
// clips would not name the figure.
const std::string kPart = "Zver";

// Sitting: the chest rises and falls; a tap squashes it, it hops up and lands with a squash.
AnimClip sitsIdle(float) {
    return {"sits_idle", 2.4f, AnimWrap::Loop,
            {ScaleTrack(kPart, {{0, 1}, {1.2f, {0.99f, 1.035f}, Ease::InOutSine}, {2.4f, 1, Ease::InOutSine}})}};
}
// The offset stays at zero until 0.1 s so that the squash at 0.08 s comes before the hop. The top
// is at 0.27 s, 0.341 units up for a height of 1.55, and the landing at 0.44 s leads into the
// second squash at 0.5 s.
AnimClip sitsTap(float h) {
    return {"sits_tap", 0.62f, AnimWrap::Once,
            {ScaleTrack(kPart, {{0, 1},
                                {0.08f, {1.14f, 0.86f}, Ease::OutQuad},
                                {0.2f, {0.93f, 1.09f}, Ease::OutQuad},
                                {0.42f, 1, Ease::InOutSine},
                                {0.5f, {1.08f, 0.92f}, Ease::OutQuad},
                                {0.62f, 1, Ease::InOutSine}}),
             OffsetTrack(kPart, {{0, {0, 0}}, {0.1f, {0, 0}}, {0.27f, {0, 0.22f * h}, Ease::OutQuad},
                                 {0.44f, {0, 0}, Ease::InQuad}})}};
}

// Swimming: a slow sway and bob; a tap gives a quick wiggle of the whole fish and a dart.
AnimClip swimsIdle(float h) {
    // The first and last keys are equal, so the loop has no jump. The tilt peaks at 0.7 s and 2.1
    // s, the bob between them at 1.4 s.
    return {"swims_idle", 2.8f, AnimWrap::Loop,
            {RotateTrack(kPart, {{0, 0}, {0.7f, 4, Ease::InOutSine}, {2.1f, -4, Ease::InOutSine}, {2.8f, 0, Ease::InOutSine}}),
             OffsetTrack(kPart, {{0, {0, 0}}, {1.4f, {0, 0.04f * h}, Ease::InOutSine}, {2.8f, {0, 0}, Ease::InOutSine}})}};
}
AnimClip swimsTap(float h) {
    return {"swims_tap", 0.6f, AnimWrap::Once,
            {RotateTrack(kPart, {{0, 0}, {0.1f, 14, Ease::OutQuad}, {0.22f, -12}, {0.34f, 8}, {0.46f, -4}, {0.6f, 0, Ease::OutQuad}}),
             OffsetTrack(kPart, {{0, {0, 0}}, {0.2f, {0.12f * h, 0.06f * h}, Ease::OutQuad}, {0.6f, {0, 0}, Ease::InOutSine}}),
             ScaleTrack(kPart, {{0, 1}, {0.08f, {1.08f, 0.92f}}, {0.3f, 1, Ease::OutBack}})}};
}

// Flying: a hover up and down; a tap flutters it up with a little tilt.
AnimClip fliesIdle(float h) {
    return {"flies_idle", 1.6f, AnimWrap::Loop,
            {OffsetTrack(kPart, {{0, {0, 0}}, {0.8f, {0, 0.07f * h}, Ease::InOutSine}, {1.6f, {0, 0}, Ease::InOutSine}})}};
}
AnimClip fliesTap(float h) {
    return {"flies_tap", 0.6f, AnimWrap::Once,
            {OffsetTrack(kPart, {{0, {0, 0}}, {0.25f, {0, 0.3f * h}, Ease::OutQuad}, {0.6f, {0, 0}, Ease::InOutSine}}),
             RotateTrack(kPart, {{0, 0}, {0.12f, 9}, {0.24f, -9}, {0.36f, 6}, {0.6f, 0, Ease::OutQuad}}),
             ScaleTrack(kPart, {{0, 1}, {0.12f, {0.9f, 1.1f}}, {0.24f, {1.1f, 0.9f}}, {0.4f, 1}})}};
}

}  // namespace

std::string idleState(Moves m) { return std::string(movesName(m)) + "_idle"; }
std::string tapState(Moves m) { return std::string(movesName(m)) + "_tap"; }

// A tap state names its idle as the next one, so react() needs no code to return to waiting.
std::vector<StateDef> animalStates(float h) {
    return {{"sits_idle", sitsIdle(h)},   {"sits_tap", sitsTap(h), "sits_idle"},
            {"swims_idle", swimsIdle(h)}, {"swims_tap", swimsTap(h), "swims_idle"},
            {"flies_idle", fliesIdle(h)}, {"flies_tap", fliesTap(h), "flies_idle"}};
}

// ---- AnimalLife ----

AnimalLife::AnimalLife(float height, bool answersTap) : height_(height), answersTap_(answersTap) {
    // OnPointerClick() reacts without looking at answersTap, so the choice is made here.
    if (answersTap) answerPointer(kPointerClick);
}

void AnimalLife::Awake() {
    own_ = GetComponent<SpriteRenderer>();
    aus_ = GetComponent<AudioSource>();
    if (!aus_) aus_ = object().AddComponent<AudioSource>();
    figure_ = object().scene().CreateObject(kPart, &transform());
    shown_ = figure_->AddComponent<SpriteRenderer>();
    // On a draggable piece the tap is marked as answered elsewhere, since this component answers
    // it.
    if (auto* piece = GetComponent<DragPiece>(); piece && answersTap_) piece->tapAnsweredElsewhere = true;
    anim_ = object().AddComponent<Animator>();
    for (const StateDef& s : animalStates(height_)) anim_->addState(s.name, s.clip, s.next);
    // Comes last because follow() uses the animator unchecked and plays states by name.
    follow();
}

void AnimalLife::LateUpdate() { follow(); }

void AnimalLife::follow() {
    if (!own_ || !shown_) return;
    // The game's renderer says what shows; the figure draws it, the renderer itself draws
    // nothing (it still orders the object for a tap).
    if (own_->enabled()) own_->setEnabled(false);
    // These fields are copied on each call, before the test for a new picture, so a changed
    // colour, order or flip shows even when the sprite stays the same.
    shown_->sprite = own_->sprite;
    shown_->sortingOrder = own_->sortingOrder;
    shown_->color = own_->color;
    shown_->maskInteraction = own_->maskInteraction;
    shown_->flipX = own_->flipX;
    const Sprite* now = own_->sprite.get();
    // Only a different sprite goes further; otherwise each frame would choose the clip anew.
    if (now == sprite_) return;
    sprite_ = now;
    const AnimalDef* was = current_;
    current_ = now ? animal(now->name) : nullptr;
    if (aus_ && voiceAsClip && current_) aus_->clip = engine().assets().sound(current_->voice);
    if (!current_) {
        anim_->Play("sits_idle");  // nothing moves a picture that is not an animal
        anim_->speed = 0;
        return;
    }
    anim_->speed = 1;
    // Going from bear to hare keeps the running clip, even a tap, as both sit. Bear to fish starts
    // "swims_idle", and so does a fish after a picture that was no animal, because the animator
    // was left on a stopped "sits_idle".
    if (!was || was->moves != current_->moves || anim_->currentState().rfind(movesName(current_->moves), 0) != 0)
        anim_->Play(idleState(current_->moves));
}

void AnimalLife::react(bool voice) {
    // Catches a picture changed since the last copy, so the tap gets the new animal's clip and
    // voice.
    follow();
    if (!current_) return;
    anim_->Play(tapState(current_->moves));
    if (voice && aus_)
        if (ClipPtr c = engine().assets().sound(current_->voice)) aus_->PlayOneShot(c);
}

AnimalLife* animate(Object* o, float height, bool answersTap) {
    if (!o) return nullptr;
    return o->AddComponent<AnimalLife>(height, answersTap);
}

}  // namespace cast
