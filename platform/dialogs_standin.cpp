/*
 * Shows toasts and alert dialogs drawn over the game, with a task queue in the role of a device's
 * UI thread. Calls that change something post a task; the tasks work on state_, and publish()
 * copies the visible part into shown_ under shownMutex_, which modal(), busy() and collectDraw()
 * read. beginFrame() sets the clock and waits for the queue, so earlier requests are in place
 * before the frame goes on. Hit testing and drawing both take their rectangles from dialog_layout,
 * in view units: the screen is 10 high with the origin at its centre.
 */
#include "platform/dialogs_standin.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <limits>

#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
#include <thread>
// Undefined in a browser build without threads, where drain() runs the tasks itself.
#define SCHITALKA_DIALOG_THREAD 1
#endif

#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/emoji.h"
#include "platform/engine.h"

namespace eng {

// ---- layout ----

namespace dialog_layout {
namespace {

// Advances of the game's font, in line heights, measured on its letters.
float advance(char32_t c) {
    // The result is a fraction of the line height, so textWidth() can add up a line first and
    // scale once at the end.
    if (c == ' ') return 0.17f;
    if (c < 0x80) {
        if (std::string_view(".,!:;'|il").find(char(c)) != std::string_view::npos) return 0.21f;
        if (c >= 'A' && c <= 'Z') return 0.43f;
        if (c >= '0' && c <= '9') return 0.38f;
        return 0.34f;
    }
    if (c >= 0x410 && c <= 0x42F) return 0.48f;  // Cyrillic capitals
    return 0.40f;
}

}  // namespace

// Walks the UTF-8 bytes by hand, since only a rough class of each character is needed to estimate
// its width. A line break is not treated specially here; widestLine() splits the text first.
float textWidth(const std::string& line, float lineHeight) {
    float w = 0;
    for (const TextRun& r : splitEmoji(line)) {
        if (r.emoji()) {
            w += 0.96f;
            continue;
        }
        for (std::size_t i = 0; i < r.text.size();) {
            unsigned char b = static_cast<unsigned char>(r.text[i]);
            // The high bits of the lead byte give the length: 0xD0 >> 5 is 6, so two bytes. A
            // stray continuation byte counts as one, which keeps the loop moving forward on
            // malformed text.
            std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
            char32_t c = b < 0x80 ? b : 0;
            // 0xD0 0x90 gives 0x10 << 6 | 0x10 = 0x410, the first Cyrillic capital. The bounds
            // test keeps a sequence cut off at the end of the string from being read past it.
            if (n == 2 && i + 1 < r.text.size())
                c = char32_t((b & 0x1F) << 6 | (static_cast<unsigned char>(r.text[i + 1]) & 0x3F));
            if (n > 2) c = 0x3000;  // wide enough for anything else
            w += advance(c);
            i += n;
        }
    }
    return w * lineHeight;
}

// Empty text still counts as one line, so callers check for an absent title or message themselves.
int lineCount(const std::string& text) { return 1 + int(std::count(text.begin(), text.end(), '\n')); }

float widestLine(const std::string& text, float lineHeight) {
    float widest = 0;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find('\n', start);
        // On the last line `end` is npos, which substr takes as "to the end"; subtracting `start`
        // from it would be pointless there.
        widest = std::max(widest, textWidth(text.substr(start, end == std::string::npos ? end : end - start), lineHeight));
        if (end == std::string::npos) return widest;
        start = end + 1;
    }
}

// Lays the dialog out at scale 1, then shrinks the whole by one factor if the view is too small,
// so that proportions hold. The box is centred on the origin with y up, and its contents are
// placed from the top edge down, the buttons from the bottom edge up.
Alert alert(const AlertDialog& d, Vec2 view) {
    // At scale 1, in view units.
    const float pad = 0.65f, titleSize = 0.62f, messageSize = 0.46f, gap = 0.4f;
    const float buttonHeight = 1.0f, buttonTextSize = 0.46f, buttonPad = 0.45f, buttonGap = 0.25f;
    auto buttonWidth = [&](const std::string& t) {
        // Zero width marks a button that is not there; partAt() and collectDraw() test for it.
        return t.empty() ? 0.f : std::max(2.0f, textWidth(t, buttonTextSize) + 2 * buttonPad);
    };
    const float wPos = buttonWidth(d.positiveButtonText), wNeg = buttonWidth(d.negativeButtonText);
    const float buttons = wPos + wNeg + (wPos > 0 && wNeg > 0 ? buttonGap : 0);
    const bool hasTitle = !d.title.empty(), hasMessage = !d.message.empty();
    float content = std::max({hasTitle ? widestLine(d.title, titleSize) : 0.f,
                              hasMessage ? widestLine(d.message, messageSize) : 0.f, buttons});
    // Text widths are estimates, hence the 8% slack. Content 5 wide gives 5 * 1.08 + 1.3 = 6.7,
    // raised to the minimum of 8.
    float w = std::clamp(content * 1.08f + 2 * pad, 8.f, 15.f);
    float titleH = hasTitle ? float(lineCount(d.title)) * titleSize : 0;
    float messageH = hasMessage ? float(lineCount(d.message)) * messageSize : 0;
    float h = pad + titleH + (hasTitle && hasMessage ? gap * 0.8f : 0) + messageH + gap + buttonHeight + 0.45f;

    Alert a;
    // In an upright view of 5.6 by 10, a box 8 wide gets a scale of at most 5.6 * 0.92 / 8 = 0.64.
    // The leading 1 means a large view does not enlarge it.
    a.scale = std::min({1.f, view.x * 0.92f / w, view.y * 0.9f / h});
    const float k = a.scale;
    w *= k;
    h *= k;
    a.pad = pad * k;
    a.box = {-w / 2, -h / 2, w, h};
    a.titleSize = titleSize * k;
    a.messageSize = messageSize * k;
    a.buttonTextSize = buttonTextSize * k;
    float top = a.box.y + h - a.pad;
    a.titleTopLeft = {a.box.x + a.pad, top};
    // This must take off the same title height and gap that went into h, or the message would run
    // into the buttons.
    if (hasTitle) top -= titleH * k + (hasMessage ? gap * 0.8f * k : 0);
    a.messageTopLeft = {a.box.x + a.pad, top};
    const float by = a.box.y + 0.45f * k;
    float right = a.box.x + w - a.pad * 0.6f;
    // The positive button sits at the right; `right` then moves left past it and the gap. With no
    // positive button the negative one takes the right-hand place.
    if (wPos > 0) {
        a.positive = {right - wPos * k, by, wPos * k, buttonHeight * k};
        right -= (wPos + buttonGap) * k;
    }
    if (wNeg > 0) a.negative = {right - wNeg * k, by, wNeg * k, buttonHeight * k};
    return a;
}

float toastTextSize(Vec2 view) { return std::min(0.44f, view.x * 0.05f); }

Rect toast(const std::string& message, Vec2 view) {
    float size = toastTextSize(view);
    float w = std::min(view.x * 0.94f, widestLine(message, size) + 2 * size * 1.3f);
    float h = float(lineCount(message)) * size + size * 1.3f;
    // Measured up from the lower edge: in a view 10 high the toast starts at -5 + 1.6 = -3.4.
    float bottom = -view.y / 2 + std::min(1.6f, view.y * 0.16f);
    return {-w / 2, bottom, w, h};
}

float toastAlpha(float age, float length) {
    if (age < 0 || age >= length) return 0;
    // The smaller of the two ramps wins, so a toast too short for both fades simply peaks below
    // full strength.
    return std::clamp(std::min(age / kFadeIn, (length - age) / kFadeOut), 0.f, 1.f);
}

// Moves the origin from the bottom left to the centre and makes the height 10 units: on a 1280 by
// 720 screen the top right corner becomes (8.9, 5). The max calls avoid dividing by zero for a
// window of no size.
Vec2 toView(Vec2 p, int width, int height) {
    float hpx = float(std::max(1, height));
    return {(p.x - float(std::max(1, width)) / 2) * 10 / hpx, (p.y - hpx / 2) * 10 / hpx};
}

// The inverse of toView(); the two must change together.
Vec2 toScreen(Vec2 v, int width, int height) {
    float hpx = float(std::max(1, height));
    return {v.x * hpx / 10 + float(std::max(1, width)) / 2, v.y * hpx / 10 + hpx / 2};
}

}  // namespace dialog_layout

