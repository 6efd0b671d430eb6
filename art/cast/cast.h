// The cast: our own animals, each painted whole by the pieces of art/cast/style.h, so all of
// them are of one hand. art::picture finds them by the names the games ask for ("bear",
// "cow_body"...), before the emoji set.
#pragma once

#include <vector>

#include "platform/canvas.h"

namespace art::cast {

struct Figure {
    const char* name;
    float aspect;  // width over height
    // Paints the figure about `o` (the picture's middle), `size` across and high.
    void (*paint)(eng::Canvas& c, eng::Vec2 o, eng::Vec2 size);
};

// Every figure of the cast, in the order of the contact sheet.
const std::vector<Figure>& figures();

}  // namespace art::cast
