// The two looping music tracks: a tiny score format, a few soft
// instruments and a renderer that wraps every tail around the loop.
#include <array>
#include <cmath>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "instruments.h"
#include "sounds.h"

using namespace dsp;

namespace {

// ---- score ----------------------------------------------------------------

struct Note {
    int midi;  // -1: rest
    // Both in beats; `beat` counts from the start of the track.
    double beat, len;
};

// The tones are 0 to 11 with no octave, so each instrument picks its own register through place().
// A seventh chord has a fourth tone.
struct Chord {
    std::vector<int> tones;  // pitch classes, root first
    double beat, len;
};

// "C5", "F#4", "Bb3" -> MIDI number; "r" -> -1.
int parse_pitch(const std::string& s) {
    if (s == "r") return -1;
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (s.size() < 2 || s[0] < 'A' || s[0] > 'G') throw std::runtime_error("bad note '" + s + "'");
    // "F#4" takes 5 for F, adds 1 for the sharp and gives 12 * 5 + 6 = 66. A flat may bring this
    // to -1, which still works: "Cb4" is 59, the same as "B3".
    int pc = steps[s[0] - 'A'];
    size_t i = 1;
    if (s[i] == '#') ++pc, ++i;
    else if (s[i] == 'b') --pc, ++i;
    // Exactly one character, the octave digit, must be left. The length is tested first, so "F#"
    // is refused for its missing octave.
    if (i + 1 != s.size() || s[i] < '0' || s[i] > '8') throw std::runtime_error("bad note '" + s + "'");
    return 12 * (s[i] - '0' + 1) + pc;
}

// Tokens "pitch:beats", e.g. "E5:1 G5:.5 r:2"; must fill exactly `beats`.
std::vector<Note> parse_melody(const std::string& text, double beats) {
    std::vector<Note> notes;
    std::istringstream in(text);
    std::string tok;
    double at = 0;
    while (in >> tok) {
        const auto colon = tok.find(':');
        if (colon == std::string::npos) throw std::runtime_error("note without length '" + tok + "'");
        const double len = std::stod(tok.substr(colon + 1));
        notes.push_back({parse_pitch(tok.substr(0, colon)), at, len});
        at += len;
    }
    // The tolerance absorbs rounding in the summed lengths. A wrong total would shift the tune
    // against the chords, so it stops the render.
    if (std::abs(at - beats) > 1e-9) throw std::runtime_error("melody lasts " + std::to_string(at) + " beats, expected " + std::to_string(beats));
    return notes;
}

// One chord symbol per bar ("C", "Am", "G7"); "F/G" splits a bar in halves.
std::vector<Chord> parse_chords(const std::string& text, int beats_per_bar) {
    std::vector<Chord> chords;
    std::istringstream in(text);
    std::string bar;
    double at = 0;
    while (in >> bar) {
        std::vector<std::string> parts;
        std::string part;
        std::istringstream bs(bar);
        while (std::getline(bs, part, '/')) parts.push_back(part);
        // The parts of a bar share it equally: "F/G" in 4/4 gives two chords of 2 beats each.
        const double len = static_cast<double>(beats_per_bar) / static_cast<double>(parts.size());
        for (const auto& sym : parts) {
            std::string p = sym.substr(0, 1);
            size_t i = 1;
            if (i < sym.size() && (sym[i] == '#' || sym[i] == 'b')) p += sym[i++];
            // parse_pitch() insists on an octave, so a dummy 4 is appended and % 12 removes it
            // again: "Bb4" is 70, which leaves 10.
            const int root = parse_pitch(p + "4") % 12;
            const std::string quality = sym.substr(i);
            std::vector<int> tones = {root};
            // Semitones above the root: 4 for a major third, 3 for a minor one, then 7 for the
            // fifth and 10 for the seventh. G7 becomes {7, 11, 2, 5}.
            if (quality == "" || quality == "7") tones.push_back((root + 4) % 12);
            else if (quality == "m") tones.push_back((root + 3) % 12);
            else throw std::runtime_error("bad chord '" + sym + "'");
            tones.push_back((root + 7) % 12);
            if (quality == "7") tones.push_back((root + 10) % 12);
            chords.push_back({tones, at, len});
            at += len;
        }
    }
    return chords;
}

// Places a pitch class in [lo, lo + 12).
int place(int pc, int lo) { return lo + ((pc - lo) % 12 + 12) % 12; }

// ---- instruments ----------------------------------------------------------
// Each adds one note of `dur` seconds at sample `s0`, wrapping around the loop.

void lead(Buffer& b, long s0, double dur, double f, double vel) {
    // The extra 0.3 s leaves room for the 0.25 s release after `dur`.
    const long n = samples(dur + 0.3);
    double phase = 0;
    for (long i = 0; i < n; ++i) {
        const double t = seconds(i);
        const double env = adsr(t, dur, 0.035, 0.25, 0.7, 0.25);
        const double vib = 1.0 + 0.0035 * rise(t - 0.15, 0.25) * std::sin(kTwoPi * 5.0 * t);
        // The phase is summed sample by sample because vibrato keeps changing the frequency;
        // computing it as frequency times `t` would make the pitch swing wider as the note goes
        // on.
        phase += kTwoPi * f * vib / kRate;
        const double v = std::sin(phase) + 0.2 * std::sin(2 * phase) + 0.06 * std::sin(3 * phase);
        add_wrapped(b, s0 + i, vel * env * v);
    }
}

// Struck partials with a smooth end; `parts` are {ratio, amp, tau}.
void struck(Buffer& b, long s0, double ring, double f, double vel, std::initializer_list<std::array<double, 3>> parts,
            double attack = 0.002) {
    const long n = samples(ring);
    // `osc` and `amp` are filled together and share an index. Partials at 12 kHz or above are left
    // out of both.
    std::vector<DampedSine> osc;
    std::vector<double> amp;
    for (const auto& p : parts)
        if (f * p[0] < 12000) osc.emplace_back(f * p[0], p[2]), amp.push_back(p[1]);
    for (long i = 0; i < n; ++i) {
        const double t = seconds(i);
        double v = 0;
        for (size_t k = 0; k < osc.size(); ++k) v += amp[k] * osc[k].next();
        // The last fifth of the ring fades to zero, so a partial that is still sounding doesn't
        // end in a click. For a ring of 2.6 s the fade starts at 2.08 s.
        v *= rise(t, attack) * (1.0 - rise(t - 0.8 * ring, 0.2 * ring));
        add_wrapped(b, s0 + i, vel * v);
    }
}

// Takes no duration: the 1.2 s ring runs on under the following notes, which in the main tune come
// every 0.29 s.
void marimba(Buffer& b, long s0, double f, double vel) {
    struck(b, s0, 1.2, f, vel, {{1.0, 1.0, 0.35}, {3.93, 0.18, 0.05}, {2.0, 0.08, 0.15}}, 0.003);
}

void celesta(Buffer& b, long s0, double f, double vel) {
    struck(b, s0, 2.6, f, vel, {{1.0, 1.0, 0.9}, {2.0, 0.22, 0.35}, {3.0, 0.06, 0.2}, {4.17, 0.08, 0.1}});
}

void soft_bell_bass(Buffer& b, long s0, double f, double vel) {
    struck(b, s0, 2.0, f, vel, {{1.0, 1.0, 0.7}, {2.0, 0.35, 0.3}, {3.0, 0.1, 0.15}}, 0.006);
}

void bass(Buffer& b, long s0, double dur, double f, double vel) {
    const long n = samples(dur + 0.12);
    for (long i = 0; i < n; ++i) {
        const double t = seconds(i);
        const double env = adsr(t, dur, 0.012, 0.3, 0.55, 0.1);
        // The pitch is constant here, so the phase can come straight from `t` without a running
        // sum.
        const double w = kTwoPi * f * t;
        add_wrapped(b, s0 + i, vel * env * (std::sin(w) + 0.3 * std::sin(2 * w) + 0.08 * std::sin(3 * w)));
    }
}

void pad(Buffer& b, long s0, double dur, double f, double vel) {
    const long n = samples(dur + 0.7);
    for (long i = 0; i < n; ++i) {
        const double t = seconds(i);
        const double env = adsr(t, dur, 0.45, 0.3, 0.85, 0.65);
        const double w = kTwoPi * f * t;
        // Two sines 0.17% above and below the pitch drift in and out of step, which gives a slow
        // beating: about 0.75 times a second at 220 Hz.
        const double v = std::sin(w * 1.0017) + std::sin(w * 0.9983) + 0.25 * std::sin(2 * w);
        add_wrapped(b, s0 + i, vel * env * v * 0.5);
    }
}

void shaker(Buffer& b, long s0, double vel, Rng& rng) {
    // A new filter for each hit, so nothing carries over from the one before. The noise comes from
    // the caller's generator and therefore differs from hit to hit.
    Biquad bp = Biquad::bandpass(5000, 0.8);
    const long n = samples(0.08);
    for (long i = 0; i < n; ++i) {
        const double t = seconds(i);
        add_wrapped(b, s0 + i, vel * strike(t, 0.006, 0.018) * (1.0 - rise(t - 0.06, 0.02)) * bp(rng.noise()));
    }
}

void soft_kick(Buffer& b, long s0, double vel) {
    const long n = samples(0.35);
    double phase = 0;
    for (long i = 0; i < n; ++i) {
        const double t = seconds(i);
        // The pitch drops from 112 Hz towards 52 Hz, passing about 74 Hz after 0.03 s.
        phase += kTwoPi * (52.0 + 60.0 * std::exp(-t / 0.03)) / kRate;
        add_wrapped(b, s0 + i, vel * strike(t, 0.004, 0.09) * (1.0 - rise(t - 0.28, 0.07)) * std::sin(phase));
    }
}

// A few soft sleigh-bell jingles.
void jingle(Buffer& b, long s0, double vel, Rng& rng) {
    // Three small bells start within 25 ms of each other at random pitches and strengths, so they
    // blur into one shimmer.
    for (int k = 0; k < 3; ++k) {
        const long at = s0 + samples(rng.range(0.0, 0.025));
        const double f = rng.range(2300, 2900);
        struck(b, at, 0.25, f, vel * rng.range(0.6, 1.0), {{1.0, 1.0, 0.05}, {1.47, 0.6, 0.04}, {2.09, 0.3, 0.03}});
    }
}

// ---- rendering ------------------------------------------------------------

class Track {
public:
    Track(double bpm, double beats) : spb_(60.0 / bpm), buf_(static_cast<size_t>(samples(beats * spb_))) {}
    // Converts the absolute beat each time, so rounding to whole samples doesn't add up along the
    // track.
    long at(double beat) const { return samples(beat * spb_); }
    double secs(double beats) const { return beats * spb_; }
    Buffer& buf() { return buf_; }

