/*
 * Moves a picture under the finger on the plane z = 0 and settles where it ends up. markDropped
 * and dropOnto close a piece to further drags and lower its drawing order at once; a piece still
 * open at OnEndDrag flies home, and its order falls on landing. The flight `vozvrat_` and the
 * tap's `wiggle_` are shared state that a new drag must settle before it raises the order. The
 * animals at the end add a hit area refitted to each new picture.
 */
#include "kit/draggable.h"

#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/ref.h"

using namespace eng;

namespace {

// Where the finger is on the plane z = 0, seen by the camera that saw the press.
bool fingerPoint(const PointerEvent& e, Vec2& out) {
    Camera* cam = e.camera ? e.camera : engine().mainCamera();
    if (!cam) return false;
    out = cam->ScreenToWorldPoint({e.position.x, e.position.y, 0}).xy();
    return true;
}

// Puts the piece so that the point `offset` from its origin lies under the finger.
void follow(Transform& t, const PointerEvent& e, Vec2 offset) {
    // With no camera to convert the touch, the piece stays where it is.
    Vec2 p;
    if (fingerPoint(e, p)) t.setPosition({p.x - offset.x, p.y - offset.y, 0});
}

// The flight home: 0.6 s with back-out, then `arrived`.
Tween flyHome(Transform& t, Vec2 home, bool local, std::function<void()> arrived) {
    Vec3 to{home.x, home.y, 0};
    Tween tw = local ? DOLocalMove(t, to, kVremyaVozvrata) : DOMove(t, to, kVremyaVozvrata);
    tw.SetEase(Ease::OutBack).OnComplete(std::move(arrived));
    return tw;
}

void setOrder(SpriteRenderer* sr, int order) {
    if (sr) sr->sortingOrder = order;
}
void shiftOrder(SpriteRenderer* sr, int by) {
    if (sr) sr->sortingOrder += by;
}

}  // namespace

Tween flyOnto(Transform& t, Transform& place, Vec2 onPlace, float duration) {
    Transform* self = &t;
    // The place may be destroyed during the flight, so both lambdas test this Ref before each use.
    Ref<Transform> to = &place;
    // The piece's position in the place's space; the world's once the place is gone.
    auto get = [self, to] {
        // For an unscaled, unrotated place at world (4, 1), a piece at (6, 1) starts from (2, 0).
        // Only x and y are converted; z stays a world value and runs to 0.
        Vec3 w = self->position();
        Vec2 p = to ? to->worldMatrix().inverse().apply(w.xy()) : w.xy();
        return Vec3{p.x, p.y, w.z};
    };
    auto set = [self, to](Vec3 v) {
        Vec2 w = to ? to->worldMatrix().apply(v.xy()) : v.xy();
        self->setPosition({w.x, w.y, v.z});
    };
    return To(&t.object(), get, set, Vec3{onPlace.x, onPlace.y, 0}, duration);
}

const char* TipOvoshaName(TipOvosha t) {
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a kind is added.
    switch (t) {
        case TipOvosha::Kapusta: return "Kapusta";
        case TipOvosha::Kartoshka: return "Kartoshka";
        case TipOvosha::Perec: return "Perec";
        case TipOvosha::Luk: return "Luk";
        case TipOvosha::Morkov: return "Morkov";
        case TipOvosha::Svekla: return "Svekla";
        case TipOvosha::Pomidor: return "Pomidor";
    }
    return "";
}

// ---- DragPiece: what every piece shares ----

void DragPiece::Awake() {
    sr = GetComponent<SpriteRenderer>();
    aus = GetComponent<AudioSource>();
    if (home_ == DragHome::LocalWhenCreated) startPos = transform().localPosition().xy();
    if (home_ == DragHome::WorldWhenCreated) startPos = transform().position().xy();
}

void DragPiece::Start() {
    // Read here and not in Awake, so a move made between the two still counts towards the home.
    if (home_ == DragHome::WorldWhenFirstUpdated) startPos = transform().position().xy();
}

void DragPiece::OnBeginDrag(const PointerEvent& e) {
    if (droped) return;
    stopWiggle();
    // Must come before raiseOrder. With scene order 3 in the relative scheme, a piece caught in
    // flight lands from 53 to 3 and rises to 53 again; otherwise it would reach 103 and come to
    // rest at 53.
    landNow();
    raiseOrder();
    follow(transform(), e, grabPoint());
}

void DragPiece::OnDrag(const PointerEvent& e) {
    if (droped) return;
    follow(transform(), e, grabPoint());
}

void DragPiece::OnEndDrag(const PointerEvent&) {
    if (droped) return;
    if (aus) aus->Play();
    // startPos is a world position for the two World homes, so the flight is local only when the
    // target point is on the parent too.
    const bool local = homeOnParent_ || home_ == DragHome::LocalWhenCreated;
    vozvrat_ = flyHome(transform(), homeOnParent_ ? onParent_ : startPos, local, [this] { VernutSortOrder(); });
}

