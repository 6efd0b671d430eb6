/*
 * Plays the game at random, as a child with a touch screen might. Each feed first learns from
 * scene changes, repeats a Back that had no effect and returns home after too long away; then it
 * starts a gesture if none is under way and sends the input that is due. A gesture is planned
 * whole as timed events in queue_, which later calls hand to the engine's Input as the clock
 * reaches them. Targets come from the active colliders, less those it has learned to leave alone:
 * pieces that would not follow a drag (bored_) and home buttons that led away (leaving_).
 */
#include "platform/monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "platform/camera.h"
#include "platform/dialogs.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace eng {

namespace {

// Slack for comparing the clock with planned times, so an event a rounding error ahead is not left
// for the next frame.
constexpr double kEps = 1e-6;
constexpr double kMoveStep = 1.0 / 60.0;
constexpr double kBoredFor = 20;  // seconds a piece that would not follow a drag is left alone
constexpr unsigned kTapEvents = kPointerDown | kPointerClick;

// Screens of phones and tablets either way up, windows large and small, and odd shapes.
const int kSizes[][2] = {{1280, 720}, {1024, 768}, {1680, 720}, {800, 600}, {1920, 1080}, {1366, 768}, {640, 480},
                         {2560, 1080}, {2048, 1536}, {1280, 800}, {960, 540}, {2340, 1080}, {720, 1280},
                         {768, 1024}, {1080, 2340}, {1000, 1000}, {480, 800}, {320, 240}};

// The pointer events answered by an object or the nearest parent that answers any.
Object* handlerOf(Object* hit, unsigned events) {
    // The walk goes on past objects whose matching components are disabled, so a parent can still
    // answer.
    for (Object* o = hit; o; o = o->parent())
        for (auto& c : o->components())
            if ((c->pointerEvents() & events) && c->isActiveAndEnabled()) return o;
    return nullptr;
}

}  // namespace

const char* Monkey::name(Act a) {
    switch (a) {
        case Act::Tap: return "tap";
        case Act::QuickTaps: return "quick taps";
        case Act::Drag: return "drag";
        case Act::Hold: return "hold";
        case Act::TwoFingers: return "two fingers";
        case Act::Back: return "back";
        case Act::Resize: return "resize";
        case Act::Home: return "home";
        case Act::Rest: return "rest";
    }
    return "?";
}

// The seed is read from options_ because options has been moved from by then. Members are
// initialised in the order they are declared, so options_ has to come before gen_.
Monkey::Monkey(Options options) : options_(std::move(options)), gen_(options_.seed) {}

// Random choices draw from the one generator, so an extra draw anywhere changes all that follows
// for the same seed.
double Monkey::uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen_); }
int Monkey::below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(gen_); }
bool Monkey::chance(double p) { return uniform(0, 1) < p; }

