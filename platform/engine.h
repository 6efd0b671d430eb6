// The engine: the frame loop, the scenes, and the services every component reaches.
//
// One frame (step):
//   1. fixed physics steps of 0.02 s as the clock allows: FixedUpdate, then the world step
//   2. pointer and key input: pointer events to components
//   3. Start (once) and Update of every active component
//   4. routines, delayed calls, tweens, LateUpdate, audio for the frame's time
//   5. objects destroyed this frame are removed; a pending scene load switches
//
// The clock is virtual: whoever drives the engine passes each frame's length, so a test
// runs minutes of game time in milliseconds.
//
// Paused (setPaused), a frame runs only the components made to run then (runWhilePaused:
// what is shown over a paused game): the game's time stands, nothing else starts or updates,
// no routine, delayed call, tween, physics step or sound moves on, and the pointer and the
// keys reach no one (a press held when the pause begins ends without a click). clock() goes
// on in every frame: a driver's timetable (scripted taps, screenshots, the end) follows it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/input.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/signal.h"

namespace eng {

class TweenEngine;
class AudioSystem;
class SettingsStore;
class Localization;
class Physics2D;
class Assets;
class DrawList;
class DeviceDialogs;
class HandOverQueue;

// The state of an asynchronous scene load.
struct AsyncOperation {
    std::string sceneName;
    bool isDone = false;
    float progress = 0;
};

struct Screen {
    int width = 1280;
    int height = 720;
    Rect safeArea{0, 0, 1280, 720};
    float dpi = 96;
};

using SceneBuilder = std::function<void(Scene&)>;

struct EngineOptions {
    std::string settingsDir;  // empty: the user's data folder
    std::string assetsDir;    // empty: no files, pictures and clips draw and sound nothing
    std::string language;     // empty: the stored language (or the system's on first launch)
    bool storeLanguage = true;
    std::uint64_t seed = 0;   // 0: an unpredictable seed
#ifdef NDEBUG
    bool abortOnRoutineError = false;  // a routine that throws is logged and ends
#else
    bool abortOnRoutineError = true;   // a routine that throws is logged and stops the program
#endif
    bool settingsInMemory = false;  // read the file, never write it: changes last for the run
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine components reach through engine(); the most recently made one.
    static Engine& current();
    static bool hasCurrent();

    // Clock.
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kFrameTime = 1.f / 60.f;
    double time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    // Every frame's length added up, paused or not.
    double clock() const { return clock_; }
    void setPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }
    float fixedDeltaTime() const { return kFixedDeltaTime; }
    long long frameCount() const { return frame_; }
    bool inFixedStep() const { return inFixedStep_; }

    void step(float dt = kFrameTime);
    // Runs frames of `dt` until `seconds` more of virtual time have passed.
    void advance(double seconds, float dt = kFrameTime);
    // Runs frames until the clock reaches `t` (with a pause on the way, as many frames as it
    // would take unpaused).
    void advanceTo(double t, float dt = kFrameTime);
    // Seconds until timed work falls due (a routine's wait, a delayed call or destroy, a
    // tween's delay); 0 when the next frame has work (a frame wait, a playing tween, a load,
    // a component to start). What Update does is not known here: a window that idles for
    // this long should still look again now and then.
    double idleFor() const;

    // Rest: kRestAfter seconds after the last touch (a press, a held finger, a key), or after
    // a scene opened, idle motion comes to rest so that a still screen draws nothing: looping
    // animator states, looping particle emitters and tweens that loop forever each stop at
    // the end of their pass and hold that pose. The frame of the next touch wakes them.
    static constexpr double kRestAfter = 15;
    bool resting() const { return timeReached(time_ - lastTouch_, kRestAfter); }
    double lastTouch() const { return lastTouch_; }

    // Scenes.
    void registerScene(const std::string& name, SceneBuilder builder);
    bool hasScene(const std::string& name) const { return catalogue_.count(name) != 0; }
    // Switches at the end of the current frame. An unknown name is ignored with a warning.
    void LoadScene(const std::string& name);
    // Switches when the load completes, one frame later; the old scene runs until then.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    Scene& activeScene() { return *active_; }
    const std::string& activeSceneName() const { return active_->name(); }
    // Emitted after each new scene's objects are awake.
    Signal<Scene&, LoadSceneMode>& sceneLoaded() { return sceneLoaded_; }
    void DontDestroyOnLoad(Object& root);
    Scene& persistentScene() { return *persistent_; }
    // Builds the starting scene right away (used once, before the first frame).
    void startWith(const std::string& name);

    // Objects.
    Object* CreateObject(std::string name, Transform* parent = nullptr);
    Object* Instantiate(const Prefab& prefab, Vec3 position, Vec3 euler = {}, Transform* parent = nullptr);
    void Destroy(Object* object, float delay = 0);
    Object* findObject(std::uint64_t id) const;  // null once the object is gone
    bool alive(const Object* object, std::uint64_t id) const;
    Object* Find(const std::string& name) const;  // active scene, then the persistent one

