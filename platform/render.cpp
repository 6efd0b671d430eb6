/*
 * Turns renderers into draw lists and tells how opaque a picture is at a world point. For drawing,
 * each collectDraw appends an item or a mask outline, sort puts the items in order, and sameAs
 * tells whether two lists match. For hits, alphaAt maps the point back through the object's matrix
 * to 0..1 picture coordinates and reads an alpha mask, which alphaMaskOf makes once and keeps on
 * the sprite.
 */
#include "platform/render.h"

#include <algorithm>
#include <cmath>

#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/emoji.h"
#include "platform/engine.h"

namespace eng {

// ---- alpha masks ----

namespace {

AlphaMaskLoader& loader() {
    // Built on first use, so a loader can be installed even during static initialization.
    static AlphaMaskLoader l;
    return l;
}

AlphaMaskPtr paintedMask(const Sprite& s) {
    float w = std::fabs(s.size.x), h = std::fabs(s.size.y);
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) return nullptr;
    // The longer side gets kAlphaMaskSide pixels and the other keeps the proportion: the mask of a
    // 4 x 2 sprite is half as high as it is wide.
    float k = float(kAlphaMaskSide) / std::max(w, h);
    Canvas canvas(std::max(1, int(std::lround(w * k))), std::max(1, int(std::lround(h * k))), s.bounds());
    try {
        s.paint(canvas);
    } catch (...) {
        return nullptr;  // a painter that fails draws nothing either
    }
    auto m = std::make_shared<AlphaMask>();
    m->width = canvas.width();
    m->height = canvas.height();
    m->alpha.resize(std::size_t(m->width) * std::size_t(m->height));
    for (std::size_t i = 0; i < m->alpha.size(); ++i) m->alpha[i] = canvas.rgba()[i * 4 + 3];
    return m;
}

// Where a world point falls on a local rectangle, 0..1 from its bottom left; false when
// the transform squashes it to nothing.
bool uvOn(const Transform& t, Rect r, Vec2 world, Vec2& uv) {
    Affine m = t.worldMatrix();
    float det = m.a * m.d - m.b * m.c;
    // The inverse below needs a determinant clear of zero; the negated comparison also refuses
    // NaN.
    if (!(std::fabs(det) > 1e-12f) || !(r.width != 0) || !(r.height != 0)) return false;
    Vec2 l = m.inverse().apply(world);
    // Not clamped: a point outside the rectangle gives values outside 0..1, which the callers read
    // as a miss. With r.x = -1 and a width of 2, a local x of 0.5 gives 0.75.
    uv = {(l.x - r.x) / r.width, (l.y - r.y) / r.height};
    return std::isfinite(uv.x) && std::isfinite(uv.y);
}

}  // namespace

float AlphaMask::at(Vec2 uv) const {
    if (width <= 0 || height <= 0 || !(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1)) return 0;
    // uv.x = 1 would land one past the last column (a width of 4 gives 4), so it is held at 3.
    // Rows run from the top while uv.y runs from the bottom, hence 1 - uv.y below.
    int x = std::min(width - 1, int(uv.x * float(width)));
    int y = std::min(height - 1, int((1 - uv.y) * float(height)));
    std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
    return i < alpha.size() ? float(alpha[i]) / 255.f : 0.f;
}

void setAlphaMaskLoader(AlphaMaskLoader l) { loader() = std::move(l); }

// The result is cached on the sprite, a null one included, so a failed mask is not tried again.
// While hitMaskMade stays set, a change of paint, file or size does not reach the mask.
AlphaMaskPtr alphaMaskOf(const Sprite& s) {
    if (s.hitMaskMade) return s.hitMask;
    if (s.paint) {
        s.hitMask = paintedMask(s);
    } else if (!s.file.empty()) {
        if (!loader()) return nullptr;  // tried again once a backend installs one
        s.hitMask = loader()(s.file, s.size, kAlphaMaskSide);
    }
    s.hitMaskMade = true;
    return s.hitMask;
}

// nullopt means there is no mask, so the opacity is unknown; 0 means the point is known to hit
// nothing.
std::optional<float> SpriteRenderer::alphaAt(Vec2 world) const {
    if (!sprite) return 0.f;
    AlphaMaskPtr m = alphaMaskOf(*sprite);
    if (!m) return std::nullopt;
    Vec2 uv;
    if (!uvOn(transform(), sprite->bounds(), world, uv)) return 0.f;
    // A mirrored sprite is read from the other side: 0.2 becomes 0.8.
    if (flipX) uv.x = 1 - uv.x;
    return m->at(uv);
}

