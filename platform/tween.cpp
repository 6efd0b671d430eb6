/*
 * Drives values over time: a shared TweenData holds the clock, the flags and a driver that reads
 * the start value and writes each step. To and the DO functions wrap a getter and a setter in such
 * a driver and pass it to TweenEngine::add(), whose returned handle shares the data. update()
 * takes each tween through its delay, begin(), then apply() with the eased progress, until
 * finish() writes the last value and emits completion. Ending a tween only marks it dead; update()
 * later releases its functions and drops it. Callbacks may end or add tweens, so dead is tested
 * again after them and new tweens wait in added_.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/render.h"

namespace eng {

// ---- easing ----

float evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0;  // also NaN
    // Both ends are returned exactly, which the curves alone would not give: OutElastic at t = 1
    // comes to about 1.0005.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        // The two halves meet at t = 0.5, where both formulas give 0.5.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
        // Goes below 0 before it rises: t = 0.5 gives about -0.088, so setters must accept values
        // outside the start and end.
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
            // u runs 0..2, one unit for each half. At t = 0.5 the second half has u = -1 and gives
            // 0.5 * (-1 + 2) = 0.5, where the first half ends.
            float u = t * 2;
            if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
            u -= 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        // Four parabolas that touch 1 where they join: t = 1 / 2.75 gives 1 by the first formula,
        // and 0.25 + 0.75 by the second.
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
            // s is a quarter of the period p, so at t = 0 the sine is -1 and the curve begins at
            // 0.
            const float p = 0.3f, s = p / 4;
            return std::pow(2.f, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
        }
    }
    return t;
}

// ---- the tween's state ----

// What a tween drives: begin() reads the start value, apply(v) sets the value at eased
// progress v (0 at the start, exactly 1 at the end), release() lets go of what the caller's
// functions hold once the tween has ended.
struct TweenDriver {
    virtual ~TweenDriver() = default;
    virtual void begin() = 0;
    virtual void apply(float v) = 0;
    virtual void release() {}
};

// Owned jointly by the engine's lists and the handles, so a handle can still read it after the
// engine has let go. Once dead is set it is never cleared.
struct TweenData {
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    bool started = false;
    bool paused = false;
    bool dead = false;
    bool fresh = true;  // not yet through an update
    bool held = false;  // looping forever, resting at the end of a pass
    int loops = 1;      // < 0: forever
    float duration = 0;
    float delay = 0;
    // Counts the delay and all passes together; it stands still while the tween is paused, and is
    // set back to the end of a pass when endless motion comes to rest.
    double elapsed = 0;
    long long bornFrame = 0;
    Object* target = nullptr;
    const void* id = nullptr;
    // release() sets this to null, so begin() and apply() test it first.
    TweenDriver* driver = nullptr;  // lives in the same allocation (TweenOf)
    Signal<> completed;
    virtual ~TweenData() = default;
};

namespace {

// The ends are picked by comparison because the sum can round: from 1e8 to 0.1 in floats, a + (b -
// a) gives 0 instead of 0.1.
float mix(float a, float b, float v) { return v == 1.f ? b : v == 0.f ? a : a + (b - a) * v; }
Vec3 mix(Vec3 a, Vec3 b, float v) { return {mix(a.x, b.x, v), mix(a.y, b.y, v), mix(a.z, b.z, v)}; }
Color mix(Color a, Color b, float v) { return {mix(a.r, b.r, v), mix(a.g, b.g, v), mix(a.b, b.b, v), mix(a.a, b.a, v)}; }

// The angle from `from` to `to` the short way, in -180..180.
float shortest(float from, float to) {
    // From 350 to 10 the difference is -340, which becomes +20; from 10 to 350 it is -20.
    float d = std::fmod(to - from, 360.f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// The end a value heads for from its start: the asked end itself...
struct Straight {
    template <class T> T operator()(T, T end) const { return end; }
};
// ...or, for angles, the end reached the short way round from the start.
struct ShortWay {
    // The result may leave the usual range: 350 to 10 heads for 370, so the steps in between rise
    // through 360 and don't swing back through 180.
    Vec3 operator()(Vec3 s, Vec3 e) const {
        return {s.x + shortest(s.x, e.x), s.y + shortest(s.y, e.y), s.z + shortest(s.z, e.z)};
    }
};

// A value read by `get` and written by `set`, from where it is at the start to `end`; the
// last step writes the asked end exactly.
template <class T, class Get, class Set, class Aim = Straight>
struct ValueDriver final : TweenDriver {
    ValueDriver(Get g, Set s, T e) : get(std::move(g)), set(std::move(s)), end(e) {}
    Get get;
    Set set;
    // from and path are filled by begin(), which has to run before the first apply().
    T end, from{}, path{};
    void begin() override {
        from = get();
        path = Aim()(from, end);
    }
    // Compares with 1 to write end, not path: a turn from 350 to 10 finishes on 10, though it was
    // heading for 370.
    void apply(float v) override { set(v == 1.f ? end : mix(from, path, v)); }
    void release() override {
        // A std::function is emptied, which frees its captures even while a handle keeps the
        // TweenData. A plain lambda cannot be assigned nullptr and is passed over.
        if constexpr (std::is_assignable_v<Get&, std::nullptr_t>) get = nullptr;
        if constexpr (std::is_assignable_v<Set&, std::nullptr_t>) set = nullptr;
    }
};

// TweenEngine::create: the caller's own functions.
struct CustomDriver final : TweenDriver {
    std::function<void()> onBegin;
    std::function<void(float)> onApply;
    void begin() override {
        if (onBegin) onBegin();
    }
    void apply(float v) override {
        if (onApply) onApply(v);
    }
    void release() override {
        onBegin = nullptr;
        onApply = nullptr;
    }
};

// A tween and its driver in one allocation.
template <class D>
struct TweenOf final : TweenData {
    // driver points into this same object, so a copied or moved TweenOf would still point at the
    // old one; it is built in place by make_shared.
    template <class... A>
    explicit TweenOf(A&&... args) : drive(std::forward<A>(args)...) { driver = &drive; }
    D drive;
};

void begin(TweenData& d) {
    // Set before the driver runs, so a begin function that completes its own tween does not make
    // finish() begin it a second time.
    d.started = true;
    if (d.driver) d.driver->begin();
}

void apply(TweenData& d, float v) {
    if (d.driver) d.driver->apply(v);
}

// Sets the end value (the start again after an even number of yoyo loops), ends the tween
// and calls its OnComplete.
void finish(TweenData& d) {
    if (d.dead) return;
    // A tween completed during its delay has not read its start yet, and a yoyo that ends there
    // needs it.
    if (!d.started) {
        begin(d);
        if (d.dead) return;
    }
    // Two yoyo passes end at the start (v = 0), three at the end (v = 1). An endless yoyo has no
    // last pass, so completing it goes to the end value.
    bool backAtStart = d.loopType == LoopType::Yoyo && d.loops > 0 && d.loops % 2 == 0;
    apply(d, backAtStart ? 0.f : 1.f);
    if (d.dead) return;
    // Marked dead before the listeners run, so one that completes this tween again returns at the
    // top and nothing is called twice.
    d.dead = true;
    Signal<> done = std::move(d.completed);  // called once, and let go after
    d.completed = Signal<>();
    done.emit();
}

// Handles may keep the data long after the tween ended, so the functions and listeners are dropped
// here, not with the data.
void release(TweenData& d) {
    if (d.driver) d.driver->release();
    d.driver = nullptr;
    d.completed = Signal<>();
}

bool matches(const TweenData& d, const void* targetOrId) {
    // Null has to match nothing, or it would hit each tween that has no target or no id.
    return targetOrId && (d.target == targetOrId || d.id == targetOrId);
}

}  // namespace

// ---- handles ----

Tween& Tween::SetEase(Ease e) {
    // An empty or ended handle ignores this and still returns itself, so a chain of setters works
    // on a tween that was never made.
    if (active()) d_->ease = e;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Refused once the tween has started, since progress is elapsed minus delay and a new delay
    // would make the value jump. Negative, infinite and NaN delays become 0.
    if (active() && !d_->started) d_->delay = std::isfinite(seconds) ? std::max(0.f, seconds) : 0.f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (active()) {
        // loops is never stored as 0, so the tests for > 0 and < 0 in update() cover every case.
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
    // update() skips a paused tween before it touches elapsed or fresh, so Play() goes on from the
    // same point, even in the middle of the delay.
    if (active()) d_->paused = true;
    return *this;
}

Tween& Tween::Play() {
    if (active()) d_->paused = false;
    return *this;
}

// Without complete the value stays where the last step left it and no listener is called.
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
    // Handles can outlive the engine, so their tweens are marked dead here and read as inactive;
    // completion is not called.
    for (auto* list : {&tweens_, &added_})
        for (auto& d : *list) {
            d->dead = true;
            release(*d);
        }
}

Tween TweenEngine::add(std::shared_ptr<TweenData> d) {
    if (!d) return {};
    // A duration that is negative or not finite becomes 0: a tween with counted loops then jumps
    // to its last value as soon as its delay is over.
    if (!std::isfinite(d->duration) || d->duration < 0) d->duration = 0;
    d->bornFrame = engine_.frameCount();
    d->fresh = true;
    (updating_ ? added_ : tweens_).push_back(d);
    return Tween(std::move(d));
}

Tween TweenEngine::create(Object* target, float duration, std::function<void()> begin,
                          std::function<void(float)> apply) {
    // Either function may be empty, as CustomDriver tests them; the tween then just keeps time.
    auto d = std::make_shared<TweenOf<CustomDriver>>();
    d->drive.onBegin = std::move(begin);
    d->drive.onApply = std::move(apply);
    d->target = target;
    d->duration = duration;
    return add(std::move(d));
}

void TweenEngine::update(float dt) {
    // A callback that calls update() gets nothing done, so no tween moves twice in one pass.
    if (updating_) return;
    updating_ = true;
    const long long frame = engine_.frameCount();
    const bool rest = engine_.resting();
    // Callbacks add to added_, so this list stays put while it is walked.
    for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
        TweenData& d = *tweens_[i];
        if (d.dead || d.paused) continue;
        if (d.held && rest) continue;
        d.held = false;
        if (d.fresh) {
            d.fresh = false;
            // A tween made in frame 10 before this update is skipped now and gets its first dt in
            // frame 11. One whose birth frame has already passed counts at once.
            if (d.bornFrame == frame) continue;  // made this frame: counts from the next one
        }
        d.elapsed += dt;
        if (!d.started) {
            if (!timeReached(d.elapsed, d.delay)) continue;
            begin(d);
            if (d.dead) continue;
        }
        // Time beyond the delay goes into the first pass: delay 0.5 and elapsed 0.52 start it at s
        // = 0.02.
        double s = std::max(0.0, d.elapsed - d.delay);
        if (d.loops > 0 && timeReached(s, double(d.duration) * d.loops)) {
            finish(d);
            continue;
        }
        // With no duration there is nothing to divide by, so an endless tween of that kind stays
        // at its end value.
        float v = 1;
        if (d.duration > 0) {
            double q = s / d.duration;
            if (rest && d.loops < 0 && d.started) {
                // Endless motion rests at the first end of a pass after the rest began.
                double before = std::max(0.0, d.elapsed - dt - d.delay) / d.duration;
                // With duration 2, no delay and dt 0.2, elapsed going from 3.9 to 4.1 takes q from
                // 1.95 to 2.05. A pass ended in between, so q becomes 2, elapsed 4.0, and the
                // tween is held there until the rest is over.
                if (std::floor(q) > std::floor(before)) {
                    q = std::floor(q);
                    d.elapsed = d.delay + q * d.duration;
                    d.held = true;
                }
            }
            // k counts whole passes and t is the place within the current one. A yoyo of duration
            // 1 at s = 1.25 has k = 1 and t = 0.25, turned into 0.75, so the way back retraces the
            // same eased curve.
            double k = std::floor(q);
            float t = float(q - k);
            if (d.loopType == LoopType::Yoyo && std::fmod(k, 2.0) >= 1) t = 1 - t;
            v = evaluate(d.ease, t);
        }
        apply(d, v);
    }
    // Dead entries leave tweens_ only here, after the walk, so the indexes above stay valid
    // whatever the callbacks end.
    auto gone = std::remove_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<TweenData>& d) {
        if (d->dead) release(*d);
        return d->dead;
    });
    tweens_.erase(gone, tweens_.end());
    // Tweens added by callbacks join after the walk; one that was killed in the same update never
    // joins.
    for (auto& d : added_) {
        if (d->dead) release(*d);
        else tweens_.push_back(std::move(d));
    }
    added_.clear();
    updating_ = false;
}

void TweenEngine::killTarget(const Object* target) {
    // Tweens without an object have a null target, so a null argument would end them all.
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
    // dead is tested again because a callback for an earlier hit may have ended this one; the
    // copied pointers keep the data alive meanwhile.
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
        // Listeners run inside this call; a matching tween that they end first is skipped and not
        // counted.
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

double TweenEngine::idleFor() const {
    // The answer when nothing is due, as with no tweens or only paused ones.
    double due = 1e9;
    for (auto* list : {&tweens_, &added_})
        for (auto& d : *list) {
            if (d->dead || d->paused || (d->held && engine_.resting())) continue;
            // A fresh tween needs an update even if it has a long delay, because its clock starts
            // only after that. Later, delay 2 with elapsed 0.5 leaves 1.5 seconds.
            if (d->started || d->fresh) return 0;
            due = std::min(due, double(d->delay) - d->elapsed);
        }
    return std::max(0.0, due);
}

int TweenEngine::countFor(const void* targetOrId) const {
    int n = 0;
    for (auto* list : {&tweens_, &added_})
        for (auto& d : *list) n += !d->dead && matches(*d, targetOrId);
    return n;
}

// ---- tweens of a getter and a setter; the DO functions ----

namespace {

TweenEngine* tweensFor(Object* target) {
    // The target's own engine comes first; without a target the current engine is used, and if
    // there is none drive() returns an empty handle.
    if (target) return &target->engine().tweens();
    return Engine::hasCurrent() ? &Engine::current().tweens() : nullptr;
}

template <class T, class Aim = Straight, class Get, class Set>
Tween drive(Object* target, Get get, Set set, T end, float duration) {
    TweenEngine* engine = tweensFor(target);
    if (!engine) return {};
    auto d = std::make_shared<TweenOf<ValueDriver<T, Get, Set, Aim>>>(std::move(get), std::move(set), end);
    d->target = target;
    d->duration = duration;
    return engine->add(std::move(d));
}

template <class T, class Get, class Set>
Tween checked(Object* target, Get get, Set set, T end, float duration) {
    // Only the std::function versions can be empty, so To() passes through here while the DO
    // functions call drive() directly.
    if (!get || !set) return {};
    return drive<T>(target, std::move(get), std::move(set), end, duration);
}

}  // namespace

Tween To(Object* target, std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return checked(target, std::move(getter), std::move(setter), end, duration);
}
Tween To(Object* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration) {
    return checked(target, std::move(getter), std::move(setter), end, duration);
}
Tween To(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
         float duration) {
    return checked(target, std::move(getter), std::move(setter), end, duration);
}

Tween DOMove(Transform& t, Vec3 to, float duration) {
    // The functions hold a bare pointer to the transform. Its object is the tween's target, so
    // killTarget() for that object ends the calls.
    Transform* p = &t;
    return drive(&t.object(), [p] { return p->position(); }, [p](Vec3 v) { p->setPosition(v); }, to, duration);
}
Tween DOMoveX(Transform& t, float to, float duration) {
    Transform* p = &t;
    return drive(&t.object(), [p] { return p->position().x; },
                 [p](float x) {
                     // Reads the position anew at each step and replaces only x, so another tween
                     // can move y at the same time.
                     Vec3 v = p->position();
                     v.x = x;
                     p->setPosition(v);
                 },
                 to, duration);
}
Tween DOMoveY(Transform& t, float to, float duration) {
    Transform* p = &t;
    return drive(&t.object(), [p] { return p->position().y; },
                 [p](float y) {
                     Vec3 v = p->position();
                     v.y = y;
                     p->setPosition(v);
                 },
                 to, duration);
}
Tween DOLocalMove(Transform& t, Vec3 to, float duration) {
    Transform* p = &t;
    return drive(&t.object(), [p] { return p->localPosition(); }, [p](Vec3 v) { p->setLocalPosition(v); }, to,
                 duration);
}
Tween DOLocalMoveX(Transform& t, float to, float duration) {
    Transform* p = &t;
    return drive(&t.object(), [p] { return p->localPosition().x; },
                 [p](float x) {
                     Vec3 v = p->localPosition();
                     v.x = x;
                     p->setLocalPosition(v);
                 },
                 to, duration);
}
Tween DOLocalMoveY(Transform& t, float to, float duration) {
    Transform* p = &t;
    return drive(&t.object(), [p] { return p->localPosition().y; },
                 [p](float y) {
                     Vec3 v = p->localPosition();
                     v.y = y;
                     p->setLocalPosition(v);
                 },
                 to, duration);
}
Tween DOScale(Transform& t, Vec3 to, float duration) {
    Transform* p = &t;
    return drive(&t.object(), [p] { return p->localScale(); }, [p](Vec3 v) { p->setLocalScale(v); }, to, duration);
}
Tween DOScale(Transform& t, float to, float duration) { return DOScale(t, Vec3{to, to, to}, duration); }
Tween DORotate(Transform& t, Vec3 euler, float duration) {
    Transform* p = &t;
    // Aim cannot be deduced from the arguments, so the types are spelled out. Each axis takes its
    // own short way.
    return drive<Vec3, ShortWay>(&t.object(), [p] { return p->eulerAngles(); },
                                 [p](Vec3 v) { p->setEulerAngles(v); }, euler, duration);
}
Tween DOLocalRotate(Transform& t, Vec3 euler, float duration) {
    Transform* p = &t;
    return drive<Vec3, ShortWay>(&t.object(), [p] { return p->localEulerAngles(); },
                                 [p](Vec3 v) { p->setLocalEulerAngles(v); }, euler, duration);
}

Tween DOColor(Renderer& r, Color to, float duration) {
    Renderer* p = &r;
    // Writes alpha along with the colour, so with a DOFade running on the same renderer the later
    // one in the list decides the alpha.
    return drive(&r.object(), [p] { return p->color; }, [p](Color c) { p->color = c; }, to, duration);
}
Tween DOFade(Renderer& r, float alpha, float duration) {
    Renderer* p = &r;
    return drive(&r.object(), [p] { return p->color.a; }, [p](float a) { p->color.a = a; }, alpha, duration);
}
Tween DOFillAmount(Image& i, float to, float duration) {
    Image* p = &i;
    return drive(&i.object(), [p] { return p->fillAmount; }, [p](float v) { p->fillAmount = v; }, to, duration);
}
Tween DOFade(AudioSource& a, float volume, float duration) {
    AudioSource* p = &a;
    return drive(&a.object(), [p] { return p->volume; }, [p](float v) { p->volume = v; }, volume, duration);
}

// from is fixed by the call, not read when the delay ends.
Tween DOValue(Object* target, float from, float to, float duration, std::function<void(float)> set) {
    // Without a setter it still runs its time and completes, as a timer.
    return drive(target, [from] { return from; }, [set = std::move(set)](float v) { if (set) set(v); }, to, duration);
}

}  // namespace eng
