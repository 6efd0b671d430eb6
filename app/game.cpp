/*
 * Refuses an unknown scene before changing anything; otherwise analytics are switched off first,
 * and only then does the engine start the scene.
 */
#include "app/game.h"

#include "app/analytics_off.h"
#include "scenes/catalogue.h"

namespace game {

void registerScenes(eng::Engine& engine) { scenes::registerAll(engine); }

bool start(eng::Engine& engine, const std::string& scene) {
    if (!engine.hasScene(scene)) return false;
    AnalyticsOFF::OnBeforeSceneLoadRuntimeMethod();
    engine.startWith(scene);
    return true;
}

}  // namespace game
