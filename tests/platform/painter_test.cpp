// Pictures made on worker threads: side by side, ahead of time, and as the renderer draws.
#include "platform/sdl/painter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <map>
#include <future>
#include <mutex>
#include <thread>

#include "platform/canvas.h"
#include "platform/sdl/renderer.h"
#include "tests/support.h"

using namespace eng;
using sdl::Painter;

namespace {

SpritePtr paintedSprite(Vec2 size, std::function<void(Canvas&)> paint, Vec2 pivot = {0.5f, 0.5f}) {
    auto s = std::make_shared<Sprite>();
    s->name = "test";
    s->size = size;
    s->pivot = pivot;
    s->paint = std::move(paint);
    return s;
}

// Shapes with soft edges, and clear parts for the edge bleed; placed by the canvas's area as
// some painters place theirs.
void scene(Canvas& c) {
    Rect a = c.area();
    Vec2 mid{a.x + a.width / 2, a.y + a.height / 2};
    c.gradientRect({-4, -3, 8, 3}, {0.2f, 0.6f, 0.2f, 1}, {0.6f, 0.9f, 0.4f, 1});
    c.circle(mid, 2.2f, {1, 0.3f, 0.1f, 0.8f});
    c.polygon({{-3.5f, -2}, {-0.5f, 2.6f}, {0.8f, -2.5f}}, {0.1f, 0.2f, 0.9f, 0.7f});
    c.line({-4, 2.9f}, {4, -2.9f}, 0.15f, {0, 0, 0, 1});
}

}  // namespace

TEST(Painter, PaintsWhatOneCanvasDoes) {
    auto sp = paintedSprite({8, 6}, scene, {0.3f, 0.6f});
    const int w = 257, h = 193;
    Canvas whole(w, h, sp->bounds());
    scene(whole);
    whole.bleedEdges();
    for (int workers : {0, 1, 3}) {
        SCOPED_TRACE(workers);
        Painter painter(workers);
        painter.start(sp, w, h);
        Painter::Picture p = painter.take(sp, w, h);
        ASSERT_TRUE(p.ok());
        ASSERT_EQ(p.width, w);
        ASSERT_EQ(p.height, h);
        EXPECT_TRUE(p.rgba == whole.rgba());
    }
}

TEST(Painter, ManyPicturesAtOnceEachRight) {
    std::vector<SpritePtr> sprites;
    for (int i = 0; i < 24; ++i) {
        float v = float(i) / 23.f;
        sprites.push_back(paintedSprite({2, 1}, [v](Canvas& c) { c.clear({v, 1 - v, 0.5f, 1}); }));
    }
    for (int workers : {0, 2, 4}) {
        SCOPED_TRACE(workers);
        Painter painter(workers);
        for (auto& s : sprites) painter.start(s, 64, 32);
        painter.start(sprites[0], 64, 32);  // already under way: once
        for (int i = 23; i >= 0; --i) {     // taken in another order
            Painter::Picture p = painter.take(sprites[size_t(i)], 64, 32);
            ASSERT_TRUE(p.ok());
            EXPECT_EQ(p.rgba[0], std::uint8_t(std::lround(float(i) / 23.f * 255)));
            EXPECT_EQ(p.rgba[p.rgba.size() - 3], std::uint8_t(std::lround((1 - float(i) / 23.f) * 255)));
        }
    }
}

TEST(Painter, FailuresGiveNoPictureAndHarmNothingElse) {
    testing_support::TempDir dir;
    Painter painter(2);
    auto throws = paintedSprite({1, 1}, [](Canvas&) { throw std::runtime_error("no"); });
    auto good = paintedSprite({1, 1}, [](Canvas& c) { c.clear({1, 1, 1, 1}); });
    auto missing = std::make_shared<Sprite>();
    missing->file = dir.file("missing.svg");
    auto svg = std::make_shared<Sprite>();
    svg->file = dir.file("box.svg");
    svg->size = {2, 1};
    std::ofstream(svg->file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 20 10\">"
                                "<rect width=\"20\" height=\"10\" fill=\"#ff0000\"/></svg>";
    for (const SpritePtr& s : {throws, good, SpritePtr(missing), SpritePtr(svg)}) painter.start(s, 40, 40);
    EXPECT_FALSE(painter.take(throws, 40, 40).ok());
    EXPECT_FALSE(painter.take(missing, 40, 40).ok());
    EXPECT_TRUE(painter.take(good, 40, 40).ok());
    Painter::Picture p = painter.take(svg, 40, 40);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.width, 40);  // fitted to the width, its shape kept
    EXPECT_EQ(p.height, 20);
    EXPECT_EQ(p.rgba[0], 255);
}

