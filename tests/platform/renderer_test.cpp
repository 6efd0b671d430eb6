/*
 * Draws lists of items into small off-screen pictures and compares the pixels read back with
 * colours and areas worked out by hand. Counters kept by the renderer show what pixels cannot: how
 * often a picture or text was made, and how many failed. SVG reading, texture sizes and work done
 * ahead of drawing are also tried directly, without a full draw. The last part runs a whole engine
 * with scripted input, where a component in the scene counts the events that reach it and the test
 * compares the counts with the script.
 */
#include "platform/sdl/renderer.h"

#include <gtest/gtest.h>

#include <SDL_image.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/sdl/app_runner.h"
#include "platform/sdl/painter.h"
#include "tests/support.h"

using namespace eng;

namespace {

const Color kBlue{0, 0, 1, 1};

// All four channels must be closer than the tolerance. The default 0.06 is about 15 steps of a 0
// to 255 channel, which leaves room for blending and rounding.
bool near(Color a, Color b, float tol = 0.06f) {
    return std::fabs(a.r - b.r) < tol && std::fabs(a.g - b.g) < tol && std::fabs(a.b - b.b) < tol &&
           std::fabs(a.a - b.a) < tol;
}

// A 200x100 picture of the world from (-10,-5) to (10,5): 10 pixels a unit, y up.
struct RendererTest : ::testing::Test {
    sdl::Offscreen off{200, 100};
    DrawList list;

    // Ten units high on 100 pixels and twenty wide on 200 give the 10 pixels a unit that at() and
    // the expected areas rely on.
    void SetUp() override {
        ASSERT_TRUE(off.ok());
        list.background = kBlue;
        list.halfHeight = 5;
        list.halfWidth = 10;
    }
    // World (3, 2) gives pixel (130, 30). The camera is not taken into account, so once a test
    // moves it the arguments are offsets from the camera's centre.
    Color at(float wx, float wy) {  // the pixel showing a world point
        return off.pixel(int(100 + wx * 10), int(50 - wy * 10));
    }
    static SpritePtr painted(Vec2 size, std::function<void(Canvas&)> paint) {
        auto s = std::make_shared<Sprite>();
        s->name = "test";
        s->size = size;
        s->paint = std::move(paint);
        return s;
    }
    static SpritePtr solid(Vec2 size, Color c) {
        return painted(size, [c](Canvas& cv) { cv.clear(c); });
    }
    // Adds the sprite to the list and returns the stored item, not the local copy, so a caller can
    // set flip, tint or mask on it. Use the reference before the next item is added, since adding
    // may move the items. The sprite must not be null, as its bounds are read here.
    DrawItem& sprite(SpritePtr s, Affine world = {}) {
        DrawItem d;
        d.kind = DrawItem::SpriteQuad;
        d.world = world;
        d.sprite = s;
        d.local = s->bounds();
        d.color = Color::white();
        list.items.push_back(d);
        return list.items.back();
    }
    // Counts in the fixture's own picture only. Tests that draw to another Offscreen have to loop
    // over that one themselves.
    int countNot(Color bg) {
        int n = 0;
        for (int y = 0; y < off.height(); ++y)
            for (int x = 0; x < off.width(); ++x)
                if (!near(off.pixel(x, y), bg)) ++n;
        return n;
    }
};

}  // namespace

TEST_F(RendererTest, PaintedSpriteInTheCentre) {
    sprite(solid({2, 2}, {1, 0, 0, 1}));
    off.draw(list);
    EXPECT_TRUE(near(off.pixel(100, 50), {1, 0, 0, 1}));
    // The square covers columns 90 to 110 and rows 40 to 60, so this point is just inside its
    // upper left corner, while the blue points below lie 5 pixels outside an edge.
    EXPECT_TRUE(near(off.pixel(91, 41), {1, 0, 0, 1}));
    EXPECT_TRUE(near(off.pixel(5, 5), kBlue));
    EXPECT_TRUE(near(off.pixel(85, 50), kBlue));
    EXPECT_TRUE(near(off.pixel(100, 65), kBlue));
    int red = countNot(kBlue);
    // The allowance of 50 is less than the 76 pixels along the square's edge, so a square a whole
    // pixel too large or too small on each side would fail.
    EXPECT_NEAR(red, 400, 50);  // 20 x 20 pixels
}

TEST_F(RendererTest, CameraTransformTintAndFlip) {
    // Left half red, right half green; turned 90 degrees the left half ends up at the bottom.
    auto halves = painted({4, 2}, [](Canvas& c) {
        c.rect({-2, -1, 2, 2}, {1, 0, 0, 1});
        c.rect({0, -1, 2, 2}, {0, 1, 0, 1});
    });
    // Camera and sprite move by the same 5 units, so the sprite must appear in the middle. A
    // renderer that ignored the camera would show it 50 pixels to the right.
    list.cameraCenter = {5, 0};
    sprite(halves, Affine::trs({5, 0}, 0, {1, 1}));
    off.draw(list);
    EXPECT_TRUE(near(at(-1, 0), {1, 0, 0, 1}));
    EXPECT_TRUE(near(at(1, 0), {0, 1, 0, 1}));

    list.items.clear();
    // The camera goes back to the origin so that at() takes true world points again for the three
    // sprites below.
    list.cameraCenter = {0, 0};
    sprite(halves).flipX = true;
    sprite(halves, Affine::trs({-6, 0}, 90, {1, 1}));
    // White times this tint is half-transparent red. Over the blue background that gives half red
    // and half blue, the (0.5, 0, 0.5) expected below.
    sprite(solid({2, 2}, {1, 1, 1, 1}), Affine::trs({6, 0}, 0, {1, 1})).color = {1, 0, 0, 0.5f};
    off.draw(list);
    EXPECT_TRUE(near(at(-1, 0), {0, 1, 0, 1}));
    EXPECT_TRUE(near(at(1, 0), {1, 0, 0, 1}));
    EXPECT_TRUE(near(at(-6, -1), {1, 0, 0, 1}));
    EXPECT_TRUE(near(at(-6, 1), {0, 1, 0, 1}));
    EXPECT_TRUE(near(at(6, 0), {0.5f, 0, 0.5f, 1}));
}

