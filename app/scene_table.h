// The one table of the game's scenes: everything a scene is known by.
//
// The program fills it once at start (`SetSceneTable`) and registers the builders with the
// engine; the menu lays out its buttons from it, the music takes each scene's loudness from
// it, and the back key's behaviour is read from it. Adding a scene is one row.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace app {

// Where a scene's button stands in the main menu.
enum class MenuPlace { None, Games, Numbers };

// What the back key does in a scene.
enum class BackKey {
    ToMenu,   // back to the menu, scrolled to its upper half
    Own,      // the scene's own controller handles it (the menu quits on a second press)
    Ignored,  // nothing
};

struct SceneInfo {
    std::string name;
    eng::SceneBuilder build;
    MenuPlace menu = MenuPlace::None;
    std::string icon;          // picture on the menu button (games)
    unsigned colour = 0xffffff;  // rim of the menu button
    float music = 0.2f;        // loudness of the main track in this scene
    float winterMusic = 0.f;   // loudness of the winter track, when it plays
    float winterMain = -1;     // loudness of the main track while the winter track plays; <0: `music`
    BackKey backKey = BackKey::ToMenu;
};

void SetSceneTable(std::vector<SceneInfo> table);
const std::vector<SceneInfo>& SceneTable();
// The row of a scene, or null for a name the game does not know.
const SceneInfo* FindScene(const std::string& name);
// The number scenes (rows with MenuPlace::Numbers) in the order of the table: the menu's
// plates, and each scene's next arrow to the one after it.
std::vector<const SceneInfo*> NumberScenes();
// The number scene after `name`; "" after the last one, or for a name that is none.
std::string NextNumberScene(const std::string& name);
// Puts every scene of the table into the engine's catalogue; `everyScene`, when given, adds
// what every scene has (the "turn me" picture) once a scene's own builder has run.
void RegisterScenes(eng::Engine& engine, eng::SceneBuilder everyScene = {});

}  // namespace app
