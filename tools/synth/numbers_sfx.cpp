// Sound effects of the number scenes: the hare's spring, the pig's dance tune, the crow, the
// scarecrow, the goat, and a finale cheer per scene.
#include "instruments.h"
#include "sounds.h"

#include <cmath>

using namespace dsp;

namespace {

// A struck bar: a marimba or xylophone note (bright when `bright`).
void bar(Buffer& b, double at, int midi, double vel, bool bright) {
    struck_note(b, at, hz(midi), bright ? 0.9 : 1.2, vel,
                {{1, 1, bright ? 0.25 : 0.4}, {3.93, bright ? 0.45 : 0.25, bright ? 0.06 : 0.04}, {9.2, 0.12, 0.015}});
}

// An accordion-like reed: two slightly detuned saws through a soft filter.
void reed(Buffer& b, double at, double dur, int midi, double vel) {
    const double f = hz(midi);
    const long s0 = samples(at), n = samples(dur + 0.08);
    double p1 = 0, p2 = 0;
    OnePole lp = OnePole::lowpass(2400);
    for (long i = 0; i < n; ++i) {
        const double t = seconds(i);
        p1 = std::fmod(p1 + f * 1.003 / kRate, 1.0);
        p2 = std::fmod(p2 + f * 0.997 / kRate, 1.0);
        const double saw = (2 * p1 - 1) + (2 * p2 - 1);
        add_at(b, s0 + i, vel * adsr(t, dur, 0.015, 0.05, 0.75, 0.06) * lp(saw) * 0.5);
    }
}

}  // namespace

// A spring: a tone that shoots up and wobbles as it settles.
SOUND(boing, sfx, 0.2, 1, once) {
    Buffer b(static_cast<size_t>(samples(0.55)));
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = seconds(i);
        const double f = 180 + 420 * (1 - std::exp(-t / 0.05)) + 70 * std::exp(-t / 0.18) * std::sin(kTwoPi * 16 * t);
        phase += kTwoPi * f / kRate;
        b[i] = strike(t, 0.003, 0.16) * (std::sin(phase) + 0.25 * std::sin(2 * phase));
    }
    finish(b, 6000, 0, 0.08);
    return b;
}

// The pig's dance: a bouncy polka, oom-pah under a tune, 3.2 s (eight beats).
SOUND(tanec, sfx, 3, 4, once) {
    Buffer b(static_cast<size_t>(samples(3.5)));
    const double beat = 0.4;
    const int bassNotes[] = {48, 43, 48, 43, 41, 48, 43, 48};  // C G C G F C G C
    const int chords[][3] = {{64, 67, 72}, {62, 67, 71}, {64, 67, 72}, {62, 65, 71},
                             {65, 69, 72}, {64, 67, 72}, {62, 65, 71}, {64, 67, 72}};
    for (int k = 0; k < 8; ++k) {
        const double t = beat * k;
        bar(b, t, bassNotes[k], 0.55, false);
        for (int m : chords[k]) reed(b, t + beat / 2, beat * 0.35, m, 0.12);
    }
    struct Note { double at, len; int midi; };
    const Note tune[] = {{0.0, 0.18, 72}, {0.2, 0.18, 76}, {0.4, 0.38, 79}, {0.8, 0.18, 77}, {1.0, 0.18, 74},
                         {1.2, 0.38, 71}, {1.6, 0.18, 72}, {1.8, 0.18, 76}, {2.0, 0.18, 81}, {2.2, 0.18, 79},
                         {2.4, 0.18, 74}, {2.6, 0.18, 71}, {2.8, 0.38, 72}};
    for (const Note& n : tune) reed(b, n.at, n.len, n.midi, 0.35);
    finish(b, 7000, 0.12, 0.25);
    return b;
}

// The crow: "kar! kar!", two hoarse cries falling in pitch.
SOUND(caw, sfx, 0.3, 1.5, once) {
    Rng rng(131);
    Buffer b(static_cast<size_t>(samples(0.85)));
    for (double at : {0.02, 0.42})
        voice(
            b, rng, at, 0.32, [](double t) { return 520 - 180 * t / 0.3 + 30 * std::sin(kTwoPi * 37 * t); },
            [](double t) { return adsr(t, 0.24, 0.012, 0.05, 0.8, 0.06); }, {{1100, 2.5, 1}, {2300, 3, 0.6}, {650, 2, 0.5}},
            0.9 /* hoarse */, {6000, 1000, 0.7});
    finish(b, 6500, 0.1, 0.05);
    return b;
}

