#include "platform/render.h"

#include <algorithm>
#include <cmath>

namespace eng {

void DrawList::sort() {
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.hierarchy != b.hierarchy) return a.hierarchy < b.hierarchy;
        return a.sub < b.sub;
    });
}

void SpriteRenderer::collectDraw(DrawList& out, int hierarchyIndex) {
    if (!sprite || color.a <= 0) return;
    DrawItem d;
    d.kind = DrawItem::SpriteQuad;
    d.sortingOrder = sortingOrder;
    d.hierarchy = hierarchyIndex;
    d.world = transform().worldMatrix();
    d.sprite = sprite;
    d.local = sprite->bounds();
    d.color = color;
    d.flipX = flipX;
    d.mask = maskInteraction;
    out.items.push_back(std::move(d));
}

Rect Renderer::worldBoxOf(Rect b) const {
    Affine m = transform().worldMatrix();
    Vec2 pts[4] = {{b.x, b.y}, {b.x + b.width, b.y}, {b.x, b.y + b.height}, {b.x + b.width, b.y + b.height}};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 p : pts) {
        Vec2 w = m.apply(p);
        x0 = std::min(x0, w.x); y0 = std::min(y0, w.y);
        x1 = std::max(x1, w.x); y1 = std::max(y1, w.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect SpriteRenderer::worldBounds() const { return sprite ? worldBoxOf(sprite->bounds()) : Rect{}; }

Rect Image::worldBounds() const { return worldBoxOf({-size.x / 2, -size.y / 2, size.x, size.y}); }

Rect SpriteMask::worldBounds() const {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    Affine w = transform().worldMatrix();
    for (Vec2 p : localOutline()) {
        Vec2 q = w.apply(p);
        x0 = std::min(x0, q.x); y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x); y1 = std::max(y1, q.y);
    }
    return x1 >= x0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

std::vector<Vec2> SpriteMask::localOutline() const {
    std::vector<Vec2> pts;
    const float pi = kPi;
    float hw = size.x / 2, hh = size.y / 2;
    if (ellipse) {
        for (int i = 0; i < 48; ++i) {
            float a = 2 * pi * float(i) / 48.f;
            pts.push_back({offset.x + hw * std::cos(a), offset.y + hh * std::sin(a)});
        }
        return pts;
    }
    float r = std::clamp(cornerRadius, 0.f, std::min(hw, hh));
    if (r <= 0) return {{offset.x - hw, offset.y - hh}, {offset.x + hw, offset.y - hh},
                        {offset.x + hw, offset.y + hh}, {offset.x - hw, offset.y + hh}};
    Vec2 centres[4] = {{hw - r, -hh + r}, {hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}};
    for (int q = 0; q < 4; ++q) {
        float a0 = -pi / 2 + q * pi / 2;
        for (int i = 0; i <= 6; ++i) {
            float a = a0 + (pi / 2) * float(i) / 6.f;
            pts.push_back({offset.x + centres[q].x + r * std::cos(a), offset.y + centres[q].y + r * std::sin(a)});
        }
    }
    return pts;
}

void SpriteMask::collectDraw(DrawList& out, int) {
    MaskShape m;
    Affine w = transform().worldMatrix();
    for (Vec2 p : localOutline()) m.outline.push_back(w.apply(p));
    out.masks.push_back(std::move(m));
}

void Image::collectDraw(DrawList& out, int hierarchyIndex) {
    if (color.a <= 0 || (filled && fillAmount <= 0)) return;
    DrawItem d;
    d.kind = filled ? DrawItem::Filled : (sprite ? DrawItem::SpriteQuad : DrawItem::ColorQuad);
    d.sortingOrder = sortingOrder;
    d.hierarchy = hierarchyIndex;
    d.world = transform().worldMatrix();
    d.sprite = sprite;
    d.local = {-size.x / 2, -size.y / 2, size.x, size.y};
    d.color = color;
    d.fillMethod = fillMethod;
    d.fillOrigin = fillOrigin;
    d.fillClockwise = fillClockwise;
    d.fillAmount = std::clamp(fillAmount, 0.f, 1.f);
    out.items.push_back(std::move(d));
}

void TextLabel::collectDraw(DrawList& out, int hierarchyIndex) {
    if (text.empty() || color.a <= 0) return;
    DrawItem d;
    d.kind = DrawItem::Text;
    d.sortingOrder = sortingOrder;
    d.hierarchy = hierarchyIndex;
    d.world = transform().worldMatrix();
    d.color = color;
    d.text = text;
    d.fontSize = fontSize;
    d.align = align;
    d.outlineColor = outlineColor;
    d.outlineWidth = outlineWidth;
    out.items.push_back(std::move(d));
}

}  // namespace eng
