// Sound effects, each built from oscillators, noise and filters.
#include "instruments.h"
#include "sounds.h"

#include <cmath>

using namespace dsp;

namespace {

// Decaying inharmonic partials: the struck-metal sound used by several effects.
void add_bell(Buffer& b, double start, double freq, double vel, const std::vector<Partial>& partials,
              double attack = 0.002, bool wrap = false) {
    const long s0 = samples(start);
    double longest = 0;
    for (const auto& p : partials) longest = std::max(longest, p.tau);
    const long n = samples(std::min(6.0 * longest + attack, 4.0));
    std::vector<DampedSine> osc;
    std::vector<double> amp;
    for (const auto& p : partials)
        if (freq * p.ratio < 16000) osc.emplace_back(freq * p.ratio, p.tau), amp.push_back(p.amp);
    for (long i = 0; i < n; ++i) {
        const double t = seconds(i);
        double v = 0;
        for (size_t k = 0; k < osc.size(); ++k) v += amp[k] * osc[k].next();
        // Fade the last 10% so the tail ends at exactly zero.
        const double tail = 1.0 - rise(static_cast<double>(i - n * 9 / 10) / kRate, static_cast<double>(n) / 10 / kRate);
        v *= vel * rise(t, attack) * tail;
        if (wrap)
            add_wrapped(b, s0 + i, v);
        else
            add_at(b, s0 + i, v);
    }
}

const std::vector<Partial> kGlocken = {{1.0, 1.0, 0.45}, {2.76, 0.35, 0.18}, {5.40, 0.12, 0.07}, {8.93, 0.05, 0.03}};

}  // namespace

SOUND(pop, sfx, 0.05, 1, once) {
    Buffer b(static_cast<size_t>(samples(0.16)));
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = seconds(i);
        const double f = 320.0 + 780.0 * (1.0 - std::exp(-t / 0.018));
        phase += kTwoPi * f / kRate;
        const double env = strike(t, 0.0015, 0.03);
        b[i] = env * (std::sin(phase) + 0.18 * std::sin(2 * phase));
    }
    finish(b, 5000, 0, 0.03);
    return b;
}

SOUND(click, sfx, 0.02, 0.5, once) {
    Rng rng(7);
    Buffer b(static_cast<size_t>(samples(0.06)));
    Biquad bp = Biquad::bandpass(3200, 1.2);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = seconds(i);
        b[i] = strike(t, 0.0005, 0.006) * std::sin(kTwoPi * 1400 * t) +
               0.5 * strike(t, 0.0003, 0.0025) * bp(rng.noise());
    }
    finish(b, 7000, 0, 0.02);
    return b;
}

// A puzzle piece falling into its place: a short wooden knock and a bright little ring.
SOUND(snap, sfx, 0.1, 1, once) {
    Rng rng(29);
    Buffer b(static_cast<size_t>(samples(0.5)));
    Biquad knock = Biquad::bandpass(900, 2.5);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = seconds(i);
        const double wood = strike(t, 0.0008, 0.012) * (knock(rng.noise()) * 1.6 + 0.6 * std::sin(kTwoPi * 520 * t));
        const double ring = strike(t - 0.015, 0.002, 0.16) * (t > 0.015 ? 1.0 : 0.0) *
                            (std::sin(kTwoPi * 1568 * t) + 0.35 * std::sin(kTwoPi * 2352 * t));
        b[i] = wood + 0.35 * ring;
    }
    finish(b, 8000, 0, 0.08);
    return b;
}

