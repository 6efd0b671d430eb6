// A traceable digit: the strokes in the order they are traced, which of them is current,
// the number markers, the tracing hand's animation and the digit said aloud.
//
// The digit's object carries an animator with the triggers "Completed", "DisableTracingHand"
// and one per stroke that shows the tracing hand on it: the stroke object's name with
// "Path" replaced by the digit's title, then "on" (digit "A-x", stroke "Path2": "A2on").
// The title is the digit object's name up to the first "-".
#pragma once

#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/ref.h"
#include "tracing/path.h"

namespace Propisi {

class Shape : public eng::Component {
public:
    std::vector<eng::Ref<Path>> paths;  // in tracing order
    std::string clip;                   // the phrase that says the digit; empty: silent
    bool completed = false;             // set by the controller

    Shape();
    // After 0.2 s the tracing hand, and the first stroke's marker lit.
    void Start() override;

    // The first stroke not completed; -1 when all are (or there are none).
    int GetCurrentPathIndex() const;
    // True when every stroke before `path` is completed (a stroke not in the list counts as
    // current); false for none.
    bool IsCurrentPath(const Path* path) const;
    // Lights the marker of stroke `index` and its start area; dims every other (-1: all).
    void ShowPathNumbers(int index);
    void EnableTracingHand();
    void DisableTracingHand();
    // Says the digit on the scene's effects source, replacing what it plays.
    void Spell();
    std::string GetTitle() const;

    // The trigger that shows the tracing hand on a stroke named `pathName` of digit `title`.
    static std::string HandTrigger(const std::string& title, const std::string& pathName);

    static constexpr float kHandDelay = 0.2f;
};

}  // namespace Propisi
