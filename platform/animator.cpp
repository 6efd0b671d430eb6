/*
 * Runs a state machine of timed animations: it picks the state, moves its clock, sends the events
 * passed on the way and poses the object. Update takes at most one triggered transition, then
 * gives the scaled frame time to advance, which may cross several passes or states before
 * applyPose shows where it stopped. Only enter changes current_, and it raises entries_ each time,
 * so code that sends messages can compare the count to see that a handler switched state. States
 * are held by index and are replaced but not removed, so an index stays good.
 */
#include "platform/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace eng {

namespace {
constexpr int kMaxPassesPerStep = 1000;  // a very short looping state must not stall a frame
}

int Animator::find(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return int(i);
    return -1;
}

void Animator::addState(AnimState state) {
    int i = find(state.name);
    // Replacing in place keeps the index, so current_ still points at the same slot, and time_
    // runs on if that state is playing.
    if (i >= 0) {
        states_[size_t(i)] = std::move(state);
        return;
    }
    states_.push_back(std::move(state));
    // The first state is entered at once, but its pose waits for the next Update, Play or Restart.
    if (current_ < 0) enter(0);
}

void Animator::addState(const std::string& name, const AnimClip& clip, const std::string& next) {
    addState(name, std::make_shared<const AnimClip>(clip), next);
}

void Animator::addState(const std::string& name, std::shared_ptr<const AnimClip> clip, const std::string& next) {
    if (!clip) {
        engine().warn("animator: state \"" + name + "\" has no clip");
        return;
    }
    AnimState s{name, clip->length, clip->loops(), nullptr, clip->events, next, clip, clip->restAt};
    addState(std::move(s));
}

void Animator::addTransition(const std::string& trigger, const std::string& toState, const std::string& fromState) {
    transitions_.push_back({trigger, toState, fromState});
}

void Animator::SetTrigger(const std::string& name) {
    // A trigger is a flag, not a counter: setting it twice before an Update causes one transition.
    // The warning comes only the first time a name is set, so transitions and their states should
    // be added before that.
    if (!isTriggerSet(name)) triggers_.push_back(name);
    if (std::find(everSet_.begin(), everSet_.end(), name) == everSet_.end()) {
        everSet_.push_back(name);
        if (!takes(name)) engine().warn("animator of \"" + object().name + "\": no state takes the trigger \"" + name + "\"");
    }
}

bool Animator::takes(const std::string& trigger) const {
    for (const Transition& t : transitions_)
        if (t.trigger == trigger && find(t.to) >= 0 && (t.from.empty() || find(t.from) >= 0)) return true;
    return false;
}

void Animator::ResetTrigger(const std::string& name) {
    triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), name), triggers_.end());
}

