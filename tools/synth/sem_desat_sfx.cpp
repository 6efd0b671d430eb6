// Sound effects of number scenes seven to ten: the butterfly's tinkle, the hedgehog's voice,
// the shower, the raccoon's chatter, birdsong, bubbles, a bee's buzz, honey, the bear, and a
// finale cheer per scene.
#include "instruments.h"
#include "sounds.h"

#include <cmath>

using namespace dsp;

namespace {

// A glockenspiel note: bright, ringing partials.
void glock(Buffer& b, double at, int midi, double vel) {
    struck_note(b, at, hz(midi), 1.4, vel, {{1, 1, 0.5}, {2.76, 0.35, 0.16}, {5.4, 0.12, 0.06}});
}

// A marimba note: woody and round.
void marimba(Buffer& b, double at, int midi, double vel) {
    struck_note(b, at, hz(midi), 1.0, vel, {{1, 1, 0.35}, {4.0, 0.25, 0.05}, {10.0, 0.1, 0.012}}, 0.003);
}

// A horn: a brass note whose vibrato comes in a little sooner and deeper.
void horn(Buffer& b, double at, double dur, int midi, double vel) {
    BrassShape s;
    s.vibrato = 0.007;
    s.vibrato_rise = 0.2;
    brass(b, at, dur, midi, vel, s);
}

// These scenes' voices: three narrow formants over harmonics below 7 kHz.
template <class Pitch, class Env>
void voice3(Buffer& b, Rng& rng, double at, double dur, Pitch f0, Env env, double f1, double f2, double f3, double breath) {
    voice(b, rng, at, dur, f0, env, {{f1, 4, 1}, {f2, 5, 0.7}, {f3, 6, 0.35}}, breath, {7000, 40});
}

// A sniff: a short puff of breath through the nose.
void sniff(Buffer& b, Rng& rng, double at, double len, double vel) {
    Biquad bp = Biquad::bandpass(1500, 1.5);
    const long s0 = samples(at), n = samples(len);
    for (long i = 0; i < n; ++i) add_at(b, s0 + i, vel * std::sin(kPi * seconds(i) / len) * bp(rng.noise()));
}

// A bird's chirp: a quick sweep from `from` to `to` Hz.
void chirp(Buffer& b, double at, double len, double from, double to, double vel) {
    const long s0 = samples(at), n = samples(len);
    double phase = 0;
    for (long i = 0; i < n; ++i) {
        const double u = seconds(i) / len;
        phase += kTwoPi * (from + (to - from) * u * u * (3 - 2 * u)) / kRate;
        add_at(b, s0 + i, vel * std::sin(kPi * u) * std::sin(kPi * u) * (std::sin(phase) + 0.15 * std::sin(2 * phase)));
    }
}

// A bubble: a small resonance whose pitch shoots up as it rises.
void bubble(Buffer& b, double at, double f, double vel) {
    const long s0 = samples(at), n = samples(0.12);
    double phase = 0;
    for (long i = 0; i < n; ++i) {
        const double t = seconds(i);
        phase += kTwoPi * f * (1.0 + 2.5 * t / 0.12) / kRate;
        add_at(b, s0 + i, vel * strike(t, 0.002, 0.035) * std::sin(phase));
    }
}

// Their claps: seven people.
const Crowd kCrowd{7, 0.17, 0.25, 1100, 2400};

}  // namespace

// The butterfly's flight: a shimmer of wings under a tinkling tune, exactly 2.4 s (its flight
// lasts as long).
SOUND(babochka, sfx, 1.2, 3.6, once) {
    Rng rng(211);
    Buffer b(static_cast<size_t>(samples(2.4)));
    Biquad hiss = Biquad::bandpass(6000, 1.2);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = seconds(i);
        const double flutter = 0.5 + 0.5 * std::sin(kTwoPi * 13 * t);
        b[i] = 0.12 * rise(t, 0.3) * (1 - rise(t - 1.9, 0.45)) * flutter * hiss(rng.noise());
    }
    const int tune[] = {79, 84, 88, 91, 88, 84, 86, 91, 96, 91};
    for (int k = 0; k < 10; ++k) glock(b, 0.05 + 0.2 * k, tune[k], 0.22);
    finish(b, 12000, 0.2, 0.35);
    return b;
}

