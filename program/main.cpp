// schitalka: the desktop program.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/cli.h"
#include "program/game.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/sdl/app_runner.h"

// Where an installed game keeps its content, from the folder of the program.
#ifdef SCHITALKA_INSTALLED_ASSETS
static const char* const kInstalledAssets = SCHITALKA_INSTALLED_ASSETS;
#else
static const char* const kInstalledAssets = "../share/schitalka";
#endif

#ifdef __EMSCRIPTEN__
constexpr bool kVoicesLater = true;  // the page fetches the voices after the first frame
#else
constexpr bool kVoicesLater = false;
#endif

// Settles the whole command line before any engine exists, so help and version print and leave
// with 0 without loading anything. A bad option or an unknown scene gives 2; otherwise the exit
// code is whatever eng::sdl::run returns.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::parse(args);
    if (!parsed.ok()) {
        std::fprintf(stderr, "schitalka: %s (see --help)\n", parsed.error.c_str());
        return 2;
    }
    const app::Options& o = parsed.options;
    if (o.help) {
        std::fputs(app::helpText().c_str(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("schitalka %s\n", app::kVersion);
        return 0;
    }

    // The engine's constructor takes these options, so each of them has to be set before it is
    // built below.
    eng::EngineOptions options;
    options.settingsDir = o.settingsDir;
    options.assetsDir = o.assetsDir;
    if (options.assetsDir.empty()) {
        const char* env = std::getenv("SCHITALKA_ASSETS");
        // The folder given as an option wins, then the environment variable, then the search. A
        // variable that is set but empty counts as unset.
        options.assetsDir = env && *env ? std::string(env) : eng::Assets::locate(eng::sdl::programDir(), kInstalledAssets);
    }
    if (!o.lang.empty()) {
        options.language = app::languageName(o.lang);
        options.storeLanguage = false;
    }
    options.seed = o.seed;

    // A run no person plays (headless, the monkey, scripted input) leaves the user's settings
    // file as it was: its choices last for the run only.
    options.settingsInMemory = o.scripted() && o.settingsDir.empty();

    eng::Engine engine(options);
    engine.verbose = o.verbose;
    // Missing content is only reported; the run goes on without it.
    std::string missing = engine.assets().missingContent(kVoicesLater);
    if (!missing.empty()) std::fprintf(stderr, "schitalka: %s\n", missing.c_str());
    engine.setScreenSize(o.width, o.height);
    // The scenes must be in the catalogue before hasScene looks the name up below.
    game::registerScenes(engine);
    if (o.verbose)
        engine.sceneLoaded().connect([&engine](eng::Scene& s, eng::LoadSceneMode) {
            std::printf("t=%.3f loaded %s\n", engine.time(), s.name().c_str());
            std::fflush(stdout);
        });
    if (!engine.hasScene(o.scene)) {
        std::fprintf(stderr, "schitalka: unknown scene \"%s\"\n", o.scene.c_str());
        return 2;
    }

    eng::sdl::RunConfig run;
    // Holds references to main's own engine and options, so it may be called only while main's
    // locals live.
    run.firstScene = [&engine, &o] {
        if (!game::start(engine, o.scene)) {
            std::fprintf(stderr, "schitalka: unknown scene \"%s\"\n", o.scene.c_str());
            return false;
        }
        std::printf("schitalka %s: %s %s\n", app::kVersion, o.scene.c_str(),
                    eng::languageCode(engine.localization().currentLanguage()).c_str());
        std::fflush(stdout);
        return true;
    };
    run.headless = o.headless;
    run.seconds = o.seconds;
    run.width = o.width;
    run.height = o.height;
    for (const app::Resize& r : o.resizes) run.resizes.push_back({r.width, r.height, r.t});
    run.safeInsets = {o.safeInsets.left, o.safeInsets.top, o.safeInsets.right, o.safeInsets.bottom};
    // A tap has one point, which serves as both start and end. Inputs are appended kind by kind,
    // not by time: a tap at 5 s stands before a drag at 2 s.
    for (const app::Tap& t : o.taps) run.inputs.push_back({eng::sdl::ScriptedInput::Tap, t.at, t.at, t.t});
    for (const app::Drag& d : o.drags) run.inputs.push_back({eng::sdl::ScriptedInput::Drag, d.from, d.to, d.t});
    for (const app::PathDrag& d : o.paths) {
        // The path needs at least one point, because front and back of an empty vector are
        // undefined.
        eng::sdl::ScriptedInput in{eng::sdl::ScriptedInput::Path, d.points.front(), d.points.back(), d.t};
        in.points = d.points;
        run.inputs.push_back(in);
    }
    // A back press has no place, only a time, so both points stay empty.
    for (double t : o.backs) run.inputs.push_back({eng::sdl::ScriptedInput::Back, {}, {}, t});
    for (const app::Shot& s : o.shots) run.shots.push_back({s.t, s.file});
    run.soundLog = o.soundLog;
    run.monkey = o.monkey;
    run.monkeySeed = o.monkeySeed;
    run.monkeyHome = o.scene;
    return eng::sdl::run(engine, run);
}
