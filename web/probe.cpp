// What the page's own scripts (and its browser test) may ask the running game: the scene,
// the language, and where named objects stand on the page; and the one thing they may tell
// it: the browser's back.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/render.h"
#include "platform/sdl/app_runner.h"

namespace {

void appendJson(std::string& out, const std::string& s) {
    out += '"';
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    out += '"';
}

void appendNumber(std::string& out, double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    out += buf;
}

}  // namespace

// The browser's back button (a phone's back gesture): the game's Back key.
extern "C" EMSCRIPTEN_KEEPALIVE void schitalka_back() {
    if (eng::Engine::hasCurrent()) eng::Engine::current().input().keyDown(eng::Key::Back);
}

// JSON: {"scene", "lang", "time", "frame", "width", "height", "objects": [{"name", "x", "y",
// "text", "textColor", "picture"}]} for the active objects whose names start with `prefix`
// ("" lists none). x and y are page pixels from the top left of the game's canvas.
extern "C" EMSCRIPTEN_KEEPALIVE const char* schitalka_probe(const char* prefix) {
    static std::string out;
    out = "{";
    if (!eng::Engine::hasCurrent()) return (out += "}").c_str();
    eng::Engine& e = eng::Engine::current();
    out += "\"scene\":";
    appendJson(out, e.activeSceneName());
    out += ",\"lang\":";
    appendJson(out, eng::languageCode(e.localization().currentLanguage()));
    out += ",\"time\":";
    appendNumber(out, e.time());
    out += ",\"frame\":" + std::to_string(e.frameCount());
    out += ",\"width\":" + std::to_string(e.screen().width);
    out += ",\"height\":" + std::to_string(e.screen().height);
    out += ",\"objects\":[";
    const std::string p = prefix ? prefix : "";
    bool first = true;
    if (!p.empty()) {
        for (eng::Object* o : e.activeScene().allObjects()) {
            if (!o || !o->activeInHierarchy() || o->name.compare(0, p.size(), p) != 0) continue;
            eng::Vec3 w = o->transform().position();
            eng::Vec2 s = eng::sdl::worldToScreen(e, {w.x, w.y});
            out += first ? "{" : ",{";
            first = false;
            out += "\"name\":";
            appendJson(out, o->name);
            out += ",\"x\":";
            appendNumber(out, s.x);
            out += ",\"y\":";
            appendNumber(out, double(e.screen().height) - s.y);
            if (auto* label = o->GetComponentInChildren<eng::TextLabel>()) {
                out += ",\"text\":";
                appendJson(out, label->text);
                out += ",\"textColor\":[";
                appendNumber(out, label->color.r);
                out += ",";
                appendNumber(out, label->color.g);
                out += ",";
                appendNumber(out, label->color.b);
                out += "]";
            }
            auto* sr = o->GetComponent<eng::SpriteRenderer>();
            out += std::string(",\"picture\":") + (sr && sr->sprite ? "true" : "false");
            out += "}";
        }
    }
    out += "]}";
    return out.c_str();
}