// ---- the UI thread ----

namespace {
bool inside(const Rect& r, Vec2 p) { return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height; }
}  // namespace

// Runs tasks in the order they come, on a thread of its own (or, without threads, when the
// main thread drains it).
class StandInDialogs::UiThread {
public:
    UiThread() {
#ifdef SCHITALKA_DIALOG_THREAD
        // Started in the body because thread_ is declared before the mutex and the queue: from an
        // initializer list, run() could use them before they exist.
        thread_ = std::thread([this] { run(); });
#endif
    }
    ~UiThread() {
        {
            std::lock_guard<std::mutex> lock(m_);
            stop_ = true;
            // Tasks not yet started are dropped with their actions unrun; one already running is
            // waited for by the join.
            tasks_.clear();
        }
        wake_.notify_all();
#ifdef SCHITALKA_DIALOG_THREAD
        thread_.join();
#endif
    }
    void post(std::function<void()> task) {
        {
            std::lock_guard<std::mutex> lock(m_);
            if (stop_) return;
            tasks_.push_back(std::move(task));
        }
        wake_.notify_all();
    }
    bool idle() {
        std::lock_guard<std::mutex> lock(m_);
        // A running task has already left the queue, so busy_ has to be checked as well.
        return tasks_.empty() && !busy_;
    }
    // Returns once every task posted before the call has run.
    void drain() {
#ifdef SCHITALKA_DIALOG_THREAD
        std::unique_lock<std::mutex> lock(m_);
        // Must not be called from a task: busy_ stays set until that task returns, so the wait
        // would not end.
        idle_.wait(lock, [&] { return stop_ || (tasks_.empty() && !busy_); });
#else
        // The lock is let go before each task runs, so a task may post another; the loop picks
        // that one up too.
        for (;;) {
            std::function<void()> task;
            {
                std::lock_guard<std::mutex> lock(m_);
                if (tasks_.empty()) return;
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            task();
        }
#endif
    }

private:
#ifdef SCHITALKA_DIALOG_THREAD
    void run() {
        std::unique_lock<std::mutex> lock(m_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || !tasks_.empty(); });
            if (stop_) break;
            std::function<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            busy_ = true;
            // Run unlocked, so that the engine can post or ask idle() meanwhile, and an action
            // that shows another message does not lock the mutex twice.
            lock.unlock();
            task();
            task = nullptr;  // what it holds goes here, on this thread
            lock.lock();
            busy_ = false;
            if (tasks_.empty()) idle_.notify_all();
        }
        // Releases a drain() that is waiting when the thread stops.
        idle_.notify_all();
    }
    std::thread thread_;