bool Animator::isTriggerSet(const std::string& name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

void Animator::Play(const std::string& stateName) {
    int i = find(stateName);
    if (i < 0) {
        engine().warn("animator: no state named \"" + stateName + "\"");
        return;
    }
    enter(i);
    applyPose();
}

void Animator::Restart() {
    triggers_.clear();
    if (states_.empty()) return;
    enter(0);
    applyPose();
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return current_ >= 0 ? states_[size_t(current_)].name : none;
}

float Animator::normalizedTime() const {
    if (current_ < 0) return 0;
    float length = states_[size_t(current_)].length;
    // With length 0.5, two passes done and time_ at 0.25, this gives 2.5. A state of no length
    // gives the pass count alone, avoiding a division by zero.
    return length > 0 ? float(passes_) + time_ / length : float(passes_);
}

void Animator::enter(int index) {
    // What earlier clips drove and this state's clip does not goes back to how it was.
    clipPose_.restoreOthers(object(), states_[size_t(index)].clip.get());
    current_ = index;
    time_ = 0;
    passes_ = 0;
    fresh_ = true;
    // Counts re-entry of the same state too, which comparing current_ would miss.
    ++entries_;
}

void Animator::applyPose() {
    if (current_ < 0) return;
    const AnimState& s = states_[size_t(current_)];
    auto clip = s.clip;  // held: the pose may change the states
    auto pose = s.pose;
    if (clip) clipPose_.apply(object(), *clip, time_);
    if (pose) pose(object(), time_);
}

bool Animator::takeTransition() {
    if (current_ < 0) return false;
    // Transitions are tried in the order they were added, and the first match wins. One whose
    // target does not exist is passed over without using up its trigger.
    for (const Transition& t : transitions_) {
        if (!t.from.empty() && t.from != states_[size_t(current_)].name) continue;
        if (!isTriggerSet(t.trigger)) continue;
        int to = find(t.to);
        if (to < 0) continue;
        std::string trigger = t.trigger;
        ResetTrigger(trigger);
        enter(to);
        return true;
    }
    return false;
}

void Animator::Update() {
    unsigned entry = entries_;
    takeTransition();
    const bool rest = engine().resting() && current_ >= 0 && states_[size_t(current_)].loop;
    // The hold ends when resting ends, or when the transition just taken entered a state.
    if (!rest || entries_ != entry) held_ = false;
    if (held_) return;
    float s = std::isfinite(speed) ? std::max(0.f, speed) : 0.f;
    const float dt = engine().deltaTime() * s;
    if (rest) {
        // A rest time this step reaches: go up to it and hold there.
        const AnimState& st = states_[size_t(current_)];
        // The nearest rest time still ahead is chosen. With length 2, rest times 0.5 and 1.5,
        // time_ 0.4 and a step of 0.2, the state advances by 0.1 and holds there.
        float at = st.length;
        for (float r : st.restAt)
            if (r > time_ && r < at) at = r;
        if (at < st.length && time_ + dt >= at) {
            advance(at - time_);
            held_ = entries_ == entry && current_ >= 0;
            return;
        }
    }
    int passes = passes_;
    advance(dt);
    if (rest && entries_ == entry && passes_ != passes) {
        // The pass ended while resting: hold its start, where the next pass would go on.
        time_ = 0;
        fresh_ = true;
        applyPose();
        held_ = true;
    }
}

void Animator::advance(float dt) {
    if (current_ < 0) return;
    // Written as a negated test so that NaN, which fails every comparison, also becomes 0.
    if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;
    unsigned entry = entries_;
    float remaining = dt;
    for (int guard = 0; guard < kMaxPassesPerStep; ++guard) {
        // Read before any event is sent: a handler may add states.
        const AnimState& s = states_[size_t(current_)];
        float length = std::isfinite(s.length) ? std::max(0.f, s.length) : 0.f;
        // A looping state of no length is not looped, as it would use up every turn of the guard
        // without consuming time.
        bool loop = s.loop && length > 0;
        std::string next = s.loop ? std::string() : s.next;
        float end = time_ + remaining;
        bool reachesEnd = end >= length;
        float stop = reachesEnd ? length : end;

        std::vector<std::pair<float, std::string>> due;
        // A fresh pass includes its starting time, so an event at 0 is sent; later steps exclude
        // their start, so an event on the boundary is not sent twice. Example: length 1, time_
        // 0.9, dt 0.3 sends events after 0.9 up to 1, then wraps and sends those from 0 to 0.2.
        for (const auto& [at, message] : s.events)
            if ((fresh_ ? at >= time_ : at > time_) && at <= stop) due.emplace_back(at, message);
        // Stable, so events at equal times go out in the order the state lists them.
        std::stable_sort(due.begin(), due.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        fresh_ = false;
        time_ = stop;
        remaining = end - stop;
        for (const auto& ev : due) {
            object().SendMessage(ev.second);
            if (entries_ != entry || current_ < 0) return;  // a handler switched the state
        }

        if (!reachesEnd) break;
        if (loop) {
            time_ = 0;
            fresh_ = true;
            ++passes_;
            if (remaining <= 0) break;
            continue;
        }
        int n = next.empty() ? -1 : find(next);
        if (n < 0) break;  // stays on the last pose
        enter(n);
        // This switch was made here, not by a handler, so the count is taken afresh; time left
        // over is spent in the new state.
        entry = entries_;
        if (remaining <= 0) break;
    }
    applyPose();
}

}  // namespace eng
