// Presents a draw list with an SDL_Renderer: a window's accelerated renderer, or a software
// renderer over a surface for headless pictures. Everything is drawn as triangles through
// SDL_RenderGeometry, so both take the same path. A picture's texture is made once at the
// size it is shown (textureSize) and kept while it is used; the pictures a frame needs
// anew are made side by side on the painter's workers.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/render.h"
#include "platform/sdl/software_mesh.h"
#include "platform/sdl/svg.h"
#include "platform/sdl/painter.h"

namespace eng {
class Engine;
}

namespace eng::sdl {

struct RenderStats {
    int pictures = 0;     // sprite textures made (painted or loaded), over the renderer's life
    int failures = 0;     // sprites that could not be made (missing or unreadable file)
    int texts = 0;        // text textures made
    int textsAhead = 0;   // of them, made from texts made ahead
    int triangles = 0;    // triangles drawn in the last frame
};

// A font's line height per point until the font says (most fonts are near it).
inline constexpr float kFontHeightPerPt = 1.17f;

// The font used when the game's own is missing.
inline constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The pixel size a sprite's texture is made at.
struct TextureSize {
    int width = 0, height = 0;  // 0 x 0: a picture file that is not an SVG, read as it is
    bool operator==(const TextureSize& o) const { return width == o.width && height == o.height; }
};

// The texts of a draw list made ahead, as a renderer would make them on an output of width x
// height pixels, with a font of their own: made on another thread while the renderer is set up,
// and handed to it (Renderer::takeTextsAhead), which shows them without making them again.
// Texts with pictures in them are left to the renderer.
class TextsAhead {
public:
    TextsAhead() = default;
    ~TextsAhead();
    TextsAhead(const TextsAhead&) = delete;
    TextsAhead& operator=(const TextsAhead&) = delete;
    void make(const DrawList& list, int width, int height, const std::string& fontPath);
    std::size_t size() const { return made_.size(); }

private:
    friend class Renderer;
    struct Made {
        SDL_Surface* surface = nullptr;
        int line = 0;
    };
    std::unordered_map<std::string, Made> made_;  // by Renderer::textKey
};

class Renderer {
public:
    // Pictures are made by `painter` (one of its own when none is given): share one to make
    // pictures ahead with paintAhead().
    explicit Renderer(SDL_Renderer* renderer, std::shared_ptr<Painter> painter = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Tried first for text; the fallback font after it; no font: text draws nothing.
    void setFontPath(const std::string& path);

    // Clears with the list's background and draws its items in list order (sort() first)
    // to the renderer's target at its output size. Does not present. Items visible inside
    // masks are cut to the union of the list's masks; items visible outside masks are drawn
    // whole (nothing uses them yet).
    void draw(const DrawList& list);

    // Makes the textures of pictures out of the last frame's view that are made and wait,
    // for about `seconds` at most, so a frame that shows them need not; call after a frame is
    // presented. True while some are still to come.
    bool makeBehind(double seconds);

    const RenderStats& stats() const { return stats_; }
    SDL_Renderer* sdl() const { return renderer_; }

    // The texture of a picture `natural` pixels big at scale 1 (its size in world units
    // times the pixels a unit), drawn `drawn` pixels big: at its natural size while drawn
    // from half of it to the whole, else in steps of a quarter octave from it, never less
    // than drawn (but for 2%) and at most maxSide a side. So a picture is made once at the
    // size it is shown, and one that grows or shrinks is made again only now and then.
    static TextureSize textureSize(Vec2 natural, Vec2 drawn, int maxSide = kMaxSide);
    // Starts making the pictures of `list` as draw() would make them on an output of
    // width x height pixels, so they are ready, or nearly, when it draws them.
    static void paintAhead(Painter& painter, const DrawList& list, int width, int height, int maxSide = kMaxSide);
    // Texts made ahead with the same font as this renderer's are shown from there.
    void takeTextsAhead(TextsAhead& ahead);
    // Textures unused for this many frames are let go.
    static constexpr long kKeepFrames = 300;
    static constexpr int kMaxSide = 4096;

private:
    friend class TextsAhead;
    using Vertex = MeshVertex;
    struct Tex {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        int line = 0;  // text: the font's line height in pixels
        long lastUsed = 0;
    };
    struct SpriteEntry {
        std::weak_ptr<const Sprite> owner;
        bool failed = false;
        std::map<std::pair<int, int>, Tex> sizes;  // by texture size; a PNG has one, under 0 x 0
    };
    // How the world maps to the output's pixels.
    struct View {
        float scaleX = 1, scaleY = 1;  // pixels a world unit
        float soft = 1;                // the share of that a soft picture is made at
    };
    static View viewOf(const DrawList& list, int outW, int outH);
    // The picture an item draws, with its texture size; false when it draws none.
    static bool pictureOf(const DrawItem& item, const View& view, int maxSide, TextureSize& size);

    Vec2 toScreen(Vec2 world) const;
    SpriteEntry& entryFor(const SpritePtr& sprite);
    Tex* spriteTexture(const SpritePtr& sprite, TextureSize size);
    Tex* textTexture(const std::string& text, int pt, int outline, int align);
    Vec2 screenSize(const Affine& world, Vec2 localVector) const;
    void drawSprite(const DrawItem& item);
    void drawFilled(const DrawItem& item);
    void drawText(const DrawItem& item);
    void drawTextWithPictures(const DrawItem& item, int pt);
    // A local fan (triangles from its first point; `quad`: the four corners of a
    // rectangle) with texture coordinates from uvRect, clipped to the masks when the item
    // asks for it.
    void submit(const DrawItem& item, const std::vector<Vec2>& localFan, SDL_Texture* tex, Rect uvRect, Color c,
                bool quad = true);
    void screenFan(const DrawItem& item, const std::vector<Vec2>& localFan, Rect uvRect);
    void emit(SDL_Texture* tex, Color c, bool masked);
    void sweep();
    bool openFont();
    void dropTex(Tex& t);

    SDL_Renderer* renderer_;
    std::shared_ptr<Painter> painter_;
    int maxSide_ = kMaxSide;
    bool software_ = false;
    bool rgbaTextures_ = false;
    std::string fontPath_;
    int outW_ = 1, outH_ = 1;
    Vec2 camera_;
    float scaleX_ = 1, scaleY_ = 1;
    View view_;
    std::vector<std::vector<Vec2>> masks_;  // this frame's masks in screen pixels
    std::vector<Vertex> fan_, clipped_, scratch_;
    std::vector<std::array<Vertex, 3>> tris_;
    std::vector<SDL_Vertex> vertices_;

    std::unordered_map<const Sprite*, SpriteEntry> sprites_;
    struct Behind {
        std::weak_ptr<const Sprite> sprite;
        TextureSize size;
    };
    std::vector<Behind> behind_;  // out of the last frame's view, with no texture yet
    std::unordered_map<std::string, Tex> texts_;
    std::unordered_map<std::string, TextsAhead::Made> textsAhead_;
    // A text's points, and its outline's pixels once its line height is known.
    static int textPointsOf(const DrawItem& item, const View& view, float fontHeightPerPt);
    static int outlinePixels(const DrawItem& item, int line);
    static std::string textKey(const std::string& text, int pt, int outline, int align);
    static int alignOf(const DrawItem& item);
    TTF_Font* font_ = nullptr;
    bool fontTried_ = false;
    float fontHeightPerPt_ = kFontHeightPerPt;
    long frame_ = 0;
    RenderStats stats_;
};

// A software renderer over an RGBA surface, for pictures without a window.
class Offscreen {
public:
    Offscreen(int width, int height);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    Renderer* renderer() { return renderer_.get(); }
    void draw(const DrawList& list);
    // Row 0 is the top of the picture.
    Color pixel(int x, int y) const;
    // Written whole or not at all (`why` says why not).
    bool savePng(const std::string& path, std::string* why = nullptr) const;

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

// A picture file as an RGBA32 surface: an SVG rasterised to fit inside w x h (as
// rasteriseSvg), another file as it is. Null when missing or unreadable; the caller frees
// it. Safe on any thread.
SDL_Surface* readPictureFile(const std::string& file, int w, int h);

// Initialises the image and font libraries (counted; safe to call again).
bool initLibraries();

// Lets alphaMaskOf read picture files (SVG drawn at the asked size, PNG as it is), for the
// hit tests of colliders with an alpha threshold. run() installs it, headless too.
void installAlphaMaskLoader();

// The font the engine's assets ship, or the fallback.
std::string fontFor(Engine& engine);

// The engine's current picture (engine.collectDraw) rendered without a window to a PNG.
// Sizes below 1 become 1. False when the picture could not be made or written whole (`why`
// says why); nothing is then left under the file's name.
bool renderToPng(Engine& engine, int width, int height, const std::string& path, std::string* why = nullptr);

}  // namespace eng::sdl
