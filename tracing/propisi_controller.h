// The copybook: shows the digits one at a time, each copied from its template with a
// picture in the circle beside it, says it aloud and follows the child's finger along its
// strokes. A curve fills by the finger's angle around its centre, a straight stroke by the
// finger's distance from its start, a dot at once. Leaving the stroke or lifting the finger
// drains the ink; reaching the stroke's threshold finishes it; the last stroke finishes the
// digit, and after 3 s the next digit comes by itself.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/object.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/render.h"
#include "tracing/path.h"
#include "tracing/shape.h"

namespace Propisi {

class PropisiController : public eng::Component {
public:
    // Scene data.
    unsigned mask = 0;                              // layers searched for start areas on a press
    std::vector<eng::Prefab> massivShapePrefabs;    // the digit templates, in showing order
    std::vector<eng::SpritePtr> massivSpritov;      // entry i: the picture of digit i
    // Our pictures show one thing each, so the circle shows digit i's picture in
    // massivMest[i].size() places: x, y in the circle and the picture's scale in z.
    std::vector<std::vector<eng::Vec3>> massivMest;
    std::vector<eng::Ref<eng::SpriteRenderer>> kartinki;  // the places' renderers, under krug
    eng::Ref<eng::Transform> krug;                  // the circle beside the digit
    eng::Ref<eng::Transform> brightEffect;          // the glow under the finger; optional
    eng::ClipPtr completedSFX, correctSFX, wrongSFX;  // optional
    eng::Ref<eng::ParticleSystem> completeEffect;

    // State.
    bool isRunning = true;
    eng::Ref<Shape> shape;
    eng::Ref<eng::AudioSource> effectsAudioSource;
    eng::Vec3 clickPostion;
    eng::Vec2 direction;
    float angle = 0;
    float angleOffset = 0;
    float fillAmount = 0;
    float clockWiseSign = 1;
    float targetQuarter = 90;
    eng::Ref<eng::Image> pathFillImage;
    eng::Ref<Path> path;
    eng::Ref<eng::Collider2D> hit2d;
    eng::Ref<eng::Camera> cam;
    std::int32_t tekIndex = 0;

    PropisiController();
    void Start() override;
    void Update() override;

    eng::Vec3 GetCurrentPlatformClickPosition(const eng::Camera* camera) const;
    void DrawBrightEffect(eng::Vec3 point);
    void OnStartHitCollider(eng::Collider2D* hit);
    void ResetPath();
    void RadialFill();
    void LinearFill();
    void PointFill();
    bool CheckPathComplete();
    bool CheckShapeComplete() const;
    void OnShapeComplete();
    eng::Routine CreateShape();
    void NextShape();
    void PreviousShape();
    void ReleasePath();
    void ResetTargetQuarter() { targetQuarter = 90; }
    void DisableGameManager() { isRunning = false; }
    void EnableGameManager() { isRunning = true; }

    eng::Routine StartRoutine();

    static constexpr float kNextShapeDelay = 3.f;
    static constexpr float kHandAfterLift = 1.f;
    static constexpr float kPopTime = 0.5f;
    static constexpr float kRunningDelay = 0.2f;
    static constexpr float kCorrectVolume = 0.3f;

private:
    void pointerDown();
    void pointerUp();
    eng::Vec3 pointerWorld() const;  // the primary pointer through `cam`
    void showPicture();
    // The stroke (and its ink) that a start area belongs to.
    static Path* pathOf(const eng::Collider2D* hit);
    eng::Routine SpellAfterStart(eng::Ref<Shape> digit);
    double startPhraseEnds_ = 0;  // when the scene's spoken task ends
};

}  // namespace Propisi