TEST_F(RendererTest, PicturesAreMadeAtTheSizeTheyAreShown) {
    // Counts calls of the paint function, so a texture used again leaves it unchanged.
    int paints = 0;
    auto s = painted({2, 2}, [&](Canvas& c) {  // 20 pixels at scale 1
        ++paints;
        c.clear({1, 0, 0, 1});
    });
    sprite(s);
    struct Step { float scale; int paints; };
    // Once at its size; drawn smaller down to a half, or a little larger, it takes the same
    // texture; much larger or smaller, one of its own.
    for (Step step : {Step{1, 1}, Step{1, 1}, Step{0.6f, 1}, Step{1.01f, 1}, Step{4, 2}, Step{0.2f, 3}, Step{1, 3}}) {
        SCOPED_TRACE(step.scale);
        list.items[0].world = Affine::trs({}, 0, {step.scale, step.scale});
        off.draw(list);
        EXPECT_EQ(paints, step.paints);
    }
    EXPECT_EQ(off.renderer()->stats().pictures, 3);
    EXPECT_NEAR(countNot(kBlue), 400, 50);  // the last, at scale 1: 20 x 20 pixels

    using TS = sdl::TextureSize;
    struct Case { Vec2 natural, drawn; TS size; };
    // New sizes go in quarter octaves from the natural one. For 150 from 100, the step 100 x 2^0.5
    // = 141 is too small, so the next, 100 x 2^0.75 = 168, is taken; for 20 it is 100 x 2^-2.25 =
    // 21. In the stretched case 72 has to grow 60 times across, where 64 x 72 = 4608 is held to
    // 4096, and 14 times down, where 16 x 72 = 1152.
    for (const Case& c : {Case{{187, 126}, {187, 126}, TS{187, 126}},      // exactly, not rounded up
                          Case{{1872, 1260}, {1872, 1260}, TS{1872, 1260}},
                          Case{{100, 100}, {60, 60}, TS{100, 100}},         // shown smaller
                          Case{{100, 100}, {150, 150}, TS{168, 168}},       // a quarter octave up
                          Case{{100, 100}, {20, 20}, TS{21, 21}},           // far smaller
                          Case{{100, 100}, {1, 1}, TS{16, 16}},             // tiny: one small texture
                          Case{{100, 100}, {1e6f, 1e6f}, TS{4096, 4096}},   // at most the largest side
                          Case{{72, 72}, {4320, 1008}, TS{4096, 1152}}}) {  // stretched: each way
        TS got = sdl::Renderer::textureSize(c.natural, c.drawn);
        EXPECT_EQ(got, c.size) << c.natural.x << " drawn " << c.drawn.x << " x " << c.drawn.y << ": " << got.width
                               << " x " << got.height;
    }
}

TEST(SoftPictures, AreMadeAtMostAtTheSharpnessOfTheSoftScreen) {
    // A 2 x 1 unit picture at 216 pixels a unit: 432 x 216 pixels. Soft on a 2160-line screen
    // (either way up), it is made as on one of 1080 lines: half; on a 1080-line screen, whole.
    std::atomic<int> paints{0};
    // The count is atomic so that it stays right even when a painter calls paint on a thread other
    // than the test's.
    auto make = [&](bool soft) {
        auto s = std::make_shared<Sprite>();
        s->size = {2, 1};
        s->soft = soft;
        s->paint = [&paints](Canvas& c) {
            ++paints;
            c.clear({1, 0, 0, 1});
        };
        return SpritePtr(s);
    };
    struct Case { bool soft; int screenW, screenH, width, height; };
    for (Case c : {Case{true, 3840, 2160, 216, 108}, Case{false, 3840, 2160, 432, 216}, Case{true, 1920, 1080, 432, 216},
                   Case{true, 2160, 3840, 216, 108}}) {  // portrait: by the shorter side
        SCOPED_TRACE(std::to_string(c.screenW) + "x" + std::to_string(c.screenH) + (c.soft ? " soft" : ""));
        DrawList list;
        // For 2160 lines this is 5, so 10 units fill 2160 pixels: 216 a unit. Dividing both sides
        // by the same number keeps that scale on every screen in the table, and only the screen's
        // size can change the result.
        list.halfHeight = float(c.screenH) / 432.f;  // 216 pixels a unit
        list.halfWidth = float(c.screenW) / 432.f;
        DrawItem d;
        d.kind = DrawItem::SpriteQuad;
        d.sprite = make(c.soft);
        d.local = d.sprite->bounds();
        list.items.push_back(d);
        sdl::Painter painter(1);
        // Set to zero for each case, before any work is started, so the check below counts this
        // case's paints alone.
        paints = 0;
        sdl::Renderer::paintAhead(painter, list, c.screenW, c.screenH);
        sdl::Painter::Picture p = painter.take(d.sprite, c.width, c.height);  // the one started: no second paint
        // This is the check on the size paintAhead chose. Had it started another size, take()
        // would have needed a paint of its own and the count would be 2, though the width and
        // height below would still match.
        EXPECT_EQ(paints.load(), 1);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
    }
}