void Monkey::feed(Engine& e) {
    // Holds just the gestures begun in this call, so a caller has to read it before the next one.
    begun_.clear();
    const double now = e.clock();

    // A button that just took it away from home is one it learns to press less there.
    const std::string& scene = e.activeSceneName();
    if (scene != lastScene_) {
        // The press gets the blame only if it was made at home, its time has not run out and no
        // Back came within backGap, since a Back could have caused the change itself.
        if (!options_.home.empty() && lastScene_ == options_.home && pressedIn_ == options_.home &&
            now <= pressedUntil_ && now - lastBack_ > options_.backGap && !pressed_.empty() &&
            std::find(leaving_.begin(), leaving_.end(), pressed_) == leaving_.end())
            leaving_.push_back(pressed_);
        lastScene_ = scene;
        ++sceneChanges_;
    }
    // One that stayed put when pressed (it left only by chance, with a Back or a second finger
    // at the same moment) is pressed as freely as the rest again.
    if (!pressed_.empty() && now > pressedUntil_) {
        // No scene change since the press, so the button did not lead away. A change noticed a
        // moment ago in this same call has already raised the count and prevents this.
        if (pressedIn_ == options_.home && sceneChanges_ == pressedChanges_)
            leaving_.erase(std::remove(leaving_.begin(), leaving_.end(), pressed_), leaving_.end());
        // Each press is judged once; an empty name means there is none to judge.
        pressed_.clear();
    }

    // A Back that brought nothing (a window came up, say) is pressed once more.
    if (backAgain_ && now >= lastBack_ + options_.backGap) {
        // Cleared before the test and not set again by the repeat, so a Back is repeated once at
        // most.
        backAgain_ = false;
        if (scene == backScene_ && sceneChanges_ == backChanges_) {
            Raw r;
            r.kind = Raw::Back;
            r.t = now;
            // Put at the front because it is due now, ahead of what a gesture still has queued.
            queue_.push_front(r);
            lastBack_ = now;
            ++counts_.backs;
            begun_.push_back({Act::Back, now, scene, false});
        }
    }

    if (!options_.home.empty() && e.hasScene(options_.home)) {
        const std::string& here = e.activeSceneName();
        if (here == options_.home) {
            away_ = false;
        } else {
            // The time away runs from the first scene that is not home; moving between other
            // scenes does not restart it.
            if (!away_) {
                away_ = true;
                awaySince_ = now;
            }
            // Not while a device dialog is up: a child cannot leave the scene under one either.
            if (now - awaySince_ >= options_.homeAfter && now - lastBack_ >= options_.backGap && !e.dialogs().modal())
                goHome(e);
        }
    }

    // A new gesture waits for the queue to run dry, so two gestures are not interleaved. Events
    // that fall due within one long frame are all sent in that frame.
    if (queue_.empty() && now + kEps >= nextGesture_) startGesture(e);
    while (!queue_.empty() && queue_.front().t <= now + kEps) {
        Raw r = queue_.front();
        queue_.pop_front();
        send(e, r);
    }
}

void Monkey::goHome(Engine& e) {
    // The queued lift is about to be thrown away, so the press is ended here. It names the finger
    // that owns the press, because Input drops the events of any other.
    if (e.input().pointerHeld()) e.input().pointerUp(e.input().pointerPosition(), e.input().pointerFinger());
    queue_.clear();
    e.LoadScene(options_.home);
    away_ = false;
    ++counts_.homes;
    begun_.push_back({Act::Home, e.clock(), e.activeSceneName(), false});
    nextGesture_ = e.clock() + uniform(0.2, 1.0);
}

void Monkey::push(Raw::Kind kind, double t, Vec2 pos, int finger) {
    Raw r;
    r.kind = kind;
    r.t = t;
    r.pos = pos;
    r.finger = finger;
    queue_.push_back(r);
}

void Monkey::send(Engine& e, const Raw& r) {
    switch (r.kind) {
        case Raw::Down: e.input().pointerDown(r.pos, r.finger); break;
        case Raw::Move: e.input().pointerMove(r.pos, r.finger); break;
        case Raw::Up:
            if (r.probe) {
                // Measured before the lift is fed, while the piece is still where the drag brought
                // it; the release might send it elsewhere.
                Object* o = e.findObject(r.probe);
                auto it = std::find_if(bored_.begin(), bored_.end(), [&](const Bored& b) { return b.object == r.probe; });
                // A piece that covered less than 0.3 of the drag did not follow: for a reach of 5
                // units that means less than 1.5. An object that no longer exists goes to the
                // other branch and is forgotten.
                if (o && (o->transform().position().xy() - r.probeFrom).length() < 0.3f * r.probeReach) {
                    if (it == bored_.end()) it = bored_.insert(bored_.end(), Bored{r.probe, 0, 0, r.probeFrom});
                    // Each try in vain puts it off twice as long.
                    it->until = e.clock() + kBoredFor * double(1 << std::min(it->tries++, 3));
                } else if (it != bored_.end()) {
                    bored_.erase(it);
                }
            }
            e.input().pointerUp(r.pos, r.finger);
            break;
        case Raw::Back: e.input().keyDown(Key::Back); break;
        case Raw::Resize: {
            // For a resize, pos carries the width and height.
            e.setScreenSize(int(r.pos.x), int(r.pos.y));
            // A phone with a notch on one side and a bar along the bottom, now and then.
            if (r.notch) {
                const Screen& s = e.screen();
                // At 1280x720 the notch is 76.8 and the bar 21.6, leaving a safe area from (76.8,
                // 21.6) that is 1203.2 wide and 698.4 high. In portrait the notch comes off the
                // top instead.
                float notch = 0.06f * float(std::max(s.width, s.height)), bar = 0.03f * float(std::min(s.width, s.height));
                bool wide = s.width >= s.height;
                e.screen().safeArea = wide ? Rect{notch, bar, float(s.width) - notch, float(s.height) - bar}
                                           : Rect{0, bar, float(s.width), float(s.height) - bar - notch};
            }
            break;
        }
    }
}

