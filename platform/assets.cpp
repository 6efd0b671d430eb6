#include "platform/assets.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace eng {

std::string Assets::path(const std::string& relative) const {
    if (dir_.empty()) return {};
    return dir_ + "/" + relative;
}

std::string Assets::locate(const std::string& programDir, const std::string& installed) {
    std::string beside = programDir + "assets";
    auto holdsContent = [](const std::string& dir) {
        return std::ifstream(dir + "/phrases/ru.tsv").good() || std::ifstream(dir + "/phrases/en.tsv").good();
    };
    if (holdsContent(beside) || installed.empty()) return beside;
    std::string there = programDir + installed;
    return holdsContent(there) ? there : beside;
}

bool Assets::exists(const std::string& relative) const {
    if (dir_.empty()) return false;
    std::ifstream f(path(relative), std::ios::binary);
    return f.good();
}

namespace {

// The width and height of an SVG from its viewBox (or width/height); 1:1 when unknown.
Vec2 svgAspect(const std::string& file) {
    std::ifstream f(file);
    if (!f) return {1, 1};
    char buf[2048] = {};
    f.read(buf, sizeof buf - 1);
    std::string head(buf);
    auto vb = head.find("viewBox=\"");
    if (vb != std::string::npos) {
        std::istringstream in(head.substr(vb + 9));
        float x = 0, y = 0, w = 0, h = 0;
        if (in >> x >> y >> w >> h && w > 0 && h > 0) return {w, h};
    }
    return {1, 1};
}

}  // namespace

SpritePtr Assets::icon(const std::string& name, float size, Vec2 pivot) {
    char key[256];
    std::snprintf(key, sizeof key, "icon:%s:%.4f:%.3f:%.3f", name.c_str(), size, pivot.x, pivot.y);
    auto it = sprites_.find(key);
    if (it != sprites_.end()) return it->second;
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->file = path("art/" + name + ".svg");
    Vec2 a = s->file.empty() ? Vec2{1, 1} : svgAspect(s->file);
    float m = std::max(a.x, a.y);
    s->size = {size * a.x / m, size * a.y / m};
    s->pivot = pivot;
    sprites_[key] = s;
    return s;
}

SpritePtr Assets::drawn(const std::string& name, Vec2 size, std::function<void(Canvas&)> paint, Vec2 pivot) {
    std::string key = "drawn:" + name;
    auto it = sprites_.find(key);
    if (it != sprites_.end()) return it->second;
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->size = size;
    s->pivot = pivot;
    s->paint = std::move(paint);
    sprites_[key] = s;
    return s;
}

ClipPtr Assets::clip(const std::string& stem, const std::string& name) {
    auto it = clips_.find(stem);
    if (it != clips_.end()) return it->second;
    ClipPtr c = dir_.empty() ? nullptr : AudioClip::load(AudioClip::fileFor(path(stem)), name, true);
    clips_[stem] = c;
    return c;
}

ClipPtr Assets::sound(const std::string& name) { return clip("sfx/" + name, name); }

ClipPtr Assets::music(const std::string& name) { return clip("music/" + name, name); }

std::string Assets::fontPath() const { return path("fonts/main.ttf"); }

}  // namespace eng
