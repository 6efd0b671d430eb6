// The stored settings: integer keys and the language, one file replaced atomically on write.
//
// The file is settings.txt in the settings folder:
//   # schitalka settings v1
//   int stars_avtobus 3
//   lang Russian
// Lines that cannot be read are skipped; what was read of such a file is kept as
// settings.txt.bad before the next write replaces it.
//
// Writes go to a worker thread, so a change never waits for the disk: each change hands
// the worker the whole new file, the worker writes them in order (a newer one replaces a
// pending older one), and the store finishes its last write when it is destroyed. A folder
// that cannot be written keeps the values in memory and says so on stderr once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace eng {

class SettingsStore {
public:
    // dir empty: the user's data folder ($XDG_DATA_HOME/schitalka, else
    // $HOME/.local/share/schitalka). Reads the file at once; a missing, truncated or garbled
    // file yields defaults for what cannot be read and keeps what can.
    explicit SettingsStore(std::string dir);
    ~SettingsStore();  // waits for the pending write
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    // Stores the value and hands the new file to the writer. A key that is empty or holds
    // whitespace or control characters is ignored: it could not be read back.
    void SetInt(const std::string& key, int value);
    void DeleteKey(const std::string& key);

    // The language kept by the localization ("" when none is stored).
    std::string language() const;
    void setLanguage(const std::string& language);

    // Waits until every write handed over so far is on disk (or has failed).
    void flush();
    // False once a write has failed (the folder cannot be written).
    bool saving() const;

    const std::string& path() const { return path_; }
    // When false nothing is written (a run that must not change the user's file).
    bool writable = true;

    static bool validKey(const std::string& key);
    static constexpr size_t kMaxFileBytes = 1 << 20;  // only this much of the file is read

    // The file's text, read and written.
    struct Contents {
        std::map<std::string, int> ints;
        std::string language;
        bool damaged = false;  // some lines were skipped
    };
    static Contents parse(const std::string& text);
    static std::string format(const std::map<std::string, int>& ints, const std::string& language);

    // Tests: runs on the writer thread before each write.
    std::function<void()> beforeWrite;

    class Writer;

private:
    void load();
    void save();
    std::string dir_;
    std::string path_;
    std::map<std::string, int> ints_;
    std::string language_;
    std::string damagedText_;  // what was read of a damaged file, until it is kept aside
    bool damaged_ = false;
    std::unique_ptr<Writer> writer_;
};

}  // namespace eng
