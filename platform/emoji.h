// Emoji in texts. The font has no emoji, so a text is drawn in runs: plain text in the font,
// and each emoji as its picture from the art set (a missing picture leaves a gap, never an
// empty box).
//
//   for (const TextRun& r : splitEmoji("Rate now\xF0\x9F\x91\x8D")) ...   // "Rate now", then "thumbs_up"
#pragma once

#include <string>
#include <vector>

namespace eng {

class Assets;
struct DrawItem;

struct TextRun {
    std::string text;     // plain text (no emoji); empty for an emoji
    std::string picture;  // the emoji's picture name in the art set; empty for plain text
    bool emoji() const { return !picture.empty(); }
};

// The picture of an emoji code point ("heart" for U+2764), or null when it is not one we draw.
const char* emojiPicture(char32_t codePoint);

// A text cut into runs (line breaks stay in the plain runs). Variation selectors and joiners
// are dropped: the font has nothing to draw for them. Bytes that are not UTF-8 stay in the
// plain text as they are.
std::vector<TextRun> splitEmoji(const std::string& text);

// Whether the text holds an emoji we draw as a picture.
bool hasEmoji(const std::string& text);

// Gives a text item the pictures of its emoji, in the order they come (none when it has none).
void attachEmojiPictures(DrawItem& item, Assets& assets);

}  // namespace eng
