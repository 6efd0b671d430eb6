/*
 * Cuts UTF-8 text into plain runs and picture runs, and gives a draw item the icons for its emoji.
 * Splitting and testing walk the text through the same decoder and look each code point up in one
 * table, so they agree on what counts as an emoji. Nothing is kept between calls.
 */
#include "platform/emoji.h"

#include "platform/assets.h"
#include "platform/render.h"

namespace eng {
namespace {

// The emoji the game's texts use, and the art set's picture of each.
struct EmojiPicture {
    char32_t codePoint;
    const char* picture;
};
constexpr EmojiPicture kEmoji[] = {
    {0x2764, "heart"},          // ❤ heavy black heart (red with U+FE0F)
    {0x2B50, "star"},           // ⭐ white medium star
    {0x1F31F, "glowing_star"},  // 🌟
    {0x2728, "sparkles"},       // ✨
    {0x1F44D, "thumbs_up"},     // 👍
    {0x1F91E, "crossed_fingers"},  // 🤞
    {0x1F60A, "smiling_face"},  // 😊 smiling face with smiling eyes
    {0x1F388, "balloon"},       // 🎈
    {0x1F381, "gift"},          // 🎁
};

// The two variation selectors and the zero width joiner. Dropping them makes U+2764 U+FE0F come
// out as a single heart run, with no stray character after it.
bool isJoiner(char32_t c) { return c == 0xFE0E || c == 0xFE0F || c == 0x200D; }

// Decodes one code point at `i`; its length in `len`, 0 for a byte that starts none.
char32_t decode(const std::string& s, std::size_t i, std::size_t& len) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    // The high bits of the lead byte give the length: 0xF0 >> 3 is 0x1E, so 4 bytes. A
    // continuation byte such as 0x9F fits no pattern and gives 0.
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
        len = 0;
        return 0;
    }
    char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            len = 0;
            return 0;
        }
        // Each continuation byte adds six bits: F0 9F 91 8D goes 0, 0x1F, 0x7D1, 0x1F44D.
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    len = n;
    return c;
}

}  // namespace

const char* emojiPicture(char32_t codePoint) {
    for (const EmojiPicture& e : kEmoji)
        if (e.codePoint == codePoint) return e.picture;
    return nullptr;
}

std::vector<TextRun> splitEmoji(const std::string& text) {
    std::vector<TextRun> runs;
    std::string plain;
    // Closes the plain run before a picture so that the order holds. An empty one is not pushed,
    // so two emoji side by side have no blank run between them.
    auto flush = [&] {
        if (!plain.empty()) runs.push_back({std::move(plain), {}});
        // A moved-from string has unspecified content, so it is emptied before the next run.
        plain.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = 0;
        char32_t c = decode(text, i, len);
        if (len == 0) {  // not UTF-8: kept as it is
            plain += text[i++];
            continue;
        }
        if (isJoiner(c)) {
            i += len;
            continue;
        }
        if (const char* picture = emojiPicture(c)) {
            flush();
            runs.push_back({{}, picture});
        } else {
            plain.append(text, i, len);
        }
        i += len;
    }
    flush();
    return runs;
}

bool hasEmoji(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = 0;
        char32_t c = decode(text, i, len);
        if (len == 0) {
            ++i;
            continue;
        }
        if (emojiPicture(c)) return true;
        i += len;
    }
    return false;
}

void attachEmojiPictures(DrawItem& item, Assets& assets) {
    // Cleared before the early return, so an item whose text lost its emoji keeps no old pictures.
    item.pictures.clear();
    if (!hasEmoji(item.text)) return;
    for (const TextRun& r : splitEmoji(item.text))
        if (r.emoji()) item.pictures.push_back(assets.icon(r.picture, 1.f));
}

}  // namespace eng
