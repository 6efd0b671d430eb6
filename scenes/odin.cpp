// Number scene one: a meadow with a path and one hare, who plays a new trick at every tap.
#include "art/art.h"
#include "art/odin.h"
#include "numbers/odin.h"
#include "platform/assets.h"
#include "scenes/builders.h"
#include "cast/cast.h"
#include "scenes/common.h"
#include "scenes/number_scene.h"

using namespace eng;

namespace scenes {

namespace {
const Vec2 kFon{26, 10};
}  // namespace

void buildOdin(Scene& s) {
    NumberScene ns = beginNumberScene(s, art::odinFon(kFon), kFon, nullptr);
    ns.controller->AddComponent<OdinController>();
    addSprite(s, "Oblako", art::cloud({4, 2}), {-3.5f, 3.1f, 0}, -90)->AddComponent<Drift>()->speed = 0.15f;
    addSprite(s, "Oblako", art::cloud({3, 1.5f}), {5, 3.6f, 0}, -90)->AddComponent<Drift>()->speed = 0.1f;
    addNumberSign(s, 1, {-4.6f, -2.4f, 0}, 2.2f);

    Object* hare = cast::spawn(s, cast::zayac(), {0.3f, -3.7f, 0}, 4.4f);
    auto* zayac = hare->AddComponent<Odin_zayac>();
    zayac->animTrigers = {"pryg", "mahat", "ushi", "tanec"};

    addNumberExits(s, 1);
}

}  // namespace scenes
