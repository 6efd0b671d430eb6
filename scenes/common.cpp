/*
 * Assembles the objects that scenes share: each helper creates an object, adds and sets up its
 * components, and hands back the object or the part a caller goes on to use. Larger pieces are
 * built from smaller ones, so the gate's keys pass through addButton and then addSprite, while the
 * home button and the star row hang off panels from addSafeArea. Positions are local to the parent
 * given. Layers come from sorting orders, which a composite spreads around one base number. At run
 * time Drift asks its Settling how much motion to show each frame.
 */
#include "scenes/common.h"

#include <ctime>

#include "app/fon_music.h"
#include "app/povorot.h"
#include "app/scene_management.h"
#include "app/screen_canvas.h"
#include "app/screen_fit.h"
#include "app/screen_responsive.h"
#include "art/art.h"
#include "art/draw.h"
#include "kit/grown_up_gate.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/localized_text.h"
#include "platform/particles.h"
#include "platform/physics.h"

using namespace eng;

namespace scenes {

Object* addCamera(Scene& s, Vec3 position, Color background) {
    Object* cam = s.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().setPosition(position);
    auto* c = cam->AddComponent<Camera>();
    // Half the view's height, so 10 units are visible from top to bottom. coverView's factor of 10
    // and the gate's 14-unit-high sheet both count on this.
    c->orthographicSize = 5;
    c->backgroundColor = background;
    return cam;
}

// tm_mon counts months from 0, so 11, 0 and 1 are December, January and February. The date is the
// device's local one, read anew at each call; addMusic asks once, while the scene is being built,
// so a month that turns later changes nothing in that scene.
bool winterSeason() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mon == 11 || local.tm_mon == 0 || local.tm_mon == 1;
}

Object* addMusic(Scene& s) {
    Object* music = s.CreateObject("FonMusic");
    auto* main = music->AddComponent<AudioSource>();
    main->clip = s.engine().assets().music("main");
    main->loop = true;
    main->volume = 0.5f;
    auto* fm = music->AddComponent<FonMusic>();
    // The winter track exists only in winter: outside it nothing would ever play it.
    if (winterSeason()) {
        Object* winter = s.CreateObject("Winter", &music->transform());
        auto* w = winter->AddComponent<AudioSource>();
        w->clip = s.engine().assets().music("winter");
        w->loop = true;
        // Starts silent beside the main track's 0.5; FonMusic gets hold of this source through
        // winterAus.
        w->volume = 0;
        fm->winterOn = true;
        fm->winterAus = w;
    }
    return music;
}

Object* addSprite(Scene& s, const std::string& name, SpritePtr sprite, Vec3 position, int order, Transform* parent) {
    Object* o = s.CreateObject(name, parent);
    o->transform().setLocalPosition(position);
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->sortingOrder = order;
    return o;
}

// The Emitter's pairs are split here: x is the least value and y the most, for size, speed and
// lifetime alike.
ParticleSystem* addParticles(Scene& s, const std::string& name, Vec3 position, const Emitter& e, Transform* parent) {
    Object* o = s.CreateObject(name, parent);
    o->transform().setLocalPosition(position);
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->sprite = e.sprite;
    ps->startColor = e.colour;
    ps->burstCount = e.burst;
    ps->rateOverTime = e.rate;
    ps->duration = e.duration;
    ps->looping = e.looping;
    ps->playOnAwake = e.playOnAwake;
    ps->startSizeMin = e.size.x;
    ps->startSizeMax = e.size.y;
    ps->startSpeedMin = e.speed.x;
    ps->startSpeedMax = e.speed.y;
    ps->startLifetimeMin = e.lifetime.x;
    ps->startLifetimeMax = e.lifetime.y;
    ps->gravityModifier = e.gravity;
    ps->drag = e.drag;
    ps->shapeRadius = e.radius;
    ps->fadeOut = e.fadeOut;
    ps->sortingOrder = e.order;
    return ps;
}

