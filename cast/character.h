// A character is data: its parts, clips, states, triggers and sounds in one CharacterDef, and
// one spawn() that stands it in a scene.
//
//   CharacterDef d;
//   d.name = "Svinya";
//   d.height = 2.6f;                                   // as painted, in local units
//   d.parts = {{"body", "", body(), {0, 1.2f}, 2}, {"head", "body", head(), {0.86f, 0.22f}, 4}};
//   d.states = {{"idle", idleClip()}, {"on", hopClip(), "idle"}};
//   d.triggers = {{"on", "on", "idle"}};               // trigger, state, from ("" : any)
//   d.sounds = {{"Hrju", "grunt"}};                    // clip event, sound of the content
//   Object* pig = spawn(scene, d, {4.6f, -4.3f, 0}, 2.9f);
//
// spawn builds the cut-out figure (platform/cutout.h), scales it from its painted height to
// the height asked for, gives it the collider its def names (by default the figure's own
// outline, so a tap beside the ears is not a tap on the hare), an audio source, the event
// sounds and the animator with its states and transitions. A def's name is the object's.
#pragma once

#include <string>
#include <vector>

#include "platform/anim_clip.h"
#include "platform/audio.h"
#include "platform/cutout.h"
#include "platform/engine.h"

namespace cast {

struct StateDef {
    std::string name;
    eng::AnimClip clip;
    std::string next{};  // a clip played once goes on here ("" : holds its last pose)
};

struct TriggerDef {
    std::string trigger, to, from{};  // from "" : any state
};

// A clip event that plays a sound of the content as a one-shot on the figure's audio source.
struct SoundDef {
    std::string event, sound;
};

// What a tap or a contact meets.
struct HitDef {
    enum Kind {
        Outline,  // the figure's outline (the hull of its opaque pixels), in the root's space
        Bounds,   // the box over all its pictures
        Box,      // `size` at `offset`, on the part `part` ("" : the root)
        Circle,   // `radius` at `offset`, on the part `part`
        None,
    } kind = Outline;
    std::string part{};
    eng::Vec2 size{1, 1}, offset{};
    float radius = 0.5f;
    float atLeast = 0;  // Outline, Bounds: at least this many world units each way
    bool trigger = false;
    bool enabled = true;
    float bounciness = 0;
};

struct CharacterDef {
    std::string name;
    float height = 1;  // its painted height, local units: spawn scales it to the height asked
    std::vector<eng::CutoutPart> parts;
    std::vector<StateDef> states;  // the first is the default; none: no animator
    std::vector<TriggerDef> triggers;
    std::vector<SoundDef> sounds;
    bool audio = true;     // false: no audio source (a figure that never sounds)
    std::string voice{};   // the audio source's own clip (a sound of the content); "" : none
    HitDef hit{};
    bool animatorOn = true;  // false: the animator starts switched off
};

// Stands the character at local `at` under `parent` (the scene's root when null), `height`
// units tall (0 or less: as painted).
eng::Object* spawn(eng::Scene& scene, const CharacterDef& def, eng::Vec3 at, float height,
                   eng::Transform* parent = nullptr);

// The hull, in the root's own space, of the opaque pixels of every picture of the figure;
// the corners of FigureBounds when no picture can tell its pixels.
std::vector<eng::Vec2> FigureOutline(eng::Object& root);

// Plays a clip as a one-shot on the object's audio source when the object gets a message
// (an animation event).
class EventSounds : public eng::Component {
public:
    void add(const std::string& message, eng::ClipPtr clip);
};

// Calls what it is given when the object gets a message (an animation event that is meant
// for another object): `o->AddComponent<EventCalls>()->OnMessage("Sela", [] { ... })`.
class EventCalls : public eng::Component {};

}  // namespace cast
