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

namespace eng::sdl {

namespace {

constexpr int kMinTextureSide = 16;
constexpr int kMaxSvgSide = 2048;  // an SVG is rasterised at most this big a side
constexpr int kMaxTextPt = 400;
constexpr long kSweepEvery = 120;

std::uint8_t byteOf(float v) { return std::uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

SDL_Color sdlColor(Color c) { return {byteOf(c.r), byteOf(c.g), byteOf(c.b), byteOf(c.a)}; }

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// A regular file under the name (a pipe or a device there would block a reader).
bool fileReadable(const std::string& path) { return isRegularFile(path); }

bool endsWithSvg(const std::string& path) {
    if (path.size() < 4) return false;
    std::string tail = path.substr(path.size() - 4);
    for (char& ch : tail) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return tail == ".svg";
}

// The SVG file's text, or nothing when it cannot be read or is larger than an SVG may be
// (said once a file). Called on the painter's workers too.
bool readSvg(const std::string& path, std::string& text) {
    FileRead r = readFile(path, kMaxSvgBytes);
    if (!r.ok() || r.cut) {
        reportBadContent(path, r.cut ? "larger than the " + std::to_string(kMaxSvgBytes) + " bytes an SVG may have" : r.why);
        return false;
    }
    text = std::move(r.text);
    return true;
}

// The point where a ray from the centre of a box at `angle` leaves it.
Vec2 boxEdgePoint(Vec2 centre, float hw, float hh, float angle) {
    float dx = std::cos(angle), dy = std::sin(angle);
    float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
    float t = std::min(tx, ty);
    return {centre.x + dx * t, centre.y + dy * t};
}

// Font sizes in points: exact while small, then steps of 5% so a growing label does not
// make a texture every frame.
int textPoints(float pt) {
    if (!(pt >= 1.f)) return 0;
    if (pt <= 40.f) return int(std::lround(pt));
    const float step = std::log(1.05f);
    float k = std::round(std::log(pt / 40.f) / step);
    return std::min(kMaxTextPt, int(std::lround(40.f * std::exp(k * step))));
}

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

namespace {

// A plain positive number of pixels ("12", "12.5px"), as the SVG reader takes it.
bool positivePixels(const std::string& v) {
    std::string num = v.size() > 2 && v.compare(v.size() - 2, 2, "px") == 0 ? v.substr(0, v.size() - 2) : v;
    if (num.empty() || num.find_first_not_of("0123456789.") != std::string::npos) return false;
    char* end = nullptr;
    float f = std::strtof(num.c_str(), &end);
    return end == num.c_str() + num.size() && f > 0 && f <= 1e6f;
}

// A viewBox of four plain numbers apart by spaces or commas, its size positive.
bool fourNumbers(std::string vb) {
    if (vb.find_first_not_of("0123456789.-, \t") != std::string::npos) return false;
    for (char& c : vb)
        if (c == ',' || c == '\t') c = ' ';
    std::istringstream in(vb);
    float x = 0, y = 0, w = 0, h = 0;
    std::string rest;
    return bool(in >> x >> y >> w >> h) && !(in >> rest) && w > 0 && h > 0 && w <= 1e6f && h <= 1e6f;
}

// The SVG reader gives up without freeing what it read when the picture's width or height
// comes out as 0 or less, which its <svg> element decides. So the text is read here as the
// reader reads it (a tag runs from '<' to the next '>'; '?' and '!' tags are skipped; a name
// runs to a space or '=', its value is the next quoted text) and taken only with one <svg>
// element whose width and height, when given, are plain positive pixels, and whose viewBox
// has a positive size when either is missing.
bool svgSizeKnown(const std::string& text) {
    if (text.find('\0') != std::string::npos) return false;  // the reader stops at the first
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
    std::map<std::string, std::string> attr;  // the last of each name counts
    int svgElements = 0;
    for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open)) {
        size_t end = text.find('>', open + 1);
        if (end == std::string::npos) break;
        size_t i = open + 1;
        open = end + 1;
        while (i < end && space(text[i])) ++i;
        if (i >= end || text[i] == '/' || text[i] == '?' || text[i] == '!') continue;
        size_t nameStart = i;
        while (i < end && !space(text[i])) ++i;
        if (text.compare(nameStart, i - nameStart, "svg") != 0) continue;
        if (++svgElements > 1) return false;
        if (i < end) ++i;
        for (int n = 0; i < end; ++n) {
            if (n > 100) return false;  // the reader stops taking attributes
            while (i < end && space(text[i])) ++i;
            if (i >= end || text[i] == '/') break;
            size_t nameAt = i;
            while (i < end && !space(text[i]) && text[i] != '=') ++i;
            std::string name = text.substr(nameAt, i - nameAt);
            if (i < end) ++i;
            while (i < end && text[i] != '"' && text[i] != '\'') ++i;
            if (i >= end) break;
            char quote = text[i++];
            size_t valueAt = i;
            while (i < end && text[i] != quote) ++i;
            std::string value = text.substr(valueAt, i - valueAt);
            // A bad viewBox makes the reader skip the attributes after it.
            if (name == "viewBox" && !fourNumbers(value)) return false;
            if ((name == "width" || name == "height") && !positivePixels(value)) return false;
            attr[name] = value;
            if (i < end) ++i;
        }
    }
    if (svgElements != 1) return false;
    return (attr.count("width") && attr.count("height")) || attr.count("viewBox");
}

}  // namespace

// Whether a gradient has exactly one stop: the SVG reader reads past the end of such a
// gradient's stops. A stop belongs to the gradient begun last before it, as the reader takes it.
static bool oneStopGradient(const std::string& text) {
    int stops = -1;  // of the gradient begun last; -1 before the first
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        size_t i = at + 1;
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        auto is = [&](const char* name) {
            size_t n = std::strlen(name);
            return text.compare(i, n, name) == 0 && (i + n >= text.size() || !std::isalnum(static_cast<unsigned char>(text[i + n])));
        };
        if (is("linearGradient") || is("radialGradient")) {
            if (stops == 1) return true;
            stops = 0;
        } else if (is("stop") && stops >= 0) {
            ++stops;
        }
    }
    return stops == 1;
}

