/*
 * Asks for a product and runs the stored callback only when the two typed digits equal it. Open
 * draws the factors, Key collects and judges the digits, and each change of state ends in show(),
 * which redraws the panel from the fields. All times come from the engine's clock, and -1 marks
 * one not set yet.
 */
#include "kit/grown_up_gate.h"

#include "platform/engine.h"
#include "platform/localization.h"

using namespace eng;

namespace {

void replaceAll(std::string& s, const std::string& what, const std::string& with) {
    // The search resumes after the inserted text, so a replacement containing `what` is not
    // replaced again. `what` must not be empty.
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size())) s.replace(at, what.size(), with);
}

}  // namespace

void GrownUpGate::Awake() {
    if (Object* p = panel.get()) p->SetActive(false);
}

bool GrownUpGate::locked() const { return lockedUntil_ >= 0 && engine().time() < lockedUntil_; }

std::string GrownUpGate::QuestionText(int a, int b) {
    const Localization& l = Engine::current().localization();
    std::string q = l.text("VzroslymVopros");
    replaceAll(q, "{1}", l.text("Chislo" + std::to_string(a)));
    replaceAll(q, "{2}", l.text("Chislo" + std::to_string(b)));
    return q;
}

bool GrownUpGate::Open(std::function<void()> onPass) {
    if (open_ || locked()) return false;
    // Two digits always: 3 x 3 is left out.
    do {
        // The upper bound is exclusive, hence the + 1; products run from 12 to 81.
        a_ = engine().random().Range(kLeast, kMost + 1);
        b_ = engine().random().Range(kLeast, kMost + 1);
    } while (a_ * b_ < 10);
    onPass_ = std::move(onPass);
    typed_.clear();
    open_ = true;
    openedAt_ = engine().time();
    lastKey_ = -1;
    show();
    return true;
}

void GrownUpGate::Close() {
    open_ = false;
    onPass_ = nullptr;
    typed_.clear();
    show();
}

void GrownUpGate::wrong() {
    Close();
    // Set after Close, which leaves the lock alone.
    lockedUntil_ = engine().time() + kLock;
}

void GrownUpGate::Key(int digit) {
    if (!open_ || digit < 0 || digit > 9) return;
    const double now = engine().time();
    if (now - openedAt_ < kReady) return;
    // Taps ignored above do not set `lastKey_`, so the first accepted digit has nothing to be too
    // close to.
    if (lastKey_ >= 0 && now - lastKey_ < kMash) {
        wrong();
        return;
    }
    lastKey_ = now;
    typed_ += char('0' + digit);
    show();
    if (typed_.size() < 2) return;
    if (std::stoi(typed_) != a_ * b_) {
        wrong();
        return;
    }
    // Taken out before Close clears it, and run last, when the gate is already shut.
    std::function<void()> pass = std::move(onPass_);
    Close();
    if (pass) pass();
}

void GrownUpGate::show() {
    if (Object* p = panel.get()) p->SetActive(open_);
    if (TextLabel* q = question.get()) q->text = open_ ? QuestionText(a_, b_) : "";
    if (TextLabel* t = answer.get()) {
        std::string shown;
        for (size_t i = 0; i < 2; ++i) {
            if (i) shown += ' ';
            // After typing 5 this reads "5 _".
            shown += i < typed_.size() ? typed_[i] : '_';
        }
        t->text = shown;
    }
}
