// Every scene of the game, by name, and the builders that make them.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace scenes {

void buildGlavnaya(eng::Scene& s);
void buildPodarok(eng::Scene& s);
void buildAlphabet(eng::Scene& s);
void buildSkolko(eng::Scene& s);
void buildAvtobus(eng::Scene& s);
void buildTestCharacter(eng::Scene& s);  // hidden: a character at work

// A menu button: the scene it opens and the picture on it.
struct MenuEntry {
    std::string scene;
    std::string icon;
    unsigned colour;
};
// Games on the menu's upper half, in the order they are laid out.
const std::vector<MenuEntry>& menuGames();

void registerAll(eng::Engine& engine);

}  // namespace scenes
