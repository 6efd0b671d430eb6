// The five draggable pieces on small scenes: a piece on a sprite with a collider, and a drop
// target written here the way the games write theirs.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "kit/draggable.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/tween.h"
#include "scenes/common.h"
#include "tests/support.h"

using namespace eng;

namespace {

// What happened at a release, in order: the target's drop, the piece's end of drag.
std::vector<std::string> g_order;

// How each piece differs: its drawing scheme, where it rests, what a target compares.
template <class T> struct Kind;
// The flags steer the shared tests. `relative`: a drag adds 50 to the scene's order instead of
// setting 50. `localHome`: startPos is in the parent's space, not the world's. `onStart`: startPos
// is read at the first update, not before it. `hitCentre`: the finger holds the middle of the
// collider, not the origin. A new piece type needs its own specialization, as the primary template
// has no body.
template <> struct Kind<Autobus_Jivotnoe> {
    static constexpr bool relative = false, localHome = true, onStart = false, hitCentre = true;
    static void setId(Autobus_Jivotnoe& p, int id) { p.tekCifra = id; }
    static bool fits(Autobus_Jivotnoe& p, int id) { return p.tekCifra == id; }
    static void take(Autobus_Jivotnoe& p, Transform& place) {
        Vec3 at = place.position();
        p.DropJivotnoe();
        DOMove(p.transform(), at, 0.2f);
    }
};
// Differs from the bus animal in where it rests: startPos is a world position here. A taken piece
// lands half a unit above the target's origin, so a target at (3, 2) puts it at (3, 2.5).
template <> struct Kind<Rastav_Jivotnoe> {
    static constexpr bool relative = false, localHome = false, onStart = false, hitCentre = true;
    static void setId(Rastav_Jivotnoe& p, int id) { p.tekCifra = id; }
    static bool fits(Rastav_Jivotnoe& p, int id) { return p.tekCifra == id; }
    static void take(Rastav_Jivotnoe& p, Transform& place) {
        Vec3 at = place.position();
        p.DropJivotnoe();
        DOMove(p.transform(), at + Vec3{0, 0.5f, 0}, 0.2f);
    }
};
template <> struct Kind<borsh_ovosh> {
    static constexpr bool relative = false, localHome = true, onStart = false, hitCentre = false;
    static void setId(borsh_ovosh& p, int id) { p.tipOvosha = TipOvosha(id); }
    // The piece's own flag is checked as well as its type, because nothing but `take` below sets
    // that flag for a vegetable.
    static bool fits(borsh_ovosh& p, int id) { return !p.droped && int(p.tipOvosha) == id; }
    // Only the flag and the position change here, so the drawing order isn't put back by this
    // code; the test of taken pieces makes an exception for it.
    static void take(borsh_ovosh& p, Transform& place) {  // what the borscht controller does
        Vec3 at = place.position();
        p.droped = true;
        DOMove(p.transform(), at, 0.2f);
    }
};
// The relative kinds are given the target's Transform itself and do their own flying, where the
// other kinds are moved by a tween started here.
template <> struct Kind<drag_morkov> {
    static constexpr bool relative = true, localHome = false, onStart = true, hitCentre = false;
    static void setId(drag_morkov& p, int id) { p.nomerPuzzle = id; }
    static bool fits(drag_morkov& p, int id) { return p.nomerPuzzle == id; }
    static void take(drag_morkov& p, Transform& place) { p.DropPuzzle(place); }
};
// A cabbage has no identity: setting one does nothing and any target accepts it. That is why it is
// left out of the identity tests below.
template <> struct Kind<Tri_Kapusta> {
    static constexpr bool relative = true, localHome = false, onStart = true, hitCentre = false;
    static void setId(Tri_Kapusta&, int) {}
    static bool fits(Tri_Kapusta&, int) { return true; }
    static void take(Tri_Kapusta& p, Transform& place) { p.DropKapusta(place); }
};

// A drop target of the shared pattern: one piece, its identity checked, its drop called.
template <class T>
class Mesto : public Component {
public:
    bool droped = false;
    int nomer = 1;
    int taken = 0;
    Mesto() { answerPointer(kDrop); }
    // The drop is noted before any refusal, so g_order shows that the event arrived even when the
    // piece wasn't taken. The target's own flag comes first: once it holds a piece, a matching one
    // is refused too. pointerDrag and the component are checked for null before `fits`
    // dereferences the piece.
    void OnDrop(const PointerEvent& e) override {
        g_order.push_back("drop");
        if (droped || !e.pointerDrag) return;
        T* p = e.pointerDrag->GetComponent<T>();
        if (!p || !Kind<T>::fits(*p, nomer)) return;
        droped = true;
        ++taken;
        Kind<T>::take(*p, transform());
    }
};

// Notes the end of a drag on the piece's object.
class EndProbe : public Component {
public:
    // Without this declaration of interest the probe would not be asking for the end of a drag. It
    // sits beside the piece on the same object, so both hear the same release.
    EndProbe() { answerPointer(kEndDrag); }
    void OnEndDrag(const PointerEvent&) override { g_order.push_back("end"); }
};

constexpr int kSceneOrder = 12;  // the relative pieces' order from the scene
const Vec3 kShelf{1, 0.5f, 0};   // the pieces' parent
const Vec3 kLocal{-3, -2, 0};    // a piece's place on it
const Vec3 kMesto{3, 2, 0};

// One small scene for each piece type: two pieces with identity 1 on a shelf, and one target.
// SetUp starts the scene but runs no frame, so a test can still change things before the first
// update; the others step once before dragging. The scene's builder fills the raw pointers kept
// here, so they are good only while that scene lives.
template <class T>
struct Piece : ::testing::Test {
    testing_support::TestEngine e;
    std::vector<T*> pieces;
    Mesto<T>* mesto = nullptr;

