// Where the game's store pages are: settings of the build, not of the player.
#pragma once

namespace app {

// This game's page in the store app, in the store app's own scheme (the number scenes' rate
// window opens it).
inline constexpr const char* kStoreAppLink = "market://details?id=org.schitalka.game";

}  // namespace app
