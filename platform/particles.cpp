/*
 * Spawns, moves and draws short-lived particles for one component. Update drives Simulate, which
 * ages and moves the living particles, drops the expired ones, then emits new ones by rate and by
 * a burst at each cycle start. Both ways of emitting go through Emit, which enforces the cap.
 * Positions are kept in world space, so particles already out do not follow the object when it
 * moves, and collectDraw turns them into draw items.
 */
#include "platform/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace eng {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kTwoPi = 2 * kPi;
constexpr int kMaxCyclesPerStep = 1000;  // a tiny looping duration must not stall a frame
}  // namespace

// Restarts the cycle and fires its opening burst; particles still alive stay and count against
// maxParticles.
void ParticleSystem::Play() {
    emitting_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    // Whatever exceeds the room is lost, not postponed: with maxParticles 50 and 45 alive, a
    // request for 20 adds 5.
    int room = std::max(0, maxParticles - particleCount());
    count = std::min(std::max(0, count), room);
    if (count == 0) return;
    Random& rnd = engine().random();
    Vec2 origin = transform().position().xy();
    float radius = std::fabs(shapeRadius);
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.lifetime = rnd.Range(startLifetimeMin, startLifetimeMax);
        float angle = rnd.Range(0.f, kTwoPi);
        Vec2 dir{std::cos(angle), std::sin(angle)};
        // sqrt spreads the starting points evenly over the circle's area.
        p.position = origin + dir * (radius * std::sqrt(rnd.value()));
        p.velocity = dir * rnd.Range(startSpeedMin, startSpeedMax);
        p.size = std::max(0.f, rnd.Range(startSizeMin, startSizeMax));
        // A particle with a bad value is skipped without a retry, so fewer than count may appear.
        // The lifetime check also protects the division by lifetime in collectDraw.
        if (!(p.lifetime > 0) || !std::isfinite(p.lifetime) || !std::isfinite(p.position.x) ||
            !std::isfinite(p.position.y) || !std::isfinite(p.velocity.x) || !std::isfinite(p.velocity.y))
            continue;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (!(dt > 0) || !std::isfinite(dt)) return;

    float fall = kGravity * gravityModifier * dt;
    // Clamped at 0 so that strong drag on a long step stops a particle instead of reversing it:
    // drag 5 with dt 0.25 would give -0.25.
    float keep = std::max(0.f, 1.f - std::max(0.f, drag) * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= fall;
        p.velocity = p.velocity * keep;
        p.position = p.position + p.velocity * dt;
    }
    // Erasing before emitting frees room under the cap, and new particles start at age 0, unmoved
    // until the next step.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());

    if (!emitting_ || held_) return;
    float rate = std::isfinite(rateOverTime) ? std::max(0.f, rateOverTime) : 0.f;
    auto emitOver = [&](float span) {
        // The fraction carries over between steps: at rate 10 and 0.04 s, the carry reaches 0.4,
        // 0.8, then 1.2, which emits one and leaves 0.2.
        rateCarry_ += rate * span;
        int n = int(std::floor(rateCarry_ + 1e-4f));  // sums of frame times fall just short
        rateCarry_ -= float(n);
        Emit(n);
    };
    // Without a positive duration there are no cycles: a looping system emits by rate alone, any
    // other ends here.
    if (!(duration > 0)) {
        if (looping) emitOver(dt);
        else emitting_ = false;
        return;
    }
    float remaining = dt;
    for (int cycles = 0; remaining > 0 && emitting_ && cycles < kMaxCyclesPerStep;) {
        // Splits the step at cycle ends: with duration 1, cycleTime_ 0.9 and dt 0.3, it emits over
        // 0.1, bursts if looping, then emits over 0.2.
        float span = std::min(remaining, duration - cycleTime_);
        emitOver(span);
        cycleTime_ += span;
        remaining -= span;
        if (cycleTime_ >= duration) {
            if (looping) {
                cycleTime_ = 0;
                Emit(burstCount);
                ++cycles;
            } else {
                emitting_ = false;
            }
        }
    }
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Update() {
    // While the engine rests, a looping system emits nothing new but lets its living particles
    // finish.
    held_ = looping && engine().resting();
    if (held_ && particles_.empty()) return;
    Simulate(engine().deltaTime());
}

Rect ParticleSystem::worldBounds() const {
    if (particles_.empty()) return {};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Particle& p : particles_) {
        float h = p.size / 2;
        x0 = std::min(x0, p.position.x - h); y0 = std::min(y0, p.position.y - h);
        x1 = std::max(x1, p.position.x + h); y1 = std::max(y1, p.position.y + h);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void ParticleSystem::collectDraw(DrawList& out, int hierarchyIndex) {
    float side = sprite ? std::max(sprite->size.x, sprite->size.y) : 1.f;
    for (size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        Color c{startColor.r * color.r, startColor.g * color.g, startColor.b * color.b, startColor.a * color.a};
        if (fadeOut) c.a *= std::clamp(1.f - p.age / p.lifetime, 0.f, 1.f);
        if (c.a <= 0 || p.size <= 0) continue;
        DrawItem d;
        d.sortingOrder = sortingOrder;
        d.hierarchy = hierarchyIndex;
        d.sub = int(i);
        d.color = c;
        if (sprite) {
            // Scales by the longer side, keeping proportions: a 2 by 1 sprite at size 0.5 is drawn
            // 0.5 by 0.25.
            float s = side > 0 ? p.size / side : 0.f;
            d.kind = DrawItem::SpriteQuad;
            d.sprite = sprite;
            d.world = Affine::trs(p.position, 0, {s, s});
            d.local = sprite->bounds();
        } else {
            d.kind = DrawItem::ColorQuad;
            d.world = Affine::trs(p.position, 0, {p.size, p.size});
            d.local = {-0.5f, -0.5f, 1, 1};
        }
        out.items.push_back(std::move(d));
    }
}

}  // namespace eng
