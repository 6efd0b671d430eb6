#include "platform/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

namespace eng {

namespace {

constexpr const char* kHeader = "# schitalka settings v1";

// Printable, no spaces: what survives one whitespace-separated token on a line.
bool isToken(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

bool parseInt(const std::string& s, int& out) {
    long long v = 0;
    const char* b = s.data();
    const char* e = b + s.size();
    auto r = std::from_chars(b, e, v);
    if (r.ec != std::errc() || r.ptr != e) return false;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = int(v);
    return true;
}

std::string defaultDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/schitalka";
    const char* home = std::getenv("HOME");
    if (home && home[0]) return std::string(home) + "/.local/share/schitalka";
    return "";
}

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

}  // namespace

SettingsStore::SettingsStore(std::string dir) : dir_(dir.empty() ? defaultDir() : std::move(dir)) {
    if (!dir_.empty()) path_ = dir_ + "/settings.txt";
    load();
}

bool SettingsStore::validKey(const std::string& key) { return isToken(key); }

bool SettingsStore::HasKey(const std::string& key) const { return ints_.count(key) != 0; }

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = ints_.find(key);
    return it == ints_.end() ? defaultValue : it->second;
}

void SettingsStore::SetInt(const std::string& key, int value) {
    if (!validKey(key)) return;
    ints_[key] = value;
    save();
}

void SettingsStore::DeleteKey(const std::string& key) {
    ints_.erase(key);
    save();
}

std::string SettingsStore::language() const { return language_; }

void SettingsStore::setLanguage(const std::string& language) {
    if (!language.empty() && !isToken(language)) return;
    language_ = language;
    save();
}

void SettingsStore::load() {
    if (path_.empty()) return;
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;
    std::string text(kMaxFileBytes, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(size_t(in.gcount()));
    if (text.size() == kMaxFileBytes && in.peek() != std::char_traits<char>::eof()) hadBadLines_ = true;

    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        auto w = splitWords(line);
        if (w.empty()) continue;
        int value = 0;
        if (w.size() == 3 && w[0] == "int" && isToken(w[1]) && parseInt(w[2], value)) {
            ints_[w[1]] = value;
        } else if (w.size() == 2 && w[0] == "lang" && isToken(w[1])) {
            language_ = w[1];
        } else {
            hadBadLines_ = true;
        }
    }
}

void SettingsStore::save() {
    if (!writable || path_.empty()) return;
    std::string text = std::string(kHeader) + "\n";
    for (auto& [k, v] : ints_) text += "int " + k + " " + std::to_string(v) + "\n";
    if (!language_.empty()) text += "lang " + language_ + "\n";

    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    if (hadBadLines_) std::filesystem::copy_file(path_, path_ + ".bad", std::filesystem::copy_options::overwrite_existing, ec);

    // Write a new file next to the old one and put it in place in one step, so a crash leaves
    // either the old settings or the new ones.
    const std::string tmp = path_ + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;  // not writable: the values live on in memory
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(tmp.c_str(), path_.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return;
    }
    hadBadLines_ = false;
    int dfd = ::open(dir_.c_str(), O_RDONLY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace eng
