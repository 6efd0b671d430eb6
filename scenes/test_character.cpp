// A hidden scene that shows a cut-out character at work: the pig dances once, then answers
// taps with a grunt and a hop. Not on the menu; opened by name ("test_character").
#include "app/scene_management.h"
#include "app/screen_canvas.h"
#include "app/screen_fit.h"
#include "kit/reacting.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "art/art.h"
#include "scenes/builders.h"
#include "scenes/characters.h"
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

SpritePtr meadow(Vec2 size) {
    return engine().assets().drawn("test_character:fon", size, [=](Canvas& c) {
        float w = size.x / 2, h = size.y / 2;
        c.gradientRect({-w, -h, size.x, size.y}, Color::hex(0xd8f3ff), Color::hex(0x6cc0f0));
        std::vector<Vec2> hill;
        for (int i = 0; i <= 80; ++i) {
            float x = -w + size.x * float(i) / 80.f;
            hill.push_back({x, -1.2f + 0.35f * std::sin(x * 0.45f)});
        }
        hill.push_back({w, -h});
        hill.push_back({-w, -h});
        c.polygon(hill, Color::hex(0x74c64f));
        c.gradientRect({-w, -h, size.x, 2.6f}, Color::hex(0x57a83a), {0.45f, 0.78f, 0.31f, 0});
        for (float x : {-9.5f, -6.8f, 6.4f, 9.1f}) art::paintTree(c, {x, -1.1f + 0.35f * std::sin(x * 0.45f)}, 1.1f);
        for (int i = 0; i < 14; ++i)
            art::paintFlower(c, {-10.5f + 1.6f * float(i), -3.4f - 0.5f * std::sin(float(i) * 1.7f)}, 0.9f, art::flowerColour(i));
    });
}

}  // namespace

void buildTestCharacter(Scene& s) {
    Engine& e = s.engine();
    addCamera(s, {0, 0, -10}, Color::hex(0x8fd3f7));
    addMusic(s);
    coverView(addSprite(s, "Fon", meadow({30, 10}), {0, 0, 0}, -100), {30, 10});
    addSprite(s, "Oblako", art::cloud({4, 2}), {-5, 3.2f, 0}, -90)->AddComponent<Drift>()->speed = 0.2f;
    addSprite(s, "Oblako", art::cloud({3.2f, 1.6f}), {4.5f, 2.6f, 0}, -90)->AddComponent<Drift>()->speed = 0.14f;

    // The pig stands on the meadow, made smaller on a narrow screen.
    Object* stage = s.CreateObject("Scena");
    stage->transform().setPosition({0, -3.2f, 0});
    stage->AddComponent<SafeAreaFit>()->content = {-3.2f, 0, 6.4f, 4.6f};
    Object* pig = addSvinya(s, {0, 0, 0}, 4.2f, &stage->transform());
    pig->GetComponent<AudioSource>()->clip = e.assets().sound("yee");
    auto* react = pig->AddComponent<ReactingCharacter>();
    react->sound = TapSound::OneShot;
    react->oneShot = e.assets().sound("grunt");
    pig->AddComponent<Tancor>();

    Object* nav = s.CreateObject("SceneManagement");
    auto* sm = nav->AddComponent<SceneManagement>();
    Object* safe = addSafeArea(s);
    Object* back = addButton(s, "Back", art::arrow(1.5f, false), {0, 0, 0}, {1.6f, 1.6f},
                             [sm] { sm->OpenSceneIzZadaniya("glavnaya"); }, 50, &safe->transform());
    back->transform().setLocalEulerAngles({0, 0, -90});
    back->AddComponent<PanelRect>()->Pin({0, 1}, {1.1f, -1.1f});
}

}  // namespace scenes