    void SetUp() override {
        g_order.clear();
        e->registerScene("kusok", [this](Scene& s) {
            scenes::addCamera(s);
            Object* shelf = s.CreateObject("Polka");
            shelf->transform().setPosition(kShelf);
            for (int i = 0; i < 2; ++i) {
                // The sprite is given its place and parent before the piece component is added, so
                // kinds that read their home before the first update find it there. The second
                // piece stands 3 higher, at (-2, 1.5) in the world.
                Object* o = scenes::addSprite(s, i ? "Kusok2" : "Kusok", nullptr, kLocal + Vec3{0, 3.f * float(i), 0},
                                              Kind<T>::relative ? kSceneOrder : 5, &shelf->transform());
                auto* box = o->AddComponent<BoxCollider2D>();
                // The offset separates the hit centre from the origin; at zero, holding a piece by
                // either would look the same.
                box->offset = Kind<T>::hitCentre ? Vec2{0, 0.5f} : Vec2{};
                o->AddComponent<AudioSource>()->clip = AudioClip::silent("vernis", 0.3f);
                o->AddComponent<EndProbe>();
                T* p = o->AddComponent<T>();
                Kind<T>::setId(*p, 1);
                pieces.push_back(p);
            }
            Object* m = s.CreateObject("Mesto");
            m->transform().setPosition(kMesto);
            m->AddComponent<BoxCollider2D>()->size = {1.5f, 1.5f};
            mesto = m->AddComponent<Mesto<T>>();
        });
        e->startWith("kusok");
    }

    T& piece(int i = 0) { return *pieces[size_t(i)]; }
    Vec2 screen(Vec3 world) { return e->mainCamera()->WorldToScreenPoint(world); }
    Vec3 pos(int i = 0) { return piece(i).transform().position(); }
    int order(int i = 0) { return piece(i).sr->sortingOrder; }
    // 12 + 50 = 62 for the relative kinds, plain 50 for the others; at rest they have 12 and 5.
    int dragOrder() { return Kind<T>::relative ? kSceneOrder + 50 : 50; }
    int restOrder() { return Kind<T>::relative ? kSceneOrder : 5; }
    // The offset is added without scaling, which is right while the piece has scale 1, as the
    // scene builds it.
    Vec3 grip(int i = 0) {
        auto* box = piece(i).object().template GetComponent<BoxCollider2D>();
        return pos(i) + Vec3{box->offset.x, box->offset.y, 0};
    }
    // A finger pressed on the piece's hit area, moved over a few frames, lifted (or not).
    void drag(int i, Vec3 to, bool lift = true) {
        // The grip is read before the press, since the piece moves with the finger afterwards.
        // Without `lift` the finger stays down, and the caller must go on from there and send
        // pointerUp itself.
        Vec3 from = grip(i);
        e->input().pointerDown(screen(from));
        e->step();
        for (int k = 1; k <= 4; ++k) {
            e->input().pointerMove(screen(lerp(from, to, float(k) / 4)));
            e->step();
        }
        if (lift) {
            e->input().pointerUp(screen(to));
            e->step();
        }
    }
    int soundsOf(const std::string& source) {
        int n = 0;
        for (auto& ev : e->audio().log()) n += ev.source == source && ev.kind == "play" && ev.clip == "vernis";
        return n;
    }
    // (1, 0.5) + (-3, -2) = (-2, -1.5) in the world; the second piece's home is 3 above it.
    Vec3 home() { return kShelf + kLocal; }
};

using AllPieces = ::testing::Types<Autobus_Jivotnoe, Rastav_Jivotnoe, borsh_ovosh, drag_morkov, Tri_Kapusta>;
TYPED_TEST_SUITE(Piece, AllPieces);

}  // namespace

