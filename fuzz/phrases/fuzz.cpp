// The phrase tables: any text is read without failing, and every phrase it yields is
// well-formed UTF-8 without control characters.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/localization.h"
#include "platform/settings.h"

namespace {

// A decoder of its own, so the check does not share the reader's mistakes.
bool strictUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        unsigned c = static_cast<unsigned char>(s[i]);
        int more = c < 0x80 ? 0 : c >= 0xF8 ? -1 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
        if (more < 0 || i + std::size_t(more) >= s.size()) return false;
        std::uint32_t cp = more == 0 ? c : c & (0x3F >> more);
        for (int k = 1; k <= more; ++k) {
            unsigned b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            cp = cp << 6 | (b & 0x3F);
        }
        static const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (cp < least[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += std::size_t(more) + 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    static eng::SettingsStore settings("/nonexistent/schitalka-fuzz");
    settings.writable = false;
    eng::Localization l("", settings, "Russian", false);
    if (!l.readTable("Russian", text)) std::abort();
    if (l.readTable("Klingon", text)) std::abort();

    // Look up every key the text names, scoped and plain.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string key = text.substr(start, std::min(end, text.find('\t', start)) - start);
        start = end + 1;
        if (!key.empty() && key.back() == '\r') key.pop_back();
        auto slash = key.rfind('/');
        l.scope = [&] { return slash == std::string::npos ? std::string() : key.substr(0, slash); };
        for (const std::string& name : {key, slash == std::string::npos ? key : key.substr(slash + 1)}) {
            if (!l.has(name)) continue;
            std::string phrase = l.text(name);
            if (!strictUtf8(phrase)) std::abort();
            for (unsigned char c : phrase)
                if (c < 0x20 || c == 0x7F) std::abort();
            if (l.clip(name)) std::abort();  // no assets folder: no voices
        }
    }
    return 0;
}