#endif
    std::mutex m_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false, stop_ = false;
};

// What the UI thread owns: the messages shown and the press in progress on a dialog.
struct StandInDialogs::State {
    struct Open {
        AlertDialog dialog;
        ButtonListener positive, negative;
        double shownAt = 0;  // the engine's clock when it was asked for
    };
    std::vector<StandInDialogs::Toast> toasts;
    // Minus infinity lets the first toast start at once, whatever the clock says.
    double toastsFree = -std::numeric_limits<double>::infinity();  // when the last toast ends
    std::vector<std::unique_ptr<Open>> dialogs;
    enum class Part { None, Outside, Box, Positive, Negative };
    Part pressed = Part::None;

    // Finds what lies under a point of the top dialog; the ones beneath get no taps. Buttons are
    // tried before the box because they lie inside it.
    Part partAt(Vec2 v, Vec2 view) const {
        if (dialogs.empty()) return Part::None;
        dialog_layout::Alert a = dialog_layout::alert(dialogs.back()->dialog, view);
        if (a.positive.width > 0 && inside(a.positive, v)) return Part::Positive;
        if (a.negative.width > 0 && inside(a.negative, v)) return Part::Negative;
        return inside(a.box, v) ? Part::Box : Part::Outside;
    }
    // Closes the top dialog, then runs what closing it does.
    void close(Part how) {
        if (dialogs.empty()) return;
        // The dialog leaves the stack before its action runs, and `top` keeps the listeners alive
        // until the action returns.
        std::unique_ptr<Open> top = std::move(dialogs.back());
        dialogs.pop_back();
        pressed = Part::None;
        if (how == Part::Positive) top->positive.onClick(top.get(), dialog_layout::kButtonPositive);
        else if (how == Part::Negative) top->negative.onClick(top.get(), dialog_layout::kButtonNegative);
        else if (top->dialog.cancelAction) top->dialog.cancelAction();
    }
};