// The hedgehog's hello: a sniff and two squeaky, happy syllables.
SOUND(ej_privet, sfx, 0.7, 2.1, once) {
    Rng rng(223);
    Buffer b(static_cast<size_t>(samples(1.4)));
    sniff(b, rng, 0.0, 0.12, 0.5);
    sniff(b, rng, 0.16, 0.1, 0.4);
    voice3(b, rng, 0.32, 0.3, [](double t) { return 620 + 300 * t; },
          [](double t) { return adsr(t, 0.24, 0.02, 0.05, 0.8, 0.05); }, 900, 2300, 3200, 0.05);
    voice3(b, rng, 0.68, 0.55, [](double t) { return 900 - 250 * t + 30 * std::sin(kTwoPi * 7 * t); },
          [](double t) { return adsr(t, 0.45, 0.02, 0.1, 0.85, 0.1); }, 700, 2000, 3000, 0.05);
    finish(b, 9000, 0.1, 0.1);
    return b;
}

// The hedgehog counting along: a sniff and a squeak "hm!" with each of its three nods.
SOUND(ej, sfx, 1.2, 3.6, once) {
    Rng rng(227);
    Buffer b(static_cast<size_t>(samples(2.4)));
    for (int k = 0; k < 3; ++k) {
        const double at = 0.15 + 0.7 * k;
        sniff(b, rng, at, 0.1, 0.45);
        voice3(b, rng, at + 0.14, 0.26, [k](double t) { return 700 + 60 * k + 400 * t; },
              [](double t) { return adsr(t, 0.18, 0.015, 0.04, 0.8, 0.06); }, 800 + 80 * k, 2200, 3100, 0.04);
    }
    finish(b, 9000, 0.08, 0.1);
    return b;
}

// The shower: a hiss of water with drops pattering, 3.6 s.
SOUND(dush, sfx, 1.8, 5.4, once) {
    Rng rng(229);
    Buffer b(static_cast<size_t>(samples(3.6)));
    Biquad hiss = Biquad::bandpass(5200, 0.6), low = Biquad::bandpass(1800, 0.8);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = seconds(i);
        const double n = rng.noise();
        b[i] = rise(t, 0.25) * (0.5 * hiss(n) + 0.25 * low(n));
    }
    for (int k = 0; k < 140; ++k) {  // drops landing on fur and grass
        const double at = rng.range(0.1, 3.3);
        const double f = rng.range(1800, 4200);
        const long s0 = samples(at), n = samples(0.03);
        for (long i = 0; i < n; ++i) add_at(b, s0 + i, 0.25 * strike(seconds(i), 0.0005, 0.006) * std::sin(kTwoPi * f * seconds(i)));
    }
    finish(b, 11000, 0.05, 0.6);
    return b;
}

// The raccoon's hooray: a happy trilled chatter.
SOUND(enot_ura, sfx, 0.65, 2, once) {
    Rng rng(233);
    Buffer b(static_cast<size_t>(samples(1.3)));
    for (int k = 0; k < 3; ++k) {
        const double at = 0.05 + 0.33 * k;
        voice3(b, rng, at, 0.28, [k](double t) { return 900 + 150 * k + 300 * std::sin(kPi * t / 0.28) + 60 * std::sin(kTwoPi * 28 * t); },
              [](double t) { return adsr(t, 0.2, 0.01, 0.05, 0.8, 0.07) * (0.6 + 0.4 * std::sin(kTwoPi * 28 * t)); },
              1300, 2600, 3600, 0.15);
    }
    finish(b, 9000, 0.1, 0.1);
    return b;
}

