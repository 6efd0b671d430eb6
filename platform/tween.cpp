#include "platform/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/render.h"

namespace eng {

// ---- easing ----

float evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0;  // also NaN
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InBack: {
            const float s = kBackOvershoot;
            return t * t * ((s + 1) * t - s);
        }
        case Ease::OutBack: {
            const float s = kBackOvershoot;
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            const float s = kBackOvershoot * 1.525f;
            float u = t * 2;
            if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
            u -= 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case Ease::OutBounce: {
            if (t < 1 / 2.75f) return 7.5625f * t * t;
            if (t < 2 / 2.75f) {
                t -= 1.5f / 2.75f;
                return 7.5625f * t * t + 0.75f;
            }
            if (t < 2.5f / 2.75f) {
                t -= 2.25f / 2.75f;
                return 7.5625f * t * t + 0.9375f;
            }
            t -= 2.625f / 2.75f;
            return 7.5625f * t * t + 0.984375f;
        }
        case Ease::OutElastic: {
            const float p = 0.3f, s = p / 4;
            return std::pow(2.f, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
        }
    }
    return t;
}

// ---- the tween's state ----

struct TweenData {
    enum class Kind : std::uint8_t {
        Custom, Value,
        Move, MoveX, MoveY, LocalMove, LocalMoveX, LocalMoveY, Scale, Rotate, LocalRotate,
        SpriteColor, SpriteAlpha, ImageColor, ImageAlpha, LabelColor, LabelAlpha, FillAmount, Volume,
    };

    Kind kind = Kind::Custom;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    bool started = false;
    bool paused = false;
    bool dead = false;
    bool fresh = true;  // not yet through an update
    int loops = 1;      // < 0: forever
    float duration = 0;
    float delay = 0;
    double elapsed = 0;
    long long bornFrame = 0;
    Object* target = nullptr;
    const void* id = nullptr;

    // What a built-in tween drives; its type follows from `kind`.
    void* ptr = nullptr;
    Vec3 v0, v1, v2;  // start, end, the end as asked (rotations)
    Color c0, c1;
    float f0 = 0, f1 = 0;

