// The copybook: a page of squared paper, a digit to trace with its strokes numbered, the
// circle beside it that shows as many things as the digit says, arrows to the next and the
// previous digit, and the way home.
#include <string>

#include "app/audio_sources.h"
#include "app/screen_canvas.h"
#include "app/screen_fit.h"
#include "art/art.h"
#include "art/picture.h"
#include "art/propisi.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "scenes/builders.h"
#include "scenes/common.h"
#include "tracing/propisi_controller.h"
#include "tracing/stroke_build.h"

using namespace eng;
namespace pr = art::propisi;

namespace scenes {

// Start areas lie on a layer of their own, so a press finds one under a stroke's body.
constexpr int kStartLayer = 8;

namespace {

constexpr float kStartRadius = 0.6f;    // the start area, in digit units
constexpr float kBodyHalfWidth = 0.5f;  // how far off the line a finger still counts
constexpr float kMarker = 0.62f;
constexpr float kHand = 1.35f;
constexpr float kKrug = 3.0f;
constexpr float kButton = 1.5f;

// Sorting orders.
constexpr int kGuideOrder = 2, kInkOrder = 5, kMarkerOrder = 8, kHandOrder = 20;

const AnimClip kIdle{"Idle", 1, AnimWrap::Loop, {FadeTrack("Ruka", {{0, 0}})}};
const AnimClip kFinished{"Completed", 0.9f, AnimWrap::Once,
                         {FadeTrack("Ruka", {{0, 0}}),
                          ScaleTrack("", {{0, 1}, {0.3f, 1.14f, Ease::OutQuad}, {0.9f, 1, Ease::OutBack}}),
                          RotateTrack("", {{0, 0}, {0.2f, -5}, {0.45f, 5}, {0.7f, 0, Ease::OutQuad}})}};

// The point `d` along a polyline (its end when the line is shorter).
Vec2 along(const std::vector<Vec2>& line, float d) {
    for (size_t i = 1; i < line.size(); ++i) {
        float len = (line[i] - line[i - 1]).length();
        if (d <= len && len > 0) return line[i - 1] + (line[i] - line[i - 1]) * (d / len);
        d -= len;
    }
    return line.empty() ? Vec2{} : line.back();
}

// How far along its stroke a start badge stands: at the start, or where a stroke begins on the
// same spot as an earlier one (five's flag from the top of its first line), just along it,
// clear of every badge before it.
float badgeDistance(const std::vector<Vec2>& points, const std::vector<Vec2>& earlier, float gap) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += (points[i] - points[i - 1]).length();
    for (float d = 0; d < length * 0.5f; d += 0.02f) {
        bool clear = true;
        for (Vec2 b : earlier) clear = clear && (along(points, d) - b).length() >= gap;
        if (clear) return d;
    }
    return length * 0.5f;
}

// One digit template: the strokes (ink, guide, start area, marker, body), the tracing hand
// and the animator whose clips are made from the strokes' own points.
Object* buildDigit(Scene& s, const pr::Digit& d) {
    std::string title = "Cifra" + std::to_string(d.number);
    Object* root = s.CreateObject(title + "-propis");
    auto* shape = root->AddComponent<Propisi::Shape>();
    shape->clip = "cifra" + std::to_string(d.number);

    std::vector<Propisi::Path*> paths;
    std::vector<std::vector<Vec2>> lines;
    std::vector<Vec2> badges;  // where each stroke's start badge stands, in the digit's units
    for (size_t k = 0; k < d.strokes.size(); ++k) {
        const pr::Stroke& st = d.strokes[k];
        std::vector<Vec2> points = pr::strokePoints(st);
        Propisi::StrokeSetup setup = st.kind == pr::Stroke::Line
                                         ? Propisi::StraightStroke(st.from, st.to, pr::kInkWidth)
                                         : Propisi::CurvedStroke(st.centre, points, st.clockwise(), pr::kInkWidth);
        std::string name = title + "-" + std::to_string(k + 1);

        Object* o = s.CreateObject("Path" + std::to_string(k + 1), &root->transform());
        auto* image = o->AddComponent<Image>();
        image->sprite = pr::ink(name, setup.local, setup.size, pr::inkColour(int(k)));
        image->sortingOrder = kInkOrder;
        auto* path = o->AddComponent<Propisi::Path>();
        Propisi::ApplySetup(setup, *path, *image);

        Vec2 wide = setup.size + Vec2{pr::kGuideWidth - pr::kInkWidth, pr::kGuideWidth - pr::kInkWidth};
        addSprite(s, "Dorojka", pr::guide(name, setup.local, wide), {0, 0, 0}, kGuideOrder, &o->transform());

        Vec3 begin{setup.local.front().x, setup.local.front().y, 0};
        Object* start = s.CreateObject("Start", &o->transform());
        start->tag = "Start";
        start->layer = kStartLayer;
        start->transform().setLocalPosition(begin);
        start->AddComponent<CircleCollider2D>()->radius = kStartRadius;

        // The stroke's line in the digit's units and in the path's own run alike.
        const std::vector<Vec2> drawn = st.kind == pr::Stroke::Line ? std::vector<Vec2>{st.from, st.to} : points;
        const float d = badgeDistance(drawn, badges, kMarker * 1.05f);
        badges.push_back(along(drawn, d));
        Vec2 badgeAt = along(setup.local, d);
        Object* marker = s.CreateObject("Nomer", &o->transform());
        marker->transform().setLocalPosition({badgeAt.x, badgeAt.y, 0});
        marker->transform().setLocalEulerAngles({0, 0, -setup.rotation});  // the number stands upright
        auto* markerImage = marker->AddComponent<Image>();
        markerImage->sprite = pr::marker(int(k + 1), pr::inkColour(int(k)), kMarker);
        markerImage->size = {kMarker, kMarker};
        markerImage->sortingOrder = kMarkerOrder + int(k);
        path->firstNumber = &marker->transform();

        paths.push_back(path);
        lines.push_back(setup.local);
        shape->paths.push_back(path);
    }
    // The bodies after every start area: a press over both finds the start area first.
    for (size_t k = 0; k < paths.size(); ++k) Propisi::AddBodyColliders(paths[k]->object(), lines[k], kBodyHalfWidth);

    Object* ruka = addSprite(s, "Ruka", pr::hand(kHand), {d.strokes[0].from.x, d.strokes[0].from.y, 0}, kHandOrder,
                             &root->transform());
    ruka->GetComponent<SpriteRenderer>()->color.a = 0;

    auto* anim = root->AddComponent<Animator>();
    anim->addState("Idle", kIdle);
    anim->addState("Completed", kFinished);
    anim->addTransition("Completed", "Completed");
    anim->addTransition("DisableTracingHand", "Idle");
    for (size_t k = 0; k < d.strokes.size(); ++k) {
        std::string state = "Path" + std::to_string(k + 1);
        anim->addState(state, Propisi::TracingHandClip(state, "Ruka", pr::strokePoints(d.strokes[k])));
        anim->addTransition(Propisi::Shape::HandTrigger(title, state), state);
    }
    return root;
}

// Squared paper in tiles, enough for the widest screens.
void addPaper(Scene& s) {
    const Vec2 tile{4, 4};
    SpritePtr sheet = pr::paper(tile);
    Object* fon = s.CreateObject("Fon");
    for (int j = -1; j <= 1; ++j)
        for (int i = -3; i <= 3; ++i)
            addSprite(s, "List", sheet, {float(i) * tile.x, float(j) * tile.y, 0}, -100, &fon->transform());
}

}  // namespace

