#include "app/okoshko_ocenit.h"

#include "platform/engine.h"

using namespace eng;

void OkoshkoOcenit::Show(std::function<void()> rate, std::function<void()> later) {
    rate_ = std::move(rate);
    later_ = std::move(later);
    object().SetActive(true);
}

bool OkoshkoOcenit::shown() const { return object().activeInHierarchy(); }

void OkoshkoOcenit::hide() { object().SetActive(false); }

void OkoshkoOcenit::NajaliOcenit() {
    if (!shown()) return;
    hide();
    if (auto fn = rate_) fn();
}

void OkoshkoOcenit::NajaliPozje() {
    if (!shown()) return;
    hide();
    if (auto fn = later_) fn();
}

void OkoshkoOcenit::Update() {
    if (engine().input().GetKeyDown(Key::Back)) NajaliPozje();
}
