/*
 * Copies a phrase's text onto the TextLabel of the same object, again after every language change.
 * The listener captures this, so it must be removed before the component is gone: by OnDestroy, or
 * else by the destructor.
 */
#include "platform/localized_text.h"

#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/render.h"

namespace eng {

void LocalizedText::setPhrase(const std::string& name) {
    phrase = name;
    refresh();
}

void LocalizedText::refresh() {
    auto* label = GetComponent<TextLabel>();
    if (!label || phrase.empty()) return;
    Localization& l = engine().localization();
    if (l.has(phrase)) label->text = l.text(phrase);
}

void LocalizedText::Awake() {
    localization_ = &engine().localization();
    listener_ = localization_->addListener([this] { refresh(); });
    refresh();
}

// The label may have been added after this component.
void LocalizedText::Start() { refresh(); }

void LocalizedText::OnDestroy() {
    if (localization_) localization_->removeListener(listener_);
    // Keeps the destructor from removing the listener a second time.
    localization_ = nullptr;
}

LocalizedText::~LocalizedText() {
    if (localization_) localization_->removeListener(listener_);
}

}  // namespace eng