Object* addLabel(Scene& s, const std::string& name, const std::string& text, Vec3 position, float size, Color color,
                 int order, Transform* parent) {
    Object* o = s.CreateObject(name, parent);
    o->transform().setLocalPosition(position);
    auto* t = o->AddComponent<TextLabel>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->sortingOrder = order;
    return o;
}

// The tap area is `hit`, not the picture's outline, so a small picture can have a generous target
// and neighbouring buttons can be kept from overlapping.
Object* addButton(Scene& s, const std::string& name, SpritePtr sprite, Vec3 position, Vec2 hit,
                  std::function<void()> onClick, int order, Transform* parent) {
    Object* o = addSprite(s, name, std::move(sprite), position, order, parent);
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = hit;
    auto* b = o->AddComponent<Button>();
    b->onClick.connect(std::move(onClick));
    b->clickSound = s.engine().assets().sound("click");
    return o;
}

// The pieces all sit at the parent's origin with the same sorting order, because each is drawn
// around the whole picture's middle. Offsetting them here would pull the picture apart.
Object* addPicture(Scene& s, const std::string& name, const std::vector<SpritePtr>& pieces, Vec3 position, int order,
                   Transform* parent) {
    Object* o = s.CreateObject(name, parent);
    o->transform().setLocalPosition(position);
    for (size_t i = 0; i < pieces.size(); ++i)
        addSprite(s, name + std::to_string(i), pieces[i], {0, 0, 0}, order, &o->transform());
    return o;
}

Object* addHomeButton(Scene& s) {
    const float hit = kHomeButton + 0.2f;
    Object* safe = addSafeArea(s);
    Object* home = addButton(s, "Home", art::home(kHomeButton), {0, 0, 0}, {hit, hit}, [] { ReturnToMenu(); }, 80,
                             &safe->transform());
    // Pinned to the top-left corner of the safe area. The picture's half width is 0.7, so a centre
    // 1.05 in leaves a 0.35 margin, and the 1.6-unit tap box still ends 0.25 inside the edge.
    home->AddComponent<PanelRect>()->Pin({0, 1}, {1.05f, -1.05f});
    return home;
}

