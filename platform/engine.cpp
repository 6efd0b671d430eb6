/*
 * Advances a game world by one frame per step: device dialogs and handed-over calls, Start, fixed
 * steps with physics, pointer events, Update, waiting routines, delayed calls, tweens, LateUpdate,
 * audio and timed destruction. Destroy, LoadScene and stopRoutine just mark or queue work, and
 * endFrame carries it out once the frame's game code has returned. An active scene is replaced on
 * a switch while a persistent one lives beside it. clock_ runs on through a pause and time_ stands
 * still, so whatever is due on time_ waits with it.
 */
#include "platform/engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <unordered_set>

#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/dialogs_standin.h"
#include "platform/hand_over.h"
#include "platform/localization.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/render.h"
#include "platform/settings.h"
#include "platform/tween.h"

namespace eng {

namespace {
// The engine that current() hands to awaitables and objectAlive. The constructor, step and the
// destructor set it, so with several engines it is the one last made or stepped. It is null once
// an engine has been destroyed, and current() must not be called then.
Engine* g_current = nullptr;
// Pixels a press must travel to become a drag; releasedOn uses the same distance as its slop.
constexpr float kDragThresholdPx = 10.f;
}  // namespace

// ---- awaitables ----

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& w = h.promise().wait;
    w.kind = WaitState::Seconds;
    // A moment on time_, so a pause lengthens the wait by its own length.
    w.wakeTime = Engine::current().time() + double(seconds);
}

void WaitNextFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& w = h.promise().wait;
    w.kind = WaitState::Frame;
    // A routine that suspends here in frame 7 wakes in frame 8 at the earliest.
    w.wakeFrame = Engine::current().frameCount() + 1;
}

// ---- construction ----

Engine::Engine(EngineOptions options) : options_(std::move(options)), random_(options_.seed) {
    g_current = this;
    active_ = std::make_unique<Scene>(*this, "");
    persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
    settings_ = std::make_unique<SettingsStore>(options_.settingsDir);
    if (options_.settingsInMemory) settings_->writable = false;
    localization_ = std::make_unique<Localization>(options_.assetsDir, *settings_, options_.language,
                                                   options_.storeLanguage);
    // A callback and not a copied name: active_ is replaced on a scene switch, and this reads the
    // name at the moment of the call.
    localization_->scope = [this] { return active_->name(); };
    tweens_ = std::make_unique<TweenEngine>(*this);
    audio_ = std::make_unique<AudioSystem>(*this);
    physics_ = std::make_unique<Physics2D>(*this);
    assets_ = std::make_unique<Assets>(options_.assetsDir);
    handOver_ = std::make_shared<HandOverQueue>();
    dialogs_ = std::make_unique<StandInDialogs>();
}

Engine::~Engine() {
    // Another engine may have become current since; the handlers run below must find this one.
    g_current = this;
    dialogs_.reset();  // its UI thread ends before anything it could hand over
    handOver_->close();
    // The objects go while tweens, physics and audio still exist, because destroyNow kills tweens
    // and runs OnDisable and OnDestroy. The root list is copied since destroyNow takes each root
    // out of it.
    for (Scene* s : {active_.get(), persistent_.get()}) {
        auto roots = s->roots();
        for (Object* r : roots) destroyNow(r);
    }
    // Destroying an object leaves its routines marked dead; their coroutine frames are raw handles
    // and have to be freed by hand.
    for (auto& e : routines_)
        for (auto h : e->stack) h.destroy();
    routines_.clear();
    active_.reset();
    persistent_.reset();
    tweens_.reset();
    physics_.reset();
    audio_.reset();
    g_current = nullptr;
}

Engine& Engine::current() { return *g_current; }
bool Engine::hasCurrent() { return g_current != nullptr; }

void Engine::setDialogs(std::unique_ptr<DeviceDialogs> dialogs) {
    // A null argument leaves the present dialogs in place, so step can call dialogs_ unchecked.
    if (dialogs) dialogs_ = std::move(dialogs);
}

std::function<void()> Engine::handOver(std::function<void()> fn) {
    // The wrapper shares ownership of the queue and does not hold the engine, so it may be called
    // after the engine is gone. It posts a copy of fn, so it can be called repeatedly; step runs
    // what was posted through runPending.
    return [queue = handOver_, fn = std::move(fn)] { queue->post(fn); };
}

void Engine::warn(const std::string& message) {
    if (verbose) std::fprintf(stderr, "schitalka: %s\n", message.c_str());
}

void Engine::setScreenSize(int width, int height) {
    // At least one pixel each way, so 0 by 0 becomes 1 by 1 and divisions by the size hold. The
    // safe area is reset to the full screen; a narrower one has to be set after this call.
    screen_.width = std::max(1, width);
    screen_.height = std::max(1, height);
    screen_.safeArea = {0, 0, float(screen_.width), float(screen_.height)};
}