StandInDialogs::StandInDialogs() : state_(std::make_unique<State>()), ui_(std::make_unique<UiThread>()) {}

// Stops and joins the thread first, while the state and the published copy that its tasks use
// still exist.
StandInDialogs::~StandInDialogs() { ui_.reset(); }

bool StandInDialogs::threaded() {
#ifdef SCHITALKA_DIALOG_THREAD
    return true;
#else
    return false;
#endif
}

// Called from tasks after they change state_. The copy is built before the lock is taken, so
// readers wait only for a move. The actions are left out: they stay with the UI thread's own
// dialogs.
void StandInDialogs::publish() {
    Shown s;
    s.toasts = state_->toasts;
    for (const auto& open : state_->dialogs) {
        Dialog d;
        d.texts.title = open->dialog.title;
        d.texts.message = open->dialog.message;
        d.texts.positiveButtonText = open->dialog.positiveButtonText;
        d.texts.negativeButtonText = open->dialog.negativeButtonText;
        d.texts.cancelable = open->dialog.cancelable;
        s.dialogs.push_back(std::move(d));
    }
    std::lock_guard<std::mutex> lock(shownMutex_);
    shown_ = std::move(s);
}

void StandInDialogs::ShowToast(const std::string& message, bool lenght_long) {
    // Read at the call, not in the task, so a late task does not shift the toast's time.
    double now = now_.load();
    ui_->post([this, message, lenght_long, now] {
        State& st = *state_;
        // Finished toasts are removed here, when the next one is asked for; until then drawing and
        // busy() skip them by their times.
        st.toasts.erase(std::remove_if(st.toasts.begin(), st.toasts.end(), [now](const Toast& t) { return t.end <= now; }),
                        st.toasts.end());
        // Toasts queue up instead of overlapping: one asked for at 10 while another lasts until 12
        // starts at 12.
        Toast t{message, lenght_long, std::max(now, st.toastsFree), 0};
        t.end = t.start + (lenght_long ? dialog_layout::kToastLong : dialog_layout::kToastShort);
        st.toastsFree = t.end;
        st.toasts.push_back(std::move(t));
        publish();
    });
}

void StandInDialogs::ShowAlertDialog(AlertDialog dialog) {
    // std::function needs a callable that can be copied; sharing the dialog keeps such copies
    // cheap.
    auto d = std::make_shared<AlertDialog>(std::move(dialog));
    double now = now_.load();
    ui_->post([this, d, now] {
        // Built here, as the phone builds its dialog on its UI thread.
        auto open = std::make_unique<State::Open>(State::Open{*d, ButtonListener(d->positiveButtonAction),
                                                              ButtonListener(d->negativeButtonAction), now});
        state_->dialogs.push_back(std::move(open));
        // Forgets a press begun on the dialog beneath, so its release cannot answer the new one.
        state_->pressed = State::Part::None;
        publish();
    });
}

void StandInDialogs::beginFrame(double now) {
    now_.store(now);
    // The main thread blocks here until the tasks are done, button actions included. An action
    // that waits for the main thread would therefore hang both.
    ui_->drain();
}

bool StandInDialogs::modal() const {
    std::lock_guard<std::mutex> lock(shownMutex_);
    return !shown_.dialogs.empty();
}

