// Stand-in; replaced by the tween engine.
#include "platform/tween.h"
namespace eng {
struct TweenData {};
TweenEngine::~TweenEngine() = default;
void TweenEngine::update(float) {}
void TweenEngine::killTarget(const Object*) {}
}  // namespace eng
