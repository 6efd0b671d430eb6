// What every number scene is built from, so a scene's builder lists only what stands where:
//
//   void buildShest(Scene& s) {
//       auto ns = beginNumberScene(s, art::shestFon(kFonSize), e.assets().sound("cheer6"));
//       auto* c = ns.controller->AddComponent<ShestController>();
//       ... stars and mice; each mouse: makeCountable(mouse, [c](Object* m) { return c->NajaliMish(m); });
//       addNumberExits(s, 6);
//   }
//   table row: numberSceneRow(6, buildShest)
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/okoshko_ocenit.h"
#include "app/scene_table.h"
#include "numbers/uroven_schet.h"
#include "platform/engine.h"

namespace scenes {

// The scene table's row of number scene n: named "n", a plate on the menu's lower half in
// the number's colour (kit/number_colours.h), the music's loudness of a game, and the back key
// handled by the scene (addNumberExits). The menu's plates and the next arrows follow the
// table's number rows in order, so a new row is all a new number scene needs.
app::SceneInfo numberSceneRow(int n, eng::SceneBuilder build);

struct NumberScene {
    eng::Object* camera = nullptr;
    // "Controller": the object for the scene's controller, with the audio source every sound of
    // the counting plays on; its own clip is the finale.
    eng::Object* controller = nullptr;
    // "Soderjimoe": the group that holds everything the scene shows (FollowViewWidth), so a
    // screen narrower than 16:9 shows it all, smaller. The background and the controller are in
    // it from the start; addNumberExits gathers every other object the builder made.
    eng::Object* content = nullptr;
};

// The camera, the music, the content group with the background picture in it (order -100, at
// the origin, `size` across, covering the view at any width, with its sky continued above it)
// and the controller's object.
NumberScene beginNumberScene(eng::Scene& s, const std::vector<eng::SpritePtr>& background, eng::Vec2 size,
                             eng::ClipPtr finale, eng::Color sky = eng::Color::hex(0x8fd3f7));
// The same with a background in one picture.
NumberScene beginNumberScene(eng::Scene& s, eng::SpritePtr background, eng::ClipPtr finale,
                             eng::Color sky = eng::Color::hex(0x8fd3f7));

// Puts every object the builder made at the scene's root into the content group (all but the
// camera, the music and the interface panels), where they keep their places: at 16:9 and wider
// the group is as if it were not there. addNumberExits does it first.
void gatherContent(eng::Scene& s);

// The ways out of scene n: the game's home button in the safe area's top-left corner, a next
// button in its top-right corner (to the table's next number scene, shown when the game has
// one) and the back key. Each
// calls `leave` with the scene to open, once. Without `leave` the scene opens asynchronously
// (the menu on its lower half, where the number scenes are). `next`, when given, is what the
// next button does instead (scene five's fixed exit).
void addNumberExits(eng::Scene& s, int n, std::function<void(const std::string&)> leave = {},
                    std::function<void()> next = {});

// A wooden sign with the scene's number on it, its post standing on `at`.
eng::Object* addNumberSign(eng::Scene& s, int n, eng::Vec3 at, float height = 1.8f, int order = -50);

// Makes `thing` tappable once: a tap calls `onTap(thing)`; a tap it takes switches the thing's
// colliders off for good. A thing without a collider gets a box fitted to its pictures.
SchetnayaVesch* makeCountable(eng::Object* thing, std::function<bool(eng::Object*)> onTap);

// The rate window: the device's dialog with the menu's rate prompt, its rate button behind the
// grown-ups' gate over the view of `camera`.
RateWindow* addRateWindow(eng::Scene& s, eng::Object* camera = nullptr);

}  // namespace scenes
