// Localized phrases: per-language tables of texts and voice clips.
//
// Tables are assets/phrases/<ru|en>.tsv: key<TAB>text<TAB>speech. A key may be scoped to a
// scene ("avtobus/start_clip"); a look-up tries "<active scene>/name" first, then "name".
// Voice clips are assets/voice/<ru|en>/<key with / as __>.wav, named by the phrase name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace eng {

class SettingsStore;

class Localization {
public:
    // language: "Russian" or "English"; empty takes the stored one, or the system's on the
    // very first launch (Russian for ru, English otherwise).
    Localization(std::string assetsDir, SettingsStore& settings, std::string language, bool store);

    const std::string& currentLanguage() const { return language_; }
    // Makes `language` current, stores it (unless told not to), tells every listener.
    void setLanguage(const std::string& language);

    // The scope used for scene-scoped keys (the active scene's name).
    std::function<std::string()> scope;

    bool has(const std::string& name) const;
    std::string text(const std::string& name) const;  // "" when missing
    ClipPtr clip(const std::string& name);            // null when missing; cached

    // Tests and tools put phrases in directly.
    void define(const std::string& language, const std::string& key, const std::string& text, ClipPtr clip);

    int addListener(std::function<void()> fn);
    void removeListener(int handle);

private:
    struct Entry { std::string text; bool hasSpeech = false; ClipPtr clip; bool loaded = false; };
    const Entry* find(const std::string& name) const;
    Entry* find(const std::string& name);
    void loadTable(const std::string& language);

    std::string assetsDir_;
    SettingsStore& settings_;
    bool store_;
    std::string language_;
    std::map<std::string, std::map<std::string, Entry>> tables_;  // language -> key -> entry
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextListener_ = 0;
};

// "ru" for Russian, "en" for English.
std::string languageCode(const std::string& language);

}  // namespace eng
