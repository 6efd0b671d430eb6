#include "platform/sdl/audio_out.h"

#include <cstdio>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/mixer.h"

namespace eng::sdl {

namespace {

#ifndef __EMSCRIPTEN__
void ignoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

// The sound library prints a page of its own complaints on a machine with no sound card;
// the one line of AudioOut::open says what matters. Its handler is set in the copy SDL will load.
void quietSoundLibrary(bool verbose) {
    if (verbose) return;
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(ignoreSoundLibraryError);
    // Kept loaded: SDL's copy is this one, and the handler must outlive it.
}
#else
void quietSoundLibrary(bool) {}
#endif

}  // namespace

bool AudioOut::open(Engine& e) {
    quietSoundLibrary(e.verbose);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "schitalka: no sound device (%s); the game runs without sound\n", SDL_GetError());
        return false;
    }
    mixer_ = e.audio().feedDevice(kRate);
    SDL_AudioSpec want{}, have{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = [](void* mixer, Uint8* stream, int len) {
        static_cast<Mixer*>(mixer)->render(reinterpret_cast<float*>(stream), std::size_t(len) / (2 * sizeof(float)),
                                           kRate);
    };
    want.userdata = mixer_.get();
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        std::fprintf(stderr, "schitalka: no sound device (%s); the game runs without sound\n", SDL_GetError());
        e.audio().stopFeedingDevice();
        mixer_.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    engine_ = &e;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

AudioOut::~AudioOut() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // its thread has ended when this returns
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        engine_->audio().stopFeedingDevice();
    }
}

}  // namespace eng::sdl
