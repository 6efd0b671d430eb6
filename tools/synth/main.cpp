// Offline generator of the game's sound effects and music.
//
//   schitalka_synth OUT_DIR [NAME...]
//   schitalka_synth --list
//
// Writes OUT_DIR/sfx/<name>.wav and OUT_DIR/music/<name>.wav (44100 Hz,
// 16-bit PCM mono). With names, only those sounds are made. --list prints
// every sound as dir<TAB>name<TAB>min_s<TAB>max_s<TAB>once|loop.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "sounds.h"


// Checks the arguments, renders each chosen sound on its own thread, then prints the results in
// table order. Returns 2 for bad arguments, 1 if a sound failed, 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR [NAME...] | --list\n", argv[0]);
        return 2;
    }
    const std::vector<synth::Sound> sounds = synth::allSounds();
    if (std::string(argv[1]) == "--list") {
        for (const auto& s : sounds)
            std::printf("%s\t%s\t%g\t%g\t%s\n", s.dir, s.name, s.minSeconds, s.maxSeconds, s.loops ? "loop" : "once");
        return 0;
    }
    const std::filesystem::path out = argv[1];
    std::vector<std::string> wanted(argv + 2, argv + argc);
    // Names are checked before a thread starts, so a misspelt one ends the run with nothing
    // written.
    for (const auto& w : wanted) {
        bool known = false;
        for (const auto& s : sounds) known = known || w == s.name;
        if (!known) {
            std::fprintf(stderr, "unknown sound '%s'\n", w.c_str());
            return 2;
        }
    }
    // Sounds are independent: make them side by side.
    std::vector<const synth::Sound*> todo;
    // Walking the table rather than the arguments means a name given twice is rendered once. The
    // pointers stay valid because `sounds` is const and outlives the threads.
    for (const auto& s : sounds)
        if (wanted.empty() || std::find(wanted.begin(), wanted.end(), s.name) != wanted.end()) todo.push_back(&s);
    // Sized before the threads start: each thread writes only its own slot, so no lock is needed.
    std::vector<std::string> errors(todo.size()), lines(todo.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < todo.size(); ++i) {
        // `i` is captured by value because the loop goes on changing it while the thread runs.
        threads.emplace_back([&, i] {
            const synth::Sound& s = *todo[i];
            // An exception leaving a thread's function would end the whole program, so it is kept
            // as text and the other sounds can finish.
            try {
                std::filesystem::create_directories(out / s.dir);
                const dsp::Buffer b = s.make();
                dsp::write_wav((out / s.dir / (std::string(s.name) + ".wav")).string(), b);
                char line[96];
                std::snprintf(line, sizeof line, "%-24s %6.2f s", (std::string(s.dir) + "/" + s.name + ".wav").c_str(),
                              static_cast<double>(b.size()) / dsp::kRate);
                lines[i] = line;
            } catch (const std::exception& e) {
                errors[i] = std::string(s.name) + ": " + e.what();
            }
        });
    }
    for (auto& t : threads) t.join();
    int status = 0;
    for (size_t i = 0; i < todo.size(); ++i) {
        if (!errors[i].empty()) {
            std::fprintf(stderr, "synth: %s\n", errors[i].c_str());
            status = 1;
        } else {
            std::printf("%s\n", lines[i].c_str());
        }
    }
    return status;
}
