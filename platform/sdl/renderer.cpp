/*
 * Draws a list of items through SDL: an item becomes a polygon in screen pixels, coloured plainly
 * or covered with a texture made from a painted picture, a picture file or rendered text. draw()
 * fixes the frame's view, starts missing pictures on the painter, then sends the items in list
 * order; textures come from two caches, stamped with frame_ when used and cleared of old entries
 * by sweep(). Pictures of items out of view wait in behind_ until makeBehind() turns them into
 * textures after the frame. Pictures and texts can also be made before there is a renderer, using
 * the same size and key rules. A memory surface can stand in for the window, to read pixels or
 * save a PNG.
 */
#include "platform/sdl/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/emoji.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/sdl/software_mesh.h"
#include "platform/sdl/svg.h"

namespace eng::sdl {

namespace {

// The least side of a painted picture in pixels, unless its natural side is smaller still.
constexpr int kMinTextureSide = 16;
constexpr int kMaxTextPt = 400;
// Frames between two runs of sweep().
constexpr long kSweepEvery = 120;

// Adding a half before the cut rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1
// gives 255.
std::uint8_t byteOf(float v) { return std::uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

SDL_Color sdlColor(Color c) { return {byteOf(c.r), byteOf(c.g), byteOf(c.b), byteOf(c.a)}; }

// Positive when b lies to the left of a with y up; clipConvex() reads the inside of an edge from
// this sign.
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// A regular file under the name (a pipe or a device there would block a reader).
bool fileReadable(const std::string& path) { return isRegularFile(path); }

// The point where a ray from the centre of a box at `angle` leaves it.
Vec2 boxEdgePoint(Vec2 centre, float hw, float hh, float angle) {
    float dx = std::cos(angle), dy = std::sin(angle);
    // How far the ray goes before it meets the left or right side; one nearly parallel to those
    // sides gets a huge number in place of a division by zero, so the other pair decides. With hw
    // = 2, hh = 1 and angle 0, tx = 2 wins over ty = 1e30.
    float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
    float t = std::min(tx, ty);
    return {centre.x + dx * t, centre.y + dy * t};
}

// Font sizes in points: exact while small, then steps of 5% so a growing label does not
// make a texture every frame.
int textPoints(float pt) {
    // Written as a negation so that a NaN also gives 0, which callers take as nothing to draw.
    if (!(pt >= 1.f)) return 0;
    if (pt <= 40.f) return int(std::lround(pt));
    const float step = std::log(1.05f);
    // For 50 points, log(1.25) / log(1.05) is about 4.57, rounded to 5, and 40 * 1.05^5 gives 51;
    // sizes from about 49.9 to 52.3 share that texture.
    float k = std::round(std::log(pt / 40.f) / step);
    return std::min(kMaxTextPt, int(std::lround(40.f * std::exp(k * step))));
}

// The surface stays with the caller, who frees it whether or not a texture came of it; a null
// surface gives null.
SDL_Texture* textureFrom(SDL_Renderer* r, SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

}  // namespace

// Returns a surface the caller must free, or null. The size asked for matters only to an SVG,
// which is drawn at it; other pictures come at their file's own size.
SDL_Surface* readPictureFile(const std::string& file, int w, int h) {
    if (file.empty()) return nullptr;
    if (std::string why = fileProblem(file); !why.empty()) {
        reportBadContent(file, why);
        return nullptr;
    }
    SDL_Surface* s = nullptr;
    if (endsWithSvg(file)) {
        std::string text;
        if (!readSvg(file, text)) return nullptr;
        s = rasteriseSvg(text, std::max(1, w), std::max(1, h));
    } else {
        s = IMG_Load(file.c_str());
    }
    if (!s) {
        reportBadContent(file, "not a picture that can be drawn");
        return nullptr;
    }
    // In RGBA32 the bytes of a pixel lie in the order red, green, blue, alpha on any machine,
    // which the mask loader below relies on. The first surface is freed even when the conversion
    // fails and null is returned.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return rgba;
}

// The check before TTF_Init() keeps repeated calls from raising the font library's count again.
// The result speaks for the font library alone; what IMG_Init() returns is not looked at.
bool initLibraries() {
    static bool imageDone = false;
    if (!imageDone) {
        IMG_Init(IMG_INIT_PNG);
        imageDone = true;
    }
    return TTF_WasInit() > 0 || TTF_Init() == 0;
}

void installAlphaMaskLoader() {
    setAlphaMaskLoader([](const std::string& file, Vec2 size, int longSide) -> AlphaMaskPtr {
        // The loader can be called before any renderer exists, so it starts the libraries itself.
        initLibraries();
        // The box of the picture's own proportions, its long side `longSide`.
        bool known = size.y > 0 && size.x > 0;
        // For a long side of 256 and a size of 4 by 1, w stays 256 and h becomes 64; without a
        // usable size the box is a square. The shorter side is kept at 1 or more.
        int w = longSide, h = longSide;
        if (known && size.x >= size.y) h = std::max(1, int(std::lround(float(longSide) * size.y / size.x)));
        if (known && size.x < size.y) w = std::max(1, int(std::lround(float(longSide) * size.x / size.y)));
        SDL_Surface* rgba = readPictureFile(file, w, h);
        if (!rgba) return nullptr;
        auto m = std::make_shared<AlphaMask>();
        if (rgba->w > 0 && rgba->h > 0 && SDL_LockSurface(rgba) == 0) {
            m->width = rgba->w;
            m->height = rgba->h;
            m->alpha.resize(std::size_t(m->width) * std::size_t(m->height));
            const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
            for (int y = 0; y < rgba->h; ++y) {
                // Rows of a surface start `pitch` bytes apart, which can be more than four times
                // the width, while the mask's rows are packed with no gap.
                const std::uint8_t* row = pixels + std::size_t(y) * std::size_t(rgba->pitch);
                std::uint8_t* out = m->alpha.data() + std::size_t(y) * std::size_t(m->width);
                // The fourth byte of a pixel is its alpha.
                for (int x = 0; x < rgba->w; ++x) out[x] = row[x * 4 + 3];
            }
            SDL_UnlockSurface(rgba);
        }
        SDL_FreeSurface(rgba);
        return m->width > 0 ? m : nullptr;
    });
}

// Picks the texture's two sides independently. Rounding the scale to coarse steps lets a picture
// that grows or shrinks smoothly reuse one texture over a range of sizes instead of being painted
// anew each frame.
TextureSize Renderer::textureSize(Vec2 natural, Vec2 drawn, int maxSide) {
    // The step at or above a scale s (but for 2%): 1 from a half to the whole, else a power
    // of 2^(1/4).
    auto step = [](float s) {
        // A zero, negative, infinite or NaN scale also falls back to the natural size.
        if (!(s > 0) || !std::isfinite(s) || (s >= 0.5f && s <= 1.02f)) return 1.f;
        // Natural 200 shown at 300: 1.5 / 1.02 is about 1.47, four times its log2 is about 2.23,
        // rounded up to 3, so the scale is 2^(3/4) and the side 336. Rounding up means a texture
        // is stretched by 2% at most before the next step, unless the side limit cuts it.
        return std::exp2(std::ceil(4.f * std::log2(s / 1.02f)) / 4.f);
    };
    auto side = [&](float nat, float shown) {
        nat = std::isfinite(nat) ? std::max(nat, 1.f) : 1.f;
        float px = nat * step(shown / nat);
        // Tiny pictures (a pop-in's first frames) share one small texture.
        px = std::max(px, std::min(nat, float(kMinTextureSide)));
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow.
        return std::clamp(int(std::lround(px)), 1, std::max(1, maxSide));
    };
    return {side(natural.x, drawn.x), side(natural.y, drawn.y)};
}

// Works out pixels per world unit on both axes. Without a half height 5 is used, and without a
// half width it follows from the output's proportions: 800 by 600 gives 6.67 by 5 and 60 pixels
// per unit both ways. The sizes are divided by, so callers must pass at least 1. The third value
// shrinks the pictures of soft sprites once the shorter side exceeds kSoftLines.
Renderer::View Renderer::viewOf(const DrawList& list, int outW, int outH) {
    float hh = list.halfHeight > 0 ? list.halfHeight : 5.f;
    float hw = list.halfWidth > 0 ? list.halfWidth : hh * float(outW) / float(outH);
    const int lines = std::min(outW, outH);
    return {float(outW) / (2.f * hw), float(outH) / (2.f * hh), lines > kSoftLines ? float(kSoftLines) / float(lines) : 1.f};
}

// Tells whether an item needs a picture and at which size. draw(), drawSprite(), drawFilled() and
// paintAhead() all ask here, because the size is the key of both the painter's work and the
// texture cache: a size worked out differently in one place would miss the picture made for
// another.
bool Renderer::pictureOf(const DrawItem& item, const View& view, int maxSide, TextureSize& size) {
    if (!item.sprite) return false;
    if (item.kind == DrawItem::Filled) {
        // False for a NaN amount as well.
        if (!(item.fillAmount > 0)) return false;
    } else if (item.kind != DrawItem::SpriteQuad) {
        return false;
    }
    Rect r = item.local;
    // The sides are measured after the world transform, so a turned or scaled item gets the
    // lengths it has on the screen.
    Vec2 across = item.world.applyVector({r.width, 0}), up = item.world.applyVector({0, r.height});
    float wpx = Vec2{across.x * view.scaleX, across.y * view.scaleY}.length();
    float hpx = Vec2{up.x * view.scaleX, up.y * view.scaleY}.length();
    // Both sides must be under a quarter of a pixel for the item to be dropped; a long, very thin
    // one is still drawn.
    if (item.kind == DrawItem::SpriteQuad && !(wpx >= 0.25f) && !(hpx >= 0.25f)) return false;  // below a pixel
    const Sprite& sp = *item.sprite;
    std::string tail = sp.file.size() >= 4 ? sp.file.substr(sp.file.size() - 4) : std::string();
    for (char& ch : tail) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    // A picture file other than an SVG has one size of its own, so a default size serves as its
    // key and one texture covers all scales.
    if (!sp.paint && tail != ".svg") {
        size = {};
        return true;
    }
    const float k = sp.soft ? view.soft : 1.f;
    // The factor goes into both the natural and the shown size, so their ratio and the step chosen
    // from it stay the same and just the texture gets smaller.
    size = textureSize({sp.size.x * view.scaleX * k, sp.size.y * view.scaleY * k}, {wpx * k, hpx * k}, maxSide);
    return true;
}

namespace {

// Whether any of an item's rectangle lies in the view: world units `half` either side of
// `camera`. A picture out of view is not drawn, and is not waited for.
bool inView(const DrawItem& item, Vec2 camera, Vec2 half) {
    const Rect r = item.local;
    const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}};
    // Grows an upright box around the four transformed corners. A turned item near a corner of the
    // view may count as seen although it misses it, and one that just touches the edge counts too.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 c : corners) {
        Vec2 w = item.world.apply(c);
        x0 = std::min(x0, w.x);
        x1 = std::max(x1, w.x);
        y0 = std::min(y0, w.y);
        y1 = std::max(y1, w.y);
    }
    return !(x1 < camera.x - half.x || x0 > camera.x + half.x || y1 < camera.y - half.y || y0 > camera.y + half.y);
}

}  // namespace

