#include "platform/sdl/painter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/canvas.h"

namespace eng::sdl {

namespace {

constexpr int kMaxWorkers = 4;
constexpr int kMinBandRows = 32;

bool endsWithSvg(const std::string& path) {
    if (path.size() < 4) return false;
    std::string tail = path.substr(path.size() - 4);
    for (char& ch : tail) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return tail == ".svg";
}

// An SVG names its root element near the start; anything else is not handed to the
// SVG reader (which leaks on input it cannot parse).
bool looksLikeSvg(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::string head(4096, '\0');
    f.read(head.data(), std::streamsize(head.size()));
    head.resize(std::size_t(f.gcount()));
    return head.find("<svg") != std::string::npos;
}

// A picture file: an SVG drawn to fit width (or height, for a tall picture), another file as
// it is.
Painter::Picture readFile(const Sprite& sp, int width, int height) {
    Painter::Picture out;
    if (sp.file.empty() || !std::ifstream(sp.file, std::ios::binary).good()) return out;
    SDL_Surface* s = nullptr;
    if (endsWithSvg(sp.file)) {
        SDL_RWops* rw = looksLikeSvg(sp.file) ? SDL_RWFromFile(sp.file.c_str(), "rb") : nullptr;
        if (rw) {
            bool wide = !(sp.size.y > sp.size.x);
            s = wide ? IMG_LoadSizedSVG_RW(rw, std::max(1, width), 0) : IMG_LoadSizedSVG_RW(rw, 0, std::max(1, height));
            SDL_RWclose(rw);
        }
    } else {
        s = IMG_Load(sp.file.c_str());
    }
    SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (s) SDL_FreeSurface(s);
    if (!rgba) return out;
    if (rgba->w > 0 && rgba->h > 0 && SDL_LockSurface(rgba) == 0) {
        out.width = rgba->w;
        out.height = rgba->h;
        const std::size_t row = std::size_t(rgba->w) * 4;
        out.rgba.resize(row * std::size_t(rgba->h));
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(out.rgba.data() + row * std::size_t(y),
                        static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(rgba->pitch) * std::size_t(y), row);
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace

// One picture in the making: its bands of rows (a file is one band).
struct Painter::Job {
    struct Band {
        int row0 = 0, row1 = 0;
    };
    SpritePtr sprite;
    int width = 0, height = 0;
    std::vector<Band> bands;
    int left = 0;         // bands not done (under the lock)
    bool dropped = false; // nobody will take it (under the lock)
    std::atomic<bool> failed{false};
    Picture picture;      // each band writes its own rows
};

Painter::Painter(int workers, int bandPixels) : bandPixels_(std::max(1, bandPixels)) {
    if (workers < 0) {
        int cores = int(std::thread::hardware_concurrency());
        workers = std::clamp(cores - 1, 0, kMaxWorkers);
    }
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

std::shared_ptr<Painter::Job> Painter::startLocked(const SpritePtr& sprite, int width, int height) {
    Key key{sprite.get(), width, height};
    auto found = jobs_.find(key);
    if (found != jobs_.end()) return found->second;
    auto job = std::make_shared<Job>();
    job->sprite = sprite;
    job->width = std::max(1, width);
    job->height = std::max(1, height);
    if (sprite->paint) {
        // Bands of whole rows, each at most bandPixels (and at least kMinBandRows rows).
        int rows = std::max(kMinBandRows, bandPixels_ / job->width);
        for (int r = 0; r < job->height; r += rows) job->bands.push_back({r, std::min(job->height, r + rows)});
        job->picture.width = job->width;
        job->picture.height = job->height;
        job->picture.rgba.assign(std::size_t(job->width) * std::size_t(job->height) * 4, 0);
    } else {
        job->bands.push_back({0, 0});
    }
    job->left = int(job->bands.size());
    for (int b = 0; b < int(job->bands.size()); ++b) queue_.push_back({job, b});
    jobs_[key] = job;
    return job;
}

void Painter::start(const SpritePtr& sprite, int width, int height) {
    if (!sprite) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        startLocked(sprite, width, height);
    }
    wake_.notify_all();
}

Painter::Picture Painter::take(const SpritePtr& sprite, int width, int height) {
    if (!sprite) return {};
    std::unique_lock<std::mutex> lock(mutex_);
    std::shared_ptr<Job> job = startLocked(sprite, width, height);
    lock.unlock();
    wake_.notify_all();
    lock.lock();
    // Help with this picture's bands still waiting; then wait for those the workers hold.
    while (job->left > 0) {
        auto mine = std::find_if(queue_.begin(), queue_.end(), [&](const Task& t) { return t.job == job; });
        if (mine == queue_.end()) {
            done_.wait(lock);
            continue;
        }
        int band = mine->band;
        queue_.erase(mine);
        lock.unlock();
        run(*job, band);
        lock.lock();
        --job->left;
    }
    jobs_.erase(Key{sprite.get(), width, height});
    if (job->failed) return {};
    return std::move(job->picture);
}

void Painter::forgetUntaken() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& [key, job] : jobs_) job->dropped = true;
    jobs_.clear();
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [](const Task& t) { return t.job->dropped; }),
                 queue_.end());
}

void Painter::workLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        Task task = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        run(*task.job, task.band);
        lock.lock();
        --task.job->left;
        done_.notify_all();
    }
}

// Makes one band, outside the lock: each band writes rows of its own.
void Painter::run(Job& job, int band) {
    const Sprite& sp = *job.sprite;
    if (!sp.paint) {
        job.picture = readFile(sp, job.width, job.height);
        if (!job.picture.ok()) job.failed = true;
        return;
    }
    const Job::Band& b = job.bands[std::size_t(band)];
    // One row more on each side, so the edge bleed sees the neighbours it would in the whole.
    int top = std::max(0, b.row0 - 1), bottom = std::min(job.height, b.row1 + 1);
    Rect whole = sp.bounds();
    float rowHeight = whole.height / float(job.height);
    Rect area{whole.x, whole.y + whole.height - float(bottom) * rowHeight, whole.width, float(bottom - top) * rowHeight};
    Canvas canvas(job.width, bottom - top, area);
    try {
        sp.paint(canvas);
    } catch (...) {
        job.failed = true;
        return;
    }
    canvas.bleedEdges();
    const std::size_t row = std::size_t(job.width) * 4;
    std::memcpy(job.picture.rgba.data() + row * std::size_t(b.row0), canvas.rgba().data() + row * std::size_t(b.row0 - top),
                row * std::size_t(b.row1 - b.row0));
}

}  // namespace eng::sdl
