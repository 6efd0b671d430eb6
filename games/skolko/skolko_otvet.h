// An answer button of the how-many game: a coloured plate with a number on it.
#pragma once

#include "platform/object.h"

namespace eng {
class SpriteRenderer;
class TextLabel;
}  // namespace eng

class Skolko_Otvet : public eng::Component {
public:
    eng::TextLabel* cifraText = nullptr;  // the number, found among the button's children
    eng::SpriteRenderer* sr = nullptr;    // the plate, found on the button itself
    int m_cifra = 0;

    void Awake() override;

    // The number the button stands for; setting it also writes it on the plate.
    int tekCifra() const { return m_cifra; }
    void tekCifra(int value);
    eng::Color textColor() const;
    void textColor(eng::Color c);
    void SetColor(eng::Color c);
};
