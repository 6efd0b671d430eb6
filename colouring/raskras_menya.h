// One region of a colour-by-number picture. A touch with the brush of its number colours
// it and its linked regions (which keep their own flags) and tells the controller, which
// counts one colouring; "Ochistit" wipes it back to its first colour.
#pragma once

#include <vector>

#include "platform/object.h"
#include "platform/ref.h"
#include "platform/render.h"
#include "platform/tween.h"

class RaskrasMenya : public eng::Component {
public:
    // Scene data.
    int kistCifra = 0;                        // the brush that colours it
    eng::Color moyCvet = eng::Color::white(); // its colour
    eng::Ref<eng::Renderer> cifraSR;          // the number written on it; optional
    std::vector<eng::Ref<RaskrasMenya>> massivSvyazey;  // coloured together with it; may be empty
    // For a region that a link colours: the region whose links hold it. A touch here is a
    // touch there, so a group is coloured, and counted, once whichever part is touched.
    eng::Ref<RaskrasMenya> vedushiy;

    bool raskrashen = false;
    eng::Color startColor = eng::Color::white();  // taken when first updated; clearing returns to it
    eng::Ref<eng::SpriteRenderer> sr;             // its own picture, taken when first updated

    static constexpr float kCvetVremya = 0.6f;    // the colour's tween, either way
    static constexpr float kCifraUhodit = 0.4f;   // the number fades out
    static constexpr float kCifraVozvrat = 0.3f;  // and back in on clearing

    RaskrasMenya();
    void Start() override;
    void OnPointerDown(const eng::PointerEvent&) override { Najali(); }

    // The touch: colours it when the current brush has its number and it lies on the picture
    // on screen (a linked region passes it to its leading region).
    void Najali();
    void RaskrasitObject();
    void Ochistit();

private:
    void Vzyat();  // takes sr and startColor, once (a linked region may be reached before its Start)
    bool vzyato_ = false;
    // The running colour and number tweens: a new one replaces the old, so the last call wins
    // for the number too, whose two fades differ in length.
    eng::Tween cvet_, cifra_;
};