// ---- where to press ----

std::vector<Monkey::Target> Monkey::targets(Engine& e, unsigned events, bool skipBored) {
    // Gives one random point for each usable collider, so two calls give different points. What
    // lies on top there is not checked: answers() asks what a press would really hit.
    std::vector<Target> out;
    Camera* cam = e.mainCamera();
    if (!cam) return out;
    const double now = e.clock();
    // Forgets pieces that are gone, so the list does not grow with each scene.
    bored_.erase(std::remove_if(bored_.begin(), bored_.end(), [&](const Bored& b) { return !e.findObject(b.object); }),
                 bored_.end());
    const float w = float(e.screen().width), h = float(e.screen().height);
    for (Collider2D* c : e.physics().colliders()) {
        if (!c->isActiveAndEnabled()) continue;
        // The object that answers may be a parent of the collider's, and it is the one remembered
        // in bored_ and leaving_.
        Object* handler = handlerOf(&c->object(), events);
        if (!handler) continue;
        if (skipBored) {
            auto it = std::find_if(bored_.begin(), bored_.end(), [&](const Bored& b) { return b.object == handler->id(); });
            // A piece that moved by itself since (a new round, say) is worth another try.
            if (it != bored_.end() && (handler->transform().position().xy() - it->at).length() > 0.5f) {
                bored_.erase(it);
            } else if (it != bored_.end() && it->until > now) {
                continue;
            }
        }
        // Absorbed in play it keeps off them; restless, it gives them a tap now and then.
        if ((events & kTapEvents) && e.activeSceneName() == options_.home &&
            std::find(leaving_.begin(), leaving_.end(), handler->name) != leaving_.end() && (absorbed_ || !chance(0.1)))
            continue;
        Vec2 local = c->offset;
        if (auto* box = dynamic_cast<BoxCollider2D*>(c)) {
            // Stays within the middle 70% of the box: a width of 2 gives offsets from -0.7 to 0.7.
            // The point is in local space, so the world matrix below turns and scales it with the
            // object.
            local.x += box->size.x * float(uniform(-0.35, 0.35));
            local.y += box->size.y * float(uniform(-0.35, 0.35));
        } else if (auto* circle = dynamic_cast<CircleCollider2D*>(c)) {
            // The square root spreads points evenly over the area instead of crowding the centre;
            // r reaches about 0.67 of the radius.
            double a = uniform(0, 6.283185307179586), r = circle->radius * std::sqrt(uniform(0, 0.45));
            local.x += float(r * std::cos(a));
            local.y += float(r * std::sin(a));
        } else if (auto* poly = dynamic_cast<PolygonCollider2D*>(c); poly && !poly->points.empty()) {
            // Between the middle and a corner; a point that falls outside is skipped below.
            Vec2 mid;
            for (Vec2 p : poly->points) mid = mid + p;
            mid = mid * (1.f / float(poly->points.size()));
            Vec2 corner = poly->points[size_t(below(int(poly->points.size())))];
            local = local + mid + (corner - mid) * float(uniform(0, 0.8));
        }
        Vec2 world = c->transform().worldMatrix().apply(local);
        if (!c->OverlapPoint(world)) continue;  // shrunk to nothing, say
        Vec2 s = cam->WorldToScreenPoint(Vec3(world));
        // The finite test is needed because a NaN fails every comparison after it and would pass
        // as a point on the screen.
        if (!std::isfinite(s.x) || !std::isfinite(s.y) || s.x < 0 || s.y < 0 || s.x >= w || s.y >= h) continue;
        out.push_back({s, handler->id()});
    }
    return out;
}

bool Monkey::pick(Engine& e, unsigned events, bool skipBored, Target& out) {
    std::vector<Target> all = targets(e, events, skipBored);
    // With nothing else left, the pieces it is tired of are allowed again.
    if (all.empty() && skipBored) all = targets(e, events, false);
    if (all.empty()) return false;
    // Each target has the same chance, so an object with several colliders is chosen more often.
    // When pick returns false, `out` is left as it was.
    out = all[size_t(below(int(all.size())))];
    return true;
}

