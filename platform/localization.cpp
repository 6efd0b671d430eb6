// Stand-in; replaced by the phrase tables.
#include "platform/localization.h"
namespace eng {
Localization::Localization(std::string assetsDir, SettingsStore& settings, std::string language, bool store)
    : assetsDir_(std::move(assetsDir)), settings_(settings), store_(store), language_(language.empty() ? "Russian" : language) {}
}  // namespace eng
