// The voices of the cast's animals that had none of their own: what a tap on the cow, the
// horse, the sheep, the duck, the cat... in any game plays. Short and soft, a child's idea
// of each animal rather than a recording.
#include "instruments.h"
#include "sounds.h"

#include <cmath>

using namespace dsp;

namespace {

// Soft and a little roomy, well below full scale.
void finish_zver(Buffer& b, double lowpass, double fade) { finish(b, lowpass, 0.1, fade, 0.6, -5, 60); }

// A gliding whistle from `f0` to `f1` Hz over `len` seconds from `at`.
void glide(Buffer& b, double at, double len, double f0, double f1, double vel) {
    double phase = 0;
    const long s0 = samples(at), n = samples(len);
    for (long i = 0; i < n; ++i) {
        const double t = seconds(i), x = t / len;
        phase += kTwoPi * (f0 + (f1 - f0) * x) / kRate;
        add_at(b, s0 + i, vel * adsr(t, len - 0.03, 0.01, 0.03, 0.8, 0.03) * (std::sin(phase) + 0.2 * std::sin(2 * phase)));
    }
}

// A bubble: a quick upward chirp of a sine, as a bubble leaving water sounds.
void bubble(Buffer& b, double at, double f, double vel) {
    double phase = 0;
    const long s0 = samples(at), n = samples(0.09);
    for (long i = 0; i < n; ++i) {
        const double t = seconds(i);
        phase += kTwoPi * f * (1 + 6 * t) / kRate;
        add_at(b, s0 + i, vel * strike(t, 0.004, 0.03) * std::sin(phase));
    }
}

// A click of a shell or a claw: a short band of noise.
void tick(Buffer& b, Rng& rng, double at, double freq, double vel) {
    Biquad bp = Biquad::bandpass(freq, 4);
    const long s0 = samples(at), n = samples(0.04);
    for (long i = 0; i < n; ++i) add_at(b, s0 + i, vel * strike(seconds(i), 0.0005, 0.006) * bp(rng.noise()));
}

}  // namespace

// The cow: a long low "mu-u" that rises a little and falls away.
SOUND(moo, sfx, 0.6, 1.6, once) {
    Rng rng(401);
    Buffer b(static_cast<size_t>(samples(1.1)));
    voice(
        b, rng, 0, 1.0, [](double t) { return 118 + 22 * std::sin(kPi * std::min(t / 0.9, 1.0)) - 10 * t; },
        [](double t) { return adsr(t, 0.8, 0.12, 0.2, 0.8, 0.18); }, {{380, 3, 1}, {700, 4, 0.5}, {2300, 6, 0.12}}, 0.05,
        {4000, 60, 1.1});
    finish_zver(b, 3500, 0.12);
    return b;
}

// The horse: "i-go-go", a whinny that shakes down from high.
SOUND(neigh, sfx, 0.6, 1.6, once) {
    Rng rng(403);
    Buffer b(static_cast<size_t>(samples(1.0)));
    voice(
        b, rng, 0, 0.9,
        [](double t) { return 720 - 380 * std::min(t / 0.85, 1.0) + 60 * std::sin(kTwoPi * 13 * t) * std::min(t / 0.2, 1.0); },
        [](double t) { return adsr(t, 0.75, 0.03, 0.15, 0.75, 0.12); }, {{800, 3, 1}, {1500, 4, 0.6}, {2800, 5, 0.25}}, 0.12,
        {7000, 40, 0.9});
    finish_zver(b, 6000, 0.1);
    return b;
}

// The sheep: a soft "be-e-e", lower and rounder than the goat's.
SOUND(baa, sfx, 0.5, 1.4, once) {
    Rng rng(405);
    Buffer b(static_cast<size_t>(samples(0.9)));
    voice(
        b, rng, 0, 0.85, [](double t) { return 250 + 20 * std::sin(kPi * std::min(t / 0.7, 1.0)) + 6 * std::sin(kTwoPi * 7 * t); },
        [](double t) { return adsr(t, 0.65, 0.04, 0.1, 0.85, 0.15) * (1.0 - 0.4 * (0.5 + 0.5 * std::sin(kTwoPi * 7 * t))); },
        {{600, 3, 1}, {1500, 4, 0.7}, {2500, 5, 0.25}}, 0.1, {6000});
    finish_zver(b, 5000, 0.1);
    return b;
}

// The duck: "krya-krya", two nasal quacks.
SOUND(quack, sfx, 0.35, 1.1, once) {
    Rng rng(407);
    Buffer b(static_cast<size_t>(samples(0.6)));
    for (int k = 0; k < 2; ++k)
        voice(
            b, rng, 0.02 + 0.26 * k, 0.17, [k](double t) { return (k ? 300 : 330) * (1.15 - 0.9 * t); },
            [](double t) { return adsr(t, 0.13, 0.008, 0.05, 0.7, 0.04); }, {{900, 5, 1}, {1700, 6, 0.9}, {3000, 6, 0.3}},
            0.15, {7000, 60, 0.6});
    finish_zver(b, 6500, 0.05);
    return b;
}

