// Number scenes one to three as they are built, played through the input system: taps and
// drags at world points, with the sound log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/glavnaya.h"
#include "kit/draggable.h"
#include "numbers/dva.h"
#include "numbers/odin.h"
#include "numbers/tri.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/render.h"
#include "program/game.h"
#include "tests/numbers/igrok.h"

using namespace eng;

// Four tricks and five taps: the fifth has to wrap round to the first trick, so the list of seen
// states ends with the "pryg" it began with.
TEST_P(Scena, OdinTheHarePlaysItsTricksInTurn) {
    open("1");
    // The whole list is compared, so the opening sound must be the only one the controller has
    // made by the end of the first frame.
    EXPECT_EQ(sounds("Controller"), (std::vector<std::string>{"oneshot:stix"}));
    Object* hare = find("Zayac");
    Vec2 body = FindChildPath(*hare, "body")->transform().position().xy() + Vec2{0, 0.6f};
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        tap(body);
        // tap() returns right after the release frame. One more frame lets the animator enter the
        // trick before its state is read.
        e->step();
        seen.push_back(state("Zayac"));
        e->advance(0.3);  // the next tap comes while the trick still plays
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"pryg", "mahat", "ushi", "tanec", "pryg"}));
    // The index has moved on once per tap and wrapped at four: 5 taps leave it at 1, the trick
    // after "pryg".
    EXPECT_EQ(hare->GetComponent<Odin_zayac>()->tekAnim, 1);
    EXPECT_GE(count("Zayac", "oneshot:boing"), 1);
    // With no more taps the last trick runs out, and the hare must go back to idle by itself.
    e->advance(3);
    EXPECT_EQ(state("Zayac"), "idle");
    leave(true);
}

TEST_P(Scena, DvaTwoAcornsInQuickSuccessionThenThePigDances) {
    open("2");
    auto* c = find("Controller")->GetComponent<DvaController>();
    std::vector<Object*> acorns = all("Jelud");
    ASSERT_EQ(acorns.size(), 2u);
    e->advance(0.5);
    // The acorns are tapped in the reverse of their order in the list, so the places they get
    // below can only come from the order of the taps.
    tap(acorns[1]->transform().position().xy());
    tap(acorns[1]->transform().position().xy());  // a counted acorn ignores taps
    tap(acorns[0]->transform().position().xy());
    double second = e->time() - Engine::kFrameTime;  // the tap lands on the release frame
    // Four more taps, two frames each, on an acorn that already counts. Its position is read
    // afresh each time because it may be moving, and `second` was taken before them so the times
    // below still start from the tap that counted.
    for (int i = 0; i < 4; ++i) tap(acorns[0]->transform().position().xy());
    EXPECT_EQ(c->postavlenoJelud(), 2);
    auto numbers = sounds("Controller");
    // The controller logs other sounds too. Only the spoken numbers are kept, and remove_if
    // preserves their order, which the comparison below relies on.
    numbers.erase(std::remove_if(numbers.begin(), numbers.end(), [](auto& s) { return s.find("cifra") == std::string::npos; }),
                  numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::string>{"oneshot:cifra_1", "oneshot:cifra_2"}));
    EXPECT_EQ(acorns[1]->parent(), c->ten1) << "the first tapped goes to the first place";
    EXPECT_EQ(acorns[0]->parent(), c->ten2);

    // until() gives -1 when the time runs out, so a dance that never starts fails the time check
    // below as well.
    double dance = until([&] { return state("Svinya") == "dance"; }, 3);
    EXPECT_NEAR(dance, second + 1.7, 0.05) << "the pig's yee 1.7 s after the second tap";
    EXPECT_NEAR(when("Controller", "play:fanfara2"), second + 1.7, 0.05);
    e->advance(0.1);
    EXPECT_EQ(count("Svinya", "play:tanec"), 1) << "the dance starts its music";
    e->advance(4);
    EXPECT_EQ(count("Controller", "play:fanfara2"), 1);
    for (Object* a : acorns) {
        EXPECT_TRUE(a->activeInHierarchy()) << "both acorns stay in view on their places";
        // The position is local to the place the acorn now hangs under, so one offset fits both
        // acorns although their places differ.
        EXPECT_NEAR(a->transform().localPosition().x, -0.05f, 1e-3);
    }
    EXPECT_EQ(state("Svinya"), "idle");
    leave(false);
}

