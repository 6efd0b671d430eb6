/*
 * Keeps painted pictures between runs, one file each, named by a hash of the picture's key. The
 * key includes the program version, so entries painted by another build are not matched. load()
 * accepts a file only when its stored key, length and checksum agree; store() writes under a
 * temporary name and renames the finished file into place. trim() runs in the constructor and
 * deletes by file time, which load() renews.
 */
#include "platform/sdl/picture_cache.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace eng::sdl {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'S', 'C', 'H', 'P', 'I', 'C', '1', '\n'};
constexpr std::uint32_t kMaxKey = 4096;
// Checked before the pixels are allocated: at this limit a picture takes 16384 x 16384 x 4 bytes,
// one gibibyte.
constexpr int kMaxSide = 16384;

// Different keys can share a hash, so the full key is stored in the file and compared by load().
std::uint64_t fnv(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

// A checksum of the pixels, a word at a time.
std::uint64_t checksum(const std::vector<std::uint8_t>& bytes) {
    // The length is part of the starting value. Twenty bytes are read as two words, then the last
    // four one by one.
    std::uint64_t h = 1469598103934665603ull ^ bytes.size();
    std::size_t n = bytes.size() / 8;
    const std::uint8_t* p = bytes.data();
    for (std::size_t i = 0; i < n; ++i) {
        std::uint64_t w;
        std::memcpy(&w, p + i * 8, 8);
        h = (h ^ w) * 1099511628211ull;
        // A multiplication carries changes only towards the high bits; the shift brings them back
        // down.
        h ^= h >> 29;
    }
    for (std::size_t i = n * 8; i < bytes.size(); ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    return h;
}

// Numbers are kept in the machine's own byte order, as load() reads them back.
void put32(std::string& out, std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); }
void put64(std::string& out, std::uint64_t v) { out.append(reinterpret_cast<const char*>(&v), 8); }

}  // namespace

PictureCache::PictureCache(std::string dir, std::string version, std::uint64_t capBytes)
    : dir_(std::move(dir)), version_(std::move(version)), cap_(capBytes) {
    std::error_code ec;
    // A failure here is not reported: store() finds the folder unusable and turns writing off.
    fs::create_directories(dir_, ec);
    trim();
}

std::shared_ptr<PictureCache> PictureCache::forUser() {
#ifdef __EMSCRIPTEN__
    return nullptr;
#else
    std::string version = programVersion();
    // Without a version, pictures painted by different builds could not be told apart, so there is
    // no cache.
    if (version.empty()) return nullptr;
    std::string dir;
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && xdg[0] == '/') dir = std::string(xdg) + "/schitalka/pictures";
    else if (home && home[0] == '/') dir = std::string(home) + "/.cache/schitalka/pictures";
    else return nullptr;
    return std::make_shared<PictureCache>(dir, version);
#endif
}

std::string PictureCache::programVersion() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "";
    auto size = fs::file_size(exe, ec);
    if (ec) return "";
    auto time = fs::last_write_time(exe, ec);
    if (ec) return "";
    // The executable's size and modification time stand for the build, so a rebuild changes the
    // version without a number to maintain.
    return std::to_string(static_cast<unsigned long long>(size)) + ":" +
           std::to_string(static_cast<long long>(time.time_since_epoch().count()));
}

std::string PictureCache::keyOf(const Sprite& sp, int width, int height) const {
    char buf[160];
    // What changes the pixels must be in the key. A sprite "tree" of size 2 x 1.5, pivot 0.5,0.5,
    // at 200x150 gives "tree|2,1.5|0.5,0.5|200x150|" and then the version.
    std::snprintf(buf, sizeof buf, "|%.5g,%.5g|%.5g,%.5g|%dx%d|", double(sp.size.x), double(sp.size.y),
                  double(sp.pivot.x), double(sp.pivot.y), width, height);
    return sp.name + buf + version_;
}

std::string PictureCache::pathOf(const std::string& key) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.pic", static_cast<unsigned long long>(fnv(key)));
    return dir_ + "/" + name;
}