TYPED_TEST(Piece, StartPosIsTakenFromItsPlaceAtItsMoment) {
    // Moved after creation, before the first update.
    Transform& t = this->piece().transform();
    // The shift separates the three possible readings of home: local (-3, -2) for a local home,
    // world (-2, -1.5) for the pen animal, and the moved world position (-1.5, -1.25) for the
    // kinds that read it at the first update.
    t.setLocalPosition(kLocal + Vec3{0.5f, 0.25f, 0});
    this->e->step();
    Vec3 expected = Kind<TypeParam>::onStart ? t.position() : kLocal;
    if (!Kind<TypeParam>::onStart && !Kind<TypeParam>::localHome) expected = this->home();
    EXPECT_EQ(this->piece().startPos, expected.xy());
}

TYPED_TEST(Piece, FollowsTheFingerWithItsHitCentreOrOriginAndComesToRestOnlyOnArrival) {
    this->e->step();
    Vec3 finger{0.5f, -1, 0};
    this->drag(0, finger, false);
    // With the finger at (0.5, -1), a piece held by its hit centre has its origin at (0.5, -1.5);
    // the others have it right under the finger.
    Vec3 under = Kind<TypeParam>::hitCentre ? finger - Vec3{0, 0.5f, 0} : finger;
    EXPECT_NEAR(this->pos().x, under.x, 1e-4f);
    EXPECT_NEAR(this->pos().y, under.y, 1e-4f);
    EXPECT_EQ(this->order(), this->dragOrder());
    EXPECT_EQ(this->soundsOf("Kusok"), 0);

    this->e->input().pointerUp(this->screen(finger));
    this->e->step();
    double released = this->e->time();
    EXPECT_EQ(this->soundsOf("Kusok"), 1);
    EXPECT_EQ(g_order, (std::vector<std::string>{"end"})) << "no target under the finger";
    // The flight takes 0.6 s, so at 0.55 the piece must still be short of home and drawn at its
    // dragging order. Lowering it at release would let it pass behind other things on the way.
    this->e->advanceTo(released + 0.55);
    EXPECT_EQ(this->order(), this->dragOrder()) << "still on its way";
    EXPECT_GT((this->pos() - this->home()).length(), 1e-3f);
    this->e->advanceTo(released + 0.6 + Engine::kFrameTime);
    EXPECT_EQ(this->order(), this->restOrder());
    EXPECT_NEAR((this->pos() - this->home()).length(), 0, 1e-4f);
    EXPECT_FALSE(this->piece().droped);
}

TYPED_TEST(Piece, APlainTapWigglesItInPlaceAndADragRightAfterStillWorks) {
    this->e->step();
    const Vec3 at = this->pos();
    const Vec3 angle = this->piece().transform().localEulerAngles();
    const Vec2 p = this->screen(this->grip());
    this->e->input().pointerDown(p);
    this->e->step();
    this->e->input().pointerUp(p);
    this->e->step();
    float most = 0;
    for (double t = 0; t < DragPiece::kWiggle; t += Engine::kFrameTime) {
        // The largest tilt is collected frame by frame, since a single sample could land where the
        // swing crosses its starting angle. The peak itself may fall between two frames, so half
        // of kWiggleAngle is enough below.
        most = std::max(most, std::fabs(this->piece().transform().localEulerAngles().z - angle.z));
        EXPECT_EQ(this->pos(), at) << "it stays where it is";
        this->e->step();
    }
    EXPECT_GT(most, DragPiece::kWiggleAngle / 2) << "a wiggle the child sees";
    this->e->advance(0.2);
    // Compared exactly: the angle has to be restored, not just brought close, or repeated taps
    // would add up to a lean.
    EXPECT_EQ(this->piece().transform().localEulerAngles(), angle);
    EXPECT_EQ(this->order(), this->restOrder());
    EXPECT_EQ(this->soundsOf("Kusok"), 0) << "not its flight-home sound";

    // Tapped and at once dragged: the wiggle stops where it began and the drag is as ever.
    this->e->input().pointerDown(p);
    this->e->step();
    this->e->input().pointerUp(p);
    this->e->step();
    Vec3 finger{0.5f, -1, 0};
    // This drag starts with the wiggle barely begun. The tilt must be gone while the finger still
    // holds the piece, not merely after the wiggle's time has run out.
    this->drag(0, finger, false);
    EXPECT_EQ(this->piece().transform().localEulerAngles(), angle);
    Vec3 under = Kind<TypeParam>::hitCentre ? finger - Vec3{0, 0.5f, 0} : finger;
    EXPECT_NEAR(this->pos().x, under.x, 1e-4f);
    EXPECT_NEAR(this->pos().y, under.y, 1e-4f);
    EXPECT_EQ(this->order(), this->dragOrder());
}

