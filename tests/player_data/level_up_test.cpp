/*
 * Takes a new player up two levels at once and checks the three ways to collect the gifts:
 * plainly, doubled by a video, and doubled with no video to show. SetUp adds up the expected gifts
 * from the level table, grants the experience and reloads the home scene, where the dialog opens.
 * The tests then press its buttons and compare balances, the pending flag and the dialog left
 * open.
 */
#include "match/tutorial/tutorial_datas.h"
#include "player_data/level/common_level.h"
#include "player_data/level/level_up_dialog.h"
#include "player_data/level/user_level_data.h"
#include "player_data/record/user_datas.h"
#include "progression/daily_reward/daily_reward_dialog.h"
#include "shell/core/game_manager.h"
#include "shell/utilities/game_utils.h"
#include "support/game_test.h"
#include "support/stand_in_play.h"

namespace {

class LevelUpTest : public GameTest {
protected:
    void SetUp() override {
        // With no coins at the start, the later balance is the gift itself.
        StartPlayer({.coins = 0});
        TutorialDatas::DoneTutorialFreeCard();
        GoHome();
        for (const int level : {2, 3}) {
            // Coins are kept apart from the boxes because the video doubles only them. The untaken
            // branch is not evaluated, so no empty entry for coins appears among the boxes.
            for (const auto& [type, amount] : CommonLevel::Instance().getLevelConfigByLevel(level).listGift)
                (type == BoosterType::COIN ? coinGift : boxes[type]) += amount;
        }
        UserLevelData::Instance().AddExp(CommonLevel::Instance().getTotalExpToReachLevel(3));
        World::Current().LoadScene(SceneName::SCENE_HOME);
        Wait(2);
    }

    /// Checks that the gifts were paid once, with their coins `coinFactor` times.
    void ExpectPaid(int coinFactor) const {
        EXPECT_EQ(UserDatas::Instance().Balance(BoosterType::COIN), coinGift * coinFactor);
        for (const auto& [type, amount] : boxes) EXPECT_EQ(UserDatas::Instance().Balance(type), amount);
        // A cleared flag means that the gifts are no longer owed.
        EXPECT_FALSE(UserLevelData::Instance().notGetLVUpGift);
    }

    qint64 coinGift = 0;
    std::map<BoosterType, qint64> boxes;
};

TEST_F(LevelUpTest, TwoLevelsGiveTheirGiftsTogetherAndThenTheGreetingGoesOn) {
    ASSERT_TRUE(GameManager::Instance().IsDialog<LevelUpDialog>());
    EXPECT_TRUE(Shows(GameUtils::FormatMoney(coinGift))) << "one coin gift for both levels";
    EXPECT_EQ(UserLevelData::Instance().currentLevel, 3);
    TapEach({"take"});
    Wait(3);
    ExpectPaid(1);
    EXPECT_FALSE(GameManager::Instance().IsDialog<LevelUpDialog>());
    EXPECT_TRUE(GameManager::Instance().IsDialog<DailyRewardDialog>()) << "the closing dialog hands over to the next";
}

/// A network with nothing to show.
class NoAds : public StandInAds {
public:
    bool IsReady(Format) const override { return false; }
};

TEST_F(LevelUpTest, AVideoCutShortKeepsTheGiftsForAnotherTryThatDoublesTheCoins) {
    TapEach({"takeDouble"});
    CloseAd(*this);
    Wait(3);
    EXPECT_TRUE(GameManager::Instance().IsDialog<LevelUpDialog>());
    // The flag must outlast the failed try, or the gifts would be lost.
    EXPECT_TRUE(UserLevelData::Instance().notGetLVUpGift);
    EXPECT_EQ(UserDatas::Instance().Balance(BoosterType::COIN), 0);

    TapEach({"takeDouble"});
    WatchVideo(*this);
    Wait(3);
    // Exactly twice: the try that was cut short must not have added a share of its own.
    ExpectPaid(2);
    EXPECT_FALSE(GameManager::Instance().IsDialog<LevelUpDialog>());
}

TEST_F(LevelUpTest, WithNoAdToShowTheDoubleTakesTheGiftsOnce) {
    // The dialog is already open at this point, so the new network has to be the one that counts
    // when the button is pressed.
    AdMediation::Install(std::make_unique<NoAds>());
    TapEach({"takeDouble"});
    Wait(3);
    ExpectPaid(1);
    EXPECT_FALSE(GameManager::Instance().IsDialog<LevelUpDialog>());
}

}  // namespace
