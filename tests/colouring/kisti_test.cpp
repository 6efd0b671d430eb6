// The brush colouring game on a small scene of its own: ten brushes, three pictures (the
// first with a group of three linked regions), a salute with a child system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colouring/kisti_controller.h"
#include "colouring/raskras_menya.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/tween.h"
#include "scenes/common.h"
#include "tests/support.h"

using namespace eng;

namespace {

// Plays the brush game by direct calls to the brush, region and button handlers, with no taps or
// picking. For each test SetUp builds a fresh scene through build, which fills the fixture's
// pointers, and runs one step. A test then calls handlers, advances engine time and reads back
// brush heights, colours, digits, counts and the sound log. State changes inside a call and
// movement follows over time, so where the checks stand around each advance matters. The last test
// uses a scene of its own to follow which controller holds the shared instance.
const Color kWhite = Color::white();
// Gives each number an opaque paint of its own: 3 is {0.3, 0.5, 0.7} and 5 is {0.5, 0.5, 0.5}.
// Green stays at 0.5, so no paint can be mistaken for white, the uncoloured state.
Color paintOf(int n) { return {0.1f * float(n), 0.5f, 1 - 0.1f * float(n), 1}; }

// Compares within 1e-4 a channel, since a colour that went through a tween need not match to the
// last bit. Neighbouring paints differ by 0.1 in red, far more than the tolerance.
bool same(Color a, Color b) {
    return std::fabs(a.r - b.r) < 1e-4f && std::fabs(a.g - b.g) < 1e-4f && std::fabs(a.b - b.b) < 1e-4f &&
           std::fabs(a.a - b.a) < 1e-4f;
}

struct Kisti : ::testing::Test {
    testing_support::TestEngine e{true};
    KistiController* kc = nullptr;
    // Picture 0: regions of 5 and 3, and a group of 2 (one leading, two linked).
    RaskrasMenya *r5 = nullptr, *r3 = nullptr, *lead = nullptr, *link1 = nullptr, *link2 = nullptr;
    RaskrasMenya* b1 = nullptr;  // picture 1's only region, of number 1

    // All regions are placed at one point and have no sprite, so a touch could not tell them
    // apart; tests call Najali on the returned pointer. The scene owns the object, and the pointer
    // is only borrowed.
    RaskrasMenya* region(Scene& s, Object* kartinka, int number) {
        Object* o = scenes::addSprite(s, "Oblast" + std::to_string(number), nullptr, {0, 0, 0}, 10, &kartinka->transform());
        auto* rm = o->AddComponent<RaskrasMenya>();
        rm->kistCifra = number;
        rm->moyCvet = paintOf(number);
        Object* cifra = scenes::addLabel(s, "Cifra", std::to_string(number), {0, 0, 0}, 0.5f, Color::black(), 20,
                                         &o->transform());
        rm->cifraSR = cifra->GetComponent<TextLabel>();
        return rm;
    }