Vec2 Monkey::anywhere(Engine& e) {
    return {float(uniform(0, e.screen().width)), float(uniform(0, e.screen().height))};
}

void Monkey::pressing(Engine& e, Vec2 screen, double until) {
    // Looked up when the gesture is planned, so it names what lies there now. feed uses the name
    // to tell whether this press led away from home.
    Object* h = handlerOf(e.pickObject(screen), kTapEvents);
    pressed_ = h ? h->name : std::string();
    pressedIn_ = e.activeSceneName();
    pressedUntil_ = until + 1.5;  // a scene opened by it loads within a frame or two, or after a fade
    pressedChanges_ = sceneChanges_;
}

bool Monkey::answers(Engine& e, Vec2 screen, unsigned events) {
    // A device dialog takes every press while it is up: none reaches the game.
    return !e.dialogs().modal() && handlerOf(e.pickObject(screen), events) != nullptr;
}

// ---- gestures ----

void Monkey::startGesture(Engine& e) {
    const double t = e.clock();
    // Restless spells, when Back comes now and then, and absorbed ones of playing on.
    if (t >= phaseEnd_) {
        // Absorbed spells last 90 to 420 s and restless ones 20 to 120 s. The check is made only
        // when a gesture starts, so a spell can run a little over.
        absorbed_ = !absorbed_;
        phaseEnd_ = t + (absorbed_ ? uniform(90, 420) : uniform(20, 120));
    }
    const bool canBack = !absorbed_ && t - lastBack_ >= options_.backGap;
    Target probe;
    // Asks only whether there is something to drag; the target itself is not used.
    const bool draggables = pick(e, kAllDrag, false, probe);
    // Kept in the same order as acts below, since one index serves both. With a piece to drag,
    // Back allowed and no resizing the sum is 94, so a tap comes up 30 times in 94.
    const double weights[] = {
        30,                          // Tap
        9,                           // QuickTaps
        draggables ? 34.0 : 5.0,     // Drag
        4,                           // Hold
        5,                           // TwoFingers
        canBack ? 4.0 : 0.0,         // Back
        options_.resize ? 1.2 : 0.0, // Resize
        8,                           // Rest
    };
    const Act acts[] = {Act::Tap, Act::QuickTaps, Act::Drag, Act::Hold, Act::TwoFingers, Act::Back, Act::Resize, Act::Rest};
    double sum = 0;
    for (double w : weights) sum += w;
    double r = uniform(0, sum);
    // The loop takes weights off r until it falls inside one: r = 35 passes Tap, leaves 5 and
    // stops at QuickTaps. A weight of 0 is passed over, and the bound on k ends at Rest if
    // rounding leaves r too large.
    size_t k = 0;
    while (k + 1 < std::size(weights) && r >= weights[k]) r -= weights[k++];

    switch (acts[k]) {
        case Act::Tap: tap(e, t); break;
        case Act::QuickTaps: quickTaps(e, t); break;
        case Act::Drag: drag(e, t, false); break;
        case Act::Hold: hold(e, t); break;
        case Act::TwoFingers: twoFingers(e, t); break;
        case Act::Back:
            push(Raw::Back, t, {});
            lastBack_ = t;
            backAgain_ = true;
            // The scene and the change count of this moment let feed see later whether the Back
            // did anything.
            backScene_ = e.activeSceneName();
            backChanges_ = sceneChanges_;
            ++counts_.backs;
            begun_.push_back({Act::Back, t, e.activeSceneName(), false});
            break;
        case Act::Resize: {
            const auto& s = kSizes[below(int(std::size(kSizes)))];
            push(Raw::Resize, t, {float(s[0]), float(s[1])});
            // The event just pushed; push has no argument for the notch.
            queue_.back().notch = chance(0.3);
            ++counts_.resizes;
            begun_.push_back({Act::Resize, t, e.activeSceneName(), false});
            break;
        }
        case Act::Rest:
        // Home is not among the acts drawn here, as goHome does it; the label shares the resting
        // branch.
        case Act::Home:
            begun_.push_back({Act::Rest, t, e.activeSceneName(), false});
            nextGesture_ = t + uniform(0.3, 3.0);
            // Returns early because resting queues nothing and has set its own next time.
            return;
    }
    if (e.verbose && !begun_.empty() && !queue_.empty()) {
        // Not sorted yet, but each gesture pushes its opening event first.
        const Raw& first = queue_.front();
        char line[160];
        if (first.kind == Raw::Down) {
            Object* hit = e.pickObject(first.pos);
            std::snprintf(line, sizeof line, "monkey t=%.3f %s at %.0f,%.0f on %s", t, name(begun_.back().act),
                          double(first.pos.x), double(first.pos.y), hit ? hit->name.c_str() : "nothing");
        } else {
            std::snprintf(line, sizeof line, "monkey t=%.3f %s", t, name(begun_.back().act));
        }
        e.warn(line);
    }
    // A second finger's events are pushed after the first's, so they are put in time order here.
    // The sort has to be stable: a drag's last Move and its Up share one time, and the Move must
    // stay first.
    std::stable_sort(queue_.begin(), queue_.end(), [](const Raw& a, const Raw& b) { return a.t < b.t; });
    double end = queue_.empty() ? t : queue_.back().t;
    nextGesture_ = end + uniform(0.02, 0.45);
}

