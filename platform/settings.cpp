// Stand-in; replaced by the settings store.
#include "platform/settings.h"
namespace eng {
SettingsStore::SettingsStore(std::string dir) : path_(std::move(dir)) {}
}  // namespace eng
