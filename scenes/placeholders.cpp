// Small scenes that stand in until their games come: a picture, a word and a way back.
#include "platform/localized_text.h"
#include "art/art.h"
#include "art/picture.h"
#include "scenes/builders.h"
#include "scenes/common.h"

using namespace eng;

namespace scenes {
namespace {

// The picture bobs gently so the scene does not look frozen.
class Sway : public Component {
public:
    void Update() override {
        float t = float(engine().time());
        transform().setLocalEulerAngles({0, 0, 6 * std::sin(t * 1.3f)});
        float k = 1 + 0.04f * std::sin(t * 2.1f);
        transform().setLocalScale({k, k, 1});
    }
};

void buildPlaceholder(Scene& s, const std::string& icon, const std::string& phrase) {
    addCamera(s, {0, 0, -10}, Color::hex(0xbde0fe));
    addMusic(s);
    addSprite(s, "Cloud1", art::cloud({5, 2.4f}), {-5, 3, 0}, -10);
    addSprite(s, "Cloud2", art::cloud({4, 2}), {5.5f, 2.2f, 0}, -10);
    Object* pic = addSprite(s, "Picture", art::picture(icon, 4.5f), {0, 0.4f, 0}, 5);
    pic->AddComponent<Sway>();
    Object* word = addLabel(s, "Word", "", {0, -3.3f, 0}, 1.0f, Color::white(), 6);
    auto* label = word->GetComponent<TextLabel>();
    label->outlineColor = Color::hex(0x1d3557);
    label->outlineWidth = 0.08f;
    word->AddComponent<LocalizedText>()->phrase = phrase;
    addHomeButton(s);
}

}  // namespace

void buildPodarok(Scene& s) { buildPlaceholder(s, "gift", "podarok/title"); }
void buildAlphabet(Scene& s) { buildPlaceholder(s, "abc", "alphabet/title"); }

}  // namespace scenes
