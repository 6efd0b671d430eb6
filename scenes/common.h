// Building blocks every scene uses: the camera, the music object, sprites, labels, buttons.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/render.h"

class GrownUpGate;

namespace scenes {

// The main camera, tagged "MainCamera", orthographic size 5 (10 units high).
eng::Object* addCamera(eng::Scene& s, eng::Vec3 position = {0, 0, -10}, eng::Color background = {0.55f, 0.8f, 0.95f, 1});

// The music object: the main track on itself and, in winter, the winter track on a child.
// Every scene the app may start in carries one; a later copy removes itself.
eng::Object* addMusic(eng::Scene& s);
// The winter track plays in the menu from December to February.
bool winterSeason();

eng::Object* addSprite(eng::Scene& s, const std::string& name, eng::SpritePtr sprite, eng::Vec3 position,
                       int order = 0, eng::Transform* parent = nullptr);
eng::Object* addLabel(eng::Scene& s, const std::string& name, const std::string& text, eng::Vec3 position,
                      float size, eng::Color color, int order, eng::Transform* parent = nullptr);
// A tappable picture with a box collider of `hit` size.
eng::Object* addButton(eng::Scene& s, const std::string& name, eng::SpritePtr sprite, eng::Vec3 position,
                       eng::Vec2 hit, std::function<void()> onClick, int order = 10,
                       eng::Transform* parent = nullptr);

// A particle emitter as data (the same defaults as eng::ParticleSystem's): what it sends out,
// a burst and so many a second, each particle's size, speed and life as (least, most), the
// pull down (negative: up), the slowing, the circle they start in.
struct Emitter {
    eng::SpritePtr sprite;
    eng::Color colour = eng::Color::white();
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool looping = false;
    bool playOnAwake = true;
    eng::Vec2 size{0.2f, 0.2f}, speed{1, 2}, lifetime{1, 1};
    float gravity = 0, drag = 0, radius = 0;
    bool fadeOut = true;
    int order = 0;
};
eng::ParticleSystem* addParticles(eng::Scene& s, const std::string& name, eng::Vec3 position, const Emitter& e,
                                  eng::Transform* parent = nullptr);

// A picture in pieces (art::tiled, art::landscape) as one object with a child per piece;
// every piece has its origin at the picture's middle.
eng::Object* addPicture(eng::Scene& s, const std::string& name, const std::vector<eng::SpritePtr>& pieces,
                        eng::Vec3 position, int order, eng::Transform* parent = nullptr);

// The way back every game scene has: a house button in the top-left corner of the safe area
// that does what the back key does (ReturnToMenu: the menu opens at its upper half).
inline constexpr float kHomeButton = 1.4f;
eng::Object* addHomeButton(eng::Scene& s);

// How long a button that stands where the way into its scene stood (the menu's settings under
// a game's home button) ignores presses: a double tap on the way in must not press it too
// (Button::readyAfter).
inline constexpr float kDoubleTapGrace = 0.5f;

// A row of `count` progress stars along the top of the safe area, right of the home button,
// `fromTop` below its top edge, `spacing` apart: each star `size` across over the pale place
// of a star not yet won, shown at `unlitScale` until it is lit. In the middle of the view while
// the row fits there; a narrow screen makes it smaller. Returns the stars in lighting order.
std::vector<eng::Transform*> addStarRow(eng::Scene& s, int count, float size, float spacing, float fromTop,
                                        float unlitScale, int order);

// A number badge: the disc (`object`, tinted with the number's colour; scale it to pulse
// the badge), the white ring behind it and the digits over it.
struct Badge {
    eng::Object* object = nullptr;
    eng::SpriteRenderer* ring = nullptr;
    eng::SpriteRenderer* disc = nullptr;
    eng::TextLabel* digits = nullptr;
};
Badge addBadge(eng::Scene& s, const std::string& name, float diameter, eng::Vec3 position, int order,
               eng::Transform* parent = nullptr);

// The grown-ups' gate (kit/grown_up_gate.h) over the view of `camera`: a dimmed sheet that
// takes every tap, a white card with the question, the digits typed, a pad of ten keys and a
// close button. Closed until opened.
GrownUpGate* addGrownUpGate(eng::Scene& s, eng::Object* camera);

// The panel of the screen's safe area (a PanelRect fitted by SetCanvasBounds): controls a
// child must reach hang off it, each pinned with a PanelRect of its own.
eng::Object* addSafeArea(eng::Scene& s);
// "Povorot": the "turn me" picture over the scene while the screen is upright (PovorotEkrana),
// added to every scene of the table.
eng::Object* addPovorot(eng::Scene& s);

// A painted background that fills the view at any width: at its own size while the view is
// no wider than the picture, scaled up evenly beyond that. `size` is the picture's size.
void coverView(eng::Object* background, eng::Vec2 size);

// How much of a scene's idle motion (drifting clouds, bobbing buttons) to show: all of it
// until the engine rests (Engine::resting: 15 s after the last touch or the scene's opening),
// then it eases to a standstill over a second, so a still screen costs nothing to show; the
// next touch wakes it. Called once a frame from the moving component's Update.
class Settling {
public:
    static constexpr float kEase = 1;
    float level(eng::Engine& e);  // 0 still .. 1 full motion

private:
    float level_ = 1;
};

// Moves an object slowly sideways, wrapping between two x positions (clouds).
class Drift : public eng::Component {
public:
    float speed = 0.2f;
    float minX = -14, maxX = 14;
    void Update() override;

private:
    Settling settling_;
};

}  // namespace scenes
