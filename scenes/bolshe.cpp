// The more-or-less scene: three play fields (two rock pools on the beach, the two crowns of a
// tree, two lawns on a meadow), each over its own background, the question on a plate under
// the stars. The pictures are in art/bolshe.
#include <string>

#include "app/screen_canvas.h"
#include "app/screen_fit.h"
#include "art/art.h"
#include "art/bolshe.h"
#include "art/picture.h"
#include "cast/animals.h"
#include "games/bolshe/bolshe_controller.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/physics.h"
#include "scenes/balloon.h"
#include "scenes/builders.h"
#include "scenes/common.h"

using namespace eng;
namespace pics = art::bolshe;

namespace scenes {
namespace {

// The backgrounds are painted for a 16:9 view and cover wider ones scaled up.
const Vec2 kFon{18.f, 10.2f};
constexpr float kFieldY = -1.2f;  // the groups' middle
constexpr int kStars = 10;

// Picture kinds of each background: things a child knows, clearly apart from each other.
const char* const kMore[] = {"fish", "tropical_fish", "crab", "shell", "octopus", "turtle"};
const char* const kDerevo[] = {"apple", "pear", "cherries", "peach", "lemon", "bird"};
const char* const kPole[] = {"flower", "sunflower", "mushroom", "ladybug", "butterfly", "snail"};

// The question: a plate under the stars with a speaker; a tap says the question again.
const Vec2 kPlate{11.f, 1.5f};

template <size_t N>
std::vector<SpritePtr> pictures(const char* const (&names)[N]) {
    std::vector<SpritePtr> out;
    for (const char* n : names) out.push_back(art::picture(n, pics::kPicture));
    return out;
}

}  // namespace

void buildBolshe(Scene& s) {
    Engine& e = s.engine();
    addCamera(s, {0, 0, -10}, Color::hex(0x8fd3f7));
    addMusic(s);
    addHomeButton(s);

    Object* ctrlObj = s.CreateObject("BolsheController");
    ctrlObj->AddComponent<AudioSource>();
    auto* ctrl = ctrlObj->AddComponent<BolsheController>();
    ctrl->moreSprite = pictures(kMore);
    ctrl->derevoSprite = pictures(kDerevo);
    ctrl->poleSprite = pictures(kPole);
    ctrl->mesto = pics::slot;

    // Each play field over its background; the first shows until the first question. A narrow
    // screen makes the field smaller about the groups' middle.
    const pics::Fon fony[] = {pics::More, pics::Derevo, pics::Pole};
    const char* const names[] = {"More", "Derevo", "Pole"};
    for (int b = 0; b < 3; ++b) {
        const std::string name = names[b];
        Object* fon = addPicture(s, "Fon" + name, pics::background(fony[b], kFon), {0, 0, 0}, -100);
        coverView(fon, kFon);
        Object* pole = s.CreateObject("Pole" + name);
        pole->transform().setPosition({0, kFieldY, 0});
        auto* fit = pole->AddComponent<SafeAreaFit>();
        fit->content = {-(pics::kGroupX + pics::kGroup.x / 2 + 0.1f), -pics::kGroup.y / 2,
                        2 * pics::kGroupX + pics::kGroup.x + 0.2f, pics::kGroup.y};
        fit->minScale = 0.2f;  // two groups side by side fit even a phone held upright
        addPicture(s, "Mesta", pics::field(fony[b]), {0, 0, 0}, -50, &pole->transform());
        for (bool lev : {true, false}) {
            Object* group = s.CreateObject(lev ? "Lev" : "Prav", &pole->transform());
            group->transform().setLocalPosition({lev ? -pics::kGroupX : pics::kGroupX, 0, 0});
            group->AddComponent<BoxCollider2D>()->size = pics::kGroup;
            auto* button = group->AddComponent<Button>();
            button->pressEffect = false;  // the game swells the group itself
            Transform* t = &group->transform();
            if (lev) button->onClick.connect([ctrl, t] { ctrl->NajaliNaLev(t); });
            else button->onClick.connect([ctrl, t] { ctrl->NajaliNaPrav(t); });
            // The tap is the answer and the number is spoken: the animals of the group only
            // hop, silently, so no voice talks over the number.
            std::vector<cast::AnimalLife*> zveri;
            for (int i = 0; i < BolsheController::kSlots; ++i) {
                Vec2 at = pics::slot(i, BolsheController::kSlots);
                Object* k = addSprite(s, "Kartinka" + std::to_string(i), nullptr, {at.x, at.y, 0}, 5, t);
                zveri.push_back(cast::animate(k, pics::kPicture, false));
                k->SetActive(false);
                (lev ? ctrl->levKartinki : ctrl->pravKartinki).push_back(k);
            }
            button->onClick.connect([zveri] {
                for (cast::AnimalLife* z : zveri)
                    if (z->object().activeInHierarchy()) z->react(false);
            });
        }
        fon->SetActive(b == 0);
        pole->SetActive(b == 0);
        ctrl->massivFonov.push_back(fon);
        ctrl->massivPoleIgr.push_back(pole);
    }

    // The question on its plate under the stars; a narrow screen makes it smaller.
    Object* safe = addSafeArea(s);
    Object* vopros = addSprite(s, "Vopros", pics::questionPlate(kPlate), {0, 0, 0}, 30, &safe->transform());
    vopros->AddComponent<PanelRect>()->Pin({0.5f, 1}, {0, -2.3f});
    auto* fit = vopros->AddComponent<SafeAreaFit>();
    fit->content = {-kPlate.x / 2 - 0.2f, -kPlate.y / 2, kPlate.x + 0.4f, kPlate.y};
    vopros->AddComponent<BoxCollider2D>()->size = {kPlate.x, kPlate.y + 0.7f};  // a finger's height even made smaller
    auto* ask = vopros->AddComponent<Button>();
    ask->pressEffect = false;  // the game swells the question itself
    ask->onClick.connect([ctrl] { ctrl->NajaliNaText(); });
    addSprite(s, "Dinamik", art::speaker(1.0f), {-kPlate.x / 2 + 0.85f, 0, 0}, 31, &vopros->transform());
    Object* text = addLabel(s, "Tekst", "", {0.45f, 0.02f, 0}, 1.0f, Color::hex(0x1d3557), 31, &vopros->transform());
    ctrl->infText = text->GetComponent<TextLabel>();

    ctrl->zvezdochki = addStarRow(s, kStars, 1.2f, 1.25f, 0.75f, 0.3f, 20);
    ctrl->magicClip = e.assets().sound("magic");
    ctrl->yeeClip = e.assets().sound("yee");
    ctrl->sharik = balloonTemplate();
}

}  // namespace scenes