SOUND(magic, sfx, 0.3, 4, once) {
    Rng rng(11);
    Buffer b(static_cast<size_t>(samples(2.2)));
    // Rising arpeggio over a major pentatonic.
    const int notes[] = {79, 84, 88, 91, 96, 100};  // G5 C6 E6 G6 C7 E7
    for (int k = 0; k < 6; ++k) add_bell(b, 0.07 * k, hz(notes[k]), 0.9 - 0.08 * k, kGlocken);
    // Glitter: quiet, short high pings scattered after the arpeggio.
    for (int k = 0; k < 28; ++k) {
        const double at = rng.range(0.15, 1.3);
        const int pent[] = {0, 2, 4, 7, 9};
        const int m = 96 + pent[rng.next() % 5] + 12 * static_cast<int>(rng.next() % 2);
        add_bell(b, at, hz(m), 0.12 * (1.3 - at), {{1.0, 1.0, 0.06}, {2.76, 0.3, 0.03}});
    }
    // Warm C major swell underneath.
    for (int m : {60, 64, 67, 72}) {
        const double f = hz(m);
        for (size_t i = 0; i < b.size(); ++i) {
            const double t = seconds(i);
            b[i] += 0.06 * adsr(t, 0.6, 0.25, 0.3, 0.7, 1.0) * std::sin(kTwoPi * f * t);
        }
    }
    finish(b, 8000, 0.35, 0.4, 0.82);
    return b;
}

SOUND(applause, sfx, 1, 6, once) {
    Rng rng(23);
    const double len = 2.6;
    Buffer b(static_cast<size_t>(samples(len)));
    // A dozen people, each clapping at their own pace and pitch.
    for (int person = 0; person < 14; ++person) {
        const double period = rng.range(0.17, 0.26);
        const double centre = rng.range(900, 2400);
        const double tau = rng.range(0.008, 0.016);
        double at = rng.range(0.0, 0.25);
        while (at < len - 0.25) {
            // Crowd swells in, holds, then dies away.
            const double crowd = rise(at, 0.3) * (1.0 - rise(at - 1.4, 1.0));
            const double vel = crowd * rng.range(0.5, 1.0);
            Biquad bp = Biquad::bandpass(centre * rng.range(0.9, 1.1), 1.4);
            const long s0 = samples(at);
            const long n = samples(tau * 7);
            for (long i = 0; i < n; ++i) add_at(b, s0 + i, vel * strike(seconds(i), 0.0008, tau) * bp(rng.noise()));
            at += period * rng.range(0.9, 1.1);
        }
    }
    finish(b, 7000, 0.2, 0.3, 0.7, -3, 300);
    return b;
}

SOUND(burst, sfx, 0.1, 1.5, once) {
    Rng rng(31);
    Buffer b(static_cast<size_t>(samples(0.5)));
    Biquad hp = Biquad::highpass(500), lp = Biquad::lowpass(6500);
    OnePole tail = OnePole::lowpass(1200);
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = seconds(i);
        const double n = rng.noise();
        double v = strike(t, 0.0008, 0.022) * lp(hp(n));
        v += 0.6 * strike(t, 0.0015, 0.11) * tail(n);
        phase += kTwoPi * (55.0 + 120.0 * std::exp(-t / 0.03)) / kRate;
        v += 0.7 * strike(t, 0.002, 0.06) * std::sin(phase);
        b[i] = v;
    }
    finish(b, 8000, 0, 0.1);
    return b;
}

