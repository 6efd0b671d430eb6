// Places an object at a fraction of the screen and scales it by the screen size or by the
// camera's aspect ratio.
//
//   placing (doTranslate): the world point of the screen point (xposfrac * width,
//     yposfrac * height) through `cam`, written as it is to the local or the world position;
//   PERCENTAGE (doScale): c = the world point of the screen's top-right corner,
//     scale = (c.x * xscalefrac, c.y * yscalefrac, z kept);
//   ASPECT_RATIO (doScale): s = aspect * aspectfrac, scale = (s, s, s).
// Every computed scale is limited to [minMaxScale.x, minMaxScale.y] unless minMaxScale is
// the zero vector. Nothing happens while isEnabled is false.
#pragma once

#include <cstdint>

#include "platform/camera.h"
#include "platform/object.h"
#include "platform/ref.h"

class Responsive : public eng::Component {
public:
    enum class ScaleType : std::int32_t { PERCENTAGE = 0, ASPECT_RATIO = 1 };
    // When to apply: when created, when first updated, or every frame.
    enum class ResponsiveMode : std::int32_t { CREATE = 0, START = 1, UPDATE = 2 };

    ScaleType scaleType = ScaleType::PERCENTAGE;
    ResponsiveMode responsiveMode = ResponsiveMode::CREATE;
    float xposfrac = 0.5f;    // 0 left, 1 right
    float yposfrac = 0.5f;    // 0 bottom, 1 top
    float xscalefrac = 0.1f;  // x scale per world unit of the top-right corner
    float yscalefrac = 0.1f;
    float aspectfrac = 1;     // scale per unit of aspect ratio
    bool doScale = true;
    bool doTranslate = true;
    bool isEnabled = true;
    bool localPosition = true;
    eng::Ref<eng::Camera> cam;    // empty: the main camera, taken when the object is created
    eng::Vec2 minMaxScale{0.8f, 1.2f};  // (min, max); the zero vector: no limits

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void SetPositionAndScale();
    void PercentagePositioning();
    void PercentageScaling();
    void AspectRatioScaling();

    // A value limited as every computed scale is: below the minimum it becomes the minimum,
    // otherwise above the maximum it becomes the maximum.
    static float Clamp(float v, eng::Vec2 minMax);
};