TEST_P(Scena, DvaTheHoleIgnoresTapsForFiveSeconds) {
    open("2");
    auto* dirka = find("Duplo")->GetComponent<dva_dirka>();
    Vec2 hole = at("Duplo");
    tap(hole);
    double t0 = e->time();
    EXPECT_EQ(count("Duplo", "play:door"), 1);
    // The drawing order tells whether the squirrel shows: 0 when it is out, -3 when it hides. The
    // hand keeps one layer above it both times, 1 over 0 and -2 over -3.
    EXPECT_GT(until([&] { return dirka->belka->sortingOrder == 0; }, 2), 0) << "the squirrel peeks out";
    EXPECT_EQ(dirka->ruka->sortingOrder, 1);
    e->advance(1);
    tap(hole);
    EXPECT_EQ(state("Duplo"), "vidno");
    EXPECT_GT(until([&] { return dirka->belka->sortingOrder == -3; }, 3), 0) << "and hides again";
    EXPECT_EQ(dirka->ruka->sortingOrder, -2);
    // The second creak comes from the doors closing, not from a tap. Checking it first sets the
    // count to 2, so the tap that follows would show up as a third.
    e->advanceTo(t0 + 4.05);
    EXPECT_EQ(count("Duplo", "play:door"), 2) << "the doors creak as they close";
    tap(hole);  // still within the 5 s
    EXPECT_EQ(count("Duplo", "play:door"), 2);
    // The end of the deaf time is awaited on the flag itself, and the next tap must then open the
    // doors again.
    EXPECT_GT(until([&] { return !dirka->ujeNajali; }, 2), 0);
    tap(hole);
    EXPECT_EQ(count("Duplo", "play:door"), 3);

    // The pig: a grunt and a hop, and it is deaf until the hop is over.
    Vec2 pig = FindChildPath(*find("Svinya"), "body")->transform().position().xy();
    tap(pig);
    tap(pig);
    EXPECT_EQ(count("Svinya", "oneshot:grunt"), 1);
    EXPECT_GT(until([&] { return !find("Svinya")->GetComponent<dva_svinya>()->ujeNajali; }, 2), 0);
    tap(pig);
    EXPECT_EQ(count("Svinya", "oneshot:grunt"), 2);
}

TEST_P(Scena, TriCabbagesOntoTheSpotsAFullSpotSendsOneBack) {
    open("3");
    auto* c = find("Controller")->GetComponent<TriController>();
    std::vector<Object*> spots = all("Tri_Ten");
    ASSERT_EQ(spots.size(), 3u);
    ASSERT_EQ(c->massivKapust.size(), 3u);
    std::vector<Vec2> homes;
    // The homes are recorded before anything moves. They serve both as the points where the drags
    // start and as the places a rejected cabbage must return to.
    for (Object* k : c->massivKapust) homes.push_back(k->transform().position().xy());

    drag(homes[0], spots[0]->transform().position().xy());
    EXPECT_EQ(c->kolPostavili(), 1);
    // A cabbage dropped on the full spot (by its rim, beside the cabbage there) flies back.
    drag(homes[1], spots[0]->transform().position().xy() + Vec2{0.8f, 0});
    EXPECT_EQ(c->kolPostavili(), 1);
    e->advance(0.8);
    EXPECT_NEAR((c->massivKapust[1]->transform().position().xy() - homes[1]).length(), 0, 1e-3);
    // The flag has to be down again after the flight back, because the same cabbage is dragged
    // from its home once more below and must then count.
    EXPECT_FALSE(c->massivKapust[1]->GetComponent<Tri_Kapusta>()->droped);
    // A cabbage on its spot can no longer be dragged away.
    drag(spots[0]->transform().position().xy(), homes[2]);
    // Half a second leaves time for any movement the drag might have started, so the check sees
    // where the cabbage rests and not a moment in between.
    e->advance(0.5);
    EXPECT_NEAR((c->massivKapust[0]->transform().position().xy() - spots[0]->transform().position().xy()).length(), 0, 1e-3);

    drag(homes[1], spots[1]->transform().position().xy());
    drag(homes[2], spots[2]->transform().position().xy());
    double third = e->time();
    EXPECT_EQ(c->kolPostavili(), 3);
    auto log = sounds("Controller");
    std::vector<std::string> numbers;
    for (auto& s : log)
        if (s.find("cifra") != std::string::npos) numbers.push_back(s);
    EXPECT_EQ(numbers, (std::vector<std::string>{"oneshot:cifra1", "oneshot:cifra2", "oneshot:cifra3"}));
    // until() tests its condition before the first step, so a goat already cheering when the drag
    // ends gives the present time.
    EXPECT_NEAR(until([&] { return state("Koza") == "ura"; }, 1), third, 0.05) << "the goat cheers at once";
    double finale = until([&] { return count("Controller", "play:fanfara3") > 0; }, 2);
    EXPECT_NEAR(finale, third + 1, 0.05);
    e->advance(0.05);
    // This is about 1.05 s after the third cabbage. The first began to swell at 1 s, while the
    // last, two turns of 0.1 s later, begins at about 1.2 s and still has its plain size.
    EXPECT_GT(c->massivKapust[0]->transform().localScale().x, 1.01f) << "the cabbages pulse from 1 s on";
    EXPECT_NEAR(c->massivKapust[2]->transform().localScale().x, 1, 1e-3) << "0.1 s apart";
    e->advance(3);
    EXPECT_EQ(count("Controller", "play:fanfara3"), 1);
    // Cabbage i was dropped on spot i above, so the two lists can be compared by index.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR((c->massivKapust[i]->transform().position().xy() - spots[i]->transform().position().xy()).length(), 0, 1e-3)
            << "three cabbages stay on their three spots";
    leave(true);
}