// Starts the first frame's pictures without needing a renderer. The width, height and side limit
// should be those draw() will work with, since other values can lead to other picture sizes, which
// draw() would not ask for.
void Renderer::paintAhead(Painter& painter, const DrawList& list, int width, int height, int maxSide) {
    // viewOf() divides by these.
    width = std::max(1, width);
    height = std::max(1, height);
    View view = viewOf(list, width, height);
    const Vec2 half{float(width) * 0.5f / view.scaleX, float(height) * 0.5f / view.scaleY};
    // What the first frame shows; the rest is started by draw(), behind it.
    for (const DrawItem& item : list.items) {
        TextureSize size;
        if (pictureOf(item, view, maxSide, size) && inView(item, list.cameraCenter, half))
            painter.start(item.sprite, size.width, size.height);
    }
}

Renderer::Renderer(SDL_Renderer* renderer, std::shared_ptr<Painter> painter)
    : renderer_(renderer), painter_(painter ? std::move(painter) : std::make_shared<Painter>()) {
    // The SDL renderer is borrowed: the destructor does not destroy it, but it must still exist
    // then, because the textures are given back to it.
    TTF_Init();  // counted; matched in the destructor
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        // A limit reported as 0 sets no bound, so kMaxSide takes its place; the smaller of the two
        // sides then limits both.
        int most = std::min(info.max_texture_width > 0 ? info.max_texture_width : kMaxSide,
                            info.max_texture_height > 0 ? info.max_texture_height : kMaxSide);
        maxSide_ = std::min(kMaxSide, most);
        // The software renderer draws fastest from its own format; a graphics card that
        // takes RGBA as it is is given pictures that way.
        for (Uint32 i = 0; i < info.num_texture_formats && !software_; ++i)
            if (info.texture_formats[i] == SDL_PIXELFORMAT_RGBA32) rgbaTextures_ = true;
    }
}

