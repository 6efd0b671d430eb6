// Stand-in; replaced by the mixer.
#include "platform/audio.h"
namespace eng {
void AudioSystem::advance(float) {}
void AudioSource::Awake() {}
void AudioSource::OnDestroy() {}
}  // namespace eng
namespace eng {
std::shared_ptr<AudioClip> AudioClip::loadWav(const std::string&, const std::string&) { return nullptr; }
}  // namespace eng