TEST_F(RendererTest, UnreadablePicturesDrawNothingAndAreNotRetried) {
    testing_support::TempDir temp;
    std::string bad = temp.file("bad_picture.svg");
    {
        std::FILE* f = std::fopen(bad.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("not a picture at all", f);
        std::fclose(f);
    }
    // A missing SVG, an SVG file holding plain text and a missing PNG, so both a file that cannot
    // be opened and one that cannot be understood are tried.
    for (const std::string& file : {std::string("/nonexistent/picture.svg"), bad, std::string("/nonexistent/p.png")}) {
        auto s = std::make_shared<Sprite>();
        s->size = {4, 4};
        s->file = file;
        sprite(s);
    }
    auto nothing = std::make_shared<Sprite>();  // neither a file nor a painter
    sprite(nothing);
    // The exception has to be caught inside the renderer. If it left draw(), the test would end
    // here and the other items would not be checked.
    sprite(painted({2, 2}, [](Canvas&) { throw std::runtime_error("bad painter"); }));
    off.draw(list);
    off.draw(list);
    EXPECT_EQ(countNot(kBlue), 0);
    // Three files, the empty sprite and the throwing painter make five. The list was drawn twice,
    // so trying again on the second draw would have given ten.
    EXPECT_EQ(off.renderer()->stats().failures, 5);
}

TEST_F(RendererTest, SvgFileIsRasterisedAtItsSize) {
    testing_support::TempDir temp;
    std::string file = temp.file("square.svg");
    {
        std::FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>"
                   "<rect x='0' y='0' width='10' height='10' fill='#00ff00'/></svg>", f);
        std::fclose(f);
    }
    auto s = std::make_shared<Sprite>();
    s->size = {4, 4};
    s->file = file;
    sprite(s);
    off.draw(list);
    EXPECT_TRUE(near(at(0, 0), {0, 1, 0, 1}));
    // The 10 x 10 viewBox is stretched over a 4 x 4 unit sprite whose edges lie at 2 units. 1.8 is
    // just inside the corner and 2.5 is outside.
    EXPECT_TRUE(near(at(1.8f, 1.8f), {0, 1, 0, 1}));
    EXPECT_TRUE(near(at(2.5f, 0), kBlue));
}

