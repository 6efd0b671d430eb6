// Sound effects of the number scenes four to six: the pond's four notes, the frog and its
// mosquito; the farmyard's chicks, hen and fox; the night room's mice and lamp; and a
// finale cheer for each of the three scenes.
#include "instruments.h"
#include "sounds.h"

#include <cmath>
#include <vector>

using namespace dsp;

namespace {

// A music-box tine: a bright fundamental, a soft octave and a quick metallic partial.
void tine(Buffer& b, double at, double midi, double vel, double length = 1.2) {
    struck_note(b, at, hz(midi), length, vel, {{1, 1, length * 0.4}, {2.0, 0.3, length * 0.18}, {5.8, 0.18, 0.03}}, 0.0015,
                0.85, 0.15);
}

// A plucked string (Karplus-Strong): a short wooden pizzicato.
void pluck(Buffer& b, double at, double midi, double vel, double length = 0.6, uint64_t seed = 1) {
    Rng rng(seed);
    const double f = hz(midi);
    const size_t period = static_cast<size_t>(std::max(2.0, kRate / f));
    std::vector<double> line(period);
    for (double& x : line) x = rng.noise();
    const long s0 = samples(at), n = samples(length);
    size_t pos = 0;
    for (long i = 0; i < n; ++i) {
        const size_t next = (pos + 1) % period;
        const double out = line[pos];
        line[pos] = 0.996 * 0.5 * (line[pos] + line[next]);
        pos = next;
        const double t = seconds(i);
        add_at(b, s0 + i, vel * out * (1.0 - rise(t - length * 0.8, length * 0.2)));
    }
}

// A soft flute or whistle: a sine with a little breath and vibrato, from `midi` gliding to `to`.
void flute(Buffer& b, double at, double dur, double midi, double vel, double to = -1, uint64_t seed = 2) {
    Rng rng(seed);
    if (to < 0) to = midi;
    const long s0 = samples(at), n = samples(dur + 0.12);
    Biquad breath = Biquad::bandpass(hz(midi) * 2, 2);
    double phase = 0;
    for (long i = 0; i < n; ++i) {
        const double t = seconds(i);
        const double glide = std::min(t / std::max(dur, 1e-3), 1.0);
        const double f = hz(midi + (to - midi) * glide) * (1.0 + 0.007 * rise(t, 0.2) * std::sin(kTwoPi * 5.2 * t));
        phase += kTwoPi * f / kRate;
        const double env = adsr(t, dur, 0.04, 0.08, 0.85, 0.1);
        add_at(b, s0 + i, vel * env * (std::sin(phase) + 0.12 * std::sin(2 * phase) + 0.15 * breath(rng.noise())));
    }
}

// A voiced sound through three formants: `pitch(t)` in Hz, `env(t)` its loudness, for `len`
// seconds from `at`; `rough` mixes in noise, for hoarse or breathy voices.
template <class Pitch, class Env>
void voice3(Buffer& b, double at, double len, Pitch pitch, Env env, double f1, double f2, double f3, double rough,
            uint64_t seed) {
    Rng rng(seed);
    voice(b, rng, at, len, pitch, env, {{f1, 3, 1}, {f2, 4, 0.7}, {f3, 5, 0.35}}, rough, {8000, 40, 0.8});
}

// The end of these scenes' effects: a high-pass at 40 Hz too, and a slightly larger room.
void finish456(Buffer& b, double lowpass, double wet, double fade, double peak_db = -3) {
    finish(b, lowpass, wet, fade, 0.78, peak_db, 40);
}

// Scene four's notes: do, re, mi, fa.
Buffer note(int step) {
    const double scale[] = {72, 74, 76, 77};
    const double m = scale[step];
    Buffer b(static_cast<size_t>(samples(1.4)));
    tine(b, 0.0, m, 1.0, 1.3);
    tine(b, 0.0, m + 12, 0.25, 0.8);
    // A little sparkle a fifth above as the note lands.
    tine(b, 0.06, m + 19, 0.12, 0.5);
    finish456(b, 9000, 0.25, 0.15);
    return b;
}

}  // namespace

SOUND(nota1, sfx, 0.5, 2, once) { return note(0); }
SOUND(nota2, sfx, 0.5, 2, once) { return note(1); }
SOUND(nota3, sfx, 0.5, 2, once) { return note(2); }
SOUND(nota4, sfx, 0.5, 2, once) { return note(3); }

