/*
 * Turns the argument list into an Options value or the first error found, without printing or
 * exiting. The small readers check form and range and build on one another: decimal guards number,
 * number serves time, integer and point, and these serve sizes, insets and timed events. parse
 * walks the arguments once, and each branch either stores its value or sets the error that ends
 * the walk. Rules that join several options wait until the walk is over, because options may come
 * in any order.
 */
#include "app/cli.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace app {

namespace {

// A plain decimal number: [-+]digits[.digits][e[-+]digits]. No hexadecimal, inf or nan, which
// strtod would also take.
bool decimal(const std::string& s) {
    // i only moves forward, and the text passes if the grammar uses up all of it. "1.5e3" gives
    // whole = 1, part = 1 and one exponent digit, which leaves i at 5, the length.
    std::size_t i = 0, n = s.size();
    auto digits = [&] {
        std::size_t from = i;
        while (i < n && s[i] >= '0' && s[i] <= '9') ++i;
        return i - from;
    };
    if (i < n && (s[i] == '-' || s[i] == '+')) ++i;
    std::size_t whole = digits(), part = 0;
    if (i < n && s[i] == '.') {
        ++i;
        part = digits();
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, while "." and an empty text
    // do not.
    if (whole + part == 0) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '-' || s[i] == '+')) ++i;
        // An exponent mark without digits, as in "1e" or "1e+", is refused.
        if (digits() == 0) return false;
    }
    // Anything left over, such as the "s" of "3s" or a trailing space, fails here.
    return i == n;
}

