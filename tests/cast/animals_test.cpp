// The cast's animals as the games show them: every animal has its idle clip, its tap reaction
// and a voice the content has; every animal picture a game shows lives; and a tap on one in
// the pens plays its own voice and its hop.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/glavnaya.h"
#include "art/cast/cast.h"
#include "cast/animals.h"
#include "games/rastav/rastav.h"
#include "program/game.h"
#include "tests/games/play.h"
#include "tests/support.h"

using namespace eng;

namespace {

const cast::StateDef* stateOf(const std::vector<cast::StateDef>& states, const std::string& name) {
    for (const cast::StateDef& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace

// Every figure of the cast, by every name a game asks for it, is an animal with a looping idle
// clip, a tap clip played once that goes back to it, and a voice that is a file of the content.
TEST(CastAnimals, EveryFigureHasItsIdleItsTapAndAVoiceOfTheContent) {
    const auto states = cast::animalStates(1.5f);
    for (const art::cast::Figure& f : art::cast::figures()) {
        SCOPED_TRACE(f.name);
        const cast::AnimalDef* a = cast::animal(f.name);
        ASSERT_NE(a, nullptr) << "not in the table";
        EXPECT_TRUE(std::filesystem::is_regular_file(std::string(SCHITALKA_ASSETS_DIR) + "/sfx/" + a->voice + ".opus"))
            << a->voice;
        const cast::StateDef* idle = stateOf(states, cast::idleState(a->moves));
        const cast::StateDef* tap = stateOf(states, cast::tapState(a->moves));
        ASSERT_TRUE(idle && tap);
        EXPECT_TRUE(idle->clip.loops());
        EXPECT_FALSE(tap->clip.loops());
        EXPECT_EQ(tap->next, idle->name);
        EXPECT_FALSE(idle->clip.tracks.empty());
        EXPECT_FALSE(tap->clip.tracks.empty());
    }
    // A painted sprite is found by its own name too; a picture that is not an animal is not.
    EXPECT_EQ(cast::animal("picture:cow:1.5500:0.5000:0.0000"), cast::animal("cow"));
    EXPECT_EQ(cast::animal("mouse_body"), cast::animal("mouse"));
    for (const char* thing : {"apple", "picture:apple:2.1000:0.5000:0.5000", "", "picture:", "_body"})
        EXPECT_EQ(cast::animal(thing), nullptr) << thing;
}

// Every game that shows animal pictures gives each of them its life: run each a few seconds
// and look at every picture of the cast on the screen.
TEST(CastAnimals, EveryAnimalPictureAGameShowsLives) {
    for (const char* scene : {"rastav", "avtobus", "kormit", "skolko", "bolshe"}) {
        SCOPED_TRACE(scene);
        testing_support::TestEngine e(true);
        Glavnaya::izZadaniya = false;
        game::registerScenes(*e);
        ASSERT_TRUE(game::start(*e, scene));
        int animals = 0;
        for (int k = 0; k < 12; ++k) {
            e->advance(0.5);
            for (Object* o : e->activeScene().allObjects()) {
                auto* sr = o->GetComponent<SpriteRenderer>();
                if (!sr || !sr->sprite || !o->activeInHierarchy() || !cast::animal(sr->sprite->name)) continue;
                if (o->name == "Zver") {
                    // The figure that draws it: under a living picture, in one of its states.
                    auto* life = o->transform().parent()->object().GetComponent<cast::AnimalLife>();
                    ASSERT_NE(life, nullptr) << o->transform().parent()->object().name;
                    ++animals;
                } else {
                    EXPECT_NE(o->GetComponent<cast::AnimalLife>(), nullptr) << o->name << " shows " << sr->sprite->name;
                    EXPECT_FALSE(sr->enabled()) << "drawn twice: " << o->name;
                }
            }
        }
        // How-many and more-or-less show fruit too; some questions show no animal.
        if (std::string(scene) != "skolko" && std::string(scene) != "bolshe") {
            EXPECT_GT(animals, 0);
        }
    }
}

// The pens, played: a tap on an animal plays its own voice on it and its hop (the figure rises
// mid-way and sits down again), and it breathes again after.
TEST(CastAnimals, ATapOnAnAnimalInThePensPlaysItsVoiceAndItsHop) {
    testing_support::TestEngine e(true);
    Glavnaya::izZadaniya = false;
    game::registerScenes(*e);
    ASSERT_TRUE(game::start(*e, "rastav"));
    play::Child child{*e};
    e->step();
    auto* rc = e->activeScene().Find("RastavController")->GetComponent<RastavController>();
    ASSERT_NE(rc, nullptr);
    ASSERT_TRUE(child.until([&] {
        for (Transform* t : rc->massivJivotnix2)
            if (t->localScale() != Vec3{1, 1, 0}) return false;
        return true;
    }));
    Rastav_Jivotnoe* a = rc->massivJivotnix[0];
    auto* life = a->GetComponent<cast::AnimalLife>();
    ASSERT_NE(life, nullptr);
    ASSERT_NE(life->current(), nullptr);
    EXPECT_TRUE(a->tapAnsweredElsewhere) << "the drag piece leaves the tap to the animal";
    auto* anim = a->GetComponent<Animator>();
    EXPECT_EQ(anim->currentState(), "sits_idle");
    const float restY = life->figure()->transform().localPosition().y;

    const size_t before = e->audio().log().size();
    child.tap(play::Child::grip(*a));
    int voices = 0, others = 0;
    for (size_t i = before; i < e->audio().log().size(); ++i) {
        const SoundEvent& ev = e->audio().log()[i];
        if (ev.source != a->object().name) continue;
        (ev.clip == life->current()->voice ? voices : others) += 1;
    }
    EXPECT_EQ(voices, 1) << life->current()->voice;
    EXPECT_EQ(others, 0) << "its voice alone, no pop over it";
    EXPECT_EQ(anim->currentState(), "sits_tap");
    e->advance(0.22);
    EXPECT_GT(life->figure()->transform().localPosition().y, restY + 0.15f) << "mid-hop";
    EXPECT_EQ(a->transform().localEulerAngles().z, 0.f) << "a hop, not the drag piece's wiggle too";
    EXPECT_FALSE(a->droped);
    e->advance(0.8);
    EXPECT_EQ(anim->currentState(), "sits_idle");
    EXPECT_NEAR(life->figure()->transform().localPosition().y, restY, 1e-3f);
}