    // Call once, after the last note: it gives the buffer away. The level is set last because the
    // filters and the reverb change the peak.
    Buffer finish(double cutoff, double wet) {
        apply_loop(buf_, Biquad::highpass(35));
        reverb(buf_, wet, 0.82, true);
        apply_loop(buf_, Biquad::lowpass(cutoff));
        normalise(buf_, -7);
        // `buf_` is a member, so a plain return would copy it.
        return std::move(buf_);
    }

private:
    // Must stay declared before `buf_`, whose size is computed from it in the constructor.
    double spb_;
    Buffer buf_;
};

}  // namespace

// Cheerful C major tune, 4/4, 16 bars; the last bar leads back to the first.
SOUND(main, music, 30, 60, loop) {
    const int bars = 16, bpb = 4;
    const double beats = bars * bpb;
    const std::string chords_text = "C G Am F  C G F/G C  F C G C  F C Dm/G G7";
    const std::string melody_text =
        "C5:.5 E5:.5 G5:1 G5:1 A5:.5 G5:.5  F5:1 D5:1 B4:1 D5:1  E5:.5 C5:.5 E5:1 A5:1 G5:1  F5:1.5 E5:.5 D5:2 "
        "C5:.5 E5:.5 G5:1 C6:1 B5:.5 A5:.5  G5:1 F5:.5 E5:.5 D5:2  A5:1 F5:1 G5:1 B4:1  C5:2 r:1 G4:1 "
        "A5:1 A5:.5 G5:.5 F5:1 A5:1  G5:1 E5:.5 F5:.5 G5:2  D5:1 D5:.5 E5:.5 F5:1 D5:1  E5:1 C5:1 G4:2 "
        "F5:.5 G5:.5 A5:1 C6:1 A5:1  G5:1 E5:1 C5:1 E5:1  D5:1 F5:1 B4:1 D5:1  G5:1.5 F5:.5 D5:1 B4:1";
    const auto melody = parse_melody(melody_text, beats);
    const auto chords = parse_chords(chords_text, bpb);

    Track track(104, beats);
    Buffer& b = track.buf();
    // The fixed seed makes the shaker noise repeat from run to run.
    Rng rng(101);
    // Rests are skipped here, having already moved the following notes along. Notes are held for
    // 0.9 of their written length, which separates repeated ones.
    for (const auto& n : melody)
        if (n.midi >= 0) lead(b, track.at(n.beat), track.secs(n.len) * 0.9, hz(n.midi), 0.42);
    // Bass: root and fifth on each beat; arpeggio in eighths.
    const int arp[] = {0, 2, 1, 2, 3, 2, 1, 2};
    for (const auto& c : chords) {
        const int root = place(c.tones[0], 43);
        // The fifth below is used unless it falls under 40: root C at 48 goes down to 43, but root
        // G at 43 would reach 38 and goes up to 50.
        const int fifth = root - 5 >= 40 ? root - 5 : root + 7;
        for (int k = 0; k < static_cast<int>(c.len); ++k)
            bass(b, track.at(c.beat + k), track.secs(0.8), hz(k % 2 == 0 ? root : fifth), 0.38);
        const int r4 = place(c.tones[0], 57);
        // The third and fifth are placed above the root, so for C this is {60, 64, 67, 72} and
        // `arp` plays 60 67 64 67 72 67 64 67. A half-bar chord gets the first four steps.
        const int tones[] = {r4, place(c.tones[1], r4), place(c.tones[2], r4), r4 + 12};
        for (int k = 0; k < static_cast<int>(c.len * 2); ++k)
            marimba(b, track.at(c.beat + 0.5 * k), hz(tones[arp[k % 8]]), k % 2 == 0 ? 0.16 : 0.11);
    }
    for (int beat = 0; beat < static_cast<int>(beats); ++beat) {
        // Beats count from 0, so the kick falls on one and three of each bar.
        if (beat % 2 == 0) soft_kick(b, track.at(beat), 0.3);
        shaker(b, track.at(beat + 0.5), 0.05, rng);
    }
    return track.finish(6500, 0.22);
}

