// Pictures kept on disk between runs: read back as painted, a damaged entry removed and
// painted again, another build's entries unused, the folder held to its cap.
#include "platform/sdl/picture_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/canvas.h"
#include "tests/support.h"

using namespace eng;
using eng::sdl::Painter;
using eng::sdl::PictureCache;
namespace fs = std::filesystem;

namespace {

// The whole sprite is one colour, so a single byte of a finished picture tells whether this
// sprite's paint made it or a kept picture was read.
std::shared_ptr<Sprite> keyed(const std::string& name, Color colour) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->size = {2, 1};
    s->keyedByName = true;
    s->paint = [colour](Canvas& c) { c.clear(colour); };
    return s;
}

// The bytes depend only on the size and the seed, so a test can build the expected picture again
// instead of keeping a copy. With seed 3 they run 3, 10, 17, 24, wrapping at 256.
Painter::Picture picture(int w, int h, std::uint8_t seed) {
    Painter::Picture p;
    p.width = w;
    p.height = h;
    p.rgba.resize(std::size_t(w) * h * 4);
    for (std::size_t i = 0; i < p.rgba.size(); ++i) p.rgba[i] = std::uint8_t(i * 7 + seed);
    return p;
}

// Every name in the folder is listed, so a leftover temporary file would raise the count. The
// order is whatever the file system gives.
std::vector<fs::path> entries(const std::string& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path());
    return out;
}

}  // namespace

TEST(PictureCache, KeepsPicturesAndPaintsADamagedOneAgain) {
    testing_support::TempDir dir;
    auto sprite = keyed("plate:1", {1, 0, 0, 1});
    Painter::Picture got;
    {
        PictureCache cache(dir.str(), "build 1");
        EXPECT_FALSE(cache.load(*sprite, 64, 32, got));
        cache.store(*sprite, 64, 32, picture(64, 32, 3));
        ASSERT_TRUE(cache.load(*sprite, 64, 32, got));
        EXPECT_EQ(got.rgba, picture(64, 32, 3).rgba);
        EXPECT_FALSE(cache.load(*sprite, 32, 16, got)) << "another size is another picture";
    }
    EXPECT_FALSE(PictureCache(dir.str(), "build 2").load(*sprite, 64, 32, got)) << "a new build paints anew";

    // Exactly one file must be there, because the next line takes the first entry as the one to
    // damage.
    ASSERT_EQ(entries(dir.str()).size(), 1u);
    const fs::path file = entries(dir.str())[0];
    const auto size = fs::file_size(file);
    struct Damage { const char* what; std::function<void()> make; };
    const Damage damages[] = {
        {"cut short", [&] { fs::resize_file(file, size - 100); }},
        {"a pixel changed", [&] {
             std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
             // Opening for both reading and writing keeps the contents, so this replaces one byte
             // ten from the end and leaves the length as it was.
             f.seekp(std::streamoff(size - 10));
             f.put('\x55');
         }},
        {"empty", [&] { fs::resize_file(file, 0); }},
        {"longer", [&] { std::ofstream(file, std::ios::app | std::ios::binary) << "xx"; }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        PictureCache cache(dir.str(), "build 1");
        // Each round stores the picture again, since the failed load of the round before removed
        // the file.
        cache.store(*sprite, 64, 32, picture(64, 32, 3));
        d.make();
        EXPECT_FALSE(cache.load(*sprite, 64, 32, got));
        EXPECT_FALSE(fs::exists(file)) << "the damaged entry is gone";
    }

    // The painter reads what the cache holds, and keeps what it paints.
    auto cache = std::make_shared<PictureCache>(dir.str(), "build 1");
    {
        Painter painter(0);
        painter.setCache(cache);
        Painter::Picture painted = painter.take(sprite, 16, 8);
        ASSERT_TRUE(painted.ok());
        EXPECT_EQ(painted.rgba[0], 255);
    }
    auto other = keyed("plate:1", {0, 0, 1, 1});  // the same name: the kept picture is read
    // A second painter, which has painted nothing itself, is asked for a blue sprite. Red at byte
    // 0 can then only come from the shared cache.
    Painter painter(0);
    painter.setCache(cache);
    EXPECT_EQ(painter.take(other, 16, 8).rgba[0], 255);
    auto unkeyed = keyed("plate:1", {0, 0, 1, 1});
    unkeyed->keyedByName = false;  // its name does not tell its picture: always painted
    // Byte 2 is blue, which the red picture kept under this name would leave at 0.
    EXPECT_EQ(painter.take(unkeyed, 16, 8).rgba[2], 255);
}

TEST(PictureCache, TwoGamesWritingAtOnceAndTheCap) {
    testing_support::TempDir dir;
    auto sprite = keyed("hill", {0, 1, 0, 1});
    {
        // Both caches share the folder and the build name, so the two threads write the same entry
        // over and over.
        PictureCache a(dir.str(), "v"), b(dir.str(), "v");
        std::thread other([&] {
            for (int i = 0; i < 20; ++i) b.store(*sprite, 128, 64, picture(128, 64, 9));
        });
        for (int i = 0; i < 20; ++i) a.store(*sprite, 128, 64, picture(128, 64, 9));
        other.join();
        Painter::Picture got;
        ASSERT_TRUE(a.load(*sprite, 128, 64, got)) << "never half a file";
        EXPECT_EQ(entries(dir.str()).size(), 1u) << "no temporary files left";
    }
    // 10 entries of 32 KB; a cap of 100 KB keeps the three read last.
    {
        PictureCache cache(dir.str(), "v");
        for (int i = 0; i < 10; ++i) cache.store(*keyed("tile:" + std::to_string(i), {}), 64, 128, picture(64, 128, 1));
    }
    std::error_code ec;
    // All entries are made two hours old first, so that the three loads below can set theirs
    // clearly apart as the most recently used.
    for (const fs::path& p : entries(dir.str()))
        fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::hours(2), ec);
    PictureCache reader(dir.str(), "v");
    Painter::Picture got;
    for (int i : {7, 8, 9}) ASSERT_TRUE(reader.load(*keyed("tile:" + std::to_string(i), {}), 64, 128, got));
    // The cap must take effect on construction, as the count is checked before any load or store.
    // Three entries hold 96 KB of pixels and fit in 100 KB; a fourth would make 128 KB.
    PictureCache capped(dir.str(), "v", 100 * 1024);
    EXPECT_EQ(entries(dir.str()).size(), 3u);
    for (int i : {7, 8, 9}) EXPECT_TRUE(capped.load(*keyed("tile:" + std::to_string(i), {}), 64, 128, got)) << i;
}