TEST(SvgPictures, FitTheAskedBoxAndTooLargeOnesAreRefused) {
    const std::string rect = "<rect width='5' height='5' fill='#00ff00'/></svg>";
    // The picture claims an ordinary size and is padded by a long comment. The closing mark and
    // the rectangle are added after the padding reaches the limit, so the text ends up longer than
    // kMaxSvgBytes.
    std::string huge = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><!--";
    huge.resize(sdl::kMaxSvgBytes, '-');
    huge += "-->" + rect;
    // A wanted size of 0 by 0 means the text must be refused. The text is a std::string rather
    // than a C string so that the case with a nul byte keeps what follows it.
    struct Case { const char* what; std::string text; int w, h; int wantW, wantH; };
    // A picture keeps its proportions and fills the box one way: 20 x 10 in a box of 64 is scaled
    // by 3.2 to 64 x 32. A side that would shrink below one pixel stays at 1, as with 1 x 100000,
    // and a request of 100000 is held to 2048.
    const Case cases[] = {
        {"its own proportions", "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>" + rect, 64, 64, 64, 32},
        {"claims to be tall", "<svg width='1' height='100000' viewBox='0 0 10 10'>" + rect, 64, 64, 1, 64},
        {"claims to be wide", "<svg width='100000' height='1'>" + rect, 2048, 2048, 2048, 1},
        {"only a viewBox", "<svg viewBox='0,0 20 10'>" + rect, 64, 64, 64, 32},
        {"pixels named", "<svg width='20px' height='10px'>" + rect, 64, 64, 64, 32},
        {"claims no size", "<svg width='0' height='0'>" + rect, 48, 48, 0, 0},
        {"says nothing of its size", "<svg>" + rect, 48, 48, 0, 0},
        {"a negative width", "<svg width='-5' height='10' viewBox='0 0 10 10'>" + rect, 48, 48, 0, 0},
        {"a width taken back", "<svg width='10' height='10' width='0'>" + rect, 48, 48, 0, 0},
        {"millimetres", "<svg width='10mm' height='10mm'>" + rect, 48, 48, 0, 0},
        {"an svg inside", "<svg width='10' height='10'><svg width='0' height='0'/>" + rect, 48, 48, 0, 0},
        {"cut in its first tag", "<svg width='10' height='10'", 48, 48, 0, 0},
        {"another element's name", "<svg\"x width='10' height='10'>" + rect, 48, 48, 0, 0},
        {"a name that eats the width", "<svg a\"b width='10' height='10' viewBox='0 0 10 10'>" + rect, 48, 48, 48, 48},
        {"... when nothing stands in for it", "<svg a\"b width='10' height='10'>" + rect, 48, 48, 0, 0},
        {"a viewBox that is no numbers", "<svg viewBox='L 0 10 10'>" + rect, 48, 48, 0, 0},
        {"inside an unclosed tag", "<?xml version='1.0\n<svg width='10' height='10'>" + rect, 48, 48, 0, 0},
        {"after a comment", "<!-- a picture --><svg width='10' height='10'>" + rect, 48, 48, 48, 48},
        {"inside a comment", "<!-- <svg width='10' height='10'> -->" + rect, 48, 48, 0, 0},
        {"a bad viewBox before a good one", "<svg viewBox='8' viewBox='0 0 10 10'>" + rect, 48, 48, 0, 0},
        {"a nul byte first", std::string("\0<svg width='10' height='10'>", 30) + rect, 48, 48, 0, 0},
        {"asks past the largest texture", "<svg width='10' height='10'>" + rect, 100000, 100000, 2048, 2048},
        {"no box", "<svg width='10' height='10'>" + rect, 0, 64, 0, 0},
        {"not an SVG", "<html>" + rect, 64, 64, 0, 0},
        {"over the size limit", huge, 64, 64, 0, 0},
        // The reader reads past a gradient of one stop; none or two are fine.
        {"a gradient of two stops", "<svg width='10' height='10'><linearGradient id='g'><stop offset='0' stop-color='#f00'/>"
                                    "<stop offset='1' stop-color='#00f'/></linearGradient><rect width='5' height='5' fill='url(#g)'/></svg>",
         48, 48, 48, 48},
        {"a gradient of one stop", "<svg width='10' height='10'><linearGradient id='g'><stop offset='0' stop-color='#f00'/>"
                                   "</linearGradient><rect width='5' height='5' fill='url(#g)'/></svg>",
         48, 48, 0, 0},
        {"a stop after a closed gradient", "<svg width='10' height='10'><radialGradient id='g'/><stop offset='1'/>"
                                           "<linearGradient id='l'><stop/><stop/></linearGradient>" + rect,
         48, 48, 0, 0},
        {"a gradient with no stops", "<svg width='10' height='10'><linearGradient id='g'/><rect width='5' height='5' fill='url(#g)'/></svg>",
         48, 48, 48, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* s = sdl::rasteriseSvg(c.text, c.w, c.h);
        // A null surface counts as 0 by 0, so refused and accepted texts go through the same two
        // checks.
        EXPECT_EQ(s ? s->w : 0, c.wantW);
        EXPECT_EQ(s ? s->h : 0, c.wantH);
        // The surface belongs to the caller, and leaving it unfreed would show up as a leak of the
        // test itself.
        if (s) SDL_FreeSurface(s);
    }
}

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
TEST(SvgPictures, ALeakInTheSvgReaderIsNotHidden) {
    // Text that is no SVG leaks inside SDL_image's reader (the reason rasteriseSvg never
    // hands it over); under the suppressions the tests run with, the leak is still seen.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child is expected to leak, and its report would otherwise appear among the output of
        // a passing test.
        std::freopen("/dev/null", "w", stderr);
        std::string text = "not a picture";
        // The stream reads straight from the string without copying it, so the string has to
        // outlive the stream.
        SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 32, 32);
        // Loading does not close the stream. With the stream closed and any surface freed here,
        // whatever is still lost was lost inside the reader.
        SDL_RWclose(rw);
        if (s) SDL_FreeSurface(s);
        // _exit leaves at once, without running the exit handlers inherited from the parent test
        // process. The leak check is therefore called by hand, and its answer travels back as the
        // exit code: 1 when a leak was seen.
        _exit(__lsan_do_recoverable_leak_check() ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // The exit code means something only if the child ended normally, so a crash is ruled out
    // first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "the leak was suppressed";
}
#endif

TEST_F(RendererTest, AnSvgFileOverTheLimitIsRefusedByName) {
    std::string file = (std::filesystem::temp_directory_path() / "schitalka_huge_picture.svg").string();
    {
        std::FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::string text = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>";
        while (text.size() < 1000000) text += "<rect x='1' y='1' width='8' height='8' fill='#00ff00'/>";
        std::fputs((text + "</svg>").c_str(), f);
        std::fclose(f);
    }
    // Capturing starts before the first draw, since the message is expected once only and could
    // not be caught later.
    testing::internal::CaptureStderr();
    for (int i = 0; i < 2; ++i) {  // two sprites of one file: said once
        auto s = std::make_shared<Sprite>();
        s->size = {4, 4};
        s->file = file;
        sprite(s);
    }
    off.draw(list);
    off.draw(list);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countNot(kBlue), 0);
    // Failures count per sprite and the message per file: two sprites drawn twice give two
    // failures and a single line of text.
    EXPECT_EQ(off.renderer()->stats().failures, 2);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(file), std::string::npos) << err;
    EXPECT_NE(err.find(std::to_string(sdl::kMaxSvgBytes)), std::string::npos) << err;
    std::filesystem::remove(file);
}

TEST_F(RendererTest, LargePicturesPastTheScreenAreDrawnWhole) {
    // Big textures on triangles reaching far past the screen, upright, turned and masked:
    // every pixel is covered, with no seam between the pieces.
    sdl::Offscreen big(640, 360);
    ASSERT_TRUE(big.ok());
    // The shorter half side is 20 units, while the farthest corner of the 20 x 10 unit view is
    // about 12 from the sprite's centre at (1, 0.5). The picture therefore covers the view at
    // whatever angle it is turned, and any other colour is a hole.
    auto green = solid({60, 40}, {0, 1, 0, 1});
    struct Case { float degrees; bool masked; };
    for (Case c : {Case{0, false}, Case{30, false}, Case{90, false}, Case{-45, true}}) {
        list.items.clear();
        list.masks.clear();
        DrawItem& d = sprite(green, Affine::trs({1, 0.5f}, c.degrees, {1, 1}));
        if (c.masked) {
            d.mask = MaskInteraction::VisibleInsideMask;
            // The mask reaches 30 units each way, far beyond the view, so clipping to it must take
            // nothing away.
            list.masks.push_back({{{-30, -30}, {30, -30}, {30, 30}, {-30, 30}}});
        }
        big.draw(list);
        int holes = 0;
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x)
                if (!near(big.pixel(x, y), {0, 1, 0, 1})) ++holes;
        EXPECT_EQ(holes, 0) << c.degrees << (c.masked ? " masked" : "");
    }
    // A picture drawn as one rectangle would need only two triangles.
    EXPECT_GE(big.renderer()->stats().triangles, 8);  // the last picture went in pieces
}