bool PictureCache::load(const Sprite& sprite, int width, int height, Painter::Picture& out) {
    const std::string key = keyOf(sprite, width, height);
    const std::string path = pathOf(key);
    // Opened at the end, so that tellg() gives the file's size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    in.seekg(0);
    bool whole = false;
    std::uint32_t w = 0, h = 0;
    std::vector<std::uint8_t> pixels;
    char magic[8];
    std::uint32_t keyLen = 0;
    // The key length is checked before a string of that size is made, since a damaged file may
    // hold any number there.
    if (size >= 8 + 4 && in.read(magic, 8) && std::memcmp(magic, kMagic, 8) == 0 &&
        in.read(reinterpret_cast<char*>(&keyLen), 4) && keyLen <= kMaxKey) {
        std::string stored(keyLen, '\0');
        std::uint64_t sum = 0;
        if (in.read(stored.data(), keyLen) && in.read(reinterpret_cast<char*>(&w), 4) &&
            in.read(reinterpret_cast<char*>(&h), 4) && in.read(reinterpret_cast<char*>(&sum), 8)) {
            if (stored != key) return false;  // another picture under the same hash: painted, then replaced
            const std::uint64_t bytes = std::uint64_t(w) * h * 4;
            // The file must have exactly the expected length: with a 60-byte key and 100 x 50
            // pixels, 8+4+60+4+4+8+20000 = 20088 bytes. A cut-off file is found before its pixels
            // are read.
            if (w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide &&
                std::uint64_t(size) == 8 + 4 + keyLen + 4 + 4 + 8 + bytes) {
                pixels.resize(std::size_t(bytes));
                whole = bool(in.read(reinterpret_cast<char*>(pixels.data()), std::streamsize(bytes))) &&
                        checksum(pixels) == sum;
            }
        }
    }
    if (!whole) {
        std::fprintf(stderr, "schitalka: a damaged picture in the cache is painted again (%s)\n", path.c_str());
        std::error_code ec;
        fs::remove(path, ec);
        return false;
    }
    // Read now: the entries read longest ago are the first to go when the folder is full.
    std::error_code ec;
    // An error is ignored: it affects only the order in which trim() deletes.
    fs::last_write_time(path, fs::file_time_type::clock::now(), ec);
    out.width = int(w);
    out.height = int(h);
    out.rgba = std::move(pixels);
    return true;
}

void PictureCache::store(const Sprite& sprite, int width, int height, const Painter::Picture& picture) {
    if (!picture.ok() || !writable_.load()) return;
    const std::string key = keyOf(sprite, width, height);
    const std::string path = pathOf(key);
    std::string head(kMagic, 8);
    put32(head, std::uint32_t(key.size()));
    head += key;
    put32(head, std::uint32_t(picture.width));
    put32(head, std::uint32_t(picture.height));
    put64(head, checksum(picture.rgba));
    static std::atomic<unsigned> written{0};  // every writer in the process: a name of its own
    // The process id and the counter keep two programs, or two workers, from writing into the same
    // temporary file.
    const std::string tmp = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(written.fetch_add(1));
    bool ok;
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        ok = bool(out) && bool(out.write(head.data(), std::streamsize(head.size()))) &&
             bool(out.write(reinterpret_cast<const char*>(picture.rgba.data()), std::streamsize(picture.rgba.size())));
        if (ok) {
            // Buffered bytes may reach the disk only at close, so a full disk can first show here.
            out.close();
            ok = !out.fail();
        }
    }
    std::error_code ec;
    // The rename replaces an existing entry in one step, so a reader finds the old file or the
    // complete new one.
    if (ok) fs::rename(tmp, path, ec);
    if (!ok || ec) {
        fs::remove(tmp, ec);
        // The first failure stops writing for the life of this cache; exchange() lets only one
        // thread print the message. Reading goes on.
        if (writable_.exchange(false))
            std::fprintf(stderr, "schitalka: cannot keep pictures in %s; they are painted at each start\n", dir_.c_str());
    }
}

void PictureCache::trim() {
    struct Entry {
        fs::path path;
        std::uint64_t size;
        fs::file_time_type time;
    };
    std::vector<Entry> entries;
    std::uint64_t total = 0;
    std::error_code ec;
    const auto stale = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        if (!it->is_regular_file(e2)) continue;
        const std::string name = it->path().filename().string();
        auto time = it->last_write_time(e2);
        if (e2) continue;
        if (name.find(".tmp.") != std::string::npos) {
            // A younger temporary file may belong to another program still writing it.
            if (time < stale) fs::remove(it->path(), e2);  // left by a run that was killed
            continue;
        }
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".pic") != 0) continue;
        std::uint64_t size = it->file_size(e2);
        if (e2) continue;
        entries.push_back({it->path(), size, time});
        total += size;
    }
    if (total <= cap_) return;
    // Oldest first, until the rest fits: with a cap of 100 and entries of 60, 30 and 40 by age,
    // removing the 60 leaves 70 and the loop stops.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
    for (const Entry& e : entries) {
        if (total <= cap_) break;
        std::error_code e2;
        if (fs::remove(e.path, e2)) total -= e.size;
    }
}

}  // namespace eng::sdl
