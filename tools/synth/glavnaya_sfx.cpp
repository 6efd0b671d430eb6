// Sound effects of the menu's animals: the bear's friendly growl, the owl's hoot, the
// hedgehog's sniffing, the sparrow's chirp, the pear's bonk on the fox and the fox's yelp.
#include "instruments.h"
#include "sounds.h"

#include <cmath>

using namespace dsp;

namespace {

// The menu's effects ring in a slightly smaller room.
void finish_menu(Buffer& b, double lowpass, double wet, double fade) { finish(b, lowpass, wet, fade, 0.7); }

}  // namespace

// "Rrr-hm!": a low rolling growl that ends on a pleased rising hum.
SOUND(growl, sfx, 0.55, 1.7, once) {
    Rng rng(211);
    Buffer b(static_cast<size_t>(samples(1.1)));
    voice(b, rng, 0, 0.6, [](double t) { return 95 + 10 * std::sin(kTwoPi * 3 * t); },
          [](double t) { return adsr(t, 0.55, 0.05, 0.1, 0.8, 0.1) * (0.65 + 0.35 * std::sin(kTwoPi * 28 * t)); },
          {{400, 4, 1.0}, {900, 4, 0.5}}, 0.3);
    voice(b, rng, 0.6, 0.45, [](double t) { return 130 + 90 * t; }, [](double t) { return adsr(t, 0.35, 0.04, 0.1, 0.8, 0.1); },
          {{300, 4, 1.0}, {800, 4, 0.3}}, 0.05);
    finish_menu(b, 3000, 0.1, 0.08);
    return b;
}

// "Oo-hoo, hoo-hoo": soft round hoots with a falling end.
SOUND(hoot, sfx, 0.65, 2, once) {
    Rng rng(223);
    Buffer b(static_cast<size_t>(samples(1.3)));
    const double starts[] = {0.0, 0.42, 0.7};
    const double lens[] = {0.32, 0.2, 0.45};
    for (int k = 0; k < 3; ++k) {
        const double len = lens[k];
        const double base = k == 2 ? 420 : 470;
        const long s0 = samples(starts[k]), n = samples(len);
        double phase = 0;
        for (long i = 0; i < n; ++i) {
            const double t = seconds(i);
            const double f = base * (1.0 - 0.12 * t / len) + 6 * std::sin(kTwoPi * 6 * t);
            phase += kTwoPi * f / kRate;
            const double env = adsr(t, len * 0.8, 0.04, 0.05, 0.9, len * 0.2);
            add_at(b, s0 + i, env * (std::sin(phase) + 0.08 * std::sin(2 * phase) + 0.04 * rng.noise()));
        }
    }
    finish_menu(b, 2500, 0.25, 0.15);
    return b;
}

// A hedgehog's busy sniffing: short puffs of breath through the nose.
SOUND(sniff, sfx, 0.4, 1.3, once) {
    Rng rng(227);
    Buffer b(static_cast<size_t>(samples(0.8)));
    for (int k = 0; k < 4; ++k) {
        const double at = 0.05 + 0.16 * k;
        Biquad bp = Biquad::bandpass(2600 + 300 * k, 2);
        const long s0 = samples(at), n = samples(0.1);
        for (long i = 0; i < n; ++i) {
            const double t = seconds(i);
            add_at(b, s0 + i, strike(t, 0.01, 0.03) * bp(rng.noise()));
        }
    }
    finish_menu(b, 7000, 0.05, 0.05);
    return b;
}

// A sparrow's "chirp-chirp": quick falling whistles.
SOUND(chirp, sfx, 0.28, 1.1, once) {
    Buffer b(static_cast<size_t>(samples(0.55)));
    for (int k = 0; k < 3; ++k) {
        const double at = 0.14 * k;
        const long s0 = samples(at), n = samples(0.09);
        double phase = 0;
        for (long i = 0; i < n; ++i) {
            const double t = seconds(i);
            const double f = 5200 - 2600 * t / 0.09 + 300 * std::sin(kTwoPi * 90 * t);
            phase += kTwoPi * f / kRate;
            add_at(b, s0 + i, strike(t, 0.004, 0.03) * std::sin(phase));
        }
    }
    finish_menu(b, 9000, 0.08, 0.05);
    return b;
}

// The pear on the fox's head: a hollow wooden knock.
SOUND(bonk, sfx, 0.2, 0.9, once) {
    Rng rng(229);
    Buffer b(static_cast<size_t>(samples(0.4)));
    DampedSine a(420, 0.09), c(980, 0.04);
    Biquad bp = Biquad::bandpass(1500, 1.5);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = seconds(i);
        b[i] = rise(t, 0.002) * (a.next() + 0.4 * c.next()) + 0.3 * strike(t, 0.0005, 0.01) * bp(rng.noise());
    }
    finish_menu(b, 6000, 0.05, 0.05);
    return b;
}

// The fox's surprised yelp: a short bark that rises and breaks.
SOUND(yip, sfx, 0.3, 1.1, once) {
    Rng rng(233);
    Buffer b(static_cast<size_t>(samples(0.6)));
    voice(b, rng, 0, 0.22, [](double t) { return 620 + 900 * t; }, [](double t) { return adsr(t, 0.18, 0.01, 0.05, 0.8, 0.04); },
          {{1100, 4, 1.0}, {2400, 4, 0.5}}, 0.15);
    voice(b, rng, 0.28, 0.18, [](double t) { return 700 + 500 * t; }, [](double t) { return adsr(t, 0.14, 0.01, 0.05, 0.7, 0.04); },
          {{1100, 4, 1.0}, {2400, 4, 0.4}}, 0.15);
    finish_menu(b, 7000, 0.08, 0.05);
    return b;
}
