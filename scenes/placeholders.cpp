// Small scenes that stand in until their games come: a picture, a word and a way back.
#include "app/screen_fit.h"
#include "app/screen_position.h"
#include "platform/localized_text.h"
#include "art/art.h"
#include "art/picture.h"
#include "scenes/builders.h"
#include "scenes/common.h"

using namespace eng;

namespace scenes {
namespace {

// The picture bobs gently so the scene does not look frozen, and settles when nobody plays.
class Sway : public Component {
public:
    void Update() override {
        float t = float(engine().time());
        float level = settling_.level(engine());
        transform().setLocalEulerAngles({0, 0, level > 0 ? 6 * level * std::sin(t * 1.3f) : 0.f});
        float k = level > 0 ? 1 + 0.04f * level * std::sin(t * 2.1f) : 1.f;
        transform().setLocalScale({k, k, 1});
    }

private:
    Settling settling_;
};

void buildPlaceholder(Scene& s, const std::string& icon, const std::string& phrase) {
    addCamera(s, {0, 0, -10}, Color::hex(0xbde0fe));
    addMusic(s);
    // The clouds keep to the sides of the view.
    Object* left = addSprite(s, "Cloud1", art::cloud({5, 2.4f}), {0, 0, 0}, -10);
    Object* right = addSprite(s, "Cloud2", art::cloud({4, 2}), {0, 0, 0}, -10);
    auto pin = [](Object* o, ScreenEdge edge, float x, float y) {
        auto* p = o->AddComponent<ScreenRelativePosition>();
        p->screenEdge = edge;
        p->xOffset = x;
        p->yOffset = y;
        p->responsiveMode = ScreenRelativePosition::ResponsiveMode::UPDATE;
    };
    pin(left, ScreenEdge::LEFT, 2.2f, 3);
    pin(right, ScreenEdge::RIGHT, -2.f, 2.2f);
    // The picture and its word, made smaller on a narrow screen.
    Object* middle = s.CreateObject("Middle");
    middle->AddComponent<SafeAreaFit>()->content = {-2.8f, -3.9f, 5.6f, 6.6f};
    Object* pic = addSprite(s, "Picture", art::picture(icon, 4.5f), {0, 0.4f, 0}, 5, &middle->transform());
    pic->AddComponent<Sway>();
    Object* word = addLabel(s, "Word", "", {0, -3.3f, 0}, 1.0f, Color::white(), 6, &middle->transform());
    auto* label = word->GetComponent<TextLabel>();
    label->outlineColor = Color::hex(0x1d3557);
    label->outlineWidth = 0.08f;
    word->AddComponent<LocalizedText>()->phrase = phrase;
    addHomeButton(s);
}

}  // namespace

void buildPodarok(Scene& s) { buildPlaceholder(s, "gift", "podarok/title"); }

}  // namespace scenes
