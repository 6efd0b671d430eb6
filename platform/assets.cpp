/*
 * Finds the game's content under one folder and hands out sprites and audio clips, each built on
 * first request and then shared from a cache. Icons take their proportions from the SVG text,
 * drawn sprites carry a paint function, and sounds and music both go through clip. An empty dir_
 * means there is no content: path gives an empty string, icons fall back to a square and clips are
 * null. missingContent looks at the same folder without filling the caches and words what is
 * lacking as one message.
 */
#include "platform/assets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "platform/files.h"

namespace eng {

std::string Assets::path(const std::string& relative) const {
    // Without this check an empty folder would yield "/art/..." at the root of the file system.
    if (dir_.empty()) return {};
    return dir_ + "/" + relative;
}

std::string Assets::locate(const std::string& programDir, const std::string& installed) {
    // programDir is joined as it stands, so it must end with a separator. When neither folder
    // holds a phrase file, the one beside the program is returned.
    std::string beside = programDir + "assets";
    auto holdsContent = [](const std::string& dir) {
        return isRegularFile(dir + "/phrases/ru.tsv") || isRegularFile(dir + "/phrases/en.tsv");
    };
    if (holdsContent(beside) || installed.empty()) return beside;
    std::string there = programDir + installed;
    return holdsContent(there) ? there : beside;
}

bool Assets::exists(const std::string& relative) const {
    return !dir_.empty() && isRegularFile(path(relative));
}

Vec2 Assets::svgAspect(const std::string& text) {
    std::string head = text.substr(0, std::min<size_t>(text.size(), 2047));
    // Text after a zero byte is ignored; when there is none, find gives npos and substr keeps the
    // whole head.
    head = head.substr(0, head.find('\0'));
    auto vb = head.find("viewBox=\"");
    if (vb != std::string::npos) {
        std::istringstream in(head.substr(vb + 9));
        float x = 0, y = 0, w = 0, h = 0;
        // "0 0 200 100" gives {200, 100}; only the ratio matters to icon. A size that is not
        // positive and finite falls through to the square default.
        if (in >> x >> y >> w >> h && std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0) return {w, h};
    }
    return {1, 1};
}

namespace {

Vec2 svgFileAspect(const std::string& file) {
    FileRead head = readFile(file, 2047);
    return head.ok() ? Assets::svgAspect(head.text) : Vec2{1, 1};
}

}  // namespace

SpritePtr Assets::icon(const std::string& name, float size, Vec2 pivot) {
    char key[256];
    // Size and pivot are part of the key because they are stored in the sprite, so one picture at
    // two sizes makes two entries.
    std::snprintf(key, sizeof key, "icon:%s:%.4f:%.3f:%.3f", name.c_str(), size, pivot.x, pivot.y);
    auto it = sprites_.find(key);
    if (it != sprites_.end()) return it->second;
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->file = path("art/" + name + ".svg");
    Vec2 a = s->file.empty() ? Vec2{1, 1} : svgFileAspect(s->file);
    // The longer side becomes `size`: for size 2 and an aspect of 200 by 100, the sprite is 2 by
    // 1.
    float m = std::max(a.x, a.y);
    s->size = {size * a.x / m, size * a.y / m};
    s->pivot = pivot;
    sprites_[key] = s;
    return s;
}

SpritePtr Assets::drawn(const std::string& name, Vec2 size, std::function<void(Canvas&)> paint, Vec2 pivot) {
    // The key is the name alone: a later call with the same name gets the first sprite, and its
    // size, paint and pivot are ignored. Each different drawing needs its own name.
    std::string key = "drawn:" + name;
    auto it = sprites_.find(key);
    if (it != sprites_.end()) return it->second;
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->size = size;
    s->pivot = pivot;
    s->paint = std::move(paint);
    s->keyedByName = true;
    sprites_[key] = s;
    return s;
}

std::size_t Assets::cachedCount() const {
    std::size_t n = sprites_.size() + clips_.size();
    for (const auto& [key, s] : sprites_)
        if (s && s->hitMaskMade) ++n;
    return n;
}

ClipPtr Assets::clip(const std::string& stem, const std::string& name) {
    auto it = clips_.find(stem);
    if (it != clips_.end()) return it->second;
    ClipPtr c;
    if (!dir_.empty()) {
        std::string file = AudioClip::fileFor(path(stem)), why;
        c = AudioClip::load(file, name, true, &why);
        if (!c) reportBadContent(why == "missing" ? path(stem + ".opus") : file, why);
    }
    // A null result is stored as well, so a clip that failed to load is reported once and not
    // tried again on each request.
    clips_[stem] = c;
    return c;
}

ClipPtr Assets::sound(const std::string& name) { return clip("sfx/" + name, name); }

ClipPtr Assets::music(const std::string& name) { return clip("music/" + name, name); }

std::string Assets::fontPath() const { return path("fonts/main.ttf"); }

namespace {

// A folder holding at least one file ending in `ext` that is not empty.
bool hasFiles(const std::string& dir, const std::string& ext) {
    std::error_code ec;
    // The error_code forms keep a missing or unreadable folder from throwing; the loop ends and
    // the answer is false.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The name must be longer than the extension, so a file called just ".opus" does not
        // count.
        if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0 &&
            fileProblem(it->path().string()).empty())
            return true;
    }
    return false;
}

// A folder holding clips: Ogg Opus, or WAV.
bool hasClips(const std::string& dir) { return hasFiles(dir, ".opus") || hasFiles(dir, ".wav"); }

bool nonEmptyFile(const std::string& file) { return fileProblem(file).empty(); }

}  // namespace

std::string Assets::missingContent(bool voicesLater) const {
    std::error_code ec;
    // Checked first, so an absent folder gives one plain message instead of a list of everything
    // in it.
    if (dir_.empty() || !std::filesystem::is_directory(dir_, ec))
        return "no game files at " + (dir_.empty() ? std::string("(none given)") : dir_) +
               ": the game runs without texts, pictures, voices, sounds and music";
    std::vector<std::string> missing;
    auto need = [&](bool there, const std::string& what) {
        if (!there) missing.push_back(what);
    };
    need(nonEmptyFile(path("phrases/ru.tsv")) && nonEmptyFile(path("phrases/en.tsv")), "texts (phrases/ru.tsv, phrases/en.tsv)");
    need(hasFiles(path("art"), ".svg"), "pictures (art/*.svg)");
    // With voicesLater set, absent voices are not reported; otherwise both languages must have
    // clips.
    need(voicesLater || (hasClips(path("voice/ru")) && hasClips(path("voice/en"))), "voices (voice/ru, voice/en)");
    need(hasClips(path("sfx")), "sounds (sfx/*.opus)");
    need(hasClips(path("music")), "music (music/*.opus)");
    need(nonEmptyFile(fontPath()), "the font (fonts/main.ttf)");
    if (missing.empty()) return "";
    std::string line = "game files missing in " + dir_ + ": ";
    for (size_t i = 0; i < missing.size(); ++i) line += (i ? ", " : "") + missing[i];
    return line + "; the game runs without them";
}

}  // namespace eng
