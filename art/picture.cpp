/*
 * Finds pictures by name and cuts big ones into tiles. A name is looked up in a table built on
 * first use from the entries below and the cast's figures; a name found there is painted in a box
 * of its own proportions, and one not found goes to the assets as an icon. Both picture and tiled
 * hand a key and a paint function to painted, so whatever changes the look has to be in the key.
 */
#include "art/picture.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "art/cast/cast.h"
#include "art/draw.h"
#include "art/kormit.h"
#include "art/landscape.h"
#include "art/painters.h"
#include "platform/assets.h"
#include "platform/engine.h"

using namespace eng;

namespace art {
namespace {

// A picture we paint: its width over its height, and how it paints about `o` at `size`.
struct Painted {
    float aspect;
    // A plain function pointer, so the table's lambdas can't capture anything; what they need
    // comes in through `o` and `size`.
    void (*paint)(Canvas& c, Vec2 o, Vec2 size);
};

// The table below and the cast's animals, which go by the names the games ask for ("bear").
std::map<std::string, Painted> withCast(std::map<std::string, Painted> t) {
    // Assignment replaces an entry of the same name, so a cast figure wins over one of the
    // table's.
    for (const cast::Figure& f : cast::figures()) t[f.name] = {f.aspect, f.paint};
    return t;
}

// The pictures we paint, by name. The names differ from the emoji set's, so neither hides
// the other; a scene's own pictures may come here too, one line each.
const std::map<std::string, Painted>& table() {
    static const std::map<std::string, Painted> t = withCast({
        {"home", {1, [](Canvas& c, Vec2 o, Vec2 s) { paintHome(c, o, s.x); }}},
        {"progress_star", {1, [](Canvas& c, Vec2 o, Vec2 s) { paintStar(c, o, s.x); }}},
        {"star_slot", {1, [](Canvas& c, Vec2 o, Vec2 s) { paintStarSlot(c, o, s.x); }}},
        {"speaker", {1, [](Canvas& c, Vec2 o, Vec2 s) { paintSpeaker(c, o, s.x); }}},
        {"globe", {1, [](Canvas& c, Vec2 o, Vec2 s) { paintGlobe(c, o, s.x); }}},
        {"off_cross", {1, [](Canvas& c, Vec2 o, Vec2 s) { paintCross(c, o, s.x); }}},
        {"arrow_up", {1, [](Canvas& c, Vec2 o, Vec2 s) { paintArrow(c, o, s.x, true); }}},
        {"arrow_down", {1, [](Canvas& c, Vec2 o, Vec2 s) { paintArrow(c, o, s.x, false); }}},
        {"puffy_cloud", {2, [](Canvas& c, Vec2 o, Vec2 s) { paintCloud(c, o, s); }}},
        {"round_tree", {1.95f / 2.2f, [](Canvas& c, Vec2 o, Vec2 s) {
             // paintTree is given the foot, not the middle, hence half the height down. The tree
             // counts as 2.2 high at scale 1: a box 2.2 high gives scale 1 and a foot 1.1 below
             // the middle.
             paintTree(c, {o.x, o.y - s.y / 2}, s.y / 2.2f, TreeKind::Round);
         }}},
        {"pine", {1.6f / 2.2f, [](Canvas& c, Vec2 o, Vec2 s) {
             paintTree(c, {o.x, o.y - s.y / 2}, s.y / 2.2f, TreeKind::Pine);
         }}},
        {"bush", {1.7f / 1.15f, [](Canvas& c, Vec2 o, Vec2 s) {
             // The bush counts as 1.15 high at scale 1, and its foot is raised 0.1 of that scale
             // above the box's bottom edge.
             float k = s.y / 1.15f;
             paintTree(c, {o.x, o.y - s.y / 2 + 0.1f * k}, k, TreeKind::Bush);
         }}},
        {"meadow_flower", {1, [](Canvas& c, Vec2 o, Vec2 s) { paintFlower(c, o, s.x / 0.48f, flowerColour(0)); }}},
        {"shining_sun", {1, [](Canvas& c, Vec2 o, Vec2 s) { paintSun(c, {o, s.x / 2 / 2.7f, true}); }}},
        {"moon", {1, [](Canvas& c, Vec2 o, Vec2 s) { paintMoon(c, {o, s.x / 2 / 2.4f}); }}},
        {"grass", {1.2f, [](Canvas& c, Vec2 o, Vec2 s) { kormit::paintGrass(c, o, s.y); }}},
        {"acorn", {1, [](Canvas& c, Vec2 o, Vec2 s) { kormit::paintAcorn(c, o, s.x); }}},
    });
    return t;
}

}  // namespace

Vec2 middle(const Canvas& c) { return {c.area().x + c.area().width / 2, c.area().y + c.area().height / 2}; }

bool isPainted(const std::string& name) { return table().count(name) > 0; }

std::vector<std::string> paintedNames() {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, p] : table()) names.push_back(name);
    return names;
}

SpritePtr picture(const std::string& name, float size, Vec2 pivot) {
    auto it = table().find(name);
    if (it == table().end()) return engine().assets().icon(name, size, pivot);
    const Painted p = it->second;
    // `size` goes to the larger side: the cloud, of aspect 2, at size 3 gets a box 3 by 1.5; a
    // picture taller than wide gets the full height and a narrower width.
    Vec2 box = p.aspect >= 1 ? Vec2{size, size / p.aspect} : Vec2{size * p.aspect, size};
    // The pivot is part of the key because it moves the origin within the picture.
    return painted(key(("picture:" + name).c_str(), {size, pivot.x, pivot.y}), box,
                   [p, box](Canvas& c) { p.paint(c, middle(c), box); }, pivot);
}

std::vector<SpritePtr> tiled(const std::string& name, Vec2 size, std::function<void(Canvas&)> paint, float tile, bool soft) {
    // Keeps the divisions below away from zero and negative tiles.
    tile = std::max(1.f, tile);
    // The small slack stops a rounding error from adding a column: 12 / 6 coming out a hair over 2
    // still gives 2. A width of 25 gives 5 columns of 5.
    const int cols = std::max(1, int(std::ceil(size.x / tile - 1e-3f)));
    const int rows = std::max(1, int(std::ceil(size.y / tile - 1e-3f)));
    const Vec2 piece{size.x / float(cols), size.y / float(rows)};
    std::vector<SpritePtr> tiles;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            // The tile's lower left corner, measured from the picture's middle. With three columns
            // of 6, x0 is -9, -3 and 3, and the pivots are 1.5, 0.5 and -0.5, so a pivot may well
            // lie outside 0..1.
            float x0 = -size.x / 2 + piece.x * float(i), y0 = -size.y / 2 + piece.y * float(j);
            // The pivot puts the tile's rectangle where it lies in the whole picture.
            tiles.push_back(painted(key(("tiles:" + name).c_str(), {size.x, size.y, double(i), double(j)}), piece, paint,
                                    {-x0 / piece.x, -y0 / piece.y}, soft));
        }
    return tiles;
}

}  // namespace art
