/*
 * Builds the digit at tekIndex, then turns presses, drags and lifts into ink on its strokes. A
 * press on the current stroke's start area stores that stroke in `path` and its ink in
 * `pathFillImage`; while both are set, Update sends the finger's position each frame to the fill
 * method of the stroke's kind. CheckPathComplete then ends the stroke once its fill is high
 * enough, and the digit once no active stroke is unfinished. When no stroke is held both
 * references are null, and filling is skipped. StartRoutine sets the camera that pointer positions
 * depend on.
 */
#include "tracing/propisi_controller.h"

#include <algorithm>
#include <cmath>

#include "app/audio_sources.h"
#include "app/scene_management.h"
#include "kit/game_kit.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/tween.h"

using namespace eng;

namespace Propisi {

PropisiController::PropisiController() {
    // The name must stay the same as the one OnShapeComplete gives to Invoke and the two paging
    // methods give to CancelInvoke.
    OnMessage("NextShape", [this] { NextShape(); });
}

void PropisiController::Start() { StartCoroutine(StartRoutine()); }

Routine PropisiController::StartRoutine() {
    cam = engine().mainCamera();
    AudioSources* sources = AudioSources::instance;
    if (sources && sources->audioSources.size() >= 2) effectsAudioSource = sources->audioSources[1];
    if (sources && !sources->audioSources.empty()) {
        ClipPtr start = PlayStartPhrase(*sources->audioSources[0]);
        // An absolute time, not a length. Without a source it stays 0, so CreateShape has the
        // digit spoken at once.
        startPhraseEnds_ = Now() + ClipLength(start);
    }
    // The digit comes at once: the page is never shown empty.
    targetQuarter = 90;
    StartCoroutine(CreateShape());
    co_return;
}

// ---- the digit on screen ----

Routine PropisiController::CreateShape() {
    for (Object* o : object().scene().allObjects())
        if (!o->destroyed() && o->GetComponent<Shape>()) engine().Destroy(o);
    // A pop still running from the last digit would go on writing the scale that is set just
    // below.
    engine().tweens().Kill(&object());
    if (krug) {
        engine().tweens().Kill(&krug->object());
        krug->setLocalScale({0, 0, 0});
    }
    transform().setLocalScale({0.5f, 0.5f, 0});

    Object* copy = nullptr;
    if (tekIndex >= 0 && size_t(tekIndex) < massivShapePrefabs.size() && massivShapePrefabs[size_t(tekIndex)]) {
        Vec3 local, euler;
        const Prefab& prefab = massivShapePrefabs[size_t(tekIndex)];
        // The builder notes the template's own position and rotation as it makes the object; they
        // are written back afterwards, so the pose set in the template holds under this parent.
        copy = engine().Instantiate(
            [&](Scene& s) {
                Object* o = prefab(s);
                if (o) local = o->transform().localPosition(), euler = o->transform().localEulerAngles();
                return o;
            },
            {}, {}, &transform());
        if (copy) {
            copy->transform().setLocalPosition(local);
            copy->transform().setLocalEulerAngles(euler);
        }
    }
    DOScale(transform(), Vec3{0.9f, 0.9f, 0}, kPopTime).SetEase(Ease::OutBack);
    shape = copy ? copy->GetComponent<Shape>() : nullptr;
    showPicture();
    if (krug) DOScale(*krug, Vec3{1, 1, 0}, kPopTime).SetEase(Ease::OutBack);
    if (!shape) co_return;

    // The digit is said once the scene's spoken task has ended, not over it.
    if (Now() + kTimeEpsilon < startPhraseEnds_) StartCoroutine(SpellAfterStart(shape));
    else shape->Spell();
    co_await Wait(kRunningDelay);
    isRunning = true;
}

Routine PropisiController::SpellAfterStart(Ref<Shape> digit) {
    co_await Wait(float(startPhraseEnds_ - Now()));
    // The child may have turned the page during the wait, so only a digit that still exists and is
    // still the current one is spoken.
    if (digit && digit == shape) digit->Spell();
}

void PropisiController::showPicture() {
    size_t i = size_t(std::max(0, tekIndex));
    SpritePtr picture = i < massivSpritov.size() ? massivSpritov[i] : nullptr;
    // Without separate renderers the circle's own Image carries the picture, once.
    if (kartinki.empty()) {
        if (krug)
            if (auto* image = krug->object().GetComponent<Image>()) image->sprite = picture;
        return;
    }
    std::vector<Vec3> places = i < massivMest.size() ? massivMest[i] : std::vector<Vec3>{{0, 0, 1}};
    for (size_t j = 0; j < kartinki.size(); ++j) {
        SpriteRenderer* r = kartinki[j].get();
        if (!r) continue;
        // Renderers beyond the listed places are switched off: with three renderers and two
        // places, the third is hidden. A digit with no entry gets one place in the middle at scale
        // 1.
        bool shown = picture && j < places.size();
        r->object().SetActive(shown);
        if (!shown) continue;
        r->sprite = picture;
        r->transform().setLocalPosition({places[j].x, places[j].y, 0});
        r->transform().setLocalScale({places[j].z, places[j].z, 1});
    }
}

void PropisiController::NextShape() {
    // Drops a pending automatic turn, which would otherwise skip the digit chosen here a moment
    // later.
    CancelInvoke("NextShape");
    int n = int(massivShapePrefabs.size());
    ++tekIndex;
    if (tekIndex >= n) tekIndex = 0;
    StartCoroutine(CreateShape());
}

void PropisiController::PreviousShape() {
    CancelInvoke("NextShape");
    int n = int(massivShapePrefabs.size());
    --tekIndex;
    // Goes round to the last digit; with no templates the index becomes 0, not -1.
    if (tekIndex < 0) tekIndex = std::max(0, n - 1);
    StartCoroutine(CreateShape());
}

// ---- the frame step ----

Vec3 PropisiController::GetCurrentPlatformClickPosition(const Camera* camera) const {
    if (!camera) return {};
    Vec3 p = camera->ScreenToWorldPoint(Vec3(engine().input().pointerPosition()));
    p.z = 0;
    return p;
}

Vec3 PropisiController::pointerWorld() const { return GetCurrentPlatformClickPosition(cam.get()); }

void PropisiController::DrawBrightEffect(Vec3 point) {
    if (brightEffect) brightEffect->setPosition({point.x, point.y, 0});
}

void PropisiController::Update() {
    ReturnToMenuOnBackKey();
    DrawBrightEffect(GetCurrentPlatformClickPosition(cam.get()));
    if (!shape || shape->completed) return;

    // A press and a lift in the same frame are both handled, in the order they came: a
    // pointer still held at the end of the frame was lifted first.
    const Input& in = engine().input();
    bool down = in.pointerWentDown(), up = in.pointerWentUp();
    bool liftedFirst = down && up && in.pointerHeld();
    if (liftedFirst) pointerUp();
    if (down && shape) pointerDown();
    if (up && !liftedFirst && shape) pointerUp();

    if (!isRunning || !path || !pathFillImage || path->completed) return;
    Vec3 p = GetCurrentPlatformClickPosition(cam.get());
    hit2d = engine().physics().OverlapPoint(p.xy());
    // ResetPath clears `path`, so the wrong sound plays once for each slip and not on every frame
    // off the stroke.
    if (!hit2d) {
        if (wrongSFX && effectsAudioSource) CommonUtil::PlayOneShotClipAt(wrongSFX, {0, 0, 0}, effectsAudioSource->volume);
        ResetPath();
        return;
    }
    switch (path->fillMethod) {
        case FillMethod::Point: PointFill(); break;
        case FillMethod::Linear: LinearFill(); break;
        case FillMethod::Radial: RadialFill(); break;
    }
}

void PropisiController::pointerDown() {
    if (brightEffect) brightEffect->object().SetActive(true);
    Vec2 p = GetCurrentPlatformClickPosition(cam.get()).xy();
    Physics2D& physics = engine().physics();
    hit2d = physics.OverlapPoint(p);
    if (!hit2d) return;
    // Another collider may lie over the start area, so a second search limited to the `mask`
    // layers can still find it.
    Collider2D* masked = physics.OverlapPoint(p, mask);
    if (hit2d->object().tag == "Start") {
        OnStartHitCollider(hit2d.get());
        // Cancels the hand's return that an earlier lift scheduled, or it would appear in the
        // middle of tracing.
        shape->CancelInvoke();
        shape->DisableTracingHand();
    } else if (masked && masked->object().tag == "Start") {
        OnStartHitCollider(masked);
        shape->CancelInvoke();
        shape->DisableTracingHand();
    } else if (hit2d->object().tag == "Collider") {
        shape->DisableTracingHand();
    }
}

void PropisiController::pointerUp() {
    if (brightEffect) brightEffect->object().SetActive(false);
    shape->Invoke("EnableTracingHand", kHandAfterLift);
    ResetPath();
}

Path* PropisiController::pathOf(const Collider2D* hit) { return hit ? hit->object().GetComponentInParent<Path>() : nullptr; }

void PropisiController::OnStartHitCollider(Collider2D* hit) {
    // The stroke is taken only if it is unfinished and next in order; otherwise both references
    // are cleared and the press starts nothing.
    Path* p = pathOf(hit);
    path = p;
    pathFillImage = p ? p->fillImage.get() : nullptr;
    if (p && !p->completed && shape && shape->IsCurrentPath(p)) {
        p->StopAllCoroutines();  // a draining or finishing ink stops where it is
        // A new stroke starts with the first quarter open, whatever the last one reached.
        targetQuarter = 90;
    } else {
        path = nullptr;
        pathFillImage = nullptr;
    }
}

void PropisiController::ResetPath() {
    // Drains the ink as well as letting go, while ReleasePath only lets go.
    if (path) path->Reset();
    ReleasePath();
    targetQuarter = 90;
}

void PropisiController::ReleasePath() {
    path = nullptr;
    pathFillImage = nullptr;
}

// ---- filling ----

void PropisiController::RadialFill() {
    Vec3 p = pointerWorld();
    clickPostion = p;
    Vec3 c = path->transform().position();
    direction = {p.x - c.x, p.y - c.y};
    Image& ink = *pathFillImage;
    clockWiseSign = ink.fillClockwise ? 1.f : -1.f;
    const float s = clockWiseSign;
    switch (ink.fillOrigin) {
        case 0: angleOffset = 0; break;
        case 1: angleOffset = 90 * s; break;
        case 2: angleOffset = -180; break;
        case 3: angleOffset = -90 * s; break;
        default: angleOffset = 0; break;
    }
    // Gives 0 at the ink's fill origin, growing in its fill direction. For origin 2, clockwise, a
    // finger straight right of the centre gives -90 - 180 = -270, then 90 after the wrap. The sum
    // is never below -360, so one wrap is enough.
    float a = std::atan2(-direction.x * s, -direction.y) * 57.29578f + angleOffset;
    if (a < 0) a += 360;
    a = std::clamp(a, 0.f, 360.f);
    angle = a;
    a -= path->radialAngleOffset;
    angle = a;
    if (path->quarterRestriction) {
        // An angle beyond the open limit, such as 350 just behind the start, empties the ink but
        // keeps the stroke held, so going backwards cannot finish it.
        if (a < 0 || a > targetQuarter) {
            SetFill(ink, 0);
            return;
        }
        // The limit opens ahead of the finger: 45 degrees raises it from 90 to 180, 90 to 270 and
        // 135 to 360. Falling under 45 closes it to 90 again.
        if (a >= targetQuarter * 0.5f) targetQuarter += 90;
        else if (a < 45) targetQuarter = 90;
        targetQuarter = std::clamp(targetQuarter, 90.f, 360.f);
    }
    fillAmount = std::fabs(a / 360);
    SetFill(ink, fillAmount);
    CheckPathComplete();
}

void PropisiController::LinearFill() {
    Vec3 p = pointerWorld();
    clickPostion = p;
    Transform& t = path->transform();
    float a = (t.eulerAngles().z - path->offset) * 0.017453292f;
    Rect frame = CommonUtil::UiFrameToScreenSpace(t);
    float length = path->type == ShapeType::Horizontal ? frame.width : frame.height;
    Vec2 c = t.position().xy();
    // `u` points along the stroke. An unrotated Vertical stroke with offset 90 has a = -90 degrees
    // and u = (0, -1), so it runs towards smaller y unless `flip` swaps the ends.
    Vec2 u = path->type == ShapeType::Vertical ? Vec2{std::cos(a), std::sin(a)} : Vec2{std::sin(a), std::cos(a)};
    Vec2 from = c - u * (length / 2), to = c + u * (length / 2);
    if (path->flip) std::swap(from, to);
    // Each coordinate is held between the two ends, so a finger past the far end counts as a full
    // stroke and one before the start as empty.
    Vec2 q{std::clamp(p.x, std::min(from.x, to.x), std::max(from.x, to.x)),
           std::clamp(p.y, std::min(from.y, to.y), std::max(from.y, to.y))};
    clickPostion = {q.x, q.y, p.z};
    float span = (to - from).length();
    // With a span of 4, a finger 3 from the start gives 0.75, still short of the default threshold
    // of 0.85. A stroke of no length stays at 0 instead of dividing by zero.
    fillAmount = span > 0 ? (q - from).length() / span : 0.f;
    SetFill(*pathFillImage, fillAmount);
    CheckPathComplete();
}

void PropisiController::PointFill() {
    SetFill(*pathFillImage, 1);
    fillAmount = 1;
    CheckPathComplete();
}

// ---- completion ----

bool PropisiController::CheckPathComplete() {
    if (!path || fillAmount < path->completeOffset) return false;
    Path* done = path.get();
    // Must be set before CheckShapeComplete, which would otherwise find this stroke unfinished.
    done->completed = true;
    done->AutoFill();
    done->SetNumbersVisibility(false);
    bool silent = done->silent;
    // Once released, the stroke is out of ResetPath's reach, so lifting the finger does not drain
    // finished ink. `done` and `silent` are taken first because `path` is null from here.
    ReleasePath();
    if (correctSFX && effectsAudioSource && !silent) CommonUtil::PlayOneShotClipAt(correctSFX, {0, 0, 0}, kCorrectVolume);
    if (CheckShapeComplete() && shape) {
        shape->completed = true;
        OnShapeComplete();
    }
    if (!shape) return true;
    shape->ShowPathNumbers(shape->GetCurrentPathIndex());

    // A finger resting where the next stroke starts goes straight on.
    hit2d = engine().physics().OverlapPoint(GetCurrentPlatformClickPosition(cam.get()).xy());
    if (hit2d && hit2d->object().tag == "Start" && shape->IsCurrentPath(pathOf(hit2d.get())))
        OnStartHitCollider(hit2d.get());
    return true;
}

bool PropisiController::CheckShapeComplete() const {
    // Looks through the whole scene, not just `shape`; strokes on destroyed or inactive objects do
    // not hold the digit back.
    for (Object* o : object().scene().allObjects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        for (Path* p : o->GetComponents<Path>())
            if (!p->completed) return false;
    }
    return true;
}

void PropisiController::OnShapeComplete() {
    // Update returns early for a completed digit, so the lift that would normally hide the glow is
    // not handled.
    if (brightEffect) brightEffect->object().SetActive(false);
    if (auto* anim = shape->GetComponent<Animator>()) anim->SetTrigger("Completed");
    if (completeEffect) completeEffect->Play();
    if (completedSFX && effectsAudioSource)
        CommonUtil::PlayOneShotClipAt(completedSFX, {0, 0, 0}, effectsAudioSource->volume);
    // The last digit stays on screen: with ten templates, index 9 schedules nothing, though
    // NextShape would wrap to 0 if called.
    if (tekIndex < int(massivShapePrefabs.size()) - 1) Invoke("NextShape", kNextShapeDelay);
}

}  // namespace Propisi