// Birds on a branch: chirps and a trill from three of them, 2.6 s.
SOUND(ptichki, sfx, 1.3, 3.9, once) {
    Rng rng(239);
    Buffer b(static_cast<size_t>(samples(2.6)));
    for (int k = 0; k < 5; ++k) chirp(b, 0.05 + 0.12 * k, 0.08, 2600, 4200, 0.5);
    for (int k = 0; k < 9; ++k) chirp(b, 0.8 + 0.06 * k, 0.05, 3800, 3000, 0.4);  // a trill
    for (int k = 0; k < 3; ++k) chirp(b, 1.45 + 0.22 * k, 0.16, 2200, 3400 + 300 * k, 0.5);
    for (int k = 0; k < 6; ++k) chirp(b, 1.0 + rng.range(0, 1.3), 0.07, 4200, 5200, 0.25);
    chirp(b, 2.2, 0.25, 3000, 2200, 0.45);
    finish(b, 11000, 0.15, 0.15);
    return b;
}

// Bubbles rising, as a fish settles.
SOUND(puzyri, sfx, 0.5, 1.5, once) {
    Rng rng(241);
    Buffer b(static_cast<size_t>(samples(1.0)));
    for (int k = 0; k < 9; ++k) bubble(b, 0.02 + 0.07 * k + rng.range(0, 0.03), rng.range(380, 900) + 40 * k, rng.range(0.5, 0.9));
    finish(b, 8000, 0.15, 0.15);
    return b;
}

// A bee flying off: a buzz that swells and fades, its pitch wobbling.
SOUND(jujjanie, sfx, 0.55, 1.7, once) {
    Buffer b(static_cast<size_t>(samples(1.1)));
    Biquad body = Biquad::bandpass(700, 1.5), edge = Biquad::bandpass(2400, 3);
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = seconds(i);
        const double f = 210 + 25 * std::sin(kTwoPi * 3 * t) + 40 * t;
        phase = std::fmod(phase + f / kRate, 1.0);
        const double saw = 2 * phase - 1;
        const double env = rise(t, 0.1) * (1 - rise(t - 0.6, 0.45)) * (0.8 + 0.2 * std::sin(kTwoPi * 11 * t));
        b[i] = env * (body(saw) + 0.4 * edge(saw));
    }
    finish(b, 7000, 0.05, 0.1);
    return b;
}

// A pot fills with honey: a soft gloop and a twinkle.
SOUND(med, sfx, 0.55, 1.7, once) {
    Buffer b(static_cast<size_t>(samples(1.1)));
    double phase = 0;
    for (long i = 0; i < samples(0.25); ++i) {
        const double t = seconds(i);
        phase += kTwoPi * (520 - 300 * t / 0.25) / kRate;
        add_at(b, i, 0.8 * strike(t, 0.01, 0.08) * std::sin(phase));
    }
    glock(b, 0.12, 88, 0.35);
    glock(b, 0.2, 95, 0.25);
    finish(b, 10000, 0.2, 0.2);
    return b;
}

// The bear, tapped: a deep, contented "mm-hmm".
SOUND(medved, sfx, 0.75, 2.2, once) {
    Rng rng(251);
    Buffer b(static_cast<size_t>(samples(1.5)));
    voice3(b, rng, 0.0, 0.6, [](double t) { return 120 + 30 * std::sin(kPi * t / 0.6); },
          [](double t) { return adsr(t, 0.5, 0.05, 0.1, 0.85, 0.1); }, 380, 800, 2200, 0.25);
    voice3(b, rng, 0.7, 0.7, [](double t) { return 150 - 40 * t; },
          [](double t) { return adsr(t, 0.55, 0.04, 0.1, 0.85, 0.15); }, 420, 900, 2300, 0.25);
    finish(b, 5000, 0.1, 0.15);
    return b;
}