std::optional<float> Image::alphaAt(Vec2 world) const {
    Vec2 uv;
    // The picture spans the image's own size, centred on the object, whatever the sprite's bounds
    // are.
    if (!uvOn(transform(), {-size.x / 2, -size.y / 2, size.x, size.y}, world, uv)) return 0.f;
    bool inside = uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1;
    if (!sprite) return inside ? 1.f : 0.f;
    AlphaMaskPtr m = alphaMaskOf(*sprite);
    if (!m) return std::nullopt;
    return m->at(uv);
}

void DrawList::sort() {
    // hierarchy and sub only break ties: sortingOrder 1 with hierarchy 9 comes before sortingOrder
    // 2 with hierarchy 0. Items equal in all three keep the order they were collected in.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.hierarchy != b.hierarchy) return a.hierarchy < b.hierarchy;
        return a.sub < b.sub;
    });
}

namespace {

bool same(const Affine& a, const Affine& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// Compares exactly, without a tolerance. A field that affects drawing has to be listed here, or
// sameAs will not notice when it changes.
bool same(const DrawItem& a, const DrawItem& b) {
    return a.kind == b.kind && a.sortingOrder == b.sortingOrder && a.hierarchy == b.hierarchy && a.sub == b.sub &&
           same(a.world, b.world) && a.sprite == b.sprite && a.local == b.local && a.color == b.color &&
           a.flipX == b.flipX && a.mask == b.mask && a.fillMethod == b.fillMethod && a.fillOrigin == b.fillOrigin &&
           a.fillClockwise == b.fillClockwise && a.fillAmount == b.fillAmount && a.text == b.text &&
           a.fontSize == b.fontSize && a.align == b.align && a.outlineColor == b.outlineColor &&
           a.outlineWidth == b.outlineWidth;
}

}  // namespace

bool DrawList::sameAs(const DrawList& o) const {
    // The sizes are checked first because the loops below index both lists with one i. Items are
    // compared by position, so the same items in another order count as different.
    if (items.size() != o.items.size() || masks.size() != o.masks.size() || !(background == o.background) ||
        !(cameraCenter == o.cameraCenter) || halfHeight != o.halfHeight || halfWidth != o.halfWidth)
        return false;
    for (size_t i = 0; i < masks.size(); ++i)
        if (masks[i].outline != o.masks[i].outline) return false;
    for (size_t i = 0; i < items.size(); ++i)
        if (!same(items[i], o.items[i])) return false;
    return true;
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
    // Under rotation any corner can become the extreme one, so all four are mapped: a 2 x 2 box
    // turned by 45 degrees spans about 2.83.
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
    // Held to half the shorter side so that the corner arcs cannot overlap: a 4 x 2 mask with a
    // cornerRadius of 5 gets r = 1.
    float r = std::clamp(cornerRadius, 0.f, std::min(hw, hh));
    if (r <= 0) return {{offset.x - hw, offset.y - hh}, {offset.x + hw, offset.y - hh},
                        {offset.x + hw, offset.y + hh}, {offset.x - hw, offset.y + hh}};
    Vec2 centres[4] = {{hw - r, -hh + r}, {hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}};
    for (int q = 0; q < 4; ++q) {
        // The arcs go counter-clockwise from the bottom right, each a quarter turn in seven
        // points. The straight sides come from joining the end of one arc to the start of the
        // next.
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
    // The matrix is applied here, so mask outlines are in world space, while draw items keep a
    // local rectangle and the matrix.
    for (Vec2 p : localOutline()) m.outline.push_back(w.apply(p));
    out.masks.push_back(std::move(m));
}

void Image::collectDraw(DrawList& out, int hierarchyIndex) {
    if (color.a <= 0 || (filled && fillAmount <= 0)) return;
    DrawItem d;
    // filled takes precedence over the other kinds, with or without a sprite.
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
    // Has to come before the push, which moves the contents of d into the list.
    attachEmojiPictures(d, engine().assets());
    out.items.push_back(std::move(d));
}

}  // namespace eng