// The font is closed before TTF_Quit(), since it belongs to the library. Surfaces in textsAhead_
// were handed over by takeTextsAhead() and are freed here if no text used them.
Renderer::~Renderer() {
    for (auto& [key, e] : sprites_)
        for (auto& [b, t] : e.sizes) dropTex(t);
    for (auto& [key, t] : texts_) dropTex(t);
    for (auto& [key, m] : textsAhead_) SDL_FreeSurface(m.surface);
    if (font_) TTF_CloseFont(font_);
    TTF_Quit();
}

void Renderer::dropTex(Tex& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    // Cleared so that dropping the same entry again does nothing.
    t.texture = nullptr;
}

// The key of a cached text does not name its font, so a new path must empty the cache or old
// letters would go on being shown. Clearing fontTried_ lets openFont() try again after an earlier
// failure.
void Renderer::setFontPath(const std::string& path) {
    if (path == fontPath_) return;
    fontPath_ = path;
    for (auto& [key, t] : texts_) dropTex(t);
    texts_.clear();
    if (font_) TTF_CloseFont(font_);
    font_ = nullptr;
    fontTried_ = false;
}

// World y grows upwards and screen y downwards, hence the subtraction: with 600 rows, 60 pixels
// per unit and the camera at 0, a world y of 5 lands on row 0.
Vec2 Renderer::toScreen(Vec2 w) const {
    return {(w.x - camera_.x) * scaleX_ + float(outW_) * 0.5f, float(outH_) * 0.5f - (w.y - camera_.y) * scaleY_};
}

// For a vector, not a point: the camera plays no part, y is not turned over and the signs are
// kept.
Vec2 Renderer::screenSize(const Affine& world, Vec2 v) const {
    Vec2 wv = world.applyVector(v);
    return {wv.x * scaleX_, wv.y * scaleY_};
}

void Renderer::draw(const DrawList& list) {
    // A failed query or an empty output is treated as one pixel, which keeps viewOf() from
    // dividing by zero.
    if (SDL_GetRendererOutputSize(renderer_, &outW_, &outH_) != 0 || outW_ < 1 || outH_ < 1) {
        outW_ = 1;
        outH_ = 1;
    }
    View view = viewOf(list, outW_, outH_);
    // Must come before view_ is stored: drawSprite() and drawFilled() size their pictures from
    // view_, and have to arrive at the sizes started below.
    if (software_) view.soft = 1;
    view_ = view;
    scaleX_ = view.scaleX;
    scaleY_ = view.scaleY;
    camera_ = list.cameraCenter;

    // The pictures this frame needs and has not made are made side by side on the painter's
    // workers while the frame is drawn; after them those of items out of view, which the
    // frame does not wait for: they are taken once made, ready for when they come into view.
    const Vec2 half{float(outW_) * 0.5f / scaleX_, float(outH_) * 0.5f / scaleY_};
    // Passed to forgetUntaken() at the end of the frame, so that these requests are told apart
    // from pictures nobody took.
    std::vector<std::tuple<SpritePtr, int, int>> behind;
    // The first pass starts what is in view, the second the rest, so the pictures the frame waits
    // for are asked for first.
    for (int pass = 0; pass < 2; ++pass) {
        for (const DrawItem& item : list.items) {
            TextureSize size;
            if (!pictureOf(item, view, maxSide_, size)) continue;
            const bool seen = inView(item, camera_, half);
            if (seen != (pass == 0)) continue;
            SpriteEntry& e = entryFor(item.sprite);
            // A sprite whose picture failed once is not started again.
            if (e.failed || e.sizes.count({size.width, size.height})) continue;
            painter_->start(item.sprite, size.width, size.height);
            if (!seen) behind.emplace_back(item.sprite, size.width, size.height);
        }
    }
    stats_.triangles = 0;

    SDL_Color bg = sdlColor(list.background);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    // Both lists are built anew each frame; a request still open from the last frame is added
    // again below if its item is still in the list.
    behind_.clear();
    masks_.clear();
    for (const MaskShape& m : list.masks) {
        // Fewer than three points enclose nothing. Masks are kept in screen pixels because emit()
        // cuts triangles that are already on the screen.
        if (m.outline.size() < 3) continue;
        std::vector<Vec2> s;
        s.reserve(m.outline.size());
        for (Vec2 p : m.outline) s.push_back(toScreen(p));
        masks_.push_back(std::move(s));
    }

    // List order is drawing order: later items cover earlier ones.
    for (const DrawItem& item : list.items) {
        // Only items with pictures are tested here; texts and plain quads go on to the switch
        // wherever they lie.
        if ((item.kind == DrawItem::SpriteQuad || item.kind == DrawItem::Filled) && !inView(item, camera_, half)) {
            TextureSize size;
            if (!pictureOf(item, view, maxSide_, size)) continue;
            SpriteEntry& e = entryFor(item.sprite);
            auto made = e.sizes.find({size.width, size.height});
            // Stamped although not drawn, so that sweep() does not drop a texture just because its
            // item is out of view for a while.
            if (made != e.sizes.end()) made->second.lastUsed = frame_;
            else if (!e.failed) behind_.push_back({item.sprite, size});  // made after the frame is shown
            continue;
        }
        switch (item.kind) {
            case DrawItem::SpriteQuad: drawSprite(item); break;
            case DrawItem::ColorQuad: {
                Rect r = item.local;
                submit(item, {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}},
                       nullptr, r, item.color);
                break;
            }
            case DrawItem::Filled: drawFilled(item); break;
            case DrawItem::Text: drawText(item); break;
        }
    }

    painter_->forgetUntaken(behind);  // made ahead at a size this frame did not draw
    // The count goes up after drawing, so textures used in this frame carry its own number, and
    // those made later by makeBehind() carry the next one's.
    if (++frame_ % kSweepEvery == 0) sweep();
}

