// Number scene seven: a garden with a pear tree and seven pears that drop into a basket as they
// are counted, a butterfly on a daisy, and a hedgehog who greets the child and then counts along.
#include "art/art.h"
#include "art/sem.h"
#include "kit/game_kit.h"
#include "numbers/sem.h"
#include "platform/assets.h"
#include "platform/physics.h"
#include "platform/tween.h"
#include "scenes/builders.h"
#include "cast/cast.h"
#include "scenes/common.h"
#include "scenes/number_scene.h"

using namespace eng;

namespace scenes {

namespace {

const Vec2 kFon{26, 10};
const Vec3 kKorzina{1.1f, -4.2f, 0};  // the basket's bottom

// Where the k-th counted pear lies in the basket (its stalk's top): four in the back row, three
// in the front one between them, each clear enough of the next to be counted.
Vec3 mestoVKorzine(int k) {
    if (k < 4) return {kKorzina.x - 1.5f + 1.0f * float(k), kKorzina.y + 2.55f, 0};
    return {kKorzina.x - 1.0f + 1.0f * float(k - 4), kKorzina.y + 1.8f, 0};
}

// A counted pear drops from the tree into its place in the basket and settles upright, a
// little smaller so the seven fit side by side.
void uronitGrushu(Object* grusha, int k) {
    SetSortingOrder(*grusha, k < 4 ? 4 : 5);
    DOLocalMove(grusha->transform(), mestoVKorzine(k), 0.8f).SetEase(Ease::OutBounce);
    DORotate(grusha->transform(), {0, 0, k % 2 ? 6.f : -6.f}, 0.6f);
    DOScale(grusha->transform(), Vec3{0.85f, 0.85f, 1}, 0.6f);
}

}  // namespace

void buildSem(Scene& s) {
    Engine& e = s.engine();
    NumberScene ns = beginNumberScene(s, art::semFon(kFon), kFon, e.assets().sound("fanfara7"));
    auto* c = ns.controller->AddComponent<SemController>();
    addSprite(s, "Oblako", art::cloud({3.6f, 1.8f}), {3.8f, 3.4f, 0}, -90)->AddComponent<Drift>()->speed = 0.12f;

    // The pear tree and its pears.
    addSprite(s, "Stvol", art::semStvol(), {-1.6f, -3.0f, 0}, -1);
    addSprite(s, "Krona", art::semKrona(), {-1.6f, 1.9f, 0}, 1);
    const Vec3 pears[7] = {{-4.0f, 1.5f, 0}, {-2.9f, 3.0f, 0}, {-2.5f, 0.6f, 0}, {-1.3f, 2.2f, 0},
                           {-0.1f, 3.3f, 0}, {0.1f, 0.9f, 0},  {1.3f, 2.3f, 0}};
    for (int i = 0; i < 7; ++i) {
        Object* grusha = addSprite(s, "Grusha", art::semGrusha(), pears[i], 5);
        grusha->transform().setLocalEulerAngles({0, 0, float((i * 37) % 30 - 15)});
        auto* box = grusha->AddComponent<BoxCollider2D>();
        box->size = {1.1f, 1.5f};
        box->offset = {0, -0.7f};
        makeCountable(grusha, [c](Object* g) {
            if (!c->NajaliNaGrusu()) return false;
            uronitGrushu(g, c->ujePostavili() - 1);
            return true;
        });
    }
    addSprite(s, "Korzina", art::semKorzina(false), kKorzina, 3);
    addSprite(s, "KorzinaPered", art::semKorzina(true), kKorzina, 6);

    // The butterfly on its daisy: its flight lasts as long as its tune.
    addSprite(s, "Cvetok", art::semCvetok(), {-5.0f, -4.1f, 0}, 0);
    ClipPtr tune = e.assets().sound("babochka");
    Object* babochka = cast::spawn(s, cast::babochka(tune ? ClipLength(tune) : 2.4f), {-4.95f, -1.65f, 0}, 1.5f);
    babochka->GetComponent<AudioSource>()->clip = tune;
    babochka->AddComponent<Sem_Babochka>();

    // The hedgehog: it greets the child 8 s in, and counts along once it has.
    Object* ej = cast::spawn(s, cast::ej(), {4.8f, -4.0f, 0}, 1.8f);
    ej->GetComponent<AudioSource>()->clip = e.assets().sound("ej");
    ej->AddComponent<Sem_Ej>();

    addNumberSign(s, 7, {-3.2f, -3.7f, 0}, 1.8f, -30);
    addNumberExits(s, 7);
}

}  // namespace scenes
