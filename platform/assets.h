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
    const std::string& dir() const { return dir_; }
    std::string path(const std::string& relative) const;
    bool exists(const std::string& relative) const;

    // A picture of the art set (art/<name>.svg), its larger side `size` world units.
    SpritePtr icon(const std::string& name, float size, Vec2 pivot = {0.5f, 0.5f});
    // A picture drawn by our code; cached by name.
    SpritePtr drawn(const std::string& name, Vec2 size, std::function<void(Canvas&)> paint,
                    Vec2 pivot = {0.5f, 0.5f});
    ClipPtr sound(const std::string& name);  // sfx/<name>.wav
    ClipPtr music(const std::string& name);  // music/<name>.wav
    std::string fontPath() const;            // fonts/main.ttf

    // What of the game's files is not in the folder, as one line for stderr ("" when
    // nothing is missing): the phrase tables, pictures, voices, sounds, music and font.
    std::string missingContent() const;

    // The width and height of an SVG from the viewBox near its start; 1:1 when unknown.
    static Vec2 svgAspect(const std::string& text);

private:
    std::string dir_;
    std::map<std::string, SpritePtr> sprites_;
    std::map<std::string, ClipPtr> clips_;
};

}  // namespace eng