SDL_Surface* rasteriseSvg(const std::string& text, int w, int h) {
    if (text.size() > kMaxSvgBytes || w < 1 || h < 1) return nullptr;
    // Anything that is not plainly an SVG of a known size is not handed to the SVG reader.
    if (!svgSizeKnown(text) || oneStopGradient(text)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
    if (!rw) return nullptr;
    // Both sides given: the picture fits the box whatever width and height the file claims.
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, std::min(w, kMaxSvgSide), std::min(h, kMaxSvgSide));
    SDL_RWclose(rw);
    if (s && (s->w <= 0 || s->h <= 0)) {
        SDL_FreeSurface(s);
        s = nullptr;
    }
    return s;
}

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
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return rgba;
}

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
        initLibraries();
        // The box of the picture's own proportions, its long side `longSide`.
        bool known = size.y > 0 && size.x > 0;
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
                const std::uint8_t* row = pixels + std::size_t(y) * std::size_t(rgba->pitch);
                std::uint8_t* out = m->alpha.data() + std::size_t(y) * std::size_t(m->width);
                for (int x = 0; x < rgba->w; ++x) out[x] = row[x * 4 + 3];
            }
            SDL_UnlockSurface(rgba);
        }
        SDL_FreeSurface(rgba);
        return m->width > 0 ? m : nullptr;
    });
}

TextureSize Renderer::textureSize(Vec2 natural, Vec2 drawn, int maxSide) {
    // The step at or above a scale s (but for 2%): 1 from a half to the whole, else a power
    // of 2^(1/4).
    auto step = [](float s) {
        if (!(s > 0) || !std::isfinite(s) || (s >= 0.5f && s <= 1.02f)) return 1.f;
        return std::exp2(std::ceil(4.f * std::log2(s / 1.02f)) / 4.f);
    };
    auto side = [&](float nat, float shown) {
        nat = std::isfinite(nat) ? std::max(nat, 1.f) : 1.f;
        float px = nat * step(shown / nat);
        // Tiny pictures (a pop-in's first frames) share one small texture.
        px = std::max(px, std::min(nat, float(kMinTextureSide)));
        return std::clamp(int(std::lround(px)), 1, std::max(1, maxSide));
    };
    return {side(natural.x, drawn.x), side(natural.y, drawn.y)};
}

Renderer::View Renderer::viewOf(const DrawList& list, int outW, int outH) {
    float hh = list.halfHeight > 0 ? list.halfHeight : 5.f;
    float hw = list.halfWidth > 0 ? list.halfWidth : hh * float(outW) / float(outH);
    return {float(outW) / (2.f * hw), float(outH) / (2.f * hh)};
}

