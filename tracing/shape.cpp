/*
 * Works out the current stroke from the strokes' completed flags on each call and stores no index,
 * so it is up to date as soon as a flag changes. The constructor registers the handler that Start
 * invokes by name after a delay, and the hand itself is moved by Animator triggers.
 */
#include "tracing/shape.h"

#include "app/audio_sources.h"
#include "kit/game_kit.h"
#include "platform/animator.h"

using namespace eng;

namespace Propisi {

Shape::Shape() {
    OnMessage("EnableTracingHand", [this] { EnableTracingHand(); });
}

void Shape::Start() {
    if (paths.empty()) return;
    Invoke("EnableTracingHand", kHandDelay);
    ShowPathNumbers(0);
}

int Shape::GetCurrentPathIndex() const {
    for (size_t i = 0; i < paths.size(); ++i)
        if (paths[i] && !paths[i]->completed) return int(i);
    return -1;
}

bool Shape::IsCurrentPath(const Path* path) const {
    if (!path) return false;
    for (const Ref<Path>& p : paths) {
        // Matched before its own flag is looked at, so a stroke that is already completed still
        // counts as current.
        if (p.get() == path) return true;
        if (p && !p->completed) return false;
    }
    return true;
}

void Shape::ShowPathNumbers(int index) {
    for (size_t i = 0; i < paths.size(); ++i)
        if (paths[i]) paths[i]->SetNumbersStatus(int(i) == index);
}

std::string Shape::HandTrigger(const std::string& title, const std::string& pathName) {
    std::string out;
    for (size_t i = 0; i < pathName.size();) {
        if (pathName.compare(i, 4, "Path") == 0) {
            out += title;
            i += 4;
        } else {
            out += pathName[i++];
        }
    }
    return out + "on";
}

void Shape::EnableTracingHand() {
    int i = GetCurrentPathIndex();
    if (i < 0) return;
    // The index skips empty entries, so this one can be dereferenced.
    if (auto* anim = GetComponent<Animator>()) anim->SetTrigger(HandTrigger(GetTitle(), paths[size_t(i)]->object().name));
}

void Shape::DisableTracingHand() {
    if (GetCurrentPathIndex() < 0) return;
    if (auto* anim = GetComponent<Animator>()) anim->SetTrigger("DisableTracingHand");
}

void Shape::Spell() {
    // The effects source is entry 1, hence at least two are needed.
    if (clip.empty() || !AudioSources::instance || AudioSources::instance->audioSources.size() < 2) return;
    AudioSource* effects = AudioSources::instance->audioSources[1];
    effects->Stop();
    effects->clip = PhraseClip(clip);
    effects->Play();
}

std::string Shape::GetTitle() const {
    const std::string& name = object().name;
    // Without a "-" find gives npos and the whole name is the title.
    return name.substr(0, name.find('-'));
}

}  // namespace Propisi
