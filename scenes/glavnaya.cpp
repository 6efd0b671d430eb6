// The main menu: a tall meadow-and-sky picture, number scenes below, games above.
#include <cstdio>

#include "app/glavnaya.h"
#include "app/glavnaya_zveri.h"
#include "app/screen_canvas.h"
#include "app/screen_fit.h"
#include "app/screen_fon.h"
#include "app/settings_controller.h"
#include "platform/assets.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/localized_text.h"
#include "platform/tween.h"
#include "kit/number_colours.h"
#include "art/art.h"
#include "art/glavnaya.h"
#include "art/picture.h"
#include "scenes/builders.h"
#include "scenes/common.h"
#include "scenes/glavnaya_zveri.h"

using namespace eng;

namespace scenes {
namespace {

// Shows the up arrow at the lower stop and the down arrow at the upper one.
class MenuArrows : public Component {
public:
    Object* up = nullptr;
    Object* down = nullptr;
    Transform* cam = nullptr;
    void Update() override {
        if (!cam) return;
        bool upper = cam->position().y >= Glavnaya::kUpperStop.y / 2;
        if (up) up->SetActive(!upper);
        if (down) down->SetActive(upper);
    }
};

// A soft bob so the buttons look alive; it settles when nobody touches the screen.
class Bob : public Component {
public:
    float phase = 0;
    float amplitude = 0.06f;
    void Update() override {
        Vec3 p = transform().localPosition();
        if (!based_) { base_ = p.y; based_ = true; }
        float level = settling_.level(engine());
        p.y = level > 0 ? base_ + amplitude * level * std::sin(float(engine().time()) * 1.6f + phase) : base_;
        transform().setLocalPosition(p);
    }
private:
    float base_ = 0;
    bool based_ = false;
    Settling settling_;
};

const Vec2 kPictureSize{26, 17.5f};
const float kButton = 2.3f;

}  // namespace

void buildGlavnaya(Scene& s) {
    Engine& e = s.engine();
    Object* cam = addCamera(s, Glavnaya::kLowerStop);
    addMusic(s);
    coverView(addPicture(s, "Fon", art::glavnaya::background(kPictureSize), {0, 3.75f, 0}, -100), kPictureSize);

    // Clouds drift across the sky of both halves.
    struct CloudSpec { float x, y, w, speed; } clouds[] = {
        {-9, 11.6f, 4.2f, 0.18f}, {3, 12.0f, 3.2f, 0.12f}, {10, 7.6f, 3.6f, 0.15f}, {-5, 4.2f, 3.0f, 0.1f}, {7, 3.4f, 2.6f, 0.22f}};
    for (auto& c : clouds) {
        Object* cloud = addSprite(s, "Oblako", art::cloud({c.w, c.w * 0.5f}), {c.x, c.y, 0}, -90);
        cloud->AddComponent<Drift>()->speed = c.speed;
    }

    Object* ctrlObj = s.CreateObject("Glavnaya");
    auto* menu = ctrlObj->AddComponent<Glavnaya>();
    menu->camTransform = &cam->transform();
    menu->ease = Ease::InOutSine;

    // The fade: a black sheet over the view, its fade-in prepared and paused. The sheet is
    // 16.4 units wide inside a holder that PercentageFon stretches across the view.
    Object* sheet = s.CreateObject("FadeSheet", &cam->transform());
    sheet->transform().setLocalPosition({0, 0, 10});
    sheet->AddComponent<PercentageFon>();
    Object* fade = addSprite(s, "Fade", art::fullRect(), {0, 0, 0}, 1000, &sheet->transform());
    fade->transform().setLocalScale({16.4f, 10.4f, 1});
    auto* fadeSr = fade->GetComponent<SpriteRenderer>();
    fadeSr->color = {0.05f, 0.05f, 0.1f, 0};
    DOFade(*fadeSr, 1, 0.35f).SetEase(Ease::Linear).Pause();
    menu->fade = fade;
    menu->vorota = addGrownUpGate(s, cam);

    // Games in the upper half: rows of up to six, only scenes that exist, fewer to a row and
    // smaller where the screen is narrow.
    Object* igry = s.CreateObject("Igry");
    igry->transform().setPosition({0, 7.8f, 0});
    std::vector<const app::SceneInfo*> games;
    for (const app::SceneInfo& g : app::SceneTable())
        if (g.menu == app::MenuPlace::Games && e.hasScene(g.name)) games.push_back(&g);
    for (size_t i = 0; i < games.size(); ++i) {
        const app::SceneInfo& g = *games[i];
        std::string scene = g.name;
        Object* place = s.CreateObject("Mesto", &igry->transform());
        Object* b = addButton(s, "Knopka_" + scene, art::roundPlate(kButton, Color::white(), Color::hex(g.colour)),
                              {0, 0, 0}, {kButton, kButton}, [menu, scene] { menu->OpenScene(scene); }, 10,
                              &place->transform());
        addSprite(s, "Icon", art::picture(g.icon, kButton * 0.62f), {0, 0.02f, 0}, 11, &b->transform());
        auto* bob = b->AddComponent<Bob>();
        bob->phase = float(i) * 0.9f;
    }
    auto* gamesGrid = igry->AddComponent<SafeAreaGrid>();
    gamesGrid->cell = {2.7f, 2.9f};
    gamesGrid->maxColumns = 6;
    gamesGrid->bandHeight = 5.8f;

    // Number scenes on the lower half: rows of five plates with their number, one per number
    // scene of the table the game has, in the table's order, each opening its scene by name.
    Object* cifry = s.CreateObject("Cifry");
    cifry->transform().setPosition({0, -1.6f, 0});
    int shown = 0;
    for (const app::SceneInfo* info : app::NumberScenes()) {
        std::string scene = info->name;
        if (!e.hasScene(scene)) continue;
        const Color colour = Color::hex(info->colour);
        Object* place = s.CreateObject("Mesto", &cifry->transform());
        Object* b = addButton(s, "Cifra_" + scene, art::roundPlate(kButton, colour, Color::white()), {0, 0, 0},
                              {kButton, kButton}, [menu, scene] { menu->OpenScene(scene); }, 10, &place->transform());
        auto* t = addLabel(s, "Text", scene, {0, 0, 0}, 1.3f, InkOn(colour), 11, &b->transform())
                      ->GetComponent<TextLabel>();
        t->outlineColor = InkOutlineOn(colour);
        t->outlineWidth = 0.06f;
        b->AddComponent<Bob>()->phase = float(shown++) * 0.7f;
    }
    auto* numbersGrid = cifry->AddComponent<SafeAreaGrid>();
    numbersGrid->cell = {2.6f, 2.8f};
    numbersGrid->maxColumns = 5;
    numbersGrid->bandHeight = 5.6f;

    // The animals on the hill between the number scenes and the games, clear of the middle,
    // where the arrows are, and low enough on the left for the settings above them.
    const float hill = 1.25f;
    addGlavnayaMedved(s, {-5.3f, hill, 0}, 1.95f);
    addGlavnayaEj(s, {-3.75f, hill, 0}, 0.9f);
    addGlavnayaKoza(s, {-2.3f, hill, 0}, 1.85f);
    addGlavnayaSova(s, {2.1f, hill, 0}, 2.0f);
    Object* lisa = addGlavnayaLisa(s, {4.15f, hill, 0}, 1.15f);
    addGlavnayaGrusha(s, {5.0f, hill, 0}, lisa->GetComponent<Glavnaya_Lisa>(), 1.2f, 7.6f);

    // The arrows and the settings keep to the edges of the safe area as the camera scrolls.
    // The settings at the top left and an arrow in the middle need 11.4 units across between
    // them; a narrower screen makes both smaller.
    const Rect bar{-5.7f, -1.5f, 11.4f, 1.5f};
    auto fitBar = [&](Object* o) {
        auto* fit = o->AddComponent<SafeAreaFit>();
        fit->content = bar;
        fit->margin = 0;
    };
    Object* safe = addSafeArea(s);
    Object* up = addButton(s, "NajliVverx", art::arrow(1.5f, true), {0, 0, 0}, {1.6f, 1.6f},
                           [menu] { menu->NajliVverx(); }, 50, &safe->transform());
    up->AddComponent<PanelRect>()->Pin({0.5f, 1}, {0, -1.0f});
    fitBar(up);
    Object* down = addButton(s, "NajliVniz", art::arrow(1.5f, false), {0, 0, 0}, {1.6f, 1.6f},
                             [menu] { menu->NajliVniz(); }, 50, &safe->transform());
    down->AddComponent<PanelRect>()->Pin({0.5f, 0}, {0, 1.0f});
    fitBar(down);
    auto* arrows = ctrlObj->AddComponent<MenuArrows>();
    arrows->up = up;
    arrows->down = down;
    arrows->cam = &cam->transform();

    // The settings panel: its corner 0.25 in from the top left, the buttons to its right.
    Object* panel = s.CreateObject("Settings", &safe->transform());
    panel->AddComponent<PanelRect>()->Pin({0, 1}, {0.25f, -0.25f});
    fitBar(panel);
    auto* settings = panel->AddComponent<SettingsController>();
    Object* musicBtn = addButton(s, "Music", art::roundPlate(1.4f, Color::hex(0x95d5b2), Color::hex(0x2a9d8f)), {0.75f, -0.75f, 0},
                                 {1.4f, 1.4f}, [settings] { settings->ButtonMusicClick(); }, 60, &panel->transform());
    musicBtn->GetComponent<Button>()->readyAfter = kDoubleTapGrace;
    addSprite(s, "Speaker", art::speaker(1.0f), {0, 0, 0}, 61, &musicBtn->transform());
    Object* off = addSprite(s, "MusicOff", art::cross(1.0f), {0, 0, 0}, 62, &musicBtn->transform());
    settings->musicOffImage = off;
    Object* langBtn = addButton(s, "Language", art::roundPlate(1.4f, Color::hex(0x90e0ef), Color::hex(0x219ebc)), {2.35f, -0.75f, 0},
                                {1.4f, 1.4f}, [settings] { settings->ButtonLanguageClick(); }, 60, &panel->transform());
    langBtn->GetComponent<Button>()->readyAfter = kDoubleTapGrace;
    Object* langText = addLabel(s, "LangText", "", {0, 0, 0}, 0.55f, Color::hex(0x264653), 61, &langBtn->transform());
    langText->AddComponent<LocalizedText>()->phrase = "LangCode";
    // The rate prompt: a grown-ups' button, small and grey, alone at the top between the arrow
    // and the pear tree, away from the child's own buttons.
    Object* rateBtn = addButton(s, "Ocenit", art::roundPlate(1.0f, Color::hex(0xf1f3f5), Color::hex(0x868e96)), {0, 0, 0},
                                {1.2f, 1.2f}, [menu] { menu->NajaliOcenit(); }, 60, &safe->transform());
    rateBtn->GetComponent<Button>()->readyAfter = kDoubleTapGrace;
    rateBtn->AddComponent<PanelRect>()->Pin({0.5f, 1}, {3.0f, -0.8f});
    Object* star = addSprite(s, "Zvezda", art::picture("star", 0.6f), {0, 0, 0}, 61, &rateBtn->transform());
    star->GetComponent<SpriteRenderer>()->color = {0.7f, 0.7f, 0.7f, 1};

}

}  // namespace scenes
