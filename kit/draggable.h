// The draggable pieces: a picture the child drags with a finger onto a place that takes it.
//
// While dragged a piece follows the finger and is drawn in front; released over a drop
// target that takes it, the target marks it dropped and from then on it ignores every drag;
// released anywhere else it plays its own sound and flies back to where it rests, and only
// when it has arrived is it drawn at its resting depth again.
//
// Drawing order, two schemes:
//   absolute (the two animals, the vegetable): 50 while dragged, 5 at rest;
//   relative (the carrot piece, the cabbage): +50 while dragged, -50 again, so the piece
//   returns to the order the scene gave it.
//
// Drop targets answer OnDrop: if they have taken a piece already, or nothing is dragged, they
// do nothing; they look for their piece class on the dragged object and compare its identity;
// on a match they set their own `droped`, call the piece's drop operation, move the piece to
// its place and report to their controller. The engine delivers OnDrop to the target before
// OnEndDrag to the piece, so a piece that was taken finds `droped` set and stays.
#pragma once

#include <cstdint>

#include "platform/audio.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/tween.h"

// Sorting orders and times shared by the pieces.
constexpr int kPoryadokPeretaskivaniya = 50;  // absolute scheme, while dragged
constexpr int kPoryadokPokoya = 5;            // absolute scheme, at rest
constexpr int kSdvigPoryadka = 50;            // relative scheme, the raise while dragged
constexpr float kVremyaVozvrata = 0.6f;       // the return flight, back-out
constexpr float kVremyaUstanovki = 0.2f;      // DropPuzzle / DropKapusta move to the place

// The kind of a vegetable of the borscht game; the names form phrase names.
enum class TipOvosha : std::int32_t { Kapusta = 0, Kartoshka = 1, Perec = 2, Luk = 3, Morkov = 4, Svekla = 5, Pomidor = 6 };

// The name of a kind as the phrases spell it ("Kapusta"...); "" for a value outside the enum.
const char* TipOvoshaName(TipOvosha t);

// Flies `t` to the point `onPlace` of `place` (in the place's own units) in the place's
// space: a screen change while it flies moves the flight's end with the place, so it ends on
// the place as the place then is (the flight home runs in the piece's parent's space alike).
eng::Tween flyOnto(eng::Transform& t, eng::Transform& place, eng::Vec2 onPlace, float duration);

// Where a piece rests, and when that place is taken.
enum class DragHome {
    LocalWhenCreated,       // the local position when the object is created
    WorldWhenCreated,       // the world position when the object is created
    WorldWhenFirstUpdated,  // the world position when the object is first updated
};

// What every piece shares: it follows the finger while dragged, plays its own sound and flies
// back home when released where nothing takes it, and ignores every drag once dropped. A plain
// tap (no drag) gives a small wiggle and a soft pop, so a child who taps before learning to
// drag sees that it is alive. How its drawing order rises and falls is its scheme's (the two
// bases below).
class DragPiece : public eng::Component {
public:
    bool droped = false;
    eng::SpriteRenderer* sr = nullptr;
    eng::Vec2 startPos;  // see DragHome
    eng::AudioSource* aus = nullptr;
    // Another component of the object answers a plain tap (an animal's own hop and voice):
    // the piece adds no wiggle and no pop of its own.
    bool tapAnsweredElsewhere = false;

    void Awake() override;
    void Start() override;
    void OnBeginDrag(const eng::PointerEvent& e) override;
    void OnDrag(const eng::PointerEvent& e) override;
    void OnEndDrag(const eng::PointerEvent& e) override;
    void OnPointerClick(const eng::PointerEvent& e) override;
    static constexpr float kWiggle = 0.35f;     // seconds of the tap's wiggle
    static constexpr float kWiggleAngle = 9;    // degrees either way
    // Restores the resting drawing order; called when the return flight has arrived.
    virtual void VernutSortOrder() = 0;
    // Its home is `local` on its parent: the return flight runs in the parent's space, so a
    // screen change while it flies moves the flight's end with the place.
    void homeOnParent(eng::Vec2 local) {
        onParent_ = local;
        homeOnParent_ = true;
    }

protected:
    explicit DragPiece(DragHome home) : home_(home) { answerPointer(eng::kAllDrag | eng::kPointerClick); }
    virtual void raiseOrder() = 0;  // as a drag begins
    // The point put under the finger, from the piece's origin.
    virtual eng::Vec2 grabPoint() const { return {}; }
    // A return flight still on its way lands at once, restoring the resting order, so every
    // raise of the order keeps exactly one lowering when the piece is grabbed again.
    void landNow();
    void putHome();  // at startPos, as local or world position as it is kept

private:
    void stopWiggle();  // back to the angle it had before the wiggle
    DragHome home_;
    eng::Tween vozvrat_;
    eng::Tween wiggle_;
    eng::Vec3 wiggleFrom_;
    eng::Vec2 onParent_;
    bool homeOnParent_ = false;
};

