// A hidden scene that shows a cut-out character at work: the pig dances once, then answers
// taps with a grunt and a hop. Not on the menu; opened by name ("test_character").
#include "app/screen_fit.h"
#include "kit/reacting.h"
#include "platform/assets.h"
#include "art/art.h"
#include "art/test_character.h"
#include "scenes/builders.h"
#include "cast/cast.h"
#include "scenes/common.h"

using namespace eng;

namespace scenes {
namespace {

// Starts the pig's own clip when its dance begins, and sends it dancing a second after the
// scene opens.
class Tancor : public Component {
public:
    Tancor() {
        OnMessage("NachatTanec", [this] {
            if (auto* a = GetComponent<AudioSource>()) a->Play();
        });
        OnMessage("Tanec", [this] {
            if (auto* a = GetComponent<Animator>()) a->SetTrigger("yee");
        });
    }
    void Start() override { Invoke("Tanec", 1); }
};

}  // namespace

void buildTestCharacter(Scene& s) {
    Engine& e = s.engine();
    addCamera(s, {0, 0, -10}, Color::hex(0x8fd3f7));
    addMusic(s);
    coverView(addPicture(s, "Fon", art::test_character::background({30, 10}), {0, 0, 0}, -100), {30, 10});
    addSprite(s, "Oblako", art::cloud({4, 2}), {-5, 3.2f, 0}, -90)->AddComponent<Drift>()->speed = 0.2f;
    addSprite(s, "Oblako", art::cloud({3.2f, 1.6f}), {4.5f, 2.6f, 0}, -90)->AddComponent<Drift>()->speed = 0.14f;

    // The pig stands on the meadow, made smaller on a narrow screen.
    Object* stage = s.CreateObject("Scena");
    stage->transform().setPosition({0, -3.2f, 0});
    stage->AddComponent<SafeAreaFit>()->content = {-3.2f, 0, 6.4f, 4.6f};
    Object* pig = cast::spawn(s, cast::svinya(), {0, 0, 0}, 4.2f, &stage->transform());
    pig->GetComponent<AudioSource>()->clip = e.assets().sound("yee");
    auto* react = pig->AddComponent<ReactingCharacter>();
    react->sound = TapSound::OneShot;
    react->oneShot = e.assets().sound("grunt");
    pig->AddComponent<Tancor>();

    addHomeButton(s);
}

}  // namespace scenes
