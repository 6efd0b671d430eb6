// Instruments and voices the sound effects share: struck notes, brass, claps, a voice through
// formants, and the usual end of a one-shot effect.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "dsp.h"

namespace dsp {

// The frequency of a MIDI note (69: A4 at 440 Hz).
inline double hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// The time of sample `i`, in seconds.
inline double seconds(long i) { return static_cast<double>(i) / kRate; }

// The end of a one-shot effect: a low-pass (then a high-pass when `highpass` > 0), a reverb of
// `wet` in a room of `room` when `wet` > 0, a fade over the last `fade` seconds, and the peak
// brought to `peak_db`.
inline void finish(Buffer& b, double lowpass, double wet, double fade, double room = 0.75, double peak_db = -3,
                   double highpass = 0) {
    apply(b, Biquad::lowpass(lowpass));
    if (highpass > 0) apply(b, Biquad::highpass(highpass));
    if (wet > 0) reverb(b, wet, room, false);
    fade_out(b, fade);
    normalise(b, peak_db);
}

// A partial of a struck note: `ratio` times the note's frequency, `amp` loud, ringing `tau` s.
struct Partial {
    double ratio, amp, tau;
};

// A struck note (bar, tine, glockenspiel) of `len` seconds from `at`: decaying partials after
// an `attack`; with `fade_len` > 0 it fades to silence from `fade_at` of its length over
// `fade_len` of it.
inline void struck_note(Buffer& b, double at, double f, double len, double vel, std::initializer_list<Partial> partials,
                        double attack = 0.002, double fade_at = 1, double fade_len = 0) {
    std::vector<DampedSine> osc;
    std::vector<double> amp;
    for (const Partial& p : partials) osc.emplace_back(f * p.ratio, p.tau), amp.push_back(p.amp);
    const long s0 = samples(at), n = samples(len);
    for (long i = 0; i < n; ++i) {
        const double t = seconds(i);
        double v = 0;
        for (size_t k = 0; k < osc.size(); ++k) v += amp[k] * osc[k].next();
        const double end = fade_len > 0 ? 1.0 - rise(t - len * fade_at, len * fade_len) : 1.0;
        add_at(b, s0 + i, vel * rise(t, attack) * end * v);
    }
}

// How a brass note swells and sways.
struct BrassShape {
    double ring = 0.25;  // seconds it sounds past its length
    double attack = 0.03, decay = 0.1, sustain = 0.8, release = 0.2;
    double vibrato = 0.006, vibrato_rise = 0.25;  // depth of the 5.5 Hz vibrato, and its rise
};

// A brassy note: harmonics that brighten as it grows louder, with a vibrato coming in.
inline void brass(Buffer& b, double at, double dur, double midi, double vel, const BrassShape& s = {}) {
    const double f = hz(midi);
    const long s0 = samples(at), n = samples(dur + s.ring);
    double phase = 0;
    for (long i = 0; i < n; ++i) {
        const double t = seconds(i);
        const double env = adsr(t, dur, s.attack, s.decay, s.sustain, s.release);
        phase += kTwoPi * f * (1.0 + s.vibrato * rise(t, s.vibrato_rise) * std::sin(kTwoPi * 5.5 * t)) / kRate;
        const double bright = 1.0 + 3.0 * env;
        double v = 0;
        for (int h = 1; h <= 12 && h * f < 9000; ++h) v += std::exp(-(h - 1) / bright) * std::sin(h * phase) / h;
        add_at(b, s0 + i, vel * env * v);
    }
}

// Who claps: how many people, how fast (seconds between claps) and how high.
struct Crowd {
    int people = 8;
    double period_lo = 0.16, period_hi = 0.24;
    double centre_lo = 1000, centre_hi = 2400;
};

// Hand claps for `len` seconds from `at`, swelling in and dying away.
inline void claps(Buffer& b, Rng& rng, double at, double len, double vel, const Crowd& c = {}) {
    for (int person = 0; person < c.people; ++person) {
        const double period = rng.range(c.period_lo, c.period_hi);
        const double centre = rng.range(c.centre_lo, c.centre_hi);
        for (double t = at + rng.range(0, 0.15); t < at + len; t += period * rng.range(0.9, 1.1)) {
            const double crowd = rise(t - at, 0.2) * (1.0 - rise(t - at - len * 0.55, len * 0.45));
            Biquad bp = Biquad::bandpass(centre * rng.range(0.9, 1.1), 1.3);
            const long s0 = samples(t), n = samples(0.08);
            const double v = vel * crowd * rng.range(0.5, 1.0);
            for (long i = 0; i < n; ++i) add_at(b, s0 + i, v * strike(seconds(i), 0.0008, 0.012) * bp(rng.noise()));
        }
    }
}

// A band of a voice: a band-pass at `freq` of quality `q`, mixed in `gain` loud.
struct Formant {
    double freq, q, gain;
};

// The source of a voice: harmonics below `top` Hz (at most `most`), the h-th 1/h^tilt loud.
struct Harmonics {
    double top = 7000;
    int most = 1000;
    double tilt = 1;
};

// A voiced sound of `len` seconds from `at`: the harmonics of `pitch(t)` and `breath` of
// noise, through the formants, loudness `env(t)`.
template <class Pitch, class Env>
void voice(Buffer& b, Rng& rng, double at, double len, Pitch pitch, Env env, std::initializer_list<Formant> formants,
           double breath, const Harmonics& src_shape = {}) {
    std::vector<Biquad> bands;
    std::vector<double> gains;
    for (const Formant& f : formants) {
        bands.push_back(Biquad::bandpass(f.freq, f.q));
        gains.push_back(f.gain);
    }
    const long s0 = samples(at), n = samples(len);
    double phase = 0;
    for (long i = 0; i < n; ++i) {
        const double t = seconds(i);
        const double f0 = pitch(t);
        phase += kTwoPi * f0 / kRate;
        double src = 0;
        for (int h = 1; h * f0 < src_shape.top && h < src_shape.most; ++h)
            src += std::sin(h * phase) / (src_shape.tilt == 1 ? h : std::pow(h, src_shape.tilt));
        src += breath * rng.noise();
        double out = 0;
        for (size_t k = 0; k < bands.size(); ++k) out += gains[k] * bands[k](src);
        add_at(b, s0 + i, env(t) * out);
    }
}

}  // namespace dsp
