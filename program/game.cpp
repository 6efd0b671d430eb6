/*
 * Registers the scenes with an engine and starts one by name; start() needs the scene registered
 * first.
 */
#include "program/game.h"

#include "app/analytics_off.h"
#include "app/scene_table.h"
#include "scenes/builders.h"
#include "scenes/common.h"

namespace game {

void registerScenes(eng::Engine& engine) {
    if (app::SceneTable().empty()) app::SetSceneTable(scenes::sceneTable());
    app::RegisterScenes(engine, scenes::addPovorot);
}

bool start(eng::Engine& engine, const std::string& scene) {
    // An unknown name returns before anything has run.
    if (!engine.hasScene(scene)) return false;
    AnalyticsOFF::OnBeforeSceneLoadRuntimeMethod();
    engine.startWith(scene);
    return true;
}

}  // namespace game