void StandInDialogs::pointer(const Input::Ev& ev, const Screen& screen) {
    // A tap is judged by where it goes down and where it comes up, so moves in between don't
    // matter.
    if (ev.kind == Input::Ev::Move) return;
    // Must be the same view that collectDraw() works out, or taps would miss the drawn buttons.
    // 1280 by 720 gives 17.8 by 10.
    Vec2 view{10.f * float(std::max(1, screen.width)) / float(std::max(1, screen.height)), 10.f};
    Vec2 at = dialog_layout::toView(ev.pos, screen.width, screen.height);
    Input::Ev::Kind kind = ev.kind;
    double now = now_.load();
    ui_->post([this, kind, at, view, now] {
        State& st = *state_;
        // An earlier task may have closed the dialog since this event was posted.
        if (st.dialogs.empty()) return;
        State::Part part = st.partAt(at, view);
        if (kind == Input::Ev::Down) {
            const State::Open& top = *st.dialogs.back();
            // With ignoreTapsFor 0.5, a press 0.3 s after the dialog was asked for is stored as
            // None. Its release then matches no part and does nothing, however late it comes.
            st.pressed = now - top.shownAt < double(top.dialog.ignoreTapsFor) ? State::Part::None : part;
            return;
        }
        State::Part pressed = st.pressed;
        st.pressed = State::Part::None;
        // Sliding off a button before letting go cancels the tap, as does a release on a different
        // part.
        if (kind == Input::Ev::Cancel || pressed != part) return;
        if (part == State::Part::Positive || part == State::Part::Negative) {
            st.close(part);
        } else if (part == State::Part::Outside && st.dialogs.back()->dialog.cancelable &&
                   st.dialogs.back()->dialog.canceledOnTouchOutside) {
            st.close(State::Part::Outside);
        } else {
            // A tap on the box itself, or outside a dialog that such a tap may not dismiss,
            // changes nothing that is shown.
            return;
        }
        // Comes after the action has run, so modal() stays true until then.
        publish();
    });
}

void StandInDialogs::back() {
    ui_->post([this] {
        State& st = *state_;
        // For a dialog that is not cancelable the key is swallowed: it stays open and nothing
        // runs.
        if (st.dialogs.empty() || !st.dialogs.back()->dialog.cancelable) return;
        // Outside stands for any dismissal without a button, so this runs cancelAction.
        st.close(State::Part::Outside);
        publish();
    });
}

StandInDialogs::Shown StandInDialogs::shown() const {
    std::lock_guard<std::mutex> lock(shownMutex_);
    return shown_;
}

bool StandInDialogs::busy(double now) const {
    // Asked before the toasts: a task publishes before it counts as done, so once the queue is
    // idle the copy read below holds its result.
    if (!ui_->idle()) return true;
    std::lock_guard<std::mutex> lock(shownMutex_);
    for (const Toast& t : shown_.toasts)
        if (t.end > now) return true;
    return false;
}

// ---- drawing ----

namespace {

const Color kToastBack = Color::hex(0x323232, 0.94f);
const Color kDialogBack = Color::hex(0xfffdf8);
const Color kTitle = Color::hex(0x1d3557);
const Color kMessage = Color::hex(0x3d4a5c);
const Color kButtonBack = Color::hex(0xd8f3ee);
const Color kButtonText = Color::hex(0x1f7a6e);

// A rounded box with a soft shadow, `size` view units, painted in its own units.
SpritePtr roundedBox(Vec2 size, float radius, Color fill, bool shadow) {
    auto s = std::make_shared<Sprite>();
    s->name = "dialog_box";
    // The sprite is larger than the box by this margin on each side, and collectDraw() allows for
    // it by using the sprite's bounds.
    float m = shadow ? radius * 0.9f : 0.05f;  // room for the soft edge
    s->size = {size.x + 2 * m, size.y + 2 * m};
    s->paint = [size, radius, fill, m, shadow](Canvas& c) {
        Rect r{-size.x / 2, -size.y / 2, size.x, size.y};
        if (shadow)
            for (int i = 4; i >= 1; --i) {
                // Four faint layers, widest first, darken towards the box. Each reaches g down but
                // only 0.4 g up, which drops the shadow; the widest has g = m and just fits the
                // margin.
                float g = m * float(i) / 4;
                c.rect({r.x - g * 0.7f, r.y - g, r.width + g * 1.4f, r.height + g * 1.4f}, {0, 0, 0, 0.05f}, radius + g);
            }
        c.rect(r, fill, radius);
    };
    return s;
}

}  // namespace

