// Localized phrases: per-language tables of texts and voice clips.
//
// Tables are assets/phrases/<ru|en>.tsv: key<TAB>text<TAB>speech. A key may be scoped to a
// scene ("avtobus/start_clip"); a look-up tries "<active scene>/name" first, then "name".
// Voice clips are assets/voice/<ru|en>/<key with / as __>.opus (or .wav), named by the phrase
// name.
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
    // very first launch (Russian for ru, English otherwise). With store false the language
    // is never written to the settings.
    Localization(std::string assetsDir, SettingsStore& settings, std::string language, bool store);

    const std::string& currentLanguage() const { return language_; }
    // Makes `language` current, stores it (unless told not to), tells every listener.
    // Unknown names are ignored.
    void setLanguage(const std::string& language);

    // The scope used for scene-scoped keys (the active scene's name).
    std::function<std::string()> scope;

    bool has(const std::string& name) const;
    std::string text(const std::string& name) const;  // "" when missing
    // The voice of the phrase, named by the plain phrase name (without its scene); null when
    // the phrase has no speech or its file is missing. Loaded once per language.
    ClipPtr clip(const std::string& name);

    // Tests and tools put phrases in directly.
    void define(const std::string& language, const std::string& key, const std::string& text, ClipPtr clip);
    // Reads a phrase table (key<TAB>text<TAB>speech lines) into `language`; false when the
    // file cannot be opened. Lines that cannot be read are skipped; a table that cannot be
    // read, or only in part, is named on stderr.
    bool loadTable(const std::string& language, const std::string& path);
    // The same from the table's text (at most 8 MB of it is read); false for an unknown
    // language. Counts the phrase lines skipped and kept, when asked.
    bool readTable(const std::string& language, const std::string& text, std::size_t* skipped = nullptr,
                   std::size_t* kept = nullptr);

    int addListener(std::function<void()> fn);
    void removeListener(int handle);

private:
    struct Entry { std::string text; bool hasSpeech = false; ClipPtr clip; bool loaded = false; };
    using Table = std::map<std::string, Entry>;
    // The entry a look-up finds in the current language: the scoped key, then the plain one.
    const Table::value_type* find(const std::string& name) const;

    std::string assetsDir_;
    SettingsStore& settings_;
    bool store_;
    std::string language_;
    std::map<std::string, Table> tables_;  // language -> key -> entry
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextListener_ = 0;
};

// "ru" for Russian, "en" for English ("" for anything else).
std::string languageCode(const std::string& language);
// "Russian" or "English" for a language name or code in any case ("ru", "english"...); ""
// for anything else.
std::string languageName(const std::string& nameOrCode);
// The system's language from LC_ALL, LC_MESSAGES or LANG: Russian for ru*, else English.
std::string systemLanguage();

}  // namespace eng
