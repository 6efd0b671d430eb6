// The hare's painted parts, a grey hare standing and facing us. Each picture's pivot is its
// joint; the figure and its clips are in scenes/zayac.cpp.
#pragma once

#include "platform/render.h"

namespace art::zayac {

inline constexpr float kHeight = 3.6f;  // feet to ear tips, as painted

// Where the joints are, in the part they hang on (the root's origin is between the feet).
inline constexpr eng::Vec2 kHips{0, 0.42f};        // the body on the root
inline constexpr eng::Vec2 kFoot{0.3f, 0.12f};     // each foot on the root (x mirrored)
inline constexpr eng::Vec2 kShoulder{0.42f, 0.92f};  // each arm on the body (x mirrored)
inline constexpr eng::Vec2 kNeck{0, 1.22f};        // the head on the body
inline constexpr eng::Vec2 kEar{0.2f, 0.78f};      // each ear on the head (x mirrored)
inline constexpr eng::Vec2 kEyes{0, 0.42f};        // the eyes on the head

eng::SpritePtr body();
eng::SpritePtr head();
eng::SpritePtr ear(bool left);
eng::SpritePtr arm(bool left);
eng::SpritePtr foot(bool left);
eng::SpritePtr eyesOpen();
eng::SpritePtr eyesShut();  // happy closed eyes
eng::SpritePtr shadow();

}  // namespace art::zayac