// ---- the frame ----

void Engine::forEachComponent(const std::function<void(Component&)>& fn) {
    // Listed before the first call, because a handler may create objects or components and upset
    // the lists being walked. What it creates is not visited in this pass.
    std::vector<std::pair<Component*, Object*>> list;
    list.reserve(objects_.size() * 2);
    for (Scene* s : {active_.get(), persistent_.get()}) {
        for (Object* o : s->allObjects()) {
            if (o->destroyed() || !o->activeInHierarchy()) continue;
            for (auto& c : o->components()) list.emplace_back(c.get(), o);
        }
    }
    // Objects are only freed at the end of a frame, so every component listed is still there;
    // one destroyed or switched off by an earlier call is skipped.
    for (auto& [c, o] : list)
        if (!o->destroyed() && o->activeInHierarchy() && c->enabled()) fn(*c);
}

void Engine::step(float dt) {
    g_current = this;
    ++frame_;
    // Counted before the pause check: advanceTo measures by this clock and would not end during a
    // pause otherwise.
    clock_ += dt;
    audio_->hold(paused_);
    if (paused_) {
        stepPaused(dt);
        return;
    }
    deltaTime_ = dt;
    time_ += dt;
    input_.beginFrameKeys();
    // The device's UI thread has done what it was asked; what its buttons handed over runs
    // now. While a dialog is up the back key is the dialog's.
    dialogs_->beginFrame(time_);
    handOver_->runPending();
    // modal() is tested first, so the key is taken from the input just while a dialog is up and
    // otherwise stays for the game.
    if (dialogs_->modal() && input_.takeKeyDown(Key::Back)) dialogs_->back();

    auto startPending = [this] {
        if (!unstarted_) return;
        // Cleared before the pass, so a Start that wakes further components raises it again for
        // the next call. startPending runs again after the pointer handlers, which lets components
        // woken by them or by FixedUpdate start before their first Update.
        unstarted_ = false;
        forEachComponent([](Component& c) {
            if (!c.started_ && c.awoken_) { c.started_ = true; c.Start(); }
        });
    };
    startPending();

    // Frame time is saved up and spent in fixed portions. With a fixed step of 0.02, a frame of
    // 0.05 runs two steps and carries 0.01 over to the next frame; a very short frame may run
    // none.
    fixedAccumulator_ += dt;
    while (timeReached(fixedAccumulator_, kFixedDeltaTime)) {
        fixedAccumulator_ -= kFixedDeltaTime;
        inFixedStep_ = true;
        // Code that reads the delta time inside FixedUpdate gets the fixed step; the frame's own
        // value is put back afterwards.
        deltaTime_ = kFixedDeltaTime;
        forEachComponent([](Component& c) { if (c.started_) c.FixedUpdate(); });
        physics_->step(kFixedDeltaTime);
        inFixedStep_ = false;
        deltaTime_ = dt;
    }

    // After the physics steps, so picking works on the collider positions they left.
    dispatchPointer();
    if (input_.pointerWentDown() || input_.pointerHeld() || input_.anyKeyDown()) lastTouch_ = time_;
    startPending();
    forEachComponent([](Component& c) { if (c.started_) c.Update(); });

    // Routines started this frame already ran their first part.
    size_t n = routines_.size();
    // A resumed routine may start others, which grows routines_. Hence the index, and the bound n
    // that leaves the new ones for the next frame. The reference e survives the growth because
    // entries are held by unique_ptr, and dead ones are not erased before endFrame.
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.dead || e.stack.empty()) continue;
        auto& w = e.stack.back().promise().wait;
        if (ready(w)) {
            // Cleared before resuming, since the routine writes its next wait into the same place
            // when it suspends again.
            w.kind = WaitState::None;
            w.until = nullptr;
            runRoutine(e);
        }
    }

    // Delayed calls in the order they fall due.
    for (;;) {
        // Searched afresh after each call, as the call may add or cancel others. If delays of 0.2
        // and 0.1 run out in the same frame, the 0.1 one goes first; equal times go in the order
        // they were added.
        InvokeEntry* next = nullptr;
        for (auto& inv : invokes_)
            if (!inv.dead && timeReached(time_, inv.due) && (!next || inv.due < next->due)) next = &inv;
        if (!next) break;
        // Marked dead, with owner and name copied out, before the call: receive may add a delayed
        // call, and the growing vector would leave next dangling.
        next->dead = true;
        Component* owner = next->owner;
        std::string name = next->name;
        owner->receive(name);
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const InvokeEntry& e) { return e.dead; }),
                   invokes_.end());

    // Between Update and LateUpdate, so LateUpdate sees the values the tweens have set for this
    // frame.
    tweens_->update(dt);
    forEachComponent([](Component& c) { if (c.started_) c.LateUpdate(); });
    audio_->advance(dt);

    for (auto& td : timedDestroys_) {
        if (timeReached(time_, td.due)) {
            if (Object* o = findObject(td.id)) Destroy(o);
            // Object ids start at 1, so 0 can mark an entry as dealt with. The object may already
            // be gone, in which case the entry is simply dropped.
            td.id = 0;
        }
    }
    timedDestroys_.erase(std::remove_if(timedDestroys_.begin(), timedDestroys_.end(),
                                        [](const TimedDestroy& t) { return t.id == 0; }),
                         timedDestroys_.end());
    endFrame();
}

