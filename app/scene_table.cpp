/*
 * Keeps the scene rows in one function-local vector, which SetSceneTable replaces whole. Lookups
 * scan it in order and hand out pointers into it, valid only until the table is set again.
 * RegisterScenes wraps each row's builder for the engine.
 */
#include "app/scene_table.h"

#include "app/scene_management.h"

namespace app {
namespace {
std::vector<SceneInfo>& table() {
    static std::vector<SceneInfo> t;
    return t;
}
}  // namespace

void SetSceneTable(std::vector<SceneInfo> rows) { table() = std::move(rows); }

const std::vector<SceneInfo>& SceneTable() { return table(); }

const SceneInfo* FindScene(const std::string& name) {
    for (const SceneInfo& s : table())
        if (s.name == name) return &s;
    return nullptr;
}

std::vector<const SceneInfo*> NumberScenes() {
    std::vector<const SceneInfo*> out;
    for (const SceneInfo& s : table())
        if (s.menu == MenuPlace::Numbers) out.push_back(&s);
    return out;
}

std::string NextNumberScene(const std::string& name) {
    std::vector<const SceneInfo*> rows = NumberScenes();
    // Writing i + 1 < size keeps an empty list from underflowing, and leaves the last row to the
    // "" below.
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        if (rows[i]->name == name) return rows[i + 1]->name;
    return "";
}

void RegisterScenes(eng::Engine& engine, eng::SceneBuilder everyScene) {
    for (const SceneInfo& s : table()) {
        if (!s.build) continue;
        const bool toMenu = s.backKey == BackKey::ToMenu;
        // The builder and flag are captured by value, so the registered scene doesn't depend on
        // the row.
        engine.registerScene(s.name, [build = s.build, toMenu, everyScene](eng::Scene& scene) {
            build(scene);
            if (toMenu) scene.CreateObject("BackKey")->AddComponent<BackKeyToMenu>();
            if (everyScene) everyScene(scene);
        });
    }
}

}  // namespace app