    void build(Scene& s) {
        scenes::addCamera(s);
        Object* c = s.CreateObject("Controller");
        c->AddComponent<AudioSource>();
        kc = c->AddComponent<KistiController>();
        kc->aplodismenti = AudioClip::silent("aplodismenti", 2.5f);
        kc->raskrashen = AudioClip::silent("raskrashen", 0.4f);
        kc->btnClick = AudioClip::silent("click", 0.05f);
        // Eleven slots for ten brushes, so that a brush's index is its number; slot 0 stays empty.
        kc->massivKistey.resize(11);
        for (int n = 1; n <= 10; ++n) {
            Object* mesto = s.CreateObject("Mesto");
            // Each brush hangs under a holder of its own, which carries the place in the row (x
            // from -4.5 to 4.5). The brush's local height is therefore 0 at rest and 0.3 when
            // raised, wherever the row stands.
            mesto->transform().setPosition({float(n) - 5.5f, -4, 0});
            kc->massivKistey[size_t(n)] = &s.CreateObject("Kist", &mesto->transform())->transform();
        }
        Object* holder = s.CreateObject("Kartinki");
        for (int i = 0; i < 3; ++i) {
            Object* k = s.CreateObject("Kartinka" + std::to_string(i), &holder->transform());
            // The first value counts groups, not regions: picture 0 has five regions but needs
            // three touches (5, 3 and the linked 2). Were it five, the applause would never come.
            kc->massivKartinok.push_back({i == 0 ? 3 : 1, 0, k});
            if (i > 0) k->SetActive(false);
        }
        Object* k0 = kc->massivKartinok[0].kartinka.get();
        r5 = region(s, k0, 5);
        r3 = region(s, k0, 3);
        lead = region(s, k0, 2);
        link1 = region(s, k0, 2);
        link2 = region(s, k0, 2);
        // The link is set both ways: the leader's list lets one touch paint the whole group, and
        // vedushiy lets a touch on a linked part reach the leader.
        lead->massivSvyazey = {link1, link2};
        link1->vedushiy = lead;
        link2->vedushiy = lead;
        b1 = region(s, kc->massivKartinok[1].kartinka.get(), 1);
        // No test touches this region, so its pointer is not kept. Its picture makes the ring
        // three long, so that next and back from picture 0 lead to different pictures.
        region(s, kc->massivKartinok[2].kartinka.get(), 1);
        Object* salyut = s.CreateObject("Salyut");
        auto* ps = salyut->AddComponent<ParticleSystem>();
        // Off for both systems, so that isPlaying can turn true only through the salute being
        // started.
        ps->playOnAwake = false;
        ps->burstCount = 5;
        auto* child = s.CreateObject("Vspyshka", &salyut->transform())->AddComponent<ParticleSystem>();
        child->playOnAwake = false;
        child->burstCount = 5;
        kc->psSalyut = ps;
    }

    void SetUp() override {
        e->registerScene("kisti", [this](Scene& s) { build(s); });
        e->startWith("kisti");
        e->step();
    }

    Transform& kist(int n) { return *kc->massivKistey[size_t(n)]; }
    float y(int n) { return kist(n).localPosition().y; }
    Object& kartinka(int i) { return *kc->massivKartinok[size_t(i)].kartinka; }
    int count(int i) { return kc->massivKartinok[size_t(i)].kolichestvoRaskrashen; }
    Color colour(RaskrasMenya* r) { return r->sr->color; }
    float digit(RaskrasMenya* r) { return r->cifraSR->color.a; }