void Monkey::tap(Engine& e, double t) {
    Target tg;
    // Three in four taps aim at something that answers; the rest, and those that find no target,
    // land anywhere.
    Vec2 p = chance(0.75) && pick(e, kTapEvents, false, tg) ? tg.screen : anywhere(e);
    push(Raw::Down, t, p);
    push(Raw::Up, t + uniform(0.03, 0.25), p);
    // The last event queued is the lift, so the time to watch for a scene change is counted from
    // there.
    pressing(e, p, queue_.back().t);
    ++counts_.taps;
    begun_.push_back({Act::Tap, t, e.activeSceneName(), answers(e, p, kTapEvents)});
}

void Monkey::quickTaps(Engine& e, double t) {
    Target tg;
    Vec2 p = chance(0.8) && pick(e, kTapEvents, false, tg) ? tg.screen : anywhere(e);
    // From 3 to 10 taps.
    int n = 3 + below(8);
    double at = t;
    for (int i = 0; i < n; ++i) {
        // Each tap strays up to 2 pixels from the chosen spot along each axis.
        Vec2 q{p.x + float(uniform(-2, 2)), p.y + float(uniform(-2, 2))};
        push(Raw::Down, at, q);
        at += uniform(0.015, 0.06);
        push(Raw::Up, at, q);
        at += uniform(0.02, 0.09);
    }
    pressing(e, p, at);
    counts_.taps += n;
    begun_.push_back({Act::QuickTaps, t, e.activeSceneName(), answers(e, p, kTapEvents)});
}

