// Scene-opening operations that any scene wires to its buttons.
#pragma once

#include <string>

#include "platform/object.h"

class SceneManagement : public eng::Component {
public:
    void OpenScene(const std::string& sceneName);            // asynchronous
    void OpenSceneIzZadaniya(const std::string& sceneName);  // sets Glavnaya::izZadaniya first
    void OpenSceneWithoutFade(const std::string& sceneName); // synchronous
    void OpenActiveScene();                                  // the active scene afresh
};

class Rassvet : public eng::Component {
public:
    void ReOpenScene();
};

// Back to the menu from a game: set Glavnaya::izZadaniya and load the menu asynchronously,
// so it opens at its upper half. Nothing waits and nothing else changes.
void ReturnToMenu();

// The games' back key: when it went down this frame, ReturnToMenu. Returns whether it did.
bool ReturnToMenuOnBackKey();

// Takes the child back to the menu when the back key goes down (scenes whose table row says so).
class BackKeyToMenu : public eng::Component {
public:
    void Update() override { ReturnToMenuOnBackKey(); }
};