// The frog: "kva-kva", two low buzzy croaks, the second lower.
SOUND(kva, sfx, 0.3, 1.5, once) {
    Buffer b(static_cast<size_t>(samples(0.8)));
    const double starts[] = {0.02, 0.36};
    for (int k = 0; k < 2; ++k) {
        const double len = 0.28, base = k == 0 ? 150 : 128;
        voice3(
            b, starts[k], len,
            [base, len](double t) { return base * (1.0 + 0.25 * std::sin(kPi * std::min(t / len, 1.0))) - 30 * t; },
            [len](double t) {
                const double pulse = 0.55 + 0.45 * std::sin(kTwoPi * 28 * t);  // the croak's rattle
                return adsr(t, len - 0.06, 0.01, 0.05, 0.8, 0.05) * pulse;
            },
            450, 1150, 2400, 0.35, 211 + static_cast<uint64_t>(k));
    }
    finish456(b, 5000, 0.08, 0.06);
    return b;
}

// The mosquito: a thin whine that comes close, turns and goes off (its pitch rises, then falls).
SOUND(komar, sfx, 0.5, 2, once) {
    Rng rng(223);
    Buffer b(static_cast<size_t>(samples(1.3)));
    Biquad body = Biquad::bandpass(1800, 1.2);
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = seconds(i);
        const double doppler = 1.0 + 0.12 * std::sin(kPi * std::min(t / 1.2, 1.0)) - 0.1 * rise(t - 0.6, 0.6);
        const double f = 560 * doppler * (1.0 + 0.015 * std::sin(kTwoPi * 11 * t));
        phase += f / kRate;
        phase -= std::floor(phase);
        const double saw = 2 * phase - 1;
        const double env = adsr(t, 1.0, 0.2, 0.1, 0.85, 0.25) * (0.8 + 0.2 * std::sin(kTwoPi * 3 * t));
        b[i] = env * (body(saw) + 0.25 * saw + 0.03 * rng.noise());
    }
    finish456(b, 7000, 0.05, 0.15, -6);
    return b;
}

// A chick: "pi-pi-pi", three quick falling chirps.
SOUND(cip, sfx, 0.2, 1, once) {
    Buffer b(static_cast<size_t>(samples(0.5)));
    for (int k = 0; k < 3; ++k) {
        const long s0 = samples(0.02 + 0.14 * k), n = samples(0.09);
        double phase = 0;
        const double top = 4300 - 250 * k;
        for (long i = 0; i < n; ++i) {
            const double t = seconds(i);
            const double f = top - 1500 * t / 0.09;
            phase += kTwoPi * f / kRate;
            add_at(b, s0 + i, adsr(t, 0.07, 0.006, 0.02, 0.8, 0.02) * (std::sin(phase) + 0.15 * std::sin(2 * phase)));
        }
    }
    finish456(b, 9000, 0.06, 0.04);
    return b;
}

// The hen: "ko-ko-ko-kudakh", three short clucks and a long rising call.
SOUND(kudah, sfx, 0.5, 2, once) {
    Buffer b(static_cast<size_t>(samples(1.3)));
    const double clucks[] = {0.02, 0.2, 0.38};
    for (int k = 0; k < 3; ++k)
        voice3(
            b, clucks[k], 0.12, [](double t) { return 320 - 400 * t; },
            [](double t) { return adsr(t, 0.08, 0.005, 0.03, 0.7, 0.03); }, 700, 1500, 2900, 0.25,
            227 + static_cast<uint64_t>(k));
    voice3(
        b, 0.6, 0.6, [](double t) { return 300 + 260 * rise(t, 0.25) - 80 * rise(t - 0.35, 0.25); },
        [](double t) { return adsr(t, 0.5, 0.02, 0.1, 0.8, 0.1); }, 800, 1700, 3000, 0.3, 230);
    finish456(b, 7000, 0.08, 0.1);
    return b;
}

// The fox: "tyav-tyav", two high yaps.
SOUND(tyav, sfx, 0.3, 1.5, once) {
    Buffer b(static_cast<size_t>(samples(0.75)));
    for (int k = 0; k < 2; ++k) {
        const double len = 0.2, top = k == 0 ? 820 : 760;
        voice3(
            b, 0.02 + 0.3 * k, len, [top, len](double t) { return top * (0.7 + 0.5 * std::sin(kPi * std::min(t / len, 1.0))); },
            [len](double t) { return adsr(t, len - 0.05, 0.008, 0.04, 0.75, 0.05); }, 900, 1800, 3200, 0.2,
            233 + static_cast<uint64_t>(k));
    }
    finish456(b, 8000, 0.08, 0.05);
    return b;
}