void Monkey::drag(Engine& e, double t, bool secondFinger) {
    Target from, to;
    bool piece = chance(0.85) && pick(e, kAllDrag, true, from);
    // If there is no piece, half the drags start on something to tap, as when a child pulls at a
    // button.
    Vec2 a = piece ? from.screen : (chance(0.5) && pick(e, kTapEvents, false, from)) ? from.screen : anywhere(e);
    double where = uniform(0, 1);
    Vec2 b;
    // Six in ten aim at a place to drop. If the scene has none, the next branch catches them,
    // because `where` is below 0.95 too. The last 5% may end up to 40 pixels outside the screen.
    if (where < 0.6 && pick(e, kDrop, false, to)) b = to.screen;
    else if (where < 0.95) b = anywhere(e);
    else b = {float(uniform(-40, e.screen().width + 40)), float(uniform(-40, e.screen().height + 40))};

    const bool onHandler = answers(e, a, kAllDrag);
    push(Raw::Down, t, a);
    // One drag in five rests under the finger for a moment before it moves.
    double start = t + (chance(0.2) ? uniform(0.15, 0.6) : 0.0);
    double length = uniform(0.08, 1.2);
    float bow = float(uniform(-80, 80));
    Vec2 d = b - a;
    // At least 1, so a drag that ends where it began does not divide by zero.
    float len = std::max(1.f, d.length());
    Vec2 normal{-d.y / len, d.x / len};
    for (double at = start + kMoveStep; at < start + length; at += kMoveStep) {
        float p = float((at - start) / length);
        // Slow at both ends and fast in the middle: a quarter of the time covers about 0.16 of the
        // way, half of it 0.5.
        float eased = p * p * (3 - 2 * p);
        // The sine is 0 at both ends, so the bow bends the path by up to 80 pixels in the middle
        // without moving its start or end.
        Vec2 q = a + d * eased + normal * (bow * std::sin(3.14159265f * p));
        q.x += float(uniform(-3, 3));
        q.y += float(uniform(-3, 3));
        push(Raw::Move, at, q);
    }
    // Ends exactly on the target, without the tremble of the moves before it.
    push(Raw::Move, start + length, b);
    Raw up;
    up.kind = Raw::Up;
    up.t = start + length;
    up.pos = b;
    // A piece that stays put under a long drag is done with (seated, say); a second finger
    // may stop the drag itself, and a short one may not start it.
    if (piece && onHandler && !secondFinger && d.length() > 40)
        if (Object* o = e.findObject(from.object); o && e.mainCamera()) {
            up.probe = from.object;
            up.probeFrom = o->transform().position().xy();
            // The drag's length turned from pixels into world units: twice orthographicSize spans
            // the screen's height. With a size of 5 and 720 pixels, a drag of 360 pixels reaches 5
            // units.
            up.probeReach = d.length() * 2 * e.mainCamera()->orthographicSize / float(e.screen().height);
        }
    queue_.push_back(up);

    if (secondFinger) {
        // The second finger lands within the first 80% of the drag; the 0.06 keeps the upper bound
        // above the lower one.
        double at = t + uniform(0.05, std::max(0.06, 0.8 * (start + length - t)));
        Target tg;
        Vec2 p = chance(0.5) && pick(e, kTapEvents, false, tg) ? tg.screen : anywhere(e);
        push(Raw::Down, at, p, 1);
        push(Raw::Up, at + uniform(0.05, 0.3), p, 1);
        // Such a drag is counted here and among the drags below.
        ++counts_.twoFingers;
    }
    ++counts_.drags;
    begun_.push_back({secondFinger ? Act::TwoFingers : Act::Drag, t, e.activeSceneName(), onHandler});
}

void Monkey::hold(Engine& e, double t) {
    Target tg;
    // Half the holds look for something to tap and half for something to drag, with no second try
    // at the other kind.
    bool found = chance(0.5) ? pick(e, kTapEvents, false, tg) : pick(e, kAllDrag, false, tg);
    Vec2 p = found ? tg.screen : anywhere(e);
    double end = t + uniform(0.5, 2.5);
    push(Raw::Down, t, p);
    for (double at = t + 0.1; at < end; at += 0.1)  // a finger trembles, but less than a drag
        push(Raw::Move, at, {p.x + float(uniform(-4, 4)), p.y + float(uniform(-4, 4))});
    // Lifts at the first spot, so the trembling leaves no lasting shift.
    push(Raw::Up, end, p);
    ++counts_.holds;
    begun_.push_back({Act::Hold, t, e.activeSceneName(), answers(e, p, kTapEvents | kAllDrag)});
}

void Monkey::twoFingers(Engine& e, double t) {
    if (chance(0.5)) {
        drag(e, t, true);
        return;
    }
    Target ta, tb;
    Vec2 a = pick(e, kTapEvents, false, ta) ? ta.screen : anywhere(e);
    Vec2 b = chance(0.6) && pick(e, kTapEvents, false, tb) ? tb.screen : anywhere(e);
    double second = t + uniform(0.01, 0.3);
    // The two lifts are drawn separately, so either finger may go first. Input ignores the second
    // finger while the first is down; if the first lifts earlier, the second's lift arrives with
    // nothing held.
    double firstUp = second + uniform(0.05, 0.4), secondUp = second + uniform(0.05, 0.4);
    push(Raw::Down, t, a);
    push(Raw::Down, second, b, 1);
    push(Raw::Up, firstUp, a);
    push(Raw::Up, secondUp, b, 1);
    ++counts_.twoFingers;
    begun_.push_back({Act::TwoFingers, t, e.activeSceneName(), answers(e, a, kTapEvents)});
}

}  // namespace eng