void StandInDialogs::collectDraw(DrawList& list, double now, Assets& assets) const {
    // Works on a copy, so the lock is not held while drawing.
    Shown s = shown();
    if (s.dialogs.empty() && s.toasts.empty()) return;
    // Scaling by the camera's half height keeps messages the same size on screen at any zoom: a
    // half height of 5 gives 1, and 10 gives 2.
    const float k = list.halfHeight / 5;  // world units per view unit
    const Vec2 c = list.cameraCenter;
    const float hw = list.halfWidth > 0 ? list.halfWidth : list.halfHeight * 16 / 9;
    const Vec2 view{10 * hw / list.halfHeight, 10};
    int order = 0;
    auto place = [&](DrawItem& d, Vec2 at) {
        d.sortingOrder = 1000000;
        // The sorting order is the same throughout, so this rising number carries the stacking:
        // what is placed later lies on top.
        d.hierarchy = order++;
        d.world = Affine{k, 0, 0, k, c.x + at.x * k, c.y + at.y * k};
        list.items.push_back(std::move(d));
    };
    auto box = [&](Rect r, float radius, Color fill, bool shadow, float alpha) {
        // Sizes are rounded to 1/50 unit, and the two low bits hold shadow and dark fill: a
        // shadowed light box of 8 by 4.2 gives {400, 841}. Radius and exact colour are not part of
        // the key, so a new style of box needs a bit of its own.
        auto key = std::make_pair(int(std::lround(r.width * 50)), int(std::lround(r.height * 50)) * 4 +
                                                                      (shadow ? 1 : 0) + (fill.r < 0.5f ? 2 : 0));
        SpritePtr& sprite = boxes_[key];
        if (!sprite) sprite = roundedBox({r.width, r.height}, radius, fill, shadow);
        DrawItem d;
        d.kind = DrawItem::SpriteQuad;
        d.sprite = sprite;
        d.local = sprite->bounds();
        d.color = {1, 1, 1, alpha};
        place(d, {r.x + r.width / 2, r.y + r.height / 2});
    };
    auto text = [&](const std::string& t, Vec2 at, float size, Color colour, TextAlign align) {
        if (t.empty()) return;
        DrawItem d;
        d.kind = DrawItem::Text;
        d.text = t;
        d.fontSize = size;
        d.align = align;
        d.color = colour;
        attachEmojiPictures(d, assets);
        place(d, at);
    };

    for (const Toast& t : s.toasts) {
        float alpha = dialog_layout::toastAlpha(float(now - t.start), float(t.end - t.start));
        // Skips toasts that are over and those still waiting their turn.
        if (alpha <= 0) continue;
        Rect r = dialog_layout::toast(t.text, view);
        box(r, r.height / 2, kToastBack, false, alpha);
        text(t.text, {0, r.y + r.height / 2}, dialog_layout::toastTextSize(view), {1, 1, 1, alpha}, TextAlign::Center);
        break;  // one at a time
    }

    if (!s.dialogs.empty()) {
        // The game behind is dimmed, as behind a phone's dialog.
        DrawItem shade;
        shade.kind = DrawItem::ColorQuad;
        // Reaches one unit past the view on each side, so no bright line shows at the edges.
        shade.local = {-view.x / 2 - 1, -view.y / 2 - 1, view.x + 2, view.y + 2};
        shade.color = {0, 0, 0, 0.45f};
        place(shade, {0, 0});
        // Only the newest dialog is drawn, the same one that takes the taps.
        const AlertDialog& d = s.dialogs.back().texts;
        dialog_layout::Alert a = dialog_layout::alert(d, view);
        box(a.box, 0.35f * a.scale, kDialogBack, true, 1);
        auto block = [&](const std::string& t, Vec2 topLeft, float size, Color colour) {
            // Text is placed by the middle of its height, so the block moves down by half: two
            // lines of 0.46 are centred 0.46 below their top.
            float h = float(dialog_layout::lineCount(t)) * size;
            text(t, {topLeft.x, topLeft.y - h / 2}, size, colour, TextAlign::Left);
        };
        block(d.title, a.titleTopLeft, a.titleSize, kTitle);
        block(d.message, a.messageTopLeft, a.messageSize, kMessage);
        for (auto [r, label] : {std::pair{a.negative, &d.negativeButtonText}, std::pair{a.positive, &d.positiveButtonText}}) {
            if (r.width <= 0) continue;
            box(r, r.height / 2, kButtonBack, false, 1);
            text(*label, {r.x + r.width / 2, r.y + r.height / 2}, a.buttonTextSize, kButtonText, TextAlign::Center);
        }
    }
}

}  // namespace eng