bool Renderer::pictureOf(const DrawItem& item, const View& view, int maxSide, TextureSize& size) {
    if (!item.sprite) return false;
    if (item.kind == DrawItem::Filled) {
        if (!(item.fillAmount > 0)) return false;
    } else if (item.kind != DrawItem::SpriteQuad) {
        return false;
    }
    Rect r = item.local;
    Vec2 across = item.world.applyVector({r.width, 0}), up = item.world.applyVector({0, r.height});
    float wpx = Vec2{across.x * view.scaleX, across.y * view.scaleY}.length();
    float hpx = Vec2{up.x * view.scaleX, up.y * view.scaleY}.length();
    if (item.kind == DrawItem::SpriteQuad && !(wpx >= 0.25f) && !(hpx >= 0.25f)) return false;  // below a pixel
    const Sprite& sp = *item.sprite;
    std::string tail = sp.file.size() >= 4 ? sp.file.substr(sp.file.size() - 4) : std::string();
    for (char& ch : tail) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    if (!sp.paint && tail != ".svg") {
        size = {};
        return true;
    }
    size = textureSize({sp.size.x * view.scaleX, sp.size.y * view.scaleY}, {wpx, hpx}, maxSide);
    return true;
}

namespace {

// Whether any of an item's rectangle lies in the view: world units `half` either side of
// `camera`. A picture out of view is not drawn, and is not waited for.
bool inView(const DrawItem& item, Vec2 camera, Vec2 half) {
    const Rect r = item.local;
    const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}};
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

void Renderer::paintAhead(Painter& painter, const DrawList& list, int width, int height, int maxSide) {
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
    TTF_Init();  // counted; matched in the destructor
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        int most = std::min(info.max_texture_width > 0 ? info.max_texture_width : kMaxSide,
                            info.max_texture_height > 0 ? info.max_texture_height : kMaxSide);
        maxSide_ = std::min(kMaxSide, most);
        // The software renderer draws fastest from its own format; a graphics card that
        // takes RGBA as it is is given pictures that way.
        for (Uint32 i = 0; i < info.num_texture_formats && !software_; ++i)
            if (info.texture_formats[i] == SDL_PIXELFORMAT_RGBA32) rgbaTextures_ = true;
    }
}

Renderer::~Renderer() {
    for (auto& [key, e] : sprites_)
        for (auto& [b, t] : e.sizes) dropTex(t);
    for (auto& [key, t] : texts_) dropTex(t);
    if (font_) TTF_CloseFont(font_);
    TTF_Quit();
}

void Renderer::dropTex(Tex& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    t.texture = nullptr;
}

void Renderer::setFontPath(const std::string& path) {
    if (path == fontPath_) return;
    fontPath_ = path;
    for (auto& [key, t] : texts_) dropTex(t);
    texts_.clear();
    if (font_) TTF_CloseFont(font_);
    font_ = nullptr;
    fontTried_ = false;
}

Vec2 Renderer::toScreen(Vec2 w) const {
    return {(w.x - camera_.x) * scaleX_ + float(outW_) * 0.5f, float(outH_) * 0.5f - (w.y - camera_.y) * scaleY_};
}

Vec2 Renderer::screenSize(const Affine& world, Vec2 v) const {
    Vec2 wv = world.applyVector(v);
    return {wv.x * scaleX_, wv.y * scaleY_};
}

