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
void buildBolshe(eng::Scene& s);
void buildKormit(eng::Scene& s);
void buildAvtobus(eng::Scene& s);
void buildRastav(eng::Scene& s);
void buildBorsh(eng::Scene& s);
void buildMorkovka(eng::Scene& s);
void buildTestCharacter(eng::Scene& s);
void buildPropisi(eng::Scene& s);
void buildRaskraska(eng::Scene& s);

// The number scenes "1" to "10".
void buildOdin(eng::Scene& s);
void buildDva(eng::Scene& s);
void buildTri(eng::Scene& s);
void buildChetire(eng::Scene& s);
void buildPyat(eng::Scene& s);
void buildShest(eng::Scene& s);
void buildSem(eng::Scene& s);
void buildVosem(eng::Scene& s);
void buildDevyat(eng::Scene& s);
void buildDesat(eng::Scene& s);

// Every scene of the game, in the order the menu lays out its buttons.
std::vector<app::SceneInfo> sceneTable();

}  // namespace scenes