// A mouse: "pi-i", a tiny high squeak that wobbles up and down.
SOUND(pisk, sfx, 0.1, 1, once) {
    Buffer b(static_cast<size_t>(samples(0.35)));
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = seconds(i);
        const double f = 3400 + 900 * std::sin(kPi * std::min(t / 0.25, 1.0)) + 250 * std::sin(kTwoPi * 22 * t);
        phase += kTwoPi * f / kRate;
        b[i] = adsr(t, 0.22, 0.01, 0.04, 0.8, 0.06) * (std::sin(phase) + 0.1 * std::sin(2 * phase));
    }
    finish456(b, 10000, 0.05, 0.05, -6);
    return b;
}

// The lamp's switch: a click down and a click up, and the warm hum of the light coming on.
SOUND(lampa, sfx, 0.2, 1, once) {
    Rng rng(239);
    Buffer b(static_cast<size_t>(samples(0.6)));
    Biquad snap = Biquad::bandpass(2600, 1.5);
    for (double at : {0.0, 0.07}) {
        const long s0 = samples(at), n = samples(0.03);
        for (long i = 0; i < n; ++i) {
            const double t = seconds(i);
            add_at(b, s0 + i, strike(t, 0.0004, 0.004) * (snap(rng.noise()) + 0.6 * std::sin(kTwoPi * 1200 * t)));
        }
    }
    const long s0 = samples(0.08);
    for (long i = 0; i + s0 < static_cast<long>(b.size()); ++i) {
        const double t = seconds(i);
        const double env = 0.12 * rise(t, 0.08) * (1.0 - rise(t - 0.2, 0.3));
        add_at(b, s0 + i, env * (std::sin(kTwoPi * 100 * t) + 0.5 * std::sin(kTwoPi * 200 * t)));
    }
    finish456(b, 9000, 0.05, 0.05);
    return b;
}

// Scene four's cheer: the four notes again and a croaking bass under a plucked tune.
SOUND(fanfara4, sfx, 1.5, 4, once) {
    Buffer b(static_cast<size_t>(samples(2.9)));
    const double up[] = {72, 74, 76, 77, 79, 84};
    for (int k = 0; k < 6; ++k) tine(b, 0.1 * k, up[k], k == 5 ? 0.9 : 0.6, 1.4);
    const double tune[] = {79, 77, 76, 74, 76, 79, 84};
    for (int k = 0; k < 7; ++k) pluck(b, 0.7 + 0.15 * k, tune[k], 0.5, 0.5, 241 + static_cast<uint64_t>(k));
    for (double at : {0.7, 1.3, 1.9}) pluck(b, at, 48, 0.7, 0.6, 250);
    for (double m : {72.0, 76.0, 79.0, 84.0}) tine(b, 1.75, m, 0.4, 1.1);
    finish456(b, 8500, 0.25, 0.35);
    return b;
}

// Scene five's cheer: a merry whistled tune over a plucked bass, ending on a trill.
SOUND(fanfara5, sfx, 1.5, 4, once) {
    Buffer b(static_cast<size_t>(samples(3.0)));
    struct Note { double at, len, midi; };
    const Note tune[] = {{0.0, 0.14, 79}, {0.16, 0.14, 81}, {0.32, 0.14, 83}, {0.48, 0.3, 84},
                         {0.84, 0.14, 83}, {1.0, 0.14, 84}, {1.16, 0.14, 86}, {1.32, 0.55, 88}};
    for (int k = 0; k < 8; ++k) flute(b, tune[k].at, tune[k].len, tune[k].midi, 0.5, -1, 251 + static_cast<uint64_t>(k));
    for (int k = 0; k < 8; ++k) flute(b, 1.95 + 0.06 * k, 0.05, k % 2 ? 88 : 91, 0.35, -1, 260);
    const double bass[] = {48, 55, 48, 55, 53, 55, 48};
    for (int k = 0; k < 7; ++k) pluck(b, 0.32 * k, bass[k], 0.6, 0.45, 270 + static_cast<uint64_t>(k));
    for (double m : {72.0, 76.0, 79.0}) pluck(b, 2.45, m, 0.4, 0.5, 280);
    finish456(b, 8500, 0.22, 0.35);
    return b;
}

// Scene six's cheer: a music box twinkling up to the stars over a soft chord.
SOUND(fanfara6, sfx, 1.5, 4, once) {
    Buffer b(static_cast<size_t>(samples(3.2)));
    const double run[] = {72, 79, 76, 84, 79, 88, 84, 91};
    for (int k = 0; k < 8; ++k) tine(b, 0.13 * k, run[k], 0.55 + 0.04 * k, 1.3);
    for (double m : {60.0, 64.0, 67.0, 72.0}) flute(b, 0.0, 2.1, m, 0.08, -1, 290);
    for (double m : {84.0, 88.0, 91.0, 96.0}) tine(b, 1.25, m, 0.4, 1.6);
    finish456(b, 9500, 0.35, 0.5);
    return b;
}
