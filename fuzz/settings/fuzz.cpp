// The settings file: whatever it holds, reading keeps what it can, and what is written back
// reads as the same values, undamaged.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/settings.h"

namespace {

std::string folder() {
    static std::string dir = [] {
        std::string t = (std::filesystem::temp_directory_path() / "schitalka-fuzz-XXXXXX").string();
        if (!mkdtemp(t.data())) std::abort();
        return t;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::SettingsStore::Contents c = eng::SettingsStore::parse(text);

    // The first line as a key: a key the store takes must survive the file.
    std::string key = text.substr(0, text.find('\n'));
    if (eng::SettingsStore::validKey(key)) c.ints[key] = int(size);

    const std::string written = eng::SettingsStore::format(c.ints, c.language);
    eng::SettingsStore::Contents back = eng::SettingsStore::parse(written);
    if (back.damaged || back.ints != c.ints || back.language != c.language) std::abort();

    // The same bytes as a file on disk, read by a store that never writes.
    {
        std::ofstream(folder() + "/settings.txt", std::ios::binary | std::ios::trunc) << text;
    }
    eng::SettingsStore store(folder());
    store.writable = false;
    eng::SettingsStore::Contents read = eng::SettingsStore::parse(text.substr(0, eng::SettingsStore::kMaxFileBytes));
    for (auto& [k, v] : read.ints)
        if (!store.HasKey(k) || store.GetInt(k) != v) std::abort();
    if (store.language() != read.language) std::abort();
    store.SetInt("fuzz", 1);
    if (store.GetInt("fuzz") != 1) std::abort();
    return 0;
}
