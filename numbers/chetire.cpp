#include "numbers/chetire.h"

#include "platform/audio.h"

using namespace eng;

void ChetireController::Awake() {
    mesta = massivNot;
    geroyAnim = lyagAnim;
    for (size_t i = 0; i < massivKomarov.size(); ++i)
        if (massivKomarov[i]) massivKomarov[i]->advance(kOffsetShag * float(i));
}

void ChetireController::OpenScene(const std::string& sceneName) {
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
    if (komarUletel) return;
    if (komarAnim) komarAnim->SetTrigger("povorot");
    if (aus) aus->Play();
}
