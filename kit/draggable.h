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

// The bus animal: a window takes it when its number equals the window's.
class Autobus_Jivotnoe : public eng::Component {
public:
    int tekCifra = 0;
    eng::SpriteRenderer* sr = nullptr;
    eng::BoxCollider2D* b2d = nullptr;
    bool droped = false;
    eng::Vec2 startPos;  // local, taken when the object is created
    eng::AudioSource* aus = nullptr;

    Autobus_Jivotnoe() { answerPointer(eng::kAllDrag); }
    void Awake() override;
    void OnBeginDrag(const eng::PointerEvent& e) override;
    void OnDrag(const eng::PointerEvent& e) override;
    void OnEndDrag(const eng::PointerEvent& e) override;

    // Taken by a window: dropped, order 5, drawn only inside sprite masks.
    void DropJivotnoe();
    void VernutSortOrder();
    // A new picture for a round: unmasked, the hit area the picture's size standing on the
    // origin, not dropped, back at startPos, unrotated, scale 0.
    void UstanovitSprite(eng::SpritePtr newSprite);

private:
    eng::Tween vozvrat_;
};

// The pens animal: like the bus animal, but it rests at a world position and is not masked.
class Rastav_Jivotnoe : public eng::Component {
public:
    int tekCifra = 0;
    eng::SpriteRenderer* sr = nullptr;
    eng::BoxCollider2D* b2d = nullptr;
    bool droped = false;
    eng::Vec2 startPos;  // world, taken when the object is created
    eng::AudioSource* aus = nullptr;

    Rastav_Jivotnoe() { answerPointer(eng::kAllDrag); }
    void Awake() override;
    void OnBeginDrag(const eng::PointerEvent& e) override;
    void OnDrag(const eng::PointerEvent& e) override;
    void OnEndDrag(const eng::PointerEvent& e) override;

    void DropJivotnoe();  // dropped, order 5
    void VernutSortOrder();
    // A new picture: the hit area resized, not dropped, back at startPos (world); mask
    // interaction, rotation and scale stay as they are.
    void PostavitSprite(eng::SpritePtr newSprite);

private:
    eng::Tween vozvrat_;
};

// The borscht vegetable: the pot compares its kind; the borscht controller marks and moves it.
class borsh_ovosh : public eng::Component {
public:
    TipOvosha tipOvosha = TipOvosha::Kapusta;
    eng::SpriteRenderer* sr = nullptr;
    bool droped = false;
    eng::Vec2 startPos;  // local, taken when the object is created
    eng::AudioSource* aus = nullptr;

    borsh_ovosh() { answerPointer(eng::kAllDrag); }
    void Awake() override;
    void OnBeginDrag(const eng::PointerEvent& e) override;
    void OnDrag(const eng::PointerEvent& e) override;
    void OnEndDrag(const eng::PointerEvent& e) override;

    void VernutSortOrder();

private:
    eng::Tween vozvrat_;
};

// The relative scheme shared by the carrot piece and the cabbage: the origin goes under the
// finger, the order is raised by 50 while dragged, and `startPos` is the world position when
// the object is first updated.
class RelativeDragPiece : public eng::Component {
public:
    bool droped = false;
    eng::SpriteRenderer* sr = nullptr;
    eng::Vec2 startPos;  // world, taken when the object is first updated
    eng::AudioSource* aus = nullptr;

    RelativeDragPiece() { answerPointer(eng::kAllDrag); }
    void Awake() override;
    void Start() override;
    void OnBeginDrag(const eng::PointerEvent& e) override;
    void OnDrag(const eng::PointerEvent& e) override;
    void OnEndDrag(const eng::PointerEvent& e) override;
    void VernutSortOrder();

protected:
    // Taken by a target: dropped, order lowered by 50, to (x, y, 0) over 0.2 s.
    void dropAt(float x, float y);

private:
    eng::Tween vozvrat_;
};

// A piece of the carrot puzzle: its outline takes it when the numbers match.
class drag_morkov : public RelativeDragPiece {
public:
    int nomerPuzzle = 0;
    void DropPuzzle(float x, float y) { dropAt(x, y); }
};

// The cabbage of scene three: any free spot takes it.
class Tri_Kapusta : public RelativeDragPiece {
public:
    void DropKapusta(float x, float y) { dropAt(x, y); }
};
