// SVG pictures: read from a file within a size limit, checked before SDL_image's reader
// sees them (it leaks or reads past its input on some malformed files), and rasterised.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>

namespace eng::sdl {

// The largest SVG file that is rasterised (the art set's are under 10 KB); a larger one
// would hold up the frame that first draws it, so it is refused with a line on stderr.
inline constexpr std::size_t kMaxSvgBytes = 64 * 1024;

// Whether a file name ends in ".svg", in any case.
bool endsWithSvg(const std::string& path);

// The SVG file's text, or false when it cannot be read or is larger than an SVG may be
// (said once a file). Safe on any thread.
bool readSvg(const std::string& path, std::string& text);

// An SVG's text rasterised to fit inside w x h pixels (each side 1 to 2048), in its own
// proportions. Null when the text is not an SVG, is longer than kMaxSvgBytes or cannot be
// read.
SDL_Surface* rasteriseSvg(const std::string& text, int w, int h);

}  // namespace eng::sdl