void buildPropisi(Scene& s) {
    Engine& e = s.engine();
    addCamera(s, {0, 0, -10}, Color::hex(0xfbfcf7));
    addMusic(s);
    Object* sounds = s.CreateObject("AudioSources");
    sounds->AddComponent<AudioSource>();  // the spoken task
    sounds->AddComponent<AudioSource>();  // effects: the digit's name
    sounds->AddComponent<AudioSources>();
    addPaper(s);

    // The page: the digit on the left, the circle on its right, as large as the view
    // allows. Its middle stands at the view's middle.
    const float slot = 2.1f, gap = 0.5f, pageHeight = 4.5f, room = 7.6f;
    const float half = slot + gap / 2 + kKrug / 2;
    Object* page = s.CreateObject("Stranica");
    auto* fit = page->AddComponent<SafeAreaFit>();
    fit->content = {-half, -pageHeight / 2, 2 * half, pageHeight};
    fit->margin = 0.75f;  // on a narrow screen the widest digit keeps clear of the corner buttons
    fit->maxScale = room / pageHeight;  // the view is always 10 high: keep the top and bottom rows free

    Object* ctrlObj = s.CreateObject("PropisiController", &page->transform());
    ctrlObj->transform().setLocalPosition({slot - half, 0, 0});
    auto* ctrl = ctrlObj->AddComponent<Propisi::PropisiController>();
    ctrl->mask = 1u << kStartLayer;
    for (const pr::Digit& d : pr::digits())
        ctrl->massivShapePrefabs.push_back([&d](Scene& sc) { return buildDigit(sc, d); });

    Object* krug = s.CreateObject("Krug", &page->transform());
    krug->transform().setLocalPosition({half - kKrug / 2, 0, 0});
    krug->transform().setLocalScale({0, 0, 0});
    auto* plate = krug->AddComponent<Image>();
    plate->sprite = pr::circlePlate(kKrug, Color::hex(0x219ebc));
    plate->size = {kKrug, kKrug};
    plate->sortingOrder = 10;
    ctrl->krug = &krug->transform();
    for (int j = 0; j < 10; ++j) {
        Object* k = addSprite(s, "Kartinka" + std::to_string(j), nullptr, {0, 0, 0}, 12, &krug->transform());
        ctrl->kartinki.push_back(k->GetComponent<SpriteRenderer>());
    }
    for (const pr::CountPicture& p : pr::countPictures()) {
        ctrl->massivSpritov.push_back(art::picture(p.icon, 1));
        ctrl->massivMest.push_back(pr::picturePlaces(p.copies, kKrug * 0.86f));
    }

    Object* burst = s.CreateObject("Salyut", &ctrlObj->transform());
    auto* stars = burst->AddComponent<ParticleSystem>();
    stars->sprite = art::star(0.6f);
    stars->burstCount = 36;
    stars->startSizeMin = 0.35f;
    stars->startSizeMax = 0.75f;
    stars->startSpeedMin = 3;
    stars->startSpeedMax = 7;
    stars->startLifetimeMin = 1;
    stars->startLifetimeMax = 1.7f;
    stars->gravityModifier = 0.35f;
    stars->shapeRadius = 1.2f;
    stars->drag = 0.6f;
    stars->playOnAwake = false;
    stars->sortingOrder = 40;
    ctrl->completeEffect = stars;

    Object* glow = addSprite(s, "Svet", pr::glow(1.6f), {0, 0, 0}, 15);
    glow->SetActive(false);
    ctrl->brightEffect = &glow->transform();

    ctrl->correctSFX = e.assets().sound("chime");
    ctrl->wrongSFX = e.assets().sound("boop");
    ctrl->completedSFX = e.assets().sound("fanfare");

    // The way home, and the arrows in the bottom corners, all in the safe area.
    Object* safe = &addHomeButton(s)->transform().parent()->object();
    const float hit = kButton + 0.2f, edge = kButton / 2 + 0.3f;
    Object* back = addButton(s, "Nazad", pr::sideArrow(kButton, false), {}, {hit, hit}, [ctrl] { ctrl->PreviousShape(); },
                             50, &safe->transform());
    back->AddComponent<PanelRect>()->Pin({0, 0}, {edge, edge});
    Object* next = addButton(s, "Vpered", pr::sideArrow(kButton, true), {}, {hit, hit}, [ctrl] { ctrl->NextShape(); }, 50,
                             &safe->transform());
    next->AddComponent<PanelRect>()->Pin({1, 0}, {-edge, edge});
}

}  // namespace scenes