TEST_F(RendererTest, PicturesWithAPivotOutsideThemAreDrawn) {
    // A piece of a larger picture (pivot outside its rectangle, as background tiles have):
    // texture coordinates that round a hair past 1 once made SDL drop the whole piece.
    sdl::Offscreen wide(1680, 720);
    ASSERT_TRUE(wide.ok());
    // 720 lines over 10 units give 72 pixels a unit, and 840 / 72 = 11.6667 units from the centre
    // to the side.
    list.halfWidth = 11.6667f;
    for (float x0 : {5.f, 6.f, 7.f, 7.06f, 8.f})
        for (float w : {4.6f, 4.8f}) {
            list.items.clear();
            auto s = std::make_shared<Sprite>();
            s->name = "piece";
            s->size = {w, 5.1f};
            // The pivot is a fraction of the sprite's size, so a negative one puts the left edge
            // x0 units to the right of the origin: for x0 = 5 and w = 4.6 it is -1.087. The
            // various offsets and widths make the texture coordinates round differently.
            s->pivot = {-x0 / w, 0.5f};
            s->paint = [](Canvas& c) { c.clear({1, 0, 0, 1}); };
            sprite(s);
            wide.draw(list);
            // Looks 0.3 units inside the piece's left edge. For x0 = 5 that is column 840 + 5.3 x
            // 72, or 1221.
            EXPECT_TRUE(near(wide.pixel(int(840 + (x0 + 0.3f) * 72), 360), {1, 0, 0, 1})) << x0 << " " << w;
        }
}

TEST_F(RendererTest, MaskClipsItemsThatAskForIt) {
    // The sprite fills the whole view, so whatever is not blue shows exactly the area the masks
    // let through.
    auto big = solid({20, 10}, {1, 0, 0, 1});
    sprite(big).mask = MaskInteraction::VisibleInsideMask;
    off.draw(list);
    EXPECT_EQ(countNot(kBlue), 0);  // no mask: nothing is inside one

    list.masks.push_back({{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}});
    list.masks.push_back({{{6, -1}, {6, 1}, {4, 1}, {4, -1}}});  // either winding
    off.draw(list);
    EXPECT_TRUE(near(at(0, 0), {1, 0, 0, 1}));
    EXPECT_TRUE(near(at(5, 0), {1, 0, 0, 1}));
    EXPECT_TRUE(near(at(0, 2), kBlue));
    EXPECT_TRUE(near(at(-3, 0), kBlue));
    // Each mask is 2 x 2 units, or 400 pixels, and they do not overlap. The item shows inside
    // either of them; if it had to lie in both, nothing would be left.
    EXPECT_NEAR(countNot(kBlue), 800, 80);

    // Items that do not ask are not clipped.
    list.items[0].mask = MaskInteraction::None;
    off.draw(list);
    // The masks are still in the list, yet the item now fills all 20000 pixels.
    EXPECT_EQ(countNot(kBlue), 200 * 100);
}

TEST_F(RendererTest, FilledImages) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        // The points checked keep well away from the fill's edges, so a blended edge pixel cannot
        // decide a case.
        std::vector<Vec2> filled, empty;  // world points
    };
    // For the radial fill, origins 0, 1, 2 and 3 start at the bottom, right, top and left. From
    // the right, clockwise by a half passes the bottom and ends at the left, filling the lower
    // half. Horizontal fills start at the left for 0 and the right for 1, vertical ones at the
    // bottom for 0 and the top for 1. A vertical quarter of a box from -4 to 4 ends at -2, so -3.5
    // is filled and -1 is not.
    const Case cases[] = {
        // Radial from the bottom, a quarter: clockwise fills the lower left.
        {FillMethod::Radial360, 0, true, 0.25f, {{-2, -2}}, {{2, -2}, {2, 2}, {-2, 2}}},
        {FillMethod::Radial360, 0, false, 0.25f, {{2, -2}}, {{-2, -2}, {2, 2}, {-2, 2}}},
        {FillMethod::Radial360, 2, true, 0.25f, {{2, 2}}, {{-2, -2}, {2, -2}, {-2, 2}}},
        {FillMethod::Radial360, 1, true, 0.5f, {{-2, -2}, {2, -2}}, {{-2, 2}, {2, 2}}},
        {FillMethod::Radial360, 3, false, 0.75f, {{-2, -2}, {2, -2}, {2, 2}}, {{-2, 2}}},
        {FillMethod::Radial360, 0, true, 1.f, {{-3.5f, -3.5f}, {3.5f, 3.5f}, {0, 0}}, {{4.5f, 0}}},
        {FillMethod::Horizontal, 0, true, 0.5f, {{-2, 3}}, {{2, 3}}},
        {FillMethod::Horizontal, 1, true, 0.5f, {{2, 3}}, {{-2, 3}}},
        {FillMethod::Vertical, 0, true, 0.25f, {{0, -3.5f}}, {{0, -1}}},
        {FillMethod::Vertical, 1, true, 0.5f, {{0, 2}}, {{0, -2}}},
    };
    const Color green{0, 1, 0, 1};
    for (const Case& c : cases) {
        // Each case runs with a plain colour and with a green sprite tinted white. Both must give
        // the same shape in the same green.
        for (bool withSprite : {false, true}) {
            list.items.clear();
            DrawItem d;
            d.kind = DrawItem::Filled;
            d.local = {-4, -4, 8, 8};
            d.color = withSprite ? Color::white() : green;
            if (withSprite) d.sprite = solid({8, 8}, green);
            d.fillMethod = c.method;
            d.fillOrigin = c.origin;
            d.fillClockwise = c.clockwise;
            d.fillAmount = c.amount;
            list.items.push_back(d);
            off.draw(list);
            SCOPED_TRACE("method " + std::to_string(int(c.method)) + " origin " + std::to_string(c.origin) +
                         " amount " + std::to_string(c.amount) + (withSprite ? " sprite" : " plain"));
            for (Vec2 p : c.filled) EXPECT_TRUE(near(at(p.x, p.y), green)) << p.x << "," << p.y;
            for (Vec2 p : c.empty) EXPECT_TRUE(near(at(p.x, p.y), kBlue)) << p.x << "," << p.y;
        }
    }
    // A radial quarter is a quarter of the square.
    list.items[0].fillMethod = FillMethod::Radial360;
    // This reuses the item left by the last case. The box is 80 x 80 pixels, so 1600 should be
    // covered, and as the box is square the area is the same from whichever side the fill starts.
    list.items[0].fillAmount = 0.25f;
    off.draw(list);
    EXPECT_NEAR(countNot(kBlue), 80 * 80 / 4, 120);
}

