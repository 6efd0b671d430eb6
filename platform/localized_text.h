// A label that shows a phrase in the current language and follows language changes.
#pragma once

#include <string>

#include "platform/object.h"

namespace eng {

class Localization;

class LocalizedText : public Component {
public:
    std::string phrase;

    // Shows another phrase at once.
    void setPhrase(const std::string& name);
    // Puts the phrase's text on the object's TextLabel; a missing phrase keeps the label's text.
    void refresh();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    ~LocalizedText() override;

private:
    Localization* localization_ = nullptr;  // set while listening
    int listener_ = 0;
};

}  // namespace eng
