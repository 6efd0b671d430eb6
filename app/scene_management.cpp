/*
 * Passes scene changes to the engine, by name or by reloading the active scene, asynchronously or
 * at once. Where Glavnaya::izZadaniya is set, it is set before the load is requested. The flag is
 * static, so it outlives the scene that set it.
 */
#include "app/scene_management.h"

#include "app/glavnaya.h"
#include "platform/engine.h"

using namespace eng;

void SceneManagement::OpenScene(const std::string& sceneName) { engine().LoadSceneAsync(sceneName); }

void SceneManagement::OpenSceneIzZadaniya(const std::string& sceneName) {
    Glavnaya::izZadaniya = true;
    engine().LoadSceneAsync(sceneName);
}

void SceneManagement::OpenSceneWithoutFade(const std::string& sceneName) { engine().LoadScene(sceneName); }

void SceneManagement::OpenActiveScene() { engine().LoadScene(engine().activeSceneName()); }

void Rassvet::ReOpenScene() { engine().LoadScene(engine().activeSceneName()); }

void ReturnToMenu() {
    Glavnaya::izZadaniya = true;
    engine().LoadSceneAsync("glavnaya");
}

bool ReturnToMenuOnBackKey() {
    if (!engine().input().GetKeyDown(Key::Back)) return false;
    ReturnToMenu();
    return true;
}