TEST_F(RendererTest, ColorQuad) {
    DrawItem d;
    d.kind = DrawItem::ColorQuad;
    d.local = {-1, -1, 2, 2};
    // The move by 3 puts the quad between x = 2 and x = 4, so the origin must stay blue.
    d.world = Affine::trs({3, 0}, 0, {1, 1});
    d.color = {1, 1, 0, 1};
    list.items.push_back(d);
    off.draw(list);
    EXPECT_TRUE(near(at(3, 0), {1, 1, 0, 1}));
    EXPECT_TRUE(near(at(0, 0), kBlue));
}

TEST_F(RendererTest, TextDrawsAlignedAndOutlined) {
    off.renderer()->setFontPath(sdl::kFallbackFont);
    // Draws one text alone, replacing the one before, so that its extent can be measured. A font
    // size of 2 units is 20 pixels here.
    auto text = [&](TextAlign align, float outline) {
        list.items.clear();
        DrawItem d;
        d.kind = DrawItem::Text;
        d.text = "Семь 7";
        d.fontSize = 2;
        d.color = Color::white();
        d.align = align;
        d.outlineWidth = outline;
        d.outlineColor = {0, 0, 0, 1};
        list.items.push_back(d);
        off.draw(list);
    };
    // Finds the box around every pixel that is not background. When nothing was drawn, lo stays at
    // 1000 and hi at -1, which fails at least one check in each group below.
    auto columns = [&](int& lo, int& hi, int& rowsLo, int& rowsHi) {
        lo = 1000, hi = -1, rowsLo = 1000, rowsHi = -1;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                if (!near(off.pixel(x, y), kBlue)) {
                    lo = std::min(lo, x); hi = std::max(hi, x);
                    rowsLo = std::min(rowsLo, y); rowsHi = std::max(rowsHi, y);
                }
    };
    int lo, hi, top, bottom;
    text(TextAlign::Center, 0);
    EXPECT_GT(countNot(kBlue), 100);
    columns(lo, hi, top, bottom);
    EXPECT_NEAR((lo + hi) / 2.f, 100, 4);
    EXPECT_GE(top, 50 - 12);      // within one line (20 px) about the origin
    EXPECT_LE(bottom, 50 + 12);
    EXPECT_GT(bottom - top, 8);

    text(TextAlign::Left, 0);
    columns(lo, hi, top, bottom);
    // Left-aligned text starts at the origin, column 100; one column of slack allows for a
    // smoothed edge. The right-aligned check below mirrors this.
    EXPECT_GE(lo, 99);
    EXPECT_GT(hi, 130);
    text(TextAlign::Right, 0);
    columns(lo, hi, top, bottom);
    EXPECT_LE(hi, 101);
    EXPECT_LT(lo, 70);

    text(TextAlign::Center, 0.2f);
    // The fill is white and the background blue, so black pixels can come only from the outline.
    int black = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (near(off.pixel(x, y), {0, 0, 0, 1}, 0.1f)) ++black;
    EXPECT_GT(black, 40);
    EXPECT_EQ(off.renderer()->stats().texts, 2);  // the fill and the outline, whatever the alignment
}

// Texts made ahead on another thread, with a font of their own, show exactly as texts the
// renderer makes, and are not made again.
TEST_F(RendererTest, TextsMadeAheadLookTheSameAndAreNotMadeAgain) {
    auto text = [&](const char* s, TextAlign align, float outline, Affine world) {
        DrawItem d;
        d.kind = DrawItem::Text;
        d.text = s;
        d.fontSize = 1.5f;
        d.color = {1, 0.8f, 0.2f, 1};
        d.align = align;
        d.outlineWidth = outline;
        d.outlineColor = {0, 0, 0, 1};
        d.world = world;
        list.items.push_back(d);
    };
    text("Семь 7", TextAlign::Center, 0.15f, Affine::trs({0, 2}, 0, {1, 1}));
    text("два\nthree", TextAlign::Left, 0, Affine::trs({-9, -2}, 15, {1.3f, 1.3f}));
    text("10", TextAlign::Right, 0.1f, Affine::trs({9, -4}, 0, {0.7f, 0.7f}));

    off.renderer()->setFontPath(sdl::kFallbackFont);
    off.draw(list);
    std::vector<Color> made;
    for (int y = 0; y < off.height(); ++y)
        for (int x = 0; x < off.width(); ++x) made.push_back(off.pixel(x, y));
    const int texts = off.renderer()->stats().texts;
    // The two outlined texts need an outline and a fill each, and the one without an outline needs
    // a single texture even though it has two lines: 2 + 1 + 2.
    EXPECT_EQ(texts, 5);

    sdl::Offscreen again(200, 100);
    sdl::TextsAhead ahead;
    // Joining at once means the texts are complete before they are handed over. The list and the
    // holder are captured by reference and outlive the thread.
    std::thread([&] { ahead.make(list, 200, 100, sdl::kFallbackFont); }).join();
    EXPECT_EQ(ahead.size(), 5u);
    again.renderer()->setFontPath(sdl::kFallbackFont);
    // The texts are handed over before the draw, which would otherwise have to make its own.
    again.renderer()->takeTextsAhead(ahead);
    again.draw(list);
    EXPECT_EQ(again.renderer()->stats().texts, texts);
    EXPECT_EQ(again.renderer()->stats().textsAhead, texts) << "none made again";
    int differ = 0;
    for (int y = 0; y < again.height(); ++y)
        for (int x = 0; x < again.width(); ++x) {
            // The colours were saved row by row, so the pixel at (x, y) is at y x width + x.
            Color a = again.pixel(x, y), b = made[std::size_t(y * again.width() + x)];
            // The comparison is exact rather than through near(), because the two ways must give
            // the very same pixels.
            if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) ++differ;
        }
    EXPECT_EQ(differ, 0);
}

