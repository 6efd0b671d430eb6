#include "platform/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/files.h"

namespace eng {

namespace {

constexpr const char* kHeader = "# schitalka settings v1";

// Printable, no spaces: what survives one whitespace-separated token on a line.
bool isToken(const std::string& s) {
    if (s.empty()) return false;
    // Read as unsigned, bytes from 0x80 up pass, so UTF-8 names are accepted; as a signed char
    // they would be negative and fail the test below.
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
    // from_chars stops at the first character it cannot use, so the end check turns down "3x"; an
    // empty string fails with an error code.
    if (r.ec != std::errc() || r.ptr != e) return false;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = int(v);
    return true;
}

std::string defaultDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over in favour of HOME. With neither usable the result is
    // empty, which leaves the store without a path: it neither loads nor saves.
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

namespace {

// Flushes the directory entry, so that the rename itself survives a power loss. Best effort: the
// new file is already in place, so a failure here is not reported.
void syncDir(const std::string& dir) {
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return;
    ::fsync(dfd);
    ::close(dfd);
}

// Puts `text` in `path` in one step: a temporary file of its own beside it (so two running
// copies of the game never share one), synced, then renamed over `path`. A crash leaves
// either the old file or the new one. Returns 0 or the error number of the failure.
int replaceFile(const std::string& dir, const std::string& path, const std::string& text) {
    // Beside the target because rename cannot cross file systems. mkostemp fills in the X
    // characters in place, so tmp then holds the real name for the rename and the unlink.
    std::string tmp = path + ".tmp.XXXXXX";
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    int err = 0;
    // The data is synced before the rename; otherwise the final name could point at a file whose
    // contents had not reached the disk. EIO stands in for an errno of 0, which would read as
    // success.
    if (!writeAll(fd, text) || ::fsync(fd) != 0) err = errno ? errno : EIO;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && ::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlink(tmp.c_str());
        return err;
    }
    syncDir(dir);
    return 0;
}

// Temporary files that a killed run left behind (an hour old: no live write owns them).
void removeStaleTemporaries(const std::string& dir, const std::string& prefix) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        std::error_code tec;
        auto t = fs::last_write_time(it->path(), tec);
        if (!tec && t < old) fs::remove(it->path(), tec);
    }
}

}  // namespace

class SettingsStore::Writer {
public:
    explicit Writer(SettingsStore& store)
        : store_(store), dir_(store.dir_), path_(store.path_), targetDir_(store.targetDir_), target_(store.target_) {
        if (kThreads) thread_ = std::thread([this] { run(); });
    }
    ~Writer() {
        {
            std::lock_guard<std::mutex> lock(m_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();  // the pending file is written first
    }

    // The whole new file; `damaged` is what was read of a damaged file, kept aside first.
    void post(std::string text, std::optional<std::string> damaged) {
        {
            std::lock_guard<std::mutex> lock(m_);
            // Replaces a text not yet taken, which loses nothing as each text is the full file. A
            // damaged copy is overwritten only by another, so it survives later posts that bring
            // none.
            next_ = std::move(text);
            if (damaged) damaged_ = std::move(damaged);
        }
        wake_.notify_all();
        if (!kThreads) {  // no worker: written here and now
            std::unique_lock<std::mutex> lock(m_);
            writePending(lock);
        }
    }
    void flush() {
        std::unique_lock<std::mutex> lock(m_);
        // next_ is already empty while its text is being written, so busy_ is needed to wait that
        // write out as well.
        idle_.wait(lock, [&] { return !next_ && !busy_; });
    }
    bool failed() const {
        std::lock_guard<std::mutex> lock(m_);
        return failed_;
    }

private:
    // A browser build without threads has no worker.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    static constexpr bool kThreads = false;
#else
    static constexpr bool kThreads = true;
#endif

    void run() {
        std::unique_lock<std::mutex> lock(m_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || next_; });
            // On stop with a text still pending the write comes first; the next round then finds
            // nothing left and ends the thread.
            if (!next_) return;
            writePending(lock);
        }
    }

    // Writes the file posted last; called with the lock held, which it lets go meanwhile.
    void writePending(std::unique_lock<std::mutex>& lock) {
        if (!next_) return;
        std::string text = std::move(*next_);
        next_.reset();
        // A copy, not a move: after a failed write the original is still there for the next
        // attempt.
        std::optional<std::string> damaged = damaged_;
        busy_ = true;
        lock.unlock();
        int err = write(text, damaged);
        lock.lock();
        busy_ = false;
        if (err == 0) {
            if (damaged) damaged_.reset();
        } else if (!failed_) {
            // Stays set even if a later write succeeds, so the message appears once and saving()
            // keeps returning false.
            failed_ = true;
            std::fprintf(stderr,
                         "schitalka: cannot save the settings in %s (%s); this run keeps its choices until it ends\n",
                         dir_.c_str(), std::error_code(err, std::generic_category()).message().c_str());
        }
        idle_.notify_all();
    }

    int write(const std::string& text, const std::optional<std::string>& damaged) {
        if (store_.beforeWrite) store_.beforeWrite();
        std::error_code ec;
        std::filesystem::create_directories(dir_, ec);
        if (ec) return ec.value();
        if (first_) {
            first_ = false;
            removeStaleTemporaries(targetDir_, std::filesystem::path(target_).filename().string() + ".tmp.");
        }
        // The damaged file is kept aside before it is replaced; if that fails it stays.
        if (damaged)
            if (int err = replaceFile(dir_, path_ + ".bad", *damaged)) return err;
        return replaceFile(targetDir_, target_, text);
    }