// The cat: "mya-u", up and down with the mouth opening and closing.
SOUND(meow, sfx, 0.4, 1.2, once) {
    Rng rng(409);
    Buffer b(static_cast<size_t>(samples(0.8)));
    Biquad f1 = Biquad::bandpass(700, 4), f2 = Biquad::bandpass(1400, 5);
    double phase = 0;
    const double len = 0.68;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = seconds(long(i)), x = std::min(t / len, 1.0);
        const double open = std::sin(kPi * x);
        if (i % 32 == 0) {
            f1.retune(Biquad::bandpass(500 + 500 * open, 4));
            f2.retune(Biquad::bandpass(1100 + 900 * open, 5));
        }
        const double f0 = 560 + 220 * std::sin(kPi * std::min(x * 1.3, 1.0)) - 120 * x;
        phase += kTwoPi * f0 / kRate;
        double src = 0;
        for (int h = 1; h < 12; ++h) src += std::sin(h * phase) / h;
        src += 0.05 * rng.noise();
        b[i] = adsr(t, len - 0.1, 0.04, 0.1, 0.85, 0.1) * (f1(src) + 0.7 * f2(src));
    }
    finish_zver(b, 7000, 0.08);
    return b;
}

// The squirrel: "tsok-tsok-tsok", quick bright clucks of the tongue.
SOUND(chatter, sfx, 0.3, 1.0, once) {
    Rng rng(411);
    Buffer b(static_cast<size_t>(samples(0.55)));
    for (int k = 0; k < 4; ++k) {
        tick(b, rng, 0.02 + 0.11 * k, 2600 - 150 * k, 0.8);
        glide(b, 0.02 + 0.11 * k, 0.05, 2200, 1500, 0.35);
    }
    finish_zver(b, 9000, 0.05);
    return b;
}

// The monkey: "u-u-a-a!", hoots that climb.
SOUND(ooh_aah, sfx, 0.5, 1.4, once) {
    Rng rng(413);
    Buffer b(static_cast<size_t>(samples(0.95)));
    for (int k = 0; k < 3; ++k) {
        const double base = 380 + 90 * k;
        const bool aah = k == 2;
        voice(
            b, rng, 0.02 + 0.22 * k, aah ? 0.3 : 0.16, [base](double t) { return base + 250 * t; },
            [aah](double t) { return adsr(t, aah ? 0.24 : 0.11, 0.015, 0.04, 0.8, 0.05); },
            {{aah ? 850.0 : 380.0, 3, 1}, {aah ? 1300.0 : 900.0, 4, 0.6}, {2600, 5, 0.15}}, 0.06, {6000, 30, 0.9});
    }
    finish_zver(b, 6000, 0.08);
    return b;
}

// The hare and the rabbit: a twitch of the nose and a soft thump of a hind foot.
SOUND(sniffle, sfx, 0.3, 1.0, once) {
    Rng rng(415);
    Buffer b(static_cast<size_t>(samples(0.6)));
    Biquad nose = Biquad::bandpass(3500, 2);
    for (int k = 0; k < 3; ++k) {
        const long s0 = samples(0.02 + 0.08 * k), n = samples(0.05);
        for (long i = 0; i < n; ++i) add_at(b, s0 + i, 0.5 * adsr(seconds(i), 0.03, 0.008, 0.01, 0.8, 0.02) * nose(rng.noise()));
    }
    // The thump: a low soft knock.
    double phase = 0;
    const long s0 = samples(0.34), n = samples(0.2);
    for (long i = 0; i < n; ++i) {
        const double t = seconds(i);
        phase += kTwoPi * (110 - 120 * t) / kRate;
        add_at(b, s0 + i, 0.9 * strike(t, 0.003, 0.05) * std::sin(phase));
    }
    finish_zver(b, 8000, 0.05);
    return b;
}

// The raccoon: a quick purring chitter.
SOUND(chitter, sfx, 0.35, 1.1, once) {
    Rng rng(417);
    Buffer b(static_cast<size_t>(samples(0.6)));
    voice(
        b, rng, 0.02, 0.5, [](double t) { return 600 + 250 * std::sin(kPi * std::min(t / 0.45, 1.0)); },
        [](double t) { return adsr(t, 0.42, 0.02, 0.05, 0.8, 0.06) * (0.35 + 0.65 * (0.5 + 0.5 * std::sin(kTwoPi * 24 * t))); },
        {{900, 3, 1}, {1900, 4, 0.6}, {3200, 5, 0.2}}, 0.2, {7000, 40, 0.8});
    finish_zver(b, 7000, 0.06);
    return b;
}

// The fish and the octopus: "bul-bul", bubbles going up.
SOUND(blub, sfx, 0.3, 1.0, once) {
    Buffer b(static_cast<size_t>(samples(0.55)));
    const double at[] = {0.02, 0.12, 0.2, 0.33};
    const double f[] = {420, 560, 480, 650};
    for (int k = 0; k < 4; ++k) bubble(b, at[k], f[k], 0.8);
    finish_zver(b, 6000, 0.05);
    return b;
}

// The crab: two pincers clacking, "klats-klats".
SOUND(clack, sfx, 0.25, 0.9, once) {
    Rng rng(419);
    Buffer b(static_cast<size_t>(samples(0.5)));
    for (int k = 0; k < 4; ++k) tick(b, rng, 0.02 + 0.1 * k + (k % 2 ? 0.0 : 0.02), k % 2 ? 1700 : 2100, 1.0);
    finish_zver(b, 8000, 0.05);
    return b;
}

// The turtle, the snail and the ladybug: a slow sleepy "hm-m" that rises.
SOUND(hum, sfx, 0.4, 1.2, once) {
    Rng rng(421);
    Buffer b(static_cast<size_t>(samples(0.8)));
    voice(
        b, rng, 0.02, 0.7, [](double t) { return 200 + 70 * std::min(t / 0.6, 1.0); },
        [](double t) { return adsr(t, 0.55, 0.1, 0.1, 0.85, 0.12); }, {{300, 3, 1}, {900, 4, 0.3}}, 0.02, {3000, 20, 1.2});
    finish_zver(b, 3000, 0.1);
    return b;
}
