/*
 * Decides which region of a picture a touch near a drawn line belongs to. The collider answers
 * point queries by the distance to a closed outline; the touch handler turns a press into a world
 * point, ranks the regions in reach by the raised brush, then by distance, and passes the touch to
 * the winner. Both measure with the same function, in local units.
 */
#include "colouring/kontur_collider.h"

#include "colouring/kisti_controller.h"
#include "colouring/raskras_menya.h"
#include "platform/camera.h"
#include "platform/engine.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace eng;

float KonturCollider2D::Distance(const std::vector<Vec2>& outline, Vec2 p) {
    float best = std::numeric_limits<float>::max();
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = outline[i], b = outline[(i + 1) % n];
        Vec2 ab = b - a, ap = p - a;
        float len2 = ab.x * ab.x + ab.y * ab.y;
        // Clamping keeps the nearest point on the edge: for the edge (0,0)-(4,0) and the point
        // (7,4), 28/16 becomes 1, giving (4,0) and distance 5. Repeated points make an edge of
        // zero length, which must not be divided by.
        float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.f, 1.f) : 0.f;
        Vec2 q = a + ab * t;
        best = std::min(best, (p - q).length());
    }
    return best;
}

bool KonturCollider2D::OverlapPoint(Vec2 world) const {
    if (points.size() < 2 || !(width > 0)) return false;
    Affine inv = transform().worldMatrix().inverse();
    if (inv.a == 0 && inv.b == 0 && inv.c == 0 && inv.d == 0) return false;  // scaled to nothing
    Vec2 p = inv.apply(world) - offset;
    return Distance(points, p) <= width / 2;
}

RaskrasMenya* KasanieKontura::Vybrat(Vec2 world, int brush) const {
    const float reach = band / 2 + 0.05f;
    RaskrasMenya* best = nullptr;
    int bestRank = 3;
    float bestDistance = 0;
    for (const Ref<RaskrasMenya>& ref : oblasti) {
        RaskrasMenya* r = ref.get();
        if (!r || !r->object().activeInHierarchy()) continue;
        auto* shape = r->object().GetComponent<PolygonCollider2D>();
        if (!shape) continue;
        const bool inside = shape->OverlapPoint(world);
        const float d = inside ? 0.f : KonturCollider2D::Distance(shape->points, r->transform().worldMatrix().inverse().apply(world));
        if (!inside && d > reach) continue;
        // 0: the raised brush's, still to colour; 1: the brush's; 2: any other.
        RaskrasMenya* lead = r->vedushiy && !r->vedushiy->vedushiy ? r->vedushiy.get() : r;
        const int rank = r->kistCifra != brush ? 2 : lead->raskrashen ? 1 : 0;
        // Rank goes before distance: an uncoloured region of the brush 0.04 away beats a coloured
        // one the touch is inside. On a full tie the earlier entry of oblasti stays.
        if (!best || rank < bestRank || (rank == bestRank && d < bestDistance)) {
            best = r;
            bestRank = rank;
            bestDistance = d;
        }
    }
    return best;
}

void KasanieKontura::OnPointerDown(const PointerEvent& e) {
    Camera* cam = e.camera ? e.camera : engine().mainCamera();
    if (!cam) return;
    const Vec2 at = cam->ScreenToWorldPoint({e.position.x, e.position.y, 0}).xy();
    KistiController* kc = KistiController::instance.get();
    if (RaskrasMenya* r = Vybrat(at, kc ? kc->tekCifra : -1)) r->Najali();
}
