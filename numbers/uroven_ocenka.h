// The rate check of the number scenes four and ten: every exit counts, and now and then, in
// Russian, before the game has been rated, the rate window comes up instead of leaving.
//
//   class DesatController : public SchetController {
//   public:
//       ProverkaOcenki ocenka{kOcenkaMedvedey};
//       void OpenScene(const std::string& s) { ocenka.OpenScene(s); }
//       void NajaliOcenit() { ocenka.NajaliOcenit(); }
//   };
#pragma once

#include <string>

#include "app/okoshko_ocenit.h"

// A scene's exit counter: its key, its value when absent, and when the window comes.
struct OcenkaRow {
    const char* kluch;
    int poUmolchaniyu;
    bool (*uslovie)(int c);
};
extern const OcenkaRow kOcenkaLyagushek;  // scene four: "kolichestvoLyagushek", from 1, on c = 6
extern const OcenkaRow kOcenkaMedvedey;   // scene ten: "kolichestvoMedvedey", from 0, c a multiple of 20

class ProverkaOcenki {
public:
    explicit ProverkaOcenki(OcenkaRow row) : row_(row) {}

    RateWindow* okoshkoOcenit = nullptr;  // set by the scene
    std::string storeLink;                // this game's page in the store app; empty: the build's link

    // The exit buttons: reads "ujeOcenili" and the counter c, stores c + 1; when c meets the
    // condition, the flag is false and the language is "Russian", shows the rate window and
    // stays; otherwise loads `sceneName` at once (a plain load). Once a load is asked for, or
    // while the window is up, further exits are ignored.
    void OpenScene(const std::string& sceneName);
    // The window's rate button: stores "ujeOcenili" = 1 and opens the store link.
    void NajaliOcenit();

private:
    void leave(const std::string& sceneName);
    OcenkaRow row_;
    bool leaving_ = false;
};
