#include "match/rules/pool_rule.h"
#include "support/auto_player.h"
#include "support/game_test.h"
#include "table/scene/pool_game.h"

namespace {

using BotTest = GameTest;

TEST_F(BotTest, PlaysARoomMatchToItsEndAndPotsMostOfWhatItPlans) {
    AutoPlayer player(*this);
    int planned = 0;
    int potted = 0;
    player.onShot.Add(&player, [&](const AutoPlayer::Shot& shot) {
        if (!shot.plan.isPot || shot.plan.isPlannedMiss || shot.cutAngle >= 60) return;
        ++planned;
        potted += shot.potted;
    });
    ASSERT_TRUE(player.Start("room"));
    ASSERT_TRUE(player.PlayToTheEnd(1800));
    EXPECT_GE(planned, 5);
    EXPECT_GE(potted, planned * 0.85);
}

}  // namespace