    SettingsStore& store_;
    // settings.txt in its folder, and the file it names when it is a link.
    const std::string dir_, path_, targetDir_, target_;
    mutable std::mutex m_;
    std::condition_variable wake_, idle_;
    std::optional<std::string> next_, damaged_;
    bool busy_ = false, stop_ = false, failed_ = false, first_ = true;
    std::thread thread_;
};

SettingsStore::SettingsStore(std::string dir) : dir_(dir.empty() ? defaultDir() : std::move(dir)) {
    if (!dir_.empty()) path_ = dir_ + "/settings.txt";
    target_ = path_;
    targetDir_ = dir_;
    load();
}

SettingsStore::~SettingsStore() { writer_.reset(); }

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

void SettingsStore::flush() {
    if (writer_) writer_->flush();
}

bool SettingsStore::saving() const {
    if (writable && (leaveFile_ || path_.empty())) return false;
    return !writer_ || !writer_->failed();
}

// A repeated key or lang line overrides the earlier one. Lines with other words, a wrong word
// count or a bad number only set damaged, and reading goes on.
SettingsStore::Contents SettingsStore::parse(const std::string& text) {
    Contents c;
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
            c.ints[w[1]] = value;
        } else if (w.size() == 2 && w[0] == "lang" && isToken(w[1])) {
            c.language = w[1];
        } else {
            c.damaged = true;
        }
    }
    return c;
}

std::string SettingsStore::format(const std::map<std::string, int>& ints, const std::string& language,
                                  std::size_t limit, std::size_t* left) {
    std::string text = std::string(kHeader) + "\n";
    const std::string lang = language.empty() ? "" : "lang " + language + "\n";
    std::size_t dropped = 0;
    for (auto& [k, v] : ints) {
        std::string line = "int " + k + " " + std::to_string(v) + "\n";
        if (text.size() + line.size() + lang.size() > limit) {
            ++dropped;
            continue;
        }
        text += line;
    }
    if (text.size() + lang.size() <= limit) text += lang;
    if (left) *left = dropped;
    return text;
}

namespace {

std::string folderOf(const std::string& file) {
    auto slash = file.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
}

// Where a link names, through every link on the way ("" when it loops); a relative link is
// taken from the link's own folder.
std::string linkTarget(const std::string& link) {
    std::string at = link;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        char buf[4096];
        ssize_t n = ::readlink(at.c_str(), buf, sizeof buf - 1);
        if (n <= 0) return "";
        buf[n] = '\0';
        at = buf[0] == '/' ? std::string(buf) : folderOf(at) + "/" + buf;
    }
    return "";
}

bool within(const std::string& file, const std::string& dir) {
    std::error_code ec;
    auto f = std::filesystem::weakly_canonical(file, ec);
    if (ec) return false;
    auto d = std::filesystem::weakly_canonical(dir, ec);
    if (ec) return false;
    return f.parent_path() == d;
}

}  // namespace

void SettingsStore::load() {
    if (path_.empty()) return;
    // A link is read and written through: the file it names is replaced in its own folder.
    struct stat st {};
    const bool link = ::lstat(path_.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    if (link) {
        if (std::string t = linkTarget(path_); !t.empty()) {
            target_ = t;
            targetDir_ = folderOf(t);
        }
    }
    FileRead r = readFile(path_, kMaxFileBytes);
    if (r.status == FileRead::Missing) return;  // the first run (or a link to a file to come)
    if (r.status == FileRead::Refused) {
        // Never written over: what it holds may be the child's stars.
        leaveFile_ = true;
        std::fprintf(stderr, "schitalka: cannot read the settings %s (%s); this run uses the defaults and leaves the file as it is\n",
                     path_.c_str(), r.why.c_str());
        return;
    }
    std::string text = std::move(r.text);
    // Of a file larger than the limit, the lines read whole (a cut line could give a value
    // it never held).
    std::string whole = text;
    if (r.cut) whole.resize(whole.rfind('\n') == std::string::npos ? 0 : whole.rfind('\n') + 1);

    Contents c = parse(whole);
    ints_ = std::move(c.ints);
    language_ = std::move(c.language);
    if (c.damaged || r.cut) {
        if (link && !within(target_, dir_)) {
            // Not our file, and not ours to copy aside or replace.
            leaveFile_ = true;
            std::fprintf(stderr,
                         "schitalka: the settings %s are a link to %s, which is not a settings file; this run keeps "
                         "its choices until it ends and leaves that file as it is\n",
                         path_.c_str(), target_.c_str());
            return;
        }
        damaged_ = true;
        damagedText_ = std::move(text);
    }
}

void SettingsStore::save() {
    if (!writable || leaveFile_) return;
    if (path_.empty()) {
        if (!toldNoFolder_)
            std::fprintf(stderr, "schitalka: neither HOME nor XDG_DATA_HOME is set, so there is no folder for the "
                                 "settings: the choices of this run will not be kept (--settings DIR keeps them in DIR)\n");
        toldNoFolder_ = true;
        return;
    }
    if (!writer_) writer_ = std::make_unique<Writer>(*this);
    std::optional<std::string> damaged;
    if (damaged_) damaged = std::move(damagedText_);
    damaged_ = false;
    damagedText_.clear();
    std::size_t left = 0;
    std::string text = format(ints_, language_, kMaxFileBytes, &left);
    if (left > 0 && !toldTooLarge_) {
        toldTooLarge_ = true;
        std::fprintf(stderr, "schitalka: %zu settings do not fit in the %zu bytes of %s; they are kept until this run ends\n",
                     left, kMaxFileBytes, path_.c_str());
    }
    writer_->post(std::move(text), std::move(damaged));
}

}  // namespace eng
