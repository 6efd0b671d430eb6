/*
 * Checks the feeding game, in which an animal appears with three foods and a tap on the right one
 * brings the next animal. The Kormit tests build a small scene and call the controller's tap
 * handlers directly, which gives them exact control of the timing; the playthrough taps in the
 * real scene through the input system. Two lists of the same food objects run through it all:
 * edaObject, where slot 0 holds the eaten food, and edaObject2, which keeps the scene's order.
 * tekJivotnoe, the index of the current animal, shows when a change has happened, so most waits
 * watch it together with the scale of the foods.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "app/glavnaya.h"
#include "games/kormit/eda_controller.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "program/game.h"
#include "scenes/common.h"
#include "tests/games/play.h"
#include "tests/support.h"

using namespace eng;

namespace {

// Makes a new object at each call, so comparing pointers tells pictures apart even though they
// hold no image. The name serves for messages and for sets of names.
SpritePtr sprite(const std::string& name) {
    auto sp = std::make_shared<Sprite>();
    sp->name = name;
    return sp;
}

// A small feeding scene: four animals (the last eats two foods and has four others), two
// backgrounds of two pieces each, three food slots and the animal.
void buildIgra(Scene& s) {
    scenes::addCamera(s);
    Object* fon = s.CreateObject("Fon");
    Object* co = s.CreateObject("EdaController");
    auto* aus = co->AddComponent<AudioSource>();
    aus->clip = AudioClip::silent("pop", 0.16f);
    auto* c = co->AddComponent<EdaController>();
    // Two pieces to match the two sprites in each row of massivFonov: the row is picked by the
    // animal's fonIndex, the column by the piece.
    for (int k = 0; k < 2; ++k) c->fonSpriteRenderer.push_back(scenes::addSprite(s, "Kusok", nullptr, {0, 0, 0}, -100, &fon->transform())->GetComponent<SpriteRenderer>());
    c->massivFonov = {{sprite("les0"), sprite("les1")}, {sprite("dom0"), sprite("dom1")}};
    const char* names[] = {"a", "b", "c", "d"};
    // Animal "a" eats "a_est" and refuses "a_ne0" and "a_ne1", just enough for three slots.
    // Backgrounds alternate 0, 1, 0, 1.
    for (int i = 0; i < 4; ++i) {
        EdaController::Jivotnie j;
        j.jivotnoe = sprite(names[i]);
        j.massivChtoEst = {sprite(std::string(names[i]) + "_est")};
        j.massivChtoNeEst = {sprite(std::string(names[i]) + "_ne0"), sprite(std::string(names[i]) + "_ne1")};
        // "d" has 2 + 4 = 6 foods for three slots, so the controller has to choose, and the test
        // of slot zero can see whether the choice varies.
        if (i == 3) {
            j.massivChtoEst.push_back(sprite("d_est2"));
            j.massivChtoNeEst.push_back(sprite("d_ne2"));
            j.massivChtoNeEst.push_back(sprite("d_ne3"));
        }
        j.fonIndex = i % 2;
        c->massivJivotnix.push_back(j);
    }
    Object* animal = scenes::addSprite(s, "Jivotnoe", nullptr, {-4, 0, 0}, 10);
    // Starts at scale zero, as the foods do, so the first scale above zero marks the moment it
    // pops up.
    animal->transform().setLocalScale({0, 0, 0});
    animal->AddComponent<BoxCollider2D>()->size = {3, 3};
    animal->AddComponent<Button>()->onClick.connect([c] { c->NajaliNaJivotnoe(); });
    c->jivotnoeObject = animal;
    for (int k = 0; k < 3; ++k) {
        Object* eda = scenes::addSprite(s, "Eda" + std::to_string(k), nullptr, {float(k) * 2.5f, -2, 0}, 12);
        eda->transform().setLocalScale({0, 0, 0});
        eda->AddComponent<BoxCollider2D>()->size = {2, 2};
        eda->AddComponent<Button>()->onClick.connect([c, eda] { c->NajaliNaEdu(eda); });
        // Only edaObject is filled here; edaObject2 is left to the controller.
        c->edaObject.push_back(eda);
    }
}

struct Kormit : ::testing::Test {
    testing_support::TestEngine e;
    EdaController* c = nullptr;
    double t0 = 0;

    void SetUp() override {
        e->registerScene("igra", buildIgra);
        e->startWith("igra");
        // Cleared before the first step, so the log holds the sounds of the first animal from its
        // beginning. t0 is read after that step and is the zero for the pop-up times.
        e->audio().log().clear();
        e->step();
        t0 = e->time();
        c = e->activeScene().Find("EdaController")->GetComponent<EdaController>();
    }
    // Every food is up: the animal can be fed.
    bool ready() {
        // The scale alone isn't enough: a food may have a tween still running on it, such as a
        // wobble, while its scale is already one. The index is below zero until there is a first
        // animal.
        for (auto& f : c->edaObject2)
            if (f->transform().localScale() != Vec3{1, 1, 1} || e->tweens().countFor(f.get())) return false;
        return c->tekJivotnoe >= 0;
    }
    // Asks ready() once more at the end, so running out of time gives false and not a hang.
    bool waitReady(double limit = 5) {
        double end = e->time() + limit;
        while (!ready() && e->time() < end) e->step();
        return ready();
    }
    // Valid only once ready() has held, because a negative index would turn into a huge one in the
    // cast.
    const EdaController::Jivotnie& tek() { return c->massivJivotnix[size_t(c->tekJivotnoe)]; }
    SpritePtr shows(Object* o) { return o->GetComponent<SpriteRenderer>()->sprite; }
    SpritePtr animal() { return shows(c->jivotnoeObject.get()); }
    // Feeds the animal its food and waits for the next one.
    void feed() {
        // A failed ASSERT leaves only this helper and not the test that called it.
        ASSERT_TRUE(waitReady());
        int idx = c->tekJivotnoe;
        // Relies on slot 0 holding the food that is eaten.
        c->NajaliNaEdu(c->edaObject[0].get());
        double end = e->time() + 2;
        while (c->tekJivotnoe == idx && e->time() < end) e->step();
        ASSERT_NE(c->tekJivotnoe, idx);
    }
};

}  // namespace

TEST_F(Kormit, TheEatenFoodIsAlwaysInSlotZeroWhileItsPlaceOnTheScreenVaries) {
    std::map<const Object*, int> placeOfEaten;
    std::set<std::string> shownForD;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(waitReady());
        const auto& j = tek();
        EXPECT_EQ(animal(), j.jivotnoe);
        EXPECT_EQ(c->fonSpriteRenderer[0]->sprite, c->massivFonov[size_t(j.fonIndex)][0]);
        EXPECT_EQ(c->fonSpriteRenderer[1]->sprite, c->massivFonov[size_t(j.fonIndex)][1]);
        SpritePtr eaten = shows(c->edaObject[0].get());
        EXPECT_NE(std::find(j.massivChtoEst.begin(), j.massivChtoEst.end(), eaten), j.massivChtoEst.end());
        SpritePtr a = shows(c->edaObject[1].get()), b = shows(c->edaObject[2].get());
        EXPECT_NE(a, b);
        for (SpritePtr other : {a, b})
            EXPECT_NE(std::find(j.massivChtoNeEst.begin(), j.massivChtoNeEst.end(), other), j.massivChtoNeEst.end());
        // Counts by object and not by slot number: slot 0 stays the same slot while the object in
        // it, and so the place on the screen, changes.
        ++placeOfEaten[c->edaObject[0].get()];
        if (j.jivotnoe->name == "d")
            for (SpritePtr f : {eaten, a, b}) shownForD.insert(f->name);
        // The slots in the scene's order stay as they were.
        for (size_t k = 0; k < 3; ++k) EXPECT_EQ(c->edaObject2[k]->name, "Eda" + std::to_string(k));
        feed();
    }
    EXPECT_EQ(placeOfEaten.size(), 3u) << "the eaten food comes up in each of the three places";
    // Sixty rounds over three places give about 20 each; 8 leaves wide room for chance.
    for (auto& [slot, n] : placeOfEaten) EXPECT_GE(n, 8) << slot->name;
    // "d" comes up in every fourth round, 15 times in all, which is plenty for its six foods to be
    // seen.
    EXPECT_EQ(shownForD.size(), 6u) << "an animal with more foods shows a random choice of them";
}

TEST_F(Kormit, TheOrderFoundAtTheStartRepeats) {
    std::vector<std::string> order;
    for (int k = 0; k < 12; ++k) {
        ASSERT_TRUE(waitReady());
        order.push_back(animal()->name);
        // Feeding and tapping the animal take turns, so the order has to hold whichever way the
        // next one is called.
        if (k % 2) feed();
        else c->NajaliNaJivotnoe();  // a tap on the animal brings the next one too
        // The change comes a little after the tap. Without this pause the next waitReady() could
        // answer for the animal being left.
        e->advance(0.25);
    }
    // Twelve animals are three rounds of four, each compared with the one four places before.
    for (size_t k = 4; k < order.size(); ++k) EXPECT_EQ(order[k], order[k - 4]) << k;
    std::set<std::string> first(order.begin(), order.begin() + 4);
    EXPECT_EQ(first.size(), 4u);
}

TEST_F(Kormit, AWrongFoodWobblesSilentlyAndTheNextRightTapStillWorks) {
    ASSERT_TRUE(waitReady());
    const int idx = c->tekJivotnoe;
    const SpritePtr before = animal();
    const size_t logged = e->audio().log().size();
    Object* wrong = c->edaObject[1].get();
    // Ten wrong taps within 0.25 s, on two foods in turn, so new wobbles start over ones still
    // running.
    for (int k = 0; k < 5; ++k) {
        c->NajaliNaEdu(wrong);
        c->NajaliNaEdu(c->edaObject[2].get());
        e->advance(0.05);
    }
    EXPECT_EQ(e->audio().log().size(), logged) << "no sound";
    EXPECT_EQ(c->tekJivotnoe, idx);
    EXPECT_EQ(animal(), before);
    e->advance(0.08);
    EXPECT_GT(std::fabs(wrong->transform().localEulerAngles().z), 1.f) << "it wobbles";
    // Fed while the wrong one still wobbles.
    c->NajaliNaEdu(c->edaObject[0].get());
    // The index moves on by one and wraps, from 3 back to 0.
    e->advance(0.25);
    EXPECT_EQ(c->tekJivotnoe, (idx + 1) % 4);
    ASSERT_TRUE(waitReady());
    // An interrupted wobble must not leave a food tilted, so the angle has to be exactly zero
    // again.
    for (auto& f : c->edaObject2) EXPECT_EQ(f->transform().localEulerAngles().z, 0.f);
}

// The animal pops up with the pop sound 0.2 s in; the foods follow in the scene's order,
// 0.4 s apart, each with a pop a little higher, and the pitch comes back down.
TEST_F(Kormit, PopUpTimesAndPitch) {
    // Steps much finer than a frame, so the moments found below are good to the 0.01 s they are
    // checked against.
    const float dt = 0.002f;
    // -1 stands for "not seen yet", so only the first step above zero scale is recorded.
    std::vector<double> up(3, -1);
    double animalUp = -1;
    while (e->time() < t0 + 2) {
        e->step(dt);
        if (animalUp < 0 && c->jivotnoeObject->transform().localScale().x > 0) animalUp = e->time();
        for (size_t k = 0; k < 3; ++k)
            if (up[k] < 0 && c->edaObject2[k]->transform().localScale().x > 0) up[k] = e->time();
    }
    const double start = t0 + 0.2;
    EXPECT_NEAR(animalUp - start, 0, 0.01);
    // The foods are due 0.4, 0.8 and 1.2 s after the animal, the last at t0 + 1.4, inside the 2 s
    // watched.
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(up[k] - start, 0.4 + 0.4 * double(k), 0.01) << k;
    std::vector<std::pair<double, float>> popsHeard;
    for (auto& ev : e->audio().log())
        if (ev.clip == "pop") {
            EXPECT_EQ(ev.kind, "delayed");
            popsHeard.push_back({ev.t, ev.pitch});
        }
    ASSERT_EQ(popsHeard.size(), 4u);
    EXPECT_NEAR(popsHeard[0].first - start, 0, 0.01);
    EXPECT_FLOAT_EQ(popsHeard[0].second, 1.0f);
    for (size_t k = 1; k < 4; ++k) {
        EXPECT_NEAR(popsHeard[k].first - start, 0.4 * double(k), 0.01) << k;
        EXPECT_FLOAT_EQ(popsHeard[k].second, 1.1f) << k;
    }
    EXPECT_FLOAT_EQ(c->aus->pitch, 1.0f);
    // The animal ends at z scale 0, unlike the foods, for which ready() demands 1 on all axes.
    EXPECT_EQ(c->jivotnoeObject->transform().localScale(), (Vec3{1, 1, 0}));
}

// Taps on the animal while it appears, before it has changed and while its foods pop up:
// each starts the next animal and cuts the one still appearing. Two taps 0.1 s apart bring
// one animal, so none is skipped by a set-up left behind, and every animal pops up at the
// plain pitch.
TEST_F(Kormit, TapsWhileAnAnimalAppearsNeverSkipOneNorLeaveThePitchRaised) {
    ASSERT_TRUE(waitReady());
    e->audio().log().clear();
    std::vector<int> seen;
    for (int k = 0; k < 9; ++k) {
        c->NajaliNaJivotnoe();
        // Pauses run 0.1, 0.45 and 0.6 s, three times over. After 0.1 s the animal has not changed
        // yet, so the next tap replaces that set-up instead of adding one.
        e->advance(k % 3 == 0 ? 0.1 : 0.3 + 0.15 * (k % 3));  // before the change, or amid the foods
        seen.push_back(c->tekJivotnoe);
    }
    ASSERT_TRUE(waitReady());
    seen.push_back(c->tekJivotnoe);
    // Neighbouring repeats are dropped: a tap followed 0.1 s later still shows the animal before
    // it. Nine taps less three such ones, plus the first animal, make seven.
    std::vector<int> shown;
    for (int s : seen)
        if (shown.empty() || shown.back() != s) shown.push_back(s);
    ASSERT_EQ(shown.size(), 7u) << "the first animal and one for each tap but those 0.1 s before another";
    for (size_t k = 1; k < shown.size(); ++k) EXPECT_EQ(shown[k], (shown[k - 1] + 1) % 4) << k;
    int plain = 0;
    // The log was cleared once the first animal was up, so it is not counted here, and the foods
    // stay out because they pop at 1.1.
    for (auto& ev : e->audio().log()) plain += ev.clip == "pop" && ev.pitch == 1.0f;
    EXPECT_EQ(plain, 6) << "each new animal's pop at pitch 1";
    EXPECT_FLOAT_EQ(c->aus->pitch, 1.0f);
    EXPECT_EQ(animal(), tek().jivotnoe);
    EXPECT_EQ(c->jivotnoeObject->transform().localScale(), (Vec3{1, 1, 0}));
}

// ---- the real scene, played through the input system ----

// Two whole rounds of animals, each fed by a tap on its food (now and then a wrong food
// first, or the animal itself), then the back key and, from the scene again, the home button.
TEST(KormitPlaythrough, TwoRoundsOfAnimalsThenHome) {
    Glavnaya::izZadaniya = false;
    testing_support::TestEngine e(true);
    e->setScreenSize(1280, 720);
    game::registerScenes(*e);
    ASSERT_TRUE(game::start(*e, "kormit"));
    e->step();
    auto* c = e->activeScene().Find("EdaController")->GetComponent<EdaController>();
    ASSERT_NE(c, nullptr);
    const size_t animals = c->massivJivotnix.size();
    ASSERT_GE(animals, 8u);
    play::Child child{*e};
    auto tap = [&](Vec3 world) { child.tap(world); };
    std::vector<const Sprite*> order;
    std::set<int> fons;
    int pops = 0;
    for (size_t n = 0; n < 2 * animals; ++n) {
        SCOPED_TRACE(n);
        // Looks at scales and index only, without asking about tweens, as a child would judge by
        // eye.
        auto up = [&] {
            for (auto& f : c->edaObject2)
                if (f->transform().localScale() != Vec3{1, 1, 1}) return false;
            return c->tekJivotnoe >= 0;
        };
        for (int i = 0; i < 300 && !up(); ++i) e->step();
        ASSERT_TRUE(up());
        const auto& j = c->massivJivotnix[size_t(c->tekJivotnoe)];
        const Sprite* shown = c->jivotnoeObject->GetComponent<SpriteRenderer>()->sprite.get();
        ASSERT_EQ(shown, j.jivotnoe.get());
        order.push_back(shown);
        fons.insert(j.fonIndex);
        // The food this animal eats, found by its picture, as a child would.
        Object* right = nullptr;
        Object* wrong = nullptr;
        // Goes by the picture and not by slot 0, so the test also proves that the right food can
        // be recognised on the screen. With two wrong ones, the later in the scene's order is
        // kept.
        for (auto& f : c->edaObject2) {
            const auto& sp = f->GetComponent<SpriteRenderer>()->sprite;
            bool eats = std::find(j.massivChtoEst.begin(), j.massivChtoEst.end(), sp) != j.massivChtoEst.end();
            (eats ? right : wrong) = f.get();
        }
        ASSERT_NE(right, nullptr);
        ASSERT_NE(wrong, nullptr);
        const int idx = c->tekJivotnoe;
        // In rounds 1, 4, 7 and so on a wrong food is tapped first and must leave the animal as it
        // is.
        if (n % 3 == 1) {
            tap(wrong->transform().position());
            e->advance(0.3);
            EXPECT_EQ(c->tekJivotnoe, idx) << "a wrong food does nothing";
        }
        for (auto& ev : e->audio().log()) pops += ev.clip == "pop";
        // Rounds 4, 9, 14 and so on tap the animal, two units above its origin; the others tap the
        // right food. Both ways lead to the next index.
        if (n % 5 == 4) tap(c->jivotnoeObject->transform().position() + Vec3{0, 2, 0});
        else tap(right->transform().position());
        for (int i = 0; i < 60 && c->tekJivotnoe == idx; ++i) e->step();
        ASSERT_EQ(c->tekJivotnoe, int((size_t(idx) + 1) % animals));
    }
    // The second round is compared with the first place by place, and the first must hold each
    // picture once.
    for (size_t k = animals; k < order.size(); ++k) EXPECT_EQ(order[k], order[k - animals]) << "the same order again";
    EXPECT_EQ(std::set<const Sprite*>(order.begin(), order.begin() + long(animals)).size(), animals);
    EXPECT_EQ(fons.size(), 4u) << "the forest, the farm, the house and the jungle";
    EXPECT_GT(pops, 0);

    e->input().keyDown(Key::Back);
    for (int i = 0; i < 30 && e->activeSceneName() != "glavnaya"; ++i) e->step();
    ASSERT_EQ(e->activeSceneName(), "glavnaya");
    EXPECT_EQ(e->mainCamera()->transform().position(), Glavnaya::kUpperStop);

    // Back in the scene, so that the home button is tried as well as the back key.
    e->LoadScene("kormit");
    e->advance(1);
    ASSERT_EQ(e->activeSceneName(), "kormit");
    Object* home = e->activeScene().Find("Home");
    ASSERT_NE(home, nullptr);
    tap(home->transform().position());
    for (int i = 0; i < 30 && e->activeSceneName() != "glavnaya"; ++i) e->step();
    EXPECT_EQ(e->activeSceneName(), "glavnaya");
}