// Layers go up from `order`: sheet 1100, card 1101, texts 1102, keys 1103, key faces 1104.
// Everything visible hangs under `panel`, apart from the root that carries the gate component, so
// the panel can be switched without touching the component.
GrownUpGate* addGrownUpGate(Scene& s, Object* camera) {
    const int order = 1100;
    const Color ink = Color::hex(0x1d3557);
    Object* root = s.CreateObject("Vorota", camera ? &camera->transform() : nullptr);
    // Undoes the camera's default z of -10, which puts the gate on the scene's plane at z 0.
    root->transform().setLocalPosition({0, 0, 10});
    auto* gate = root->AddComponent<GrownUpGate>();
    Object* panel = s.CreateObject("Panel", &root->transform());
    gate->panel = panel;
    // The sheet over the scene: it dims it and takes every tap that misses the card's keys.
    Object* sheet = addSprite(s, "Ten", art::fullRect(), {0, 0, 0}, order, &panel->transform());
    // The collider below is 1 by 1 and grows with this scale to 80 by 14 units, more than the
    // 10-unit view height.
    sheet->transform().setLocalScale({80, 14, 1});
    sheet->GetComponent<SpriteRenderer>()->color = {0.05f, 0.05f, 0.1f, 0.6f};
    sheet->AddComponent<BoxCollider2D>()->size = {1, 1};
    const Vec2 card{9.4f, 7.4f};
    addSprite(s, "Karta", art::plate(card, Color::white(), Color::hex(0xced4da)), {0, 0, 0}, order + 1,
              &panel->transform());
    Object* title = addLabel(s, "Zagolovok", "", {0, 2.85f, 0}, 0.5f, Color::hex(0x495057), order + 2, &panel->transform());
    title->AddComponent<LocalizedText>()->phrase = "Vzroslym";
    gate->question = addLabel(s, "Vopros", "", {0, 2.1f, 0}, 0.62f, ink, order + 2, &panel->transform())->GetComponent<TextLabel>();
    gate->answer = addLabel(s, "Otvet", "", {0, 1.1f, 0}, 0.9f, ink, order + 2, &panel->transform())->GetComponent<TextLabel>();
    // The pad: 1 to 5 above, 6 to 9 and 0 below.
    const float key = 1.25f, step = 1.5f;
    // i runs 0 to 9 and the digit is (i + 1) % 10, so i = 9 gives 0. Columns are i % 5 - 2, from
    // -2 to 2: digit 7 (i = 6) lands at x = -1.5 in the lower row. Tap boxes are 1.45 wide on a
    // 1.5 step, and 1.55 high, exactly the distance between the rows, so they meet but don't
    // overlap.
    for (int i = 0; i < 10; ++i) {
        const int digit = (i + 1) % 10;
        Vec3 at{step * float(i % 5 - 2), i < 5 ? -0.3f : -1.85f, 0};
        Object* b = addButton(s, "Klavisha" + std::to_string(digit), art::roundPlate(key, Color::hex(0xe9ecef), Color::hex(0x8d99ae)),
                              at, {step - 0.05f, 1.55f}, [gate, digit] { gate->Key(digit); }, order + 3, &panel->transform());
        addLabel(s, "Cifra", std::to_string(digit), {0, 0.02f, 0}, 0.75f, ink, order + 4, &b->transform());
    }
    Object* close = addButton(s, "Zakryt", art::roundPlate(1.0f, Color::white(), Color::hex(0x8d99ae)),
                              {card.x / 2 - 0.9f, card.y / 2 - 0.9f, 0}, {1.2f, 1.2f}, [gate] { gate->Close(); }, order + 3,
                              &panel->transform());
    addSprite(s, "Krest", art::cross(0.6f), {0, 0, 0}, order + 4, &close->transform());
    return gate;
}

// The strip stretches along the safe area's top edge, starting 2.15 from the left, clear of the
// home button's tap box, which ends at 1.85. SafeAreaFit then places the row in that strip by its
// content rectangle.
std::vector<Transform*> addStarRow(Scene& s, int count, float size, float spacing, float fromTop, float unlitScale,
                                   int order) {
    Object* safe = addSafeArea(s);
    Object* row = s.CreateObject("Zvezdochki", &safe->transform());
    auto* strip = row->AddComponent<PanelRect>();
    strip->anchorMin = {0, 1};
    strip->anchorMax = {1, 1};
    strip->offsetMin = {0.25f + kHomeButton + 0.5f, -fromTop};
    strip->offsetMax = {-0.25f, -fromTop};
    auto* fit = row->AddComponent<SafeAreaFit>();
    // From the outer edge of the first star to that of the last: 5 stars of size 0.8 spaced 1
    // apart take 4 + 0.8 = 4.8, from -2.4 to 2.4.
    const float width = float(count - 1) * spacing + size;
    fit->content = {-width / 2, -size / 2, width, size};
    fit->margin = 0;
    fit->centreWhenRoom = true;  // in the middle of the view while the row fits there
    SpritePtr star = art::star(size), place = art::starSlot(size);
    std::vector<Transform*> stars;
    for (int i = 0; i < count; ++i) {
        Vec3 at{(float(i) - float(count - 1) / 2) * spacing, 0, 0};
        addSprite(s, "Mesto" + std::to_string(i), place, at, order - 2, &row->transform());
        Object* z = addSprite(s, "Zvezda" + std::to_string(i), star, at, order, &row->transform());
        // Only the star is shrunk; its slot keeps full size. Lighting a star means scaling the
        // returned transform up.
        z->transform().setLocalScale({unlitScale, unlitScale, unlitScale});
        stars.push_back(&z->transform());
    }
    return stars;
}

