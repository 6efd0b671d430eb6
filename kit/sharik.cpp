/*
 * Awake draws a balloon's size, speed and colour; Start sets it moving along its own up direction
 * and launches the swerving coroutine. Evade writes nothing but `targetManeuver`, and FixedUpdate
 * eases the sideways velocity toward it. Both update steps end by clamping x to the limits taken
 * from the camera.
 */
#include "kit/sharik.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/render.h"

using namespace eng;

namespace {
constexpr float kLeastHit = 1.f;  // world units across
}  // namespace

void Sharik::Awake() {
    rb = GetComponent<Rigidbody2D>();
    Random& rnd = engine().random();
    float s = rnd.Range(0.5f, 1.f);
    transform().setLocalScale({s, s, s});
    // However small it is drawn, its hit circle stays a finger wide.
    if (auto* hit = GetComponent<CircleCollider2D>()) hit->radius = std::max(hit->radius, kLeastHit / (2 * s));
    moveSpeed = rnd.Range(1.f, 2.f);
    if (massivCvetov.empty()) return;
    Color c = massivCvetov[size_t(rnd.Range(0, int(massivCvetov.size())))];
    if (auto* sr = GetComponent<SpriteRenderer>()) sr->color = c;
    if (explosion)
        if (auto* ps = explosion->GetComponent<ParticleSystem>()) ps->startColor = c;
}

void Sharik::Start() {
    if (Camera* cam = engine().mainCamera()) {
        // orthographicSize is half the view's height, so aspect 0.5 and size 5 give limits of -2.5
        // and 2.5.
        float h = cam->aspect() * cam->orthographicSize;
        boundary.xMin = -h;
        boundary.xMax = h;
    }
    Vec3 up = transform().up();
    Vec2 v{up.x * moveSpeed, up.y * moveSpeed};
    if (rb) rb->setVelocity(v);
    // Remembered because FixedUpdate writes both parts of the velocity and would otherwise have no
    // vertical speed to restore.
    currentSpeed = v.y;
    StartCoroutine(Evade());
}

Routine Sharik::Evade() {
    Random& rnd = engine().random();
    co_await Wait(rnd.Range(startWait.x, startWait.y));
    for (;;) {
        float r = rnd.Range(1.f, dodge);
        // A swerve always heads toward the middle of the screen.
        targetManeuver = transform().position().x >= 0 ? -r : r;
        co_await Wait(rnd.Range(maneuverTime.x, maneuverTime.y));
        // Between swerves the target is 0, so the sideways drift fades out.
        targetManeuver = 0;
        co_await Wait(rnd.Range(maneuverWait.x, maneuverWait.y));
    }
}

void Sharik::FixedUpdate() {
    if (!rb) return;
    float vx = rb->velocity().x;
    // The largest change in one step: smoothing 5 with a step of 0.02 s allows 0.1.
    float d = smoothing * engine().fixedDeltaTime();
    float gap = targetManeuver - vx;
    // Taking the target exactly once it is within one step stops the velocity from swinging around
    // it.
    if (std::fabs(gap) <= d) vx = targetManeuver;
    else vx += gap >= 0 ? d : -d;
    rb->setVelocity({vx, currentSpeed});
    KeepInside();
}

// The physics step after FixedUpdate may carry the balloon past an edge; what is drawn
// stays inside too.
void Sharik::LateUpdate() { KeepInside(); }

void Sharik::KeepInside() {
    if (rb) {
        Vec2 p = rb->position();
        // The inner max keeps the upper limit from falling below the lower one, for which
        // std::clamp is undefined.
        float x = std::clamp(p.x, boundary.xMin, std::max(boundary.xMin, boundary.xMax));
        if (x != p.x) rb->setPosition({x, p.y});
    } else {
        Vec3 p = transform().position();
        float x = std::clamp(p.x, boundary.xMin, std::max(boundary.xMin, boundary.xMax));
        if (x != p.x) transform().setPosition({x, p.y, p.z});
    }
}

void Sharik::NajaliSharik() {
    if (object().destroyed()) return;
    if (explosion) {
        explosion->SetActive(true);
        // Moved to the balloon's parent, keeping its world place, so the effect does not go with
        // the balloon and can show for its 0.2 s.
        explosion->transform().setParent(transform().parent(), true);
        engine().Destroy(explosion.get(), 0.2f);
        explosion = nullptr;
    }
    engine().Destroy(&object());
}
