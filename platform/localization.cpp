/*
 * Finds the text and the voice for a phrase name in the current language. Both tables are read up
 * front, so a change of language needs no table read, while a voice file is opened the first time
 * its clip is asked for. Each language name passes through languageName, whose result is also the
 * key of tables_. Look-ups go through find, which tries the scene's key before the plain one.
 * setLanguage switches the table in use, stores the choice if allowed, then calls the listeners,
 * which can already read the new texts.
 */
#include "platform/localization.h"

#include <algorithm>
#include <cstdlib>

#include "platform/files.h"
#include "platform/settings.h"

namespace eng {

namespace {

// 8 * 1,048,576 = 8,388,608 bytes. The cap is applied to the file read and again in readTable,
// which can be handed a text from elsewhere.
constexpr size_t kMaxTableBytes = 8u << 20;

// ASCII letters alone, whatever the C locale; bytes of longer UTF-8 characters pass through
// unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

std::string lowered(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = lower(c);
    return out;
}

// Well-formed UTF-8 only: no overlong forms, no surrogates (U+D800..U+DFFF), nothing past
// U+10FFFF.
bool validUtf8(const std::string& s) {
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t len = 0;
        unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
        // The first byte fixes the length and, for four values, narrows the second byte. E0 80 80
        // fails as lo is A0 (overlong), ED A0 80 fails as hi is 9F (U+D800), and F4 90 80 80 fails
        // as hi is 8F (U+110000).
        if (c >= 0xC2 && c <= 0xDF) len = 2;
        else if (c == 0xE0) len = 3, lo = 0xA0;
        else if (c >= 0xE1 && c <= 0xEC) len = 3;
        else if (c == 0xED) len = 3, hi = 0x9F;
        else if (c >= 0xEE && c <= 0xEF) len = 3;
        else if (c == 0xF0) len = 4, lo = 0x90;
        else if (c >= 0xF1 && c <= 0xF3) len = 4;
        else if (c == 0xF4) len = 4, hi = 0x8F;
        else return false;
        // Must come before the reads below: a character cut off at the end of the string is
        // refused here, so s[i + 1] stays inside it.
        if (i + len > n) return false;
        unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
        if (c1 < lo || c1 > hi) return false;
        for (size_t k = 2; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += len;
    }
    return true;
}

bool hasControl(const std::string& s) {
    // The unsigned type matters: where char is signed, the bytes of Cyrillic letters would be
    // negative and count as below 0x20.
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

bool validKey(const std::string& key) {
    if (key.empty() || !validUtf8(key)) return false;
    // Unlike hasControl, this refuses the space as well, so a key is one unbroken word.
    for (unsigned char c : key)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

bool blank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

// The phrase name without its scene: "avtobus/start_clip" -> "start_clip".
std::string plainName(const std::string& key) {
    size_t slash = key.rfind('/');
    return slash == std::string::npos ? key : key.substr(slash + 1);
}

// The file name of a key's voice: the scene separator becomes "__".
std::string voiceFileName(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '/') out += "__";
        else out += c;
    }
    return out;
}

}  // namespace

// Takes four words in any case and nothing longer: "RU" gives "Russian", but "ru_RU" gives "".
std::string languageName(const std::string& nameOrCode) {
    std::string l = lowered(nameOrCode);
    if (l == "russian" || l == "ru") return "Russian";
    if (l == "english" || l == "en") return "English";
    return "";
}

std::string languageCode(const std::string& language) {
    std::string name = languageName(language);
    if (name == "Russian") return "ru";
    if (name == "English") return "en";
    return "";
}

std::string systemLanguage() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // The first variable that is set and not empty decides alone: with LC_ALL=C and
        // LANG=ru_RU.UTF-8 the answer is English.
        if (!v || !v[0]) continue;
        // v[1] can be read because v[0] is not the terminator; for a one-letter value it is the
        // terminator itself.
        return lower(v[0]) == 'r' && lower(v[1]) == 'u' ? "Russian" : "English";
    }
    return "English";
}

Localization::Localization(std::string assetsDir, SettingsStore& settings, std::string language, bool store)
    : assetsDir_(std::move(assetsDir)), settings_(settings), store_(store) {
    // With no assets folder the tables start empty and are filled through define or readTable. A
    // table that fails to load is reported and the constructor goes on.
    if (!assetsDir_.empty())
        for (const char* lang : {"Russian", "English"})
            loadTable(lang, assetsDir_ + "/phrases/" + languageCode(lang) + ".tsv");

    std::string asked = languageName(language);
    std::string stored = languageName(settings_.language());
    if (!asked.empty()) {
        language_ = asked;
        // Compared with the raw stored string, so a stored "ru" is rewritten as "Russian" when
        // Russian is asked for.
        if (store_ && asked != settings_.language()) settings_.setLanguage(asked);
    } else if (!stored.empty()) {
        language_ = stored;
    } else {
        // The very first launch: the system's language, kept from now on.
        language_ = systemLanguage();
        if (store_) settings_.setLanguage(language_);
    }
}

void Localization::setLanguage(const std::string& language) {
    std::string name = languageName(language);
    if (name.empty()) return;
    language_ = name;
    if (store_) settings_.setLanguage(name);
    // A listener may add or remove listeners; removed ones are not called any more.
    std::vector<int> handles;
    // The handles are copied first because a listener may change listeners_ while the loop runs. A
    // listener added meanwhile is not in the copy and is not called this time.
    for (auto& l : listeners_) handles.push_back(l.first);
    for (int h : handles) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](auto& l) { return l.first == h; });
        if (it == listeners_.end()) continue;
        // Called through a copy: a listener that removes itself would otherwise destroy the
        // function while it runs.
        auto fn = it->second;
        if (fn) fn();
    }
}

