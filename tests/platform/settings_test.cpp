#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/engine.h"
#include "platform/settings.h"

#include "tests/support.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

using testing_support::TempDir;

// A missing or unreadable file comes back as an empty string, not as an error, so a comparison
// with expected text also fails when the file is absent.
std::string readAll(const std::string& path) {
    std::stringstream s;
    s << std::ifstream(path, std::ios::binary).rdbuf();
    return s.str();
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// the next line opens a store on it. Binary mode keeps "\r\n" and nul bytes as given.
void writeAll(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Sets an environment variable for one scope.
using testing_support::EnvVar;

}  // namespace

// The inner scope matters: leaving it destroys the store, which finishes the pending write, and
// there is no flush() here. The expected text also fixes the format: keys are sorted, so "low"
// comes before "stars" although it was set later, and the deleted key leaves no line.
TEST(Settings, RoundTripAcrossStores) {
    TempDir dir;
    {
        SettingsStore a(dir.str());
        EXPECT_FALSE(a.HasKey("stars"));
        EXPECT_EQ(a.GetInt("stars", 7), 7);  // missing file: defaults
        EXPECT_EQ(a.language(), "");
        a.SetInt("stars", 3);
        // The smallest int is spelled as a subtraction because 2147483648 does not fit an int
        // before the minus is applied.
        a.SetInt("low", -2147483647 - 1);
        a.SetInt("gone", 1);
        a.DeleteKey("gone");
        a.setLanguage("English");
    }
    EXPECT_EQ(readAll(dir.file("settings.txt")),
              "# schitalka settings v1\nint low -2147483648\nint stars 3\nlang English\n");
    for (auto& f : fs::directory_iterator(dir.path))
        EXPECT_TRUE(f.path().filename() == "settings.txt") << f.path() << " left behind";
    EXPECT_FALSE(fs::exists(dir.file("settings.txt.bad")));

    SettingsStore b(dir.str());
    EXPECT_EQ(b.GetInt("stars"), 3);
    EXPECT_EQ(b.GetInt("low"), -2147483647 - 1);
    EXPECT_FALSE(b.HasKey("gone"));
    EXPECT_EQ(b.language(), "English");
}

TEST(Settings, KeepsWhatItCanReadOfBrokenFiles) {
    std::string junk;
    // Repeatable junk: 131 is odd, so the low byte runs through all 256 values before it repeats
    // (7, 138, 13, ...). The 600 bytes therefore hold nul, newline and control bytes, the same
    // ones in each run.
    for (int i = 0; i < 600; ++i) junk += char((i * 131 + 7) & 0xFF);
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::pair<std::string, int>> keys;
        std::string lang;
    };
    // Damage costs a line, not the file: the good lines around it are still read. A line may end
    // in "\r\n" or at the end of the file, as "int f 6" does, but an extra word, a missing number
    // or an unknown type drops it. Numbers outside int are dropped, not clamped: 2147483647 stays
    // and 2147483648 goes. The last case passes its length because the text would otherwise end at
    // the nul inside it.
    const std::vector<Case> cases = {
        {"binary junk", junk, {}, ""},
        {"half a line", "# schitalka settings v1\nint stars 3\nint mo", {{"stars", 3}}, ""},
        {"junk between lines",
         "int a 1\n" + junk.substr(0, 40) + "\nint b 2\r\nlang Russian\nint c x\nint d 4 5\nfloat e 1.5\nint f 6",
         {{"a", 1}, {"b", 2}, {"f", 6}},
         "Russian"},
        {"huge numbers",
         "int max 2147483647\nint over 2147483648\nint under -2147483649\nint big 99999999999999999999999\n",
         {{"max", 2147483647}},
         ""},
        {"no header, nul bytes", std::string("int a 5\nint b\0 6\nlang \x01\n", 25), {{"a", 5}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        writeAll(dir.file("settings.txt"), c.text);
        SettingsStore s(dir.str());
        // The default of -1 is not among the expected values, so a key that was lost cannot pass
        // for one that was read.
        for (auto& [k, v] : c.keys) EXPECT_EQ(s.GetInt(k, -1), v) << k;
        for (const char* absent : {"over", "under", "big", "c", "d", "e", "mo"}) EXPECT_FALSE(s.HasKey(absent));
        EXPECT_EQ(s.language(), c.lang);

        // The next write keeps the damaged file aside and writes a clean one.
        s.SetInt("new", 1);
        // Waits for the background write; without it the backup and the new file might not be
        // there yet.
        s.flush();
        EXPECT_TRUE(fs::exists(dir.file("settings.txt.bad")));
        EXPECT_EQ(readAll(dir.file("settings.txt.bad")), c.text);
        SettingsStore again(dir.str());
        for (auto& [k, v] : c.keys) EXPECT_EQ(again.GetInt(k, -1), v) << k;
        EXPECT_EQ(again.GetInt("new"), 1);
    }
}

// A header and a blank line are not damage, so no backup is made. In the second half the comment
// lines push "last" beyond kMaxFileBytes, and what lies beyond that limit is not read.
TEST(Settings, CleanFileMakesNoBackupAndLargeFileIsReadInPart) {
    TempDir dir;
    writeAll(dir.file("settings.txt"), "# schitalka settings v1\n\nint a 1\n");
    {
        SettingsStore s(dir.str());
        s.SetInt("b", 2);
        EXPECT_FALSE(fs::exists(dir.file("settings.txt.bad")));
    }
    std::string big = "int first 1\n";
    while (big.size() < SettingsStore::kMaxFileBytes + 1000) big += "# padding padding padding padding padding\n";
    big += "int last 2\n";
    writeAll(dir.file("settings.txt"), big);
    SettingsStore s(dir.str());
    EXPECT_EQ(s.GetInt("first"), 1);
    EXPECT_FALSE(s.HasKey("last"));
}

TEST(Settings, IgnoresKeysThatCannotBeWritten) {
    TempDir dir;
    SettingsStore s(dir.str());
    // Each of these would break the "int key value" line: an empty key leaves a gap, a space or
    // tab adds a word, and a newline starts another line. The store refuses them at SetInt, so
    // they do not live in memory either.
    for (const char* bad : {"", "two words", "new\nline", "tab\tkey", "bell\a", "trailing "}) {
        s.SetInt(bad, 5);
        EXPECT_FALSE(s.HasKey(bad)) << bad;
    }
    s.setLanguage("Rus\nsian");
    EXPECT_EQ(s.language(), "");
    s.SetInt("ok.key-1", 5);
    s.flush();
    SettingsStore again(dir.str());
    EXPECT_EQ(again.GetInt("ok.key-1"), 5);
    // A refused language leaves the old empty one in place, and an empty language writes no "lang"
    // line.
    EXPECT_EQ(readAll(dir.file("settings.txt")), "# schitalka settings v1\nint ok.key-1 5\n");
}

namespace {

// Runs `body` in a child process; returns the child's exit code (-1 when it died) and what
// it printed on stderr (through a pipe, which no file size limit cuts short).
std::pair<int, std::string> inChild(const std::function<int()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return {-1, "no pipe"};
    // The child gets a copy of the parent's memory, so what `body` changes there is not seen here.
    // Only the exit code and the text on the pipe come back.
    pid_t pid = fork();
    if (pid == 0) {
        ::close(fds[0]);
        dup2(fds[1], 2);
        // _exit skips the exit handlers and the buffers copied from the parent, which would
        // otherwise run or be printed a second time.
        _exit(body());
    }
    ::close(fds[1]);
    std::string err;
    char buf[512];
    // The read ends when no write end is left open, which is why the parent closes its own first.
    // Reading comes before waitpid: a child that filled the pipe would block, and the parent would
    // wait for it forever.
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) err.append(buf, size_t(n));
    ::close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, err};
}

}  // namespace

