// Where the game's store pages are: settings of the build, not of the player.
#pragma once

namespace app {

// This game's page in the store app, in the store app's own scheme (the number scenes' rate
// window opens it).
inline constexpr const char* kStoreAppLink = "market://details?id=org.schitalka.game";
// This game's page in the store, by its web link (the menu's rate prompt opens it).
inline constexpr const char* kStoreWebLink = "https://play.google.com/store/apps/details?id=org.schitalka.game";
// The companion alphabet game's page in the store, by its web link (the scene "alphabet").
inline constexpr const char* kAlphabetWebLink = "https://play.google.com/store/apps/details?id=org.schitalka.alphabet";

}  // namespace app
