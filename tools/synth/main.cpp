// Offline generator of the game's sound effects and music.
//
//   schitalka_synth OUT_DIR [NAME...]
//
// Writes OUT_DIR/sfx/<name>.wav and OUT_DIR/music/<name>.wav (44100 Hz,
// 16-bit PCM mono). With names, only those sounds are made.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "sounds.h"

namespace {

// One entry of the table. `dir` is the subfolder of OUT_DIR; `name` is both what the command line
// matches and the stem of the .wav file, so two entries sharing a `dir` and `name` would write the
// same file.
struct Sound {
    const char* dir;
    const char* name;
    dsp::Buffer (*make)();
};

// The table is built on the first call and not changed afterwards, so main can keep pointers to
// its entries while the threads run.
const std::vector<Sound>& all_sounds() {
    static const std::vector<Sound> sounds = {
        {"sfx", "pop", make_pop},
        {"sfx", "magic", make_magic},
        {"sfx", "applause", make_applause},
        {"sfx", "burst", make_burst},
        {"sfx", "click", make_click},
        {"sfx", "bus_engine", make_bus_engine},
        {"sfx", "thunder", make_thunder},
        {"sfx", "rain", make_rain},
        {"sfx", "door", make_door},
        {"sfx", "grunt", make_grunt},
        {"sfx", "yee", make_yee},
        {"sfx", "boing", make_boing},
        {"sfx", "tanec", make_tanec},
        {"sfx", "caw", make_caw},
        {"sfx", "wings", make_wings},
        {"sfx", "chuchelo", make_chuchelo},
        {"sfx", "meee", make_meee},
        {"sfx", "fanfara2", make_fanfara2},
        {"sfx", "fanfara3", make_fanfara3},
        {"sfx", "nota1", make_nota1},
        {"sfx", "nota2", make_nota2},
        {"sfx", "nota3", make_nota3},
        {"sfx", "nota4", make_nota4},
        {"sfx", "kva", make_kva},
        {"sfx", "komar", make_komar},
        {"sfx", "cip", make_cip},
        {"sfx", "kudah", make_kudah},
        {"sfx", "tyav", make_tyav},
        {"sfx", "pisk", make_pisk},
        {"sfx", "lampa", make_lampa},
        {"sfx", "fanfara4", make_fanfara4},
        {"sfx", "fanfara5", make_fanfara5},
        {"sfx", "fanfara6", make_fanfara6},
        {"sfx", "babochka", make_babochka},
        {"sfx", "ej_privet", make_ej_privet},
        {"sfx", "ej", make_ej},
        {"sfx", "dush", make_dush},
        {"sfx", "enot_ura", make_enot_ura},
        {"sfx", "ptichki", make_ptichki},
        {"sfx", "puzyri", make_puzyri},
        {"sfx", "jujjanie", make_jujjanie},
        {"sfx", "med", make_med},
        {"sfx", "medved", make_medved},
        {"sfx", "medved_ura", make_medved_ura},
        {"sfx", "fanfara7", make_fanfara7},
        {"sfx", "fanfara8", make_fanfara8},
        {"sfx", "fanfara9", make_fanfara9},
        {"sfx", "fanfara10", make_fanfara10},
        {"sfx", "chime", make_chime},
        {"sfx", "boop", make_boop},
        {"sfx", "fanfare", make_fanfare},
        {"sfx", "paint", make_paint},
        {"sfx", "snap", make_snap},
        {"sfx", "growl", make_growl},
        {"sfx", "hoot", make_hoot},
        {"sfx", "sniff", make_sniff},
        {"sfx", "chirp", make_chirp},
        {"sfx", "bonk", make_bonk},
        {"sfx", "yip", make_yip},
        {"music", "main", make_main_theme},
        {"music", "winter", make_winter_theme},
    };
    return sounds;
}

}  // namespace

// Returns 2 for a bad command line, 1 when at least one sound failed, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR [NAME...]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::vector<std::string> wanted(argv + 2, argv + argc);
    // Names are all checked before any sound is made, so a mistyped one ends the run with nothing
    // written.
    for (const auto& w : wanted) {
        bool known = false;
        for (const auto& s : all_sounds()) known = known || w == s.name;
        if (!known) {
            std::fprintf(stderr, "unknown sound '%s'\n", w.c_str());
            return 2;
        }
    }
    // Sounds are independent: make them side by side.
    std::vector<const Sound*> todo;
    // Walking the table rather than `wanted` keeps the table's order and makes a name given twice
    // yield a single job, so two threads don't write one file.
    for (const auto& s : all_sounds())
        if (wanted.empty() || std::find(wanted.begin(), wanted.end(), s.name) != wanted.end()) todo.push_back(&s);
    // Both vectors get their full size before the threads start. Each thread writes only to slot
    // `i` of them, so no lock is needed and nothing reallocates under a running thread.
    std::vector<std::string> errors(todo.size()), lines(todo.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < todo.size(); ++i) {
        // `i` is captured by value because the loop goes on changing it; the rest is captured by
        // reference and has to outlive the threads, which the joins below ensure.
        threads.emplace_back([&, i] {
            const Sound& s = *todo[i];
            // An exception leaving a thread's function would terminate the whole program, so it is
            // turned into a message here and the other sounds carry on.
            try {
                // Many threads ask for the same folder; one that already exists is not an error.
                std::filesystem::create_directories(out / s.dir);
                const dsp::Buffer b = s.make();
                dsp::write_wav((out / s.dir / (std::string(s.name) + ".wav")).string(), b);
                char line[96];
                // Length is the sample count over the rate: 48510 samples at 44100 Hz print as
                // 1.10 s. A line longer than the array is cut, not overrun.
                std::snprintf(line, sizeof line, "%-24s %6.2f s", (std::string(s.dir) + "/" + s.name + ".wav").c_str(),
                              static_cast<double>(b.size()) / dsp::kRate);
                lines[i] = line;
            } catch (const std::exception& e) {
                errors[i] = std::string(s.name) + ": " + e.what();
            }
        });
    }
    // The slots may be read only once their threads have ended.
    for (auto& t : threads) t.join();
    int status = 0;
    // Results come out in table order, whichever thread finished first. An empty error slot means
    // success.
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
