// A small copybook for the tests: strokes made by hand (a curve, straight strokes, a dot),
// digits of them, and a scene with the controller, its sources and a glow.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/audio_sources.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "scenes/common.h"
#include "tracing/path.h"
#include "tracing/propisi_controller.h"
#include "tracing/shape.h"

namespace copybook {

using namespace eng;
using namespace Propisi;

constexpr int kStartLayer = 8;

struct StrokeDef {
    std::string name = "Path1";
    Propisi::FillMethod method = Propisi::FillMethod::Radial;
    Vec3 position;
    float rotation = 0;
    Vec2 size{4, 4};              // the ink's rectangle
    int fillOrigin = 2;           // radial: top
    bool clockwise = true;
    eng::FillMethod imageFill = eng::FillMethod::Radial360;
    ShapeType type = ShapeType::Vertical;
    bool flip = false;
    Vec3 start{0, 2, 0};          // the start area, local
    float startRadius = 0.4f;
    Vec2 body{6, 6};              // one box that covers the stroke, local
    Vec3 bodyAt;
    bool marker = true;
};

// A stroke as a template's child: ink, "Start", marker (the body comes with addBody).
inline Path* addStroke(Scene& s, Object& parent, const StrokeDef& def) {
    Object* o = s.CreateObject(def.name, &parent.transform());
    o->transform().setLocalPosition(def.position);
    o->transform().setLocalEulerAngles({0, 0, def.rotation});
    auto* ink = o->AddComponent<Image>();
    ink->size = def.size;
    ink->filled = true;
    ink->fillMethod = def.imageFill;
    ink->fillOrigin = def.fillOrigin;
    ink->fillClockwise = def.clockwise;
    ink->fillAmount = 0;
    auto* path = o->AddComponent<Path>();
    path->fillMethod = def.method;
    path->type = def.type;
    path->flip = def.flip;
    path->fillImage = ink;
    Object* start = s.CreateObject("Start", &o->transform());
    start->tag = "Start";
    start->layer = kStartLayer;
    start->transform().setLocalPosition(def.start);
    start->AddComponent<CircleCollider2D>()->radius = def.startRadius;
    if (def.marker) {
        Object* m = s.CreateObject("Nomer", &o->transform());
        m->transform().setLocalPosition(def.start);
        m->AddComponent<Image>();
        path->firstNumber = &m->transform();
    }
    return path;
}

// A box tagged "Collider" over the stroke's body.
inline void addBody(Scene& s, Path& path, const StrokeDef& def) {
    Object* body = s.CreateObject("Telo", &path.transform());
    body->tag = "Collider";
    body->transform().setLocalPosition(def.bodyAt);
    body->AddComponent<BoxCollider2D>()->size = def.body;
}

// A digit template of the given strokes, with an animator that knows its hand triggers.
inline Prefab digit(const std::string& name, std::vector<StrokeDef> strokes, std::string clip = "") {
    return [=](Scene& s) {
        Object* root = s.CreateObject(name);
        auto* shape = root->AddComponent<Shape>();
        shape->clip = clip;
        auto* anim = root->AddComponent<Animator>();
        anim->addState({"Idle", 1, true, nullptr});
        anim->addState({"Completed", 1, false, nullptr});
        anim->addTransition("Completed", "Completed");
        anim->addTransition("DisableTracingHand", "Idle");
        std::string title = name.substr(0, name.find('-'));
        for (const StrokeDef& def : strokes) {
            shape->paths.push_back(addStroke(s, *root, def));
            anim->addState({def.name, 1, true, nullptr});
            anim->addTransition(Shape::HandTrigger(title, def.name), def.name);
        }
        // Bodies after every start area, as the game's digits have them.
        for (size_t i = 0; i < strokes.size(); ++i) addBody(s, *shape->paths[i], strokes[i]);
        return root;
    };
}

// The copybook scene: camera, the sources' registry, the controller with these digits.
inline void buildScene(Scene& s, const std::vector<Prefab>& digits) {
    scenes::addCamera(s);
    Object* sources = s.CreateObject("AudioSources");
    sources->AddComponent<AudioSource>();
    sources->AddComponent<AudioSource>()->volume = 0.8f;
    sources->AddComponent<AudioSources>();
    Object* glow = s.CreateObject("Svet");
    glow->AddComponent<SpriteRenderer>();
    glow->SetActive(false);
    Object* c = s.CreateObject("PropisiController");
    auto* ctrl = c->AddComponent<PropisiController>();
    ctrl->mask = 1u << kStartLayer;
    ctrl->massivShapePrefabs = digits;
    ctrl->brightEffect = &glow->transform();
    ctrl->correctSFX = AudioClip::silent("correct", 0.3f);
    ctrl->wrongSFX = AudioClip::silent("wrong", 0.3f);
    ctrl->completedSFX = AudioClip::silent("completed", 1.f);
    ctrl->completeEffect = c->AddComponent<ParticleSystem>();
    ctrl->completeEffect->playOnAwake = false;
}

// Steps of a finger through the input system, in world points.
struct Finger {
    Engine& e;
    Vec2 screen(Vec2 world) { return e.mainCamera()->WorldToScreenPoint(Vec3(world)); }
    void down(Vec2 p) { e.input().pointerDown(screen(p)); e.step(); }
    void move(Vec2 p) { e.input().pointerMove(screen(p)); e.step(); }
    void up(Vec2 p) { e.input().pointerUp(screen(p)); e.step(); }
    // Moves in steps of at most `step` world units, a frame each.
    void moveTo(Vec2 from, Vec2 to, float step = 0.1f) {
        int n = std::max(1, int(std::ceil((to - from).length() / step)));
        for (int k = 1; k <= n; ++k) move(from + (to - from) * (float(k) / float(n)));
    }
};

inline int count(Engine& e, const std::string& clip, const std::string& kind = "play") {
    int n = 0;
    for (const SoundEvent& ev : e.audio().log()) n += ev.clip == clip && ev.kind == kind;
    return n;
}

}  // namespace copybook
