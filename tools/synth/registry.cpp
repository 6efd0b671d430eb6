/*
 * Gathers declared sounds in one shared list and hands out sorted copies.
 */
#include <algorithm>
#include <cstring>

#include "sounds.h"

namespace synth {
namespace {

std::vector<Sound>& declared() {
    // Built on the first call, so even a declaration during static initialisation finds it ready.
    static std::vector<Sound> sounds;
    return sounds;
}

}  // namespace

bool declare(const Sound& s) {
    declared().push_back(s);
    return true;
}

std::vector<Sound> allSounds() {
    std::vector<Sound> sounds = declared();
    // Sorting by dir, then name, replaces the declaration order.
    std::sort(sounds.begin(), sounds.end(), [](const Sound& a, const Sound& b) {
        const int d = std::strcmp(a.dir, b.dir);
        return d != 0 ? d < 0 : std::strcmp(a.name, b.name) < 0;
    });
    return sounds;
}

}  // namespace synth
