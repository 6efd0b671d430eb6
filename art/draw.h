// Drawing helpers the painters share: colours, outlined shapes, soft shadows, number badges.
//
// Everything here paints on an eng::Canvas in the picture's own units (y up) or returns a
// cached sprite. Outlines are drawn outside a shape's edge, so an outlined circle of
// radius r reaches r + rim.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/math.h"
#include "platform/render.h"

namespace art {

using eng::kPi;

// ---- colours ----
eng::Color lighter(eng::Color c, float k);  // k of the way to white
eng::Color darker(eng::Color c, float k);   // k of the way to black
eng::Color withAlpha(eng::Color c, float a);
// The ink of our outlines: a deep blue-grey that reads as black beside bright colours.
inline constexpr eng::Color kInk{0.15f, 0.2f, 0.3f, 1};

// ---- cached pictures ----
// A painted sprite cached by `key`; the key must name everything the painter depends on.
// `soft`: a big smooth picture (eng::Sprite::soft).
eng::SpritePtr painted(const std::string& key, eng::Vec2 size, std::function<void(eng::Canvas&)> paint,
                       eng::Vec2 pivot = {0.5f, 0.5f}, bool soft = false);
// A cache key: the base and the values, e.g. key("plate", {w, h, code(fill)}).
std::string key(const char* base, std::initializer_list<double> values);
double code(eng::Color c);  // a colour as one number for a key

// ---- shapes ----
void outlinedCircle(eng::Canvas& c, eng::Vec2 centre, float radius, eng::Color fill, eng::Color outline, float rim);
void outlinedEllipse(eng::Canvas& c, eng::Vec2 centre, eng::Vec2 radii, eng::Color fill, eng::Color outline,
                     float rim, float degrees = 0);
void outlinedRect(eng::Canvas& c, eng::Rect r, eng::Color fill, eng::Color outline, float rim, float corner = 0);
void outlinedPolygon(eng::Canvas& c, const std::vector<eng::Vec2>& points, eng::Color fill, eng::Color outline,
                     float rim);
// A soft shadow: an ellipse that fades out towards its rim, `alpha` at the middle.
void softShadow(eng::Canvas& c, eng::Vec2 centre, eng::Vec2 radii, float alpha = 0.25f,
                eng::Color tint = {0.05f, 0.15f, 0.05f, 1});
// The points of shapes, counter-clockwise.
std::vector<eng::Vec2> starPoints(float outer, float inner);  // ten corners, the first on top
std::vector<eng::Vec2> roundRectPoints(eng::Vec2 centre, eng::Vec2 half, float radius);
std::vector<eng::Vec2> moved(std::vector<eng::Vec2> points, eng::Vec2 by);

// ---- sprites ----
// A soft ground shadow, `size` across and high, for a piece that carries its own.
eng::SpritePtr shadow(eng::Vec2 size);

// A number badge: a coloured disc in a white ring with a soft drop shadow, a big white digit
// on it (the digit is a text label: see badgeDigitSize). The ring and the disc are two
// pictures so the disc can be tinted with the number's colour by its renderer:
eng::SpritePtr badgeBack(float diameter);  // shadow and white ring (not tinted)
eng::SpritePtr badgeFace(float diameter);  // the disc, white with a soft shade: tint it
eng::SpritePtr badge(float diameter, eng::Color fill);  // both at once, for a fixed colour
float badgeDigitSize(float diameter);                    // the label's font size for its digits
float badgeDigitOutline(float diameter);                 // and the outline width
inline constexpr eng::Color kBadgeDigitOutline{0.08f, 0.08f, 0.18f, 0.7f};

}  // namespace art
