#include "platform/sdl/svg.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

#include "platform/files.h"

namespace eng::sdl {

namespace {

constexpr int kMaxSvgSide = 2048;  // an SVG is rasterised at most this big a side

}  // namespace

bool endsWithSvg(const std::string& path) {
    if (path.size() < 4) return false;
    std::string tail = path.substr(path.size() - 4);
    for (char& ch : tail) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return tail == ".svg";
}

bool readSvg(const std::string& path, std::string& text) {
    FileRead r = readFile(path, kMaxSvgBytes);
    if (!r.ok() || r.cut) {
        reportBadContent(path, r.cut ? "larger than the " + std::to_string(kMaxSvgBytes) + " bytes an SVG may have" : r.why);
        return false;
    }
    text = std::move(r.text);
    return true;
}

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

}  // namespace eng::sdl
