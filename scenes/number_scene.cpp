#include "scenes/number_scene.h"

#include "app/scene_management.h"
#include "app/screen_canvas.h"
#include "art/art.h"
#include "art/nomera.h"
#include "platform/audio.h"
#include "platform/cutout.h"
#include "platform/localization.h"
#include "platform/localized_text.h"
#include "platform/physics.h"
#include "scenes/common.h"

using namespace eng;

namespace scenes {
namespace {

const unsigned kNumberColours[10] = {0xe63946, 0xf77f00, 0xfcbf49, 0x2a9d8f, 0x219ebc,
                                     0x8338ec, 0xff006e, 0x3a86ff, 0x06d6a0, 0xfb5607};

// The scene's exits: the buttons and the back key lead out through one call.
class UrovenVixod : public Component {
public:
    std::function<void(const std::string&)> leave;
    bool guarded = false;  // the default way out goes once; a scene's own way guards itself
    void Uiti(const std::string& scene) {
        if (guarded && ushli_) return;
        ushli_ = true;
        if (leave) leave(scene);
    }
    void Update() override {
        if (engine().input().GetKeyDown(Key::Back)) Uiti("glavnaya");
    }

private:
    bool ushli_ = false;
};

// A text of several lines: the phrase's lines are parted by "|".
class MnogoStrok : public Component {
public:
    std::string phrase;
    void Start() override {
        std::string t = engine().localization().text(phrase);
        for (char& ch : t)
            if (ch == '|') ch = '\n';
        if (auto* label = GetComponent<TextLabel>()) label->text = t;
    }
};

// A button in a top corner of the safe area (`corner` x: 0 left, 1 right), as the game's home
// button stands.
Object* cornerButton(Scene& s, const std::string& name, SpritePtr picture, float corner, std::function<void()> onClick) {
    const float hit = kHomeButton + 0.2f;
    Object* safe = addSafeArea(s);
    Object* b = addButton(s, name, std::move(picture), {0, 0, 0}, {hit, hit}, std::move(onClick), 80, &safe->transform());
    b->AddComponent<PanelRect>()->Pin({corner, 1}, {corner > 0.5f ? -1.05f : 1.05f, -1.05f});
    return b;
}

}  // namespace

Color numberColour(int n) { return Color::hex(kNumberColours[(n >= 1 && n <= 10 ? n : 1) - 1]); }

app::SceneInfo numberSceneRow(int n, SceneBuilder build) {
    app::SceneInfo row;
    row.name = std::to_string(n);
    row.build = std::move(build);
    row.menu = app::MenuPlace::Numbers;
    row.colour = kNumberColours[(n >= 1 && n <= 10 ? n : 1) - 1];
    row.music = 0.2f;
    row.backKey = app::BackKey::Own;
    return row;
}

NumberScene beginNumberScene(Scene& s, const std::vector<SpritePtr>& background, Vec2 size, ClipPtr finale, Color sky) {
    NumberScene ns;
    ns.camera = addCamera(s, {0, 0, -10}, sky);
    addMusic(s);
    if (!background.empty()) coverView(addPicture(s, "Fon", background, {0, 0, 0}, -100), size);
    ns.controller = s.CreateObject("Controller");
    ns.controller->AddComponent<AudioSource>()->clip = std::move(finale);
    return ns;
}

NumberScene beginNumberScene(Scene& s, SpritePtr background, ClipPtr finale, Color sky) {
    Vec2 size = background ? background->size : Vec2{};
    std::vector<SpritePtr> one;
    if (background) one.push_back(std::move(background));
    return beginNumberScene(s, one, size, std::move(finale), sky);
}

void addNumberExits(Scene& s, int n, std::function<void(const std::string&)> leave, std::function<void()> next) {
    Object* o = s.CreateObject("Vixod");
    auto* vixod = o->AddComponent<UrovenVixod>();
    if (leave) {
        vixod->leave = std::move(leave);
    } else {
        auto* sm = o->AddComponent<SceneManagement>();
        vixod->leave = [sm](const std::string& scene) { sm->OpenScene(scene); };
        vixod->guarded = true;
    }
    cornerButton(s, "Domoy", art::home(kHomeButton), 0, [vixod] { vixod->Uiti("glavnaya"); });
    std::string nextScene = std::to_string(n + 1);
    if (next) {
        cornerButton(s, "Dalshe", art::nextButton(kHomeButton), 1, std::move(next));
    } else if (s.engine().hasScene(nextScene)) {
        cornerButton(s, "Dalshe", art::nextButton(kHomeButton), 1, [vixod, nextScene] { vixod->Uiti(nextScene); });
    }
}

Object* addNumberSign(Scene& s, int n, Vec3 at, float height, int order) {
    Object* sign = addSprite(s, "Tablichka", art::numberSign(height), at, order);
    auto* digit = addLabel(s, "Cifra", std::to_string(n), {0, height * 0.66f, 0}, height * 0.46f, numberColour(n), order + 1,
                           &sign->transform())
                      ->GetComponent<TextLabel>();
    digit->outlineColor = Color::white();
    digit->outlineWidth = height * 0.03f;
    return sign;
}

SchetnayaVesch* makeCountable(Object* thing, std::function<bool(Object*)> onTap) {
    if (!thing) return nullptr;
    if (thing->GetComponentsInChildren<Collider2D>(true).empty()) {
        Rect r = FigureBounds(*thing);
        auto* box = thing->AddComponent<BoxCollider2D>();
        box->size = {std::max(r.width, 1.f), std::max(r.height, 1.f)};
        box->offset = {r.x + r.width / 2, r.y + r.height / 2};
    }
    auto* v = thing->AddComponent<SchetnayaVesch>();
    v->onTap = std::move(onTap);
    return v;
}

OkoshkoOcenit* addRateWindow(Scene& s, Object* camera) {
    Transform* parent = camera ? &camera->transform() : nullptr;
    Object* root = s.CreateObject("OkoshkoOcenit", parent);
    root->transform().setLocalPosition({0, 0, 10});
    auto* window = root->AddComponent<OkoshkoOcenit>();

    // A shade over the whole view that takes every tap meant for the scene behind it.
    Object* shade = addSprite(s, "Ten", art::fullRect(), {0, 0, 0}, 900, &root->transform());
    shade->transform().setLocalScale({80, 20, 1});
    shade->GetComponent<SpriteRenderer>()->color = {0.05f, 0.05f, 0.15f, 0.55f};
    shade->AddComponent<BoxCollider2D>()->size = {1, 1};

    const Vec2 panelSize{11, 6.6f};
    addSprite(s, "Panel", art::ratePanel(panelSize), {0, 0, 0}, 901, &root->transform());
    for (int i = 0; i < 5; ++i)
        addSprite(s, "Zvezda", art::star(0.8f), {-1.9f + 0.95f * float(i), 2.35f, 0}, 902, &root->transform());
    auto text = [&](const std::string& name, const std::string& phrase, Vec3 at, float size, Color colour, Transform* p,
                    int order = 903) {
        Object* o = addLabel(s, name, "", at, size, colour, order, p);
        o->AddComponent<LocalizedText>()->phrase = phrase;
        return o;
    };
    text("Zagolovok", "OcenitZagolovok", {0, 1.45f, 0}, 0.75f, Color::hex(0xd62828), &root->transform());
    Object* message = addLabel(s, "Text", "", {0, -0.1f, 0}, 0.42f, Color::hex(0x264653), 903, &root->transform());
    message->AddComponent<MnogoStrok>()->phrase = "OcenitText";

    Object* da = addButton(s, "Ocenit", art::plate({4.2f, 1.3f}, Color::hex(0x52b788), Color::hex(0x2d6a4f)),
                           {-2.4f, -2.35f, 0}, {4.2f, 1.3f}, [window] { window->NajaliOcenit(); }, 904, &root->transform());
    text("Text", "OcenitDa", {0, 0, 0}, 0.5f, Color::white(), &da->transform(), 905);
    Object* pozje = addButton(s, "Pozje", art::plate({3.4f, 1.3f}, Color::hex(0xadb5bd), Color::hex(0x6c757d)),
                              {2.6f, -2.35f, 0}, {3.4f, 1.3f}, [window] { window->NajaliPozje(); }, 904, &root->transform());
    text("Text", "OcenitPozje", {0, 0, 0}, 0.5f, Color::white(), &pozje->transform(), 905);

    root->SetActive(false);
    return window;
}

}  // namespace scenes