// Drops the textures of sprites that no longer exist, and sizes and texts unused for more than
// kKeepFrames frames. As it runs once in kSweepEvery frames, an entry can outlive that limit by up
// to 119 frames.
void Renderer::sweep() {
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        SpriteEntry& e = it->second;
        if (e.owner.expired()) {
            for (auto& [b, t] : e.sizes) dropTex(t);
            it = sprites_.erase(it);
            continue;
        }
        for (auto s = e.sizes.begin(); s != e.sizes.end();) {
            if (frame_ - s->second.lastUsed > kKeepFrames) {
                dropTex(s->second);
                s = e.sizes.erase(s);
            } else {
                ++s;
            }
        }
        ++it;
    }
    // All of them go at every sweep, so a text made ahead is of use only if it is drawn before the
    // next one.
    for (auto& [key, m] : textsAhead_) SDL_FreeSurface(m.surface);  // made ahead, never shown
    textsAhead_.clear();
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            dropTex(it->second);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

Renderer::SpriteEntry& Renderer::entryFor(const SpritePtr& sprite) {
    // The key is the bare address, which a later sprite may be given again; the weak owner tells
    // the two apart. Resetting the entry also clears the failed mark of the sprite that lived
    // there before.
    SpriteEntry& e = sprites_[sprite.get()];
    if (e.owner.expired()) {  // new, or a new sprite where a freed one lived
        for (auto& [b, t] : e.sizes) dropTex(t);
        e = SpriteEntry{};
        e.owner = sprite;
    }
    return e;
}

// Turns finished pictures from behind_ into textures for about `seconds`, and returns true while
// some are left. The clock is read before each one, so the last may run over; with 0 seconds none
// is made. The list is closed up in place as it goes.
bool Renderer::makeBehind(double seconds) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const double freq = double(SDL_GetPerformanceFrequency());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < behind_.size(); ++i) {
        Behind& b = behind_[i];
        SpritePtr sprite = b.sprite.lock();
        // The sprite is gone, so its request is dropped.
        if (!sprite) continue;
        SpriteEntry& e = entryFor(sprite);
        if (e.failed || e.sizes.count({b.size.width, b.size.height})) continue;  // made, or drawn twice
        const bool due = double(SDL_GetPerformanceCounter() - start) / freq < seconds;
        // Asking first keeps this from taking a picture that is still being painted.
        if (due && painter_->ready(sprite, b.size.width, b.size.height)) {
            spriteTexture(sprite, b.size);
            continue;
        }
        // `kept` is at most i, so no request is overwritten before it has been looked at.
        behind_[kept++] = std::move(b);
    }
    behind_.resize(kept);
    return !behind_.empty();
}

// Returns the texture of a sprite at a size from pictureOf(), making it when the cache has none;
// null when it cannot be made. The cache owns the texture, so callers must not destroy it.
Renderer::Tex* Renderer::spriteTexture(const SpritePtr& sprite, TextureSize size) {
    SpriteEntry& e = entryFor(sprite);
    if (e.failed) return nullptr;
    std::pair<int, int> key{size.width, size.height};
    auto found = e.sizes.find(key);
    if (found != e.sizes.end()) {
        found->second.lastUsed = frame_;
        return &found->second;
    }
    Painter::Picture picture = painter_->take(sprite, size.width, size.height);
    SDL_Texture* tex = nullptr;
    if (picture.ok() && rgbaTextures_) {
        // Straight to the graphics card, with no conversion on the way.
        tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.width,
                                picture.height);
        if (tex && SDL_UpdateTexture(tex, nullptr, picture.rgba.data(), picture.width * 4) == 0) {
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        } else if (tex) {
            // A texture that did not get its pixels must not be shown, so it is given up and
            // counts as a failure below.
            SDL_DestroyTexture(tex);
            tex = nullptr;
        }
    } else if (picture.ok()) {
        // The surface borrows the pixels of `picture` without copying them, so `picture` must live
        // until the texture has been made; freeing the surface leaves the pixels alone.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(picture.rgba.data(), picture.width, picture.height, 32,
                                                            picture.width * 4, SDL_PIXELFORMAT_RGBA32);
        tex = textureFrom(renderer_, s);
        if (s) SDL_FreeSurface(s);
    }
    if (!tex) {
        // The mark covers the whole sprite, all sizes, and lasts as long as its entry, so a broken
        // picture does not cost a new attempt every frame.
        e.failed = true;
        ++stats_.failures;
        return nullptr;
    }
    ++stats_.pictures;
    Tex& t = e.sizes[key];
    t.texture = tex;
    // The picture's real size, which for a picture file is not the default size used as its key.
    t.w = picture.width;
    t.h = picture.height;
    t.lastUsed = frame_;
    return &t;
}

namespace {

// Sutherland-Hodgman: what of the convex polygon `poly` lies inside the convex `clip`
// (either winding), texture coordinates interpolated.
template <class V>
void clipConvex(std::vector<V>& poly, const std::vector<Vec2>& clip, std::vector<V>& scratch) {
    // Sums to twice the signed area, whose sign gives the winding; `side` then makes dist() zero
    // or more inside for either direction.
    float area = 0;
    for (std::size_t k = 0; k < clip.size(); ++k) area += cross(clip[k], clip[(k + 1) % clip.size()]);
    float side = area >= 0 ? 1.f : -1.f;
    // Each edge of the clip cuts what the edges before it left, and the loop ends early once
    // nothing remains.
    for (std::size_t k = 0; k < clip.size() && !poly.empty(); ++k) {
        Vec2 a = clip[k], edge = clip[(k + 1) % clip.size()] - a;
        // Scaled by the edge's length, so not a true distance; only its sign and the ratio of two
        // values are used.
        auto dist = [&](const V& v) { return side * cross(edge, Vec2{v.x, v.y} - a); };
        scratch.clear();
        for (std::size_t j = 0; j < poly.size(); ++j) {
            const V& p = poly[j];
            const V& q = poly[(j + 1) % poly.size()];
            float dp = dist(p), dq = dist(q);
            if (dp >= 0) scratch.push_back(p);
            if ((dp >= 0) != (dq >= 0)) {
                // Worked out from the inside end, so the neighbour sharing this side gets
                // exactly the same point.
                const V& in = dp >= 0 ? p : q;
                const V& out = dp >= 0 ? q : p;
                float di = dp >= 0 ? dp : dq, dout = dp >= 0 ? dq : dp;
                // With di = 3 and dout = -1, t = 3/4: the crossing lies three quarters of the way
                // out. di is at least 0 and dout below 0, so the divisor cannot be 0.
                float t = di / (di - dout);
                scratch.push_back({in.x + (out.x - in.x) * t, in.y + (out.y - in.y) * t, in.u + (out.u - in.u) * t,
                                   in.v + (out.v - in.v) * t});
            }
        }
        poly.swap(scratch);
    }
    // A point or a line left over has no area to draw.
    if (poly.size() < 3) poly.clear();
}

}  // namespace

