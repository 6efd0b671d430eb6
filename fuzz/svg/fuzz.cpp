// The pictures of the art set (assets/art/icons.tsv becomes one SVG file a picture): the
// proportions read from the file's start and the rasterised picture. Any bytes give a
// picture inside the asked box or nothing.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/assets.h"
#include "platform/sdl/renderer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::Vec2 a = eng::Assets::svgAspect(text);
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || a.x <= 0 || a.y <= 0) std::abort();

    // Whatever width and height the file claims, the picture fits the asked box.
    for (auto [w, h] : {std::pair{24, 24}, std::pair{40, 8}, std::pair{3, 30}}) {
        SDL_Surface* s = eng::sdl::rasteriseSvg(text, w, h);
        if (!s) continue;
        if (s->w < 1 || s->h < 1 || s->w > w + 1 || s->h > h + 1) std::abort();
        SDL_FreeSurface(s);
    }
    if (eng::sdl::rasteriseSvg(text, 0, 10) || eng::sdl::rasteriseSvg(text, 10, 0)) std::abort();
    return 0;
}