// A frame in which time_ does not move: routines, delayed calls, tweens, physics and timed
// destruction are left out. Dialogs, handed-over calls and components with runWhilePaused_ go on,
// and endFrame still destroys objects and switches scenes.
void Engine::stepPaused(float dt) {
    deltaTime_ = dt;
    input_.beginFrameKeys();
    dialogs_->beginFrame(time_);
    handOver_->runPending();
    if (dialogs_->modal() && input_.takeKeyDown(Key::Back)) dialogs_->back();
    if (dialogs_->modal()) {
        for (auto& ev : input_.takeEvents()) dialogs_->pointer(ev, screen_);
    } else {
        // Taken and dropped, so touches made during the pause do not reach the game when it
        // resumes.
        input_.takeEvents();
    }
    // A press held when the pause began ends without a click, though a drag under way still gets
    // its drop and its end.
    releasePointer(pointer_.lastPos, false);
    input_.hidePointer();
    // What runs while paused starts now, in a scene loaded during the pause too; the rest
    // waits (unstarted_ stays as it is).
    forEachComponent([](Component& c) {
        if (!c.started_ && c.awoken_ && c.runWhilePaused_) { c.started_ = true; c.Start(); }
    });
    forEachComponent([](Component& c) { if (c.started_ && c.runWhilePaused_) c.Update(); });
    forEachComponent([](Component& c) { if (c.started_ && c.runWhilePaused_) c.LateUpdate(); });
    deltaTime_ = 0;
    endFrame();
}

void Engine::endFrame() {
    flushDestroyed();

    // Scene switches: a synchronous load wins over asynchronous ones finishing this frame.
    std::string target;
    for (auto& [op, readyFrame] : asyncLoads_) {
        // A load asked for in frame 7 is ready in frame 8: it shows 0.5 at the end of frame 7 and
        // completes at the end of frame 8. If several complete together, the last in the list
        // gives the target.
        if (frame_ < readyFrame) { op->progress = 0.5f; continue; }
        op->isDone = true;
        op->progress = 1;
        target = op->sceneName;
    }
    asyncLoads_.erase(std::remove_if(asyncLoads_.begin(), asyncLoads_.end(),
                                     [](auto& p) { return p.first->isDone; }),
                      asyncLoads_.end());
    // Emptied before the switch, so a LoadScene called while the new scene wakes is kept for the
    // next endFrame.
    if (!pendingLoad_.empty()) target = std::exchange(pendingLoad_, std::string());
    if (!target.empty()) switchScene(target);
}

// Steps until the clock has covered the given seconds; because whole steps of dt are taken, it may
// run past them by a part of one.
void Engine::advance(double seconds, float dt) { advanceTo(time_ + seconds, dt); }

void Engine::advanceTo(double t, float dt) {
    // As long on the clock as the game's time has to go: a pause on the way does not hold it.
    const double end = clock_ + (t - time_);
    while (!timeReached(clock_, end) && !quit_) step(dt);
}

// Seconds until scheduled work next falls due, or 0 when something needs the very next frame. At
// time_ 10, a routine waking at 12.5 and a delayed call due at 11 give 1, unless a tween needs
// less. Component updates and dialogs are not looked at here.
double Engine::idleFor() const {
    if (paused_) return 0;  // what is shown over a pause (the turning phone) moves every frame
    if (unstarted_ || !pendingLoad_.empty() || !asyncLoads_.empty() || !toDestroy_.empty()) return 0;
    double due = tweens_->idleFor();
    for (const auto& r : routines_) {
        if (r->dead || r->stack.empty()) continue;
        const WaitState& w = r->stack.back().promise().wait;
        // Other kinds of wait have no known end time and have to be tested frame by frame.
        if (w.kind != WaitState::Seconds) return 0;
        due = std::min(due, w.wakeTime - time_);
    }
    for (const auto& inv : invokes_)
        if (!inv.dead) due = std::min(due, inv.due - time_);
    for (const auto& td : timedDestroys_) due = std::min(due, td.due - time_);
    return std::max(0.0, due);
}

// ---- routines ----

bool Engine::ready(const WaitState& w) const {
    switch (w.kind) {
        case WaitState::Seconds: return timeReached(time_, w.wakeTime);
        case WaitState::Frame: return frame_ >= w.wakeFrame;
        // A missing condition counts as met, so such a wait cannot hang.
        case WaitState::Until: return !w.until || w.until();
        // A parent is not woken from here; runRoutine resumes it when the child above it on the
        // stack ends.
        case WaitState::Child: return false;
        case WaitState::None: return true;
    }
    return true;
}