    // What the controller's source did with a clip (kind "play" or "oneshot").
    int heard(const std::string& clip, const std::string& kind = "oneshot") {
        // The log is not emptied during a test, so this is a running total since the scene began.
        // Brush numbers are looked up as "play"; the click, paint and applause sounds as
        // "oneshot".
        int n = 0;
        for (const SoundEvent& ev : e->audio().log())
            if (ev.source == "Controller" && ev.clip == clip && ev.kind == kind) ++n;
        return n;
    }
    size_t controllerEvents() {
        size_t n = 0;
        for (const SoundEvent& ev : e->audio().log()) n += ev.source == "Controller";
        return n;
    }
    void colourAll() {
        for (auto [n, r] : {std::pair{5, r5}, {3, r3}, {2, lead}}) {
            kc->NajaliKist(n);
            r->Najali();
        }
    }
};

TEST_F(Kisti, ABrushRisesSaysItsNumberAndANewOneCutsItOffAndLowersTheOld) {
    EXPECT_EQ(kc->tekCifra, -1);
    kc->NajaliKist(3);
    EXPECT_EQ(kc->tekCifra, 3);
    EXPECT_EQ(heard("cifra3", "play"), 1);
    // Half of the 0.3 s rise: a height strictly between the two bounds shows that the brush glides
    // and does not jump.
    e->advance(0.15);
    EXPECT_GT(y(3), 0.05f);
    EXPECT_LT(y(3), 0.3f);
    e->advance(0.2);
    EXPECT_FLOAT_EQ(y(3), 0.3f);

    kc->NajaliKist(5);
    EXPECT_EQ(heard("cifra5", "play"), 1);
    EXPECT_EQ(kc->GetComponent<AudioSource>()->clip->name, "cifra5") << "the new number replaces the old one";
    e->advance(0.35);
    EXPECT_FLOAT_EQ(y(3), 0);
    EXPECT_FLOAT_EQ(y(5), 0.3f);
    EXPECT_EQ(kc->predVibranKist.get(), &kist(5));

    // The raised brush tapped again: nothing seen or heard.
    const size_t before = controllerEvents();
    kc->NajaliKist(5);
    // Checked before time moves on, because a needless tween would have ended and left no trace
    // after the advance.
    EXPECT_EQ(e->tweens().countFor(&kist(5).object()), 0);
    e->advance(0.35);
    EXPECT_EQ(controllerEvents(), before);
    EXPECT_FLOAT_EQ(y(5), 0.3f);

    // Taps faster than the brushes move: the last tapped stands up, the others down.
    kc->NajaliKist(3);
    // One step starts each move but is too short to finish it, so brushes 3 and 5 turn round in
    // mid-air. A leftover tween from an earlier tap would leave one of them at the wrong height.
    e->step();
    kc->NajaliKist(5);
    e->step();
    kc->NajaliKist(3);
    e->advance(0.4);
    EXPECT_FLOAT_EQ(y(3), 0.3f);
    EXPECT_FLOAT_EQ(y(5), 0);
    EXPECT_EQ(kc->tekCifra, 3);
    // No brush of that number (0) or a number past the row: a safe nothing.
    kc->NajaliKist(11);
    // Slots run from 0 to 10, so 11 is the first index past the end, and -2 would become a huge
    // index if turned into size_t. Neither may disturb the chosen number.
    kc->NajaliKist(-2);
    EXPECT_EQ(kc->tekCifra, 3);
}

TEST_F(Kisti, ARegionTakesOnlyTheBrushOfItsNumberAndItsDigitFades) {
    r5->Najali();  // no brush yet
    kc->NajaliKist(3);
    r5->Najali();
    // Longer than the 0.6 s colouring, so a wrongly started tween would have shown its paint by
    // now.
    e->advance(0.7);
    EXPECT_FALSE(r5->raskrashen);
    EXPECT_TRUE(same(colour(r5), kWhite));
    EXPECT_EQ(heard("raskrashen"), 0);

    kc->NajaliKist(5);
    r5->Najali();
    // Flag, sound and count change within the call itself; only the paint and the digit take time.
    EXPECT_TRUE(r5->raskrashen);
    EXPECT_EQ(heard("raskrashen"), 1);
    EXPECT_EQ(count(0), 1);
    e->advance(0.2);
    EXPECT_FALSE(same(colour(r5), kWhite));
    EXPECT_FALSE(same(colour(r5), paintOf(5)));
    EXPECT_GT(digit(r5), 0.f);
    // Now 0.45 s after the touch: the digit's 0.4 s are over while the paint still has 0.15 s to
    // go. The next advance brings it to 0.65 s.
    e->advance(0.25);
    EXPECT_FLOAT_EQ(digit(r5), 0) << "the digit is gone after 0.4 s";
    e->advance(0.2);
    EXPECT_TRUE(same(colour(r5), paintOf(5))) << "the colour is there after 0.6 s";

    r5->Najali();  // coloured already
    EXPECT_EQ(count(0), 1);
    EXPECT_EQ(heard("raskrashen"), 1);
}

TEST_F(Kisti, ALinkedGroupIsColouredByOneTouchOnAnyPartAndCountedOnce) {
    kc->NajaliKist(2);
    link2->Najali();  // a linked part: the touch is the group's
    e->advance(0.7);
    for (RaskrasMenya* r : {lead, link1, link2}) EXPECT_TRUE(same(colour(r), paintOf(2)));
    EXPECT_TRUE(lead->raskrashen);
    EXPECT_FALSE(link1->raskrashen) << "linked regions keep their own flags";
    EXPECT_FALSE(link2->raskrashen);
    EXPECT_EQ(count(0), 1);
    // Once the leader is coloured, a touch on any of the three must be refused, though the linked
    // parts' own flags still read false.
    for (RaskrasMenya* r : {lead, link1, link2}) r->Najali();
    EXPECT_EQ(count(0), 1);
    EXPECT_EQ(heard("raskrashen"), 1);
}

TEST_F(Kisti, TheLastColouringBringsApplauseOnceWithTheSaluteAndAgainOnlyWhenColouredAnew) {
    kc->NajaliKist(5);
    r5->Najali();
    kc->NajaliKist(3);
    r3->Najali();
    EXPECT_EQ(heard("aplodismenti"), 0);
    kc->NajaliKist(2);
    const double t = e->time();
    lead->Najali();
    EXPECT_EQ(heard("aplodismenti"), 1);
    // An assertion and not an expectation, because the lines below read the last two entries of
    // the log.
    ASSERT_GE(e->audio().log().size(), 2u);
    const SoundEvent& last = e->audio().log().back();
    const SoundEvent& before = e->audio().log()[e->audio().log().size() - 2];
    EXPECT_EQ(last.clip, "aplodismenti");
    EXPECT_EQ(before.clip, "raskrashen");
    EXPECT_DOUBLE_EQ(before.t, t);
    EXPECT_DOUBLE_EQ(last.t, t) << "the region sound and the applause together";
    EXPECT_TRUE(kc->psSalyut->isPlaying());
    // Starting the salute must start its child system too, or only part of the effect would be
    // seen.
    EXPECT_TRUE(kc->psSalyut->object().children()[0]->GetComponent<ParticleSystem>()->isPlaying());

    // Everything is coloured: touches change nothing more.
    for (RaskrasMenya* r : {r5, r3, lead, link1, link2}) r->Najali();
    EXPECT_EQ(heard("aplodismenti"), 1);

    kc->ObnovitClick();
    EXPECT_EQ(count(0), 0);
    kc->NajaliKist(5);
    r5->Najali();
    kc->NajaliKist(3);
    r3->Najali();
    EXPECT_EQ(heard("aplodismenti"), 1);
    kc->NajaliKist(2);
    // The last touch lands on a linked part this time, which must finish the picture just as the
    // leader does.
    link1->Najali();
    EXPECT_EQ(heard("aplodismenti"), 2);
}

TEST_F(Kisti, NextAndBackGoRoundTheRingSlidingHalfASecondAndIgnorePressesMidSlide) {
    // For a 16:9 view this is about 17.78, so the picture coming in starts at about 20.78, three
    // units beyond a full width.
    const float shirina = 2 * 5 * e->mainCamera()->aspect();
    EXPECT_FLOAT_EQ(kc->shirina, shirina);
    kc->NextButtonClick();
    EXPECT_EQ(heard("click"), 1);
    EXPECT_TRUE(kc->isMoving);
    EXPECT_EQ(kc->tekKartinka, 1);
    EXPECT_EQ(kc->predKartinka, 0);
    EXPECT_TRUE(kartinka(1).activeSelf());
    EXPECT_FLOAT_EQ(kartinka(1).transform().localPosition().x, shirina + 3);
    e->advance(0.25);
    kc->NextButtonClick();  // ignored: no queue
    kc->BackButtonClick();
    EXPECT_EQ(heard("click"), 1);
    EXPECT_EQ(kc->tekKartinka, 1);
    float mid = kartinka(1).transform().localPosition().x;
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, shirina + 3);
    // With the 0.25 s before, 0.55 s have passed, just over the half-second slide.
    e->advance(0.3);
    EXPECT_FALSE(kc->isMoving);
    EXPECT_FLOAT_EQ(kartinka(1).transform().localPosition().x, 0);
    EXPECT_FLOAT_EQ(kartinka(0).transform().localPosition().x, -3 - shirina);
    EXPECT_FALSE(kartinka(0).activeSelf());