// The pointer leads into a map node, which stays put when other keys are added. A phrase absent
// from the current language is not looked for in the other one.
const Localization::Table::value_type* Localization::find(const std::string& name) const {
    auto t = tables_.find(language_);
    if (t == tables_.end()) return nullptr;
    if (scope) {
        std::string s = scope();
        if (!s.empty()) {
            // With the scope "avtobus" and the name "start_clip" this looks for
            // "avtobus/start_clip".
            auto it = t->second.find(s + "/" + name);
            if (it != t->second.end()) return &*it;
        }
    }
    auto it = t->second.find(name);
    return it == t->second.end() ? nullptr : &*it;
}

bool Localization::has(const std::string& name) const { return find(name) != nullptr; }

std::string Localization::text(const std::string& name) const {
    auto* e = find(name);
    return e ? e->second.text : std::string();
}

ClipPtr Localization::clip(const std::string& name) {
    auto* found = find(name);
    if (!found) return nullptr;
    // The key that matched, not the name asked for: a scoped phrase gets its scene's own voice
    // file.
    const std::string& key = found->first;
    Entry& e = const_cast<Entry&>(found->second);
    if (!e.loaded) {
        // Set before the attempt, so a phrase without speech or with an unreadable file is settled
        // after one try.
        e.loaded = true;
        if (e.hasSpeech && !assetsDir_.empty()) {
            const std::string stem = assetsDir_ + "/voice/" + languageCode(language_) + "/" + voiceFileName(key);
            std::string file = AudioClip::fileFor(stem), why;
            e.clip = AudioClip::load(file, plainName(key), true, &why);
            if (!e.clip) {
                reportBadContent(why == "missing" ? stem + ".opus" : file, why);
                // A voice not there yet (a browser fetches the voices after the first frame)
                // is looked for again at the next ask; one that is there but unreadable is not.
                if (why == "missing") e.loaded = false;
            }
        }
    }
    return e.clip;
}

void Localization::define(const std::string& language, const std::string& key, const std::string& text, ClipPtr clip) {
    std::string lang = languageName(language);
    if (lang.empty() || !validKey(key)) return;
    Entry e;
    e.text = text;
    e.hasSpeech = clip != nullptr;
    // Marks the clip as final, so clip() looks for no file, even when the clip given is null.
    e.loaded = true;
    // Renames the caller's own clip, which is shared and not copied.
    if (clip) clip->name = plainName(key);
    e.clip = std::move(clip);
    tables_[lang][key] = std::move(e);
}

bool Localization::loadTable(const std::string& language, const std::string& path) {
    if (languageName(language).empty()) return false;
    FileRead r = readFile(path, kMaxTableBytes);
    if (!r.ok()) {
        reportBadContent(path, r.why);
        return false;
    }
    std::size_t skipped = 0, kept = 0;
    bool read = readTable(language, r.text, &skipped, &kept);
    // One report at most, the first that fits. The empty text comes first because it also has kept
    // == 0. The result stays true in all these cases, since the file was opened and read.
    if (r.text.empty()) reportBadContent(path, "empty");
    else if (kept == 0) reportBadContent(path, "not a phrase table (no line of it could be read)");
    else if (skipped > 0) reportBadContent(path, std::to_string(skipped) + " of its lines could not be read");
    else if (r.cut) reportBadContent(path, "larger than a phrase table may be; the end of it is left out");
    return read;
}

bool Localization::readTable(const std::string& language, const std::string& text, std::size_t* skipped,
                             std::size_t* kept) {
    std::string lang = languageName(language);
    if (lang.empty()) return false;
    const size_t n = std::min(text.size(), kMaxTableBytes);
    // Skips a UTF-8 byte order mark, which would otherwise become part of the first key or hide a
    // leading '#'.
    size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;

    // Entries already there stay, so a second table adds to the first and replaces the keys they
    // share.
    Table& table = tables_[lang];
    while (start < n) {
        size_t end = text.find('\n', start);
        // The last line may have no newline; it then ends at n, as does a line that crosses the
        // cap.
        if (end == std::string::npos || end > n) end = n;
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (blank(line) || line[0] == '#') continue;

        size_t tab1 = line.find('\t');
        // With no tab, tab1 is npos and the whole line becomes the key, kept with an empty text.
        std::string key = line.substr(0, tab1);
        std::string phrase, speech;
        if (tab1 != std::string::npos) {
            size_t tab2 = line.find('\t', tab1 + 1);
            phrase = line.substr(tab1 + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab1 - 1);
            if (tab2 != std::string::npos) speech = line.substr(tab2 + 1);
        }
        // Speech may hold control characters, because any tabs after the second land in it.
        if (!validKey(key) || !validUtf8(phrase) || hasControl(phrase) || !validUtf8(speech)) {
            if (skipped) ++*skipped;
            continue;
        }
        if (kept) ++*kept;
        Entry e;
        e.text = std::move(phrase);
        // Only whether there is speech is kept; its words are dropped.
        e.hasSpeech = !blank(speech);
        // The last line with a key wins. The new entry also drops a clip loaded for the old one,
        // so the voice is loaded afresh.
        table[key] = std::move(e);
    }
    return true;
}

int Localization::addListener(std::function<void()> fn) {
    // Handles count up from 1 and a removed one is not given out again, so a stale handle does not
    // hit a newer listener.
    listeners_.emplace_back(++nextListener_, std::move(fn));
    return nextListener_;
}

void Localization::removeListener(int handle) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [&](auto& l) { return l.first == handle; }),
                     listeners_.end());
}

}  // namespace eng
