// The scene "alphabet": the companion letters game shown off. Ten letter blocks pop in one by
// one, each pop a tone higher; a tap on a block pops it again; the big button downloads the
// game and goes back to the menu, the house button goes back without it.
#include "app/alphabet_controller.h"
#include "app/screen_fit.h"
#include "art/alphabet.h"
#include "art/art.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/localization.h"
#include "platform/localized_text.h"
#include "platform/physics.h"
#include "platform/tween.h"
#include "scenes/builders.h"
#include "scenes/common.h"

using namespace eng;

namespace scenes {
namespace {

const Vec2 kFon{24, 12};
constexpr int kLetters = 10;
constexpr float kBlock = 1.7f;
const unsigned kColours[kLetters] = {0xe63946, 0xf77f00, 0xfcbf49, 0x52b788, 0x2a9d8f,
                                     0x219ebc, 0x3a86ff, 0x8338ec, 0xff006e, 0xfb5607};

// Where block i stands: two rows of five.
Vec2 blockAt(int i) { return {(float(i % 5) - 2) * 2.05f, i < 5 ? 1.05f : -1.05f}; }

// The letters of the phrase, one code point each.
std::vector<std::string> letters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// The blocks pop in one after another, each with "PlayPop", then sway for good.
AnimClip popClip() {
    AnimClip clip{"pop", 0.5f + 0.32f * kLetters + 0.4f, AnimWrap::Once};
    for (int i = 0; i < kLetters; ++i) {
        float t = 0.5f + 0.32f * float(i);
        std::string part = "bukva" + std::to_string(i);
        clip.tracks.push_back(ScaleTrack(part, {{0, 0}, {t, 0}, {t + 0.2f, 1.25f, Ease::OutQuad}, {t + 0.4f, 1, Ease::InOutSine}}));
        clip.events.push_back({t, "PlayPop"});
    }
    return clip;
}

AnimClip swayClip() {
    AnimClip clip{"volna", 2.4f, AnimWrap::Loop};
    for (int i = 0; i < kLetters; ++i) {
        float p = 0.24f * float(i % 5) + (i < 5 ? 0 : 0.12f);
        std::string part = "bukva" + std::to_string(i);
        clip.tracks.push_back(OffsetTrack(part, {{0, {0, 0}}, {p, {0, 0}}, {p + 0.3f, {0, 0.18f}, Ease::OutQuad},
                                                 {p + 0.6f, {0, 0}, Ease::InQuad}, {2.4f, {0, 0}}}));
        clip.tracks.push_back(RotateTrack(part, {{0, 0}, {p + 0.3f, i % 2 ? 6.f : -6.f, Ease::OutQuad},
                                                 {p + 0.6f, 0, Ease::InQuad}}));
    }
    return clip;
}

// A tap on a block: it jumps and pops again.
class Bukva : public Component {
public:
    AlphabetController* controller = nullptr;
    Bukva() { answerPointer(kPointerClick); }
    void OnPointerClick(const PointerEvent&) override {
        if (controller) controller->PlayPop();
        engine().tweens().Kill(&transform());
        transform().setLocalScale({1, 1, 1});
        DOScale(transform(), 1.2f, 0.12f).SetLoops(2, LoopType::Yoyo);
    }
};

}  // namespace

void buildAlphabet(Scene& s) {
    Engine& e = s.engine();
    Object* cam = addCamera(s, {0, 0, -10}, Color::hex(0x8fd3f7));
    addMusic(s);
    coverView(addPicture(s, "Fon", art::alphabet::background(kFon), {0, 0, 0}, -100), kFon);
    addHomeButton(s);

    Object* title = addLabel(s, "Zagolovok", "", {0, 3.55f, 0}, 1.0f, Color::white(), 10);
    auto* titleText = title->GetComponent<TextLabel>();
    titleText->outlineColor = Color::hex(0x1d3557);
    titleText->outlineWidth = 0.08f;
    title->AddComponent<LocalizedText>()->phrase = "alphabet/title";
    title->AddComponent<SafeAreaFit>()->content = {-3.2f, -0.6f, 6.4f, 1.2f};

    // The blocks, their animator and the pop on one object.
    Object* bukvi = s.CreateObject("Bukvi");
    bukvi->transform().setPosition({0, 0.45f, 0});
    bukvi->AddComponent<SafeAreaFit>()->content = {-5.1f, -2.0f, 10.2f, 4.0f};
    auto* aus = bukvi->AddComponent<AudioSource>();
    aus->clip = e.assets().sound("pop");
    auto* ctrl = bukvi->AddComponent<AlphabetController>();
    ctrl->aus = aus;
    ctrl->vorota = addGrownUpGate(s, cam);
    std::vector<std::string> abc = letters(e.localization().text("alphabet/bukvi"));
    for (int i = 0; i < kLetters; ++i) {
        Vec2 at = blockAt(i);
        Object* b = addSprite(s, "bukva" + std::to_string(i), art::alphabet::block(kBlock, Color::hex(kColours[i])),
                              {at.x, at.y, 0}, 10, &bukvi->transform());
        b->AddComponent<BoxCollider2D>()->size = {kBlock, kBlock};
        b->AddComponent<Bukva>()->controller = ctrl;
        auto* letter = addLabel(s, "Bukva", i < int(abc.size()) ? abc[size_t(i)] : "", {0, 0.02f, 0}, 1.2f, Color::white(),
                                11, &b->transform())
                           ->GetComponent<TextLabel>();
        letter->outlineColor = {0, 0, 0, 0.3f};
        letter->outlineWidth = 0.06f;
    }
    auto* anim = bukvi->AddComponent<Animator>();
    anim->addState("pop", popClip(), "volna");
    anim->addState("volna", swayClip());

    // The download button.
    const Vec2 plate{5.6f, 1.6f};
    Object* knopka = addButton(s, "Skachat", art::plate(plate, Color::hex(0x52b788), Color::hex(0x2d6a4f)), {0, -3.35f, 0},
                               plate, [ctrl] { ctrl->NajaliSkacahat(); }, 20);
    knopka->AddComponent<SafeAreaFit>()->content = {-plate.x / 2, -plate.y / 2, plate.x, plate.y};
    addSprite(s, "Strelka", art::alphabet::download(0.95f), {-1.9f, 0.04f, 0}, 21, &knopka->transform());
    Object* word = addLabel(s, "Text", "", {0.45f, 0.04f, 0}, 0.7f, Color::white(), 21, &knopka->transform());
    auto* wordText = word->GetComponent<TextLabel>();
    wordText->outlineColor = Color::hex(0x1b4332);
    wordText->outlineWidth = 0.05f;
    word->AddComponent<LocalizedText>()->phrase = "alphabet/skachat";
}

}  // namespace scenes