    // Picture 1 is current here, so two presses go to 2 and then round to 0. Each wait outlasts
    // the slide, as a press during it would be dropped.
    kc->NextButtonClick();
    e->advance(0.6);
    kc->NextButtonClick();  // after the last picture comes picture 0
    e->advance(0.6);
    EXPECT_EQ(kc->tekKartinka, 0);
    EXPECT_TRUE(kartinka(0).activeSelf());
    EXPECT_FLOAT_EQ(kartinka(0).transform().localPosition().x, 0);

    kc->BackButtonClick();  // before picture 0 comes the last
    EXPECT_EQ(kc->tekKartinka, 2);
    // Back is the mirror of next: the new picture enters from the left and the old one leaves to
    // the right.
    EXPECT_FLOAT_EQ(kartinka(2).transform().localPosition().x, -3 - shirina);
    e->advance(0.6);
    EXPECT_FLOAT_EQ(kartinka(2).transform().localPosition().x, 0);
    EXPECT_FLOAT_EQ(kartinka(0).transform().localPosition().x, shirina + 3);
    EXPECT_FALSE(kartinka(0).activeSelf());
    EXPECT_FALSE(kartinka(1).activeSelf());
    // Three presses of next and one of back; the two ignored presses made no click.
    EXPECT_EQ(heard("click"), 4);
}

