/*
 * Checks the lucky shot: how distance from the target becomes a rank, what a hit or a miss leads
 * to, and that the layouts can be solved. The layout is chosen through the shared
 * PoolRuleLuckyShoot::lastid(), which is set before the mode is entered and moves on after a
 * bullseye, so the tests also read it to learn whether one was made. Most tests place the ball by
 * hand, while the last one plays real shots.
 */
#include "cues/box_opening/open_box_v2_dialog.h"
#include "match/entry/join_game_helper.h"
#include "match/lucky_shot/pool_lucky_target.h"
#include "match/lucky_shot/pool_rule_lucky_shoot.h"
#include "mode_test.h"
#include "player_data/language/language_manager.h"
#include "progression/lucky_shot/user_lucky_shot.h"
#include "support/stand_in_play.h"

namespace {

class LuckyShotTest : public ModeTest {
protected:
    static constexpr int kLuckyBall = 100;

    // Looked up at every call, since a replay or a new layout may bring other balls; a reference
    // should not be kept across one.
    static PoolBall& Lucky() { return *Pools::Instance().CustomBallsArray().front(); }
    static QVector2D OnCloth(const WorldNode& node) { return {node.Position().x(), node.Position().z()}; }

    void BeginShot(int layout) {
        PoolRuleLuckyShoot::lastid() = layout;
        EnterFromHome("miniGamesTab", "luckyShot");
        TapEach({"takeShot"});
    }

    // The ball is put at the given distance from the target's centre, and the empty shot that
    // follows leaves it there to be judged.
    void StopAt(float distance) {
        Lucky().SetPlanePosition(Find<PoolLuckyTarget>()->Position() + QVector3D(distance, 0, 0));
        Pot({});
    }

    // The first answer declines the box's own offer, after which the bar shows its button. That
    // button asks once more before the video starts.
    void ReplayFromTheHud() {
        Answer(MessageBox::Instance().txtNo);
        Tap("anotherShot");
        Answer(MessageBox::Instance().txtYes);
        WatchVideo(*this);
        TapEach({"takeShot"});
    }
};

TEST_F(LuckyShotTest, AnEdgeBelongsToTheInnerRing) {
    // The limits are inclusive: 0.25 still has rank 1 and 0.26 falls to 2, while 1.31 lies past
    // the last ring and has no rank, shown here as 0.
    for (const auto& [distance, rank] :
         std::map<float, int>{{0, 1}, {0.25f, 1}, {0.26f, 2}, {0.9f, 3}, {1.3f, 4}, {1.31f, 0}})
        EXPECT_EQ(PoolLuckyTarget::RankAt(distance).value_or(0), rank) << distance;
}

TEST_F(LuckyShotTest, LeavingDuringTheDisplayKeepsThePrize) {
    BeginShot(1);
    const qint64 coins = Held(BoosterType::COIN);
    StopAt(0.4f);
    // Tapped without waiting for the display to finish, so the prize must not depend on the player
    // seeing it through.
    Tap("menu");
    ASSERT_TRUE(ComesHome());
    EXPECT_EQ(Held(BoosterType::COIN), coins + 2500);
    EXPECT_EQ(PoolRuleLuckyShoot::lastid(), 1);
    EXPECT_FALSE(UserLuckyShot::Instance().isCanSpin());
}

// The offer of another shot stays on the bar when its video is closed early, or the player could only leave.
TEST_F(LuckyShotTest, AMissOffersAnotherShotOnTheBarAlsoAfterAVideoClosedEarly) {
    BeginShot(1);
    // A distance of 2 lies outside the last ring at 1.3, so this is a miss.
    StopAt(2);
    Wait(1.5f);
    ASSERT_TRUE(Find<MessageBox>());
    EXPECT_EQ(MessageBox::Instance().txtTitle->Text(),
              LanguageManager::GetString("LUCKYSHOT_TITLEFREE", LanguageCategory::Games));
    EXPECT_FALSE(Find("anotherShot")) << "the bar offers it once the box has its answer";
    Answer(MessageBox::Instance().txtYes);
    // The false stands for a video closed before its end, which must not grant a shot.
    EndVideo(*this, false);
    Wait(1);
    EXPECT_FALSE(GameManager::Instance().IsChangingScene());
    EXPECT_FALSE(UserLuckyShot::Instance().isCanSpin());
    EXPECT_TRUE(Find("anotherShot"));
    EXPECT_FALSE(Find("freeShot"));
}

TEST_F(LuckyShotTest, AReplayBringsBackAPottedBallAndFollowsABullseyeToTheNextLayout) {
    BeginShot(6);
    const qint64 boxes = Held(BoosterType::BOX_LEGENDARY);
    // Both the lucky ball and the cue ball fall, so the replay has to bring back the two of them.
    Pot({kLuckyBall, 0});
    Wait(1);
    ReplayFromTheHud();
    EXPECT_NEAR(Pools::Instance().CueBall()->Position().x(), -12, 0.01);
    EXPECT_EQ(TimesPlayed("sfx_foul_ball"), 1) << "the potted cue ball is heard as a foul as the next shot begins";

    StopAt(0);
    Wait(3);
    ASSERT_TRUE(Find<OpenBoxV2Dialog>());
    Find<OpenBoxV2Dialog>()->OnClickClaim();
    ReplayFromTheHud();
    EXPECT_EQ(Held(BoosterType::BOX_LEGENDARY), boxes + 3);
    EXPECT_NE(PoolRuleLuckyShoot::lastid(), 6);
    EXPECT_LT(Pools::Instance().CustomBallsArray().size(), 5u);
    EXPECT_FALSE(Shows("10.000"));
}

// Searches as a player would: each try corrects the angle and the power by how far the last one missed.
TEST_F(LuckyShotTest, TheBullseyeOfEveryLayoutCanBeReached) {
    constexpr int kMostTries = 12;
    for (int layout = 1; layout <= LuckyShotData::kCount; ++layout) {
        float power = 0.2f;
        QVector2D correction;
        PoolRuleLuckyShoot::lastid() = layout;
        for (int tries = 0; tries < kMostTries && PoolRuleLuckyShoot::lastid() == layout; ++tries) {
            // Entering uses up the right to a shot, so another has to be granted before each try.
            UserLuckyShot::Instance().WatchVideo();
            JoinGameHelper::Instance().JoinLuckyShot();
            ASSERT_TRUE(match.WaitForMatch());
            TapEach({"takeShot"});
            const QVector2D start = OnCloth(Lucky());
            const QVector2D wanted = OnCloth(*Find<PoolLuckyTarget>()) - start;
            // At contact the two centres are two radii apart, so the cue ball is sent to the point
            // that far behind the lucky ball on the line to the target.
            ASSERT_TRUE(
                match.Shoot(start - (wanted.normalized() + correction).normalized() * 2 * PoolBall::kRadius, power));
            const QVector2D rolled = OnCloth(Lucky()) - start;
            // Under steady friction the roll grows with the square of the speed, hence the root. A
            // ball that rolls 4 where 1 was wanted gives 0.5, which the clamp raises to 0.7, so a
            // power of 0.2 becomes 0.14 and one bad try cannot swing the search too far.
            power *= std::clamp(std::sqrt(wanted.length() / rolled.length()), 0.7f, 1.3f);
            // The miss in direction is added to those before it, so a ball that strays to one side
            // shifts the next aim to the other.
            correction += wanted.normalized() - rolled.normalized();
        }
        EXPECT_NE(PoolRuleLuckyShoot::lastid(), layout) << "layout " << layout;
    }
}

}  // namespace
