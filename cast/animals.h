// The cast's animals as the games show them: one picture (art::picture's name, "bear") that
// breathes while it waits and answers a tap with a hop and its own voice, the same in every
// game. The table gives each animal its voice and how it moves; one call gives a game's
// animal picture its life:
//
//   Object* a = addSprite(s, "Jivotnoe1", art::picture("cow", 1.55f, {0.5f, 0}), at, 5);
//   cast::animate(a, 1.55f);        // idle clip, tap reaction, voice; follows a new picture
//
// The picture stays the game's (its sprite renderer, its order, its mask, its scale): the
// animal is drawn by a child "Zver" that copies it, so a clip's squash and hop never fight the
// game's own tweens. A picture that is not an animal of the table is drawn as it is.
#pragma once

#include <string>
#include <vector>

#include "cast/character.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/object.h"
#include "platform/render.h"

namespace cast {

// How an animal moves: sitting ones breathe and hop, swimming ones sway and dart, flying ones
// hover and flutter up.
enum class Moves { Sits, Swims, Flies };

struct AnimalDef {
    std::string picture;  // art::picture's name
    std::string voice;    // its sound of the content
    Moves moves = Moves::Sits;
};

// Every animal a game shows, by its picture's name.
const std::vector<AnimalDef>& animals();
// The animal of a picture name ("cow", "cow_body", or a painted sprite's own name), null
// when the picture is not an animal.
const AnimalDef* animal(const std::string& picture);

// The animator states every animated picture has: "<moves>_idle" (looping) and "<moves>_tap"
// (once, then its idle), for a picture `height` units tall.
std::vector<StateDef> animalStates(float height);
std::string idleState(Moves m);
std::string tapState(Moves m);

// The life of an animal picture, on the game's object that carries it.
class AnimalLife : public eng::Component {
public:
    bool voiceAsClip = false;  // the object's audio source's own clip is the animal's voice

    // `height`: the pictures' height as the game asks for them; `answersTap` false: the game
    // calls react() where a tap means more.
    explicit AnimalLife(float height = 1, bool answersTap = true);
    void Awake() override;
    void LateUpdate() override;
    void OnPointerClick(const eng::PointerEvent&) override { react(true); }

    // The hop (or sway, or flutter) and, with `voice`, its sound. Nothing for a picture that
    // is not an animal.
    void react(bool voice);
    const AnimalDef* current() const { return current_; }
    eng::Object* figure() const { return figure_; }
    float height() const { return height_; }

private:
    void follow();  // copies the game's picture to the figure; a new animal starts its idle
    eng::SpriteRenderer* own_ = nullptr;
    eng::SpriteRenderer* shown_ = nullptr;
    eng::Object* figure_ = nullptr;
    eng::Animator* anim_ = nullptr;
    eng::AudioSource* aus_ = nullptr;
    const AnimalDef* current_ = nullptr;
    const eng::Sprite* sprite_ = nullptr;
    float height_;
    bool answersTap_;
};

// Gives `o` (a game's animal picture, `height` units tall) its AnimalLife.
AnimalLife* animate(eng::Object* o, float height, bool answersTap = true);

}  // namespace cast