TEST(Settings, AFolderThatCannotBeWrittenKeepsChoicesInMemoryAndSaysSoOnce) {
    struct Case {
        const char* what;
        std::function<std::string(TempDir&)> place;  // makes the obstacle, gives the folder
        std::function<bool()> inChild;               // false: the case cannot be made here
    };
    const Case cases[] = {
        {"a file where the folder goes",
         [](TempDir& d) { writeAll(d.file("plain"), "x"); return d.file("plain") + "/schitalka"; }, [] { return true; }},
        {"a read-only folder",
         [](TempDir& d) {
             fs::permissions(d.path, fs::perms(0755));
             fs::create_directory(d.file("ro"));
             fs::permissions(d.file("ro"), fs::perms(0555));
             return d.file("ro");
         },
         // The superuser writes anywhere: it looks as somebody else.
         [] { return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0); }},
        {"a full disk",
         [](TempDir& d) { return d.file("full"); },
         [] {
             signal(SIGXFSZ, SIG_IGN);
             rlimit small{8, 8};  // a file may hold 8 bytes
             return setrlimit(RLIMIT_FSIZE, &small) == 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string folder = c.place(dir);
        auto [code, err] = inChild([&] {
            if (!c.inChild()) return 3;
            SettingsStore s(folder);
            for (int i = 1; i <= 3; ++i) {
                s.SetInt("stars", i);
                s.setLanguage(i % 2 ? "Russian" : "English");
                s.flush();
            }
            return s.GetInt("stars") == 3 && s.language() == "Russian" && !s.saving() ? 0 : 4;
        });
        EXPECT_EQ(code, 0) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("cannot save the settings in " + folder), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(folder + "/settings.txt") && fs::is_regular_file(folder + "/settings.txt"));
    }

    // A run told not to write writes nothing and says nothing.
    TempDir dir;
    testing::internal::CaptureStderr();
    {
        SettingsStore ro(dir.str());
        ro.writable = false;
        ro.SetInt("stars", 2);
        EXPECT_EQ(ro.GetInt("stars"), 2);
        EXPECT_TRUE(ro.saving());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(fs::exists(dir.file("settings.txt")));
}

TEST(Settings, WritesWaitForNobodyAndTheNewestLandsLast) {
    TempDir dir;
    std::mutex gate;
    // The gate is shut before the store exists, so the first write cannot slip through. The mutex
    // and the counter are declared outside the store's scope because the hook still uses them
    // while the destructor finishes the last write.
    std::unique_lock<std::mutex> closed(gate);
    int writes = 0;
    {
        SettingsStore s(dir.str());
        s.beforeWrite = [&] {
            std::lock_guard<std::mutex> pass(gate);
            ++writes;
        };
        // The writer is held at the gate: every change still returns at once.
        for (int i = 0; i <= 1000; ++i) s.SetInt("n", i);
        s.setLanguage("English");
        EXPECT_EQ(s.GetInt("n"), 1000);
        EXPECT_FALSE(fs::exists(dir.file("settings.txt")));
        // The gate has to open before flush(), which would otherwise wait for a writer that cannot
        // move.
        closed.unlock();
        s.flush();
        EXPECT_EQ(SettingsStore(dir.str()).GetInt("n"), 1000);
        // 1002 changes were made behind the gate: n from 0 to 1000 and the language. The counter
        // is read after flush(), when no write is under way.
        EXPECT_LE(writes, 3) << "pending files are replaced by newer ones, not queued";

        // Flushes at i = 0, 7, ... 49 are mixed with plain changes, so some values are replaced
        // while pending and others are written. The final n must be 49 either way.
        for (int i = 0; i < 50; ++i) {
            s.SetInt("n", i);
            if (i % 7 == 0) s.flush();
        }
        s.SetInt("last", 1);  // still pending when the store goes
    }
    SettingsStore again(dir.str());
    EXPECT_EQ(again.GetInt("n"), 49);
    EXPECT_EQ(again.GetInt("last"), 1);
    EXPECT_EQ(again.language(), "English");
}

TEST(Settings, TheEngineFinishesThePendingWriteWhenItGoes) {
    TempDir dir;
    std::atomic<bool> slow{true};  // the write is slow to start
    {
        EngineOptions o;
        o.settingsDir = dir.str();
        o.language = "Russian";
        o.storeLanguage = false;
        Engine e(o);
        // The hook holds the write back by up to 1000 yields, so the engine is likely to be
        // destroyed while it is pending. The flag it reads lives outside the engine's scope.
        e.settings().beforeWrite = [&] {
            for (int i = 0; i < 1000 && slow; ++i) std::this_thread::yield();
        };
        e.settings().SetInt("musicOn", 0);
    }
    // The default of 7 tells a missing key from the stored 0.
    EXPECT_EQ(SettingsStore(dir.str()).GetInt("musicOn", 7), 0);
}

TEST(Settings, TwoRunningCopiesWriteTheSameFolder) {
    TempDir dir;
    testing::internal::CaptureStderr();
    {
        // Both stores open an empty folder, so neither has read the other's key. Whichever writes
        // last decides the contents, and the checks below accept either.
        SettingsStore a(dir.str()), b(dir.str());
        std::thread other([&] {
            for (int i = 0; i < 200; ++i) {
                b.SetInt("b", i);
                b.flush();
            }
        });
        for (int i = 0; i < 200; ++i) {
            a.SetInt("a", i);
            a.flush();
        }
        other.join();
        EXPECT_TRUE(a.saving());
        EXPECT_TRUE(b.saving());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Each write went through a temporary file of its own: the file is one copy's whole text.
    std::string text = readAll(dir.file("settings.txt"));
    SettingsStore::Contents c = SettingsStore::parse(text);
    EXPECT_FALSE(c.damaged) << text;
    // A mixture of two writes, or a cut one, would not survive parsing and formatting unchanged.
    EXPECT_EQ(text, SettingsStore::format(c.ints, c.language));
    EXPECT_TRUE(c.ints.count("a") || c.ints.count("b")) << text;
    for (auto& f : fs::directory_iterator(dir.path)) EXPECT_EQ(f.path().filename(), "settings.txt");
}

TEST(Settings, KeepsAsideOnlyWhatWasReadOfAHugeDamagedFile) {
    TempDir dir;
    std::string huge = "int kept 1\n\x01\x02 junk\n";
    // The padding has no newline, so it is one endless line that runs far past the read limit. The
    // damage itself sits in the second line, well within it.
    huge.resize(3 * SettingsStore::kMaxFileBytes, 'z');
    writeAll(dir.file("settings.txt"), huge);
    {
        SettingsStore s(dir.str());
        EXPECT_EQ(s.GetInt("kept"), 1);
        s.SetInt("b", 2);
    }
    std::string bad = readAll(dir.file("settings.txt.bad"));
    EXPECT_EQ(bad.size(), SettingsStore::kMaxFileBytes);
    EXPECT_EQ(bad, huge.substr(0, SettingsStore::kMaxFileBytes));
    EXPECT_EQ(readAll(dir.file("settings.txt")), "# schitalka settings v1\nint b 2\nint kept 1\n");
    // Only the next damaged file is kept aside again.
    { SettingsStore(dir.str()).SetInt("c", 3); }
    // The file rewritten above is clean, so this store has nothing to set aside and the first
    // backup stays as it was.
    EXPECT_EQ(readAll(dir.file("settings.txt.bad")), bad);
}

TEST(Settings, AKilledWriteLeavesTheOldFileOrTheNewOne) {
    TempDir dir;
    // Once the parent has closed its end, a child writing to the pipe gets an error instead of a
    // signal, and leaves through _exit(0).
    signal(SIGPIPE, SIG_IGN);
    int last = 0;  // "n" of the file
    for (int round = 0; round < 200; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child writes n+1, n+2, ... as fast as it can, telling as each write starts.
            ::close(fds[0]);
            SettingsStore s(dir.str());
            for (int n = s.GetInt("n") + 1;; ++n) {
                // The byte goes out before the change is made. So when k bytes have arrived, the
                // flushes of the first k - 1 writes have returned, and the state of the last one
                // is unknown.
                if (::write(fds[1], "w", 1) != 1) _exit(0);
                s.SetInt("n", n);
                // Rotates through five more keys, so the text differs in more than one number from
                // write to write.
                s.SetInt("filler" + std::to_string(n % 5), n);
                s.flush();
            }
        }
        ::close(fds[1]);
        // Killed once its first, second or third write has started (or a little later: the
        // child does not wait to be heard). The writes before the last started one are done.
        int started = 0;
        char c;
        for (; started < 1 + round % 3; ++started) ASSERT_EQ(::read(fds[0], &c, 1), 1);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        while (::read(fds[0], &c, 1) == 1) ++started;
        ::close(fds[0]);

        // No file only while no write has finished; otherwise one whole file.
        int n = 0;
        // After a finished write the file has to exist. Should it be gone, readAll gives an empty
        // text and the check for "n" below fails.
        if (fs::exists(dir.file("settings.txt")) || last > 0) {
            std::string text = readAll(dir.file("settings.txt"));
            SettingsStore::Contents got = SettingsStore::parse(text);
            ASSERT_FALSE(got.damaged) << "round " << round << ":\n" << text;
            ASSERT_EQ(text, SettingsStore::format(got.ints, got.language)) << "round " << round;
            ASSERT_TRUE(got.ints.count("n")) << "round " << round << ":\n" << text;
            n = got.ints["n"];
        }
        // With last = 10 and started = 3, writes 11 and 12 are finished and 13 may or may not have
        // landed, so n must be 12 or 13.
        ASSERT_GE(n, last + started - 1) << "round " << round << ": a finished write is missing";
        ASSERT_LE(n, last + started) << "round " << round;
        last = n;
    }
}

TEST(Settings, DefaultFolderFollowsTheEnvironment) {
    TempDir dir;
    {
        EnvVar xdg("XDG_DATA_HOME", dir.file("data").c_str());
        // An empty folder name asks for the default one, which is looked up when the store is
        // made. The variable must therefore be set first.
        SettingsStore s("");
        EXPECT_EQ(s.path(), dir.file("data") + "/schitalka/settings.txt");
        s.SetInt("a", 1);  // folders are made as needed
        s.flush();
        EXPECT_TRUE(fs::exists(dir.file("data/schitalka/settings.txt")));
    }
    EnvVar xdg("XDG_DATA_HOME", nullptr);
    EnvVar home("HOME", dir.str().c_str());
    // Without XDG_DATA_HOME the path is built from HOME. Just the path is compared here, nothing
    // is saved.
    EXPECT_EQ(SettingsStore("").path(), dir.str() + "/.local/share/schitalka/settings.txt");
}

namespace {

std::vector<std::string> leftovers(const std::string& dir) {
    std::vector<std::string> out;
    for (auto& f : fs::directory_iterator(dir)) {
        std::string n = f.path().filename().string();
        if (n.find(".tmp.") != std::string::npos || n.find(".bad") != std::string::npos) out.push_back(n);
    }
    return out;
}

}  // namespace

// Something is under the name that the game cannot read: it is never replaced (it may hold a
// child's stars), the run keeps its choices in memory and says so once. A pipe is not waited on.
TEST(Settings, AFileThatIsThereButCannotBeReadIsNeverWrittenOver) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;  // at the settings file's name
        std::function<bool()> inChild;                 // false: the case cannot be made here
        std::function<bool(const std::string&)> intact;
    };
    const Case cases[] = {
        {"a folder",
         [](const std::string& f) { fs::create_directories(f + "/x"); },
         [] { return true; }, [](const std::string& f) { return fs::is_directory(f + "/x"); }},
        {"a pipe",
         [](const std::string& f) { mkfifo(f.c_str(), 0644); },
         [] { return true; }, [](const std::string& f) { return fs::is_fifo(f); }},
        {"a link that loops",
         [](const std::string& f) { fs::create_symlink("settings.txt", f); },
         [] { return true; }, [](const std::string& f) { return fs::is_symlink(f); }},
        {"a file without read permission",
         [](const std::string& f) {
             writeAll(f, "# schitalka settings v1\nint stars 9\n");
             fs::permissions(f, fs::perms::none);
         },
         // The superuser reads anything: it looks as somebody else.
         [] { return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0); },
         [](const std::string& f) {
             fs::permissions(f, fs::perms(0644));
             return readAll(f) == "# schitalka settings v1\nint stars 9\n";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        fs::permissions(dir.path, fs::perms(0777));
        const std::string file = dir.file("settings.txt");
        c.make(file);
        auto [code, err] = inChild([&] {
            if (!c.inChild()) return 3;
            alarm(20);  // a read that blocks fails the case, not the whole run
            SettingsStore s(dir.str());
            s.SetInt("stars", 3);
            s.setLanguage("English");
            s.flush();
            return s.GetInt("stars") == 3 && !s.saving() ? 0 : 4;
        });
        if (code == 3) continue;
        EXPECT_EQ(code, 0) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("cannot read the settings " + file), std::string::npos) << err;
        EXPECT_TRUE(c.intact(file));
        EXPECT_TRUE(leftovers(dir.str()).empty());
    }
}

