/*
 * Plays scripted touches and Back keys into the engine's input. The constructor orders the items
 * by time; each feed() first moves or releases the touches listed in pressed_, then presses those
 * newly due. In that order a touch stays down from one feed() to the next, even a tap.
 */
#include "platform/engine.h"
#include "platform/sdl/app_runner.h"

namespace eng::sdl {

InputScript::InputScript(std::vector<ScriptedInput> inputs) {
    // feed() stops at the first item not yet due, so it needs this order; a stable sort keeps
    // items of equal time as they were written.
    std::stable_sort(inputs.begin(), inputs.end(), [](const ScriptedInput& a, const ScriptedInput& b) { return a.t < b.t; });
    for (auto& in : inputs) items_.push_back({in});
}

bool InputScript::finished() const { return next_ == items_.size() && pressed_.empty(); }

void InputScript::feed(Engine& e) {
    const double now = e.clock();
    // Items held since an earlier frame move on or let go.
    std::size_t kept = 0;
    // The list is compacted in place: kept never passes k, so no index is overwritten before it is
    // read.
    for (std::size_t k = 0; k < pressed_.size(); ++k) {
        Item& it = items_[pressed_[k]];
        const ScriptedInput& in = it.in;
        if (in.kind == ScriptedInput::Tap) {
            e.input().pointerUp(worldToScreen(e, in.from));
            it.state = Item::Done;
            continue;
        }
        if (in.kind == ScriptedInput::Path) {
            // How far along the points the finger has come by now.
            double left = (now - in.t) * kPathSpeed;
            Vec2 at = in.points.empty() ? in.from : in.points.back();
            bool arrived = true;
            // Each whole segment passed is taken off the distance. For points (0,0), (3,0), (3,4)
            // after one second, 5 units less 3 leaves 2 of the second segment's 4: the finger is
            // at (3,2). Running out of segments leaves it at the last point.
            for (std::size_t i = 1; i < in.points.size(); ++i) {
                Vec2 a = in.points[i - 1], b = in.points[i];
                double len = (b - a).length();
                if (left < len) {
                    at = a + (b - a) * float(len > 0 ? left / len : 1);
                    arrived = false;
                    break;
                }
                left -= len;
            }
            e.input().pointerMove(worldToScreen(e, at));
            if (arrived) {
                e.input().pointerUp(worldToScreen(e, at));
                it.state = Item::Done;
                continue;
            }
            pressed_[kept++] = pressed_[k];
            continue;
        }
        double p = (now - in.t) / kDragSeconds;
        if (timeReached(now, in.t + kDragSeconds)) {
            e.input().pointerMove(worldToScreen(e, in.to));
            e.input().pointerUp(worldToScreen(e, in.to));
            it.state = Item::Done;
            continue;
        }
        e.input().pointerMove(worldToScreen(e, in.from + (in.to - in.from) * float(p)));
        pressed_[kept++] = pressed_[k];
    }
    pressed_.resize(kept);
    // Then the items that have come due.
    for (; next_ < items_.size() && timeReached(now, items_[next_].in.t); ++next_) {
        Item& it = items_[next_];
        if (it.in.kind == ScriptedInput::Back) {
            e.input().keyDown(Key::Back);
            it.state = Item::Done;
        } else {
            bool path = it.in.kind == ScriptedInput::Path && !it.in.points.empty();
            e.input().pointerDown(worldToScreen(e, path ? it.in.points.front() : it.in.from));
            it.state = Item::Pressed;
            pressed_.push_back(next_);
        }
    }
}

}  // namespace eng::sdl