// Runs the innermost routine, the last on the stack, until it meets a wait that is not over. A
// child is pushed and runs at once, and when it ends its parent continues in the same frame, so
// nesting costs no extra frames.
void Engine::runRoutine(RoutineEntry& e) {
    while (!e.dead && !e.stack.empty()) {
        Routine::Handle top = e.stack.back();
        top.resume();
        // Looked at before done(), because a coroutine that threw has also run to its end and
        // would pass for a finished one. An error ends the entire stack; the parents are not
        // resumed.
        if (auto error = std::exchange(top.promise().error, nullptr)) {
            routineFailed(e, error);
            return;
        }
        // The routine may have stopped itself or switched its own object off while it ran. Its
        // frames are left for flushDestroyed.
        if (e.dead) return;
        if (top.done()) {
            top.destroy();
            e.stack.pop_back();
            if (e.stack.empty()) { e.dead = true; return; }
            e.stack.back().promise().wait.kind = WaitState::None;
            continue;  // the parent goes on at once
        }
        auto& pr = top.promise();
        auto& w = pr.wait;
        if (w.kind == WaitState::Child) {
            // A wait on an empty routine counts as finished.
            if (!pr.child) { w.kind = WaitState::None; continue; }
            // The exchange hands the child's frame over to the stack, which from now on is what
            // frees it.
            e.stack.push_back(std::exchange(pr.child, {}));
            continue;
        }
        // A condition that already holds does not cost a frame.
        if (w.kind == WaitState::Until && ready(w)) { w.kind = WaitState::None; continue; }
        return;
    }
}

void Engine::routineFailed(RoutineEntry& e, std::exception_ptr error) {
    std::string what = "an exception that is not a std::exception";
    // An exception_ptr can be read just by throwing it again; what is not a std::exception keeps
    // the text above.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& ex) {
        what = ex.what();
    } catch (...) {
    }
    const std::string owner = e.owner ? e.owner->object().name : std::string("?");
    std::fprintf(stderr, "schitalka: a routine of \"%s\" threw: %s\n", owner.c_str(), what.c_str());
    // Flushed ahead of a possible abort, which need not write out buffered output.
    std::fflush(stderr);
    if (options_.abortOnRoutineError) std::abort();
    e.dead = true;  // freed with the other dead routines at the end of the frame
}

// Takes over the coroutine and runs its first part before returning, so the routine may already be
// finished when the caller gets its id. Returns 0 if nothing was started.
std::uint64_t Engine::startRoutine(Component& owner, Routine r) {
    Routine::Handle h = r.release();
    if (!h) return 0;
    if (owner.object().destroyed() || !owner.object().activeInHierarchy()) {  // routines need a live, active object
        h.destroy();
        return 0;
    }
    auto e = std::make_unique<RoutineEntry>();
    e->id = ++lastRoutineId_;
    e->owner = &owner;
    e->stack.push_back(h);
    RoutineEntry& ref = *e;
    routines_.push_back(std::move(e));
    std::uint64_t id = ref.id;
    runRoutine(ref);
    return id;
}

void Engine::stopRoutine(std::uint64_t id) {
    // Marked and not freed, because the routine to stop may be the one now running. An unknown id
    // does nothing.
    for (auto& e : routines_)
        if (e->id == id) e->dead = true;
}

void Engine::stopRoutines(const Component& owner) {
    for (auto& e : routines_)
        if (e->owner == &owner) e->dead = true;
}

// ---- delayed calls ----

void Engine::invoke(Component& owner, const std::string& name, float delay) {
    // A negative delay counts as zero. The owner is a plain pointer; destroyNow cancels its calls
    // before the component is freed.
    invokes_.push_back({&owner, name, time_ + std::max(0.f, delay), false});
}

void Engine::cancelInvoke(const Component& owner, const std::string* name) {
    // A null name cancels the owner's calls whatever their name. They are marked and not erased,
    // since this may be called from within step's loop over the same list.
    for (auto& inv : invokes_)
        if (inv.owner == &owner && (!name || inv.name == *name)) inv.dead = true;
}

bool Engine::isInvoking(const Component& owner, const std::string& name) const {
    for (auto& inv : invokes_)
        if (!inv.dead && inv.owner == &owner && inv.name == name) return true;
    return false;
}

// ---- objects ----

void Engine::registerObject(Object& o) { objects_[o.id()] = &o; }
void Engine::unregisterObject(Object& o) { objects_.erase(o.id()); }

std::uint64_t Engine::nextObjectId() {
    // Shared by the engines of the process and not reused, so an id can tell a freed object from a
    // new one at the same address.
    static std::uint64_t last = 0;
    return ++last;
}

