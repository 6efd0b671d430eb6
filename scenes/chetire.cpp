// Number scene four: a pond with a frog on a lily pad, a music stand with four pale notes on
// the far bank, and four insects flying over the water; each insect tapped flies onto the
// next note, which turns black and sounds. A mosquito pesters the frog, who kicks it.
#include "art/art.h"
#include "art/chetire.h"
#include "kit/reacting.h"
#include "numbers/chetire.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/button.h"
#include "scenes/builders.h"
#include "cast/cast.h"
#include "scenes/common.h"
#include "scenes/number_scene.h"

using namespace eng;
using art::nasekomye::Vid;

namespace scenes {
namespace {

const Vec2 kFon{26, 10};
const Vec3 kSheetAt{-1.9f, 1.75f, 0};
const Color kNotaPale{0.55f, 0.62f, 0.75f, 0.55f};

struct Polet {
    Vid vid;
    Vec3 home;
    Vec2 reach;
    float length;
};
// The insects in counting order of nothing: any may be tapped first.
const Polet kNasekomye[] = {
    {Vid::Muxa, {-4.4f, -2.2f, 0}, {0.8f, 0.35f}, 4.2f},
    {Vid::Korovka, {-1.1f, -3.55f, 0}, {0.9f, 0.3f}, 5.0f},
    {Vid::Juk, {0.9f, -0.9f, 0}, {0.7f, 0.4f}, 4.6f},
    {Vid::Strekoza, {5.2f, 1.5f, 0}, {1.0f, 0.45f}, 5.4f},
};

}  // namespace

void buildChetire(Scene& s) {
    Engine& e = s.engine();
    NumberScene ns = beginNumberScene(s, art::chetire::background(kFon), kFon, e.assets().sound("fanfara4"));
    auto* c = ns.controller->AddComponent<ChetireController>();
    addSprite(s, "Oblako", art::cloud({3.4f, 1.7f}), {-6.5f, 3.4f, 0}, -90)->AddComponent<Drift>()->speed = 0.12f;

    // The music stand and its four notes, do, re, mi, fa, each sounding its own note.
    addSprite(s, "Pyupitr", art::chetire::stand(), kSheetAt, -30);
    for (int i = 0; i < 4; ++i) {
        Vec2 at = art::chetire::notePlace(i);
        Object* nota = addSprite(s, "Nota" + std::to_string(i + 1), art::chetire::note(),
                                 {kSheetAt.x + at.x, kSheetAt.y + at.y, 0}, -29);
        nota->GetComponent<SpriteRenderer>()->color = kNotaPale;
        c->massivNot.push_back(nota);
        c->magicClips.push_back(e.assets().sound("nota" + std::to_string(i + 1)));
    }

    // The frog on its lily pad, and the mosquito buzzing behind it: a tap on either, and the
    // frog kicks.
    Vec2 pad = art::chetire::lilyPad();
    Object* frog = cast::spawn(s, cast::lyagushka(), {pad.x - 0.1f, pad.y + 0.05f, 0}, 2.3f);
    auto* pinok = frog->AddComponent<ReactingCharacter>();
    pinok->trigger = "pinok";
    pinok->sound = TapSound::None;
    auto* lyagushka = frog->AddComponent<Chetiri_Lyagushka>();
    c->lyagAnim = frog->GetComponent<Animator>();

    Object* komar = cast::spawn(s, cast::komar(), {pad.x + 1.75f, pad.y + 1.05f, 0}, 1);
    lyagushka->komarAnim = komar->GetComponent<Animator>();
    Ref<Chetiri_Lyagushka> lyag = lyagushka;
    komar->AddComponent<cast::EventCalls>()->OnMessage("KomarUletel", [lyag] {
        if (lyag) lyag->KomarUletel();
    });
    auto* tap = komar->AddComponent<Button>();
    tap->pressEffect = false;
    Ref<ReactingCharacter> kick = pinok;
    tap->onClick.connect([kick] {
        if (kick) kick->Najali();
    });

    // The insects, each flying out of step with the others (the controller sets that up).
    for (const Polet& p : kNasekomye) {
        Object* bug = cast::spawn(s, cast::nasekomoe(p.vid, p.reach, p.length), p.home, 0);
        c->massivKomarov.push_back(bug->GetComponent<Animator>());
        makeCountable(bug, [c](Object* b) {
            if (!c->NajaliMuxu(b)) return false;
            cast::CatchInsect(*b);
            return true;
        });
    }

    addNumberSign(s, 4, {-5.45f, -1.35f, 0}, 1.7f, -40);
    c->okoshkoOcenit = addRateWindow(s, ns.camera);
    addNumberExits(s, 4, [c](const std::string& scene) { c->OpenScene(scene); });
}

}  // namespace scenes
