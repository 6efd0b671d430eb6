// Every tap target of every scene of the table is at least one world unit across, on every
// shape of screen held sideways: a small finger has to be able to hit it.
//
// A target is a collider, enabled and in an active object, whose object or nearest parent
// answers a press or the start of a drag (what the pointer reaches through it): buttons,
// pieces, things to count, characters. The start of a stroke in the copybook is one too: its
// controller looks for it under the finger itself. Colliders that answer only drops (the
// places pieces go) or nothing (walls, floors) are not targets, and the regions of a
// colour-by-number picture are left out: their sizes are the picture's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/glavnaya.h"
#include "colouring/kontur_collider.h"
#include "colouring/raskras_menya.h"
#include "platform/physics.h"
#include "platform/polygon.h"
#include "platform/sdl/app_runner.h"
#include "program/game.h"
#include "scenes/balloon.h"
#include "scenes/builders.h"
#include "scenes/common.h"
#include "tests/support.h"

using namespace eng;

namespace {

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

constexpr float kLeast = 1.0f;      // world units, the narrowest a target may be
constexpr float kRounding = 1e-4f;  // what the sums of a world outline may lose
constexpr double kSettle = 2.0;     // seconds of the scene's own time before measuring
constexpr double kWatch = 4.0;      // and for how long

struct Shape {
    const char* name;
    int w, h;
};
const Shape kShapes[] = {{"16x9", 1280, 720}, {"4x3", 1024, 768}, {"21x9", 1680, 720}};

constexpr unsigned kPressEvents = kPointerDown | kPointerClick | kBeginDrag;

// The object that answers a press through a collider on `hit`, as the pointer looks for it
// (or the copybook, for the start of a stroke).
Object* pressHandler(Object* hit) {
    if (hit->tag == "Start") return hit;
    for (Object* o = hit; o; o = o->parent())
        for (auto& c : o->components())
            if ((c->pointerEvents() & kPressEvents) && c->isActiveAndEnabled()) return o;
    return nullptr;
}

// A collider's outline in the world, and its narrowest width and its length across that.
struct Piece {
    std::vector<Vec2> hull;
    float narrow = 0, across = 0;
};

Piece pieceOf(const std::vector<Vec2>& world) {
    Piece out;
    out.hull = convexHull(world);
    if (out.hull.size() < 3) return out;
    out.narrow = 1e9f;
    const std::vector<Vec2>& hull = out.hull;
    for (size_t i = 0; i < hull.size(); ++i) {
        Vec2 a = hull[i], d = hull[(i + 1) % hull.size()] - a;
        float len = d.length();
        if (len < 1e-6f) continue;
        Vec2 u = d * (1 / len), n{-u.y, u.x};
        float nLo = 1e9f, nHi = -1e9f, uLo = 1e9f, uHi = -1e9f;
        for (Vec2 p : hull) {
            nLo = std::min(nLo, dot(p - a, n)), nHi = std::max(nHi, dot(p - a, n));
            uLo = std::min(uLo, dot(p - a, u)), uHi = std::max(uHi, dot(p - a, u));
        }
        if (nHi - nLo < out.narrow) out.narrow = nHi - nLo, out.across = uHi - uLo;
    }
    return out;
}

// The world outline of a collider; false for a kind of collider it does not know.
bool measure(const Collider2D& c, Piece& out) {
    Affine m = c.transform().worldMatrix();
    std::vector<Vec2> world;
    if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
        for (float sx : {-0.5f, 0.5f})
            for (float sy : {-0.5f, 0.5f})
                world.push_back(m.apply({c.offset.x + sx * box->size.x, c.offset.y + sy * box->size.y}));
    } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
        // A polygon of 32 corners around the circle: its width is the circle's.
        const int n = 32;
        const float r = circle->radius / std::cos(kPi / n);
        for (int k = 0; k < n; ++k) {
            float a = float(k) * 2 * kPi / n;
            world.push_back(m.apply({c.offset.x + r * std::cos(a), c.offset.y + r * std::sin(a)}));
        }
    } else if (auto* poly = dynamic_cast<const PolygonCollider2D*>(&c)) {
        for (Vec2 p : poly->points) world.push_back(m.apply(c.offset + p));
    } else {
        return false;
    }
    out = pieceOf(world);
    return true;
}

