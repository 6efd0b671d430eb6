/*
 * Keeps one stroke's ink, number marker and start collider. Two coroutines move the ink by small
 * steps, up after completion and down after a reset, and both stop by themselves at the end of the
 * range.
 */
#include "tracing/path.h"

#include <algorithm>

#include "platform/physics.h"

using namespace eng;

namespace Propisi {

void SetFill(Image& image, float amount) { image.fillAmount = std::clamp(amount, 0.f, 1.f); }

void Path::AutoFill() { StartCoroutine(AutoFillRoutine()); }

void Path::Reset() {
    SetNumbersVisibility(true);
    completed = false;
    StartCoroutine(ReleaseRoutine());
}

Routine Path::AutoFillRoutine() {
    while (fillImage && fillImage->fillAmount < 1) {
        // The clamp in SetFill ends the loop exactly: 0.99 + 0.02 becomes 1, not 1.01.
        SetFill(*fillImage, fillImage->fillAmount + kFillStep);
        co_await Wait(kAutoFillWait);
    }
}

Routine Path::ReleaseRoutine() {
    while (fillImage && fillImage->fillAmount > 0) {
        SetFill(*fillImage, fillImage->fillAmount - kFillStep);
        co_await Wait(kReleaseWait);
    }
}

void Path::SetNumbersStatus(bool status) {
    // Without a marker the start collider keeps its state too.
    if (!firstNumber) return;
    setStartCollider(status);
    if (auto* image = firstNumber->object().GetComponent<Image>()) image->color = {1, 1, 1, status ? 1.f : 0.3f};
}

void Path::SetNumbersVisibility(bool visible) {
    if (firstNumber) firstNumber->object().SetActive(visible);
}

void Path::EnableStartCollider() { setStartCollider(true); }
void Path::DisableStartCollider() { setStartCollider(false); }

void Path::setStartCollider(bool on) {
    // Looked up by name on each call; a stroke without a "Start" child is left alone.
    Transform* start = transform().find("Start");
    if (!start) return;
    if (auto* c = start->object().GetComponent<Collider2D>()) c->setEnabled(on);
}

}  // namespace Propisi
