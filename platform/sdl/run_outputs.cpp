/*
 * Carries out what a run asks for besides its frames and turns failures into the exit code. Shots
 * and Links remember how far they have come, so calling them again repeats nothing. finishRun()
 * comes last, adding a failed sound log to the failures Shots counted.
 */
#include "platform/sdl/run_outputs.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/sdl/renderer.h"

namespace eng::sdl {

// Below zero also when every picture has a negative time; times -1 and 2.5 give 2.5.
double Shots::latest() const {
    double t = -1;
    for (const auto& s : shots_) t = std::max(t, s.t);
    return t;
}

// A picture with a negative time is never due here and waits for takeRest().
void Shots::takeDue(Engine& e) {
    for (std::size_t i = 0; i < shots_.size(); ++i)
        if (!taken_[i] && shots_[i].t >= 0 && timeReached(e.clock(), shots_[i].t)) take(e, i);
}

void Shots::takeRest(Engine& e) {
    for (std::size_t i = 0; i < shots_.size(); ++i)
        if (!taken_[i]) take(e, i);
}

void Shots::take(Engine& e, std::size_t i) {
    // Marked before the attempt, so a picture that fails is counted once and not tried again.
    taken_[i] = true;
    std::string why;
    if (!renderToPng(e, e.screen().width, e.screen().height, shots_[i].file, &why)) {
        std::fprintf(stderr, "schitalka: cannot write the picture %s (%s)\n", shots_[i].file.c_str(), why.c_str());
        ++failures_;
    }
}

void Links::open(Engine& e, bool headless) {
    const std::vector<std::string>& urls = e.openedUrls();
    // done_ outlives the call, so each link is handled once as long as the engine's list grows
    // only at its end.
    for (; done_ < urls.size(); ++done_) {
        const std::string& url = urls[done_];
        if (headless) {
            std::printf("t=%.3f open %s\n", e.time(), url.c_str());
            std::fflush(stdout);
            continue;
        }
#if SDL_VERSION_ATLEAST(2, 0, 14)
        if (SDL_OpenURL(url.c_str()) != 0 && e.verbose)
            std::fprintf(stderr, "schitalka: cannot open %s (%s)\n", url.c_str(), SDL_GetError());
#else
        if (e.verbose) std::fprintf(stderr, "schitalka: cannot open %s\n", url.c_str());
#endif
    }
}

Resizes::Resizes(std::vector<ScheduledResize> r) : due_(std::move(r)) {
    // applyDue() stops at the first size not yet due, so times must rise; of two sizes at one
    // time, the one given later is applied last.
    std::stable_sort(due_.begin(), due_.end(), [](const auto& a, const auto& b) { return a.t < b.t; });
}

std::optional<Monkey> monkeyFor(const RunConfig& c, bool resize) {
    if (!c.monkey) return std::nullopt;
    Monkey::Options o;
    o.seed = c.monkeySeed;
    o.home = c.monkeyHome;
    o.resize = resize;
    return Monkey(o);
}

void monkeyReport(Engine& e, const std::optional<Monkey>& m) {
    if (!m) return;
    const Monkey::Counts& n = m->counts();
    std::printf("monkey: t=%.1f taps=%ld drags=%ld holds=%ld two-fingers=%ld backs=%ld resizes=%ld homes=%ld scene=%s\n",
                e.time(), n.taps, n.drags, n.holds, n.twoFingers, n.backs, n.resizes, n.homes,
                e.activeSceneName().c_str());
    std::fflush(stdout);
}

int finishRun(Engine& e, Shots& shots, const RunConfig& c) {
    // Must come before failures() is read, or pictures failing here would not count.
    shots.takeRest(e);
    int failures = shots.failures();
    std::string why;
    if (c.soundLog == "-") {
        // Standard output as it stands: what was printed before stays (a file opened as
        // /dev/stdout would be truncated).
        for (const SoundEvent& ev : e.audio().log()) std::printf("%s\n", ev.line().c_str());
        // printf may only fill a buffer, so a failed write can first show at the flush; ferror
        // also catches an earlier one.
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            std::fprintf(stderr, "schitalka: cannot write the sound log to standard output\n");
            ++failures;
        }
    } else if (!c.soundLog.empty() && !e.audio().writeLog(c.soundLog, &why)) {
        std::fprintf(stderr, "schitalka: cannot write the sound log %s (%s)\n", c.soundLog.c_str(), why.c_str());
        ++failures;
    }
    return failures > 0 ? 1 : 0;
}

}  // namespace eng::sdl
