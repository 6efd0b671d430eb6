/*
 * Reads files up to a byte limit and replaces files in one step, turning error numbers and file
 * types into short phrases for messages. readFile judges and reads one open descriptor, while
 * isRegularFile and fileProblem only ask about the name. writeFile picks one of two routes,
 * straight into a device or pipe or through a temporary file and a rename, and both push their
 * bytes through writeAll. Only reportBadContent keeps state between calls.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

namespace eng {

namespace {

// The word "missing" is also compared in reportBadContent, so the two must change together.
std::string reasonOf(int err) {
    switch (err) {
        case ENOENT:
        case ENOTDIR: return "missing";
        case ELOOP: return "a link that loops";
        case EACCES:
        case EPERM: return "no permission to read it";
        default: return std::strerror(err);
    }
}

std::string kindOf(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return "a folder";
    if (S_ISFIFO(st.st_mode)) return "a pipe, not a file";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device, not a file";
    if (S_ISSOCK(st.st_mode)) return "a socket, not a file";
    return "not a regular file";
}

}  // namespace

FileRead readFile(const std::string& path, std::size_t maxBytes) {
    FileRead r;
    // Without O_NONBLOCK, opening a pipe that has no writer would wait for one.
    int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        int err = path.empty() ? ENOENT : errno;
        r.status = err == ENOENT || err == ENOTDIR ? FileRead::Missing : FileRead::Refused;
        r.why = reasonOf(err);
        return r;
    }
    struct stat st {};
    // Asked of the descriptor, not the name, so what is checked is what gets read even if the name
    // is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.status = FileRead::Refused;
        r.why = kindOf(st);
        ::close(fd);
        return r;
    }
    // Read to the limit and one byte more, to tell a file that is larger.
    std::size_t want = maxBytes + 1;
    // The spare byte lets the end be seen without growing the buffer: with 10 bytes and a limit of
    // 100, want is 11, and the second read returns 0.
    if (st.st_size >= 0 && std::size_t(st.st_size) < maxBytes) want = std::size_t(st.st_size) + 1;
    r.text.resize(want);
    std::size_t got = 0;
    for (;;) {
        if (got == r.text.size()) {
            // If that file keeps growing, the buffer goes 11, 22, 44, 88, 101; at 101 bytes the
            // limit is known to be passed and reading stops.
            if (got > maxBytes) break;
            r.text.resize(std::min(maxBytes + 1, r.text.size() * 2));  // the file grew since
        }
        ssize_t n = ::read(fd, r.text.data() + got, r.text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.status = FileRead::Refused;
            r.why = std::strerror(errno);
            r.text.clear();
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        got += std::size_t(n);
    }
    ::close(fd);
    // With a limit of 100, exactly 100 bytes is not cut; 101 is, and the extra byte is dropped.
    r.cut = got > maxBytes;
    r.text.resize(std::min(got, maxBytes));
    r.status = FileRead::Ok;
    return r;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string fileProblem(const std::string& path) {
    struct stat st {};
    if (path.empty()) return "missing";
    if (::stat(path.c_str(), &st) != 0) {
        int err = errno;
        struct stat link {};
        // stat follows links and lstat does not, so a link found only by lstat has lost its
        // target.
        if (err == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) return "a link to nothing";
        return reasonOf(err);
    }
    if (!S_ISREG(st.st_mode)) return kindOf(st);
    // Only a problem here: readFile returns Ok with empty text for such a file.
    if (st.st_size == 0) return "empty";
    return "";
}

namespace {

// One write may take only part of the text, so `done` carries the position on. `err` is set only
// when the result is false.
bool writeAll(int fd, const std::string& text, int& err) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) {
            ::usleep(1000);  // a pipe that is full for now
            continue;
        }
        if (n <= 0) {
            // A write that returns 0 sets no errno, so EIO is given in its place.
            err = n < 0 ? errno : EIO;
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

std::string message(int err) {
    if (err == ENOSPC) return "the disk is full";
    // The result of a non-blocking open for writing on a pipe without a reader.
    if (err == ENXIO) return "nothing reads from the pipe";
    if (err == EACCES || err == EPERM) return "no permission to write there";
    return std::strerror(err);
}

// A device, a pipe or a terminal under its own name, written as it is.
std::string writeStraight(const std::string& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return message(errno);
    int err = 0;
    bool ok = writeAll(fd, text, err);
    // A close error counts only after a complete write, so an earlier reason is kept.
    if (::close(fd) != 0 && ok && errno != EINTR) {
        ok = false;
        err = errno;
    }
    return ok ? "" : message(err);
}

}  // namespace

std::string writeFile(const std::string& path, const std::string& text) {
    if (path.empty()) return "no file name";
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode)) return "it is a folder";
        return writeStraight(path, text);
    }
    // /dev/stdout may lead to a regular file; a rename would replace that file while the open
    // stream kept the old one.
    if (path.rfind("/dev/", 0) == 0 || path.rfind("/proc/", 0) == 0) return writeStraight(path, text);
    // A link is written through: the file it names is replaced, beside itself.
    std::string target = path;
    // Fails for a new file or a dangling link; the readlink below then follows one step.
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        target = real;
        std::free(real);
    } else {
        char buf[4096];
        ssize_t n = ::readlink(path.c_str(), buf, sizeof buf - 1);
        if (n > 0) {
            buf[n] = '\0';
            // A relative link counts from its own folder: "saves/a" pointing to "b" gives
            // "saves/b". Without a slash, npos + 1 wraps to 0 and the prefix is empty.
            target = buf[0] == '/' ? std::string(buf) : path.substr(0, path.rfind('/') + 1) + buf;
        }
    }
    std::string::size_type slash = target.rfind('/');
    std::string dir = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    // Kept in the target's folder because rename cannot cross file systems. mkostemp overwrites
    // the X's in place, so `tmp` then holds the real name.
    std::string tmp = dir + "." + target.substr(slash == std::string::npos ? 0 : slash + 1) + ".tmp.XXXXXX";
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return message(errno);
    ::fchmod(fd, 0644);  // as a file the user made (the temporary one starts private)
    int err = 0;
    bool ok = writeAll(fd, text, err);
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    // Comes only after a full write and close; until then the old content stays under the name.
    if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return message(err);
    }
    return "";
}

void reportBadContent(const std::string& path, const std::string& why) {
    // A file missing with its whole folder was named by the start-up check of the content.
    if (why == "missing") {
        struct stat st {};
        std::string::size_type slash = path.rfind('/');
        if (slash != std::string::npos && ::stat(path.substr(0, slash).c_str(), &st) != 0) return;
    }
    static std::mutex m;
    static std::set<std::string> told;
    std::lock_guard<std::mutex> lock(m);
    // Keyed by path alone, so a second, different reason for the same file is not printed.
    if (told.insert(path).second) std::fprintf(stderr, "schitalka: cannot use %s: %s\n", path.c_str(), why.c_str());
}

}  // namespace eng