    std::function<void()> begin;
    std::function<void(float)> apply;
    Signal<> completed;
};

namespace {

using Kind = TweenData::Kind;

float mix(float a, float b, float v) { return v == 1.f ? b : v == 0.f ? a : a + (b - a) * v; }
Vec3 mix(Vec3 a, Vec3 b, float v) { return {mix(a.x, b.x, v), mix(a.y, b.y, v), mix(a.z, b.z, v)}; }
Color mix(Color a, Color b, float v) { return {mix(a.r, b.r, v), mix(a.g, b.g, v), mix(a.b, b.b, v), mix(a.a, b.a, v)}; }

// The angle from `from` to `to` the short way, in -180..180.
float shortest(float from, float to) {
    float d = std::fmod(to - from, 360.f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

template <class T> T& as(TweenData& d) { return *static_cast<T*>(d.ptr); }

void begin(TweenData& d) {
    d.started = true;
    switch (d.kind) {
        case Kind::Custom: if (d.begin) d.begin(); break;
        case Kind::Value: break;
        case Kind::Move: d.v0 = as<Transform>(d).position(); break;
        case Kind::MoveX: d.f0 = as<Transform>(d).position().x; break;
        case Kind::MoveY: d.f0 = as<Transform>(d).position().y; break;
        case Kind::LocalMove: d.v0 = as<Transform>(d).localPosition(); break;
        case Kind::LocalMoveX: d.f0 = as<Transform>(d).localPosition().x; break;
        case Kind::LocalMoveY: d.f0 = as<Transform>(d).localPosition().y; break;
        case Kind::Scale: d.v0 = as<Transform>(d).localScale(); break;
        case Kind::Rotate:
        case Kind::LocalRotate: {
            Transform& t = as<Transform>(d);
            Vec3 s = d.kind == Kind::Rotate ? t.eulerAngles() : t.localEulerAngles();
            d.v0 = s;
            d.v1 = {s.x + shortest(s.x, d.v2.x), s.y + shortest(s.y, d.v2.y), s.z + shortest(s.z, d.v2.z)};
            break;
        }
        case Kind::SpriteColor: d.c0 = as<SpriteRenderer>(d).color; break;
        case Kind::SpriteAlpha: d.f0 = as<SpriteRenderer>(d).color.a; break;
        case Kind::ImageColor: d.c0 = as<Image>(d).color; break;
        case Kind::ImageAlpha: d.f0 = as<Image>(d).color.a; break;
        case Kind::LabelColor: d.c0 = as<TextLabel>(d).color; break;
        case Kind::LabelAlpha: d.f0 = as<TextLabel>(d).color.a; break;
        case Kind::FillAmount: d.f0 = as<Image>(d).fillAmount; break;
        case Kind::Volume: d.f0 = as<AudioSource>(d).volume; break;
    }
}

void apply(TweenData& d, float v) {
    switch (d.kind) {
        case Kind::Custom: if (d.apply) d.apply(v); break;
        case Kind::Value: if (d.apply) d.apply(mix(d.f0, d.f1, v)); break;
        case Kind::Move: as<Transform>(d).setPosition(mix(d.v0, d.v1, v)); break;
        case Kind::MoveX: {
            Transform& t = as<Transform>(d);
            Vec3 p = t.position();
            p.x = mix(d.f0, d.f1, v);
            t.setPosition(p);
            break;
        }
        case Kind::MoveY: {
            Transform& t = as<Transform>(d);
            Vec3 p = t.position();
            p.y = mix(d.f0, d.f1, v);
            t.setPosition(p);
            break;
        }
        case Kind::LocalMove: as<Transform>(d).setLocalPosition(mix(d.v0, d.v1, v)); break;
        case Kind::LocalMoveX: {
            Transform& t = as<Transform>(d);
            Vec3 p = t.localPosition();
            p.x = mix(d.f0, d.f1, v);
            t.setLocalPosition(p);
            break;
        }
        case Kind::LocalMoveY: {
            Transform& t = as<Transform>(d);
            Vec3 p = t.localPosition();
            p.y = mix(d.f0, d.f1, v);
            t.setLocalPosition(p);
            break;
        }
        case Kind::Scale: as<Transform>(d).setLocalScale(mix(d.v0, d.v1, v)); break;
        case Kind::Rotate:
        case Kind::LocalRotate: {
            Vec3 e = v == 1.f ? d.v2 : mix(d.v0, d.v1, v);
            if (d.kind == Kind::Rotate) as<Transform>(d).setEulerAngles(e);
            else as<Transform>(d).setLocalEulerAngles(e);
            break;
        }
        case Kind::SpriteColor: as<SpriteRenderer>(d).color = mix(d.c0, d.c1, v); break;
        case Kind::SpriteAlpha: as<SpriteRenderer>(d).color.a = mix(d.f0, d.f1, v); break;
        case Kind::ImageColor: as<Image>(d).color = mix(d.c0, d.c1, v); break;
        case Kind::ImageAlpha: as<Image>(d).color.a = mix(d.f0, d.f1, v); break;
        case Kind::LabelColor: as<TextLabel>(d).color = mix(d.c0, d.c1, v); break;
        case Kind::LabelAlpha: as<TextLabel>(d).color.a = mix(d.f0, d.f1, v); break;
        case Kind::FillAmount: as<Image>(d).fillAmount = mix(d.f0, d.f1, v); break;
        case Kind::Volume: as<AudioSource>(d).volume = mix(d.f0, d.f1, v); break;
    }
}

// Sets the end value (the start again after an even number of yoyo loops), ends the tween
// and calls its OnComplete.
void finish(TweenData& d) {
    if (d.dead) return;
    if (!d.started) {
        begin(d);
        if (d.dead) return;
    }
    bool backAtStart = d.loopType == LoopType::Yoyo && d.loops > 0 && d.loops % 2 == 0;
    apply(d, backAtStart ? 0.f : 1.f);
    if (d.dead) return;
    d.dead = true;
    Signal<> done = std::move(d.completed);  // called once, and let go after
    d.completed = Signal<>();
    done.emit();
}

void release(TweenData& d) {
    d.begin = nullptr;
    d.apply = nullptr;
    d.completed = Signal<>();
}

bool matches(const TweenData& d, const void* targetOrId) {
    return targetOrId && (d.target == targetOrId || d.id == targetOrId);
}

}  // namespace

// ---- handles ----

Tween& Tween::SetEase(Ease e) {
    if (active()) d_->ease = e;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (active() && !d_->started) d_->delay = std::isfinite(seconds) ? std::max(0.f, seconds) : 0.f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (active()) {
        d_->loops = loops == 0 ? 1 : loops < 0 ? -1 : loops;
        d_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetId(const void* id) {
    if (active()) d_->id = id;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (active()) d_->completed.connect(std::move(fn));
    return *this;
}

Connection Tween::connectComplete(std::function<void()> fn) {
    return active() ? d_->completed.connect(std::move(fn)) : Connection();
}

Tween& Tween::Pause() {
    if (active()) d_->paused = true;
    return *this;
}

Tween& Tween::Play() {
    if (active()) d_->paused = false;
    return *this;
}

void Tween::Kill(bool complete) {
    if (!active()) return;
    if (complete) {
        auto keep = d_;
        finish(*keep);
    }
    d_->dead = true;
}

bool Tween::active() const { return d_ && !d_->dead; }
bool Tween::playing() const { return active() && !d_->paused; }
float Tween::duration() const { return d_ ? d_->duration : 0.f; }

// ---- the engine ----

TweenEngine::~TweenEngine() {
    for (auto* list : {&tweens_, &added_})
        for (auto& d : *list) {
            d->dead = true;
            release(*d);
        }
}

Tween TweenEngine::add(std::shared_ptr<TweenData> d) {
    if (!d) return {};
    if (!std::isfinite(d->duration) || d->duration < 0) d->duration = 0;
    d->bornFrame = engine_.frameCount();
    d->fresh = true;
    (updating_ ? added_ : tweens_).push_back(d);
    return Tween(std::move(d));
}

Tween TweenEngine::create(Object* target, float duration, std::function<void()> begin,
                          std::function<void(float)> apply) {
    auto d = std::make_shared<TweenData>();
    d->kind = Kind::Custom;
    d->target = target;
    d->duration = duration;
    d->begin = std::move(begin);
    d->apply = std::move(apply);
    return add(std::move(d));
}

void TweenEngine::update(float dt) {
    if (updating_) return;
    updating_ = true;
    const long long frame = engine_.frameCount();
    // Callbacks add to added_, so this list stays put while it is walked.
    for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
        TweenData& d = *tweens_[i];
        if (d.dead || d.paused) continue;
        if (d.fresh) {
            d.fresh = false;
            if (d.bornFrame == frame) continue;  // made this frame: counts from the next one
        }
        d.elapsed += dt;
        if (!d.started) {
            if (!timeReached(d.elapsed, d.delay)) continue;
            begin(d);
            if (d.dead) continue;
        }
        double s = std::max(0.0, d.elapsed - d.delay);
        if (d.loops > 0 && timeReached(s, double(d.duration) * d.loops)) {
            finish(d);
            continue;
        }
        float v = 1;
        if (d.duration > 0) {
            double q = s / d.duration;
            double k = std::floor(q);
            float t = float(q - k);
            if (d.loopType == LoopType::Yoyo && std::fmod(k, 2.0) >= 1) t = 1 - t;
            v = evaluate(d.ease, t);
        }
        apply(d, v);
    }
    auto gone = std::remove_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<TweenData>& d) {
        if (d->dead) release(*d);
        return d->dead;
    });
    tweens_.erase(gone, tweens_.end());
    for (auto& d : added_) {
        if (d->dead) release(*d);
        else tweens_.push_back(std::move(d));
    }
    added_.clear();
    updating_ = false;
}

void TweenEngine::killTarget(const Object* target) {
    if (!target) return;
    for (auto* list : {&tweens_, &added_})
        for (auto& d : *list)
            if (d->target == target) d->dead = true;
}

template <class Fn> void TweenEngine::forMatching(const void* targetOrId, Fn fn) {
    if (!targetOrId) return;
    // Copied first: a callback may add or end tweens.
    std::vector<std::shared_ptr<TweenData>> hits;
    for (auto* list : {&tweens_, &added_})
        for (auto& d : *list)
            if (!d->dead && matches(*d, targetOrId)) hits.push_back(d);
    for (auto& d : hits)
        if (!d->dead) fn(*d);
}

int TweenEngine::Play(const void* targetOrId) {
    int n = 0;
    forMatching(targetOrId, [&](TweenData& d) {
        if (d.paused) { d.paused = false; ++n; }
    });
    return n;
}

int TweenEngine::Pause(const void* targetOrId) {
    int n = 0;
    forMatching(targetOrId, [&](TweenData& d) {
        if (!d.paused) { d.paused = true; ++n; }
    });
    return n;
}

int TweenEngine::Kill(const void* targetOrId, bool complete) {
    int n = 0;
    forMatching(targetOrId, [&](TweenData& d) {
        if (complete) finish(d);
        d.dead = true;
        ++n;
    });
    return n;
}

int TweenEngine::countActive() const {
    int n = 0;
    for (auto* list : {&tweens_, &added_})
        for (auto& d : *list) n += !d->dead;
    return n;
}

int TweenEngine::countFor(const void* targetOrId) const {
    int n = 0;
    for (auto* list : {&tweens_, &added_})
        for (auto& d : *list) n += !d->dead && matches(*d, targetOrId);
    return n;
}

// ---- DO functions ----

namespace {

std::shared_ptr<TweenData> make(Kind kind, Object& target, void* ptr, float duration) {
    auto d = std::make_shared<TweenData>();
    d->kind = kind;
    d->target = &target;
    d->ptr = ptr;
    d->duration = duration;
    return d;
}

Tween add(Object& target, std::shared_ptr<TweenData> d) { return target.engine().tweens().add(std::move(d)); }

Tween vec3(Kind kind, Transform& t, Vec3 to, float duration) {
    auto d = make(kind, t.object(), &t, duration);
    d->v1 = to;
    d->v2 = to;
    return add(t.object(), std::move(d));
}

Tween scalar(Kind kind, Object& target, void* ptr, float to, float duration) {
    auto d = make(kind, target, ptr, duration);
    d->f1 = to;
    return add(target, std::move(d));
}

Tween color(Kind kind, Object& target, void* ptr, Color to, float duration) {
    auto d = make(kind, target, ptr, duration);
    d->c1 = to;
    return add(target, std::move(d));
}

}  // namespace

Tween DOMove(Transform& t, Vec3 to, float duration) { return vec3(Kind::Move, t, to, duration); }
Tween DOMoveX(Transform& t, float to, float duration) { return scalar(Kind::MoveX, t.object(), &t, to, duration); }
Tween DOMoveY(Transform& t, float to, float duration) { return scalar(Kind::MoveY, t.object(), &t, to, duration); }
Tween DOLocalMove(Transform& t, Vec3 to, float duration) { return vec3(Kind::LocalMove, t, to, duration); }
Tween DOLocalMoveX(Transform& t, float to, float duration) {
    return scalar(Kind::LocalMoveX, t.object(), &t, to, duration);
}
Tween DOLocalMoveY(Transform& t, float to, float duration) {
    return scalar(Kind::LocalMoveY, t.object(), &t, to, duration);
}
Tween DOScale(Transform& t, Vec3 to, float duration) { return vec3(Kind::Scale, t, to, duration); }
Tween DOScale(Transform& t, float to, float duration) { return vec3(Kind::Scale, t, {to, to, to}, duration); }
Tween DORotate(Transform& t, Vec3 euler, float duration) { return vec3(Kind::Rotate, t, euler, duration); }
Tween DOLocalRotate(Transform& t, Vec3 euler, float duration) { return vec3(Kind::LocalRotate, t, euler, duration); }

Tween DOColor(SpriteRenderer& s, Color to, float duration) {
    return color(Kind::SpriteColor, s.object(), &s, to, duration);
}
Tween DOFade(SpriteRenderer& s, float alpha, float duration) {
    return scalar(Kind::SpriteAlpha, s.object(), &s, alpha, duration);
}
Tween DOFillAmount(Image& i, float to, float duration) {
    return scalar(Kind::FillAmount, i.object(), &i, to, duration);
}
Tween DOColor(Image& i, Color to, float duration) { return color(Kind::ImageColor, i.object(), &i, to, duration); }
Tween DOFade(Image& i, float alpha, float duration) {
    return scalar(Kind::ImageAlpha, i.object(), &i, alpha, duration);
}
Tween DOColor(TextLabel& l, Color to, float duration) {
    return color(Kind::LabelColor, l.object(), &l, to, duration);
}
Tween DOFade(TextLabel& l, float alpha, float duration) {
    return scalar(Kind::LabelAlpha, l.object(), &l, alpha, duration);
}
Tween DOFade(AudioSource& a, float volume, float duration) {
    return scalar(Kind::Volume, a.object(), &a, volume, duration);
}

Tween DOValue(Object* target, float from, float to, float duration, std::function<void(float)> set) {
    if (!target && !Engine::hasCurrent()) return {};
    auto d = std::make_shared<TweenData>();
    d->kind = Kind::Value;
    d->target = target;
    d->duration = duration;
    d->f0 = from;
    d->f1 = to;
    d->apply = std::move(set);
    TweenEngine& engine = target ? target->engine().tweens() : Engine::current().tweens();
    return engine.add(std::move(d));
}

}  // namespace eng
