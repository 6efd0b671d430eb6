// Small DSP toolkit for the offline sound generator: buffers, random
// numbers, filters, envelopes, a reverb and a WAV writer.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace dsp {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Buffer = std::vector<double>;

inline long samples(double seconds) { return std::lround(seconds * kRate); }

// Deterministic generator: the same build always yields the same files.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    double noise() { return 2.0 * uniform() - 1.0; }

private:
    uint64_t state_;
};

// Transposed direct form II biquad with RBJ cookbook designs.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;

    double operator()(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }

    static Biquad make(double b0, double b1, double b2, double a0, double a1, double a2) {
        Biquad f;
        f.b0 = b0 / a0;
        f.b1 = b1 / a0;
        f.b2 = b2 / a0;
        f.a1 = a1 / a0;
        f.a2 = a2 / a0;
        return f;
    }
    static Biquad lowpass(double freq, double q = 0.7071) {
        const double w = kTwoPi * freq / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
        return make((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    static Biquad highpass(double freq, double q = 0.7071) {
        const double w = kTwoPi * freq / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
        return make((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    // Band-pass with 0 dB gain at the centre.
    static Biquad bandpass(double freq, double q) {
        const double w = kTwoPi * freq / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
        return make(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
    }
    // Changes the design but keeps the state, for swept filters.
    void retune(const Biquad& d) {
        b0 = d.b0;
        b1 = d.b1;
        b2 = d.b2;
        a1 = d.a1;
        a2 = d.a2;
    }
};

struct OnePole {
    double a = 1, y = 0;
    static OnePole lowpass(double freq) {
        OnePole f;
        f.set(freq);
        return f;
    }
    void set(double freq) { a = 1.0 - std::exp(-kTwoPi * freq / kRate); }
    double operator()(double x) { return y += a * (x - y); }
};

// Runs a stateful filter over a buffer in place.
template <class F>
void apply(Buffer& b, F f) {
    for (double& x : b) x = f(x);
}

// Same for a buffer that loops: the first pass only settles the filter
// state, so the output's end runs smoothly into its start.
template <class F>
void apply_loop(Buffer& b, F f) {
    for (double x : b) f(x);
    for (double& x : b) x = f(x);
}

// Exponentially decaying sine r^n * sin(n w) by a two-term recurrence,
// much cheaper than calling sin and exp per sample.
class DampedSine {
public:
    DampedSine(double freq, double tau) {
        const double w = kTwoPi * freq / kRate, r = std::exp(-1.0 / (tau * kRate));
        c1_ = 2.0 * r * std::cos(w);
        c2_ = -r * r;
        prev_ = -std::sin(w) / r;  // value at n = -1
    }
    double next() {
        const double out = cur_;
        const double y = c1_ * cur_ + c2_ * prev_;
        prev_ = cur_;
        cur_ = y;
        return out;
    }

private:
    double c1_ = 0, c2_ = 0, cur_ = 0, prev_ = 0;
};

// Smooth 0..1 rise over [0, len].
inline double rise(double t, double len) {
    if (t <= 0) return 0;
    if (t >= len) return 1;
    const double s = std::sin(0.5 * kPi * t / len);
    return s * s;
}

// Quick smooth attack, then exponential decay with time constant tau.
inline double strike(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return rise(t, attack);
    return std::exp(-(t - attack) / tau);
}

// Attack-decay-sustain over a held note of length dur, then a release.
inline double adsr(double t, double dur, double a, double d, double s, double r) {
    auto held = [&](double u) {
        if (u < a) return rise(u, a);
        if (u < a + d) return 1.0 - (1.0 - s) * rise(u - a, d);
        return s;
    };
    if (t < 0) return 0;
    if (t < dur) return held(t);
    if (t >= dur + r) return 0;
    return held(dur) * (1.0 - rise(t - dur, r));
}

// Fades the last `len` seconds of a one-shot sound to silence.
inline void fade_out(Buffer& b, double len) {
    const long n = std::min<long>(static_cast<long>(b.size()), samples(len));
    const long start = static_cast<long>(b.size()) - n;
    for (long i = 0; i < n; ++i) b[static_cast<size_t>(start + i)] *= 1.0 - rise(static_cast<double>(i) / kRate, len);
}

inline void add_at(Buffer& b, long pos, double v) {
    if (pos >= 0 && pos < static_cast<long>(b.size())) b[static_cast<size_t>(pos)] += v;
}

// Adds at a position taken modulo the length: tails of a looping track
// wrap to its start, as they would when the loop plays again.
inline void add_wrapped(Buffer& b, long pos, double v) {
    const long n = static_cast<long>(b.size());
    pos %= n;
    if (pos < 0) pos += n;
    b[static_cast<size_t>(pos)] += v;
}

inline double peak(const Buffer& b) {
    double p = 0;
    for (double x : b) p = std::max(p, std::abs(x));
    return p;
}

inline void normalise(Buffer& b, double peak_db) {
    const double p = peak(b);
    if (p <= 0) return;
    const double g = std::pow(10.0, peak_db / 20.0) / p;
    for (double& x : b) x *= g;
}

// Schroeder-style reverb: four damped combs into two all-passes.
class Reverb {
public:
    explicit Reverb(double room, double damp = 0.35) {
        const std::array<int, 4> comb_len = {1557, 1617, 1491, 1422};
        const std::array<int, 2> ap_len = {225, 556};
        for (size_t i = 0; i < combs_.size(); ++i) {
            combs_[i].line.assign(static_cast<size_t>(comb_len[i]), 0.0);
            combs_[i].feedback = room;
            combs_[i].damp = damp;
        }
        for (size_t i = 0; i < aps_.size(); ++i) aps_[i].line.assign(static_cast<size_t>(ap_len[i]), 0.0);
    }
    double operator()(double x) {
        double out = 0;
        for (auto& c : combs_) {
            double& cell = c.line[c.pos];
            const double y = cell;
            c.store = y * (1 - c.damp) + c.store * c.damp;
            cell = x + c.store * c.feedback;
            c.pos = (c.pos + 1) % c.line.size();
            out += y;
        }
        out *= 0.25;
        for (auto& a : aps_) {
            double& cell = a.line[a.pos];
            const double y = cell - 0.5 * out;
            cell = out + 0.5 * y;
            a.pos = (a.pos + 1) % a.line.size();
            out = y;
        }
        return out;
    }

private:
    struct Comb {
        std::vector<double> line;
        size_t pos = 0;
        double feedback = 0.8, damp = 0.3, store = 0;
    };
    struct AllPass {
        std::vector<double> line;
        size_t pos = 0;
    };
    std::array<Comb, 4> combs_;
    std::array<AllPass, 2> aps_;
};

// Mixes `wet` of reverb into the sound.
inline void reverb(Buffer& b, double wet, double room, bool loop) {
    Reverb r(room);
    auto f = [&r, wet](double x) { return x + wet * r(x); };
    if (loop)
        apply_loop(b, f);
    else
        apply(b, f);
}

// Writes 16-bit PCM mono with triangular dither. Throws on I/O errors.
void write_wav(const std::string& path, const Buffer& b);

}  // namespace dsp
