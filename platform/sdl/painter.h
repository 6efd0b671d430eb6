// Makes the pixels of pictures on worker threads: pictures drawn by code (Sprite::paint) and
// picture files, several side by side. (A large background comes as tiles, art::tiled, so
// its tiles are made side by side too.)
//
// start() hands a picture to the workers and returns at once, so pictures can be made while
// the caller does something else (a window and its renderer being set up, say); take() gives
// the pixels, waiting for work in hand, or making them on the spot.
//
// Paint functions run on the workers, several at once: they may only draw into their canvas
// and read what they captured.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/render.h"

namespace eng::sdl {

class PictureCache;

class Painter {
public:
    // RGBA bytes, straight alpha, row 0 at the top; empty when the picture could not be made
    // (a paint function that threw, a missing or unreadable file).
    struct Picture {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
        bool ok() const { return width > 0 && height > 0 && !rgba.empty(); }
    };

    // workers below 0: by the machine's cores (one less than there are, at most four); 0: all
    // work is done by take().
    explicit Painter(int workers = -1);
    ~Painter();  // waits for the work the workers are doing; drops the rest
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Starts making `sprite` at width x height pixels unless that is already under way.
    // A painted sprite is painted at exactly that size; an SVG file is drawn to fit inside
    // it, keeping its shape; another picture file is read as it is.
    void start(const SpritePtr& sprite, int width, int height);
    // The picture of start() (started here when it was not).
    Picture take(const SpritePtr& sprite, int width, int height);
    // Whether the picture of start() is made and waits to be taken.
    bool ready(const SpritePtr& sprite, int width, int height);
    // Drops the work started and never taken, but for `keep` (sprite, width, height).
    void forgetUntaken(const std::vector<std::tuple<SpritePtr, int, int>>& keep = {});

    int workers() const { return int(threads_.size()); }
    // Pictures of sprites keyed by name are read from `cache` when it holds them and kept
    // in it when painted. Set before the first start().
    void setCache(std::shared_ptr<PictureCache> cache) { cache_ = std::move(cache); }

private:
    struct Job;
    using Key = std::tuple<const Sprite*, int, int>;

    std::shared_ptr<Job> startLocked(const SpritePtr& sprite, int width, int height);
    void workLoop();
    void run(Job& job);

    std::mutex mutex_;
    std::condition_variable wake_;  // work queued, or stopping
    std::condition_variable done_;  // a picture finished
    std::deque<std::shared_ptr<Job>> queue_;
    std::map<Key, std::shared_ptr<Job>> jobs_;
    std::vector<std::thread> threads_;
    bool stop_ = false;
    std::shared_ptr<PictureCache> cache_;
};

}  // namespace eng::sdl