// A file larger than what is read keeps every key on the lines read whole, and what is
// written back is never larger than the limit, however many keys it holds.
TEST(Settings, AnOversizeFileKeepsItsGoodKeysAndIsWrittenBackWithinTheLimit) {
    TempDir dir;
    std::string big;
    std::vector<std::string> keys;
    for (int i = 0; big.size() < SettingsStore::kMaxFileBytes + 5000; ++i) {
        keys.push_back("k" + std::to_string(i));
        big += "int " + keys.back() + " 123456\n";
    }
    writeAll(dir.file("settings.txt"), big);
    const std::size_t whole = big.rfind('\n', SettingsStore::kMaxFileBytes - 1) + 1;  // lines read whole
    testing::internal::CaptureStderr();
    {
        SettingsStore s(dir.str());
        for (const std::string& k : keys) {
            bool read = big.find("int " + k + " ") < whole;
            if (read) ASSERT_EQ(s.GetInt(k), 123456) << k;
            else ASSERT_FALSE(s.HasKey(k)) << k << " was cut";
        }
        s.SetInt("aaa_new", 1);
        s.setLanguage("English");
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("do not fit"), std::string::npos) << err;
    EXPECT_LE(fs::file_size(dir.file("settings.txt")), SettingsStore::kMaxFileBytes);
    SettingsStore again(dir.str());
    EXPECT_EQ(again.GetInt("aaa_new"), 1);
    EXPECT_EQ(again.language(), "English");
    EXPECT_EQ(again.GetInt("k0"), 123456);
    EXPECT_EQ(readAll(dir.file("settings.txt.bad")), big.substr(0, SettingsStore::kMaxFileBytes));
}

