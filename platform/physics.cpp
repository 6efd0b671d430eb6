// Stand-in; replaced by the Box2D world.
#include "platform/physics.h"
#include <box2d/box2d.h>
namespace eng {
struct Physics2D::Impl {};
Physics2D::Physics2D(Engine& e) : engine_(e) {}
Physics2D::~Physics2D() = default;
void Physics2D::step(float) {}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2, unsigned) const { return {}; }
}  // namespace eng
