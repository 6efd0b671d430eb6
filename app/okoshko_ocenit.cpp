/*
 * Supplies the rate prompt's texts and runs the dialog version of the window. Show keeps the
 * actions and opens the dialog; each of its three outcomes returns through answer on the main
 * thread. shown_ ties the two together, allowing one dialog at a time.
 */
#include "app/okoshko_ocenit.h"

#include "platform/dialogs.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/ref.h"

using namespace eng;

namespace {

// As the game has always shown them.
const OcenitTexts kOcenitRu{
    "❤Оцените игру❤️ ⭐️⭐️⭐️⭐️⭐️",
    "Если Вам понравилась наша игра,\nпожалуйста, найдите время, чтобы\nоценить её. Это не займет больше\n"
    "минуты. Спасибо за вашу поддержку! 😊",
    "Оценить сейчас👍", "Позже🤞"};
const OcenitTexts kOcenitEn{"⭐️⭐️⭐️⭐️⭐️", "If you like this application,\nplease rate it!\n", "Rate now👍", "Later🤞"};

}  // namespace

const OcenitTexts& ocenitTexts(const std::string& language) { return language == "Russian" ? kOcenitRu : kOcenitEn; }

void DialogRateWindow::Show(std::function<void()> rate, std::function<void()> later) {
    rate_ = std::move(rate);
    later_ = std::move(later);
    if (shown_) return;
    shown_ = true;
    const OcenitTexts& t = ocenitTexts(engine().localization().currentLanguage());
    Ref<DialogRateWindow> self = this;
    auto answer = [this, self](bool rate) {
        // self is tested when the action runs, not when it is made, since the window may go in
        // between.
        return engine().handOver([self, rate] {
            if (self) self->answer(rate);
        });
    };
    AndroidDialogs::ShowAlertDialog(t.title, t.message, t.positive, t.negative, answer(true), answer(false), true,
                                    answer(false));
}

void DialogRateWindow::answer(bool rate) {
    // The first answer clears shown_, so another one from the same dialog does nothing.
    if (!shown_) return;
    shown_ = false;
    if (!rate) {
        if (later_) later_();
        return;
    }
    if (vorota && rate_) vorota->Open(rate_);
}
