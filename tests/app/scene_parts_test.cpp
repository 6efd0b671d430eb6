// Every clip of every character in every scene names parts its figure has: a track on a
// missing part moves nothing (a wing that never flaps) and only says so in a verbose run.
#include <gtest/gtest.h>

#include <string>

#include "app/glavnaya.h"
#include "platform/anim_clip.h"
#include "platform/animator.h"
#include "program/game.h"
#include "scenes/builders.h"
#include "tests/support.h"

using namespace eng;

TEST(SceneParts, EveryClipTrackFindsItsPart) {
    for (const app::SceneInfo& row : scenes::sceneTable()) {
        if (!row.build) continue;
        SCOPED_TRACE(row.name);
        testing_support::TestEngine e(true);
        Glavnaya::izZadaniya = false;
        game::registerScenes(*e);
        ASSERT_TRUE(game::start(*e, row.name));
        e->advance(1);
        int tracks = 0;
        for (Object* o : e->activeScene().allObjects())
            for (Animator* a : o->GetComponents<Animator>())
                for (const AnimState& state : a->states()) {
                    if (!state.clip) continue;
                    for (const AnimTrack& t : state.clip->tracks) {
                        ++tracks;
                        if (!t.path.empty()) {
                            EXPECT_NE(FindChildPath(*o, t.path), nullptr)
                                << o->name << ", clip \"" << state.clip->name << "\": no part \"" << t.path << "\"";
                        }
                    }
                }
        if (row.name == "3") {
            EXPECT_GT(tracks, 0) << "the scene's characters are animated";
        }
    }
}