// For a piece whose home is a world position, under a parent that the screen's shape scales
// or moves: keeps `startPos` at the same place on the parent, so that after the screen
// changes (or while it flies back) it lands, and is put back, where its place now is. On the
// piece's object, after the piece; the piece rests at home when the scene starts.
class DragHomeOnParent : public eng::Component {
public:
    void Start() override;
    void LateUpdate() override;

private:
    DragPiece* piece_ = nullptr;
    eng::Vec2 onParent_;  // the home in the parent's space
};

// The absolute scheme (the two animals, the vegetable): order 50 while dragged, 5 at rest.
class AbsoluteDragPiece : public DragPiece {
public:
    void VernutSortOrder() override;

protected:
    using DragPiece::DragPiece;
    void raiseOrder() override;
    void markDropped();  // dropped, order 5
};

// The relative scheme (the carrot piece, the cabbage): the order is raised by 50 while dragged
// and lowered by 50 again, so the piece returns to the order the scene gave it; it rests at
// its world position when first updated.
class RelativeDragPiece : public DragPiece {
public:
    RelativeDragPiece() : DragPiece(DragHome::WorldWhenFirstUpdated) {}
    void VernutSortOrder() override;

protected:
    void raiseOrder() override;
    // Taken by a target: dropped, order lowered by 50, onto the place over 0.2 s.
    void dropOnto(eng::Transform& place);
};

// The two animals: a number the window or pen compares, the centre of the hit area under the
// finger, and a box collider fitted to each new picture.
class DragAnimal : public AbsoluteDragPiece {
public:
    int tekCifra = 0;
    eng::BoxCollider2D* b2d = nullptr;  // taken when the object is created
    void Awake() override;
    void DropJivotnoe() { markDropped(); }

protected:
    using AbsoluteDragPiece::AbsoluteDragPiece;
    eng::Vec2 grabPoint() const override;
    // The picture becomes `newSprite`, the hit area its size standing on the origin, and the
    // piece is no longer dropped.
    void takePicture(eng::SpritePtr newSprite);
};

// The bus animal: a window takes it when its number equals the window's; it rests at its
// local place and is drawn only inside the window's mask once taken.
class Autobus_Jivotnoe : public DragAnimal {
public:
    Autobus_Jivotnoe() : DragAnimal(DragHome::LocalWhenCreated) {}
    // Taken by a window: dropped, order 5, drawn only inside sprite masks.
    void DropJivotnoe();
    // A new picture for a round: unmasked, the hit area the picture's size standing on the
    // origin, not dropped, back at startPos, unrotated, scale 0.
    void UstanovitSprite(eng::SpritePtr newSprite);
};

// The pens animal: like the bus animal, but it rests at a world position and is not masked.
class Rastav_Jivotnoe : public DragAnimal {
public:
    Rastav_Jivotnoe() : DragAnimal(DragHome::WorldWhenCreated) {}
    // A new picture: the hit area resized, not dropped, back at startPos (world); mask
    // interaction, rotation and scale stay as they are.
    void PostavitSprite(eng::SpritePtr newSprite);
};

// The borscht vegetable: the pot compares its kind; the borscht controller marks and moves it.
class borsh_ovosh : public AbsoluteDragPiece {
public:
    TipOvosha tipOvosha = TipOvosha::Kapusta;
    borsh_ovosh() : AbsoluteDragPiece(DragHome::LocalWhenCreated) {}
};

// A piece of the carrot puzzle: its outline takes it when the numbers match.
class drag_morkov : public RelativeDragPiece {
public:
    int nomerPuzzle = 0;
    void DropPuzzle(eng::Transform& place) { dropOnto(place); }
};

// The cabbage of scene three: any free spot takes it.
class Tri_Kapusta : public RelativeDragPiece {
public:
    void DropKapusta(eng::Transform& place) { dropOnto(place); }
};