bool objectAlive(const Object* object, std::uint64_t id) {
    return object && Engine::hasCurrent() && Engine::current().alive(object, id);
}

Object* Engine::findObject(std::uint64_t id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second;
}

bool Engine::alive(const Object* object, std::uint64_t id) const {
    // The lookup by id comes first, so a pointer to a freed object is compared but not read. If
    // object 5 is gone and object 9 has taken its address, id 5 finds nothing and the answer is
    // false.
    return object && findObject(id) == object && !object->destroyed();
}

Object* Engine::Find(const std::string& name) const {
    if (Object* o = active_->Find(name)) return o;
    return persistent_->Find(name);
}

Object* Engine::CreateObject(std::string name, Transform* parent) {
    // A child is made in its parent's scene, which may be the persistent one.
    Scene& s = parent ? parent->object().scene() : *active_;
    return s.CreateObject(std::move(name), parent);
}

Object* Engine::Instantiate(const Prefab& prefab, Vec3 position, Vec3 euler, Transform* parent) {
    if (!prefab) return nullptr;
    Scene& s = parent ? parent->object().scene() : *active_;
    size_t before = s.owned_.size();
    // While the count is above zero nothing wakes, so Awake finds the object already under its
    // parent and in position. A prefab that instantiates others raises the count further, and the
    // outermost call wakes the lot, from index before on.
    ++s.building_;
    Object* o = prefab(s);
    --s.building_;
    if (!o) return nullptr;
    if (parent) o->transform().setParent(parent, false);
    o->transform().setPosition(position);
    o->transform().setEulerAngles(euler);
    if (!s.building()) awakeAll(s, before);
    return o;
}

// Wakes the objects made from `from` on. Awake may move objects to the persistent scene or
// make new ones (those wake as they are made), so this walks a snapshot.
void Engine::awakeAll(Scene& s, size_t from) {
    std::vector<std::pair<Object*, std::uint64_t>> made;
    for (size_t i = from; i < s.owned_.size(); ++i) made.emplace_back(s.owned_[i].get(), s.owned_[i]->id());
    for (auto& [o, id] : made) {
        if (findObject(id) != o || o->destroyed() || !o->activeInHierarchy()) continue;
        // Indexed, with the size read each time round, because Awake may add components to the
        // same object.
        for (size_t k = 0; k < o->components().size(); ++k)
            if (!o->components()[k]->awoken_) awake(*o->components()[k]);
    }
}

void Engine::awake(Component& c) {
    // Awake runs once in a component's life, while OnEnable below runs on each activation. The
    // mark is set before the call, so an activation caused by Awake does not run it again.
    if (!c.awoken_) {
        c.awoken_ = true;
        unstarted_ = true;
        c.Awake();
    }
    if (c.enabled_) c.OnEnable();
}

void Engine::objectActivated(Object& o) {
    // During building the waking is left to awakeAll, which comes once the objects are complete.
    if (o.scene().building() || !o.activeInHierarchy()) return;
    unstarted_ = true;
    for (size_t k = 0; k < o.components().size(); ++k) awake(*o.components()[k]);
    auto kids = o.children();
    for (Object* c : kids)
        if (c->activeSelf()) objectActivated(*c);
}

void Engine::objectDeactivated(Object& o) {
    for (auto& c : o.components()) {
        // Switching an object off ends its routines for good; switching it on again does not bring
        // them back. Delayed calls are left standing.
        stopRoutines(*c);
        if (c->awoken_ && c->enabled_) c->OnDisable();
    }
    auto kids = o.children();
    for (Object* c : kids)
        if (c->activeSelf()) objectDeactivated(*c);
}

void Engine::Destroy(Object* object, float delay) {
    if (!object || object->destroyed() || findObject(object->id()) != object) return;
    if (delay > 0) {
        // Kept by id and not by pointer, since the object may be gone before its time comes.
        timedDestroys_.push_back({object->id(), time_ + delay});
        return;
    }
    // The subtree is marked, but just its root is queued, as destroyNow takes the children along.
    std::function<void(Object*)> mark = [&](Object* o) {
        o->destroyPending_ = true;
        for (Object* c : o->children()) mark(c);
    };
    mark(object);
    toDestroy_.emplace_back(object, object->id());
}

// Destroys the children first, then runs the object's handlers, unlinks it and frees it at once.
// The child list is copied because each child removes itself from the parent's. No caller may go
// on using the object or be walking a list that holds it.
void Engine::destroyNow(Object* o) {
    auto kids = o->children();
    for (Object* c : kids) destroyNow(c);
    o->destroyPending_ = true;
    for (auto& c : o->components()) {
        if (c->awoken_) {
            // An object already switched off had its OnDisable in objectDeactivated and must not
            // get a second one.
            if (c->enabled_ && o->activeInHierarchy()) c->OnDisable();
            c->OnDestroy();
        }
        // After the handlers, so a delayed call added by OnDestroy is dropped too and cannot reach
        // a freed component.
        stopRoutines(*c);
        cancelInvoke(*c, nullptr);
    }
    if (tweens_) tweens_->killTarget(o);
    Scene& s = o->scene();
    if (o->parent_) {
        auto& sib = o->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
        o->parent_ = nullptr;
    } else {
        s.removeRoot(o);
    }
    // Out of the table before the memory goes, so alive() already answers false while the
    // destructors run.
    unregisterObject(*o);
    std::unique_ptr<Object> owned = s.take(o);
    owned.reset();
}

