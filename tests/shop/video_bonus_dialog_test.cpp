/*
 * Plays the video ladder through its dialog: tapping the button, watching the ad, and following
 * the cards, strip, bar and boxes while they animate. The ladder and the balances change as soon
 * as a video is rewarded, but the picture follows later, so the tests check both at chosen moments
 * in between. Some of them kill the game during that gap to show that no reward is lost. Waits are
 * in game time and belong to the animations they span.
 */
#include "shop/video_bonus/video_bonus_dialog_v2.h"

#include "cues/box_opening/open_box_v2_dialog.h"
#include "player_data/record/user_datas.h"
#include "player_data/save/game_data_manager.h"
#include "shop/ads/ads_manager.h"
#include "shop/video_bonus/video_bonus_data.h"
#include "shop/video_bonus/video_front_ends.h"
#include "support/game_test.h"
#include "support/stand_in_play.h"

namespace {

class VideoLadderDialog : public GameTest {
protected:
    /// The ladder of a player who has collected `steps` of today's steps, the last long enough ago to watch the next.
    VideoBonusDialogV2& Open(int steps) {
        // Empty balances make whatever is held later a reward of the ladder.
        StartPlayer({.coins = 0, .cash = 0});
        // Collecting does not wait for a step's time, so the steps can be taken in one go. The
        // hour skipped afterwards covers the wait before the next one.
        for (int step = 0; step < steps; ++step) Ladder().CollectReward();
        SkipTime(3600);
        GoHome();
        TapEach({"videoBonus"});
        Wait(2);
        dialog_ = Find<VideoBonusDialogV2>();
        EXPECT_NE(dialog_, nullptr);
        return *dialog_;
    }

    static VideoBonusData& Ladder() { return VideoBonusData::Instance(); }
    static qint64 Held(BoosterType type) { return UserDatas::Instance().Balance(type); }

    // Open must have run first, as it sets the dialog. A step beyond the cards throws.
    VideoBonusItem& Item(int step) const { return *FindAll<VideoBonusItem>(dialog_->tranRewards).at(step); }
    float StripX() const { return dialog_->tranRewards->LocalPosition().x(); }
    // Also checks on each call that the open and locked pictures exclude each other and that the
    // bubble goes with the lock.
    bool BoxOpened() const {
        const VideoBonusBoxAdsItem& box = *dialog_->rightItem->boxFinal;
        EXPECT_NE(box.tranOpen->IsActiveSelf(), box.tranLock->IsActiveSelf());
        EXPECT_EQ(box.tranBubble->IsActiveSelf(), box.tranLock->IsActiveSelf());
        return box.tranOpen->IsActiveSelf();
    }

