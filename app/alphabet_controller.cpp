/*
 * Raises a shared pitch with each pop, and hands the gate a callback that opens the store, stores
 * the mark and leaves for the menu.
 */
#include "app/alphabet_controller.h"

#include "app/store_links.h"
#include "platform/engine.h"
#include "platform/settings.h"

using namespace eng;

AlphabetController::AlphabetController() { OnMessage("PlayPop", [this] { PlayPop(); }); }

void AlphabetController::PlayPop() {
    if (aus) {
        aus->pitch = startPitch;
        aus->Play();
    }
    startPitch += kPitchStep;
}

void AlphabetController::NajaliSkacahat() {
    if (!vorota) return;
    // The callback holds its own copy of the link, so it needs nothing of this component when it
    // runs.
    std::string link = storeLink.empty() ? std::string(app::kAlphabetWebLink) : storeLink;
    vorota->Open([link] {
        Engine& e = Engine::current();
        e.OpenURL(link);
        e.settings().SetInt("skachali_alphabet", 1);
        e.LoadScene("glavnaya");
    });
}
