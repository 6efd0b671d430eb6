// The carrot puzzle: a carrot cut into four numbered pieces, each dragged onto its outline.
// A piece on its own outline snaps into place with the outline's sound; when the fourth is
// in, the carrot's outline fades out, the whole carrot fades in and the rabbit cheers.
#pragma once

#include "kit/draggable.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/render.h"

// An outline of one piece: a drop target that takes the piece with its number. The four
// outlines share one count of placed pieces, and whichever takes the last plays the end.
class Drop_morkov : public eng::Component {
public:
    static constexpr int KolichestvoKuskov = 4;

    // Scene data; every outline refers to the same ten, morkov, yeeclip and krolikAnim.
    int nomerPuzzle = 0;
    bool droped = false;
    static inline int kolPostavili = 0;  // pieces placed, over all four outlines
    eng::Ref<eng::SpriteRenderer> ten;     // the carrot's outline, faded out at the end
    eng::Ref<eng::SpriteRenderer> morkov;  // the whole carrot, faded in at the end
    eng::ClipPtr yeeclip;
    eng::Ref<eng::Animator> krolikAnim;    // trigger "yee"
    eng::AudioSource* aus = nullptr;       // its own clip: the snap

    Drop_morkov() { answerPointer(eng::kDrop); }
    void Start() override;
    void OnDrop(const eng::PointerEvent& e) override;
    void ProveritFinish();

    static constexpr float kZaderjka = 0.2f;  // before the fades
    static constexpr float kVremyaFade = 0.8f;
};
