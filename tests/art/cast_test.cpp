// The cast's figures: each one paints inside its own box, and the games' names find ours.
// With SCHITALKA_CAST_SHEET=file.png the test also writes a contact sheet of the whole cast,
// large and at the size the games show them, for a look by eye.
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <string>

#include "art/cast/cast.h"
#include "art/draw.h"
#include "art/picture.h"
#include "platform/canvas.h"
#include "platform/sdl/renderer.h"

using namespace eng;

namespace {

const art::cast::Figure* figure(const std::string& name) {
    for (const art::cast::Figure& f : art::cast::figures())
        if (name == f.name) return &f;
    return nullptr;
}

void writeSheet(const char* file) {
    const auto& all = art::cast::figures();
    const int cols = 8, cell = 150, small = 56;
    const int rows = int((all.size() + cols - 1) / cols);
    const int w = cols * cell, h = rows * (cell + small + 10);
    Canvas c(w, h, {0, 0, float(w), float(h)});  // one unit a pixel, y up
    c.clear(Color::hex(0x9fdc7a));
    for (size_t i = 0; i < all.size(); ++i) {
        const art::cast::Figure& f = all[i];
        float x = float(int(i) % cols) * cell + cell / 2.f;
        float top = float(h) - float(int(i) / cols) * float(cell + small + 10);
        float big = cell * 0.82f / std::max(1.f, f.aspect);
        f.paint(c, {x, top - cell / 2.f}, {big * f.aspect, big});
        float s = small * 0.9f / std::max(1.f, f.aspect);
        f.paint(c, {x, top - cell - small / 2.f}, {s * f.aspect, s});
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(c.rgba().data()), w, h, 32,
                                                              w * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    sdl::initLibraries();
    EXPECT_EQ(IMG_SavePNG(surface, file), 0) << file;
    SDL_FreeSurface(surface);
}

}  // namespace

TEST(Cast, EveryFigurePaintsWithinItsBoxAndIsFoundByName) {
    for (const art::cast::Figure& f : art::cast::figures()) {
        const int hPx = 80, wPx = int(80 * f.aspect);
        Canvas c(wPx, hPx, {-f.aspect / 2, -0.5f, f.aspect, 1});
        f.paint(c, {0, 0}, {f.aspect, 1});
        int inked = 0, onEdge = 0;
        for (int y = 0; y < hPx; ++y)
            for (int x = 0; x < wPx; ++x) {
                float a = c.pixel(x, y).a;
                inked += a > 0.5f;
                // The feet stand on the bottom edge; no other edge may be reached.
                if ((x == 0 || y == 0 || x == wPx - 1) && a > 0.5f) ++onEdge;
            }
        EXPECT_GT(inked, hPx * wPx / 5) << f.name << " paints next to nothing";
        EXPECT_EQ(onEdge, 0) << f.name << " is cut off by its box";
        EXPECT_TRUE(art::isPainted(f.name)) << f.name;
    }
    if (const char* sheet = std::getenv("SCHITALKA_CAST_SHEET")) writeSheet(sheet);
}

TEST(Cast, TheAnimalsChildrenPlayWithAreOurs) {
    // Every animal a game shows to count, drag or feed (the bus, the pens, feeding, counting).
    for (const char* name : {"bear", "frog", "hare", "rabbit", "fox", "goat", "pig", "cow", "horse", "sheep", "duck",
                             "dog", "cat", "mouse", "squirrel", "hedgehog", "owl", "hen", "chick", "raccoon", "monkey",
                             "bee", "fish", "tropical_fish", "dog_body", "cat_body", "cow_body", "mouse_body",
                             "monkey_body"})
        EXPECT_NE(figure(name), nullptr) << name << " is not one of the cast";
}
