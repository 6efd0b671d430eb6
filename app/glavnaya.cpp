/*
 * Drives the menu from key presses and button calls. Update takes a Back press through the grace
 * time, then an open gate, then the two-press exit, with opened_ and ujeNajaliVixod carrying the
 * state between frames. Rating passes from the device dialog to the main thread, then through the
 * gate to OcenitIgru.
 */
#include "app/glavnaya.h"

#include "app/okoshko_ocenit.h"
#include "app/store_links.h"
#include "kit/game_kit.h"
#include "platform/dialogs.h"
#include "platform/engine.h"
#include "platform/localization.h"

using namespace eng;

bool Glavnaya::izZadaniya = false;

void Glavnaya::Awake() {
    opened_ = engine().time();
    if (izZadaniya && camTransform) camTransform->setPosition(kUpperStop);
}

void Glavnaya::Update() {
    if (!engine().input().GetKeyDown(Key::Back)) return;
    // Presses inside the grace time are dropped whole: they neither close the gate nor count as
    // the first press.
    if (engine().time() - opened_ < kExitGrace) return;
    if (vorota && vorota->isOpen()) {
        vorota->Close();
        opened_ = engine().time();  // Back mashed to close it stays in the menu
        return;
    }
    if (ujeNajaliVixod) {
        engine().Quit();
        return;
    }
    AndroidDialogs::ShowToast(engine().localization().text("Exit"), false);
    // ProveritVixod clears this after 2 seconds, so only a second press within that time quits.
    ujeNajaliVixod = true;
    StartCoroutine(ProveritVixod());
}

Routine Glavnaya::ProveritVixod() {
    co_await Wait(2.f);
    ujeNajaliVixod = false;
}

void Glavnaya::OpenScene(const std::string& sceneName) {
    izZadaniya = false;
    if (fade) engine().tweens().Play(fade.get());
    StartCoroutine(LoadAsyncScene(sceneName));
}

// The name is taken by value because the coroutine goes on after OpenScene, and the string it was
// given, may be gone.
Routine Glavnaya::LoadAsyncScene(std::string sceneName) {
    auto load = engine().LoadSceneAsync(sceneName);
    while (!load->isDone) co_await NextFrame();
}

void Glavnaya::NajliVverx() {
    if (camTransform) DOMove(*camTransform, kUpperStop, 1.f).SetEase(ease);
}

void Glavnaya::NajliVniz() {
    if (camTransform) DOMove(*camTransform, kLowerStop, 1.f).SetEase(ease);
}

std::string Glavnaya::webLink() const { return storeWebLink.empty() ? std::string(app::kStoreWebLink) : storeWebLink; }

void Glavnaya::NajaliOcenit() {
    const OcenitTexts& t = ocenitTexts(engine().localization().currentLanguage());
    Ref<Glavnaya> self = this;
    AndroidDialogs::ShowAlertDialog(
        t.title, t.message, t.positive, t.negative,
        engine().handOver([self] {
            if (self) self->NajaliOcenitAndroid();
        }),
        engine().handOver([self] {
            if (self) self->NajaliPozje();
        }),
        true,
        // Dismissed by the back key: the presses that follow it are a mash, not an exit.
        engine().handOver([self] {
            if (self) self->opened_ = self->engine().time();
        }));
}

void Glavnaya::NajaliOcenitAndroid() {
    if (!vorota) return;
    std::string link = webLink();
    // The callback carries the link and calls a static method, so it does not need the menu
    // object.
    vorota->Open([link] { OcenitIgru(link); });
}

void Glavnaya::OcenitIgru(const std::string& link) {
    eng::engine().OpenURL(link);
    SavedSettingsUtility::SetBool("ujeOcenili", true);
}