void Engine::flushDestroyed() {
    // Repeated because an OnDestroy may destroy further objects; these land in the emptied
    // toDestroy_ and not in the list being walked.
    while (!toDestroy_.empty()) {
        auto list = std::move(toDestroy_);
        toDestroy_.clear();
        for (auto& [o, id] : list)
            if (findObject(id) == o) destroyNow(o);  // not already gone with its parent
    }
    // Frees the coroutine frames of stopped and finished routines. It must not be reached from
    // inside a running routine, whose own frame could be among them.
    for (auto& e : routines_)
        if (e->dead) {
            for (auto h : e->stack) h.destroy();
            e->stack.clear();
        }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const std::unique_ptr<RoutineEntry>& e) { return e->dead; }),
                    routines_.end());
}

void Engine::DontDestroyOnLoad(Object& object) {
    // The entire tree moves: passing a child takes its topmost ancestor and that ancestor's other
    // children along.
    Object* root = &object;
    while (root->parent()) root = root->parent();
    if (&root->scene() == persistent_.get()) return;
    Scene& from = root->scene();
    std::vector<Object*> subtree;
    std::function<void(Object*)> walk = [&](Object* o) {
        subtree.push_back(o);
        for (Object* c : o->children()) walk(c);
    };
    walk(root);
    from.removeRoot(root);
    persistent_->addRoot(root);
    for (Object* o : subtree) {
        // Ownership passes object by object, and scene_ has to follow, because destroyNow and
        // CreateObject find the owning scene through it.
        persistent_->owned_.push_back(from.take(o));
        o->scene_ = persistent_.get();
    }
}

// ---- scenes ----

void Engine::registerScene(const std::string& name, SceneBuilder builder) { catalogue_[name] = std::move(builder); }

void Engine::LoadScene(const std::string& name) {
    if (!hasScene(name)) {
        warn("no scene named \"" + name + "\"");
        return;
    }
    // Just noted; endFrame makes the switch. Of several calls in a frame the last one counts.
    pendingLoad_ = name;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    if (!hasScene(name)) {
        warn("no scene named \"" + name + "\"");
        // Already done, so code waiting on the operation does not wait for a scene that cannot
        // come.
        op->isDone = true;
        return op;
    }
    asyncLoads_.emplace_back(op, frame_ + 1);
    return op;
}

void Engine::startWith(const std::string& name) {
    if (!hasScene(name)) {
        warn("no scene named \"" + name + "\"");
        return;
    }
    // Switches on the spot, destroying the active scene's objects, so it is meant for calls from
    // outside a frame.
    switchScene(name);
}

void Engine::switchScene(const std::string& name) {
    auto roots = active_->roots();
    for (Object* r : roots) destroyNow(r);
    toDestroy_.clear();
    asyncLoads_.clear();  // loads started by the old scene end with it
    flushDestroyed();
    // The press may point into the old scene; it is forgotten without a click, drop or end of
    // drag.
    pointer_ = PointerState{};
    lastTouch_ = time_;
    active_ = std::make_unique<Scene>(*this, name);
    Scene& s = *active_;
    // Held while the builder runs, so the first Awake finds the scene complete.
    ++s.building_;
    // The name must be registered, which the callers check beforehand; an unknown one would yield
    // an empty function here.
    catalogue_[name](s);
    --s.building_;
    awakeAll(s, 0);
    // Listeners hear of the scene after its Awake calls but before its Start calls, which wait for
    // the next step.
    sceneLoaded_.emit(s, LoadSceneMode::Single);
}

// ---- cameras and drawing ----

void Engine::removeCamera(Camera* c) { cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), c), cameras_.end()); }