// The bear's hooray: a big, low "oo-rah!".
SOUND(medved_ura, sfx, 0.85, 2.5, once) {
    Rng rng(257);
    Buffer b(static_cast<size_t>(samples(1.7)));
    voice3(b, rng, 0.0, 0.45, [](double t) { return 140 + 40 * t; },
          [](double t) { return adsr(t, 0.35, 0.04, 0.1, 0.85, 0.1); }, 320, 750, 2300, 0.2);
    voice3(b, rng, 0.42, 1.1, [](double t) { return 170 + 90 * rise(t, 0.2) - 30 * rise(t - 0.5, 0.5); },
          [](double t) { return adsr(t, 0.85, 0.03, 0.1, 0.9, 0.25); }, 750, 1250, 2600, 0.2);
    finish(b, 6000, 0.12, 0.2);
    return b;
}

// Scene seven's cheer: a glockenspiel run up, a tune, and claps.
SOUND(fanfara7, sfx, 1.4, 4.2, once) {
    Rng rng(263);
    Buffer b(static_cast<size_t>(samples(2.8)));
    const int run[] = {72, 74, 76, 79, 81, 84};
    for (int k = 0; k < 6; ++k) glock(b, 0.06 * k, run[k], 0.35);
    const int tune[] = {84, 88, 91, 88, 96};
    for (int k = 0; k < 5; ++k) glock(b, 0.5 + 0.16 * k, tune[k], k == 4 ? 0.7 : 0.5);
    for (int m : {72, 76, 79}) marimba(b, 1.14, m, 0.4);
    claps(b, rng, 0.9, 1.8, 0.5, kCrowd);
    finish(b, 11000, 0.22, 0.4);
    return b;
}

// Scene eight's cheer: horns "ta-da-daaa" over a marimba chord, and claps.
SOUND(fanfara8, sfx, 1.4, 4.2, once) {
    Rng rng(269);
    Buffer b(static_cast<size_t>(samples(2.8)));
    horn(b, 0.0, 0.12, 67, 0.6);
    horn(b, 0.16, 0.12, 72, 0.6);
    horn(b, 0.32, 1.0, 76, 0.85);
    for (int m : {60, 64, 67}) horn(b, 0.32, 1.0, m, 0.25);
    for (int m : {60, 67, 72, 76}) marimba(b, 0.32, m, 0.3);
    claps(b, rng, 0.5, 2.0, 0.5, kCrowd);
    finish(b, 8000, 0.25, 0.4);
    return b;
}

// Scene nine's cheer: a rippling marimba, bubbles, a bright tune, and claps.
SOUND(fanfara9, sfx, 1.4, 4.2, once) {
    Rng rng(271);
    Buffer b(static_cast<size_t>(samples(2.8)));
    const int ripple[] = {60, 64, 67, 72, 76, 79, 84};
    for (int k = 0; k < 7; ++k) marimba(b, 0.05 * k, ripple[k], 0.45);
    for (int k = 0; k < 10; ++k) bubble(b, 0.1 + 0.12 * k, rng.range(500, 1100), 0.25);
    const int tune[] = {79, 84, 83, 84, 88};
    for (int k = 0; k < 5; ++k) glock(b, 0.55 + 0.15 * k, tune[k], k == 4 ? 0.6 : 0.45);
    claps(b, rng, 0.9, 1.8, 0.5, kCrowd);
    finish(b, 10000, 0.22, 0.4);
    return b;
}

// Scene ten's cheer, the last: a march of horns up to a long chord, bells, and a crowd's claps.
SOUND(fanfara10, sfx, 1.6, 4.8, once) {
    Rng rng(277);
    Buffer b(static_cast<size_t>(samples(3.2)));
    const int call[] = {67, 67, 67, 72};
    for (int k = 0; k < 3; ++k) horn(b, 0.15 * k, 0.09, call[k], 0.6);
    horn(b, 0.45, 1.3, 72, 0.85);
    for (int m : {64, 67, 76}) horn(b, 0.45, 1.3, m, 0.3);
    for (int k = 0; k < 6; ++k) glock(b, 0.5 + 0.1 * k, 84 + (k % 3) * 4, 0.3);
    claps(b, rng, 0.5, 2.4, 0.55, kCrowd);
    finish(b, 9000, 0.25, 0.45);
    return b;
}
