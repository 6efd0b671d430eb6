#include "app/screen_fit.h"

#include <algorithm>
#include <vector>

#include "app/screen_view.h"
#include "platform/engine.h"

using namespace eng;

namespace {

bool aboveOrBelow(const Rect& view, float y) { return y < view.y || y > view.y + view.height; }

}  // namespace

float SafeAreaFit::FitScale() const {
    Camera* cam = engine().mainCamera();
    if (!cam) return maxScale;
    const float room = app::safeHalfWidth(*cam) - margin;
    const float right = content.x + content.width, left = -content.x;
    float s = maxScale;
    if (right > 0) s = std::min(s, room / right);
    if (left > 0) s = std::min(s, room / left);
    return std::max(s, minScale);
}

void SafeAreaFit::Apply() {
    Camera* cam = engine().mainCamera();
    if (!cam) return;
    const float s = FitScale();
    Vec3 old = transform().localScale();
    if (old.x == s && old.y == s) return;

    std::vector<std::pair<Transform*, float>> parked;
    if (keepParked) {
        Rect view = app::viewInWorld(*cam);
        for (Object* child : object().children()) {
            float y = child->transform().position().y;
            if (aboveOrBelow(view, y)) parked.push_back({&child->transform(), y});
        }
    }
    transform().setLocalScale({s, s, old.z});
    for (auto& [t, y] : parked) {
        Vec3 p = t->position();
        t->setPosition({p.x, y, p.z});
    }
}

void SafeAreaGrid::Apply() {
    Camera* cam = engine().mainCamera();
    if (!cam) return;
    const std::vector<Object*>& children = object().children();
    const int n = int(children.size());
    if (n == 0 || cell.x <= 0 || cell.y <= 0) return;

    const float width = 2 * (app::safeHalfWidth(*cam) - margin);
    int bestColumns = 1;
    float best = -1;
    for (int c = 1; c <= std::max(1, std::min(maxColumns, n)); ++c) {
        int rows = (n + c - 1) / c;
        float s = std::min({1.f, width / (float(c) * cell.x), bandHeight / (float(rows) * cell.y)});
        if (s >= best) {
            best = s;
            bestColumns = c;
        }
    }
    columns_ = bestColumns;
    scale_ = std::max(best, minScale);

    const int rows = (n + columns_ - 1) / columns_;
    for (int i = 0; i < n; ++i) {
        int row = i / columns_, col = i % columns_;
        int inRow = std::min(columns_, n - row * columns_);
        float x = (float(col) - float(inRow - 1) / 2) * cell.x * scale_;
        float y = (float(rows - 1) / 2 - float(row)) * cell.y * scale_;
        Transform& t = children[size_t(i)]->transform();
        t.setLocalPosition({x, y, t.localPosition().z});
        t.setLocalScale({scale_, scale_, t.localScale().z});
    }
}
