// The sounds the generator can make. A sound is declared once, where it is made:
//
//   SOUND(pop, sfx, 0.05, 1, once) { ... return buffer; }
//
// gives its name (the clip is assets/<dir>/<name>.opus), its folder (sfx or music), the
// shortest and longest length the content check accepts, in seconds, and whether it loops
// (once or loop). The build reads these lines to know which clips to make and check.
#pragma once

#include <vector>

#include "dsp.h"

namespace synth {

struct Sound {
    const char* dir;
    const char* name;
    double minSeconds;
    double maxSeconds;
    bool loops;
    dsp::Buffer (*make)();
};

// Every declared sound, sorted by folder and name.
std::vector<Sound> allSounds();

bool declare(const Sound& s);

constexpr bool once = false;
constexpr bool loop = true;

}  // namespace synth

#define SOUND(name, dir, minSeconds, maxSeconds, kind)                                                 \
    static dsp::Buffer make_##name();                                                                 \
    [[maybe_unused]] static const bool declared_##name =                                              \
        synth::declare({#dir, #name, minSeconds, maxSeconds, synth::kind, make_##name});              \
    static dsp::Buffer make_##name()
