// The game as the backends see it: its scenes and its start.
#pragma once

#include <string>

#include "platform/engine.h"

namespace game {

// Fills the scene table and puts every scene of it into the engine's catalogue.
void registerScenes(eng::Engine& engine);

// The start-up step, then the first scene ("glavnaya" unless another is asked for).
// Returns false when `scene` is not a scene of the game.
bool start(eng::Engine& engine, const std::string& scene = "glavnaya");

}  // namespace game
