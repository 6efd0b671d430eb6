// The colouring scene: a picture of numbered regions on a paper card, ten brushes on a shelf
// along the bottom, next and back at the sides, the clear button at the top right. The
// pictures are in art/raskraska_pictures.cpp, the rest of its art in art/raskraska.
#include <functional>
#include <string>

#include "app/screen_canvas.h"
#include "app/screen_fit.h"
#include "art/draw.h"
#include "art/raskraska.h"
#include "colouring/kisti_controller.h"
#include "kit/number_colours.h"
#include "colouring/kontur_collider.h"
#include "colouring/raskras_menya.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "scenes/builders.h"
#include "scenes/common.h"
#include "scenes/raskraska.h"

using namespace eng;
namespace pic = art::raskraska;

namespace scenes {
namespace {

// The pictures' holder: its middle, and its largest scale (so the card clears the top and the
// raised brushes); a narrow screen makes it smaller, keeping room for the arrows.
constexpr float kPictureY = 1.3f;
constexpr float kPictureScale = 0.95f;
const Rect kPictureRoom{-6.4f, -3.8f, 12.8f, 7.6f};  // the card and the arrows beside it, at scale 1
const Vec2 kFon{24, 10.2f};
// Drawing orders: region i at kRegions + 2i with its outline just above, then the details,
// the digits, the salute, the buttons and the brushes.
constexpr int kRegions = 10;
constexpr int kDetails = 290;
constexpr int kDigits = 300;
constexpr int kSalute = 400;
constexpr int kButtons = 450;
constexpr int kBrushes = 500;
constexpr float kButton = 1.4f;
// A brush at rest stands with its handle's end in the shelf; ten of them in a row, this far
// apart (closer and smaller only on a screen narrower than 4:3).
constexpr float kBrushRest = pic::kShelf - 0.12f + pic::kBrush.y / 2;
constexpr float kBrushStep = 1.28f;

}  // namespace

Object* addKartinka(Scene& s, const pic::Picture& p, Transform* parent) {
    Object* k = s.CreateObject(p.name, parent);
    addSprite(s, "Bumaga", pic::card(), {0, 0, 0}, 0, &k->transform());
    std::vector<RaskrasMenya*> oblasti;
    for (size_t i = 0; i < p.regions.size(); ++i) {
        const pic::Region& r = p.regions[i];
        const int order = kRegions + 2 * int(i);
        Object* o = addSprite(s, r.name, pic::fill(p, int(i)), {0, 0, 0}, order, &k->transform());
        o->AddComponent<PolygonCollider2D>()->points = r.outline;
        auto* rm = o->AddComponent<RaskrasMenya>();
        rm->kistCifra = r.number;
        rm->moyCvet = pic::paint(r.number);
        if (r.labelSize > 0) {
            Object* cifra = addLabel(s, "Cifra", std::to_string(r.number), {r.label.x, r.label.y, 0}, r.labelSize, art::kInk,
                                     kDigits, &o->transform());
            auto* label = cifra->GetComponent<TextLabel>();
            label->outlineColor = Color::white();
            label->outlineWidth = 0.045f;
            rm->cifraSR = label;
        }
        // The outline takes the touches on it, over its region and the ones below, and passes
        // each to a region the line lies on.
        Object* kontur = addSprite(s, "Kontur", pic::outline(p, int(i)), {0, 0, 0}, order + 1, &k->transform());
        auto* band = kontur->AddComponent<KonturCollider2D>();
        band->points = r.outline;
        band->width = pic::kLine;
        kontur->AddComponent<KasanieKontura>()->band = pic::kLine;
        oblasti.push_back(rm);
    }
    for (KasanieKontura* line : k->GetComponentsInChildren<KasanieKontura>(true))
        for (RaskrasMenya* rm : oblasti) line->oblasti.push_back(rm);
    for (size_t i = 0; i < p.regions.size(); ++i) {
        int lead = p.regions[i].follows;
        if (lead < 0 || lead >= int(oblasti.size()) || size_t(lead) == i) continue;
        oblasti[size_t(lead)]->massivSvyazey.push_back(oblasti[i]);
        oblasti[i]->vedushiy = oblasti[size_t(lead)];
    }
    if (SpritePtr d = pic::details(p)) addSprite(s, "Detali", d, {0, 0, 0}, kDetails, &k->transform());
    return k;
}

namespace {

// Fireworks over the picture: bursts of five colours from five places.
ParticleSystem* addSalyut(Scene& s) {
    const Vec2 at[5] = {{0, 0.6f}, {-2.6f, 1.6f}, {2.6f, 1.6f}, {-1.5f, -0.8f}, {1.7f, -0.6f}};
    const unsigned colours[5] = {0xffd23f, 0xe63946, 0x3a6fe0, 0x6cc644, 0xff85c0};
    Object* root = s.CreateObject("Salyut");
    root->transform().setPosition({0, kPictureY, 0});
    ParticleSystem* first = nullptr;
    for (int i = 0; i < 5; ++i) {
        Object* o = i == 0 ? root : s.CreateObject("Vspyshka", &root->transform());
        if (i > 0) o->transform().setLocalPosition({at[i].x, at[i].y, 0});
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->startColor = Color::hex(colours[i]);
        ps->sprite = pic::sparkle(0.5f);
        ps->burstCount = 36;
        ps->startSpeedMin = 2.5f;
        ps->startSpeedMax = 5.0f;
        ps->startSizeMin = 0.22f;
        ps->startSizeMax = 0.42f;
        ps->startLifetimeMin = 1.0f;
        ps->startLifetimeMax = 1.7f;
        ps->gravityModifier = 0.25f;
        ps->drag = 1.4f;
        ps->shapeRadius = 0.1f;
        ps->sortingOrder = kSalute;
        if (!first) first = ps;
    }
    return first;
}

// A button pinned to a point of the safe area.
Object* addSideButton(Scene& s, Object* safe, const std::string& name, SpritePtr sprite, Vec2 at, Vec2 offset,
                      std::function<void()> onClick) {
    const float hit = kButton + 0.2f;
    Object* b = addButton(s, name, std::move(sprite), {0, 0, 0}, {hit, hit}, std::move(onClick), kButtons,
                          &safe->transform());
    b->GetComponent<Button>()->clickSound = nullptr;  // the controller clicks, when it acts
    b->AddComponent<PanelRect>()->Pin(at, offset);
    return b;
}

}  // namespace

void buildRaskraska(Scene& s) {
    Engine& e = s.engine();
    addCamera(s, {0, 0, -10}, Color::hex(0xfff2dc));
    addMusic(s);
    coverView(addPicture(s, "Fon", pic::background(kFon), {0, 0, 0}, -100), kFon);
    // Over the pictures, whose digits pass under it as they slide.
    addHomeButton(s)->GetComponent<SpriteRenderer>()->sortingOrder = kButtons;

    Object* ctrlObj = s.CreateObject("KistiController");
    ctrlObj->AddComponent<AudioSource>();
    auto* kc = ctrlObj->AddComponent<KistiController>();
    kc->aplodismenti = e.assets().sound("applause");
    kc->raskrashen = e.assets().sound("paint");
    kc->btnClick = e.assets().sound("click");

    Object* holder = s.CreateObject("Kartinki");
    holder->transform().setPosition({0, kPictureY, 0});
    auto* fit = holder->AddComponent<SafeAreaFit>();
    fit->content = kPictureRoom;
    fit->maxScale = kPictureScale;
    fit->keepParked = false;
    const auto& all = pic::pictures();
    for (size_t i = 0; i < all.size(); ++i) {
        Object* k = addKartinka(s, all[i], &holder->transform());
        kc->massivKartinok.push_back({all[i].touches(), 0, k});
        if (i > 0) k->SetActive(false);
    }
    kc->psSalyut = addSalyut(s);

    // The brushes, by number (there is no brush 0); each rises out of its place on the shelf,
    // in one row along the bottom of the safe area.
    Object* safe = addSafeArea(s);
    Object* ryad = s.CreateObject("Kisti", &safe->transform());
    ryad->AddComponent<PanelRect>()->Pin({0.5f, 0}, {0, kBrushRest});
    auto* grid = ryad->AddComponent<SafeAreaGrid>();
    grid->cell = {kBrushStep, pic::kBrush.y};
    grid->maxColumns = pic::kBrushes;
    grid->bandHeight = pic::kBrush.y;
    grid->margin = 0.25f;
    kc->massivKistey.resize(pic::kBrushes + 1);
    for (int n = 1; n <= pic::kBrushes; ++n) {
        Object* mesto = s.CreateObject("Mesto" + std::to_string(n), &ryad->transform());
        Object* kist = addSprite(s, "Kist" + std::to_string(n), pic::brush(pic::paint(n)), {0, 0, 0}, kBrushes,
                                 &mesto->transform());
        kist->AddComponent<BoxCollider2D>()->size = {1.15f, pic::kBrush.y};
        auto* b = kist->AddComponent<Button>();
        b->pressEffect = false;  // the brush's rise is the answer
        b->onClick.connect([kc, n] { kc->NajaliKist(n); });
        Badge znak = addBadge(s, "Znachok", pic::kBadge, {pic::kBadgeAt.x, pic::kBadgeAt.y, 0}, kBrushes + 2,
                              &kist->transform());
        znak.disc->color = pic::paint(n);
        znak.digits->text = std::to_string(n);
        znak.digits->color = InkOn(pic::paint(n));
        znak.digits->outlineColor = InkOutlineOn(pic::paint(n));
        kc->massivKistey[size_t(n)] = &kist->transform();
    }

    addSideButton(s, safe, "Nazad", pic::slideButton(kButton, false), {0, 0.5f}, {1.0f, kPictureY},
                  [kc] { kc->BackButtonClick(); });
    addSideButton(s, safe, "Vpered", pic::slideButton(kButton, true), {1, 0.5f}, {-1.0f, kPictureY},
                  [kc] { kc->NextButtonClick(); });
    addSideButton(s, safe, "Ochistit", pic::clearButton(kButton), {1, 1}, {-1.05f, -1.05f},
                  [kc] { kc->ObnovitClick(); });
}

}  // namespace scenes