    // Services.
    Input& input() { return input_; }
    Screen& screen() { return screen_; }
    void setScreenSize(int width, int height);
    Random& random() { return random_; }
    TweenEngine& tweens() { return *tweens_; }
    AudioSystem& audio() { return *audio_; }
    SettingsStore& settings() { return *settings_; }
    Localization& localization() { return *localization_; }
    Physics2D& physics() { return *physics_; }
    Assets& assets() { return *assets_; }
    // The device's toasts and dialogs (platform/dialogs.h); the stand-in unless a backend
    // gives its own.
    DeviceDialogs& dialogs() { return *dialogs_; }
    void setDialogs(std::unique_ptr<DeviceDialogs> dialogs);
    // `fn` wrapped so that a call of it from any thread runs it on this engine's main thread
    // at the start of the next frame (or never, once the engine is gone).
    std::function<void()> handOver(std::function<void()> fn);
    Camera* mainCamera() const;
    void addCamera(Camera* c) { cameras_.push_back(c); }
    void removeCamera(Camera* c);
    const EngineOptions& options() const { return options_; }

    void Quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    void OpenURL(const std::string& url) { openedUrls_.push_back(url); }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    // Everything visible this frame, in drawing order.
    void collectDraw(DrawList& out);
    // The pointer target under a screen point: the topmost collider's object, skipping `skip`
    // and its children. Filtered by layer mask.
    Object* pickObject(Vec2 screenPoint, const Object* skip = nullptr, unsigned layerMask = ~0u);

    // Diagnostics go to stderr only when verbose.
    bool verbose = false;
    void warn(const std::string& message);

    // For components.
    std::uint64_t startRoutine(Component& owner, Routine r);
    void stopRoutine(std::uint64_t id);
    void stopRoutines(const Component& owner);
    void invoke(Component& owner, const std::string& name, float delay);
    void cancelInvoke(const Component& owner, const std::string* name);
    bool isInvoking(const Component& owner, const std::string& name) const;
    void awake(Component& c);
    void objectActivated(Object& o);
    void markUnstarted() { unstarted_ = true; }
    void objectDeactivated(Object& o);
    // Ids are unique in the process, across engines, and never given twice.
    static std::uint64_t nextObjectId();
    void registerObject(Object& o);
    void unregisterObject(Object& o);

private:
    struct RoutineEntry {
        std::uint64_t id;
        Component* owner;
        std::vector<Routine::Handle> stack;  // innermost last
        bool dead = false;
    };
    struct InvokeEntry {
        Component* owner;
        std::string name;
        double due;
        bool dead = false;
    };
    struct TimedDestroy {
        std::uint64_t id;
        double due;
    };

    void runRoutine(RoutineEntry& e);
    void routineFailed(RoutineEntry& e, std::exception_ptr error);
    bool ready(const WaitState& w) const;
    void destroyNow(Object* o);
    void awakeAll(Scene& s, size_t from);
    void flushDestroyed();
    void switchScene(const std::string& name);
    void dispatchPointer();
    // Ends the press as a release at `at`: the drop and the end of a drag, or the click
    // when `mayClick` and the press is still over what it pressed.
    void releasePointer(Vec2 at, bool mayClick);
    Object* pickWorld(Vec2 world, const Object* skip = nullptr, unsigned layerMask = ~0u);
    bool releasedOn(Object* press, const Affine& pressWorld, Vec2 at);
    void forEachComponent(const std::function<void(Component&)>& fn);
    void stepPaused(float dt);
    // A frame's end, paused or not: what was destroyed goes, a scene load completes.
    void endFrame();

    EngineOptions options_;
    double time_ = 0;
    double clock_ = 0;
    bool paused_ = false;
    float deltaTime_ = 0;
    long long frame_ = 0;
    double fixedAccumulator_ = 0;
    bool inFixedStep_ = false;
    bool unstarted_ = false;  // a component may be waiting for its Start
    double lastTouch_ = 0;

    std::map<std::string, SceneBuilder> catalogue_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingLoad_;
    std::vector<std::pair<std::shared_ptr<AsyncOperation>, long long>> asyncLoads_;  // with its ready frame
    Signal<Scene&, LoadSceneMode> sceneLoaded_;

    std::unordered_map<std::uint64_t, Object*> objects_;
    std::vector<std::pair<Object*, std::uint64_t>> toDestroy_;
    std::vector<TimedDestroy> timedDestroys_;

    std::deque<std::unique_ptr<RoutineEntry>> routines_;
    std::uint64_t lastRoutineId_ = 0;
    std::vector<InvokeEntry> invokes_;

    Input input_;
    Screen screen_;
    Random random_;
    std::unique_ptr<TweenEngine> tweens_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<Localization> localization_;
    std::unique_ptr<Physics2D> physics_;
    std::unique_ptr<Assets> assets_;
    std::shared_ptr<HandOverQueue> handOver_;
    std::unique_ptr<DeviceDialogs> dialogs_;

    std::vector<Camera*> cameras_;
    bool quit_ = false;
    std::vector<std::string> openedUrls_;

    // Pointer state of the event system.
    struct PointerState {
        bool down = false;
        Vec2 pressPos;
        Vec2 lastPos;  // where the pointer was last seen during this press
        Object* press = nullptr;
        std::uint64_t pressId = 0;
        Affine pressWorld;  // the pressed object's world frame when the press began
        Object* drag = nullptr;
        std::uint64_t dragId = 0;
        bool dragging = false;
        bool eligibleForClick = false;
    } pointer_;
};

inline Engine& engine() { return Engine::current(); }

// Short forms that read like the scene code they serve.
inline double Now() { return Engine::current().time(); }
inline void Destroy(Object* o, float delay = 0) { Engine::current().Destroy(o, delay); }

}  // namespace eng
