/*
 * Holds the menu's game entries and ties scene names to the builder functions that fill them.
 */
#include "scenes/catalogue.h"

namespace scenes {

const std::vector<MenuEntry>& menuGames() {
    // Built once, on the first call; later calls return a reference to the same list, whose order
    // is the menu's.
    static const std::vector<MenuEntry> games = {
        {"skolko", "apple", 0xe63946},   {"bolshe", "scales", 0x2a9d8f},  {"kormit", "rabbit", 0xf4a261},
        {"avtobus", "bus", 0xffb703},    {"rastav", "pig", 0xff8fab},     {"borsh", "pot", 0x9b5de5},
        {"morkovka", "carrot", 0xfb8500}, {"propisi", "pencil", 0x219ebc}, {"raskraska", "palette", 0x8ac926},
        {"podarok", "gift", 0xef476f},   {"alphabet", "abc", 0x118ab2},
    };
    return games;
}

void registerAll(eng::Engine& engine) {
    engine.registerScene("glavnaya", buildGlavnaya);
    engine.registerScene("podarok", buildPodarok);
    engine.registerScene("alphabet", buildAlphabet);
    engine.registerScene("skolko", buildSkolko);
    engine.registerScene("avtobus", buildAvtobus);
    // Registered by name like the others, though menuGames has no entry for it.
    engine.registerScene("test_character", buildTestCharacter);
}

}  // namespace scenes