TEST_P(Scena, TriTheScarecrowSendsTheCrowOffOnceAndTheCrowCaws) {
    open("3");
    Vec2 scarecrow = FindChildPath(*find("Chuchelo"), "body")->transform().position().xy() + Vec2{0, -0.5f};
    tap(scarecrow);
    tap(scarecrow);
    EXPECT_EQ(count("Chuchelo", "play:chuchelo"), 1) << "the scarecrow wakes once a visit";
    e->advance(0.5);
    // The caw and the wings of the flight are logged under the scarecrow, so the crow's own count
    // of caws below starts from zero.
    EXPECT_EQ(sounds("Chuchelo"), (std::vector<std::string>{"play:chuchelo", "oneshot:caw", "oneshot:wings"}));
    Object* crow = find("Vorona");
    EXPECT_GT(until([&] { return state("Vorona") == "sidit"; }, 3), 0) << "the crow has flown to the fence";
    // The tap point is read only now, since the crow has left the place where it sat when the
    // scene opened.
    Vec2 perch = FindChildPath(*crow, "body")->transform().position().xy() + Vec2{0, 0.3f};
    tap(perch);
    tap(perch);
    EXPECT_EQ(count("Vorona", "play:caw"), 1);
    EXPECT_GT(until([&] { return state("Vorona") == "sidit"; }, 2), 0);
    // The state turns back first. One more frame is given for the crow to be armed before it is
    // tapped again.
    e->step();
    tap(perch);
    EXPECT_EQ(count("Vorona", "play:caw"), 2) << "armed again by its clip";

    // The goat: a bleat and a head shake, deaf until it is over.
    Vec2 goat = FindChildPath(*find("Koza"), "body")->transform().position().xy();
    tap(goat);
    tap(goat);
    EXPECT_EQ(count("Koza", "oneshot:meee"), 1);
    EXPECT_GT(until([&] { return state("Koza") == "idle"; }, 2), 0);
    e->step();
    tap(goat);
    EXPECT_EQ(count("Koza", "oneshot:meee"), 2);

    // The cloud: thunder and rain for eight seconds.
    Vec2 cloud = at("Oblako");
    tap(cloud);
    EXPECT_EQ(sounds("Oblako"), (std::vector<std::string>{"oneshot:thunder", "play:rain"}));
    // Just past the eight seconds of rain, so the next tap must bring a second thunderclap.
    e->advance(8.1);
    tap(cloud);
    EXPECT_EQ(count("Oblako", "oneshot:thunder"), 2);
    leave(false);
}

// Each test runs once per language. None of them looks at the language, so both runs must behave
// alike.
INSTANTIATE_TEST_SUITE_P(BothLanguages, Scena, ::testing::Values("Russian", "English"));