// Puts a polygon in local units on the screen. Its corners must form a fan around the first one,
// and uvRect is the local rectangle the whole texture covers, so a polygon smaller than it shows
// part of the picture.
void Renderer::submit(const DrawItem& item, const std::vector<Vec2>& localFan, SDL_Texture* tex, Rect uvRect,
                      Color c, bool quad) {
    if (localFan.size() < 3 || c.a <= 0) return;
    const bool masked = item.mask == MaskInteraction::VisibleInsideMask;
    // With no mask in the frame there is no inside, so the item is not shown at all.
    if (masked && masks_.empty()) return;
    screenFan(item, localFan, uvRect);
    tris_.clear();
    if (!software_) {
        // A quad with corners 0 to 3 becomes the triangles 0, 1, 2 and 0, 2, 3.
        for (std::size_t i = 1; i + 1 < fan_.size(); ++i) tris_.push_back({fan_[0], fan_[i], fan_[i + 1]});
    } else {
        // Used as the texture's size when the polygon has no texture.
        int tw = 256, th = 256;
        if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        softwareMesh(fan_, quad, item.world.b != 0 || item.world.c != 0, std::max(tw, th), outW_, outH_, tris_);
    }
    emit(tex, c, masked);
}

// The item's polygon on the screen, each corner with its place in the picture (uvRect).
void Renderer::screenFan(const DrawItem& item, const std::vector<Vec2>& localFan, Rect uvRect) {
    // A rectangle without width or height gives coordinates of 0 instead of a division by zero.
    float invW = uvRect.width != 0 ? 1.f / uvRect.width : 0.f;
    float invH = uvRect.height != 0 ? 1.f / uvRect.height : 0.f;
    fan_.clear();
    for (Vec2 p : localFan) {
        Vec2 s = toScreen(item.world.apply(p));
        // Kept within 0..1: SDL refuses a whole batch when one coordinate rounds past an end.
        float u = std::clamp((p.x - uvRect.x) * invW, 0.f, 1.f);
        // Mirrors the picture inside the polygon; the polygon itself stays where it is.
        if (item.flipX) u = 1.f - u;
        // Turned over because local y grows upwards and texture rows run downwards: the bottom
        // edge of uvRect gets v = 1.
        float v = std::clamp(1.f - (p.y - uvRect.y) * invH, 0.f, 1.f);
        fan_.push_back({s.x, s.y, u, v});
    }
}

// The triangles in one colour, each cut to this frame's masks when `masked`, sent to SDL.
void Renderer::emit(SDL_Texture* tex, Color c, bool masked) {
    SDL_Color col = sdlColor(c);
    vertices_.clear();
    auto put = [&](const Vertex& a) {
        SDL_Vertex v;
        v.position = {a.x, a.y};
        v.color = col;
        v.tex_coord = {a.u, a.v};
        vertices_.push_back(v);
    };
    for (const auto& tri : tris_) {
        if (!masked) {
            for (const Vertex& v : tri) put(v);
            continue;
        }
        // The pieces inside each mask together make the part inside their union
        // (where masks overlap, the common part is drawn twice).
        for (const auto& mask : masks_) {
            // A fresh copy for each mask, since clipping changes the polygon.
            clipped_.assign(tri.begin(), tri.end());
            clipConvex(clipped_, mask, scratch_);
            // The cut piece is convex, so it can be split as a fan: five corners give three
            // triangles.
            for (std::size_t j = 1; j + 1 < clipped_.size(); ++j) {
                put(clipped_[0]);
                put(clipped_[j]);
                put(clipped_[j + 1]);
            }
        }
    }
    if (vertices_.empty()) return;
    SDL_RenderGeometry(renderer_, tex, vertices_.data(), int(vertices_.size()), nullptr, 0);
    stats_.triangles += int(vertices_.size() / 3);
}

void Renderer::drawSprite(const DrawItem& item) {
    TextureSize size;
    if (!pictureOf(item, view_, maxSide_, size)) return;  // none, or below a pixel
    Rect r = item.local;
    // The size matches the one draw() started, so the painter may have the picture ready or under
    // way.
    Tex* t = spriteTexture(item.sprite, size);
    if (!t) return;
    submit(item, {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}},
           t->texture, r, item.color);
}