// Idle diesel: 33 firings a second, each a damped thump, over a low rumble.
// Every component repeats a whole number of times in the 2 s loop.
SOUND(bus_engine, sfx, 1, 8, loop) {
    Rng rng(41);
    const long n = samples(2.0);
    Buffer b(static_cast<size_t>(n));
    const int firings = 66;
    std::vector<double> accent(firings);
    for (int k = 0; k < firings; ++k) accent[static_cast<size_t>(k)] = (k % 3 == 0 ? 1.0 : 0.75) * rng.range(0.85, 1.0);
    const long pulse = samples(0.09);
    for (int k = 0; k < firings; ++k) {
        const long s0 = n * k / firings;
        Biquad body = Biquad::lowpass(400, 1.2);
        for (long i = 0; i < pulse; ++i) {
            const double t = seconds(i);
            double v = strike(t, 0.002, 0.018) * std::sin(kTwoPi * 72 * t);
            v += 0.5 * strike(t, 0.001, 0.008) * std::sin(kTwoPi * 170 * t);
            v += 0.6 * strike(t, 0.001, 0.006) * body(rng.noise());
            v *= 1.0 - rise(t - 0.07, 0.02);
            add_wrapped(b, s0 + i, accent[static_cast<size_t>(k)] * v);
        }
    }
    Buffer rumble(static_cast<size_t>(n));
    for (double& x : rumble) x = rng.noise();
    apply_loop(rumble, Biquad::lowpass(140, 0.9));
    for (long i = 0; i < n; ++i) {
        const double t = seconds(i);
        b[static_cast<size_t>(i)] += 1.2 * rumble[static_cast<size_t>(i)] + 0.05 * std::sin(kTwoPi * 99 * t) +
                                     0.03 * std::sin(kTwoPi * 198 * t);
    }
    apply_loop(b, Biquad::lowpass(1400));
    apply_loop(b, Biquad::highpass(28));
    normalise(b, -6);  // a steady drone: quieter than the one-shot effects
    return b;
}

SOUND(thunder, sfx, 1, 8, once) {
    Rng rng(53);
    const double len = 4.5;
    Buffer b(static_cast<size_t>(samples(len)));
    Biquad crack = Biquad::bandpass(1400, 0.7);
    OnePole sweep = OnePole::lowpass(600);
    Biquad body = Biquad::lowpass(300, 0.8);
    struct Roll {
        double at, amp;
    };
    const Roll rolls[] = {{0.02, 1.0}, {0.55, 0.8}, {1.2, 0.65}, {2.1, 0.45}, {2.9, 0.3}};
    double brown = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = seconds(i);
        const double w = rng.noise();
        brown = 0.996 * brown + 0.06 * w;
        sweep.set(700.0 * std::exp(-t / 1.2) + 110.0);
        double env = 0;
        for (const auto& r : rolls) env += r.amp * strike(t - r.at, 0.18, 0.7);
        b[i] = env * body(sweep(brown)) * 2.5 + 0.25 * strike(t, 0.004, 0.05) * crack(w);
    }
    apply(b, Biquad::highpass(30));
    fade_out(b, 0.8);
    normalise(b, -3);
    return b;
}

// Steady rain: a soft noise bed and scattered drops, looping every 4 s.
SOUND(rain, sfx, 1, 10, loop) {
    Rng rng(67);
    const long n = samples(4.0);
    Buffer bed(static_cast<size_t>(n)), wash(static_cast<size_t>(n));
    for (double& x : bed) x = rng.noise();
    for (double& x : wash) x = rng.noise();
    apply_loop(bed, Biquad::highpass(600));
    apply_loop(bed, Biquad::lowpass(4200));
    apply_loop(wash, Biquad::lowpass(700));
    Buffer b(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) b[static_cast<size_t>(i)] = 0.22 * bed[static_cast<size_t>(i)] + 0.2 * wash[static_cast<size_t>(i)];
    const long drop_len = samples(0.04);
    for (int k = 0; k < 170; ++k) {
        const long s0 = static_cast<long>(rng.uniform() * static_cast<double>(n));
        const double f = rng.range(1800, 4200);
        const double tau = rng.range(0.003, 0.009);
        const double amp = rng.range(0.04, 0.22);
        double phase = 0;
        for (long i = 0; i < drop_len; ++i) {
            const double t = seconds(i);
            phase += kTwoPi * f * (1.0 + 2.5 * t) / kRate;  // small rising "plip"
            add_wrapped(b, s0 + i, amp * strike(t, 0.0004, tau) * std::sin(phase));
        }
    }
    apply_loop(b, Biquad::lowpass(6500));
    normalise(b, -3);
    return b;
}

