#include "kit/draggable.h"

#include "platform/camera.h"
#include "platform/engine.h"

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
    Vec2 p;
    if (fingerPoint(e, p)) t.setPosition({p.x - offset.x, p.y - offset.y, 0});
}

Vec2 hitCentre(const BoxCollider2D* b) { return b ? b->offset : Vec2{}; }

// A return flight still on its way lands at once, restoring the resting order, so that
// every raise of the order keeps exactly one lowering when the piece is grabbed again.
void landNow(Tween& flight) {
    if (flight.active()) flight.Kill(true);
}

// The flight home: 0.6 s with back-out, then `arrived`.
Tween flyHome(Transform& t, Vec2 home, bool local, std::function<void()> arrived) {
    Vec3 to{home.x, home.y, 0};
    Tween tw = local ? DOLocalMove(t, to, kVremyaVozvrata) : DOMove(t, to, kVremyaVozvrata);
    tw.SetEase(Ease::OutBack).OnComplete(std::move(arrived));
    return tw;
}

void playOwnSound(AudioSource* aus) {
    if (aus) aus->Play();
}

void setOrder(SpriteRenderer* sr, int order) {
    if (sr) sr->sortingOrder = order;
}
void shiftOrder(SpriteRenderer* sr, int by) {
    if (sr) sr->sortingOrder += by;
}

// The hit area takes the picture's size and stands on the origin: offset (0, height / 2).
void fitHitArea(BoxCollider2D* b, const SpritePtr& s) {
    if (!b) return;
    Rect r = s ? s->bounds() : Rect{};
    b->size = {r.width, r.height};
    b->offset = {0, r.height / 2};
    b->refresh();
}

}  // namespace

const char* TipOvoshaName(TipOvosha t) {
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

// ---- Autobus_Jivotnoe ----

void Autobus_Jivotnoe::Awake() {
    sr = GetComponent<SpriteRenderer>();
    b2d = GetComponent<BoxCollider2D>();
    aus = GetComponent<AudioSource>();
    Vec3 p = transform().localPosition();
    startPos = {p.x, p.y};
}

void Autobus_Jivotnoe::OnBeginDrag(const PointerEvent& e) {
    if (droped) return;
    landNow(vozvrat_);
    setOrder(sr, kPoryadokPeretaskivaniya);
    follow(transform(), e, hitCentre(b2d));
}

void Autobus_Jivotnoe::OnDrag(const PointerEvent& e) {
    if (droped) return;
    follow(transform(), e, hitCentre(b2d));
}

void Autobus_Jivotnoe::OnEndDrag(const PointerEvent&) {
    if (droped) return;
    playOwnSound(aus);
    vozvrat_ = flyHome(transform(), startPos, true, [this] { VernutSortOrder(); });
}

void Autobus_Jivotnoe::DropJivotnoe() {
    droped = true;
    setOrder(sr, kPoryadokPokoya);
    if (sr) sr->maskInteraction = MaskInteraction::VisibleInsideMask;
}

void Autobus_Jivotnoe::VernutSortOrder() { setOrder(sr, kPoryadokPokoya); }

void Autobus_Jivotnoe::UstanovitSprite(SpritePtr newSprite) {
    landNow(vozvrat_);
    if (sr) {
        sr->maskInteraction = MaskInteraction::None;
        sr->sprite = newSprite;
    }
    fitHitArea(b2d, newSprite);
    droped = false;
    transform().setLocalPosition({startPos.x, startPos.y, 0});
    transform().setLocalEulerAngles({0, 0, 0});
    transform().setLocalScale({0, 0, 0});
}

// ---- Rastav_Jivotnoe ----

void Rastav_Jivotnoe::Awake() {
    sr = GetComponent<SpriteRenderer>();
    b2d = GetComponent<BoxCollider2D>();
    aus = GetComponent<AudioSource>();
    Vec3 p = transform().position();
    startPos = {p.x, p.y};
}

void Rastav_Jivotnoe::OnBeginDrag(const PointerEvent& e) {
    if (droped) return;
    landNow(vozvrat_);
    setOrder(sr, kPoryadokPeretaskivaniya);
    follow(transform(), e, hitCentre(b2d));
}

void Rastav_Jivotnoe::OnDrag(const PointerEvent& e) {
    if (droped) return;
    follow(transform(), e, hitCentre(b2d));
}

void Rastav_Jivotnoe::OnEndDrag(const PointerEvent&) {
    if (droped) return;
    playOwnSound(aus);
    vozvrat_ = flyHome(transform(), startPos, false, [this] { VernutSortOrder(); });
}

void Rastav_Jivotnoe::DropJivotnoe() {
    droped = true;
    setOrder(sr, kPoryadokPokoya);
}

void Rastav_Jivotnoe::VernutSortOrder() { setOrder(sr, kPoryadokPokoya); }

void Rastav_Jivotnoe::PostavitSprite(SpritePtr newSprite) {
    landNow(vozvrat_);
    if (sr) sr->sprite = newSprite;
    fitHitArea(b2d, newSprite);
    droped = false;
    transform().setPosition({startPos.x, startPos.y, 0});
}

// ---- borsh_ovosh ----

void borsh_ovosh::Awake() {
    sr = GetComponent<SpriteRenderer>();
    aus = GetComponent<AudioSource>();
    Vec3 p = transform().localPosition();
    startPos = {p.x, p.y};
}

void borsh_ovosh::OnBeginDrag(const PointerEvent& e) {
    if (droped) return;
    landNow(vozvrat_);
    setOrder(sr, kPoryadokPeretaskivaniya);
    follow(transform(), e, {});
}

void borsh_ovosh::OnDrag(const PointerEvent& e) {
    if (droped) return;
    follow(transform(), e, {});
}

void borsh_ovosh::OnEndDrag(const PointerEvent&) {
    if (droped) return;
    playOwnSound(aus);
    vozvrat_ = flyHome(transform(), startPos, true, [this] { VernutSortOrder(); });
}

void borsh_ovosh::VernutSortOrder() { setOrder(sr, kPoryadokPokoya); }

// ---- the relative scheme: drag_morkov, Tri_Kapusta ----

void RelativeDragPiece::Awake() {
    sr = GetComponent<SpriteRenderer>();
    aus = GetComponent<AudioSource>();
}

void RelativeDragPiece::Start() {
    Vec3 p = transform().position();
    startPos = {p.x, p.y};
}

void RelativeDragPiece::OnBeginDrag(const PointerEvent& e) {
    if (droped) return;
    landNow(vozvrat_);
    shiftOrder(sr, kSdvigPoryadka);
    follow(transform(), e, {});
}

void RelativeDragPiece::OnDrag(const PointerEvent& e) {
    if (droped) return;
    follow(transform(), e, {});
}

void RelativeDragPiece::OnEndDrag(const PointerEvent&) {
    if (droped) return;
    playOwnSound(aus);
    vozvrat_ = flyHome(transform(), startPos, false, [this] { VernutSortOrder(); });
}

void RelativeDragPiece::dropAt(float x, float y) {
    droped = true;
    shiftOrder(sr, -kSdvigPoryadka);
    DOMove(transform(), {x, y, 0}, kVremyaUstanovki);
}

void RelativeDragPiece::VernutSortOrder() { shiftOrder(sr, -kSdvigPoryadka); }
