/*
 * Sets up what the number scenes share: the camera and music, a content group holding the
 * background and controller, the ways out, and helpers for signs, tappable things and the rate
 * window. A builder calls beginNumberScene first, adds its own objects at the scene's root and
 * ends with addNumberExits. That call runs gatherContent, which finds the group by its name and
 * moves the root objects into it, so objects made at the root later stay outside. The home button,
 * the back key and the usual next button all meet in UrovenVixod::Uiti, which passes the target
 * scene's name to one callback.
 */
#include "scenes/number_scene.h"

#include <algorithm>
#include <cmath>

#include "app/fon_music.h"
#include "app/scene_management.h"
#include "app/screen_canvas.h"
#include "app/screen_fit.h"
#include "art/art.h"
#include "kit/number_colours.h"
#include "art/nomera.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/cutout.h"
#include "platform/localization.h"
#include "platform/localized_text.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "scenes/common.h"

using namespace eng;

namespace scenes {
namespace {

// The scene's exits: the buttons and the back key lead out through one call.
class UrovenVixod : public Component {
public:
    std::function<void(const std::string&)> leave;
    bool guarded = false;  // the default way out goes once; a scene's own way guards itself
    void Uiti(const std::string& scene) {
        // With the guard on, a second tap, or the back key after a tap, does nothing while the
        // next scene is opening.
        if (guarded && ushli_) return;
        // Set before the call, so a guarded `leave` that leads back into Uiti finds the way out
        // already taken.
        ushli_ = true;
        if (leave) leave(scene);
    }
    void Update() override {
        if (engine().input().GetKeyDown(Key::Back)) Uiti("glavnaya");
    }

private:
    bool ushli_ = false;
};

// A button in a top corner of the safe area (`corner` x: 0 left, 1 right), as the game's home
// button stands.
Object* cornerButton(Scene& s, const std::string& name, SpritePtr picture, float corner, std::function<void()> onClick) {
    const float hit = kHomeButton + 0.2f;
    Object* safe = addSafeArea(s);
    Object* b = addButton(s, name, std::move(picture), {0, 0, 0}, {hit, hit}, std::move(onClick), 80, &safe->transform());
    // The offset points inwards from the pinned corner: 1.05 to the right for corner 0, 1.05 to
    // the left for corner 1, and 1.05 down for both.
    b->AddComponent<PanelRect>()->Pin({corner, 1}, {corner > 0.5f ? -1.05f : 1.05f, -1.05f});
    // The next scene's arrow stands where this one's was: a double tap must not skip a scene.
    b->GetComponent<eng::Button>()->readyAfter = kDoubleTapGrace;
    return b;
}

// The sky above the background, for a narrow screen where the content group shrinks and leaves
// room at the top: the usual colour along the picture's top edge (the sun or a crown that
// touches the edge left out), reaching far up.
void addSkyAbove(Scene& s, const std::vector<SpritePtr>& background, Vec2 size, Transform* group) {
    if (background.empty() || !background[0] || !background[0]->paint || size.x <= 0 || size.y <= 0) return;
    constexpr int kSamples = 48;
    const float strip = size.y * 0.01f;
    // The canvas is one row of 48 pixels over the top hundredth of the first picture. For a 26 by
    // 10 background that is the strip from y 4.9 to 5, across its full width.
    Canvas c(kSamples, 1, {-size.x / 2, size.y / 2 - strip, size.x, strip});
    try {
        background[0]->paint(c);
    } catch (...) {
        // A picture that fails to paint here costs only the extra sky; the scene is still built.
        return;
    }
    std::vector<Color> col(kSamples);
    for (int i = 0; i < kSamples; ++i) col[size_t(i)] = c.pixel(i, 0);
    auto luma = [](Color k) { return 0.3f * k.r + 0.59f * k.g + 0.11f * k.b; };
    // Puts the median by brightness at index 24. An average would mix in the sun's colour, while
    // the median stays a real sky pixel as long as the odd bright or dark spots cover less than
    // half of the edge.
    std::nth_element(col.begin(), col.begin() + kSamples / 2, col.end(),
                     [&](Color a, Color b) { return luma(a) < luma(b); });
    Color usual = col[kSamples / 2];
    // A sampled pixel may be partly transparent, but the sky has to be solid.
    usual.a = 1;
    // For a picture 10 high the sky is 30 high with its centre at 19.9, so it runs from 4.9 up to
    // 34.9.
    const float height = size.y * 3;
    Object* sky = s.CreateObject("NeboSverhu", group);
    // Down into the picture's top edge, so no seam shows.
    sky->transform().setLocalPosition({0, size.y / 2 - strip + height / 2, 0});
    auto* img = sky->AddComponent<Image>();
    img->size = {size.x, height};
    img->color = usual;
    // One below the background's -100, so the picture covers the overlap.
    img->sortingOrder = -101;
}

}  // namespace

app::SceneInfo numberSceneRow(int n, SceneBuilder build) {
    app::SceneInfo row;
    // Must stay the plain number: addNumberExits looks up the following scene by the same string.
    row.name = std::to_string(n);
    row.build = std::move(build);
    row.menu = app::MenuPlace::Numbers;
    row.colour = NumberColourHex(n);
    row.music = 0.2f;
    row.backKey = app::BackKey::Own;
    return row;
}

NumberScene beginNumberScene(Scene& s, const std::vector<SpritePtr>& background, Vec2 size, ClipPtr finale, Color sky) {
    NumberScene ns;
    ns.camera = addCamera(s, {0, 0, -10}, sky);
    addMusic(s);
    ns.content = s.CreateObject("Soderjimoe");
    ns.content->AddComponent<FollowViewWidth>();
    Transform* group = &ns.content->transform();
    if (!background.empty()) coverView(addPicture(s, "Fon", background, {0, 0, 0}, -100, group), size);
    addSkyAbove(s, background, size, group);
    ns.controller = s.CreateObject("Controller", group);
    ns.controller->AddComponent<AudioSource>()->clip = std::move(finale);
    return ns;
}

NumberScene beginNumberScene(Scene& s, SpritePtr background, ClipPtr finale, Color sky) {
    // The size is read before the pointer is moved away below. A null background gives an empty
    // list, and then neither picture nor sky is added.
    Vec2 size = background ? background->size : Vec2{};
    std::vector<SpritePtr> one;
    if (background) one.push_back(std::move(background));
    return beginNumberScene(s, one, size, std::move(finale), sky);
}

void gatherContent(Scene& s) {
    Object* group = s.Find("Soderjimoe");
    // Does nothing in a scene without beginNumberScene's group, or when that group has itself been
    // put under another object.
    if (!group || !group->GetComponent<FollowViewWidth>() || group->parent()) return;
    // A copy of the list, since setParent takes objects off the scene's root during the loop.
    const std::vector<Object*> roots = s.roots();
    for (Object* o : roots) {
        if (o == group || o->GetComponent<Camera>() || o->GetComponent<FonMusic>() ||
            !o->GetComponentsInChildren<PanelRect>(true).empty())
            continue;
        o->transform().setParent(&group->transform(), true);
    }
}

void addNumberExits(Scene& s, int n, std::function<void(const std::string&)> leave, std::function<void()> next) {
    // Runs before the exit objects are made, so "Vixod" itself stays out of the scaled group.
    gatherContent(s);
    Object* o = s.CreateObject("Vixod");
    auto* vixod = o->AddComponent<UrovenVixod>();
    if (leave) {
        vixod->leave = std::move(leave);
    } else {
        auto* sm = o->AddComponent<SceneManagement>();
        // The raw pointer holds because the SceneManagement sits on the same object as the
        // UrovenVixod that keeps this callback.
        vixod->leave = [sm](const std::string& scene) { sm->OpenScene(scene); };
        vixod->guarded = true;
    }
    cornerButton(s, "Domoy", art::home(kHomeButton), 0, [vixod] { vixod->Uiti("glavnaya"); });
    std::string nextScene = app::NextNumberScene(std::to_string(n));
    // A given `next` wins even when the table has no following scene. The button calls it
    // directly, so Uiti's guard does not cover it.
    if (next) {
        cornerButton(s, "Dalshe", art::nextButton(kHomeButton), 1, std::move(next));
    } else if (!nextScene.empty() && s.engine().hasScene(nextScene)) {
        cornerButton(s, "Dalshe", art::nextButton(kHomeButton), 1, [vixod, nextScene] { vixod->Uiti(nextScene); });
    }
}

Object* addNumberSign(Scene& s, int n, Vec3 at, float height, int order) {
    Object* sign = addSprite(s, "Tablichka", art::numberSign(height), at, order);
    // The digit scales with the sign: at height 2.2 it stands about 1.45 above the post's foot and
    // is about 1.01 tall, one order above the board.
    auto* digit = addLabel(s, "Cifra", std::to_string(n), {0, height * 0.66f, 0}, height * 0.46f, NumberColour(n), order + 1,
                           &sign->transform())
                      ->GetComponent<TextLabel>();
    digit->outlineColor = Color::white();
    digit->outlineWidth = height * 0.03f;
    return sign;
}

SchetnayaVesch* makeCountable(Object* thing, std::function<bool(Object*)> onTap) {
    if (!thing) return nullptr;
    // Colliders the builder placed, on the thing or its children, are kept as they are.
    if (thing->GetComponentsInChildren<Collider2D>(true).empty()) {
        Rect r = FigureBounds(*thing);
        auto* box = thing->AddComponent<BoxCollider2D>();
        // Each side is at least 1 unit, so a thin picture is still easy to hit. Bounds 0.4 wide
        // starting at x -0.2 give a box 1 wide with offset 0, widened evenly on both sides.
        box->size = {std::max(r.width, 1.f), std::max(r.height, 1.f)};
        box->offset = {r.x + r.width / 2, r.y + r.height / 2};
    }
    auto* v = thing->AddComponent<SchetnayaVesch>();
    v->onTap = std::move(onTap);
    return v;
}

RateWindow* addRateWindow(Scene& s, Object* camera) {
    auto* window = s.CreateObject("OkoshkoOcenit")->AddComponent<DialogRateWindow>();
    window->vorota = addGrownUpGate(s, camera);
    return window;
}

}  // namespace scenes