void DragPiece::OnPointerClick(const PointerEvent&) {
    // A tap during a wiggle would store a tilted angle in `wiggleFrom_` as the resting one.
    if (tapAnsweredElsewhere || vozvrat_.active() || wiggle_.active()) return;
    wiggleFrom_ = transform().localEulerAngles();
    Vec3 left = wiggleFrom_, right = wiggleFrom_;
    left.z += kWiggleAngle;
    right.z -= kWiggleAngle;
    // Left, right, and back: a quick shake about its own origin.
    const float leg = kWiggle / 3;
    // The legs last 0.5, 1 and 1.5 times `leg`, together 3 legs or 0.35 s. Each callback stores
    // the next leg in `wiggle_`, so active() and Kill() reach the one that is running.
    wiggle_ = DOLocalRotate(transform(), left, leg / 2).SetEase(Ease::OutQuad).OnComplete([this, right, leg] {
        wiggle_ = DOLocalRotate(transform(), right, leg).SetEase(Ease::InOutSine).OnComplete([this, leg] {
            wiggle_ = DOLocalRotate(transform(), wiggleFrom_, leg * 1.5f).SetEase(Ease::OutBack);
        });
    });
    if (ClipPtr pop = engine().assets().sound("pop")) {
        if (!aus) aus = object().AddComponent<AudioSource>();
        aus->PlayOneShot(pop, 0.35f);
    }
}

void DragPiece::stopWiggle() {
    if (!wiggle_.active()) return;
    // Killed without completing, since completion would start the next leg.
    wiggle_.Kill();
    transform().setLocalEulerAngles(wiggleFrom_);
}

void DragPiece::landNow() {
    // The true completes the tween: the piece jumps to its home and VernutSortOrder runs.
    if (vozvrat_.active()) vozvrat_.Kill(true);
}

void DragPiece::putHome() {
    Vec3 p{startPos.x, startPos.y, 0};
    if (home_ == DragHome::LocalWhenCreated) transform().setLocalPosition(p);
    else transform().setPosition(p);
}

// ---- DragHomeOnParent ----

void DragHomeOnParent::Start() {
    // The piece rests at its home when the scene starts: its place on the parent.
    piece_ = GetComponent<DragPiece>();
    onParent_ = transform().localPosition().xy();
    if (piece_) piece_->homeOnParent(onParent_);
}

void DragHomeOnParent::LateUpdate() {
    Transform* parent = transform().parent();
    // Recomputed after the frame's updates. With the parent at (1, 0) scaled by 2, a home of (3,
    // 1) gives startPos (7, 2).
    if (piece_ && parent) piece_->startPos = parent->worldMatrix().apply(onParent_);
}

// ---- the absolute scheme ----

void AbsoluteDragPiece::raiseOrder() { setOrder(sr, kPoryadokPeretaskivaniya); }
void AbsoluteDragPiece::VernutSortOrder() { setOrder(sr, kPoryadokPokoya); }

// OnEndDrag returns early once `droped` is set, so no landing will lower the order; it is done
// here.
void AbsoluteDragPiece::markDropped() {
    droped = true;
    setOrder(sr, kPoryadokPokoya);
}

// ---- the relative scheme ----

void RelativeDragPiece::raiseOrder() { shiftOrder(sr, kSdvigPoryadka); }
void RelativeDragPiece::VernutSortOrder() { shiftOrder(sr, -kSdvigPoryadka); }

void RelativeDragPiece::dropOnto(Transform& place) {
    droped = true;
    // Undoes the raise made in OnBeginDrag, so this must be called while the piece is being
    // dragged.
    shiftOrder(sr, -kSdvigPoryadka);
    flyOnto(transform(), place, {}, kVremyaUstanovki);
}

// ---- the animals ----

void DragAnimal::Awake() {
    // The base call fills `sr`, `aus` and startPos, which the other methods rely on.
    AbsoluteDragPiece::Awake();
    b2d = GetComponent<BoxCollider2D>();
}

Vec2 DragAnimal::grabPoint() const { return b2d ? b2d->offset : Vec2{}; }

void DragAnimal::takePicture(SpritePtr newSprite) {
    // A flight left running would carry the piece on after the caller has put it home.
    landNow();
    if (sr) sr->sprite = newSprite;
    // The hit area takes the picture's size and stands on the origin: offset (0, height / 2).
    if (b2d) {
        // A picture 2 wide and 3 high gives size (2, 3) and offset (0, 1.5); no picture gives an
        // empty area.
        Rect r = newSprite ? newSprite->bounds() : Rect{};
        b2d->size = {r.width, r.height};
        b2d->offset = {0, r.height / 2};
        b2d->refresh();
    }
    droped = false;
}

// Hides the base method, which is not virtual: a call through a DragAnimal pointer would leave the
// mask unset.
void Autobus_Jivotnoe::DropJivotnoe() {
    DragAnimal::DropJivotnoe();
    if (sr) sr->maskInteraction = MaskInteraction::VisibleInsideMask;
}

void Autobus_Jivotnoe::UstanovitSprite(SpritePtr newSprite) {
    landNow();
    if (sr) sr->maskInteraction = MaskInteraction::None;
    takePicture(std::move(newSprite));
    putHome();
    transform().setLocalEulerAngles({0, 0, 0});
    // At scale 0 nothing shows until other code enlarges the animal.
    transform().setLocalScale({0, 0, 0});
}

void Rastav_Jivotnoe::PostavitSprite(SpritePtr newSprite) {
    // Lands any flight first, so putHome has the last word on the position.
    takePicture(std::move(newSprite));
    putHome();
}
