/*
 * Prepares the insect counting before the first tap and passes the exits to the rate check. The
 * frog and the mosquito meet only through messages named after the methods they call.
 */
#include "numbers/chetire.h"

#include "platform/audio.h"

using namespace eng;

void ChetireController::Awake() {
    mesta = massivNot;
    geroyAnim = lyagAnim;
    // Insect 0 starts at 0 s and insect 3 at 1.5 s; an empty slot is skipped but still uses up its
    // offset.
    for (size_t i = 0; i < massivKomarov.size(); ++i)
        if (massivKomarov[i]) massivKomarov[i]->advance(kOffsetShag * float(i));
}

void ChetireController::OpenScene(const std::string& sceneName) {
    // ocenka_ keeps a window pointer of its own that starts null, so it is refreshed before each
    // exit.
    ocenka_.okoshkoOcenit = okoshkoOcenit;
    ocenka_.OpenScene(sceneName);
}

void ChetireController::NajaliOcenit() { ocenka_.NajaliOcenit(); }

Chetiri_Lyagushka::Chetiri_Lyagushka() {
    OnMessage("PodjopnikKomaru", [this] { PodjopnikKomaru(); });
    OnMessage("KomarUletel", [this] { KomarUletel(); });
}

void Chetiri_Lyagushka::Start() { aus = GetComponent<AudioSource>(); }

void Chetiri_Lyagushka::PodjopnikKomaru() {
    // The frog croaks at every kick, so a tap always gets an answer, mosquito or not.
    if (!komarUletel && komarAnim) komarAnim->SetTrigger("povorot");
    if (aus) aus->Play();
}