TEST(Settings, WithoutAHomeTheRunSaysOnceThatItsChoicesWillNotBeKept) {
    EnvVar xdg("XDG_DATA_HOME", nullptr);
    EnvVar home("HOME", nullptr);
    testing::internal::CaptureStderr();
    {
        SettingsStore s("");
        s.SetInt("stars", 1);
        s.setLanguage("English");
        s.SetInt("stars", 2);
        EXPECT_EQ(s.GetInt("stars"), 2);
        EXPECT_FALSE(s.saving());
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("HOME"), std::string::npos) << err;
    EXPECT_NE(err.find("will not be kept"), std::string::npos) << err;
}

// A linked settings file is written through the link: the link stays, the file it names is
// replaced in its own folder. A damaged file is kept aside as it was read, in the settings
// folder; a link to a file elsewhere that is no settings file is left alone, never copied.
TEST(Settings, ALinkedFileIsWrittenThroughTheLink) {
    TempDir dir;
    fs::create_directories(dir.file("s"));
    fs::create_directories(dir.file("elsewhere"));
    const std::string link = dir.file("s/settings.txt");

    writeAll(dir.file("elsewhere/mine.txt"), "# schitalka settings v1\nint stars 2\n");
    fs::create_symlink("../elsewhere/mine.txt", link);
    {
        SettingsStore s(dir.file("s"));
        EXPECT_EQ(s.GetInt("stars"), 2);
        s.SetInt("stars", 3);
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readAll(dir.file("elsewhere/mine.txt")), "# schitalka settings v1\nint stars 3\n");
    EXPECT_TRUE(leftovers(dir.file("s")).empty());
    EXPECT_TRUE(leftovers(dir.file("elsewhere")).empty());

    // A damaged file in the settings folder, named by a link.
    fs::remove(link);
    writeAll(dir.file("s/real.txt"), "int stars 4\n\x01junk\n");
    fs::create_symlink("real.txt", link);
    { SettingsStore(dir.file("s")).SetInt("b", 1); }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readAll(dir.file("s/real.txt")), "# schitalka settings v1\nint b 1\nint stars 4\n");
    EXPECT_EQ(readAll(dir.file("s/settings.txt.bad")), "int stars 4\n\x01junk\n");
    fs::remove(dir.file("s/settings.txt.bad"));

    // A link to somebody else's file.
    fs::remove(link);
    const std::string system = "root:x:0:0:root:/root:/bin/sh\nint stars 5\n";
    writeAll(dir.file("elsewhere/passwd"), system);
    fs::create_symlink(dir.file("elsewhere/passwd"), link);
    testing::internal::CaptureStderr();
    {
        SettingsStore s(dir.file("s"));
        s.SetInt("stars", 6);
        EXPECT_EQ(s.GetInt("stars"), 6);
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(readAll(dir.file("elsewhere/passwd")), system);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(leftovers(dir.file("s")).empty()) << "no copy of it in the settings folder";
}