TYPED_TEST(Piece, TakenPieceIsSilentStaysAndIgnoresLaterDrags) {
    this->e->step();
    this->drag(0, kMesto);
    EXPECT_EQ(g_order, (std::vector<std::string>{"drop", "end"})) << "the target hears the drop first";
    EXPECT_TRUE(this->piece().droped);
    EXPECT_EQ(this->mesto->taken, 1);
    // Longer than the 0.6 s flight home, so a piece wrongly sent back would have arrived and
    // sounded by now.
    this->e->advance(1.0);
    EXPECT_EQ(this->soundsOf("Kusok"), 0);
    Vec3 place = this->pos();
    // Home and target are about 6.1 apart, so 3 tells them apart for each kind, including the one
    // that lands half a unit higher.
    EXPECT_GT((place - this->home()).length(), 3.f) << "it did not fly back";
    if (!std::is_same_v<TypeParam, borsh_ovosh>) {
        EXPECT_EQ(this->order(), this->restOrder());
    }

    // The order is remembered as found, because the vegetable doesn't return to its resting order
    // when taken.
    int settled = this->order();
    this->drag(0, {-6, -3, 0});
    this->e->advance(1.0);
    EXPECT_EQ(this->pos(), place);
    EXPECT_EQ(this->order(), settled);
    EXPECT_EQ(this->soundsOf("Kusok"), 0);
}

TYPED_TEST(Piece, TargetThatTookAPieceRefusesAMatchingOneToo) {
    this->e->step();
    this->drag(0, kMesto);
    // The second piece carries the same identity as the first, so only the target's own flag can
    // refuse it.
    this->drag(1, kMesto);
    EXPECT_EQ(this->mesto->taken, 1);
    EXPECT_FALSE(this->piece(1).droped);
    EXPECT_EQ(this->soundsOf("Kusok2"), 1);
    this->e->advance(0.7);
    EXPECT_NEAR((this->pos(1) - (this->home() + Vec3{0, 3, 0})).length(), 0, 1e-4f);
    EXPECT_EQ(this->order(1), this->restOrder());
}

// Pieces a target tells apart (any cabbage fits any spot).
template <class T>
using Identity = Piece<T>;
using IdentifiedPieces = ::testing::Types<Autobus_Jivotnoe, Rastav_Jivotnoe, borsh_ovosh, drag_morkov>;
// The alias gives the same fixture a second suite name, so these tests can run on a shorter list
// of types.
TYPED_TEST_SUITE(Identity, IdentifiedPieces);

TYPED_TEST(Identity, WrongIdentityIsRefused) {
    this->e->step();
    // The target now wants 2 while both pieces carry 1, so the refusal comes from `fits` and not
    // from a target already filled.
    this->mesto->nomer = 2;
    this->drag(0, kMesto);
    EXPECT_FALSE(this->piece().droped);
    EXPECT_FALSE(this->mesto->droped);
    EXPECT_EQ(this->soundsOf("Kusok"), 1);
}

// The relative scheme: every raise is matched by one lowering, whatever the drags.
template <class T>
using Relative = Piece<T>;
using RelativePieces = ::testing::Types<drag_morkov, Tri_Kapusta>;
TYPED_TEST_SUITE(Relative, RelativePieces);