// Wings: a run of soft whooshes, fast at first, slowing and fading.
SOUND(wings, sfx, 0.5, 2, once) {
    Rng rng(137);
    Buffer b(static_cast<size_t>(samples(1.3)));
    double at = 0.0, gap = 0.1;
    for (int k = 0; k < 9; ++k) {
        Biquad bp = Biquad::bandpass(700 + 60 * k, 0.9);
        const long s0 = samples(at), n = samples(0.12);
        const double vel = 1.0 - 0.08 * k;
        for (long i = 0; i < n; ++i) {
            const double t = seconds(i);
            add_at(b, s0 + i, vel * strike(t, 0.025, 0.03) * bp(rng.noise()));
        }
        at += gap;
        gap += 0.012;
    }
    finish(b, 4000, 0.08, 0.1);
    return b;
}

// The scarecrow waking: straw rustling over a wobbly wooden creak.
SOUND(chuchelo, sfx, 0.5, 2, once) {
    Rng rng(139);
    Buffer b(static_cast<size_t>(samples(1.5)));
    Biquad hiss = Biquad::bandpass(3500, 0.7);
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = seconds(i);
        const double shake = 0.5 + 0.5 * std::sin(kTwoPi * 6.5 * t);
        const double env = adsr(t, 1.1, 0.05, 0.2, 0.7, 0.35);
        double v = 0.6 * env * shake * hiss(rng.noise());
        const double f = 140 + 40 * std::sin(kTwoPi * 3.3 * t);
        phase += kTwoPi * f / kRate;
        const double creak = std::pow(std::max(0.0, std::sin(phase)), 12.0);
        v += 0.5 * adsr(t, 0.8, 0.05, 0.2, 0.6, 0.3) * creak;
        b[i] = v;
    }
    finish(b, 8000, 0.1, 0.2);
    return b;
}

// The goat: "me-e-e", a bleating voice.
SOUND(meee, sfx, 0.4, 1.5, once) {
    Rng rng(149);
    Buffer b(static_cast<size_t>(samples(1.0)));
    voice(
        b, rng, 0, 1.0,
        [](double t) { return 330 + 40 * std::sin(kPi * std::min(t / 0.8, 1.0)) + 8 * std::sin(kTwoPi * 8 * t); },
        [](double t) {
            const double bleat = 1.0 - 0.55 * (0.5 + 0.5 * std::sin(kTwoPi * 8 * t));  // the quaver
            return adsr(t, 0.75, 0.04, 0.1, 0.85, 0.15) * bleat;
        },
        {{520, 3, 1}, {1900, 4, 0.8}, {2700, 5, 0.3}}, 0.15, {6000});
    finish(b, 6000, 0.08, 0.1);
    return b;
}

// Scene two's cheer: a trumpet call up to a held chord over a marimba run, and claps.
SOUND(fanfara2, sfx, 1.5, 4, once) {
    Rng rng(151);
    Buffer b(static_cast<size_t>(samples(2.8)));
    const int run[] = {60, 64, 67, 72, 76, 79};
    for (int k = 0; k < 6; ++k) bar(b, 0.07 * k, run[k], 0.35, true);
    brass(b, 0.45, 0.14, 72, 0.7);
    brass(b, 0.62, 0.14, 72, 0.7);
    brass(b, 0.79, 1.1, 79, 0.9);
    for (int m : {64, 67, 72}) brass(b, 0.79, 1.1, m, 0.3);
    claps(b, rng, 0.8, 1.8, 0.5);
    finish(b, 7500, 0.25, 0.4);
    return b;
}

// Scene three's cheer: a whistle sliding up, a bright xylophone tune, and claps.
SOUND(fanfara3, sfx, 1.5, 4, once) {
    Rng rng(157);
    Buffer b(static_cast<size_t>(samples(2.8)));
    double phase = 0;
    for (long i = 0; i < samples(0.45); ++i) {
        const double t = seconds(i);
        phase += kTwoPi * (900 + 1400 * t / 0.45) / kRate;
        add_at(b, i, 0.3 * adsr(t, 0.38, 0.02, 0.05, 0.9, 0.07) * std::sin(phase));
    }
    const int tune[] = {72, 76, 79, 84, 79, 84, 88};
    for (int k = 0; k < 7; ++k) bar(b, 0.45 + 0.13 * k, tune[k], k == 6 ? 0.8 : 0.55, true);
    for (int m : {72, 76, 79}) bar(b, 1.36, m, 0.35, false);
    claps(b, rng, 1.0, 1.7, 0.5);
    finish(b, 8000, 0.22, 0.4);
    return b;
}