bool number(const std::string& s, double& out) {
    if (!decimal(s)) return false;
    char* end = nullptr;
    // strtod sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would refuse a good number.
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    // "1e999" has the right form but overflows, and is refused here. The end test catches a
    // partial read, such as "1.5" under a locale whose decimal mark is a comma. out is written
    // only after these tests.
    if (errno != 0 || end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// A number out of range is already in out when this returns false, so a caller must go by the
// result and not by out.
bool time(const std::string& s, double& out) { return number(s, out) && out >= 0 && out <= kMaxSeconds; }

bool integer(const std::string& s, long long& out) {
    double v = 0;
    // Whole values may be written as decimals: "1e3" gives 1000 and "2.0" gives 2, but "2.5" is
    // refused. Up to 1e15 a double holds each whole number exactly, so the cast below neither
    // rounds nor overflows.
    if (!number(s, v) || v != std::floor(v) || std::fabs(v) > 1e15) return false;
    out = static_cast<long long>(v);
    return true;
}

bool point(const std::string& s, eng::Vec2& out) {
    // The first comma splits the pair. In "1,2,3" the rest, "2,3", goes to number as Y and is
    // refused.
    auto comma = s.find(',');
    if (comma == std::string::npos) return false;
    double x = 0, y = 0;
    if (!number(s.substr(0, comma), x) || !number(s.substr(comma + 1), y)) return false;
    // The range is tested on the doubles, before they are narrowed to float.
    if (std::fabs(x) > kMaxWorld || std::fabs(y) > kMaxWorld) return false;
    out = {float(x), float(y)};
    return true;
}

// "WxH", each side kMinSide..kMaxSide.
bool screenSize(const std::string& s, int& w, int& h) {
    auto x = s.find_first_of("xX");
    long long a = 0, b = 0;
    if (x == std::string::npos || !integer(s.substr(0, x), a) || !integer(s.substr(x + 1), b)) return false;
    // Tested while still long long: a huge side is refused here and never reaches the int casts.
    // The two outputs change together or not at all.
    if (a < kMinSide || a > kMaxSide || b < kMinSide || b > kMaxSide) return false;
    w = int(a);
    h = int(b);
    return true;
}

// "L,T,R,B": four whole numbers of pixels, 0 to kMaxSide.
bool insets(const std::string& s, SafeInsets& out) {
    long long v[4] = {};
    std::size_t from = 0;
    for (int i = 0; i < 4; ++i) {
        // The first three numbers end at a comma and the fourth at the end of the text, so a fifth
        // would stay in the last piece and fail as an integer. In "0,40,0,20" the pieces start at
        // 0, 2, 5 and 7.
        std::size_t comma = i < 3 ? s.find(',', from) : s.size();
        if (comma == std::string::npos || !integer(s.substr(from, comma - from), v[i]) || v[i] < 0 || v[i] > kMaxSide)
            return false;
        from = comma + 1;
    }
    out = {int(v[0]), int(v[1]), int(v[2]), int(v[3])};
    return true;
}

// "<what>@T"
bool timed(const std::string& s, std::string& what, double& t) {
    // The last "@" splits, so an earlier one stays in what, where the point and size readers
    // refuse it. what is filled even if the time then proves bad.
    auto at = s.rfind('@');
    if (at == std::string::npos) return false;
    what = s.substr(0, at);
    return time(s.substr(at + 1), t);
}

}  // namespace

// parse uses the empty result as its test for --lang, so a code added here is accepted there at
// once; the "ru or en" texts are written separately.
std::string languageName(const std::string& code) {
    if (code == "ru") return "Russian";
    if (code == "en") return "English";
    return {};
}

ParseResult parse(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    // A plain --shot-at T takes its file from --screenshot, which may come later, so both are kept
    // aside and joined after the loop.
    std::vector<double> plainShotTimes;
    std::string screenshot;
    // The cast keeps the text short: to_string of the double itself would print "3600.000000".
    const std::string timeRange = "seconds from 0 to " + std::to_string(int(kMaxSeconds));
    const std::string sideRange = "WIDTHxHEIGHT, " + std::to_string(kMinSide) + " to " + std::to_string(kMaxSide) + " a side";
    const std::string pointAndTime = "; X and Y within " + std::to_string(int(kMaxWorld)) + " either way, " + timeRange;

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        // Only long options are split, and at the first "=", so "--settings=a=b" gives the value
        // "a=b". The value is copied out before name is cut, since both come from the same string.
        if (name.rfind("--", 0) == 0) {
            auto eq = name.find('=');
            if (eq != std::string::npos) {
                value = name.substr(eq + 1);
                name = name.substr(0, eq);
                inlineValue = true;
            }
        }
        // The three helpers work on this round's name and value. flag and take return false once
        // they have set the error, so a branch stores nothing after a failure.
        auto flag = [&]() {
            if (inlineValue) r.error = name + " takes no value";
            return !inlineValue;
        };
        auto take = [&]() {
            // An inline value counts as given even when empty; "--seconds=" goes on to the time
            // reader and is refused there.
            if (inlineValue) return true;
            if (i + 1 >= args.size()) {
                r.error = name + " needs a value";
                return false;
            }
            // The next argument is taken whatever it looks like, which lets "--tap -3,2@1" work;
            // it also makes "--scene --headless" name a scene. Moving i here keeps the loop from
            // reading the value again as an option.
            value = args[++i];
            return true;
        };
        auto bad = [&](const std::string& expected) { r.error = "bad value for " + name + ": \"" + value + "\" (" + expected + ")"; };

        if (name == "--help" || name == "-h") {
            if (flag()) o.help = true;
        } else if (name == "--version") {
            if (flag()) o.version = true;
        } else if (name == "--headless") {
            if (flag()) o.headless = true;
        } else if (name == "--verbose") {
            if (flag()) o.verbose = true;
        } else if (name == "--scene") {
            if (take()) {
                if (value.empty()) bad("a scene name");
                else o.scene = value;
            }
        } else if (name == "--lang") {
            if (take()) {
                if (languageName(value).empty()) bad("ru or en");
                else o.lang = value;
            }
        } else if (name == "--seconds") {
            // The order matters: when take fails, bad is not called and the "needs a value"
            // message stands.
            if (take() && !time(value, o.seconds)) bad(timeRange);
        } else if (name == "--size") {
            if (take() && !screenSize(value, o.width, o.height)) bad(sideRange);
        } else if (name == "--resize") {
            if (take()) {
                Resize z;
                std::string what;
                // timed has to run first, because it fills what for screenSize. "640x360@2"
                // becomes the size 640 by 360 at t = 2.
                if (!timed(value, what, z.t) || !screenSize(what, z.width, z.height)) bad(sideRange + "@T; " + timeRange);
                else o.resizes.push_back(z);
            }
        } else if (name == "--safe-area") {
            if (take() && !insets(value, o.safeInsets)) bad("LEFT,TOP,RIGHT,BOTTOM pixels");
        } else if (name == "--tap") {
            if (take()) {
                Tap tap;
                std::string what;
                if (!timed(value, what, tap.t) || !point(what, tap.at)) bad("X,Y@T" + pointAndTime);
                else o.taps.push_back(tap);
            }
        } else if (name == "--drag") {
            if (take()) {
                Drag d;
                std::string what;
                auto colon = std::string::npos;
                bool good = timed(value, what, d.t);
                if (good) colon = what.find(':');
                // Each part is tried only if those before it were good, so substr never works from
                // a colon that was not found.
                good = good && colon != std::string::npos && point(what.substr(0, colon), d.from) &&
                       point(what.substr(colon + 1), d.to);
                if (!good) bad("X1,Y1:X2,Y2@T" + pointAndTime);
                else o.drags.push_back(d);
            }
        } else if (name == "--path") {
            if (take()) {
                PathDrag d;
                std::string what;
                bool good = timed(value, what, d.t);
                // After the last point from becomes size + 1 and the loop ends: "0,0:3,0" has 7
                // characters, its pieces start at 0 and 4, and from ends at 8. The <= lets a
                // trailing colon yield an empty last piece, which point refuses.
                for (std::size_t from = 0; good && from <= what.size();) {
                    auto colon = what.find(':', from);
                    if (colon == std::string::npos) colon = what.size();
                    eng::Vec2 p;
                    good = point(what.substr(from, colon - from), p);
                    d.points.push_back(p);
                    from = colon + 1;
                }
                // A single point is no movement, so at least two are required.
                if (!good || d.points.size() < 2) bad("X1,Y1:X2,Y2[:X3,Y3...]@T" + pointAndTime);
                else o.paths.push_back(d);
            }
        } else if (name == "--back") {
            if (take()) {
                double t = 0;
                if (!time(value, t)) bad(timeRange);
                else o.backs.push_back(t);
            }
        } else if (name == "--screenshot") {
            if (take()) {
                if (value.empty()) bad("a file name");
                else screenshot = value;
            }
        } else if (name == "--shot-at") {
            if (take()) {
                auto colon = value.find(':');
                Shot s;
                if (colon == std::string::npos) {
                    if (!time(value, s.t)) bad("T or T:FILE; " + timeRange);
                    else plainShotTimes.push_back(s.t);
                } else {
                    // A time holds no colon, so the first one ends it and the file name may
                    // contain more.
                    s.file = value.substr(colon + 1);
                    if (!time(value.substr(0, colon), s.t) || s.file.empty()) bad("T or T:FILE; " + timeRange);
                    else o.shots.push_back(s);
                }
            }
        } else if (name == "--sound-log") {
            if (take()) {
                if (value.empty()) bad("a file name");
                else o.soundLog = value;
            }
        } else if (name == "--settings") {
            if (take()) {
                if (value.empty()) bad("a folder");
                else o.settingsDir = value;
            }
        } else if (name == "--assets") {
            if (take()) {
                if (value.empty()) bad("a folder");
                else o.assetsDir = value;
            }
        } else if (name == "--seed") {
            long long n = 0;
            if (take()) {
                // The sign is checked before the cast to unsigned, where -1 would turn into a huge
                // seed. integer also caps the seed at 1e15.
                if (!integer(value, n) || n < 0) bad("a whole number, 0 or more");
                else o.seed = std::uint64_t(n);
            }
        } else if (name == "--monkey") {
            long long n = 0;
            if (take()) {
                if (!integer(value, n) || n < 0) bad("a whole number, 0 or more");
                else { o.monkey = true; o.monkeySeed = std::uint64_t(n); }
            }
        } else if (name.rfind("-", 0) == 0) {
            // Reached only when no known name matched; a lone "-" ends here too.
            r.error = "unknown option " + name;
        } else {
            r.error = "unexpected argument \"" + name + "\"";
        }
        // Leaving after the first bad argument keeps its message from being replaced by a later
        // one.
        if (!r.error.empty()) return r;
    }

    if (plainShotTimes.size() > 1) {
        r.error = "--shot-at T may be given once; use --shot-at T:FILE for several pictures";
        return r;
    }
    if (!plainShotTimes.empty() && screenshot.empty()) {
        r.error = "--shot-at T needs --screenshot FILE (or give --shot-at T:FILE)";
        return r;
    }
    // seconds is still -1 when --seconds was absent, as a negative time has been refused above.
    if (o.monkey && o.headless && o.seconds < 0) {
        r.error = "--monkey with --headless needs --seconds T";
        return r;
    }
    // A time of -1 asks for the last frame. "--screenshot a.png --shot-at 2" adds {2, a.png},
    // after any T:FILE pictures.
    if (!screenshot.empty()) o.shots.push_back({plainShotTimes.empty() ? -1.0 : plainShotTimes[0], screenshot});
    return r;
}