    void WatchStep() {
        Tap("watchStep");
        WatchVideo(*this);
    }

private:
    VideoBonusDialogV2* dialog_ = nullptr;
};

TEST_F(VideoLadderDialog, ABoxStepIsCollectedWhenItsScreenClosesAndTheStripMovesOn) {
    // Steps 0 to 2 are collected, which makes step 3, a box, the current one.
    VideoBonusDialogV2& dialog = Open(3);
    const std::vector<BoosterCommodity> box = Ladder().GetCurrentReward();
    ASSERT_EQ(box.size(), 1u);
    ASSERT_EQ(box.front().type, BoosterType::BOX_WATCH_1);
    EXPECT_FLOAT_EQ(StripX(), VideoBonusDialogV2::posTranRewards[3]);
    EXPECT_FLOAT_EQ(dialog.imgFillBar->FillAmount(), VideoBonusDialogV2::fillAmountProgress[3]);
    EXPECT_TRUE(Item(2).Collected());
    EXPECT_TRUE(Item(3).Current());
    EXPECT_EQ(Item(3).txtValue->Text(), "Bonus Box");

    WatchStep();
    // Long enough for the card to swell and the box screen to open.
    Wait(1);
    ASSERT_NE(Find<OpenBoxV2Dialog>(), nullptr);
    EXPECT_EQ(Ladder().currentIndex, 4);
    EXPECT_EQ(Held(BoosterType::BOX_WATCH_1), 0) << "held from the collect until its screen spends it";
    EXPECT_FALSE(Item(3).Collected()) << "not while its box is being opened";
    EXPECT_FLOAT_EQ(StripX(), VideoBonusDialogV2::posTranRewards[3]);

    HurryThroughBoxScreen(*this);
    EXPECT_FALSE(Find<OpenBoxV2Dialog>());
    EXPECT_TRUE(Item(3).Collected());
    EXPECT_FALSE(Item(3).Current());
    // The strip and the bar move on after the box screen has closed, and need this time to arrive
    // at their next places.
    Wait(1.2f);
    EXPECT_FLOAT_EQ(StripX(), VideoBonusDialogV2::posTranRewards[4]);
    EXPECT_FLOAT_EQ(dialog.imgFillBar->FillAmount(), VideoBonusDialogV2::fillAmountProgress[4]);
    EXPECT_TRUE(Item(4).Current());
    EXPECT_FALSE(BoxOpened());
}

TEST_F(VideoLadderDialog, AStepIsPaidAsItIsCollectedSoThatNoKillCanLoseItsGoods) {
    Open(0);
    // Read before watching, because the current reward becomes that of the next step once this one
    // is collected.
    const qint64 coins = Ladder().GetCurrentReward().front().value;
    WatchStep();
    EXPECT_EQ(Held(BoosterType::COIN), coins);
    EXPECT_EQ(Ladder().currentIndex, 1);
    // The two waits bracket the moment the card is marked: not yet at 0.5 seconds, done by 0.8,
    // although the coins were in the balance from the start.
    Wait(0.5f);
    EXPECT_FALSE(Item(0).Collected()) << "the card swells before the coins fly";
    Wait(0.3f);
    EXPECT_TRUE(Item(0).Collected());

    // The flush that a save five seconds earlier set going lands while the card still swells.
    SkipTime(3600);
    Wait(1);
    const qint64 next = Ladder().GetCurrentReward().front().value;
    WatchStep();
    Wait(0.3f);
    // Kill puts the files back as they were before the world closed, so what loads next is what
    // this save wrote and nothing that shutting down would have added.
    GameDataManager::Instance().ForceSave();
    Kill();
    LoadGame();
    EXPECT_EQ(Ladder().currentIndex, 2);
    EXPECT_EQ(Held(BoosterType::COIN), coins + next);
}

TEST_F(VideoLadderDialog, ABoxStepKilledBeforeItsScreenOpensKeepsTheBoxForTheLaddersNextShow) {
    Open(3);
    const BoosterType type = Ladder().GetCurrentReward().front().type;
    WatchStep();
    // Stops between the collect, which has put the box in the balance, and the opening of its
    // screen, which takes it out again.
    Wait(0.3f);
    ASSERT_FALSE(Find<OpenBoxV2Dialog>()) << "the card still swells";
    GameDataManager::Instance().ForceSave();
    Kill();
    LoadGame();
    EXPECT_EQ(Ladder().currentIndex, 4);
    EXPECT_EQ(Held(type), 1);

    GoHome();
    TapEach({"videoBonus"});
    Wait(2);
    // The dialog finds the box still held and opens its screen without another video.
    ASSERT_NE(Find<OpenBoxV2Dialog>(), nullptr);
    EXPECT_EQ(Held(type), 0) << "spent as its screen opens";
    HurryThroughBoxScreen(*this);
    EXPECT_FALSE(Find<OpenBoxV2Dialog>());
    EXPECT_EQ(Held(type), 0);
}

TEST_F(VideoLadderDialog, AVideoThatNeverAnswersLeavesTheButtonToTryAgain) {
    Open(0);
    Tap("watchStep");
    AdsManager::Instance().ShowVideoReward("Elsewhere", {Owner(), [](bool) {}});  // takes over the ad's answer
    // Closing this ad answers the other caller, so the dialog hears nothing and must neither
    // collect the step nor keep its button blocked.
    CloseAd(*this);
    Wait(1);
    EXPECT_EQ(Ladder().currentIndex, 0);

    WatchStep();
    Wait(1);
    EXPECT_EQ(Ladder().currentIndex, 1);
    EXPECT_GT(Held(BoosterType::COIN), 0);
}

TEST_F(VideoLadderDialog, TheFinalBoxHintsAtGiftsByTurnsAndOpensWithTheLastStep) {
    // With seven steps collected, the step left at index 7 is the last of the ladder.
    const VideoBonusDialogV2& dialog = Open(7);
    const VideoBonusBoxAdsItem& box = *dialog.rightItem->boxFinal;
    EXPECT_FALSE(BoxOpened()) << "the last step is still to watch";

    // Each gift fades in, stays and fades out, and the next follows at once.
    int frames = 0;
    int fading = 0;
    int longestShown = 0;
    int shown = 0;
    QStringList gifts;
    // Samples each frame before stepping to the next: 720 frames at 60 a second.
    for (; frames < 60 * 12; ++frames, Step()) {
        const float alpha = box.canGift->Alpha();
        // Counts frames in a row at full opacity and falls back to 0 on any other, so the longest
        // run measures how long a gift is held.
        shown = alpha == 1 ? shown + 1 : 0;
        longestShown = std::max(longestShown, shown);
        fading += alpha > 0 && alpha < 1;
        if (alpha == 1 && !gifts.contains(box.imgGift->GetSprite())) gifts << box.imgGift->GetSprite();
    }
    EXPECT_NEAR(longestShown, 60 * VideoBonusBoxAdsItem::kGiftHold, 2);
    // Two gifts with two fades each, at 60 frames a second; the margin allows for frames at the
    // ends of the fades.
    EXPECT_NEAR(fading, 2 * 2 * 60 * VideoBonusBoxAdsItem::kGiftFade, 8) << "two gifts in and out in 12 seconds";
    for (const QString& gift : gifts) EXPECT_TRUE(box.sprGifts.contains(gift)) << gift.toStdString();

    WatchStep();
    Wait(1);
    EXPECT_FALSE(BoxOpened()) << "until the last box's screen closes";
    HurryThroughBoxScreen(*this);
    EXPECT_TRUE(Ladder().IsCompleted());
    EXPECT_TRUE(BoxOpened());
    EXPECT_FALSE(box.canGift->IsActive());
    Wait(1.2f);
    // Index 8 is the strip's place once no step is left, one past the last card.
    EXPECT_FLOAT_EQ(StripX(), VideoBonusDialogV2::posTranRewards[8]);
    EXPECT_FLOAT_EQ(dialog.imgFillBar->FillAmount(), 1);
    EXPECT_FALSE(Find("watchStep"));
}

TEST_F(VideoLadderDialog, TheHomeIconShowsTheFinalBoxLockedUntilTheDaysLadderIsComplete) {
    StartPlayer({});
    GoHome();
    const VideoBonusBoxAdsItem& box = *Find<IconVideoReward>()->boxAdsItem;
    EXPECT_TRUE(box.tranLock->IsActive());
    EXPECT_TRUE(box.tranBubble->IsActive());
    EXPECT_FALSE(box.tranOpen->IsActive());
    Wait(1);
    EXPECT_EQ(box.canGift->Alpha(), 1) << "a gift shows in the bubble";

    while (!Ladder().GetCurrentReward().empty()) Ladder().CollectReward();
    // Asking for the state lets the ladder report a change it has not reported yet, and the step
    // after it gives the icon a frame to follow.
    Ladder().GetVideoBonusState();
    Step();
    EXPECT_TRUE(box.tranOpen->IsActive());
    EXPECT_FALSE(box.tranLock->IsActive());
    EXPECT_FALSE(box.tranBubble->IsActive());
}

}  // namespace
