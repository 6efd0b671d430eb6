// The stored settings: integer keys and the language, one file replaced atomically on write.
//
// The file is settings.txt in the settings folder:
//   # schitalka settings v1
//   int stars_avtobus 3
//   lang Russian
// Lines that cannot be read are skipped; such a file is kept as settings.txt.bad before the
// next write replaces it.
#pragma once

#include <map>
#include <string>

namespace eng {

class SettingsStore {
public:
    // dir empty: the user's data folder ($XDG_DATA_HOME/schitalka, else
    // $HOME/.local/share/schitalka). Reads the file at once; a missing, truncated or garbled
    // file yields defaults for what cannot be read and keeps what can.
    explicit SettingsStore(std::string dir);

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    // Writes the file. A key that is empty or holds whitespace or control characters is
    // ignored: it could not be read back.
    void SetInt(const std::string& key, int value);
    void DeleteKey(const std::string& key);

    // The language kept by the localization ("" when none is stored).
    std::string language() const;
    void setLanguage(const std::string& language);

    const std::string& path() const { return path_; }
    // When false nothing is written (a run that must not change the user's file).
    bool writable = true;

    static bool validKey(const std::string& key);
    static constexpr size_t kMaxFileBytes = 1 << 20;  // only this much of the file is read

private:
    void load();
    void save();
    std::string dir_;
    std::string path_;
    std::map<std::string, int> ints_;
    std::string language_;
    bool hadBadLines_ = false;  // the file on disk had lines we skipped
};

}  // namespace eng