// The first enabled camera tagged "MainCamera", else the first enabled one, else null.
Camera* Engine::mainCamera() const {
    Camera* first = nullptr;
    for (Camera* c : cameras_) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->object().tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

void Engine::collectDraw(DrawList& out) {
    out.clear();
    int index = 0;
    std::function<void(Object*)> walk = [&](Object* o) {
        if (!o->activeSelf() || o->destroyed()) return;
        // Numbered parent before children, so a parent with two children gives 0, 1 and 2. Objects
        // switched off get no number and hide their subtree.
        int mine = index++;
        for (auto& c : o->components())
            if (c->enabled()) c->collectDraw(out, mine);
        for (Object* ch : o->children()) walk(ch);
    };
    for (Object* r : active_->roots()) walk(r);
    for (Object* r : persistent_->roots()) walk(r);
    if (Camera* cam = mainCamera()) {
        out.background = cam->backgroundColor;
        out.cameraCenter = cam->transform().position().xy();
        out.halfHeight = cam->orthographicSize;
        out.halfWidth = cam->halfWidth();
    }
    out.sort();
    // Added after the sort, so the dialogs stay on top of the game's picture.
    dialogs_->collectDraw(out, time_, *assets_);
}

// ---- pointer events ----

namespace {

// The drawing key of an object for picking: the topmost of its own renderers, else of its
// children's.
int drawOrderOf(const Object* o) {
    std::optional<int> own;
    for (const auto& c : o->components())
        if (auto* r = dynamic_cast<const Renderer*>(c.get()))
            if (auto d = r->drawOrder(); d && (!own || *d > *own)) own = d;
    // The object's own renderers decide when they have an order: with 3 and 7 the answer is 7,
    // even if a child has 9. With no order in the subtree it falls to the very low value below.
    if (own) return *own;
    int best = -1000000;
    for (Object* c : o->children()) best = std::max(best, drawOrderOf(c));
    return best;
}

bool isWithin(const Object* o, const Object* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

Object* handlerFor(Object* hit, unsigned event) {
    // Climbs from the object hit to the nearest ancestor with a live handler, so a press on a
    // button's label reaches the button.
    for (Object* o = hit; o; o = o->parent())
        for (auto& c : o->components())
            if ((c->pointerEvents() & event) && c->isActiveAndEnabled()) return o;
    return nullptr;
}

template <class F>
void sendTo(Object* o, unsigned event, F&& call) {
    if (!o) return;
    // Collected before the calls, as a handler may add components to the object.
    std::vector<Component*> list;
    for (auto& c : o->components())
        if ((c->pointerEvents() & event) && c->isActiveAndEnabled()) list.push_back(c.get());
    for (Component* c : list) call(*c);
}

}  // namespace

Object* Engine::pickObject(Vec2 screenPoint, const Object* skip, unsigned layerMask) {
    Camera* cam = mainCamera();
    if (!cam) return nullptr;
    return pickWorld(cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}).xy(), skip, layerMask);
}

Object* Engine::pickWorld(Vec2 world, const Object* skip, unsigned layerMask) {
    auto hits = physics_->OverlapPointAll(world, layerMask);
    if (hits.empty()) return nullptr;
    std::unordered_map<const Object*, int> order;
    int index = 0;
    for (Scene* s : {active_.get(), persistent_.get()})
        for (Object* o : s->allObjects()) order[o] = index++;
    Object* best = nullptr;
    int bestDraw = 0, bestIndex = 0;
    for (Collider2D* c : hits) {
        Object* o = &c->object();
        // The dragged object lies under the finger itself; leaving out its subtree finds what is
        // beneath.
        if (skip && isWithin(o, skip)) continue;
        int d = drawOrderOf(o), i = order[o];
        // The higher drawing order wins, and on a tie the later in scene order: of two objects at
        // order 5 with indices 3 and 8, the second is picked.
        if (!best || d > bestDraw || (d == bestDraw && i > bestIndex)) {
            best = o;
            bestDraw = d;
            bestIndex = i;
        }
    }
    return best;
}

void Engine::releasePointer(Vec2 at, bool mayClick) {
    PointerState& p = pointer_;
    if (!p.down) return;
    PointerState was = std::exchange(p, PointerState{});  // ended before any handler runs
    // Checked by id, since the object may have been destroyed after the press.
    Object* press = was.press && alive(was.press, was.pressId) ? was.press : nullptr;
    Object* drag = was.drag && alive(was.drag, was.dragId) ? was.drag : nullptr;
    PointerEvent pe;
    pe.position = at;
    pe.pressPosition = was.pressPos;
    pe.camera = mainCamera();
    pe.pointerPress = press;
    pe.pointerDrag = drag;
    if (was.dragging && drag) {
        Object* target = handlerFor(pickObject(at, drag), kDrop);
        sendTo(target, kDrop, [&](Component& c) { c.OnDrop(pe); });
        // Checked again because OnDrop may have destroyed the dragged object. The drop comes
        // before the end of the drag.
        if (alive(drag, was.dragId)) sendTo(drag, kEndDrag, [&](Component& c) { c.OnEndDrag(pe); });
    } else if (mayClick && was.eligibleForClick && press) {
        if (releasedOn(press, was.pressWorld, at))
            sendTo(press, kPointerClick, [&](Component& c) { c.OnPointerClick(pe); });
    }
}

