// The grown-ups' gate before every link out of the game: a question a small child cannot
// answer, the product of two numbers from 3 to 9 written out in words in the current
// language ("seven times eight"), answered on a pad of digits.
//
//   gate->Open([] { engine().OpenURL(link); });   // false while it is shut after a wrong answer
//
// The answer is always two digits and is judged as the second one is typed: right, the gate
// closes and follows the link; wrong, it closes and cannot be opened again for kLock seconds.
// A child's taps never get through: taps in the first kReady seconds after it opens are
// ignored (the tap that opened it, a double tap), and two pad taps closer than kMash seconds
// (a storm) count as a wrong answer. The close button closes it and changes nothing (the back
// key does what it does in its scene; the menu closes the gate with it). While it is open it
// covers the scene and takes every tap.
//
// The scene builds its pieces (scenes/common.h: addGrownUpGate) and sets the fields below.
#pragma once

#include <functional>
#include <string>

#include "platform/object.h"
#include "platform/ref.h"
#include "platform/render.h"

class GrownUpGate : public eng::Component {
public:
    static constexpr float kLock = 10;     // seconds the gate stays shut after a wrong answer
    static constexpr float kReady = 0.5f;  // taps this soon after opening are ignored
    static constexpr float kMash = 0.15f;  // pad taps closer together are a storm, not an answer
    static constexpr int kLeast = 3, kMost = 9;

    // Scene data: shown while open; the question's text; the digits typed so far.
    eng::Ref<eng::Object> panel;
    eng::Ref<eng::TextLabel> question;
    eng::Ref<eng::TextLabel> answer;

    void Awake() override;

    // A new question; `onPass` runs once if it is answered right. False (and nothing shown)
    // while it is open already or shut after a wrong answer.
    bool Open(std::function<void()> onPass);
    // Closed without an answer: nothing follows and nothing is shut.
    void Close();
    // A key of the pad, 0..9.
    void Key(int digit);

    bool isOpen() const { return open_; }
    bool locked() const;
    int first() const { return a_; }
    int second() const { return b_; }
    const std::string& typed() const { return typed_; }

    // The question in the current language: the phrase "VzroslymVopros" with "{1}" and "{2}"
    // replaced by the phrases "Chislo<a>" and "Chislo<b>".
    static std::string QuestionText(int a, int b);

private:
    void wrong();
    void show();
    std::function<void()> onPass_;
    bool open_ = false;
    int a_ = 0, b_ = 0;
    std::string typed_;
    double openedAt_ = 0, lastKey_ = -1, lockedUntil_ = -1;
};