TEST(Painter, WorkNobodyTakesIsLetGo) {
    std::atomic<int> paints{0};
    std::weak_ptr<const Sprite> watch;
    {
        Painter painter(1);
        auto sp = paintedSprite({1, 1}, [&](Canvas& c) {
            ++paints;
            c.clear({0, 0, 1, 1});
        });
        watch = sp;
        painter.start(sp, 32, 32);
        painter.forgetUntaken();
        Painter::Picture p = painter.take(sp, 32, 32);  // made anew
        EXPECT_TRUE(p.ok());
        EXPECT_GE(paints.load(), 1);
        EXPECT_LE(paints.load(), 2);
    }
    EXPECT_TRUE(watch.expired());
}

// The renderer takes what was made ahead for the size it draws, and lets go of the rest.
TEST(Painter, RendererUsesPicturesMadeAhead) {
    sdl::Offscreen probe(1, 1);  // the image and font libraries
    std::mutex m;
    std::map<int, int> paintsByWidth;
    auto sp = paintedSprite({4, 4}, [&](Canvas& c) {
        std::lock_guard<std::mutex> lock(m);
        ++paintsByWidth[c.width()];
        c.clear({1, 0, 0, 1});
    });
    DrawList list;
    list.halfHeight = 5;
    list.halfWidth = 10;
    DrawItem d;
    d.sprite = sp;
    d.local = sp->bounds();
    d.color = Color::white();
    list.items.push_back(d);

    auto painter = std::make_shared<Painter>(2);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sr = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sr, nullptr);
    {
        sdl::Renderer::paintAhead(*painter, list, 200, 100);  // the size it will draw: 40 pixels
        sdl::Renderer::paintAhead(*painter, list, 400, 200);  // and one it will not
        sdl::Renderer r(sr, painter);
        r.draw(list);
        r.draw(list);
        EXPECT_EQ(r.stats().pictures, 1);
        SDL_RenderFlush(sr);
    }
    painter.reset();  // waits for a worker still painting the other size
    EXPECT_EQ(paintsByWidth[40], 1);
    EXPECT_LE(paintsByWidth[80], 1);  // painted, or dropped before a worker came to it
    const auto* px = static_cast<const std::uint8_t*>(surface->pixels) + 50 * surface->pitch + 100 * 4;
    EXPECT_EQ(px[0], 255);
    SDL_DestroyRenderer(sr);
    SDL_FreeSurface(surface);
}

// A picture out of view is made behind the frame, which does not wait for it; once made it
// is taken, so it shows without a wait (and without a second paint) when it comes into view.
TEST(Painter, PicturesOutOfViewAreMadeBehindTheFrame) {
    sdl::Offscreen probe(1, 1);  // the image and font libraries
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    std::atomic<int> paints{0};
    auto sp = paintedSprite({2, 2}, [&, open](Canvas& c) {
        open.wait();  // held until the frames below were drawn
        ++paints;
        c.clear({1, 0, 0, 1});
    });
    DrawList list;
    list.halfHeight = 5;
    list.halfWidth = 10;
    DrawItem d;
    d.sprite = sp;
    d.local = sp->bounds();
    d.world = Affine::trs({30, 0}, 0, {1, 1});  // right of the view
    d.color = Color::white();
    list.items.push_back(d);

    auto painter = std::make_shared<Painter>(1);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sr = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sr, nullptr);
    {
        sdl::Renderer::paintAhead(*painter, list, 200, 100);  // the first frame shows nothing of it
        sdl::Renderer r(sr, painter);
        r.draw(list);
        r.draw(list);  // neither frame waits for the held picture
        EXPECT_EQ(r.stats().pictures, 0);
        gate.set_value();
        for (int frame = 0; frame < 100000 && r.stats().pictures == 0; ++frame) {
            r.draw(list);
            EXPECT_EQ(r.stats().pictures, 0) << "a frame does not carry what it does not show";
            r.makeBehind(1.0);
            std::this_thread::yield();
        }
        EXPECT_EQ(r.stats().pictures, 1) << "taken once made, after the frame";
        list.items.push_back(d);  // drawn twice: made once
        r.draw(list);
        EXPECT_FALSE(r.makeBehind(1.0)) << "nothing left to make";
        list.items.pop_back();
        list.items[0].world = Affine::trs({}, 0, {1, 1});
        r.draw(list);
        EXPECT_EQ(r.stats().pictures, 1);
        SDL_RenderFlush(sr);
    }
    painter.reset();
    EXPECT_EQ(paints.load(), 1);
    const auto* px = static_cast<const std::uint8_t*>(surface->pixels) + 50 * surface->pitch + 100 * 4;
    EXPECT_EQ(px[0], 255);
    SDL_DestroyRenderer(sr);
    SDL_FreeSurface(surface);
}
