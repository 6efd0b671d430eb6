// Shared test helpers: a fresh settings folder per test and an engine built on it, the device
// dialog tapped through the input, and the world box of a collider.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "kit/grown_up_gate.h"
#include "platform/camera.h"
#include "platform/dialogs_standin.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace testing_support {

// A fresh folder, removed with everything in it at the end of the test.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string t = (std::filesystem::temp_directory_path() / "schitalka-test-XXXXXX").string();
        const char* made = mkdtemp(t.data());
        path = made ? made : t;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string str() const { return path.string(); }
    std::string file(const std::string& relative) const { return (path / relative).string(); }
};

// Sets (or with null, clears) an environment variable for one scope.
struct EnvVar {
    std::string name, old;
    bool had;
    EnvVar(const char* n, const char* value) : name(n) {
        const char* o = getenv(n);
        had = o != nullptr;
        if (o) old = o;
        if (value) setenv(n, value, 1);
        else unsetenv(n);
    }
    ~EnvVar() {
        if (had) setenv(name.c_str(), old.c_str(), 1);
        else unsetenv(name.c_str());
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;
};

// An engine with its own settings folder and (when built) the game's assets.
struct TestEngine {
    TempDir dir;
    std::unique_ptr<eng::Engine> engine;
    explicit TestEngine(bool withAssets = false, const std::string& language = "Russian") {
        eng::EngineOptions o;
        o.settingsDir = dir.str();
#ifdef SCHITALKA_ASSETS_DIR
        if (withAssets) o.assetsDir = SCHITALKA_ASSETS_DIR;
#else
        (void)withAssets;
#endif
        o.language = language;
        o.storeLanguage = false;
        o.seed = 12345;
        o.abortOnRoutineError = true;  // a routine that throws fails the test loudly
        engine = std::make_unique<eng::Engine>(o);
    }
    eng::Engine& operator*() { return *engine; }
    eng::Engine* operator->() { return engine.get(); }
};

// The device dialog as the stand-in shows it: whether one is up (from the frame after it
// was asked for), and a tap on one of its buttons through the input once its first moments
// are over, with the frame after it in which what the button handed over runs.
inline bool dialogUp(eng::Engine& e) { return dynamic_cast<eng::StandInDialogs&>(e.dialogs()).modal(); }
inline void tapDialog(eng::Engine& e, bool positive) {
    auto& ui = dynamic_cast<eng::StandInDialogs&>(e.dialogs());
    if (!ui.modal()) e.step();
    if (!ui.modal()) return;
    e.advance(eng::AlertDialog{}.ignoreTapsFor);  // its first moments take no tap
    const eng::Screen& s = e.screen();
    eng::dialog_layout::Alert a =
        eng::dialog_layout::alert(ui.shown().dialogs.back().texts, {10.f * float(s.width) / float(s.height), 10});
    eng::Rect r = positive ? a.positive : a.negative;
    eng::Vec2 at = eng::dialog_layout::toScreen({r.x + r.width / 2, r.y + r.height / 2}, s.width, s.height);
    e.input().pointerDown(at);
    e.step();
    e.input().pointerUp(at);
    e.step();
    e.step();
}

// A tap on a world point through the input: pressed, lifted, and the frame after it.
inline void tapWorld(eng::Engine& e, eng::Vec3 at) {
    eng::Vec2 p = e.mainCamera()->WorldToScreenPoint(at);
    e.input().pointerDown(p);
    e.step();
    e.input().pointerUp(p);
    e.step();
}

// The grown-ups' gate open in the active scene, or null.
inline GrownUpGate* openGate(eng::Engine& e) {
    for (eng::Object* o : e.activeScene().allObjects())
        if (auto* g = o->GetComponent<GrownUpGate>(); g && g->isOpen()) return g;
    return nullptr;
}

// A key of a gate's pad, found by its name under the gate.
inline eng::Object* gateKey(eng::Engine& e, GrownUpGate& gate, int digit) {
    for (eng::Object* o : e.activeScene().allObjects()) {
        if (o->name != "Klavisha" + std::to_string(digit)) continue;
        for (eng::Object* up = o; up; up = up->parent())
            if (up == &gate.object()) return o;
    }
    return nullptr;
}

// Answers the open gate as a grown-up does: its first moments waited out, the digits of
// `value` (its right answer when negative) tapped on the screen half a second apart.
// False when no gate is open.
inline bool answerGate(eng::Engine& e, int value = -1) {
    for (int i = 0; i < 3 && !openGate(e); ++i) e.step();
    GrownUpGate* gate = openGate(e);
    if (!gate) return false;
    if (value < 0) value = gate->first() * gate->second();
    e.advance(GrownUpGate::kReady);
    for (char c : std::to_string(value)) {
        eng::Object* key = gateKey(e, *gate, c - '0');
        if (!key) return false;
        tapWorld(e, key->transform().position());
        e.advance(0.5);
    }
    return true;
}

// The world box a box collider covers (turned and scaled with its object).
inline eng::Rect boxOf(const eng::BoxCollider2D& b) {
    eng::Affine m = b.transform().worldMatrix();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
            eng::Vec2 p = m.apply({b.offset.x + sx * b.size.x, b.offset.y + sy * b.size.y});
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace testing_support