void Renderer::drawFilled(const DrawItem& item) {
    // Anything above 1 counts as full, anything below 0 as empty.
    float amount = std::clamp(item.fillAmount, 0.f, 1.f);
    if (amount <= 0) return;
    Rect r = item.local;
    SDL_Texture* tex = nullptr;
    TextureSize size;
    if (pictureOf(item, view_, maxSide_, size)) {
        Tex* t = spriteTexture(item.sprite, size);
        // A sprite whose picture failed draws nothing, while an item without a sprite goes on with
        // no texture and shows its plain colour.
        if (!t) return;
        tex = t->texture;
    }
    std::vector<Vec2> fan;
    float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    switch (item.fillMethod) {
        case FillMethod::Horizontal: {
            // A bar 10 wide at 0.3 covers 0 to 3, or 7 to 10 with origin 1. The picture is cut
            // rather than squeezed, because submit() still gets the whole rectangle for the
            // texture.
            float w = r.width * amount;
            if (item.fillOrigin == 1) x0 = x1 - w;
            else x1 = x0 + w;
            fan = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            break;
        }
        case FillMethod::Vertical: {
            float h = r.height * amount;
            // Origin 1 keeps the top edge and fills downwards.
            if (item.fillOrigin == 1) y0 = y1 - h;
            else y1 = y0 + h;
            fan = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            break;
        }
        case FillMethod::Radial360: {
            Vec2 c{r.x + r.width / 2, r.y + r.height / 2};
            float hw = r.width / 2, hh = r.height / 2;
            static const float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
            float start = kStart[std::clamp(item.fillOrigin, 0, 3)];
            // Angles grow counter-clockwise with y up, so a clockwise fill runs backwards.
            float dir = item.fillClockwise ? -1.f : 1.f;
            float sweep = amount * 2 * kPi;
            // Corners met on the way, in the order the sweep meets them.
            std::vector<float> stops;
            for (Vec2 k : {Vec2{hw, hh}, Vec2{-hw, hh}, Vec2{-hw, -hh}, Vec2{hw, -hh}}) {
                // How far the sweep turns before it meets this corner, brought into one full turn.
                // On a square filled clockwise from the top, the top right corner is at pi/4 and
                // the start at pi/2, so it is met after pi/4.
                float rel = std::fmod((std::atan2(k.y, k.x) - start) * dir, 2 * kPi);
                if (rel < 0) rel += 2 * kPi;
                // A corner right at the start or the end is left out, as the points added there
                // would repeat it.
                if (rel > 1e-5f && rel < sweep - 1e-5f) stops.push_back(rel);
            }
            std::sort(stops.begin(), stops.end());
            fan.push_back(c);
            fan.push_back(boxEdgePoint(c, hw, hh, start));
            // Without the corners the outline would cut straight across them. Past half a turn the
            // polygon need not be convex, but its triangles from the centre still cover it
            // exactly.
            for (float rel : stops) fan.push_back(boxEdgePoint(c, hw, hh, start + dir * rel));
            fan.push_back(boxEdgePoint(c, hw, hh, start + dir * sweep));
            break;
        }
    }
    submit(item, fan, tex, r, item.color, item.fillMethod != FillMethod::Radial360);
}

namespace {

// White text at `pt` points with `outline` pixels of outline; its line height in `line`.
SDL_Surface* renderText(TTF_Font* font, const std::string& text, int pt, int outline, int align, int& line) {
    line = 0;
    if (TTF_SetFontSize(font, pt) != 0) return nullptr;
    const bool lines = text.find('\n') != std::string::npos;
    TTF_SetFontOutline(font, outline);
    if (lines) TTF_SetFontWrappedAlign(font, align);
    // White, so one texture serves all colours: the vertices multiply the item's colour in.
    SDL_Color white{255, 255, 255, 255};
    // A wrap width of 0 breaks lines at the newlines alone.
    SDL_Surface* s = lines ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, 0)
                           : TTF_RenderUTF8_Blended(font, text.c_str(), white);
    // Set back before the height is read, so `line` does not include the outline and later
    // measuring with this font is not widened by it.
    TTF_SetFontOutline(font, 0);
    line = TTF_FontHeight(font);
    return s;
}

// The font's line height per point, from its height at 100 points.
float heightPerPt(TTF_Font* font, float otherwise) {
    // The font must still be at the 100 points it was opened with, so this has to run before
    // renderText() sets another size. A height of 120 gives 1.2.
    int h = TTF_FontHeight(font);
    return h > 0 ? float(h) / 100.f : otherwise;
}

}  // namespace

bool Renderer::openFont() {
    if (font_) return true;
    if (fontTried_) return false;
    // Tried once until setFontPath() is given another path, so a missing font does not cost a file
    // access for each text in each frame.
    fontTried_ = true;
    for (const std::string& path : {fontPath_, std::string(kFallbackFont)}) {
        if (!fileReadable(path)) continue;
        font_ = TTF_OpenFont(path.c_str(), 100);
        if (!font_) {
            reportBadContent(path, "not a font that can be read");
            continue;
        }
        fontHeightPerPt_ = heightPerPt(font_, fontHeightPerPt_);
        return true;
    }
    return false;
}

std::string Renderer::textKey(const std::string& text, int pt, int outline, int align) {
    // Alignment makes no difference to a single line, so those share one entry whatever their
    // alignment. The text stands last in the key, where colons in it cannot be mistaken for the
    // separators: "24:0:0:Hi".
    const bool lines = text.find('\n') != std::string::npos;
    return std::to_string(pt) + ":" + std::to_string(outline) + ":" + std::to_string(lines ? align : 0) + ":" + text;
}

int Renderer::alignOf(const DrawItem& item) {
    return item.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
           : item.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                            : TTF_WRAPPED_ALIGN_CENTER;
}

int Renderer::textPointsOf(const DrawItem& item, const View& view, float fontHeightPerPt) {
    // fontSize is the height of a line in local units. At 0.5 and 60 pixels per unit a line is 30
    // pixels, and with 1.2 pixels of height per point that makes 25 points.
    Vec2 up = item.world.applyVector({0, item.fontSize});
    float linePx = Vec2{up.x * view.scaleX, up.y * view.scaleY}.length();
    return textPoints(linePx / fontHeightPerPt);
}

// 0: no outline. Local units per texture pixel: one line of the font is fontSize tall.
int Renderer::outlinePixels(const DrawItem& item, int line) {
    // A line height of 0 or less means the text could not be rendered, so there is no scale to
    // work with.
    if (!(item.outlineWidth > 0 && item.outlineColor.a > 0) || line <= 0) return 0;
    float u = item.fontSize / float(line);
    // With fontSize 1 and a line of 40 pixels, a width of 0.1 gives 4 pixels. At least 1, so a
    // thin outline does not vanish on small text.
    return std::max(1, int(std::lround(item.outlineWidth / u)));
}

TextsAhead::~TextsAhead() {
    // Frees what takeTextsAhead() did not take; it empties the map when it does.
    for (auto& [key, m] : made_) SDL_FreeSurface(m.surface);
}