void Renderer::draw(const DrawList& list) {
    if (SDL_GetRendererOutputSize(renderer_, &outW_, &outH_) != 0 || outW_ < 1 || outH_ < 1) {
        outW_ = 1;
        outH_ = 1;
    }
    View view = viewOf(list, outW_, outH_);
    scaleX_ = view.scaleX;
    scaleY_ = view.scaleY;
    camera_ = list.cameraCenter;

    // The pictures this frame needs and has not made are made side by side on the painter's
    // workers while the frame is drawn; after them those of items out of view, which the
    // frame does not wait for: they are taken once made, ready for when they come into view.
    const Vec2 half{float(outW_) * 0.5f / scaleX_, float(outH_) * 0.5f / scaleY_};
    std::vector<std::tuple<SpritePtr, int, int>> behind;
    for (int pass = 0; pass < 2; ++pass) {
        for (const DrawItem& item : list.items) {
            TextureSize size;
            if (!pictureOf(item, view, maxSide_, size)) continue;
            const bool seen = inView(item, camera_, half);
            if (seen != (pass == 0)) continue;
            SpriteEntry& e = entryFor(item.sprite);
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

    masks_.clear();
    for (const MaskShape& m : list.masks) {
        if (m.outline.size() < 3) continue;
        std::vector<Vec2> s;
        s.reserve(m.outline.size());
        for (Vec2 p : m.outline) s.push_back(toScreen(p));
        masks_.push_back(std::move(s));
    }

    for (const DrawItem& item : list.items) {
        if ((item.kind == DrawItem::SpriteQuad || item.kind == DrawItem::Filled) && !inView(item, camera_, half)) {
            TextureSize size;
            if (!pictureOf(item, view, maxSide_, size)) continue;
            SpriteEntry& e = entryFor(item.sprite);
            auto made = e.sizes.find({size.width, size.height});
            if (made != e.sizes.end()) made->second.lastUsed = frame_;
            else if (!e.failed && painter_->ready(item.sprite, size.width, size.height)) spriteTexture(item, size);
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
    if (++frame_ % kSweepEvery == 0) sweep();
}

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
    SpriteEntry& e = sprites_[sprite.get()];
    if (e.owner.expired()) {  // new, or a new sprite where a freed one lived
        for (auto& [b, t] : e.sizes) dropTex(t);
        e = SpriteEntry{};
        e.owner = sprite;
    }
    return e;
}

Renderer::Tex* Renderer::spriteTexture(const DrawItem& item, TextureSize size) {
    SpriteEntry& e = entryFor(item.sprite);
    if (e.failed) return nullptr;
    std::pair<int, int> key{size.width, size.height};
    auto found = e.sizes.find(key);
    if (found != e.sizes.end()) {
        found->second.lastUsed = frame_;
        return &found->second;
    }
    Painter::Picture picture = painter_->take(item.sprite, size.width, size.height);
    SDL_Texture* tex = nullptr;
    if (picture.ok() && rgbaTextures_) {
        // Straight to the graphics card, with no conversion on the way.
        tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.width,
                                picture.height);
        if (tex && SDL_UpdateTexture(tex, nullptr, picture.rgba.data(), picture.width * 4) == 0) {
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        } else if (tex) {
            SDL_DestroyTexture(tex);
            tex = nullptr;
        }
    } else if (picture.ok()) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(picture.rgba.data(), picture.width, picture.height, 32,
                                                            picture.width * 4, SDL_PIXELFORMAT_RGBA32);
        tex = textureFrom(renderer_, s);
        if (s) SDL_FreeSurface(s);
    }
    if (!tex) {
        e.failed = true;
        ++stats_.failures;
        return nullptr;
    }
    ++stats_.pictures;
    Tex& t = e.sizes[key];
    t.texture = tex;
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
    float area = 0;
    for (std::size_t k = 0; k < clip.size(); ++k) area += cross(clip[k], clip[(k + 1) % clip.size()]);
    float side = area >= 0 ? 1.f : -1.f;
    for (std::size_t k = 0; k < clip.size() && !poly.empty(); ++k) {
        Vec2 a = clip[k], edge = clip[(k + 1) % clip.size()] - a;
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
                float t = di / (di - dout);
                scratch.push_back({in.x + (out.x - in.x) * t, in.y + (out.y - in.y) * t, in.u + (out.u - in.u) * t,
                                   in.v + (out.v - in.v) * t});
            }
        }
        poly.swap(scratch);
    }
    if (poly.size() < 3) poly.clear();
}

}  // namespace