TEST(RenderToPng, WritesTheEnginePicture) {
    testing_support::TempDir temp;
    std::string dir = temp.str();
    EngineOptions o;
    o.settingsDir = dir;
    Engine e(o);
    e.setScreenSize(64, 32);
    e.registerScene("one", [](Scene& s) {
        auto* cam = s.CreateObject("Main Camera")->AddComponent<Camera>();
        cam->backgroundColor = {0, 0, 1, 1};
        auto* r = s.CreateObject("Dot")->AddComponent<SpriteRenderer>();
        r->sprite = engine().assets().drawn("dot", {4, 4}, [](Canvas& c) { c.circle({0, 0}, 2, {1, 0, 0, 1}); });
    });
    e.startWith("one");
    e.step();
    std::string png = dir + "/shot.png";
    ASSERT_TRUE(sdl::renderToPng(e, 64, 32, png));
    SDL_Surface* s = IMG_Load(png.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 64);
    EXPECT_EQ(s->h, 32);
    // This format puts the bytes in the order red, green, blue, alpha on every machine, so the
    // channels can be read by index whatever format the PNG was loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    auto* px = static_cast<std::uint8_t*>(rgba->pixels);
    // Row 16, column 32, the middle of the 64 x 32 picture. Rows are stepped by the pitch, since a
    // surface may pad its rows beyond width x 4 bytes.
    const std::uint8_t* centre = px + 16 * rgba->pitch + 32 * 4;
    EXPECT_GT(centre[0], 200);
    EXPECT_LT(centre[2], 50);
    EXPECT_GT(px[2], 200);  // the corner shows the background
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
    EXPECT_FALSE(sdl::renderToPng(e, 0, 0, "/nonexistent/dir/shot.png"));
}

namespace {

// Counts what the pointer and keys do to it.
class Touchable : public Component {
public:
    Touchable() { answerPointer(kPointerDown | kPointerClick | kAllDrag); }
    int downs = 0, clicks = 0, begins = 0, drags = 0, ends = 0, backs = 0;
    // Stays at -1 until a click arrives, and then holds the time of the latest one.
    double clickTime = -1;
    Vec2 lastDrag;
    void OnPointerDown(const PointerEvent&) override { ++downs; }
    void OnPointerClick(const PointerEvent&) override { ++clicks; clickTime = Now(); }
    void OnBeginDrag(const PointerEvent&) override { ++begins; }
    void OnDrag(const PointerEvent& e) override {
        ++drags;
        // The pointer's position is turned back into world units through the event's own camera,
        // so tests can compare it directly with the points in their scripts.
        lastDrag = e.camera->ScreenToWorldPoint({e.position.x, e.position.y, 0}).xy();
    }
    void OnEndDrag(const PointerEvent&) override { ++ends; }
    void Update() override {
        if (engine().input().GetKeyDown(Key::Back)) ++backs;
    }
};

struct AppRunnerTest : ::testing::Test {
    testing_support::TempDir temp;  // each test its own folder, so parallel runs never share one
    // This is initialised from temp, so it must stay declared after it.
    std::string dir = temp.str();
    std::unique_ptr<Engine> e;
    // The scene owns the component. The pointer is set when the scene's function runs, and it must
    // not be used once the engine is gone.
    Touchable* box = nullptr;

    void SetUp() override {
        EngineOptions o;
        o.settingsDir = dir;
        e = std::make_unique<Engine>(o);
        e->setScreenSize(320, 180);
        e->registerScene("one", [this](Scene& s) {
            auto* cam = s.CreateObject("Main Camera")->AddComponent<Camera>();
            // With the view centred on (2, 1), scripted world points reach the box only if they
            // are converted through the camera. Taking the origin as the centre of the screen
            // would be off by more than the box's half unit.
            cam->transform().setPosition({2, 1, -10});  // the camera is off the origin
            Object* o = s.CreateObject("Box");
            o->transform().setPosition({3, 2, 0});
            o->AddComponent<BoxCollider2D>()->size = {1, 1};
            box = o->AddComponent<Touchable>();
        });
        e->startWith("one");
    }
    void TearDown() override { e.reset(); }
};

}  // namespace