bool inside(const Piece& inner, const Piece& outer) {
    for (Vec2 p : inner.hull)
        if (!pointInPolygon(outer.hull, p)) return false;
    return true;
}

std::string sizeOf(const Piece& p) {
    char size[64];
    std::snprintf(size, sizeof size, "%.2f x %.2f", p.narrow, p.across);
    return size;
}

std::string pathOf(const Object* o) {
    std::string p = o->name;
    for (const Object* q = o->parent(); q; q = q->parent()) p = q->name + "/" + p;
    return p;
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const app::SceneInfo& row : scenes::sceneTable())
        if (row.build) names.push_back(row.name);
    return names;
}

struct TapTargets : ::testing::TestWithParam<std::tuple<std::string, Shape>> {};

}  // namespace

TEST_P(TapTargets, AreAtLeastOneUnitAcross) {
    const auto& [scene, shape] = GetParam();
    testing_support::TestEngine e{true};
    Glavnaya::izZadaniya = false;
    sdl::applyScreen(*e, shape.w, shape.h, {});
    game::registerScenes(*e);
    ASSERT_TRUE(game::start(*e, scene));

    // Each target at the largest it was shown (things grow in and pulse), looked at now and
    // then once the scene has settled. A small collider that lies within a large one of the
    // same target (a prop's body inside the target's tap area) makes it no smaller.
    struct Seen {
        std::string path, handler;
        Piece most;
    };
    std::map<std::pair<std::uint64_t, const Collider2D*>, Seen> seen;
    e->advance(kSettle);
    for (double until = e->time() + kWatch; e->time() < until; e->advance(0.25)) {
        ASSERT_EQ(e->activeSceneName(), scene) << "the scene left by itself";
        struct Now {
            Collider2D* c;
            Object* handler;
            Piece piece;
        };
        std::vector<Now> now;
        for (Collider2D* c : e->physics().colliders()) {
            if (!c->isActiveAndEnabled()) continue;
            Object* handler = pressHandler(&c->object());
            if (!handler || handler->GetComponent<RaskrasMenya>() || handler->GetComponent<KasanieKontura>()) continue;
            Piece p;
            ASSERT_TRUE(measure(*c, p)) << pathOf(&c->object()) << ": a kind of collider this test does not measure";
            now.push_back({c, handler, std::move(p)});
        }
        for (const Now& n : now) {
            bool covered = false;
            for (const Now& m : now)
                covered |= &m != &n && m.handler == n.handler && m.piece.narrow >= kLeast - kRounding &&
                           inside(n.piece, m.piece);
            Seen& s = seen[{n.c->object().id(), n.c}];
            if (s.path.empty()) s = {pathOf(&n.c->object()), n.handler->name, {}};
            if (covered) s.most.narrow = s.most.across = 1e9f;
            else if (n.piece.narrow > s.most.narrow) s.most = n.piece;
        }
    }
    for (const auto& [key, s] : seen)
        EXPECT_GE(s.most.narrow, kLeast - kRounding)
            << scene << " " << shape.name << ": " << s.path << " (answered by " << s.handler << ") is "
            << sizeOf(s.most);
    EXPECT_FALSE(seen.empty()) << scene << " has nothing to press";
}

INSTANTIATE_TEST_SUITE_P(EveryScene, TapTargets,
                         ::testing::Combine(::testing::ValuesIn(sceneNames()), ::testing::ValuesIn(kShapes)),
                         [](const ::testing::TestParamInfo<std::tuple<std::string, Shape>>& p) {
                             return std::get<0>(p.param) + "_" + std::get<1>(p.param).name;
                         });

// The balloons of the reward come in sizes of their own, drawn as each is made.
TEST(RewardBalloons, AreAtLeastOneUnitAcross) {
    testing_support::TestEngine e;
    e->registerScene("nebo", [](Scene& s) { scenes::addCamera(s); });
    e->startWith("nebo");
    e->step();
    Prefab balloon = scenes::balloonTemplate();
    for (int i = 0; i < 200; ++i) {
        Object* o = e->Instantiate(balloon, {0, -6, 0});
        Piece p;
        ASSERT_TRUE(measure(*o->GetComponent<Collider2D>(), p));
        EXPECT_GE(p.narrow, kLeast - kRounding)
            << "a balloon of scale " << o->transform().localScale().x << " is " << sizeOf(p);
        e->Destroy(o);
    }
}
