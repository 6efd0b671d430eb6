/*
 * Passes the game's static calls on to the dialogs backend of the current engine. With no current
 * engine both calls do nothing, so neither a button's action nor the cancel action will run.
 */
#include "platform/dialogs.h"

#include "platform/engine.h"

namespace eng {

void AndroidDialogs::ShowToast(const std::string& message, bool lenght_long) {
    if (Engine::hasCurrent()) engine().dialogs().ShowToast(message, lenght_long);
}

void AndroidDialogs::ShowAlertDialog(const std::string& title, const std::string& message,
                                     const std::string& positiveButtonText, const std::string& negativeButtonText,
                                     std::function<void()> positiveButtonAction,
                                     std::function<void()> negativeButtonAction, bool cancelable,
                                     std::function<void()> cancelAction) {
    if (!Engine::hasCurrent()) return;
    AlertDialog d;
    d.title = title;
    d.message = message;
    d.positiveButtonText = positiveButtonText;
    d.negativeButtonText = negativeButtonText;
    // The callbacks arrive by value, so moving them here, and the whole struct below, hands them
    // on without copying what they captured.
    d.positiveButtonAction = std::move(positiveButtonAction);
    d.negativeButtonAction = std::move(negativeButtonAction);
    d.cancelable = cancelable;
    d.cancelAction = std::move(cancelAction);
    engine().dialogs().ShowAlertDialog(std::move(d));
}

}  // namespace eng
