/*
 * Finds the plate and the number label once in Awake, then passes number and colour changes on to
 * them, skipping a part that was not found.
 */
#include "games/skolko/skolko_otvet.h"

#include <string>

#include "platform/render.h"

using namespace eng;

void Skolko_Otvet::Awake() {
    cifraText = object().GetComponentInChildren<TextLabel>(true);
    sr = GetComponent<SpriteRenderer>();
}

void Skolko_Otvet::tekCifra(int value) {
    // Kept even without a label, so the getter still answers.
    m_cifra = value;
    if (cifraText) cifraText->text = std::to_string(value);
}

Color Skolko_Otvet::textColor() const { return cifraText ? cifraText->color : Color::white(); }

void Skolko_Otvet::textColor(Color c) {
    if (cifraText) cifraText->color = c;
}

void Skolko_Otvet::SetColor(Color c) {
    if (sr) sr->color = c;
}
