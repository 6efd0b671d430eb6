// The feeding scene: an animal where it lives (the forest, the farm, the house, the jungle)
// and three foods in a row on the ground beside it. The pictures are in art/kormit.
#include <string>
#include <vector>

#include "app/screen_fit.h"
#include "art/draw.h"
#include "art/kormit.h"
#include "art/picture.h"
#include "cast/animals.h"
#include "games/kormit/eda_controller.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/physics.h"
#include "scenes/builders.h"
#include "scenes/common.h"

using namespace eng;
namespace pics = art::kormit;

namespace scenes {
namespace {

// The backgrounds are painted for a 16:9 view and cover wider ones scaled up.
const Vec2 kFon{18.f, 10.2f};

// The animal on the left, its three foods in a row on the right, all on the ground.
constexpr float kAnimalX = -3.7f;
constexpr float kAnimal = 4.4f;
const Vec2 kAnimalHit{4.0f, 4.2f};
constexpr float kFood = 2.1f;
constexpr float kFoodY = 1.15f;
float foodX(int k) { return 1.3f + 2.45f * float(k); }

struct Zver {
    const char* picture;
    float size;
    std::vector<const char*> eats, doesNot;
    pics::Fon fon;
};

// What each animal really eats, and foods that clearly belong to another.
const Zver kZveri[] = {
    {"hare", kAnimal, {"carrot", "cabbage"}, {"bone", "fish", "cheese", "fly"}, pics::Les},
    {"squirrel", kAnimal, {"acorn", "mushroom"}, {"bone", "fish", "cheese"}, pics::Les},
    {"bear", 3.7f, {"honey"}, {"bone", "cheese", "fly", "hay"}, pics::Les},
    {"frog", 3.3f, {"fly"}, {"carrot", "cheese", "bone", "banana"}, pics::Les},
    {"dog_body", kAnimal, {"bone", "meat"}, {"carrot", "banana", "grass", "fly"}, pics::Ferma},
    {"cow_body", kAnimal, {"grass", "hay"}, {"bone", "fish", "cheese", "meat"}, pics::Ferma},
    {"cat_body", kAnimal, {"fish", "milk"}, {"carrot", "banana", "acorn", "hay"}, pics::Dom},
    {"mouse_body", 3.6f, {"cheese"}, {"bone", "fly", "meat", "hay"}, pics::Dom},
    {"monkey_body", kAnimal, {"banana"}, {"bone", "fish", "cheese", "grass"}, pics::Djungli},
};

std::vector<SpritePtr> foods(const std::vector<const char*>& names) {
    std::vector<SpritePtr> out;
    for (const char* n : names) out.push_back(art::picture(n, kFood));
    return out;
}

}  // namespace

void buildKormit(Scene& s) {
    Engine& e = s.engine();
    addCamera(s, {0, 0, -10}, Color::hex(0x8fd3f7));
    addMusic(s);

    // One background whose pieces show where the current animal lives.
    std::vector<EdaController::Fon> fony;
    for (int b = 0; b < pics::kFony; ++b) fony.push_back(pics::background(pics::Fon(b), kFon));
    Object* fon = addPicture(s, "Fon", fony[0], {0, 0, 0}, -100);
    coverView(fon, kFon);
    addHomeButton(s);

    Object* ctrlObj = s.CreateObject("EdaController");
    auto* aus = ctrlObj->AddComponent<AudioSource>();
    aus->clip = e.assets().sound("pop");
    auto* ctrl = ctrlObj->AddComponent<EdaController>();
    ctrl->massivFonov = fony;
    for (Object* piece : fon->children()) ctrl->fonSpriteRenderer.push_back(piece->GetComponent<SpriteRenderer>());

    for (const Zver& z : kZveri) {
        EdaController::Jivotnie j;
        j.jivotnoe = art::picture(z.picture, z.size, {0.5f, 0.02f});
        j.massivChtoEst = foods(z.eats);
        j.massivChtoNeEst = foods(z.doesNot);
        j.fonIndex = z.fon;
        ctrl->massivJivotnix.push_back(j);
    }

    // The animal and the foods stand on the ground, smaller on a narrow screen.
    Object* scena = s.CreateObject("Scena");
    scena->transform().setPosition({0, pics::kZemlya, 0});
    scena->AddComponent<SafeAreaFit>()->content = {-7.3f, 0, 14.6f, kAnimal};

    addSprite(s, "Ten", art::shadow({3.4f, 0.6f}), {kAnimalX, 0.05f, 0}, 9, &scena->transform());
    Object* animal = addSprite(s, "Jivotnoe", nullptr, {kAnimalX, 0, 0}, 10, &scena->transform());
    animal->transform().setLocalScale({0, 0, 0});
    auto* body = animal->AddComponent<BoxCollider2D>();
    body->size = kAnimalHit;
    body->offset = {0, kAnimalHit.y / 2};
    auto* tapAnimal = animal->AddComponent<Button>();
    tapAnimal->pressEffect = false;  // the game pops the animal itself
    tapAnimal->onClick.connect([ctrl] { ctrl->NajaliNaJivotnoe(); });
    ctrl->jivotnoeObject = animal;
    cast::animate(animal, kAnimal);  // a tap: its hop and voice as the next animal comes

    for (int k = 0; k < 3; ++k) {
        addSprite(s, "Ten" + std::to_string(k), art::shadow({1.7f, 0.4f}), {foodX(k), 0.1f, 0}, 11, &scena->transform());
        Object* eda = addSprite(s, "Eda" + std::to_string(k), nullptr, {foodX(k), kFoodY, 0}, 12, &scena->transform());
        eda->transform().setLocalScale({0, 0, 0});
        eda->AddComponent<BoxCollider2D>()->size = {2.4f, 2.4f};  // the whole place, not only the picture
        auto* tapFood = eda->AddComponent<Button>();
        tapFood->pressEffect = false;  // the game pops and wobbles the food itself
        tapFood->onClick.connect([ctrl, eda] { ctrl->NajaliNaEdu(eda); });
        ctrl->edaObject.push_back(eda);
    }
}

}  // namespace scenes