TYPED_TEST(Relative, OrderEndsAtTheScenesValueAfterRefusalsRegrabsAndOneDrop) {
    this->e->step();
    // Follows one piece through a full return, a grab in mid-flight, a second such grab and a
    // drop. Adding 50 again at each grab would give 112 and then 162 instead of 62, and a single
    // lowering would leave the order too high.
    this->drag(0, {-6, 3, 0});  // over nothing
    this->e->advance(0.7);
    this->drag(0, {-5, 3, 0});
    this->e->advance(0.2);      // grabbed again while flying back
    EXPECT_EQ(this->order(), kSceneOrder + 50);
    this->drag(0, {-4, 3, 0});
    this->e->advance(0.1);
    // The finger stays down, so the order is read in mid-drag; the same drag then goes on to the
    // target without a new press.
    this->drag(0, {0, 0, 0}, false);
    EXPECT_EQ(this->order(), kSceneOrder + 50) << "dragged once, raised once";
    this->e->input().pointerMove(this->screen(kMesto));
    this->e->step();
    this->e->input().pointerUp(this->screen(kMesto));
    this->e->step();
    this->e->advance(1.0);
    EXPECT_TRUE(this->piece().droped);
    EXPECT_EQ(this->order(), kSceneOrder);
    EXPECT_NEAR(this->pos().x, kMesto.x, 1e-4f);
    EXPECT_NEAR(this->pos().y, kMesto.y, 1e-4f);
}

// New pictures for a new round.
using BusAnimal = Piece<Autobus_Jivotnoe>;
using PenAnimal = Piece<Rastav_Jivotnoe>;

TEST_F(BusAnimal, UstanovitSpritePutsItBackUnmaskedInvisibleWithTheNewHitArea) {
    e->step();
    drag(0, kMesto);
    e->advance(0.5);
    Autobus_Jivotnoe& p = piece();
    // Being taken has masked the piece. Without this check, finding no mask after the new picture
    // would prove nothing.
    ASSERT_EQ(p.sr->maskInteraction, MaskInteraction::VisibleInsideMask);
    p.transform().setLocalEulerAngles({0, 0, 20});

    auto pic = std::make_shared<Sprite>();
    pic->size = {1.2f, 1.8f};
    // The pivot is at the bottom middle, so the picture rises from the origin and the middle of
    // the hit area lies at half its height: 1.8 / 2 = 0.9.
    pic->pivot = {0.5f, 0};
    p.UstanovitSprite(pic);
    EXPECT_EQ(p.sr->sprite, pic);
    EXPECT_EQ(p.sr->maskInteraction, MaskInteraction::None);
    EXPECT_EQ(p.b2d->size, (Vec2{1.2f, 1.8f}));
    EXPECT_EQ(p.b2d->offset, (Vec2{0, 0.9f}));
    EXPECT_FALSE(p.droped);
    EXPECT_EQ(p.transform().localPosition(), kLocal);
    EXPECT_EQ(p.transform().localEulerAngles(), (Vec3{}));
    // Zero scale is what hides it: the caller has to grow the piece before it can be seen or
    // grabbed.
    EXPECT_EQ(p.transform().localScale(), (Vec3{}));

    // Invisible, it cannot be grabbed; grown, it drags again.
    e->input().pointerDown(screen(grip()));
    e->step();
    e->input().pointerMove(screen({0, 0, 0}));
    e->step();
    e->input().pointerUp(screen({0, 0, 0}));
    e->step();
    EXPECT_EQ(p.transform().localPosition(), kLocal);
    p.transform().setLocalScale({1, 1, 0});
    drag(0, {0, 0, 0}, false);
    // The finger is at y 0 and the hit centre 0.9 above the origin, which puts the origin at -0.9.
    EXPECT_NEAR(pos().y, -0.9f, 1e-4f) << "the middle of the new hit area under the finger";
    EXPECT_EQ(order(), 50);
}

TEST_F(PenAnimal, PostavitSpriteKeepsMaskRotationAndScaleAndRestsAtItsWorldPlace) {
    e->step();
    drag(0, kMesto);
    e->advance(0.5);
    Rastav_Jivotnoe& p = piece();
    // Tilt and scale are set to values other than the defaults, so the checks below can tell
    // keeping them from resetting them. The bus animal's new picture resets both.
    p.transform().setLocalEulerAngles({0, 0, 20});
    p.transform().setLocalScale({0.7f, 0.7f, 1});
    auto pic = std::make_shared<Sprite>();
    pic->size = {2, 1};
    p.PostavitSprite(pic);
    EXPECT_EQ(p.sr->maskInteraction, MaskInteraction::None);
    EXPECT_EQ(p.b2d->size, (Vec2{2, 1}));
    EXPECT_EQ(p.b2d->offset, (Vec2{0, 0.5f}));
    EXPECT_FALSE(p.droped);
    // Compared in world space with a tolerance, as this kind's home is a world position while the
    // piece hangs on a shifted parent.
    EXPECT_NEAR((p.transform().position() - home()).length(), 0, 1e-4f);
    EXPECT_EQ(p.transform().localEulerAngles(), (Vec3{0, 0, 20}));
    EXPECT_EQ(p.transform().localScale(), (Vec3{0.7f, 0.7f, 1}));
}