TEST_F(Kisti, AfterASlideNoBrushIsRaisedAndNothingColoursUntilOneIsChosen) {
    kc->NajaliKist(5);
    e->advance(0.35);
    kc->NextButtonClick();
    EXPECT_EQ(kc->tekCifra, -1);
    EXPECT_FALSE(kc->predVibranKist);
    e->advance(0.35);
    EXPECT_FLOAT_EQ(y(5), 0) << "lowered over 0.3 s";
    // Together with the 0.35 s above this outlasts the slide, so that the back press is accepted.
    e->advance(0.3);
    kc->BackButtonClick();
    e->advance(0.6);
    r5->Najali();
    EXPECT_FALSE(r5->raskrashen);
    kc->NajaliKist(5);
    r5->Najali();
    EXPECT_TRUE(r5->raskrashen);
}

TEST_F(Kisti, ClearDropsTheRaisedBrushAtOnceWipesThePictureAndKeepsTheCurrentNumber) {
    kc->NajaliKist(5);
    r5->Najali();
    kc->NajaliKist(2);
    lead->Najali();
    kc->NajaliKist(3);
    e->advance(0.7);
    // Guards the premise: the brush must be fully up before the clear, or its drop would prove
    // nothing.
    ASSERT_FLOAT_EQ(y(3), 0.3f);
    ASSERT_EQ(count(0), 2);

    kc->ObnovitClick();
    EXPECT_EQ(heard("click"), 1);
    EXPECT_FLOAT_EQ(y(3), 0) << "at once, no tween";
    EXPECT_FALSE(kc->predVibranKist);
    EXPECT_EQ(kc->tekCifra, 3);
    EXPECT_EQ(count(0), 0);
    for (RaskrasMenya* r : {r5, lead}) EXPECT_FALSE(r->raskrashen);
    e->advance(0.32);
    // The linked parts are checked although their flags were never set: a clear that went by flags
    // alone would leave them painted. Region 3 was never coloured and keeps its digit throughout.
    for (RaskrasMenya* r : {r5, r3, lead, link1, link2}) EXPECT_FLOAT_EQ(digit(r), 1);
    EXPECT_FALSE(same(colour(r5), kWhite)) << "still fading back";
    e->advance(0.3);
    for (RaskrasMenya* r : {r5, r3, lead, link1, link2}) EXPECT_TRUE(same(colour(r), kWhite));
    EXPECT_FLOAT_EQ(y(3), 0);

    r3->Najali();  // brush 3 is still the current one
    EXPECT_TRUE(r3->raskrashen);
    EXPECT_EQ(count(0), 1);
}