std::string helpText() {
    // The raw string keeps its line breaks as printed and is closed where the limits are joined
    // in, so the help follows the constants. It starts from a std::string because two character
    // pointers cannot be added.
    return std::string("schitalka ") + kVersion + R"( - learn to count from 1 to 10

Usage: schitalka [options]

  --scene NAME         start in scene NAME (default glavnaya)
  --lang ru|en         language for this run (not stored)
  --headless           no window and no sound device (one frame unless --seconds)
  --seconds T          run T seconds of game time (headless: frames of 1/60 s), then exit
  --size WxH           screen size in pixels (default 1280x720)
  --resize WxH@T       change the screen size to WxH at time T (a window resizes itself)
  --safe-area L,T,R,B  pixels cut from the left, top, right and bottom of the safe area
  --tap X,Y@T          tap the world point X,Y at time T
  --drag X1,Y1:X2,Y2@T press at X1,Y1 at time T, move to X2,Y2 over 0.3 s, release
  --path X1,Y1:X2,Y2:...@T
                       press at X1,Y1 at time T, move through the points at 5 units a
                       second, release at the last
  --back T             press Back at time T
  --screenshot FILE    save the last frame as a PNG
  --shot-at T          with --screenshot: save the frame at time T instead
  --shot-at T:FILE     save the frame at time T to FILE (may repeat)
  --sound-log FILE     write every sound played to FILE at exit (- for standard output)
  --settings DIR       keep settings in DIR (without it, a headless, monkey or scripted
                       run keeps them in memory and leaves the user's file alone)
  --assets DIR         game files (default $SCHITALKA_ASSETS, else assets next to the program,
                       else ../share/schitalka from it when installed)
  --seed N             fixed random seed
  --monkey N           a child plays without end (taps, drags, Back, resizes), its moves
                       drawn from seed N; it goes back to --scene after 8 s elsewhere
  --verbose            print diagnostics to stderr
  --help               show this text
  --version            print the version

--resize, --tap, --drag, --path and --back may repeat. Times are seconds from the start; while the
screen stands upright the game is paused and its own time stands, these times go on.
In a window: F11 toggles full screen, Escape is Back.

Limits: times from 0 to )" + std::to_string(int(kMaxSeconds)) + " s, written as decimals (1.5, 10, 1e1);\n--size from " +
           std::to_string(kMinSide) + " to " + std::to_string(kMaxSide) + " pixels a side;\nworld points within " +
           std::to_string(int(kMaxWorld)) + " units of the centre either way. Anything else is refused\n(exit code 2).\n";
}

}  // namespace app
