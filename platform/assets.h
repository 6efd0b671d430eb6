// Files the game ships: pictures, sounds, music and the font, found under one folder.
// A missing file gives a sprite that draws nothing or a null clip, never an error.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/audio.h"
#include "platform/render.h"

namespace eng {

class Assets {
public:
    explicit Assets(std::string dir) : dir_(std::move(dir)) {}
    // The content folder of a program in `programDir` (with a trailing slash): `assets`
    // beside it (a build), else `installed` taken from there (an installed game, e.g.
    // "../share/schitalka"); the first when neither holds the phrase tables.
    static std::string locate(const std::string& programDir, const std::string& installed);
    const std::string& dir() const { return dir_; }
    std::string path(const std::string& relative) const;
    bool exists(const std::string& relative) const;

    // A picture of the art set (art/<name>.svg), its larger side `size` world units.
    SpritePtr icon(const std::string& name, float size, Vec2 pivot = {0.5f, 0.5f});
    // A picture drawn by our code; cached by name.
    SpritePtr drawn(const std::string& name, Vec2 size, std::function<void(Canvas&)> paint,
                    Vec2 pivot = {0.5f, 0.5f});
    // Clips are Ogg Opus (.opus, decoded as they play) or WAV (.wav, read whole); the Opus
    // file is taken when both exist.
    ClipPtr sound(const std::string& name);  // sfx/<name>
    ClipPtr music(const std::string& name);  // music/<name>
    std::string fontPath() const;            // fonts/main.ttf

    // What of the game's files is not in the folder, as one line for stderr ("" when
    // nothing is missing): the phrase tables, pictures, voices, sounds, music and font.
    // voicesLater: the voices are still on their way (a browser page fetches them after the
    // first frame), so their absence is not named.
    std::string missingContent(bool voicesLater = false) const;

    // How much the caches hold: pictures, their hit masks made so far, and clips. It grows as
    // new content comes up and never shrinks.
    std::size_t cachedCount() const;

    // The width and height of an SVG from the viewBox near its start; 1:1 when unknown.
    static Vec2 svgAspect(const std::string& text);

private:
    ClipPtr clip(const std::string& stem, const std::string& name);
    std::string dir_;
    std::map<std::string, SpritePtr> sprites_;
    std::map<std::string, ClipPtr> clips_;
};

}  // namespace eng