void Renderer::submit(const DrawItem& item, const std::vector<Vec2>& localFan, SDL_Texture* tex, Rect uvRect,
                      Color c, bool quad) {
    if (localFan.size() < 3 || c.a <= 0) return;
    const bool masked = item.mask == MaskInteraction::VisibleInsideMask;
    if (masked && masks_.empty()) return;
    float invW = uvRect.width != 0 ? 1.f / uvRect.width : 0.f;
    float invH = uvRect.height != 0 ? 1.f / uvRect.height : 0.f;
    fan_.clear();
    for (Vec2 p : localFan) {
        Vec2 s = toScreen(item.world.apply(p));
        // Kept within 0..1: SDL refuses a whole batch when one coordinate rounds past an end.
        float u = std::clamp((p.x - uvRect.x) * invW, 0.f, 1.f);
        if (item.flipX) u = 1.f - u;
        float v = std::clamp(1.f - (p.y - uvRect.y) * invH, 0.f, 1.f);
        fan_.push_back({s.x, s.y, u, v});
    }

    tris_.clear();
    if (!software_) {
        for (std::size_t i = 1; i + 1 < fan_.size(); ++i) tris_.push_back({fan_[0], fan_[i], fan_[i + 1]});
    } else {
        // The software renderer's triangle filler overflows on triangles large against their
        // texture, and copies two triangles that make an upright rectangle without their
        // turn. So there a large picture goes as a mesh of cells small enough, a turned one
        // as four triangles about each cell's centre, and cells off the screen are left out.
        int tw = 256, th = 256;
        if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        const float limit = 1.0e8f / float(std::max({tw, th, 256}));  // twice a triangle's area
        const float side = std::sqrt(limit / 2);
        auto lerpV = [](const Vertex& p, const Vertex& q, float t) {
            return Vertex{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.u + (q.u - p.u) * t, p.v + (q.v - p.v) * t};
        };
        auto length = [](const Vertex& p, const Vertex& q) { return std::hypot(q.x - p.x, q.y - p.y); };
        auto offScreen = [&](std::initializer_list<Vertex> vs) {
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (const Vertex& v : vs) {
                x0 = std::min(x0, v.x); y0 = std::min(y0, v.y);
                x1 = std::max(x1, v.x); y1 = std::max(y1, v.y);
            }
            return x1 < 0 || y1 < 0 || x0 > float(outW_) || y0 > float(outH_);
        };
        if (quad && fan_.size() == 4) {
            const Vertex o = fan_[0];
            const Vertex ex{fan_[1].x - o.x, fan_[1].y - o.y, fan_[1].u - o.u, fan_[1].v - o.v};
            const Vertex ey{fan_[3].x - o.x, fan_[3].y - o.y, fan_[3].u - o.u, fan_[3].v - o.v};
            const float lx = length(fan_[0], fan_[1]), ly = length(fan_[0], fan_[3]);
            int m = std::clamp(int(std::ceil(ly / side)), 1, 256);
            int n = std::clamp(int(std::ceil(lx * (ly / float(m)) / limit)), 1, 256);
            const bool turned = item.world.b != 0 || item.world.c != 0;
            auto at = [&](int i, int j) {
                float s = float(i) / float(n), t = float(j) / float(m);
                return Vertex{o.x + ex.x * s + ey.x * t, o.y + ex.y * s + ey.y * t, o.u + ex.u * s + ey.u * t,
                              o.v + ex.v * s + ey.v * t};
            };
            for (int j = 0; j < m; ++j)
                for (int i = 0; i < n; ++i) {
                    Vertex a = at(i, j), b = at(i + 1, j), d = at(i + 1, j + 1), e = at(i, j + 1);
                    if (offScreen({a, b, d, e})) continue;
                    if (!turned) {
                        tris_.push_back({a, b, d});
                        tris_.push_back({a, d, e});
                        continue;
                    }
                    Vertex mid = lerpV(a, d, 0.5f);
                    tris_.push_back({mid, a, b});
                    tris_.push_back({mid, b, d});
                    tris_.push_back({mid, d, e});
                    tris_.push_back({mid, e, a});
                }
        } else {
            // A fan: every triangle cut into k x k alike, so shared sides meet exactly.
            float longest = 0;
            for (std::size_t i = 1; i < fan_.size(); ++i) longest = std::max(longest, length(fan_[0], fan_[i]));
            for (std::size_t i = 1; i + 1 < fan_.size(); ++i) longest = std::max(longest, length(fan_[i], fan_[i + 1]));
            int k = std::clamp(int(std::ceil(longest / (side * 1.4f))), 1, 128);
            for (std::size_t f = 1; f + 1 < fan_.size(); ++f) {
                const Vertex a = fan_[0], b = fan_[f], d = fan_[f + 1];
                auto at = [&](int i, int j) {
                    float s = float(i) / float(k), t = float(j) / float(k);
                    return Vertex{a.x + (b.x - a.x) * s + (d.x - a.x) * t, a.y + (b.y - a.y) * s + (d.y - a.y) * t,
                                  a.u + (b.u - a.u) * s + (d.u - a.u) * t, a.v + (b.v - a.v) * s + (d.v - a.v) * t};
                };
                for (int j = 0; j < k; ++j)
                    for (int i = 0; i + j < k; ++i) {
                        Vertex p = at(i, j), q = at(i + 1, j), r = at(i, j + 1);
                        if (!offScreen({p, q, r})) tris_.push_back({p, q, r});
                        if (i + j + 1 < k) {
                            Vertex w = at(i + 1, j + 1);
                            if (!offScreen({q, w, r})) tris_.push_back({q, w, r});
                        }
                    }
            }
        }
    }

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
            clipped_.assign(tri.begin(), tri.end());
            clipConvex(clipped_, mask, scratch_);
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
    if (!pictureOf(item, {scaleX_, scaleY_}, maxSide_, size)) return;  // none, or below a pixel
    Rect r = item.local;
    Tex* t = spriteTexture(item, size);
    if (!t) return;
    submit(item, {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}},
           t->texture, r, item.color);
}

