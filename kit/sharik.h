// A balloon of the reward: rises at its own speed, swerves now and then toward the middle of
// the screen, stays between the screen's edges and bursts into a puff of its colour on a tap.
#pragma once

#include <vector>

#include "platform/object.h"
#include "platform/ref.h"

namespace eng { class Rigidbody2D; }

// The horizontal limits of a balloon's centre; only xMin and xMax are used.
struct Boundary {
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

class Sharik : public eng::Component {
public:
    std::vector<eng::Color> massivCvetov;   // colours a balloon may get; set on the template
    eng::Ref<eng::Object> explosion;       // inactive child with the burst's particle system
    float moveSpeed = 0;                    // rising speed, drawn when the balloon is made
    Boundary boundary;
    float dodge = 1;                        // the largest sideways speed of a swerve (>= 1)
    float smoothing = 1;                    // how fast the sideways speed may change, units/s^2
    eng::Vec2 startWait{0, 0};              // seconds before the first swerve (min, max)
    eng::Vec2 maneuverTime{0, 0};           // seconds a swerve lasts (min, max)
    eng::Vec2 maneuverWait{0, 0};           // seconds between swerves (min, max)
    float currentSpeed = 0;                 // the vertical speed every physics step keeps
    float targetManeuver = 0;               // the sideways speed steered toward; 0 between swerves
    eng::Rigidbody2D* rb = nullptr;

    Sharik() { answerPointer(eng::kPointerDown); }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnPointerDown(const eng::PointerEvent&) override { NajaliSharik(); }

    eng::Routine Evade();
    void NajaliSharik();

private:
    void KeepInside();
};
