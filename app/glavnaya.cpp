#include "app/glavnaya.h"

#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/render.h"

using namespace eng;

bool Glavnaya::izZadaniya = false;

void Glavnaya::Awake() {
    if (izZadaniya && camTransform) camTransform->setPosition(kUpperStop);
}

void Glavnaya::Update() {
    if (!engine().input().GetKeyDown(Key::Back)) return;
    if (ujeNajaliVixod) {
        engine().Quit();
        return;
    }
    ujeNajaliVixod = true;
    StartCoroutine(ShowToast());
    StartCoroutine(ProveritVixod());
}

Routine Glavnaya::ProveritVixod() {
    co_await Wait(2.f);
    ujeNajaliVixod = false;
}

Routine Glavnaya::ShowToast() {
    if (!toast) co_return;
    toast->text = engine().localization().text("Exit");
    toast->object().SetActive(true);
    co_await Wait(2.f);
    if (toast) toast->object().SetActive(false);
}

void Glavnaya::OpenScene(const std::string& sceneName) {
    izZadaniya = false;
    if (fade) engine().tweens().Play(fade.get());
    StartCoroutine(LoadAsyncScene(sceneName));
}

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

void Glavnaya::NajaliOcenit() {
    // The store prompt belongs to the phone build; the desktop has no store to open.
}
