// The squirrel of scene two in its hole in the oak: the hole's inside, the squirrel and its
// paw, and the two doors (art/dva), with their clips.
#include "art/dva.h"
#include "cast/cast.h"

using namespace eng;

namespace cast {
namespace {

// The hole's clips: the doors swing open, the squirrel climbs up and leans out waving; "off"
// takes it back in and shuts the doors.
std::vector<StateDef> states() {
    std::vector<StateDef> a;
    const float open = -0.45f;
    a.push_back({"zakryto", AnimClip{"zakryto", 1, AnimWrap::Loop}});
    a.push_back({"on",
               AnimClip{"on", 1.1f, AnimWrap::Once,
                        {ScaleTrack("dver_l", {{0, 1}, {0.4f, {open, 1}, Ease::OutBack}}),
                         ScaleTrack("dver_r", {{0, 1}, {0.4f, {open, 1}, Ease::OutBack}}),
                         MoveTrack("belka", {{0, {0, -0.75f}}, {0.35f, {0, -0.75f}}, {0.75f, {0, -0.1f}, Ease::OutQuad},
                                             {1.1f, {0, 0.3f}, Ease::OutBack}}),
                         RotateTrack("belka/ruka", {{0, 0}})},
                        {{0.75f, "PokazivaemBelku"}}},
               "vidno"});
    a.push_back({"vidno", AnimClip{"vidno", 1.2f, AnimWrap::Loop,
                                 {ScaleTrack("dver_l", {{0, {open, 1}}}), ScaleTrack("dver_r", {{0, {open, 1}}}),
                                  MoveTrack("belka", {{0, {0, 0.3f}}, {0.6f, {0, 0.36f}, Ease::InOutSine},
                                                      {1.2f, {0, 0.3f}, Ease::InOutSine}}),
                                  RotateTrack("belka", {{0, -4}, {0.6f, 6, Ease::InOutSine}, {1.2f, -4, Ease::InOutSine}}),
                                  RotateTrack("belka/ruka", {{0, -20}, {0.3f, 35, Ease::InOutSine}, {0.6f, -20, Ease::InOutSine},
                                                             {0.9f, 35, Ease::InOutSine}, {1.2f, -20, Ease::InOutSine}})}}});
    a.push_back({"off", AnimClip{"off", 1.0f, AnimWrap::Once,
                               {MoveTrack("belka", {{0, {0, 0.3f}}, {0.3f, {0, -0.1f}, Ease::InQuad}, {0.6f, {0, -0.75f}, Ease::InQuad}}),
                                ScaleTrack("dver_l", {{0, {open, 1}}, {0.55f, {open, 1}}, {0.9f, 1, Ease::OutQuad}}),
                                ScaleTrack("dver_r", {{0, {open, 1}}, {0.55f, {open, 1}}, {0.9f, 1, Ease::OutQuad}})},
                               {{0.3f, "SkrivaemBelku"}}},
               "zakryto"});
    return a;
}


}  // namespace

CharacterDef belkaVDuple() {
    CharacterDef d;
    d.name = "Duplo";
    d.parts = {{"Fon", "", art::dvaDuploFon(), {0, 0}, -6},
               {"belka", "", art::dvaBelka(), {0, -0.75f}, -3},
               {"ruka", "belka", art::dvaLapka(), {-0.3f, -0.3f}, -2},
               {"dver_l", "", art::dvaDverca(true), {-0.5f, 0}, 0},
               {"dver_r", "", art::dvaDverca(false), {0.5f, 0}, 0}};
    d.hit = {HitDef::Box, "", {1.5f, 1.6f}};
    d.voice = "door";
    d.states = states();
    d.triggers = {{"on", "on", "zakryto"}, {"off", "off"}};
    return d;
}

}  // namespace cast