// Renders the list's texts to surfaces, which need no SDL renderer, with a font of its own; the
// font library must be running by then. The size and font should be those the renderer will use,
// since the keys depend on the points worked out from them and do not name the font.
void TextsAhead::make(const DrawList& list, int width, int height, const std::string& fontPath) {
    TTF_Font* font = fileReadable(fontPath) ? TTF_OpenFont(fontPath.c_str(), 100) : nullptr;
    if (!font) return;  // the renderer names a font it cannot read
    const float perPt = heightPerPt(font, kFontHeightPerPt);
    const Renderer::View view = Renderer::viewOf(list, std::max(1, width), std::max(1, height));
    auto put = [&](const std::string& text, int pt, int outline, int align) {  // the line height
        std::string key = Renderer::textKey(text, pt, outline, align);
        if (auto found = made_.find(key); found != made_.end()) return found->second.line;
        Made m;
        m.surface = renderText(font, text, pt, outline, align, m.line);
        // A text that failed is not kept, but its line height is still returned for the outline.
        if (m.surface) made_.emplace(std::move(key), m);
        return m.line;
    };
    for (const DrawItem& item : list.items) {
        // Texts with pictures are left out: drawTextWithPictures() renders them run by run, under
        // other keys.
        if (item.kind != DrawItem::Text || item.text.empty() || !(item.fontSize > 0) || !item.pictures.empty()) continue;
        const int pt = Renderer::textPointsOf(item, view, perPt);
        if (pt <= 0) continue;
        const int align = Renderer::alignOf(item);
        // The plain text comes first because its line height decides how many pixels the outline
        // takes.
        if (int o = Renderer::outlinePixels(item, put(item.text, pt, 0, align))) put(item.text, pt, o, align);
    }
    TTF_CloseFont(font);
}

void Renderer::takeTextsAhead(TextsAhead& ahead) {
    for (auto& [key, m] : ahead.made_)
        if (!textsAhead_.emplace(key, m).second) SDL_FreeSurface(m.surface);
    ahead.made_.clear();
}

// Returns the texture of a text, from the cache, from a surface made ahead or rendered now.
// openFont() must have succeeded, since font_ is used without a check.
Renderer::Tex* Renderer::textTexture(const std::string& text, int pt, int outline, int align) {
    std::string key = textKey(text, pt, outline, align);
    auto found = texts_.find(key);
    if (found != texts_.end()) {
        found->second.lastUsed = frame_;
        // An entry without a texture records a text that could not be made, so it is not tried
        // again while it stays in the cache.
        return found->second.texture ? &found->second : nullptr;
    }
    Tex& t = texts_[key];
    t.lastUsed = frame_;
    SDL_Surface* s = nullptr;
    if (auto ahead = textsAhead_.find(key); ahead != textsAhead_.end()) {
        s = ahead->second.surface;
        t.line = ahead->second.line;
        // Only the entry goes; the surface now belongs to `s` and is freed below once the texture
        // exists.
        textsAhead_.erase(ahead);
        ++stats_.textsAhead;
    } else {
        s = renderText(font_, text, pt, outline, align, t.line);
    }
    if (s) {
        t.texture = textureFrom(renderer_, s);
        t.w = s->w;
        t.h = s->h;
        SDL_FreeSurface(s);
    }
    if (!t.texture) return nullptr;
    ++stats_.texts;
    return &t;
}

void Renderer::drawText(const DrawItem& item) {
    if (item.text.empty() || !(item.fontSize > 0) || !openFont()) return;
    int pt = textPointsOf(item, view_, fontHeightPerPt_);
    if (pt <= 0) return;
    if (!item.pictures.empty()) {
        drawTextWithPictures(item, pt);
        return;
    }
    const int align = alignOf(item);
    Tex* fill = textTexture(item.text, pt, 0, align);
    if (!fill || fill->line <= 0) return;
    // Local units per texture pixel: one line of the font is fontSize tall.
    float u = item.fontSize / float(fill->line);
    // Turns the texture's pixels into local units. As the points are rounded, the texture is not
    // quite the size shown, and this scale evens that out.
    float w = float(fill->w) * u, h = float(fill->h) * u;
    // The item's origin is the left end, the right end or the middle of the text, and the middle
    // of its height.
    float x0 = item.align == TextAlign::Left ? 0.f : item.align == TextAlign::Right ? -w : -w / 2;
    float y0 = -h / 2;

    if (int o = outlinePixels(item, fill->line)) {
        // `fill` is used again after this call adds an entry, so texts_ must be a container that
        // leaves existing entries in place.
        Tex* back = textTexture(item.text, pt, o, align);
        if (back) {
            // The outlined texture is larger by the outline on all sides, so its box starts that
            // much further out to keep the letters on top of each other. It is submitted first and
            // the fill covers it.
            float ou = float(o) * u;
            Rect r{x0 - ou, y0 - ou, float(back->w) * u, float(back->h) * u};
            Color oc = item.outlineColor;
            // The outline fades together with the text.
            oc.a *= item.color.a;
            submit(item, {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}},
                   back->texture, r, oc);
        }
    }
    Rect r{x0, y0, w, h};
    submit(item, {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}},
           fill->texture, r, item.color);
}

