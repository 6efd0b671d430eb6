// The command line: the input's lines are the arguments. Any arguments give options within
// the limits --help names, or a message.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/cli.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    // The bound is <= so that empty input still gives one argument, the empty string, and a
    // closing newline gives an empty last one: "a\n" becomes "a" and "". After the last piece
    // start is past size, which ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        args.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    app::ParseResult r = app::parse(args);
    if (!r.ok()) {
        // A refusal is a valid result. Its message aborts only when it both holds a newline and is
        // longer than 4096 bytes.
        if (r.error.find('\n') != std::string::npos && r.error.size() > 4096) std::abort();
        return 0;
    }
    const app::Options& o = r.options;
    auto inTime = [](double t) { return std::isfinite(t) && t >= 0 && t <= app::kMaxSeconds; };
    // A negative value passes here, as for a shot's time below, while taps, drags and backs must
    // lie in 0..kMaxSeconds.
    if (o.seconds >= 0 && !inTime(o.seconds)) std::abort();
    if (o.width < app::kMinSide || o.width > app::kMaxSide || o.height < app::kMinSide || o.height > app::kMaxSide)
        std::abort();
    for (auto& t : o.taps)
        if (!inTime(t.t) || !std::isfinite(t.at.x) || !std::isfinite(t.at.y)) std::abort();
    for (auto& d : o.drags)
        if (!inTime(d.t)) std::abort();
    for (double t : o.backs)
        if (!inTime(t)) std::abort();
    for (auto& s : o.shots)
        if ((s.t >= 0 && !inTime(s.t)) || s.file.empty()) std::abort();
    if (o.scene.empty()) std::abort();
    return 0;
}