// Winter waltz in G major with celesta, 3/4, 24 bars, over a soft pad.
SOUND(winter, music, 30, 60, loop) {
    const int bars = 24, bpb = 3;
    const double beats = bars * bpb;
    const std::string chords_text = "G G C G  Em Am D D  G G C C  G Em D7 G  C C G G  Am D G D7";
    const std::string melody_text =
        "B5:1 D6:1 B5:1  A5:1 G5:2  E5:1 G5:1 C6:1  B5:3 "
        "G5:1 B5:1 E6:1  E6:1 D6:1 C6:1  A5:1 F#5:1 A5:1  D6:2 r:1 "
        "B5:1 D6:1 G6:1  F#6:1 E6:1 D6:1  E6:1 D6:1 C6:1  G5:3 "
        "B5:1 A5:1 B5:1  G5:1 E5:1 G5:1  C6:1 B5:1 A5:1  G5:2 r:1 "
        "E6:1.5 D6:.5 C6:1  G5:1 A5:1 C6:1  B5:1.5 A5:.5 G5:1  D5:1 G5:1 B5:1 "
        "C6:1 E6:1 C6:1  A5:1 F#5:1 D5:1  G5:1 B5:1 D6:1  C6:1.5 A5:.5 F#5:1";
    const auto melody = parse_melody(melody_text, beats);
    const auto chords = parse_chords(chords_text, bpb);

    Track track(132, beats);
    Buffer& b = track.buf();
    Rng rng(202);
    // The written length isn't passed on: each note rings for 2.6 s, nearly two bars at this
    // tempo.
    for (const auto& n : melody)
        if (n.midi >= 0) celesta(b, track.at(n.beat), hz(n.midi), 0.5);
    for (const auto& c : chords) {
        // Oom-pah-pah: bass on one, soft chord on two and three.
        soft_bell_bass(b, track.at(c.beat), hz(place(c.tones[0], 43)), 0.5);
        // Each tone is put in 62 to 73 on its own, so chords come out inverted and stay close
        // together: G is 67, 71, 62. Three tones are played, which leaves out the seventh of D7.
        for (int beat = 1; beat < 3; ++beat)
            for (size_t k = 0; k < 3; ++k) celesta(b, track.at(c.beat + beat), hz(place(c.tones[k], 62)), 0.1);
        // Held for 0.1 s less than the chord; the 0.65 s release then overlaps the next chord's
        // slow attack.
        for (size_t k = 0; k < 3; ++k) pad(b, track.at(c.beat), track.secs(c.len) - 0.1, hz(place(c.tones[k], 55)), 0.05);
        for (int beat = 1; beat < 3; ++beat) jingle(b, track.at(c.beat + beat), 0.025, rng);
    }
    return track.finish(7000, 0.3);
}