TEST_F(Kisti, AClearDuringTheColourTweenLeavesTheRegionUncolouredWithItsDigit) {
    kc->NajaliKist(5);
    r5->Najali();
    // Early in both the 0.4 s digit fade and the 0.6 s colouring. If either ran on after the
    // clear, it would end on the paint or on a vanished digit.
    e->advance(0.05);
    kc->ObnovitClick();
    e->advance(1);
    EXPECT_TRUE(same(colour(r5), kWhite));
    EXPECT_FLOAT_EQ(digit(r5), 1);
    EXPECT_FALSE(r5->raskrashen);
}

TEST_F(Kisti, APictureKeepsItsColoursWhileAwayAndTheOneSlidingOutTakesNoPaint) {
    kc->NajaliKist(5);
    r5->Najali();
    kc->NextButtonClick();
    e->advance(0.1);
    kc->NajaliKist(3);  // a brush during the slide, then the picture sliding out
    // Brush 3 fits this region and the region is uncoloured, so the refusal can only come from its
    // picture being on the way out.
    r3->Najali();
    EXPECT_FALSE(r3->raskrashen);
    EXPECT_EQ(count(0), 1);
    EXPECT_EQ(count(1), 0);
    e->advance(0.5);
    kc->ObnovitClick();  // clears picture 1 only
    kc->BackButtonClick();
    // The current picture changes at the press, not at the end of the slide, so halfway through it
    // is already picture 0.
    e->advance(0.3);
    kc->ObnovitClick();  // mid-slide: clears the picture coming in, picture 0, and no other
    EXPECT_EQ(count(0), 0);
    e->advance(0.7);
    EXPECT_TRUE(same(colour(r5), kWhite));

    kc->NajaliKist(5);
    r5->Najali();
    kc->NajaliKist(1);
    kc->NextButtonClick();
    e->advance(0.6);
    // Chosen again because the slide dropped the brush taken before it.
    kc->NajaliKist(1);
    b1->Najali();
    EXPECT_EQ(count(1), 1);
    kc->BackButtonClick();
    e->advance(0.6);
    EXPECT_EQ(count(0), 1);
    EXPECT_TRUE(r5->raskrashen);
    EXPECT_TRUE(same(colour(r5), paintOf(5)));
    EXPECT_FLOAT_EQ(digit(r5), 0);
}

// The controller registers itself only when no live one is registered, and lets go when it goes.
TEST(KistiInstance, TheFirstLiveControllerHoldsItUntilItIsGone) {
    testing_support::TestEngine e;
    KistiController *first = nullptr, *second = nullptr;
    e->registerScene("dva", [&](Scene& s) {
        scenes::addCamera(s);
        first = s.CreateObject("Pervy")->AddComponent<KistiController>();
        second = s.CreateObject("Vtoroy")->AddComponent<KistiController>();
    });
    e->startWith("dva");
    e->step();
    EXPECT_EQ(KistiController::instance.get(), first);
    e->Destroy(&first->object());
    // The step lets the destruction finish before the instance is read.
    e->step();
    EXPECT_FALSE(KistiController::instance) << "released, and the other one does not take it";
    // Registration happens as the component is added, with no step needed. The second controller
    // was added while the first was registered and does not try again, so the place is free for
    // the third.
    auto* third = e->activeScene().CreateObject("Tretiy")->AddComponent<KistiController>();
    EXPECT_EQ(KistiController::instance.get(), third);
    (void)second;
}

}  // namespace
