// What is drawn: sprites, masks, filled images and text labels, gathered into a draw list
// ordered by sorting order, then by hierarchy. A backend only has to present the list.
//
// Every drawn component derives from Renderer: the engine's picking, the colour and fade
// tweens and the draw list reach them through it, so a new kind of drawn thing only has to
// fill in collectDraw (with the item kinds below) and, when it has a shape, worldBounds.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/object.h"

namespace eng {

class Canvas;

// The opacity of a picture, for hit tests: width x height alpha bytes, row 0 at the top.
struct AlphaMask {
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;
    // The alpha (0..1) at uv from the picture's bottom left, each 0..1; 0 outside.
    float at(Vec2 uv) const;
};
using AlphaMaskPtr = std::shared_ptr<const AlphaMask>;

// A picture: a file of the art set or one drawn by our code, with its size in world units
// and its pivot (0..1 from the bottom left).
struct Sprite {
    std::string name;
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    std::string file;                     // absolute path of an SVG or PNG; may be missing
    // Draws the picture in local units. It may run on a worker thread, beside other paints:
    // it draws into its canvas and reads only what it captured.
    std::function<void(Canvas&)> paint;
    // The name names everything `paint` draws (Assets::drawn): its picture may be kept
    // between runs under the name.
    bool keyedByName = false;
    // The local rectangle the picture covers, relative to its pivot.
    Rect bounds() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

    // Made by alphaMaskOf on first use.
    mutable AlphaMaskPtr hitMask{};
    mutable bool hitMaskMade = false;
};
using SpritePtr = std::shared_ptr<const Sprite>;

// The longer side, in pixels, of the mask of a painted or drawn-to-size picture.
constexpr int kAlphaMaskSide = 128;
// Reads a picture file's alpha at about `longSide` pixels for its longer side; installed
// by the backend that can read files (headless too). Null result: the file cannot be read.
using AlphaMaskLoader = std::function<AlphaMaskPtr(const std::string& file, Vec2 size, int longSide)>;
void setAlphaMaskLoader(AlphaMaskLoader loader);
// The alpha mask of a sprite, made once and kept with it: a painted sprite is painted on a
// Canvas here; a file goes through the installed loader. Null when neither can tell.
AlphaMaskPtr alphaMaskOf(const Sprite& sprite);

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// The base of every drawn component.
class Renderer : public Component {
public:
    int sortingOrder = 0;
    Color color = Color::white();  // tint and alpha (a mask, which shows nothing, ignores it)

    // The order it is drawn at, which picking compares (topmost wins); none for a kind that
    // shows no picture of its own.
    virtual std::optional<int> drawOrder() const { return sortingOrder; }
    // What it covers in the world, axis-aligned; empty when that is not known or nothing.
    virtual Rect worldBounds() const { return {}; }
    // The opacity of its picture at a world point (0..1), for hit tests; none when it cannot
    // tell (no mask of the picture, or a kind without one).
    virtual std::optional<float> alphaAt(Vec2 /*world*/) const { return std::nullopt; }

protected:
    // The axis-aligned world box of a local rectangle under this object's transform.
    Rect worldBoxOf(Rect local) const;
};

class SpriteRenderer : public Renderer {
public:
    SpritePtr sprite;
    MaskInteraction maskInteraction = MaskInteraction::None;
    bool flipX = false;
    void collectDraw(DrawList& out, int hierarchyIndex) override;
    Rect worldBounds() const override;  // empty without a sprite
    // The sprite's own alpha (the colour's is left out, so a fading picture stays tappable).
    std::optional<float> alphaAt(Vec2 world) const override;
};

// A mask shape: a rectangle with rounded corners, or an ellipse, in local units.
class SpriteMask : public Renderer {
public:
    Vec2 size{1, 1};
    Vec2 offset;
    float cornerRadius = 0;
    bool ellipse = false;
    void collectDraw(DrawList& out, int hierarchyIndex) override;
    std::vector<Vec2> localOutline() const;  // convex, counter-clockwise
    std::optional<int> drawOrder() const override { return std::nullopt; }
    Rect worldBounds() const override;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// An interface picture with a rectangle of its own and an optional fill.
class Image : public Renderer {
public:
    SpritePtr sprite;       // null: a plain rectangle of `color`
    Vec2 size{1, 1};        // the element's own rectangle, centred on its pivot
    bool filled = false;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;     // radial: 0 bottom, 1 right, 2 top, 3 left; linear: 0 left/bottom, 1 right/top
    bool fillClockwise = true;
    float fillAmount = 1;
    void collectDraw(DrawList& out, int hierarchyIndex) override;
    Rect worldBounds() const override;
    // The sprite's alpha stretched over the rectangle; a plain rectangle is opaque.
    std::optional<float> alphaAt(Vec2 world) const override;
};

enum class TextAlign { Left, Center, Right };

// Its width is known only to the backend's font, so it reports no bounds.
class TextLabel : public Renderer {
public:
    std::string text;
    float fontSize = 1;     // line height in world units
    TextAlign align = TextAlign::Center;
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0; // world units; 0: none
    void collectDraw(DrawList& out, int hierarchyIndex) override;
};

struct DrawItem {
    enum Kind { SpriteQuad, ColorQuad, Text, Filled } kind = SpriteQuad;
    int sortingOrder = 0;
    int hierarchy = 0;
    int sub = 0;
    Affine world;           // local units to world
    SpritePtr sprite;
    Rect local;             // the local rectangle drawn
    Color color;
    bool flipX = false;
    MaskInteraction mask = MaskInteraction::None;
    // Filled images.
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    // Text.
    std::string text;
    float fontSize = 1;
    TextAlign align = TextAlign::Center;
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;
    std::vector<SpritePtr> pictures;  // the text's emoji, in the order they come (platform/emoji.h)
};

struct MaskShape {
    std::vector<Vec2> outline;  // world space, convex
};

class DrawList {
public:
    std::vector<DrawItem> items;
    std::vector<MaskShape> masks;
    Color background{0, 0, 0, 1};
    Vec2 cameraCenter;
    float halfHeight = 5;
    float halfWidth = 5;
    void sort();
    void clear() { items.clear(); masks.clear(); }
    // The same picture: every item, mask and camera value equal (pictures by identity).
    bool sameAs(const DrawList& other) const;
};

}  // namespace eng
