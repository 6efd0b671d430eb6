// A child who never stops plays every scene of the table (so a scene added to it is played
// with no new test), and the run is watched:
//   - no crash and no sanitizer report;
//   - the live objects and the heap stay bounded: each scene's objects in the last third of
//     the run stay within a margin of the rest, the heap after the last scene new to the run
//     opened stays within a margin of its first half, the objects kept across scenes never
//     change, and the home scene opens with as many objects each time;
//   - no scene gets stuck: 30 presses on things that answer bring a sound within 30 s;
//   - Back, in a scene that returns to the menu, brings the menu within 2 s.
//
// SCHITALKA_MONKEY_SECONDS and SCHITALKA_MONKEY_SEEDS ("1,2,3") make the long soak
// (tools/soak.sh); SCHITALKA_MONKEY_TRACE prints the figures once a minute. A failure prints
// the command line that replays the run.
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/glavnaya.h"
#include "app/scene_table.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "platform/monkey.h"
#include "platform/render.h"
#include "platform/assets.h"
#include "program/game.h"
#include "scenes/builders.h"
#include "tests/support.h"

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime (GCC ships no header for it): the bytes the program holds.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace eng;

namespace {

constexpr std::uint64_t kEngineSeed = 12345;  // TestEngine's
constexpr double kStuckAfter = 30;  // seconds of presses on things that answer, with no sound
constexpr int kStuckPresses = 30;  // a colouring brush of no use yet answers nothing, rightly
constexpr double kBackWithin = 2;   // seconds from Back to the menu

std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

double envSeconds(double fallback) {
    const char* v = std::getenv("SCHITALKA_MONKEY_SECONDS");
    return v && *v ? std::atof(v) : fallback;
}

std::vector<std::uint64_t> envSeeds() {
    std::vector<std::uint64_t> seeds;
    const char* v = std::getenv("SCHITALKA_MONKEY_SEEDS");
    std::stringstream in(v && *v ? v : "1");
    for (std::string s; std::getline(in, s, ',');)
        if (!s.empty()) seeds.push_back(std::strtoull(s.c_str(), nullptr, 10));
    return seeds;
}

// Back takes the child to the menu from every scene but the menu itself and those whose
// back key does nothing: within 2 s, or, where the scene handles the key itself and may show
// a window first (the rate prompt), within 2 s of pressing it once more. Returns the seconds
// allowed, or 0.
double backToMenuWithin(const std::string& scene) {
    const app::SceneInfo* row = app::FindScene(scene);
    if (!row || scene == "glavnaya" || row->backKey == app::BackKey::Ignored) return 0;
    return row->backKey == app::BackKey::ToMenu ? kBackWithin : Monkey::Options{}.backGap + kBackWithin + 0.1;
}

struct Sample {
    double t;
    std::string scene;
    std::size_t objects, heap;
};

// The engine as the headless runner makes it for `--scene S --lang ru --seed 12345`.
struct GameRun {
    testing_support::TestEngine e{true};
    explicit GameRun(const std::string& scene) {
        Glavnaya::izZadaniya = false;
        game::registerScenes(*e);
        started = game::start(*e, scene);
        e->audio().mixing = false;
    }
    bool started = false;
};

// One watched run of the monkey.
struct MonkeyRun : GameRun {
    std::string scene;
    std::uint64_t seed;
    double seconds;
    std::vector<std::string> faults;
    std::vector<Sample> samples;
    std::vector<std::size_t> opened;      // the home scene's objects, each time it opened
    std::vector<std::size_t> persistent;  // the objects kept across scenes, at each opening
    Monkey::Counts counts;
    long loads = 0;
    std::vector<std::string> seen;  // the scenes opened so far
    double lastNewScene = 0;        // when the last of them opened for the first time
    double lastNewContent = 0;      // when the content caches last grew
    bool trace = std::getenv("SCHITALKA_MONKEY_TRACE") != nullptr;

    MonkeyRun(std::string s, std::uint64_t seed_, double seconds_)
        : GameRun(s), scene(std::move(s)), seed(seed_), seconds(seconds_) {}