// A release clicks what was pressed when it lands on the object's hit area as it stood when
// the press began, or within a finger's slop of it: a pressed button squashes (and may move)
// under the finger, and that must not turn a tap on its edge into nothing.
bool Engine::releasedOn(Object* press, const Affine& pressWorld, Vec2 at) {
    Camera* cam = mainCamera();
    if (!cam) return false;
    const Affine now = press->transform().worldMatrix();
    const Affine then = pressWorld.inverse();
    // A zero linear part would send every point to one spot, so the release point is then tested
    // where it is.
    const bool flat = then.a == 0 && then.b == 0 && then.c == 0 && then.d == 0;
    // The release point carried from the object's frame at the press to its frame now.
    const Affine back = flat ? Affine{} : now * then;
    const Vec2 world = cam->ScreenToWorldPoint({at.x, at.y, 0}).xy();
    // The threshold in world units: with an orthographicSize of 5 and a screen 1000 pixels high a
    // pixel is 0.01, so the slop is 0.1.
    const float slop = kDragThresholdPx * 2 * cam->orthographicSize / float(std::max(1, screen_.height));
    const Vec2 around[] = {{0, 0},        {1, 0},          {-1, 0},          {0, 1},          {0, -1},
                           {0.71f, 0.71f}, {-0.71f, 0.71f}, {0.71f, -0.71f}, {-0.71f, -0.71f}};
    // One hit among the centre and eight points around it is enough. For a button of half-width 1
    // at the origin, squashed to 0.9, a release at 0.98 is carried to 0.882 and still lands on it.
    for (Vec2 d : around)
        if (handlerFor(pickWorld(back.apply(world + d * slop)), kPointerClick) == press) return true;
    return false;
}

void Engine::dispatchPointer() {
    auto events = input_.takeEvents();
    if (dialogs_->modal()) {
        // The dialog takes the pointer; a press the game had ends without a click.
        releasePointer(pointer_.lastPos, false);
        input_.hidePointer();
        for (auto& ev : events) {
            if (ev.kind == Input::Ev::Down) lastTouch_ = time_;
            dialogs_->pointer(ev, screen_);
        }
        return;
    }
    Camera* cam = mainCamera();
    for (auto& ev : events) {
        PointerState& p = pointer_;
        // A press while one is held: the lift of the old one was lost. It ends first, as a
        // release where the pointer was last seen (a drag gets its drop and its end).
        if (ev.kind == Input::Ev::Down && p.down) releasePointer(p.lastPos, false);
        // Looked up for each event, since the handlers of the one before may have destroyed these
        // objects.
        Object* press = p.press && alive(p.press, p.pressId) ? p.press : nullptr;
        Object* drag = p.drag && alive(p.drag, p.dragId) ? p.drag : nullptr;
        PointerEvent pe;
        pe.position = ev.pos;
        pe.pressPosition = p.pressPos;
        pe.camera = cam;
        pe.pointerPress = press;
        pe.pointerDrag = drag;
        switch (ev.kind) {
            case Input::Ev::Down: {
                // The three lookups from this hit are separate, so different ancestors may answer:
                // a button can take the click while the list around it takes the drag.
                Object* hit = pickObject(ev.pos);
                p = PointerState{};
                p.down = true;
                p.pressPos = ev.pos;
                p.lastPos = ev.pos;
                p.eligibleForClick = true;
                pe.pressPosition = ev.pos;
                if (Object* h = handlerFor(hit, kPointerDown)) {
                    pe.pointerPress = h;
                    sendTo(h, kPointerDown, [&](Component& c) { c.OnPointerDown(pe); });
                }
                if (Object* h = handlerFor(hit, kPointerClick)) {
                    p.press = h;
                    p.pressId = h->id();
                    p.pressWorld = h->transform().worldMatrix();
                }
                if (Object* h = handlerFor(hit, kAllDrag)) { p.drag = h; p.dragId = h->id(); }
                break;
            }
            case Input::Ev::Move: {
                // Remembered for releases that bring no position of their own: a cancel, a pause,
                // or a dialog taking over.
                if (p.down) p.lastPos = ev.pos;
                if (!p.down || !drag) break;
                if (!p.dragging) {
                    // Measured from the press point: a move of (6, 7) is about 9.2 pixels and
                    // stays a tap, while (6, 8) is 10 and begins a drag. From then on a click is
                    // ruled out, even if the finger returns.
                    if ((ev.pos - p.pressPos).length() < kDragThresholdPx) break;
                    p.dragging = true;
                    p.eligibleForClick = false;
                    sendTo(drag, kBeginDrag, [&](Component& c) { c.OnBeginDrag(pe); });
                }
                // The move that begins the drag also sends the first OnDrag, unless OnBeginDrag
                // destroyed the object.
                if (alive(drag, p.dragId)) sendTo(drag, kDrag, [&](Component& c) { c.OnDrag(pe); });
                break;
            }
            case Input::Ev::Up: releasePointer(ev.pos, true); break;
            case Input::Ev::Cancel: releasePointer(p.lastPos, false); break;
        }
    }
}

}  // namespace eng
