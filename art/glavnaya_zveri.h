// The painted parts of the menu's animals and the pear tree. Each picture's origin is its
// joint (the point it turns about), so the parts hang together as cut-out figures; the
// figures and their clips are in cast/glavnaya_zveri.cpp. Sizes are world units of the
// figure as painted; a figure's root scale makes it any other size.
#pragma once

#include "platform/render.h"

namespace art::glavnaya {

// The bear, standing, facing us (about 2.3 high as painted).
namespace medved {
eng::SpritePtr body();
eng::SpritePtr head();          // the joint is the neck
eng::SpritePtr eyes(bool shut); // shut: happy arcs
eng::SpritePtr arm(bool right); // hangs from the shoulder
eng::SpritePtr leg();           // hangs from the hip
}  // namespace medved

// The owl on a wooden post (about 2.0 high as painted, the post 0.95 of it).
namespace sova {
eng::SpritePtr post();          // its foot is the origin
eng::SpritePtr body();
eng::SpritePtr head();          // the joint is the neck; big round eyes
eng::SpritePtr lids();          // shut eyes over the open ones
eng::SpritePtr wing(bool right);  // hangs from the shoulder
}  // namespace sova

// The hedgehog, facing right (about 0.9 high).
namespace ej {
eng::SpritePtr body();          // the spiky back and the belly; its joint is its middle
eng::SpritePtr head();          // the joint is the neck, the snout to the right
eng::SpritePtr feet();
}  // namespace ej

// The goat, sitting, facing right, a cabbage in its near hand (about 1.9 high).
namespace koza {
eng::SpritePtr body();
eng::SpritePtr head();          // the joint is the neck
eng::SpritePtr lid();           // a shut eye
eng::SpritePtr blank();         // nothing: the eye open
eng::SpritePtr arm(bool near);  // hangs from the shoulder; the near one holds the cabbage
eng::SpritePtr legs();          // the folded hind legs and hooves
eng::SpritePtr cabbage();
}  // namespace koza

// The sparrow, facing left (about 0.55 high).
namespace vorobey {
eng::SpritePtr body();
eng::SpritePtr head();          // the joint is the neck
eng::SpritePtr wing();          // hangs from the shoulder
eng::SpritePtr tail();          // from its root
}  // namespace vorobey

// The fox, sitting, facing left (about 1.4 high).
namespace lisa {
eng::SpritePtr body();
eng::SpritePtr head();          // the joint is the neck
eng::SpritePtr eyes(bool shut);
eng::SpritePtr tail();          // from its root
}  // namespace lisa

// The pear tree: its trunk's foot is the origin; a branch reaches left at `branch` (the
// sparrow's perch) with the pear's stalk hanging from it at `stalk`.
eng::SpritePtr pearTree();
inline constexpr eng::Vec2 kTreeBranch{-0.8f, 2.83f};
inline constexpr eng::Vec2 kTreeStalk{-1.1f, 2.72f};

eng::SpritePtr groundShadow(float width);

}  // namespace art::glavnaya
