// One stroke of a copybook digit: its ink (a filled image revealed as the finger moves
// along it), the start area where tracing must begin and the number marker that shows the
// stroke's place in the order.
//
//   stroke object: Path + the ink Image (fillImage)
//     "Start"      a collider tagged "Start": where the finger must land
//     marker       an Image (firstNumber), optional
//     body pieces  colliders tagged "Collider": the finger must stay over them
//
// The stroke keeps its own visual state; the controller turns the finger into a fill amount.
#pragma once

#include "platform/object.h"
#include "platform/ref.h"
#include "platform/render.h"

namespace Propisi {

enum class FillMethod {
    Radial = 0,  // a curve, filled by the finger's angle around the stroke's centre
    Linear = 1,  // a straight line, filled by the finger's distance from its start
    Point = 2,   // a dot, filled whole when touched
};

// Which side of a straight stroke's rectangle is its length.
enum class ShapeType {
    Horizontal = 0,  // its width
    Vertical = 1,    // its height
};

// Sets a filled image's amount, kept within 0 and 1 as the image keeps it.
void SetFill(eng::Image& image, float amount);

class Path : public eng::Component {
public:
    bool flip = false;                       // a straight stroke runs the other way
    bool completed = false;
    FillMethod fillMethod = FillMethod::Radial;
    ShapeType type = ShapeType::Vertical;
    float offset = 90;                       // degrees taken from the z rotation for a straight stroke
    float completeOffset = 0.85f;            // the fill at which the stroke counts as traced
    eng::Ref<eng::Transform> firstNumber;    // the number marker (carries an Image); optional
    bool quarterRestriction = true;          // a curve is traced forward a quarter turn at a time
    float radialAngleOffset = 0;             // degrees taken from the finger's angle on a curve
    eng::Ref<eng::Image> fillImage;          // the ink
    bool silent = false;                     // finishing it plays no success sound

    // Steps of the two ink routines.
    static constexpr float kFillStep = 0.02f;
    static constexpr float kAutoFillWait = 0.001f;
    static constexpr float kReleaseWait = 0.005f;

    // Finishes the ink smoothly (the stroke was completed).
    void AutoFill();
    // The stroke was abandoned: the marker shows again, `completed` clears, the ink drains.
    void Reset();
    // With a marker: true lights it and switches the start area on, false dims it to 0.3
    // and switches the start area off. Nothing without a marker.
    void SetNumbersStatus(bool status);
    void SetNumbersVisibility(bool visible);
    void EnableStartCollider();
    void DisableStartCollider();

    eng::Routine AutoFillRoutine();
    eng::Routine ReleaseRoutine();

private:
    void setStartCollider(bool on);
};

}  // namespace Propisi