// Takes three layers, order - 1 to order + 1. The ring and digits are children of the disc, so
// scaling the disc's object scales the whole badge, while tinting `disc` leaves the other two
// alone.
Badge addBadge(Scene& s, const std::string& name, float diameter, Vec3 position, int order, Transform* parent) {
    Badge b;
    b.object = addSprite(s, name, art::badgeFace(diameter), position, order, parent);
    b.disc = b.object->GetComponent<SpriteRenderer>();
    b.ring = addSprite(s, "Kolco", art::badgeBack(diameter), {0, 0, 0}, order - 1, &b.object->transform())
                 ->GetComponent<SpriteRenderer>();
    b.digits = addLabel(s, "Cifra", "", {0, 0.01f * diameter, 0}, art::badgeDigitSize(diameter), Color::white(), order + 1,
                        &b.object->transform())
                   ->GetComponent<TextLabel>();
    b.digits->outlineColor = art::kBadgeDigitOutline;
    b.digits->outlineWidth = art::badgeDigitOutline(diameter);
    return b;
}

// level_ moves in a straight line between 0 and 1, and the returned value is smoothed by x²(3 -
// 2x), so motion starts and stops gently: 0.25 gives about 0.16, 0.5 gives 0.5. Each call advances
// it by a frame's time, so a second call in the same frame would double the pace.
float Settling::level(Engine& e) {
    const float step = e.deltaTime() / kEase;
    if (!e.resting()) level_ = std::min(1.f, level_ + 2 * step);  // wakes twice as fast
    else level_ = std::max(0.f, level_ - step);
    return level_ * level_ * (3 - 2 * level_);
}

void Drift::Update() {
    float level = settling_.level(engine());
    // Leaves before the transform is written, so a settled object isn't touched at all.
    if (level <= 0) return;
    Vec3 p = transform().localPosition();
    p.x += speed * level * engine().deltaTime();
    // Either direction wraps, so a negative speed works too. The object jumps straight to the
    // opposite limit, which should therefore lie out of view.
    if (p.x > maxX) p.x = minX;
    if (p.x < minX) p.x = maxX;
    transform().setLocalPosition(p);
}

Object* addPovorot(Scene& s) {
    Object* o = s.CreateObject("Povorot");
    o->transform().setPosition({0, 0, -1});
    auto* g = o->AddComponent<PovorotEkrana>();
    g->shade = s.CreateObject("Ten", &o->transform());
    auto* img = g->shade->AddComponent<Image>();
    img->color = {0.05f, 0.07f, 0.15f, 0.6f};
    // Orders 5000 to 5002 lie above the grown-ups' gate, which ends at 1104.
    img->sortingOrder = 5000;
    g->arrow = addSprite(s, "Strelka", art::turnArrow(4.6f), {0, 0, 0}, 5001, &o->transform());
    g->phone = addSprite(s, "Telefon", art::phone(3.2f), {0, 0, 0}, 5002, &o->transform());
    return o;
}

// Each call makes a new panel, so the home button and the star row have one each.
Object* addSafeArea(Scene& s) {
    Object* safe = s.CreateObject("SafeArea");
    safe->AddComponent<PanelRect>();
    safe->AddComponent<SetCanvasBounds>();
    return safe;
}

void coverView(Object* background, Vec2 size) {
    auto* r = background->AddComponent<Responsive>();
    r->scaleType = Responsive::ScaleType::ASPECT_RATIO;
    r->responsiveMode = Responsive::ResponsiveMode::UPDATE;
    r->doTranslate = false;
    // The view is 10 units high (addCamera), 10 * aspect wide: scale 1 where it matches the picture.
    r->aspectfrac = 10.f / size.x;
    // The lower limit of 1 keeps a narrow view from shrinking the picture. With a width of 26, an
    // aspect of 2 would give 20 / 26 = 0.77 and is held at 1, the sides falling outside the view;
    // an aspect of 3.9 gives 1.5.
    r->minMaxScale = {1, 100};
}

}  // namespace scenes