    std::string replay() const {
#if defined(SCHITALKA_GAME_EXE) && defined(SCHITALKA_ASSETS_DIR)
        const char* exe = SCHITALKA_GAME_EXE;
        const std::string assets = std::string(" --assets ") + SCHITALKA_ASSETS_DIR;
#else
        const char* exe = "schitalka";
        const std::string assets;
#endif
        char buf[512];
        std::snprintf(buf, sizeof buf,
                      "%s --headless --scene %s --lang ru --seed %llu --monkey %llu --seconds %.0f --settings "
                      "$(mktemp -d)%s --sound-log FILE --verbose",
                      exe, scene.c_str(), (unsigned long long)kEngineSeed, (unsigned long long)seed, seconds, assets.c_str());
        return buf;
    }
    void fault(const std::string& what) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "t=%.2f ", e->time());
        faults.push_back(buf + what);
    }
    static std::string at(double t) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", t);
        return buf;
    }

    void play() {
        ASSERT_TRUE(started) << scene;
        seen.push_back(scene);
        std::string loaded;
        e->sceneLoaded().connect([&](Scene& s, LoadSceneMode) {
            loaded = s.name();
            ++loads;
        });
        Monkey monkey({.seed = seed, .home = scene});
        double sceneSince = 0, lastSound = 0, nextSample = 0;
        std::size_t cachedBefore = 0;
        int pressesSinceSound = 0;
        bool stuckReported = false;
        struct PendingBack { double t, due; std::string from; };
        std::vector<PendingBack> backs;
        bool countOpening = true;  // on the frame after an opening, when a second music object is gone
        DrawList list;

        // On the clock: with the screen upright the game stands paused ("turn me"), and what
        // the monkey does then reaches nothing, a Back included.
        while (e->clock() < seconds && faults.size() < 5) {
            monkey.feed(*e);
            const bool paused = e->paused();
            for (const Monkey::Action& a : monkey.begun()) {
                if (paused) continue;
                if (a.onHandler) ++pressesSinceSound;
                if (a.act != Monkey::Act::Back) continue;
                if (double within = backToMenuWithin(a.scene)) backs.push_back({a.t, a.t + within, a.scene});
            }
            e->step();
            if (e->frameCount() % 6 == 0) e->collectDraw(list);  // what a window draws, now and then
            const double now = e->clock();
            if (e->paused()) {
                for (PendingBack& b : backs) b.due += Engine::kFrameTime;
                lastSound = now;
                pressesSinceSound = 0;
            }
            if (e->quitRequested()) {
                fault("the game quit in " + e->activeSceneName());
                break;
            }

            if (countOpening) {
                // Unless it was left again at once (a Back in its first frame).
                if (e->activeSceneName() == scene) {
                    opened.push_back(e->activeScene().allObjects().size());
                    persistent.push_back(e->persistentScene().allObjects().size());
                }
                countOpening = false;
            }
            if (!loaded.empty()) {
                if (loaded != "glavnaya")
                    for (const PendingBack& b : backs)
                        fault("Back in " + b.from + " at t=" + at(b.t) + " opened " + loaded + " instead of the menu");
                backs.clear();
                countOpening = loaded == scene;
                if (std::find(seen.begin(), seen.end(), loaded) == seen.end()) {
                    seen.push_back(loaded);
                    lastNewScene = now;  // its pictures and sounds are new to the caches
                }
                sceneSince = now;
                pressesSinceSound = 0;
                stuckReported = false;
                loaded.clear();
            }
            for (const PendingBack& b : backs)
                if (now > b.due) {
                    fault("Back in " + b.from + " at t=" + at(b.t) + " did not reach the menu");
                    backs.clear();
                    break;
                }

            // The log is emptied as it is read, so it takes no part in the heap's figures.
            auto& log = e->audio().log();
            if (!log.empty()) {
                lastSound = now;
                pressesSinceSound = 0;
                log.clear();
            }
            double quietSince = std::max(lastSound, sceneSince);
            if (!stuckReported && pressesSinceSound >= kStuckPresses && now - quietSince >= kStuckAfter) {
                fault(e->activeSceneName() + " is stuck: " + std::to_string(pressesSinceSound) +
                      " presses on things that answer and no sound since t=" + at(quietSince));
                stuckReported = true;
            }

            if (now >= nextSample) {
                // Pictures, hit masks and clips met for the first time (a round's new picture,
                // say) fill the caches long after every scene has opened once.
                if (std::size_t cached = e->assets().cachedCount(); cached != cachedBefore) {
                    cachedBefore = cached;
                    lastNewContent = now;
                }
                samples.push_back({now, e->activeSceneName(), objects(), heapInUse()});
                nextSample = now + 1;
                if (trace && samples.size() % 60 == 0)
                    std::printf("  t=%.0f %s objects=%zu heapKB=%zu cached=%zu\n", now, e->activeSceneName().c_str(),
                                samples.back().objects, samples.back().heap / 1024, cachedBefore);
            }
        }
        counts = monkey.counts();
    }

    std::size_t objects() { return e->activeScene().allObjects().size() + e->persistentScene().allObjects().size(); }

    // The largest value over a part of the run, from `from` to `to` (fractions of it), in
    // one scene or (empty) all.
    template <class F>
    std::size_t peak(double from, double to, F value, const std::string& in = "") const {
        std::size_t best = 0;
        for (const Sample& s : samples)
            if (s.t >= from * seconds && s.t < to * seconds && (in.empty() || s.scene == in))
                best = std::max(best, value(s));
        return best;
    }
    // The scenes seen in both parts of the run.
    std::vector<std::string> seenThroughout() const {
        std::vector<std::string> out;
        for (const Sample& s : samples)
            if (std::find(out.begin(), out.end(), s.scene) == out.end() && peak(0, 2.0 / 3, [](const Sample&) { return std::size_t{1}; }, s.scene) &&
                peak(2.0 / 3, 1.01, [](const Sample&) { return std::size_t{1}; }, s.scene))
                out.push_back(s.scene);
        return out;
    }
};

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const app::SceneInfo& row : scenes::sceneTable())
        if (row.build) names.push_back(row.name);  // a row without a builder is a scene still to come
    return names;
}