void Renderer::drawFilled(const DrawItem& item) {
    float amount = std::clamp(item.fillAmount, 0.f, 1.f);
    if (amount <= 0) return;
    Rect r = item.local;
    SDL_Texture* tex = nullptr;
    TextureSize size;
    if (pictureOf(item, {scaleX_, scaleY_}, maxSide_, size)) {
        Tex* t = spriteTexture(item, size);
        if (!t) return;
        tex = t->texture;
    }
    std::vector<Vec2> fan;
    float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    switch (item.fillMethod) {
        case FillMethod::Horizontal: {
            float w = r.width * amount;
            if (item.fillOrigin == 1) x0 = x1 - w;
            else x1 = x0 + w;
            fan = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            break;
        }
        case FillMethod::Vertical: {
            float h = r.height * amount;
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
            float dir = item.fillClockwise ? -1.f : 1.f;
            float sweep = amount * 2 * kPi;
            // Corners met on the way, in the order the sweep meets them.
            std::vector<float> stops;
            for (Vec2 k : {Vec2{hw, hh}, Vec2{-hw, hh}, Vec2{-hw, -hh}, Vec2{hw, -hh}}) {
                float rel = std::fmod((std::atan2(k.y, k.x) - start) * dir, 2 * kPi);
                if (rel < 0) rel += 2 * kPi;
                if (rel > 1e-5f && rel < sweep - 1e-5f) stops.push_back(rel);
            }
            std::sort(stops.begin(), stops.end());
            fan.push_back(c);
            fan.push_back(boxEdgePoint(c, hw, hh, start));
            for (float rel : stops) fan.push_back(boxEdgePoint(c, hw, hh, start + dir * rel));
            fan.push_back(boxEdgePoint(c, hw, hh, start + dir * sweep));
            break;
        }
    }
    submit(item, fan, tex, r, item.color, item.fillMethod != FillMethod::Radial360);
}

bool Renderer::openFont() {
    if (font_) return true;
    if (fontTried_) return false;
    fontTried_ = true;
    for (const std::string& path : {fontPath_, std::string(kFallbackFont)}) {
        if (!fileReadable(path)) continue;
        font_ = TTF_OpenFont(path.c_str(), 100);
        if (!font_) {
            reportBadContent(path, "not a font that can be read");
            continue;
        }
        int h = TTF_FontHeight(font_);
        if (h > 0) fontHeightPerPt_ = float(h) / 100.f;
        return true;
    }
    return false;
}

