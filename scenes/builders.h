// The scene builders, one per scene; the scene table lists them.
#pragma once

#include <vector>

#include "app/scene_table.h"
#include "platform/scene.h"

namespace scenes {

void buildGlavnaya(eng::Scene& s);
void buildPodarok(eng::Scene& s);
void buildAlphabet(eng::Scene& s);
void buildSkolko(eng::Scene& s);
void buildAvtobus(eng::Scene& s);
void buildRastav(eng::Scene& s);
void buildBorsh(eng::Scene& s);
void buildMorkovka(eng::Scene& s);
void buildTestCharacter(eng::Scene& s);

// Every scene of the game, in the order the menu lays out its buttons.
std::vector<app::SceneInfo> sceneTable();

}  // namespace scenes
