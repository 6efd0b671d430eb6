/*
 * Pauses the game and shows a turning phone while the screen is taller than it is wide. Apply
 * notices the change, restarts the cycle and fits the parts to the camera's view; Update only
 * moves the cycle's clock.
 */
#include "app/povorot.h"

#include <algorithm>
#include <cmath>

#include "app/screen_view.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render.h"

using namespace eng;

namespace {

// Cosine easing, slow at both ends: 0 gives 0, 0.5 gives 0.5 and 1 gives 1, with t clamped outside
// that range.
float smooth(float t) { return 0.5f - 0.5f * std::cos(std::clamp(t, 0.f, 1.f) * kPi); }

// The phone's angle at t seconds into the cycle: 0 upright, -90 on its side.
float angleAt(float t) {
    if (t < 0.5f) return 0;
    // At t = 0.9 the turn is half done: smooth(0.5) = 0.5, so the angle is -45.
    if (t < 1.3f) return -90 * smooth((t - 0.5f) / 0.8f);
    if (t < 2.1f) return -90;
    // Upright again at 2.6; the clamp in smooth holds it there afterwards.
    return -90 * (1 - smooth((t - 2.1f) / 0.5f));
}

}  // namespace

void PovorotEkrana::Update() {
    if (!shown_) return;
    t_ = std::fmod(t_ + engine().deltaTime(), kCycle);
}

void PovorotEkrana::Apply() {
    const Screen& screen = engine().screen();
    const bool tall = screen.height > screen.width;
    // applied_ forces the first call through, so the parts also get switched off on a wide screen.
    // A square one counts as wide.
    if (!applied_ || tall != shown_) {
        applied_ = true;
        shown_ = tall;
        t_ = 0;
        engine().setPaused(tall);
        for (Object* part : {shade, phone, arrow})
            if (part) part->SetActive(tall);
    }
    if (!shown_) return;
    Camera* cam = engine().mainCamera();
    if (!cam) return;
    Rect view = app::viewInWorld(*cam);
    transform().setPosition({view.x + view.width / 2, view.y + view.height / 2, transform().position().z});
    if (shade)
        if (auto* img = shade->GetComponent<Image>()) img->size = {view.width + 1, view.height + 1};
    // The phone on its side is as wide as it is tall upright: it fits the narrow view.
    const float k = std::min(1.f, view.width / 5.2f);
    if (phone) {
        phone->transform().setLocalScale({k, k, 1});
        phone->transform().setLocalEulerAngles({0, 0, angleAt(t_)});
    }
    if (arrow) {
        arrow->transform().setLocalScale({k, k, 1});
        arrow->transform().setLocalEulerAngles({0, 0, angleAt(t_) * 0.25f});
    }
}