TEST_F(AppRunnerTest, ScriptedInputHitsWorldPoints) {
    sdl::RunConfig c;
    c.headless = true;
    c.seconds = 2;
    c.inputs = {{sdl::ScriptedInput::Tap, {3, 2}, {3, 2}, 0.5},
                {sdl::ScriptedInput::Tap, {-3, -2}, {-3, -2}, 0.7},  // misses
                {sdl::ScriptedInput::Drag, {3, 2}, {4.5f, 1}, 1.0},
                {sdl::ScriptedInput::Back, {}, {}, 1.5}};
    EXPECT_EQ(sdl::run(*e, c), 0);
    EXPECT_NEAR(e->time(), 2.0, 0.02);
    // One down comes from the tap on the box and one from the start of the drag. The drag does not
    // count as a click, and the tap at (-3, -2) touches nothing.
    EXPECT_EQ(box->downs, 2);
    EXPECT_EQ(box->clicks, 1);
    EXPECT_NEAR(box->clickTime, 0.5, 0.04);
    EXPECT_EQ(box->begins, 1);
    EXPECT_GE(box->drags, 10);  // every frame for 0.3 s
    EXPECT_EQ(box->ends, 1);
    EXPECT_NEAR(box->lastDrag.x, 4.5f, 0.05f);
    EXPECT_NEAR(box->lastDrag.y, 1.f, 0.05f);
    EXPECT_EQ(box->backs, 1);
}

TEST_F(AppRunnerTest, APathDragPassesThroughEveryPointAtASteadyPace) {
    // The script is fed by hand here instead of through run(), so the test can stop halfway along
    // the path and look.
    sdl::ScriptedInput path{sdl::ScriptedInput::Path, {}, {}, 0.5};
    path.points = {{3, 2}, {4, 2}, {4, 1}};  // 2 units: 0.4 s
    sdl::InputScript script({path});
    auto runTo = [&](double t) {
        // The small margin keeps rounding in the summed frame times from adding one more frame.
        // Input is fed before each step so that the step can act on it.
        while (e->time() + 1e-6 < t) {
            script.feed(*e);
            e->step();
        }
    };
    // Two units in 0.4 s is 5 units a second. Starting at 0.5, the pointer covers the first unit
    // by 0.7 and should be at the corner (4, 2); it ends at 0.9, before the next stop at 1.0.
    runTo(0.71);  // 1 unit along: the corner
    EXPECT_EQ(box->downs, 1);
    EXPECT_NEAR(box->lastDrag.x, 4.f, 0.1f);
    EXPECT_NEAR(box->lastDrag.y, 2.f, 0.1f);
    EXPECT_FALSE(script.finished());
    runTo(1.0);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(box->ends, 1);
    EXPECT_NEAR(box->lastDrag.x, 4.f, 0.01f);
    EXPECT_NEAR(box->lastDrag.y, 1.f, 0.01f);
}

TEST_F(AppRunnerTest, ALongScriptDeliversEveryItemOnce) {
    // Given out of order, with a Back and a drag among the taps: each arrives once, on time.
    sdl::RunConfig c;
    c.headless = true;
    c.seconds = 11;
    // The taps are added latest first, at times from 9.95 down to 0, so the script has to be put
    // in order of time before it is played.
    for (int i = 199; i >= 0; --i) c.inputs.push_back({sdl::ScriptedInput::Tap, {3, 2}, {3, 2}, 0.05 * i});
    // The tap for i = 100 also falls at 5.0, so two items are due at the same moment and neither
    // may be lost.
    c.inputs.push_back({sdl::ScriptedInput::Back, {}, {}, 5.0});
    c.inputs.push_back({sdl::ScriptedInput::Drag, {3, 2}, {4.5f, 1}, 10.0});
    EXPECT_EQ(sdl::run(*e, c), 0);
    // The 200 taps and the start of the drag each press the box, but only the taps click.
    EXPECT_EQ(box->downs, 201);
    EXPECT_EQ(box->clicks, 200);
    EXPECT_NEAR(box->clickTime, 0.05 * 199, 0.04);
    EXPECT_EQ(box->backs, 1);
    EXPECT_EQ(box->begins, 1);
    EXPECT_EQ(box->ends, 1);
}

TEST_F(AppRunnerTest, ShotsAndSoundLog) {
    sdl::RunConfig c;
    c.headless = true;
    c.seconds = 0.5;
    // The first picture is due at 1.0, later than the 0.5 s asked for, and so sets how long the
    // run lasts. The times are not in order, and the last path cannot be written.
    c.shots = {{1.0, dir + "/late.png"}, {0.25, dir + "/early.png"}, {-1, dir + "/last.png"},
               {-1, "/nonexistent/dir/x.png"}};
    c.soundLog = dir + "/sound.log";
    EXPECT_EQ(sdl::run(*e, c), 1);  // one picture could not be written
    EXPECT_NEAR(e->time(), 1.0, 0.02);  // the run reaches the latest picture
    // A picture that fails changes the return value but must not stop the other pictures or the
    // sound log from being written.
    for (const char* f : {"/late.png", "/early.png", "/last.png", "/sound.log"})
        EXPECT_TRUE(std::filesystem::exists(dir + f)) << f;
    SDL_Surface* s = IMG_Load((dir + "/early.png").c_str());
    ASSERT_NE(s, nullptr);
    // The picture has the screen size given to the engine in SetUp.
    EXPECT_EQ(s->w, 320);
    EXPECT_EQ(s->h, 180);
    SDL_FreeSurface(s);

    sdl::RunConfig once;
    once.headless = true;
    // The engine carries on from the first run, so only the difference in time shows how long the
    // second one took.
    double before = e->time();
    EXPECT_EQ(sdl::run(*e, once), 0);  // no time given: one frame
    EXPECT_NEAR(e->time() - before, Engine::kFrameTime, 1e-6);
}
