// A state machine of animations, switched by named triggers. A state plays a clip of keyframe
// tracks (platform/anim_clip.h), a pose made by code, or both (the code pose after the clip).
//
//   auto* a = o->AddComponent<Animator>();
//   a->addState("idle", kIdle);                       // a looping clip
//   a->addState("on", kReaction, "idle");              // a clip played once, then idle
//   a->addState({"jump", 0.5f, false, jumpPose, {{0.25f, "Land"}}, "idle"});  // a code pose
//   a->addTransition("on", "on");                      // from any state
//   a->addTransition("Jump", "jump", "idle");
//   a->SetTrigger("on");   // switches in the animator's next Update
//
// Each Update advances the state's time by deltaTime * speed, fires the events passed on the
// way (each once per loop pass, as object().SendMessage) and applies the pose. Entering a clip
// state puts back what earlier clips drove and this one does not (ClipPose).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim_clip.h"
#include "platform/object.h"

namespace eng {

struct AnimState {
    std::string name;
    float length = 1;  // seconds
    bool loop = true;
    // t: seconds into the state (into the current pass for a looping state).
    std::function<void(Object&, float t)> pose{};
    std::vector<std::pair<float, std::string>> events{};  // time, message name
    // When a non-looping state ends: go here (empty: stay on the last pose).
    std::string next{};
    std::shared_ptr<const AnimClip> clip{};  // applied before `pose`
    std::vector<float> restAt{};             // a looping state at rest also holds here (AnimClip)
};

class Animator : public Component {
public:
    float speed = 1;  // negative counts as 0

    // The first state added is the default state. A state with a name already used replaces it.
    void addState(AnimState state);
    // A state that plays `clip`: its length, looping and events are the clip's. A clip played
    // once goes on to `next` when it ends (empty: holds its last pose).
    void addState(const std::string& name, const AnimClip& clip, const std::string& next = "");
    void addState(const std::string& name, std::shared_ptr<const AnimClip> clip, const std::string& next = "");
    // From `fromState` (empty: any state) to `toState` when `trigger` is set.
    void addTransition(const std::string& trigger, const std::string& toState, const std::string& fromState = "");

    // Takes effect in the next Update: the first transition from the current state with this
    // trigger fires and consumes it. A trigger nothing matches stays set.
    void SetTrigger(const std::string& name);
    // Whether some transition answers the trigger: one from a state it has (or any) to a state
    // it has.
    bool takes(const std::string& trigger) const;
    // Every trigger name ever set on this animator, each once: what a check of the wiring
    // compares with takes().
    const std::vector<std::string>& triggersSet() const { return everSet_; }
    void ResetTrigger(const std::string& name);
    bool isTriggerSet(const std::string& name) const;
    // Enters a state now, at time 0, and applies its first pose. An unknown name is ignored.
    void Play(const std::string& stateName);
    // Back to the default state at time 0 with no trigger set, its first pose applied: what a
    // character whose animator is switched on for each reaction wants.
    void Restart();

    const std::string& currentState() const;
    float stateTime() const { return time_; }  // seconds into the current pass
    // Passes completed plus the fraction of the current one.
    float normalizedTime() const;
    bool hasState(const std::string& name) const { return find(name) >= 0; }
    const std::vector<AnimState>& states() const { return states_; }
    struct Transition {
        std::string trigger, to, from;
    };
    const std::vector<Transition>& transitions() const { return transitions_; }

    void Update() override;
    // Advances by `dt` seconds of state time (Update calls it with deltaTime * speed).
    void advance(float dt);

private:
    int find(const std::string& name) const;
    void enter(int index);
    void applyPose();
    bool takeTransition();

    std::vector<AnimState> states_;
    std::vector<Transition> transitions_;
    std::vector<std::string> triggers_;
    std::vector<std::string> everSet_;
    int current_ = -1;
    float time_ = 0;
    int passes_ = 0;
    bool fresh_ = true;   // the state's time 0 has not been played yet
    unsigned entries_ = 0;  // counts state entries, to notice a switch made by an event handler
    bool held_ = false;     // resting at the start of a looping state's pass, or at a rest time
    ClipPose clipPose_;
};

}  // namespace eng
