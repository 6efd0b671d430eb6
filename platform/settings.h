// The stored settings: integer keys and the language, one file replaced atomically on write.
//
// The file is settings.txt in the settings folder:
//   # schitalka settings v1
//   int stars_avtobus 3
//   lang Russian
// Lines that cannot be read are skipped; what was read of such a file is kept as
// settings.txt.bad before the next write replaces it. A file that is there but cannot be read
// (or is no file: a folder, a pipe) is never written over: the run keeps its choices in
// memory and says so. A link is written through, the file it names replaced in its folder;
// a link to a damaged file outside the settings folder is left alone.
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
    // False when choices are not kept: a write has failed (the folder cannot be written),
    // the file could not be read, or there is no folder.
    bool saving() const;

    const std::string& path() const { return path_; }
    // When false nothing is written (a run that must not change the user's file).
    bool writable = true;

    static bool validKey(const std::string& key);
    static constexpr size_t kMaxFileBytes = 1 << 20;  // only this much is read, or written

    // The file's text, read and written.
    struct Contents {
        std::map<std::string, int> ints;
        std::string language;
        bool damaged = false;  // some lines were skipped
    };
    static Contents parse(const std::string& text);
    // At most `limit` bytes: the keys that do not fit are left out (`left` says how many).
    static std::string format(const std::map<std::string, int>& ints, const std::string& language,
                              std::size_t limit = kMaxFileBytes, std::size_t* left = nullptr);

    // Tests: runs on the writer thread before each write.
    std::function<void()> beforeWrite;

    class Writer;

private:
    void load();
    void save();
    std::string dir_;
    std::string path_;
    std::string target_, targetDir_;  // the file written: path_, or what its link names
    bool leaveFile_ = false;          // it is there but could not be read: never written over
    bool toldNoFolder_ = false, toldTooLarge_ = false;
    std::map<std::string, int> ints_;
    std::string language_;
    std::string damagedText_;  // what was read of a damaged file, until it is kept aside
    bool damaged_ = false;
    std::unique_ptr<Writer> writer_;
};

}  // namespace eng
