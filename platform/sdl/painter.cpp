/*
 * Makes pictures through a shared job list: queue_ holds the jobs nobody has begun, jobs_ those
 * not yet taken, both under mutex_. start() adds a job and wakes a worker, which removes it from
 * the queue, makes the picture without the lock and marks it done. take() removes the job from
 * jobs_, then either makes the picture itself or waits for the worker that has it. A cache, when
 * set, is tried before painting and filled after it.
 */
#include "platform/sdl/painter.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/canvas.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/renderer.h"

namespace eng::sdl {

namespace {

constexpr int kMaxWorkers = 4;

// A picture file, an SVG drawn to fit inside width x height, as pixels.
Painter::Picture readFile(const Sprite& sp, int width, int height) {
    Painter::Picture out;
    SDL_Surface* rgba = readPictureFile(sp.file, width, height);
    if (!rgba) return out;
    if (rgba->w > 0 && rgba->h > 0 && SDL_LockSurface(rgba) == 0) {
        out.width = rgba->w;
        out.height = rgba->h;
        const std::size_t row = std::size_t(rgba->w) * 4;
        out.rgba.resize(row * std::size_t(rgba->h));
        // Copied row by row because a surface's pitch may be wider than its pixels; the picture's
        // rows are packed.
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(out.rgba.data() + row * std::size_t(y),
                        static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(rgba->pitch) * std::size_t(y), row);
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace

// One picture in the making.
struct Painter::Job {
    SpritePtr sprite;
    int width = 0, height = 0;
    bool done = false;  // under the lock
    Picture picture;    // written by whoever runs the job
};

Painter::Painter(int workers) {
#if defined(__GLIBC__)
    // Pictures are large and live only until they are textures: blocks from a megabyte up
    // go back to the system when freed, rather than staying with the process.
    static const bool once = mallopt(M_MMAP_THRESHOLD, 1 << 20) != 0;
    (void)once;
#endif
    if (workers < 0) {
        int cores = int(std::thread::hardware_concurrency());
        // Eight cores give four workers and two give one. hardware_concurrency() may return 0 when
        // it cannot tell; the clamp then gives no workers, and take() makes every picture.
        workers = std::clamp(cores - 1, 0, kMaxWorkers);
    }
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    workers = 0;  // a browser build without threads: take() makes every picture
#endif
    for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { workLoop(); });
}

Painter::~Painter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

// The caller holds mutex_. Asking again for the same sprite and size returns the existing job, so
// it is not queued twice.
std::shared_ptr<Painter::Job> Painter::startLocked(const SpritePtr& sprite, int width, int height) {
    Key key{sprite.get(), width, height};
    auto found = jobs_.find(key);
    if (found != jobs_.end()) return found->second;
    auto job = std::make_shared<Job>();
    job->sprite = sprite;
    job->width = std::max(1, width);
    job->height = std::max(1, height);
    queue_.push_back(job);
    jobs_[key] = job;
    return job;
}

void Painter::start(const SpritePtr& sprite, int width, int height) {
    if (!sprite) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        startLocked(sprite, width, height);
    }
    wake_.notify_one();
}

Painter::Picture Painter::take(const SpritePtr& sprite, int width, int height) {
    if (!sprite) return {};
    std::unique_lock<std::mutex> lock(mutex_);
    std::shared_ptr<Job> job = startLocked(sprite, width, height);
    // Taken once: a later start() or take() of the same key makes a new job. The local pointer
    // keeps this one alive.
    jobs_.erase(Key{sprite.get(), width, height});
    auto queued = std::find(queue_.begin(), queue_.end(), job);
    // Still in the queue means unclaimed. Removing it under the lock keeps a worker from running
    // the same job. With no workers, each take() goes this way.
    if (queued != queue_.end()) {
        // No worker has come to it: make it here rather than wait.
        queue_.erase(queued);
        lock.unlock();
        run(*job);
        return std::move(job->picture);
    }
    // A worker has claimed it, and perhaps finished already; then the wait ends at once.
    done_.wait(lock, [&] { return job->done; });
    return std::move(job->picture);
}

bool Painter::ready(const SpritePtr& sprite, int width, int height) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = jobs_.find(Key{sprite.get(), width, height});
    return found != jobs_.end() && found->second->done;
}

void Painter::forgetUntaken(const std::vector<std::tuple<SpritePtr, int, int>>& keep) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::map<Key, std::shared_ptr<Job>> kept;
    for (const auto& [sprite, w, h] : keep) {
        auto found = jobs_.find(Key{sprite.get(), w, h});
        if (found != jobs_.end()) kept.insert(*found);
    }
    for (auto& [key, job] : jobs_) {
        if (kept.count(key)) continue;
        // A job that a worker has begun is no longer in the queue: it runs to its end, and its
        // picture goes with the last pointer to it.
        auto queued = std::find(queue_.begin(), queue_.end(), job);
        if (queued != queue_.end()) queue_.erase(queued);
    }
    jobs_.swap(kept);
}

void Painter::workLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        // Stopping comes before queued work, so the destructor's join() waits at most for the job
        // in hand.
        if (stop_) return;
        std::shared_ptr<Job> job = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        run(*job);
        lock.lock();
        // Set under the lock after run() returns, so a taker that sees done also sees the finished
        // picture. All takers are woken, since each may be waiting for a different job.
        job->done = true;
        done_.notify_all();
    }
}

// Makes the picture, outside the lock.
void Painter::run(Job& job) {
    const Sprite& sp = *job.sprite;
    if (!sp.paint) {
        job.picture = readFile(sp, job.width, job.height);
        return;
    }
    const bool kept = cache_ && sp.keyedByName;
    if (kept && cache_->load(sp, job.width, job.height, job.picture)) return;
    Canvas canvas(job.width, job.height, sp.bounds());
    try {
        sp.paint(canvas);
    } catch (...) {
        // An exception leaving a worker's thread would end the program. The picture stays empty,
        // so ok() is false, and the job still counts as done.
        return;  // no picture
    }
    canvas.bleedEdges();
    job.picture.width = canvas.width();
    job.picture.height = canvas.height();
    job.picture.rgba = canvas.takeRgba();
    if (kept) cache_->store(sp, job.width, job.height, job.picture);
}

}  // namespace eng::sdl