struct MonkeyPlays : ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(MonkeyPlays, NoCrashNoGrowthNeverStuckBackReachesTheMenu) {
    const double seconds = envSeconds(150);
    for (std::uint64_t seed : envSeeds()) {
        MonkeyRun run(GetParam(), seed, seconds);
        run.play();
        auto objects = [](const Sample& s) { return s.objects; };
        auto heap = [](const Sample& s) { return s.heap; };
        // Bounded: the last third of the run against the two before it, scene by scene for the
        // objects. The margins take a balloon reward seen for the first time, and pictures and
        // voices met for the first time.
        const std::size_t objBefore = run.peak(0, 2.0 / 3, objects, run.scene),
                          objLast = run.peak(2.0 / 3, 1.01, objects, run.scene);
        // The heap from a little after the last scene new to the run opened and the content
        // caches last grew, its second half against its first. A short window only catches a
        // runaway; a long one (the soak) holds the heap tight.
        const double calm = (std::max(run.lastNewScene, run.lastNewContent) + 5) / seconds, middle = (calm + 1) / 2;
        const double window = (1 - calm) * seconds;
        const bool heapJudged = window >= 60;
        const std::size_t heapBefore = run.peak(calm, middle, heap), heapLast = run.peak(middle, 1.01, heap);
        const std::size_t heapMargin = window >= 900 ? heapBefore / 20 + (3u << 20) : heapBefore / 4 + (8u << 20);
        const auto [openMin, openMax] = std::minmax_element(run.opened.begin(), run.opened.end());
        const auto [keptMin, keptMax] = std::minmax_element(run.persistent.begin(), run.persistent.end());
        std::printf("[monkey] %s seed=%llu t=%.0f taps=%ld drags=%ld two-fingers=%ld holds=%ld backs=%ld resizes=%ld "
                    "homes=%ld loads=%ld scenes=%zu objects=%zu/%zu heapKB=%zu/%zu%s openings=%zu objects-at-opening=%zu..%zu\n",
                    run.scene.c_str(), (unsigned long long)seed, run.e->time(), run.counts.taps, run.counts.drags,
                    run.counts.twoFingers, run.counts.holds, run.counts.backs, run.counts.resizes, run.counts.homes,
                    run.loads, run.seen.size(), objBefore, objLast, heapBefore / 1024, heapLast / 1024,
                    heapJudged ? "" : " (new content till the end)", run.opened.size(),
                    run.opened.empty() ? 0 : *openMin, run.opened.empty() ? 0 : *openMax);
        std::fflush(stdout);

        const std::string replay = "\n  replay: " + run.replay();
        for (const std::string& f : run.faults) ADD_FAILURE() << f << replay;
        EXPECT_GE(run.e->clock() + 0.1, seconds) << "ended early" << replay;
        for (const std::string& scene : run.seenThroughout()) {
            std::size_t before = run.peak(0, 2.0 / 3, objects, scene), last = run.peak(2.0 / 3, 1.01, objects, scene);
            EXPECT_LE(last, before + std::max<std::size_t>(150, before / 2)) << "live objects grow in " << scene << replay;
        }
        if (heapJudged) {
            EXPECT_LE(heapLast, heapBefore + heapMargin) << "the heap grows" << replay;
        }
        ASSERT_FALSE(run.opened.empty());
        EXPECT_EQ(*keptMin, *keptMax) << "objects kept across scenes changed" << replay;
        EXPECT_LE(*openMax, *openMin + std::max<std::size_t>(8, *openMin / 10))
            << run.scene << " opens with more objects each time" << replay;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, MonkeyPlays, ::testing::ValuesIn(sceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

namespace {

// What a toy scene's button, piece and place heard.
struct Heard : Component {
    int clicks = 0, begins = 0, ends = 0, drops = 0, backs = 0;
    explicit Heard(unsigned events) { answerPointer(events); }
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
    void OnBeginDrag(const PointerEvent&) override { ++begins; }
    void OnEndDrag(const PointerEvent&) override { ++ends; }
    void OnDrop(const PointerEvent&) override { ++drops; }
    void Update() override { backs += engine().input().GetKeyDown(Key::Back); }
    bool operator==(const Heard& o) const {
        return clicks == o.clicks && begins == o.begins && ends == o.ends && drops == o.drops && backs == o.backs;
    }
};

struct Toy {
    Heard button{kPointerDown | kPointerClick}, piece{kAllDrag}, place{kDrop};
    std::string screens;  // every size the screen took
};

Toy playToy(std::uint64_t seed) {
    testing_support::TestEngine e;
    e->registerScene("toy", [](Scene& s) {
        s.CreateObject("Main Camera")->AddComponent<Camera>();
        auto add = [&](const char* name, Vec3 at, unsigned events) {
            Object* o = s.CreateObject(name);
            o->transform().setPosition(at);
            o->AddComponent<BoxCollider2D>()->size = {2, 2};
            o->AddComponent<Heard>(events);
        };
        add("Button", {-4, 2, 0}, kPointerDown | kPointerClick);
        add("Piece", {0, -2, 0}, kAllDrag);
        add("Place", {4, 2, 0}, kDrop);
    });
    e->startWith("toy");
    Monkey monkey({.seed = seed, .home = "toy"});
    Toy toy;
    std::string last;
    while (e->time() < 120) {
        monkey.feed(*e);
        e->step();
        std::string size = std::to_string(e->screen().width) + "x" + std::to_string(e->screen().height) + " ";
        if (size != last) toy.screens += last = size;
    }
    auto heard = [&](const char* name) { return *e->activeScene().Find(name)->GetComponent<Heard>(); };
    toy.button = heard("Button");
    toy.piece = heard("Piece");
    toy.place = heard("Place");
    EXPECT_GT(monkey.counts().twoFingers, 0);
    EXPECT_GT(monkey.counts().holds, 0);
    return toy;
}

}  // namespace

TEST(Monkey, PressesWhatAnswersAndRepeatsItselfFromItsSeed) {
    Toy a = playToy(3);
    EXPECT_GT(a.button.clicks, 20);
    EXPECT_GT(a.piece.begins, 10);
    EXPECT_GE(a.piece.ends, a.piece.begins - 1) << "every drag ends, a second finger or not (the last may be under way)";
    EXPECT_GT(a.place.drops, 2) << "it drags onto the place that takes things";
    EXPECT_GT(a.button.backs, 1);
    EXPECT_GT(std::count(a.screens.begin(), a.screens.end(), ' '), 2) << a.screens;

    Toy again = playToy(3), other = playToy(4);
    EXPECT_TRUE(again.button == a.button && again.piece == a.piece && again.place == a.place);
    EXPECT_EQ(again.screens, a.screens);
    EXPECT_FALSE(other.button == a.button && other.piece == a.piece && other.place == a.place);
}

// The game's `--monkey` replays exactly what the monkey did here: what a failure above
// prints can be run, looked at and listened to.
TEST(Monkey, TheProgramReplaysARunFromItsSeeds) {
#if defined(SCHITALKA_GAME_EXE) && defined(SCHITALKA_ASSETS_DIR)
    const double seconds = 40;
    GameRun here("avtobus");
    ASSERT_TRUE(here.started);
    Monkey monkey({.seed = 5, .home = "avtobus"});
    while (here.e->clock() < seconds) {
        monkey.feed(*here.e);
        here.e->step();
    }
    EXPECT_GE(monkey.counts().drags, 3);

    testing_support::TempDir dir;
    std::string log = dir.file("sound.log");
    std::string cmd = std::string(SCHITALKA_GAME_EXE) + " --headless --scene avtobus --lang ru --seed " +
                      std::to_string(kEngineSeed) + " --monkey 5 --seconds 40 --settings " + dir.file("settings") +
                      " --assets " + SCHITALKA_ASSETS_DIR + " --sound-log " + log + " > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(log);
    std::vector<std::string> theirs;
    for (std::string line; std::getline(in, line);) theirs.push_back(line);
    std::vector<std::string> ours;
    for (const SoundEvent& ev : here.e->audio().log()) ours.push_back(ev.line());
    EXPECT_GT(ours.size(), 20u);
    EXPECT_EQ(ours, theirs);
#else
    GTEST_SKIP() << "built without the game";
#endif
}
