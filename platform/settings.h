// The stored settings: integer keys and the language, one file replaced atomically on write.
#pragma once

#include <map>
#include <string>

namespace eng {

class SettingsStore {
public:
    // dir empty: the user's data folder. Reads the file at once; a missing, truncated or
    // garbled file yields defaults for what cannot be read and keeps what can.
    explicit SettingsStore(std::string dir);

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);  // writes the file
    void DeleteKey(const std::string& key);

    // The language kept by the localization ("" when none is stored).
    std::string language() const;
    void setLanguage(const std::string& language);

    const std::string& path() const { return path_; }
    // When false nothing is written (a run that must not change the user's file).
    bool writable = true;

private:
    void load();
    void save() const;
    std::string path_;
    std::map<std::string, int> ints_;
    std::string language_;
};

}  // namespace eng