// Bus door: a pneumatic hiss, then the door leaf lands with a soft thud.
SOUND(door, sfx, 0.2, 3, once) {
    Rng rng(79);
    Buffer b(static_cast<size_t>(samples(1.1)));
    Biquad hiss = Biquad::bandpass(2600, 0.8);
    OnePole low = OnePole::lowpass(600);
    Biquad knock = Biquad::lowpass(1500);
    const double thud_at = 0.42;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = seconds(i);
        const double w = rng.noise();
        const double air = adsr(t, 0.28, 0.03, 0.1, 0.7, 0.25);
        double v = air * (0.5 * hiss(w) + 0.6 * low(w));
        const double u = t - thud_at;
        v += 0.8 * strike(u, 0.001, 0.05) * std::sin(kTwoPi * 92 * std::max(u, 0.0));
        v += 0.35 * strike(u, 0.001, 0.022) * std::sin(kTwoPi * 230 * std::max(u, 0.0));
        v += 0.3 * strike(u, 0.0008, 0.012) * knock(w);
        b[i] = v;
    }
    finish(b, 7000, 0.12, 0.15, 0.6);
    return b;
}

// Piglet "oink-oink": a buzzy voice through nasal formants.
SOUND(grunt, sfx, 0.2, 2, once) {
    Rng rng(83);
    Buffer b(static_cast<size_t>(samples(0.75)));
    struct Oink {
        double at, len, pitch;
    };
    const Oink oinks[] = {{0.02, 0.22, 1.0}, {0.34, 0.25, 0.88}};
    for (const auto& o : oinks) {
        Biquad f1 = Biquad::bandpass(600, 3), f2 = Biquad::bandpass(1100, 4), f3 = Biquad::bandpass(2500, 5);
        double phase = 0;
        const long s0 = samples(o.at), n = samples(o.len + 0.05);
        for (long i = 0; i < n; ++i) {
            const double t = seconds(i);
            const double x = t / o.len;
            if (i % 32 == 0) {
                const double glide = std::min(x, 1.0);
                f1.retune(Biquad::bandpass(650 - 200 * glide, 3));
                f2.retune(Biquad::bandpass(950 + 700 * glide, 4));
            }
            // Pitch rises a little, then falls: "oi-nk".
            const double f0 = o.pitch * (210 + 60 * std::sin(kPi * std::min(x, 1.0) * 0.8) - 50 * x);
            phase += kTwoPi * f0 / kRate;
            double src = 0;
            for (int h = 1; h * f0 < 5000; ++h) src += std::sin(h * phase) / std::pow(h, 0.6);
            src *= 1.0 - 0.45 * (0.5 + 0.5 * std::sin(kTwoPi * 31 * t));  // snorty roughness
            src += 0.4 * rng.noise();
            const double env = adsr(t, o.len, 0.015, 0.08, 0.75, 0.045);
            add_at(b, s0 + i, env * (f1(src) + 0.7 * f2(src) + 0.2 * f3(src)));
        }
    }
    finish(b, 5000, 0, 0.05);
    return b;
}

// "Hooray": a short brass fanfare up to a held C major chord, with glitter.
SOUND(yee, sfx, 0.5, 4, once) {
    Rng rng(97);
    Buffer b(static_cast<size_t>(samples(2.6)));
    BrassShape shape;
    shape.ring = 0.2;
    shape.attack = 0.025;
    shape.decay = 0.12;
    shape.release = 0.18;
    shape.vibrato = 0.005;
    shape.vibrato_rise = 0.3;
    auto horn = [&](double start, double dur, int midi, double vel) { brass(b, start, dur, midi, vel, shape); };
    horn(0.00, 0.11, 67, 0.7);  // G4
    horn(0.13, 0.11, 72, 0.75);  // C5
    horn(0.26, 0.11, 76, 0.8);  // E5
    horn(0.39, 1.35, 79, 0.9);  // G5, held
    for (int m : {60, 64, 67, 72}) horn(0.39, 1.35, m, 0.35);
    const int sparkle[] = {84, 88, 91, 96, 91, 96, 100};
    for (int k = 0; k < 7; ++k) add_bell(b, 0.42 + 0.09 * k + rng.range(0, 0.02), hz(sparkle[k]), 0.25, kGlocken);
    finish(b, 7500, 0.3, 0.5, 0.8);
    return b;
}