// A text with emoji: line by line, the plain runs in the font and each emoji as its picture,
// a square one line high, laid out as the font's own lines would be.
void Renderer::drawTextWithPictures(const DrawItem& item, int pt) {
    // The widths below are measured at the font's current size, which the last rendered text may
    // have left at another value.
    if (TTF_SetFontSize(font_, pt) != 0) return;
    const float lineLocal = item.fontSize;
    const int linePx = std::max(1, TTF_FontHeight(font_));
    const float u = lineLocal / float(linePx);  // local units per font pixel
    // The picture is a little smaller than its advance, leaving 0.05 of a line free on either
    // side.
    const float emojiSide = lineLocal * 0.86f, emojiAdvance = lineLocal * 0.96f;

    struct Line {
        std::vector<TextRun> runs;
        std::vector<float> widths;
        float width = 0;
    };
    std::vector<Line> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = item.text.find('\n', start);
        Line line;
        line.runs = splitEmoji(item.text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        for (const TextRun& r : line.runs) {
            float w = emojiAdvance;
            if (!r.emoji()) {
                int tw = 0, th = 0;
                // A run that cannot be measured takes no room.
                w = TTF_SizeUTF8(font_, r.text.c_str(), &tw, &th) == 0 ? float(tw) * u : 0.f;
            }
            line.widths.push_back(w);
            line.width += w;
        }
        // Added before the end is tested, so the last line is included, and a text ending in a
        // newline gets an empty last line that counts towards the height.
        lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }

    // The block is centred on the origin: two lines of height 1 give top = 1 and line centres at
    // 0.5 and -0.5.
    const float top = float(lines.size()) * lineLocal / 2;
    const bool outlined = item.outlineWidth > 0 && item.outlineColor.a > 0;
    const int outline = outlined ? std::max(1, int(std::lround(item.outlineWidth / u))) : 0;
    // Counts emoji through the whole text, not per line, to match the order of item.pictures.
    std::size_t picture = 0;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        const float cy = top - (float(li) + 0.5f) * lineLocal;
        float x = item.align == TextAlign::Left ? 0.f : item.align == TextAlign::Right ? -line.width : -line.width / 2;
        for (std::size_t k = 0; k < line.runs.size(); ++k) {
            const TextRun& r = line.runs[k];
            if (r.emoji()) {
                if (picture < item.pictures.size() && item.pictures[picture]) {
                    // A copy of the item keeps its transform and mask while it is drawn as a
                    // sprite. Its size was not started in draw(), where the item counted as text,
                    // so the picture is asked for here.
                    DrawItem pic = item;
                    pic.kind = DrawItem::SpriteQuad;
                    pic.sprite = item.pictures[picture];
                    pic.local = {x + (emojiAdvance - emojiSide) / 2, cy - emojiSide / 2, emojiSide, emojiSide};
                    // White keeps the emoji's own colours; only the text's opacity is passed on.
                    pic.color = {1, 1, 1, item.color.a};
                    pic.flipX = false;
                    drawSprite(pic);
                }
                // Moves on even when the picture is missing, so the emoji after it still get their
                // own.
                ++picture;
            } else if (!r.text.empty()) {
                if (outlined) {
                    // A run holds no newline, so its alignment plays no part and 0 will do.
                    if (Tex* back = textTexture(r.text, pt, outline, 0)) {
                        float ou = float(outline) * u;
                        // Outline and fill are both centred on the line's middle, which lines them
                        // up although their heights differ.
                        Rect b{x - ou, cy - float(back->h) * u / 2, float(back->w) * u, float(back->h) * u};
                        Color oc = item.outlineColor;
                        oc.a *= item.color.a;
                        submit(item, {{b.x, b.y}, {b.x + b.width, b.y}, {b.x + b.width, b.y + b.height}, {b.x, b.y + b.height}},
                               back->texture, b, oc);
                    }
                }
                if (Tex* fill = textTexture(r.text, pt, 0, 0)) {
                    Rect f{x, cy - float(fill->h) * u / 2, float(fill->w) * u, float(fill->h) * u};
                    submit(item, {{f.x, f.y}, {f.x + f.width, f.y}, {f.x + f.width, f.y + f.height}, {f.x, f.y + f.height}},
                           fill->texture, f, item.color);
                }
            }
            // Advances by the measured width even when nothing was drawn, so the rest of the line
            // stays in place.
            x += line.widths[k];
        }
    }
}

// ---- without a window ----

Offscreen::Offscreen(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {
    initLibraries();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    // On failure renderer_ stays null and draw() then does nothing.
    if (!surface_) return;
    sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdlRenderer_) return;
    renderer_ = std::make_unique<Renderer>(sdlRenderer_);
}

Offscreen::~Offscreen() {
    // Undone in the reverse order of making: the textures belong to the SDL renderer, which in
    // turn draws into the surface.
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Offscreen::draw(const DrawList& list) {
    if (!renderer_) return;
    renderer_->draw(list);
    // SDL may hold drawing commands back in a batch; the flush puts them into surface_ before
    // pixel() or savePng() reads it.
    SDL_RenderFlush(sdlRenderer_);
}

// Outside the picture, or without a surface, the answer is fully transparent black.
Color Offscreen::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + std::size_t(y) * std::size_t(surface_->pitch) +
                    std::size_t(x) * 4;
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

namespace {

// The bytes of a PNG made in memory, so that a file is written only whole.
struct PngBytes {
    std::string bytes;
    static size_t write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
        auto* self = static_cast<PngBytes*>(rw->hidden.unknown.data1);
        self->bytes.append(static_cast<const char*>(data), size * count);
        return count;
    }
    static Sint64 size(SDL_RWops* rw) { return Sint64(static_cast<PngBytes*>(rw->hidden.unknown.data1)->bytes.size()); }
    // The stream can only be appended to, so a seek moves nothing and reports the end.
    static Sint64 seek(SDL_RWops* rw, Sint64, int) { return size(rw); }
    static int close(SDL_RWops* rw) {
        // Frees SDL's handle and not the bytes, which savePng() still needs after the stream is
        // closed.
        SDL_FreeRW(rw);
        return 0;
    }
};

}  // namespace

// Encodes the whole PNG in memory and writes the file after that succeeded, so a failed encoding
// leaves the file at `path` untouched. `why` may be null.
bool Offscreen::savePng(const std::string& path, std::string* why) const {
    auto fail = [&](const std::string& w) {
        if (why) *why = w;
        return false;
    };
    if (!surface_) return fail("no picture was drawn");
    PngBytes png;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return fail("out of memory");
    rw->size = PngBytes::size;
    rw->seek = PngBytes::seek;
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = PngBytes::write;
    rw->close = PngBytes::close;
    rw->hidden.unknown.data1 = &png;
    // The last argument has SDL_image close the stream itself, so the handle must not be freed
    // again here.
    if (IMG_SavePNG_RW(surface_, rw, 1) != 0 || png.bytes.empty()) return fail("the picture could not be made");
    std::string problem = writeFile(path, png.bytes);
    // An empty string from writeFile() means success; otherwise fail() stores the reason and gives
    // false.
    return problem.empty() || fail(problem);
}

std::string fontFor(Engine& engine) {
    std::string p = engine.assets().fontPath();
    // Only checks that a regular file is there; whether it is a font shows when openFont() tries
    // it.
    return fileReadable(p) ? p : std::string(kFallbackFont);
}

bool renderToPng(Engine& engine, int width, int height, const std::string& path, std::string* why) {
    Offscreen off(width, height);
    if (!off.ok()) {
        if (why) *why = "no picture could be drawn";
        return false;
    }
    // Set before drawing, as the first text opens the font.
    off.renderer()->setFontPath(fontFor(engine));
    DrawList list;
    engine.collectDraw(list);
    // Keep the camera's height and fit its width to the picture.
    list.halfWidth = list.halfHeight * float(off.width()) / float(off.height());
    // If the list came with a half height of 0, the half width set from it is 0 too, and viewOf()
    // falls back to its own height and the output's proportions.
    off.draw(list);
    return off.savePng(path, why);
}

}  // namespace eng::sdl
