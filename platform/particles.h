// A small CPU particle system: bursts and a steady rate of particles that fly out of a
// circle, fall, slow down and fade, simulated in world space on the engine clock.
//
//   auto* p = o->AddComponent<ParticleSystem>();
//   p->startColor = Color::hex(0xFFD54F);
//   p->burstCount = 30;
//   p->startSpeedMin = 2; p->startSpeedMax = 4;
//   p->gravityModifier = 0.5f;   // plays on awake; or p->Play() later
#pragma once

#include <vector>

#include "platform/render.h"

namespace eng {

// Each particle is drawn in startColor times the renderer's `color` (white: as it is), so
// fading the system fades every particle.
class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vec2 position;  // world
        Vec2 velocity;  // world units per second
        float size = 0;  // world units
        float age = 0;
        float lifetime = 1;
    };

    Color startColor = Color::white();
    float startSizeMin = 0.2f, startSizeMax = 0.2f;        // world units
    float startSpeedMin = 1, startSpeedMax = 2;            // world units per second
    float startLifetimeMin = 1, startLifetimeMax = 1;      // seconds
    int burstCount = 0;          // emitted at once on Play (and at each loop's start)
    float rateOverTime = 0;      // particles per second while emitting
    float duration = 1;          // seconds of emission per cycle
    bool looping = false;
    float gravityModifier = 0;   // times 9.81 downwards
    float shapeRadius = 0;       // particles start inside this circle, flying outwards
    float drag = 0;              // fraction of speed lost per second
    bool fadeOut = true;         // alpha goes to 0 over each particle's life
    bool playOnAwake = true;
    int maxParticles = 1000;
    SpritePtr sprite;            // null: a square of startColor

    // Starts emitting from the beginning of a cycle (emits the burst now).
    void Play();
    // Stops emitting; particles already out live their lives.
    void Stop();
    // Removes every particle.
    void Clear();
    // Emits `count` particles now.
    void Emit(int count);
    // True while emitting or while any particle is alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances the simulation; Update calls it with the frame's time. While the engine rests
    // a looping system emits nothing: what is out lives its life and the picture goes still.
    void Simulate(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void collectDraw(DrawList& out, int hierarchyIndex) override;
    Rect worldBounds() const override;  // the particles alive now

private:
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float rateCarry_ = 0;
    bool held_ = false;  // a looping system resting
};

}  // namespace eng