// A region takes its colour: a soft brush swish under a round, rising "bloop", and a small
// bell on top.
SOUND(paint, sfx, 0.2, 1.5, once) {
    Rng rng(53);
    Buffer b(static_cast<size_t>(samples(0.75)));
    Biquad swish = Biquad::bandpass(1800, 0.9);
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = seconds(i);
        // The swish sweeps up with the stroke.
        swish.retune(Biquad::bandpass(1400 + 2600 * std::min(1.0, t / 0.22), 0.9));
        const double brush = 0.35 * rise(t, 0.03) * (1.0 - rise(t - 0.12, 0.14)) * swish(rng.noise());
        // The bloop glides from G4 up an octave.
        const double f = 392.0 * (1.0 + 0.9 * (1.0 - std::exp(-t / 0.05)));
        phase += kTwoPi * f / kRate;
        const double bloop = strike(t - 0.02, 0.006, 0.09) * (std::sin(phase) + 0.2 * std::sin(2 * phase));
        b[i] = brush + 0.8 * bloop;
    }
    add_bell(b, 0.08, hz(88), 0.22, kGlocken);  // E6
    finish(b, 8000, 0.15, 0.12, 0.6);
    return b;
}

// A stroke of the copybook traced: two bright bell notes going up.
SOUND(chime, sfx, 0.3, 2, once) {
    Buffer b(static_cast<size_t>(samples(0.9)));
    add_bell(b, 0.0, hz(88), 0.8, kGlocken);   // E6
    add_bell(b, 0.09, hz(95), 0.9, kGlocken);  // B6
    finish(b, 9000, 0.2, 0.2, 0.6, -4);
    return b;
}

// The finger slid off the stroke: a soft, low "boop" that falls a little. Not a buzzer.
SOUND(boop, sfx, 0.1, 1, once) {
    Buffer b(static_cast<size_t>(samples(0.32)));
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = seconds(i);
        const double f = 330.0 - 120.0 * rise(t, 0.25);
        phase += kTwoPi * f / kRate;
        const double env = rise(t, 0.015) * std::exp(-t / 0.12);
        b[i] = env * (std::sin(phase) + 0.25 * std::sin(2 * phase + 0.3));
    }
    finish(b, 2200, 0, 0.05, 0.75, -8);
    return b;
}

// A digit finished: a quick rising fanfare of bells over a warm major chord.
SOUND(fanfare, sfx, 0.5, 4, once) {
    Rng rng(41);
    Buffer b(static_cast<size_t>(samples(2.0)));
    const int notes[] = {72, 76, 79, 84, 88};  // C5 E5 G5 C6 E6
    for (int k = 0; k < 5; ++k) add_bell(b, 0.1 * k, hz(notes[k]), 0.75, kGlocken);
    add_bell(b, 0.55, hz(91), 0.9, kGlocken);  // G6, held a little longer by the reverb
    for (int m : {60, 64, 67}) {
        const double f = hz(m);
        for (size_t i = 0; i < b.size(); ++i) {
            const double t = seconds(i);
            b[i] += 0.07 * adsr(t - 0.5, 0.7, 0.08, 0.2, 0.6, 0.6) * (std::sin(kTwoPi * f * t) + 0.3 * std::sin(kTwoPi * 2 * f * t));
        }
    }
    for (int k = 0; k < 14; ++k) {
        const double at = rng.range(0.5, 1.3);
        add_bell(b, at, hz(96 + 2 * static_cast<int>(rng.next() % 6)), 0.1, {{1.0, 1.0, 0.05}, {2.76, 0.3, 0.02}});
    }
    finish(b, 8500, 0.3, 0.35);
    return b;
}
