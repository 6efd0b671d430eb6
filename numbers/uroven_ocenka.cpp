/*
 * Counts the exits it accepts and decides whether a scene is left at once or the rate window comes
 * first. The window gets both outcomes as callbacks, and each way out ends in leave(), which
 * blocks further exits.
 */
#include "numbers/uroven_ocenka.h"

#include <climits>

#include "app/store_links.h"
#include "kit/game_kit.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/settings.h"

using namespace eng;

const OcenkaRow kOcenkaLyagushek{"kolichestvoLyagushek", 1, [](int c) { return c == 6; }};
// Zero also passes, so the very first exit qualifies, and the next is the 21st, when c is 20.
const OcenkaRow kOcenkaMedvedey{"kolichestvoMedvedey", 0, [](int c) { return c % 20 == 0; }};

void ProverkaOcenki::OpenScene(const std::string& sceneName) {
    if (leaving_ || (okoshkoOcenit && okoshkoOcenit->shown())) return;
    Engine& e = engine();
    bool ujeOcenili = SavedSettingsUtility::GetBool("ujeOcenili", false);
    int c = e.settings().GetInt(row_.kluch, row_.poUmolchaniyu);
    // Holds at INT_MAX, where c + 1 would overflow.
    e.settings().SetInt(row_.kluch, c < INT_MAX ? c + 1 : c);
    if (okoshkoOcenit && row_.uslovie(c) && !ujeOcenili && e.localization().currentLanguage() == "Russian") {
        // sceneName is captured by copy because the caller's string may be gone when the window
        // answers; this object is not copied and must outlive the callbacks.
        okoshkoOcenit->Show([this] { NajaliOcenit(); }, [this, sceneName] { leave(sceneName); });
        return;
    }
    leave(sceneName);
}

void ProverkaOcenki::leave(const std::string& sceneName) {
    leaving_ = true;
    engine().LoadScene(sceneName);
}

void ProverkaOcenki::NajaliOcenit() {
    SavedSettingsUtility::SetBool("ujeOcenili", true);
    engine().OpenURL(storeLink.empty() ? std::string(app::kStoreAppLink) : storeLink);
}
