// Which region a touch colours: the region under the finger by its own outline, never by its
// box; a touch on a drawn outline is taken by the line, which passes it on to a region it lies
// on (KasanieKontura). Built with the scene's own picture builder.
#include <gtest/gtest.h>

#include <string>

#include "art/raskraska.h"
#include "colouring/kontur_collider.h"
#include "colouring/raskras_menya.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "scenes/common.h"
#include "scenes/raskraska.h"
#include "tests/support.h"

using namespace eng;
namespace pic = art::raskraska;

namespace {

pic::Region region(const char* name, std::vector<Vec2> outline) {
    pic::Region r;
    r.name = name;
    r.number = 1;
    r.outline = std::move(outline);
    r.labelSize = 0;
    return r;
}

// A ring part (degrees), as the rainbow's bands are.
std::vector<Vec2> arcBand(float inner, float outer, float from, float to) {
    std::vector<Vec2> p;
    for (int i = 0; i <= 30; ++i) {
        float a = (from + (to - from) * float(i) / 30) * kDegToRad;
        p.push_back({outer * std::cos(a), outer * std::sin(a)});
    }
    for (int i = 30; i >= 0; --i) {
        float a = (from + (to - from) * float(i) / 30) * kDegToRad;
        p.push_back({inner * std::cos(a), inner * std::sin(a)});
    }
    return p;
}

// A frame, a thin bar over it, a horseshoe (concave: its notch is inside its box but not in
// it), a thin crescent, and a small square laid over the bar, as an eye over a face.
pic::Picture shapes() {
    pic::Picture p;
    p.name = "Proba";
    p.regions.push_back(region("Fon", {{-4, -3}, {4, -3}, {4, 3}, {-4, 3}}));
    p.regions.push_back(region("Palka", {{-3.15f, -2}, {-2.85f, -2}, {-2.85f, 2}, {-3.15f, 2}}));
    p.regions.push_back(region("Podkova", {{0, -1}, {2, -1}, {2, 2}, {1.5f, 2}, {1.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 2}, {0, 2}}));
    p.regions.push_back(region("Duga", arcBand(2.0f, 2.35f, 200, 340)));
    p.regions.push_back(region("Kvadrat", {{-3.3f, 0.5f}, {-2.7f, 0.5f}, {-2.7f, 1.1f}, {-3.3f, 1.1f}}));
    return p;
}

TEST(RaskraskaHit, ATouchColoursTheRegionUnderItByItsOutlineAndALineTakesTheTouchesOnIt) {
    testing_support::TestEngine e;
    e->setScreenSize(1280, 720);
    e->registerScene("proba", [](Scene& s) {
        scenes::addCamera(s);
        Object* holder = s.CreateObject("Kartinki");
        scenes::addKartinka(s, shapes(), &holder->transform());
    });
    e->startWith("proba");
    e->step();
    const float half = pic::kLine / 2;  // the drawn line's half width
    struct Case {
        const char* what;
        Vec2 at;
        const char* colours;  // the region a touch there colours; "" for none
    };
    const Case cases[] = {
        {"the thin bar's middle", {-3.0f, -1.0f}, "Palka"},
        {"the thin bar, just inside its line", {-2.85f - half - 0.02f, -1.0f}, "Palka"},
        {"the thin bar's outline", {-2.85f, -1.0f}, ""},
        {"the thin bar, on the inner half of the line", {-2.85f - half + 0.01f, -1.0f}, ""},
        {"the thin bar, on the outer half of the line", {-2.85f + half - 0.01f, -1.0f}, ""},
        {"just outside the thin bar", {-2.85f + half + 0.02f, -1.0f}, "Fon"},
        {"the bar's end", {-3.0f, 2.0f}, ""},
        {"the square over the bar", {-3.0f, 0.8f}, "Kvadrat"},
        {"the square's outline where it crosses the bar", {-3.0f, 0.5f}, ""},
        {"the square's side beyond the bar", {-2.7f, 0.8f}, ""},
        {"the horseshoe's arm", {0.25f, 1.0f}, "Podkova"},
        {"the horseshoe's base", {1.0f, -0.75f}, "Podkova"},
        {"the horseshoe's notch, inside its box", {1.0f, 1.0f}, "Fon"},
        {"the notch's floor line", {1.0f, -0.5f}, ""},
        {"the inner corner of the notch", {0.5f, -0.5f}, ""},
        {"just inside the notch from the inner corner", {0.5f + half + 0.03f, -0.5f + half + 0.03f}, "Fon"},
        {"just inside the arm from the inner corner", {0.5f - half - 0.03f, -0.5f + half + 0.03f}, "Podkova"},
        {"the crescent's middle", {0, -2.175f}, "Duga"},
        {"the crescent's outer line", {0, -2.35f}, ""},
        {"just beyond the crescent", {0, -2.35f - half - 0.02f}, "Fon"},
        {"inside the crescent's curve", {0, -1.9f}, "Fon"},
        {"the frame's line", {4, 0}, ""},
        {"beyond the frame", {4.3f, 0}, ""},
    };
    Camera* cam = e->mainCamera();
    for (const Case& c : cases) {
        Object* hit = e->pickObject(cam->WorldToScreenPoint({c.at.x, c.at.y, 0}));
        RaskrasMenya* rm = hit ? hit->GetComponentInParent<RaskrasMenya>() : nullptr;
        EXPECT_EQ(rm ? rm->object().name : std::string(), c.colours) << c.what;
    }
}

TEST(RaskraskaHit, TheOutlinesBandIsMeasuredFromItsNearestEdge) {
    const std::vector<Vec2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    EXPECT_FLOAT_EQ(KonturCollider2D::Distance(square, {1, 1}), 1);
    EXPECT_FLOAT_EQ(KonturCollider2D::Distance(square, {1, -0.5f}), 0.5f);
    EXPECT_NEAR(KonturCollider2D::Distance(square, {3, 3}), std::sqrt(2.f), 1e-5f);
    EXPECT_FLOAT_EQ(KonturCollider2D::Distance(square, {0, 1}), 0) << "the closing edge counts";
}

}  // namespace