Renderer::Tex* Renderer::textTexture(const std::string& text, int pt, int outline, int align) {
    bool lines = text.find('\n') != std::string::npos;
    std::string key = std::to_string(pt) + ":" + std::to_string(outline) + ":" + std::to_string(lines ? align : 0) +
                      ":" + text;
    auto found = texts_.find(key);
    if (found != texts_.end()) {
        found->second.lastUsed = frame_;
        return found->second.texture ? &found->second : nullptr;
    }
    Tex& t = texts_[key];
    t.lastUsed = frame_;
    if (TTF_SetFontSize(font_, pt) != 0) return nullptr;
    TTF_SetFontOutline(font_, outline);
    if (lines) TTF_SetFontWrappedAlign(font_, align);
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = lines ? TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), white, 0)
                         : TTF_RenderUTF8_Blended(font_, text.c_str(), white);
    TTF_SetFontOutline(font_, 0);
    t.line = TTF_FontHeight(font_);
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
    float linePx = screenSize(item.world, {0, item.fontSize}).length();
    int pt = textPoints(linePx / fontHeightPerPt_);
    if (pt <= 0) return;
    if (!item.pictures.empty()) {
        drawTextWithPictures(item, pt);
        return;
    }
    int align = item.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                : item.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                 : TTF_WRAPPED_ALIGN_CENTER;
    Tex* fill = textTexture(item.text, pt, 0, align);
    if (!fill || fill->line <= 0) return;
    // Local units per texture pixel: one line of the font is fontSize tall.
    float u = item.fontSize / float(fill->line);
    float w = float(fill->w) * u, h = float(fill->h) * u;
    float x0 = item.align == TextAlign::Left ? 0.f : item.align == TextAlign::Right ? -w : -w / 2;
    float y0 = -h / 2;

    if (item.outlineWidth > 0 && item.outlineColor.a > 0) {
        int o = std::max(1, int(std::lround(item.outlineWidth / u)));
        Tex* back = textTexture(item.text, pt, o, align);
        if (back) {
            float ou = float(o) * u;
            Rect r{x0 - ou, y0 - ou, float(back->w) * u, float(back->h) * u};
            Color oc = item.outlineColor;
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
    if (TTF_SetFontSize(font_, pt) != 0) return;
    const float lineLocal = item.fontSize;
    const int linePx = std::max(1, TTF_FontHeight(font_));
    const float u = lineLocal / float(linePx);  // local units per font pixel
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
                w = TTF_SizeUTF8(font_, r.text.c_str(), &tw, &th) == 0 ? float(tw) * u : 0.f;
            }
            line.widths.push_back(w);
            line.width += w;
        }
        lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }

    const float top = float(lines.size()) * lineLocal / 2;
    const bool outlined = item.outlineWidth > 0 && item.outlineColor.a > 0;
    const int outline = outlined ? std::max(1, int(std::lround(item.outlineWidth / u))) : 0;
    std::size_t picture = 0;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        const float cy = top - (float(li) + 0.5f) * lineLocal;
        float x = item.align == TextAlign::Left ? 0.f : item.align == TextAlign::Right ? -line.width : -line.width / 2;
        for (std::size_t k = 0; k < line.runs.size(); ++k) {
            const TextRun& r = line.runs[k];
            if (r.emoji()) {
                if (picture < item.pictures.size() && item.pictures[picture]) {
                    DrawItem pic = item;
                    pic.kind = DrawItem::SpriteQuad;
                    pic.sprite = item.pictures[picture];
                    pic.local = {x + (emojiAdvance - emojiSide) / 2, cy - emojiSide / 2, emojiSide, emojiSide};
                    pic.color = {1, 1, 1, item.color.a};
                    pic.flipX = false;
                    drawSprite(pic);
                }
                ++picture;
            } else if (!r.text.empty()) {
                if (outlined) {
                    if (Tex* back = textTexture(r.text, pt, outline, 0)) {
                        float ou = float(outline) * u;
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
            x += line.widths[k];
        }
    }
}

// ---- without a window ----

Offscreen::Offscreen(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {
    initLibraries();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) return;
    sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdlRenderer_) return;
    renderer_ = std::make_unique<Renderer>(sdlRenderer_);
}

Offscreen::~Offscreen() {
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Offscreen::draw(const DrawList& list) {
    if (!renderer_) return;
    renderer_->draw(list);
    SDL_RenderFlush(sdlRenderer_);
}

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
    static Sint64 seek(SDL_RWops* rw, Sint64, int) { return size(rw); }
    static int close(SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    }
};

}  // namespace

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
    if (IMG_SavePNG_RW(surface_, rw, 1) != 0 || png.bytes.empty()) return fail("the picture could not be made");
    std::string problem = writeFile(path, png.bytes);
    return problem.empty() || fail(problem);
}

std::string fontFor(Engine& engine) {
    std::string p = engine.assets().fontPath();
    return fileReadable(p) ? p : std::string(kFallbackFont);
}

bool renderToPng(Engine& engine, int width, int height, const std::string& path, std::string* why) {
    Offscreen off(width, height);
    if (!off.ok()) {
        if (why) *why = "no picture could be drawn";
        return false;
    }
    off.renderer()->setFontPath(fontFor(engine));
    DrawList list;
    engine.collectDraw(list);
    // Keep the camera's height and fit its width to the picture.
    list.halfWidth = list.halfHeight * float(off.width()) / float(off.height());
    off.draw(list);
    return off.savePng(path, why);
}

}  // namespace eng::sdl
