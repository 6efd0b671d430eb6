// Painted pictures kept on disk between runs, so a second start reads its pictures instead
// of painting them again.
//
// An entry is one file named by a hash of its key: the sprite's name (for a sprite whose
// name names everything its paint draws, Sprite::keyedByName), its size and pivot, the
// pixel size, and the program's version (the executable itself: a new build paints anew).
// The file holds the key again and a checksum of the pixels; a damaged or foreign entry is
// removed and the picture painted again. Entries are written to a temporary file and
// renamed into place, so two games at once never see half a file. At start the folder is cut
// to its size cap, the entries read longest ago going first.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/sdl/painter.h"

namespace eng::sdl {

class PictureCache {
public:
    // `dir` is made when missing; `version` invalidates every entry written under another.
    PictureCache(std::string dir, std::string version, std::uint64_t capBytes = kDefaultCap);

    // The user's cache: $XDG_CACHE_HOME/schitalka/pictures, else ~/.cache/schitalka/pictures;
    // null when neither can be told or the program's version cannot be read.
    static std::shared_ptr<PictureCache> forUser();
    // The size and modification time of the running executable, as text ("" when unknown).
    static std::string programVersion();

    // The kept picture of `sprite` at width x height; false when there is none (a damaged
    // one is removed, and named on stderr).
    bool load(const Sprite& sprite, int width, int height, Painter::Picture& out);
    // Keeps a picture; a folder that cannot be written is named once and not tried again.
    void store(const Sprite& sprite, int width, int height, const Painter::Picture& picture);
    // Removes entries, read longest ago first, until the folder holds at most the cap.
    void trim();

    const std::string& dir() const { return dir_; }
    static constexpr std::uint64_t kDefaultCap = 384ull << 20;

private:
    std::string keyOf(const Sprite& sprite, int width, int height) const;
    std::string pathOf(const std::string& key) const;

    std::string dir_, version_;
    std::uint64_t cap_;
    std::atomic<bool> writable_{true};
};

}  // namespace eng::sdl
