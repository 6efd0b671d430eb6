// Stretches a background across the view: its x scale becomes the world x of the screen's
// top-right corner times 0.125, so a picture 16 world units wide spans the view exactly when
// the camera stands at x = 0. The y and z scales stay. Applied when created and every frame.
#pragma once

#include "platform/camera.h"
#include "platform/object.h"
#include "platform/ref.h"

class PercentageFon : public eng::Component {
public:
    eng::Ref<eng::Camera> cam;  // the main camera, taken when the object is created

    void Awake() override;
    void LateUpdate() override { PercentageScaling(); }
    void PercentageScaling();
};
