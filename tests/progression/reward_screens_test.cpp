#include "cues/collection/cue_datas.h"
#include "cues/collection/cue_manager.h"
#include "cues/widgets/open_cue_dialog.h"
#include "player_data/language/language_manager.h"
#include "player_data/statistics/user_behavior_datas.h"
#include "progression/achievements/achievement_configs.h"
#include "progression/achievements/achievement_dialog.h"
#include "progression/challenges/challenge_dialogs.h"
#include "progression/daily_reward/daily_reward_dialog.h"
#include "progression/daily_reward/user_daily_reward_data.h"
#include "progression/missions/mission_datas.h"
#include "progression/missions/mission_dialogs.h"
#include "progression/missions/mission_notify.h"
#include "progression/progression_test.h"
#include "progression/slot/game777.h"
#include "progression/slot/user_game777_data.h"
#include "progression/wheel/wheel_dialog.h"
#include "shell/core/game_manager.h"
#include "shell/dialogs/message_box.h"
#include "shop/vip/user_vip_data.h"
#include "support/stand_in_play.h"

namespace {

class RewardScreensTest : public ProgressionTest {
protected:
    // Bonus missions start locked from level 5 on, and the unlocking test needs such a row, so the
    // level must not drop below that.
    void SetUp() override { StartPlayer({.level = 8}); }

    // Starts from home, whatever was open before. The closing half second lets the last screen
    // come in, and the tests of quitting in mid-spin rely on its being too short for a spin to
    // end.
    void Open(const QStringList& buttons) {
        GoHome();
        TapEach(buttons);
        Wait(0.5f);
    }

    static UserDailyRewardData& Calendar() { return UserDailyRewardData::Instance(); }

    // The point is worked out once, before the first tap, because that tap may move or remove the
    // button. The second tap lands where a hasty player's would.
    void TapTwice(const QQuickItem* button) {
        ASSERT_TRUE(button);
        const QVector2D point = CentreOf(button);
        Tap(point);
        Tap(point);
    }

    // Looks the button up again on every try, since it may not exist yet, and asks for it to be
    // interactable because it can be in place before it accepts taps. Gives up after 12 seconds.
    bool WaitForButton(const QString& name) {
        return WaitUntil([&] { return Find<Button>(name) && Find<Button>(name)->Interactable(); }, 12);
    }

    void Collect() {
        // A failed ASSERT in a helper leaves the helper but not the test, which goes on and
        // reports its own failures as well.
        ASSERT_TRUE(WaitForButton("collect"));
        TapTwice(Find("collect"));
        Wait(1);
    }

    // Takes a pointer to member, so a test can name the button without holding the box. The first
    // wait lets the box open, the second lets the answer take effect.
    void Answer(Button* MessageBox::*button) {
        Wait(0.5f);
        ASSERT_TRUE(MessageBox::Instance().IsOpen());
        Tap(MessageBox::Instance().*button);
        Wait(0.5f);
    }

    // Works out the payment from the slots at which the two wheels stopped: a prize of 100 with a
    // multiplier of 3 adds 300. Everything is read before collecting, because the wheels then
    // change to the slots of the next spin. Waiting for the spin button at the end lets calls
    // follow one another.
    void CollectWhatTheWheelsShow() {
        ASSERT_TRUE(WaitForButton("collect"));
        const auto* dialog = Find<WheelDialog>();
        const BoosterCommodity prize = dialog->circle->Winner().Slot().Prize();
        const qint64 expected = Held(prize.type) + prize.value * dialog->xCircle->Winner().Slot().amountPack;
        Collect();
        EXPECT_EQ(Held(prize.type), expected);
        ASSERT_TRUE(WaitForButton("spin"));
    }
};

TEST_F(RewardScreensTest, DoubledDayIsPaidOnceAndKeepsItsStoredValue) {
    // A copy, not a reference, so the comparison at the end would notice a doubled amount written
    // back into the record.
    const BoosterCommodity reward = UserDailyRewardData::Instance().GetDailyRewardToday()->reward;
    const qint64 before = Coins();
    Open({"daily", "double"});
    // Asking for the double claims nothing yet: the icon keeps its mark until the video has been
    // watched and the reward collected.
    EXPECT_TRUE(Find<IconDailyReward>()->noti->IsActive());
    WatchVideo(*this);
    Collect();

    EXPECT_EQ(Coins(), before + 2 * reward.value);
    EXPECT_EQ(UserDailyRewardData::Instance().GetDailyRewardToday()->reward, reward);
    EXPECT_FALSE(Find<IconDailyReward>()->noti->IsActive());
    TapEach({"dailyOk"});
    EXPECT_FALSE(Find<DailyRewardDialog>());
}

TEST_F(RewardScreensTest, TheCollectBannerAddsTheVipBonusAndPutsOutAllItsLightsAsItGoes) {
    UserVIPData::Instance().currentTier = VIPTier::YELLOW;
    const DailyRewardData& today = *Calendar().GetDailyRewardToday();
    const qint64 paid = today.AmountPaid(false);
    // Without a bonus both figures on the banner would be equal and the checks below would prove
    // little.
    ASSERT_GT(paid, today.reward.value);
    Open({"daily", "claim"});
    ASSERT_TRUE(WaitForButton("collect"));
    Wait(1.1f);

    const DailyRewardCollect* collect = Find<DailyRewardCollect>();
    // The bonus line shows just the difference, and the value line the whole sum including it.
    EXPECT_EQ(collect->txtVIPValue->txtValue->Text(), GameUtils::FormatMoneyDot(paid - today.reward.value));
    EXPECT_EQ(collect->txtValue->txtValue->Text(), GameUtils::FormatMoneyDot(paid));
    EXPECT_EQ(collect->txtPercentPlus->Text(), "35% VIP bonus");
    // Nothing waits after this tap, so the lights are examined while the banner is still on its
    // way out, as the next check confirms.
    Tap(collect->btCollect);
    ASSERT_TRUE(collect->IsActive());
    for (const Node* light : {collect->fxMutiple, collect->fxCollect, collect->fxFinaleValue}) {
        EXPECT_FALSE(light->IsActive());
    }
    EXPECT_EQ(collect->imgCurTier->LocalScale(), QVector2D(0, 0));
}

TEST_F(RewardScreensTest, MissedDayIsCaughtUpByVideoAfterTheWait) {
    // Day 0 is claimed and the game returns on day 2, which leaves day 1 as the one to catch up.
    UserDailyRewardData::Instance().TakeReward(0, false);
    ReturnAfterDays(2);
    Open({"daily"});
    Answer(&MessageBox::btnOk);
    // A selected day shows its selection in place of its missed mark.
    const auto missedMarkShows = [this] {
        // Names count days from one and the data from zero, so day2 is the cell at index 1 below.
        const auto parts = FindAll<QQuickItem>(Find("day2"));
        const auto mark = std::ranges::find(parts, "dayMark", &QQuickItem::objectName);
        return mark != parts.end() && (*mark)->isVisible();
    };
    EXPECT_TRUE(missedMarkShows());
    TapEach({"claim"});
    Collect();
    // Collecting today's reward moves the selection to the day still to claim, which also hides
    // that day's mark.
    EXPECT_TRUE(FindAll<DailyRewardItem>(Find<DailyRewardDialog>()).at(1)->Selected());
    EXPECT_FALSE(missedMarkShows());
    // The button is in place but refuses taps until TIME_SPIN has passed.
    EXPECT_FALSE(Find<Button>("catchUp")->Interactable());

    // Shown again, the calendar opens on today, claimed, and its OK leads on to the day still to claim.
    const auto selected = [this] {
        const auto cells = FindAll<DailyRewardItem>(Find<DailyRewardDialog>());
        // With no cell selected this gives the number of cells, which matches neither index
        // expected below.
        return int(std::ranges::find_if(cells, &DailyRewardItem::Selected) - cells.begin());
    };
    TapEach({"close", "daily"});
    Wait(0.5f);
    EXPECT_EQ(selected(), 2);
    EXPECT_TRUE(Shows("You have claimed this gift."));
    EXPECT_TRUE(Find("dailyOk"));
    EXPECT_FALSE(Find("catchUp"));
    TapEach({"dailyOk"});
    EXPECT_EQ(selected(), 1);
    EXPECT_TRUE(Find("catchUp"));
    EXPECT_FALSE(Find("dailyOk"));

    // The clock is moved with the dialog open, so the button has to notice by itself that the wait
    // is over.
    SkipTime(UserDailyRewardData::TIME_SPIN);
    TapEach({"catchUp"});
    WatchVideo(*this);
    Collect();
    EXPECT_TRUE(UserDailyRewardData::Instance().GetDailyRewardData(1)->rewarded);
    EXPECT_FALSE(UserDailyRewardData::Instance().CanRewardAnyDaily());
}

TEST_F(RewardScreensTest, TheCalendarsSeventhDayGivesItsCue) {
    // Days count from zero: claiming up to 5 covers six days, and the day after is the seventh, at
    // index 6.
    ClaimUntil(5);
    ReturnAfterDays(1);
    const DailyRewardData& cueDay = *Calendar().GetDailyRewardToday();
    ASSERT_EQ(cueDay.reward.type, BoosterType::CUE);
    // Copied before the claim, so the check of the cue's level does not depend on what the claim
    // does to the record.
    const QString cue = cueDay.idCue;
    Open({"daily", "claim"});
    Wait(1);
    EXPECT_TRUE(Find<OpenCueDialog>());
    EXPECT_GT(CueManager::Instance().GetDataById(cue)->level, 0);
    EXPECT_TRUE(Calendar().GetDailyRewardData(6)->rewarded);
}

TEST_F(RewardScreensTest, TwoMissedDaysRestartTheWeekOnceTheNoticeIsRead) {
    // Days 0 to 10 are claimed and the return falls on day 13, so 11 and 12 were missed. Two days
    // are more than a video can make up, and the calendar goes back to day 7, the first of the
    // second week.
    ClaimUntil(10);
    ReturnAfterDays(3);
    Open({"daily"});
    EXPECT_TRUE(Shows("Week 2"));
    Answer(&MessageBox::btnOk);
    EXPECT_EQ(Calendar().today, 7);
    // Day 8 had been claimed before the absence, so the restart has to clear its flag as well.
    EXPECT_FALSE(Calendar().GetDailyRewardData(8)->rewarded);

    // Read once the week has restarted, so the gain measured is that of the second claim of day 7.
    const qint64 before = Held(Calendar().GetDailyRewardData(7)->reward.type);
    TapEach({"claim"});
    Collect();
    EXPECT_TRUE(Calendar().GetDailyRewardData(7)->rewarded);
    EXPECT_GT(Held(Calendar().GetDailyRewardData(7)->reward.type), before);
    EXPECT_FALSE(Calendar().CanRewardAnyDaily());
}

TEST_F(RewardScreensTest, AFinishedCalendarGivesWayToTheNextMonth) {
    // Claims the whole calendar, last day included, so that the next day has no cell left and has
    // to open a new month.
    ClaimUntil(UserDailyRewardData::kDays - 1);
    const int months = Calendar().numMonthHasPass;
    ReturnAfterDays(1);
    Open({"daily"});
    Answer(&MessageBox::btnOk);
    EXPECT_EQ(Calendar().numMonthHasPass, months + 1);
    EXPECT_EQ(Calendar().today, 0);
    // The flags of the finished month are cleared, or the new one would begin already claimed.
    EXPECT_FALSE(Calendar().GetDailyRewardData(UserDailyRewardData::kDays - 1)->rewarded);
    EXPECT_TRUE(Shows("Week 1"));

    TapEach({"claim"});
    Collect();
    EXPECT_TRUE(Calendar().GetDailyRewardData(0)->rewarded);
    EXPECT_FALSE(Find<IconDailyReward>()->noti->IsActive());
}

TEST_F(RewardScreensTest, WheelPaysWhatItStopsOnInAllThreeWays) {
    Open({"miniGamesTab", "wheel"});
    // The double tap has to start a single spin. The total of 3 at the end would give a second one
    // away.
    TapTwice(Find("spin"));
    CollectWhatTheWheelsShow();

    Tap("spin");
    // The second spin is offered for a video, and the right button accepts it.
    Answer(&MessageBox::btnRight);
    WatchVideo(*this);
    CollectWhatTheWheelsShow();

    TapEach({"spin"});
    // A cancelled purchase gives no spin and does not mark the player as a buyer, so the same
    // button has to offer the purchase again.
    CancelPurchase(*this);
    EXPECT_FALSE(UserBehaviorDatas::Instance().IsPurchaseUser());
    TapEach({"spin"});
    ConfirmPurchase(*this);
    CollectWhatTheWheelsShow();
    EXPECT_TRUE(UserBehaviorDatas::Instance().IsPurchaseUser());
    // Three spins were collected: the free one, the video one and the bought one. The cancelled
    // purchase is not counted.
    EXPECT_EQ(UserWheelLucky::Instance().currentSpinTime, 3);
}

TEST_F(RewardScreensTest, AfterItsPrizeTheWheelCalmsThenShakesThenInvitesTheNextSpin) {
    Open({"miniGamesTab", "wheel", "spin"});
    ASSERT_TRUE(WaitForButton("collect"));
    auto* dialog = Find<WheelDialog>();
    const QVector2D rest = dialog->panel->LocalPosition();
    // The spin before may already have played this sound, so the loop compares with the count
    // taken here.
    const int impacts = TimesPlayed("sfx_winnerImpact");
    Tap("collect");

    // The rim spins fast until half a second after the prize, the dialog shakes from 2.5 s to 3.5 s and sounds its
    // impact at the end of the shake, and the spin button comes back once its invitation has faded in, at 4.2 s.
    const Button* spin = dialog->buttons.front();
    bool shook = false;
    // Goes frame by frame, because a single long wait would show the end state and not when each
    // change came. The limits leave 0.05 s of slack around the shake, and 0.1 s before the
    // button's return.
    for (float t = 0; t < 4.5f; t += kFrame) {
        Step();
        SCOPED_TRACE(t);
        const bool shaking = dialog->panel->LocalPosition() != rest;
        // Remembers that the panel moved at least once. In the loop, stillness is demanded outside
        // the shake but movement is not demanded within it.
        shook = shook || shaking;
        if (t > 0.55f) {
            EXPECT_FALSE(dialog->OnSpin());
        }
        if (t < 2.45f || t > 3.55f) {
            EXPECT_FALSE(shaking);
            // The comparison adds 1 once it is true, so exactly one impact is expected after the
            // shake and none before it.
            EXPECT_EQ(TimesPlayed("sfx_winnerImpact"), impacts + (t > 3.55f));
        }
        if (t < 4.1f) {
            EXPECT_FALSE(spin->Interactable());
        }
    }
    EXPECT_TRUE(shook);
    EXPECT_TRUE(spin->Interactable());
    EXPECT_EQ(dialog->canSpinNow->Alpha(), 1);
}

TEST_F(RewardScreensTest, AfterItsPrizeTheWheelShowsTheNextSpinsSlotsAllAtOnceAndThenBouncesThemOneByOne) {
    Open({"miniGamesTab", "wheel", "spin"});
    ASSERT_TRUE(WaitForButton("collect"));
    auto* dialog = Find<WheelDialog>();
    const std::vector<WheelItem*> prizes = FindAll<WheelItem>(dialog->circle);
    const std::vector<WheelItem*> multipliers = FindAll<WheelItem>(dialog->xCircle);
    // The bounces are counted by their sound, one for each position, starting from here.
    const int finds = TimesPlayed("find");
    Tap("collect");

    // Half a second after the prize, the next kind of spin is shown on every position, before any has bounced.
    Wait(0.55f);
    // By now the spin type has moved on from free to video, so this returns the prizes of the
    // coming spin.
    const UserWheelLucky::Slots prizesNext = UserWheelLucky::Instance().GetSpinConfig();
    const UserWheelLucky::Slots multipliersNext = UserWheelLucky::Instance().DisplayWheelList(WheelSpinType::ADS);
    // The loop indexes both lists by the same slot, so a difference in length has to stop the test
    // here.
    ASSERT_EQ(prizes.size(), prizesNext.size());
    for (size_t slot = 0; slot < prizes.size(); ++slot) {
        EXPECT_EQ(prizes[slot]->Slot().Prize().type, prizesNext[slot].Prize().type) << slot;
        EXPECT_EQ(prizes[slot]->Slot().Prize().value, prizesNext[slot].Prize().value) << slot;
        EXPECT_EQ(multipliers[slot]->Slot().amountPack, multipliersNext[slot].amountPack) << slot;
    }
    // No bounce has sounded yet, which proves that the new slots appeared together and not one by
    // one with their bounces.
    EXPECT_EQ(TimesPlayed("find"), finds);

    Wait(2.5f);
    EXPECT_EQ(TimesPlayed("find"), finds + int(prizes.size() + multipliers.size()));
    // Each position has to come back to its full height once its bounce is over.
    for (const WheelItem* slot : prizes) EXPECT_FLOAT_EQ(slot->booster->LocalScale().y(), 1);
}

TEST_F(RewardScreensTest, TheJackpotKeepsItsPaintedPrizeWhenTheWheelsCoinsDoubleForAVideo) {
    Open({"miniGamesTab", "wheel"});
    const auto* dialog = Find<WheelDialog>();
    const std::vector<WheelItem*> prizes = FindAll<WheelItem>(dialog->circle);
    // The result of the search is dereferenced unchecked, so the wheel has to hold a slot of each
    // type asked for.
    const auto& positionOf = [&prizes](WheelType type) { return *std::ranges::find(prizes, type, &WheelItem::Type); };
    const WheelItem* jackpot = positionOf(WheelType::JACKPOT_SLOT);
    const TextCurrency* coins = positionOf(WheelType::NORMAL_SLOT)->booster;
    // Text and icon are read together, so a change to either of them breaks the comparison with
    // the painted look.
    const auto& looks = [jackpot] {
        return std::pair(jackpot->booster->txtValue->Text(), jackpot->booster->imgIcon->GetSprite());
    };
    const auto painted = looks();
    EXPECT_EQ(painted.first, "JACKPOT");
    const qint64 free = coins->Value();
    // Zero times the factor is still zero, so a free amount of 0 would let the check of the raised
    // value pass for nothing.
    ASSERT_GT(free, 0);

    TapTwice(Find("spin"));
    CollectWhatTheWheelsShow();
    // The first spin was free and collecting it brings up the video spin, whose coins are
    // multiplied.
    ASSERT_EQ(UserWheelLucky::Instance().curSpinType, WheelSpinType::ADS);
    EXPECT_EQ(coins->Value(), free * WheelConfigs::MultiForAds);
    EXPECT_EQ(looks(), painted);
}

TEST_F(RewardScreensTest, TheWheelsPriceBoxesAndMissAreWrittenAsTheyAreInEveryLanguage) {
    // The language is changed before the screen opens, so its texts are built under it and these
    // few still have to keep their form.
    LanguageManager::Instance().ChangeLanguage(LanguageDefine::Germany);
    // Set directly to bring up the price at once, without playing the free and the video spin
    // first.
    UserWheelLucky::Instance().curSpinType = WheelSpinType::IAP;
    Open({"miniGamesTab", "wheel"});
    const auto* dialog = Find<WheelDialog>();
    EXPECT_EQ(dialog->txtSpin->Text(), "0.99$");

    const std::vector<WheelItem*> prizes = FindAll<WheelItem>(dialog->circle);
    EXPECT_TRUE(std::ranges::any_of(
        prizes, [](const WheelItem* prize) { return prize->booster->txtValue->Text().contains(" BOX\nX"); }));
    // An empty slot stands for a miss and is written with one letter to a line.
    prizes[0]->ParseData({});
    EXPECT_EQ(prizes[0]->booster->txtValue->Text(), "M\nI\nS\nS");
}

TEST_F(RewardScreensTest, QuittingInMidSpinPaysAndCountsIt) {
    // The test counts on a new player's first free spin stopping at a normal box. With another
    // prize this balance would not move.
    const qint64 boxes = Held(BoosterType::BOX_NOMAL);
    Open({"miniGamesTab", "wheel", "spin"});
    // Open returns half a second after the tap, with the wheels still turning. The prize has to be
    // credited although nobody collected it.
    ReturnAfterDays(0);
    EXPECT_GT(Held(BoosterType::BOX_NOMAL), boxes);
    EXPECT_EQ(UserWheelLucky::Instance().currentSpinTime, 1);
}

TEST_F(RewardScreensTest, AKillInMidSpinLosesNeitherTheWheelsPrizeNorTheSlotsWin) {
    const qint64 boxes = Held(BoosterType::BOX_NOMAL);
    Open({"miniGamesTab", "wheel", "spin"});
    // Unlike the restart in the test above, this gives the game no orderly end, so the prize has
    // to be on record from the moment the spin begins.
    Kill();
    LoadGame();
    EXPECT_GT(Held(BoosterType::BOX_NOMAL), boxes);
    EXPECT_EQ(UserWheelLucky::Instance().currentSpinTime, 1);

    const qint64 coins = Coins();
    Open({"miniGamesTab", "slot", "spin"});
    // The win is settled and held as due before the reels stop. It is read before the kill so that
    // the balance can be checked to the coin.
    const qint64 win = UserGame777Data::Instance().winDue;
    EXPECT_GT(win, 0);
    Kill();
    LoadGame();
    EXPECT_EQ(Coins(), coins + win);
    EXPECT_FALSE(UserGame777Data::Instance().isCanSpin());
    // A second start must not pay the same win again, so the balance stays as it was.
    Restart();
    LoadGame();
    EXPECT_EQ(Coins(), coins + win);
}

TEST_F(RewardScreensTest, LastMissionPaysTheDayGiftOnceEvenIfClosedAtOnce) {
    MissionDatas& today = MissionDatas::Instance();
    today.GetAllDailyMisson();
    // Set after the day has been drawn, because a draw works out its own gift and would overwrite
    // this one.
    today.dayGift = {BoosterType::CASH, 1000};
    // The whole day is made claimable at one cash a mission, so the total tells how often each
    // part was paid. With five missions it rises by 1005.
    for (const auto& mission : today.missions) {
        mission->status = Status::COMPLETE;
        mission->step = mission->totalStep;
        mission->booster = {BoosterType::CASH, 1};
    }
    const qint64 expected = Held(BoosterType::CASH) + 1000 + std::ssize(today.missions);
    Open({"missions"});
    EXPECT_TRUE(Find<IconMission>()->noti->IsActive());
    for (size_t claim = 0; claim < today.missions.size(); ++claim) {
        // Gives the claimed row time to turn over and leave the front, so that the next tap meets
        // a mission still to claim.
        Wait(0.6f);
        TapTwice(Find<MissionDialogs>()->panelMission->Children<MissionItem>().front()->panelReward);
    }
    // Closed straight after the last claim, before the gift has been celebrated. It has to be paid
    // all the same, and not again on reopening.
    Tap("close");
    TapEach({"missions"});
    Wait(3);

    EXPECT_EQ(Held(BoosterType::CASH), expected);
    EXPECT_EQ(Find<MissionDialogs>()->congratPanel->Alpha(), 1);
    EXPECT_FALSE(Find<IconMission>()->noti->IsActive());
}

TEST_F(RewardScreensTest, TheDayBarFillsOnceTheClaimedRowHasTurned) {
    MissionDatas& today = MissionDatas::Instance();
    today.GetAllDailyMisson();
    today.dayGift = {BoosterType::COIN, 12000};
    MissionData& claimed = *today.missions.back();
    claimed.status = Status::COMPLETE;
    claimed.step = claimed.totalStep;
    claimed.booster = {BoosterType::COIN, 25000};
    Open({"missions"});
    const auto* dialog = Find<MissionDialogs>();
    const auto rows = dialog->panelMission->Children<MissionItem>();
    // Looked up by id, since the rows need not follow the order of the day's list.
    MissionItem* row = *std::ranges::find(rows, claimed.id, &MissionItem::MissionId);
    // A row's reward is a plain amount; the day gift's coins have their thousands marked.
    EXPECT_EQ(row->boosterReward->txtValue->Text(), "x 25000");
    EXPECT_EQ(dialog->gift->txtValue->Text(), "x 12.000");

    Tap(row->panelReward);
    // The record changes with the tap itself. Only the bar waits for the row, which is what the
    // two checks below tell apart.
    ASSERT_EQ(claimed.status, Status::DONE);
    Wait(0.3f);
    EXPECT_EQ(dialog->progressBonus->FillAmount(), 0);
    Wait(1);
    // One claim fills one share of the day: with five missions the bar stands at 0.2.
    EXPECT_FLOAT_EQ(dialog->progressBonus->FillAmount(), 1.0f / float(today.MAX_MISSION_IN_DAY));
    EXPECT_EQ(dialog->txtProgress->Text(), Format("Completed 1/{0}", today.MAX_MISSION_IN_DAY));
}

TEST_F(RewardScreensTest, AMissionToastCountsToWhereTheReportTookIt) {
    MissionDatas& today = MissionDatas::Instance();
    today.GetAllDailyMisson();
    GoHome();
    Wait(4);  // the day's login has had its toast
    const auto found = std::ranges::find_if(
        today.missions, [](const auto& mission) { return mission->status == Status::DOING && mission->totalStep > 1; });
    ASSERT_NE(found, today.missions.end());
    MissionData& mission = **found;
    // One short of the target, then a report as large as the target itself. The toast has to show
    // the count the mission ended on, not the sum: at a target of 5 that sum would be 9.
    mission.step = mission.totalStep - 1;
    today.DoStep(mission.id, mission.totalStep);
    today.CheckShowNotify();
    Wait(1.5f);
    EXPECT_EQ(Find<MissionNotify>()->txtProgress->Text(), Format("{0} / {1}", mission.step, mission.totalStep));
}

TEST_F(RewardScreensTest, MissionRowsReopenedInMidFlipShowEachMissionOnce) {
    MissionDatas& today = MissionDatas::Instance();
    today.GetAllDailyMisson();
    MissionData& claimed = *today.missions.front();
    claimed.status = Status::COMPLETE;
    claimed.step = claimed.totalStep;
    Open({"missions"});
    // Fetches the rows afresh on every call, because the screen is closed and opened again in
    // between.
    const auto rows = [this] { return Find<MissionDialogs>()->panelMission->Children<MissionItem>(); };
    TapTwice(rows().front()->panelReward);
    Tap("close");
    Tap("missions");
    Wait(1);

    const auto shown = rows();
    ASSERT_EQ(shown.size(), today.missions.size());
    std::vector<int> ids;
    for (const MissionItem* row : shown) {
        ids.push_back(row->MissionId());
        // A row caught in mid-flip and left that way would show here with a scale other than 1.
        EXPECT_EQ(row->LocalScale(), QVector2D(1, 1));
    }
    std::vector<int> expected;
    for (const auto& mission : today.missions) expected.push_back(mission->id);
    // Order is left open because a claimed mission moves. With the sizes equal, a mission shown
    // twice would push another one out and fail.
    EXPECT_TRUE(std::ranges::is_permutation(ids, expected));
    EXPECT_EQ(shown.back()->MissionId(), claimed.id);
    EXPECT_TRUE(shown.back()->panelDone->IsActive());
}

TEST_F(RewardScreensTest, MissionIsExchangedForAVideo) {
    Open({"missions"});
    const auto rows = Find<MissionDialogs>()->panelMission->Children<MissionItem>();
    // Not every row can be exchanged, so the test takes the first that offers it.
    const auto row = std::ranges::find_if(rows, [](MissionItem* item) { return item->panelChangeMission->IsActive(); });
    ASSERT_NE(row, rows.end());
    const int oldId = (*row)->MissionId();
    Tap((*row)->panelChangeMission);
    Answer(&MessageBox::btnRight);
    WatchVideo(*this);
    Wait(1);
    EXPECT_FALSE(MissionDatas::Instance().IsHasMission(oldId));
    // The same row item now stands for the new mission, so its id is read again and compared with
    // the day's list.
    EXPECT_TRUE(MissionDatas::Instance().IsHasMission((*row)->MissionId()));
}

TEST_F(RewardScreensTest, AMissionIsUnlockedByAVideoAndEarnedByPlayThroughItsGoButton) {
    const auto row = [this](const std::function<bool(const MissionItem&)>& wanted) -> MissionItem* {
        const auto rows = Find<MissionDialogs>()->panelMission->Children<MissionItem>();
        const auto found = std::ranges::find_if(rows, [&](const MissionItem* item) { return wanted(*item); });
        // Gives null when no row fits, which the callers that assert on the result rely on.
        return found == rows.end() ? nullptr : *found;
    };
    const auto ofType = [](MissionType type) {
        return [type](const MissionItem& item) {
            return MissionDatas::Instance().GetMission(item.MissionId())->type == type;
        };
    };
    Open({"missions"});
    MissionItem* locked = row([](const MissionItem& item) { return item.panelWatchVideo->IsActive(); });
    ASSERT_TRUE(locked);
    Tap(locked->panelWatchVideo);
    WatchVideo(*this);
    Wait(1);
    // Once unlocked, the row offers its go button, and its mission starts out under way, not
    // complete.
    EXPECT_TRUE(locked->panelGo->IsActive());
    EXPECT_EQ(MissionDatas::Instance().GetMission(locked->MissionId())->status, Status::DOING);

    // The day's draw at this level holds a visit to the card shop.
    MissionItem* card = row(ofType(MissionType::TAKE_CARD_IN_SHOP));
    ASSERT_TRUE(card && card->panelGo->IsActive());
    const int id = card->MissionId();
    // Copied while the screen is open, for use after all dialogs have been closed.
    const BoosterCommodity reward = MissionDatas::Instance().GetMission(id)->booster;
    // The last rows are out of sight.
    Wheel(CentreOf(Find<MissionDialogs>()->panelMission), -5);
    Wait(0.5f);
    Tap(card->panelGo);
    TapEach({"freeCard"});
    EXPECT_TRUE(WaitUntil([id] { return MissionDatas::Instance().GetMission(id)->status == Status::COMPLETE; }));

    GameManager::Instance().CloseAllDialog();
    Wait(1);
    // Read after the card has been taken, so whatever the card brought is left out and the
    // difference is the mission's reward alone.
    const qint64 held = Held(reward.type);
    TapEach({"missions"});
    Wait(0.6f);
    // Searched again, because this is a newly opened list in which the completed mission may stand
    // elsewhere.
    TapTwice(row(ofType(MissionType::TAKE_CARD_IN_SHOP))->panelReward);
    Wait(1);
    EXPECT_EQ(Held(reward.type), held + reward.value);
    EXPECT_EQ(MissionDatas::Instance().GetMission(id)->status, Status::DONE);
}

TEST_F(RewardScreensTest, ClaimableAchievementComesFirstAndPaysOneStepATap) {
    // A million wins pass at least the first two targets at once, so several steps are waiting to
    // be claimed one after the other.
    const AchievementData* achievement = AchievementDatas::Instance().DoStep(MissionID::WIN_GAME, 1'000'000);
    Open({"achievements"});
    const auto rows = FindAll<AchievementItem>(Find<AchievementDialog>());
    AchievementItem* row = *std::ranges::find(rows, MissionID::WIN_GAME, &AchievementItem::MissionId);
    TapTwice(row->panelReward);
    // The second tap falls while the row is still busy with the first and has to be ignored. After
    // 1.1 s the row takes a tap again.
    EXPECT_EQ(achievement->index, 1);
    Wait(1.1f);
    Tap(row->panelReward);
    EXPECT_EQ(achievement->index, 2);
    EXPECT_TRUE(Shows(Format("2/{0}", AchievementConfigs::Instance().GetCountMissions())));
}

// A row whose last step is claimed shrinks, goes to the end of the list below those still under way, and grows back
// there: in sight when the end is, else among the rows that scrolling brings.
TEST_F(RewardScreensTest, AFinishedAchievementTurnsOverToTheEndOfTheList) {
    AchievementDatas& achievements = AchievementDatas::Instance();
    for (const auto& record : achievements.GetMissons()) {
        // Far beyond the targets. The loop then claims all steps but the last, which leaves each
        // achievement one claim away from being finished.
        achievements.DoStep(record->id, 1'000'000'000);
        while (record->index + 1 < int(record->Config()->steps.size()) && achievements.RewardMission(record->id)) {
        }
    }
    Open({"achievements"});
    RecyclerViewUIVertical& list = *Find<AchievementDialog>()->recyclerView;
    const auto rows = [&list] {
        // The list reuses its row items, so the children include idle ones and come in no useful
        // order. Dropping the inactive ones and sorting by height gives the rows as seen from top
        // to bottom.
        std::vector<AchievementItem*> shown = list.scrollRect->content->Children<AchievementItem>();
        std::erase_if(shown, [](const AchievementItem* row) { return !row->IsActive(); });
        std::ranges::sort(shown, {}, &QQuickItem::y);
        return shown;
    };
    const auto ids = [&rows] {
        std::vector<int> shown;
        for (const AchievementItem* row : rows()) shown.push_back(row->MissionId());
        return shown;
    };
    const auto claimLast = [this](AchievementItem* row) {
        // Taken before the tap, because the row may serve another achievement later while the
        // record stays with this one.
        const AchievementData* record = AchievementDatas::Instance().GetMission(row->MissionId());
        Tap(row->panelReward);
        EXPECT_EQ(record->status, MissionItem::Status::DONE);
    };

    // Position 0 is the end of the list and 1 its top.
    list.scrollRect->SetNormalizedPosition(0);
    Wait(0.5f);
    std::vector<AchievementItem*> before = rows();
    std::vector<int> expected = ids();
    // The third row from the end, so the two below it have to move up while it takes the last
    // place in full view.
    AchievementItem* finished = before[before.size() - 3];
    const float slot = float(finished->y());
    // Moves the third from last behind the other two: a, b, c becomes b, c, a.
    std::ranges::rotate(expected.end() - 3, expected.end() - 2, expected.end());
    claimLast(finished);
    // Halfway through the turn of about 1.2 s: the row has shrunk but not moved, so the swap has
    // to happen while it is small.
    Wait(0.6f);
    EXPECT_LT(finished->LocalScale().x(), 0.3f) << "it shrinks where it stood";
    EXPECT_EQ(finished->y(), slot);
    Wait(0.6f);
    EXPECT_EQ(ids(), expected);
    EXPECT_EQ(rows().back(), finished);
    EXPECT_EQ(finished->LocalScale().x(), 1);
    EXPECT_TRUE(finished->panelDone->IsActive());
    EXPECT_EQ(rows()[rows().size() - 3]->y(), slot) << "the next row has taken its place";
    // Stripes belong to positions, not to achievements, so rows that moved have to take on the
    // shade of their new place.
    for (size_t below = 1; below < rows().size(); ++below)
        EXPECT_NE(rows()[below]->imgBg->Alpha(), rows()[below - 1]->imgBg->Alpha()) << "the stripes still alternate";

    list.scrollRect->SetNormalizedPosition(1);
    Wait(0.5f);
    AchievementItem* top = rows().front();
    const int firstId = top->MissionId();
    claimLast(top);
    // Here the end is out of sight, so the row cannot grow back there. What can be seen is the
    // next achievement in first place.
    Wait(1.2f);
    EXPECT_NE(rows().front()->MissionId(), firstId) << "the next achievement comes up";
    list.scrollRect->SetNormalizedPosition(0);
    Wait(0.5f);
    EXPECT_EQ(rows().back()->MissionId(), firstId);
    EXPECT_TRUE(rows().back()->panelDone->IsActive());

    // Scrolled away at once, its row serves another achievement before it turns over: it still goes to the end.
    expected = ids();
    list.scrollRect->SetNormalizedPosition(1);
    Wait(0.5f);
    // Both ids are noted before the claim. Afterwards the items at the top stand for other
    // achievements.
    const int nextId = rows()[1]->MissionId();
    const int secondId = rows().front()->MissionId();
    claimLast(rows().front());
    Wait(0.1f);
    list.scrollRect->SetNormalizedPosition(0);
    // Short enough for the turn to be still pending while the row items already show the end of
    // the list.
    Wait(0.05f);
    for (const AchievementItem* row : rows()) {
        for (const Node* frame : row->tranStars->Children())
            EXPECT_EQ(frame->Children().front()->LocalScale().x(), 1) << "no star lights up on another achievement";
    }
    Wait(1.2f);
    // One more row at the end pushes the visible part on by one: the first id drops out of view
    // and the claimed one comes last.
    expected.erase(expected.begin());
    expected.push_back(secondId);
    EXPECT_EQ(ids(), expected);
    EXPECT_TRUE(rows().back()->panelDone->IsActive());
    list.scrollRect->SetNormalizedPosition(1);
    Wait(0.5f);
    EXPECT_EQ(rows().front()->MissionId(), nextId);
}

TEST_F(RewardScreensTest, SlotPaysWhatTheReelsShowOnceAnHour) {
    // Three nines pay 9999 and not 999, while 9, 9, 8 pays its digits read as a number.
    EXPECT_EQ(Game777::GetWinMoney({9, 9, 9}), 9999);
    EXPECT_EQ(Game777::GetWinMoney({9, 9, 8}), 998);

    const qint64 before = Coins();
    Open({"miniGamesTab", "slot"});
    const auto& reels = Find<Game777>()->reels;
    // With all reels at 0, a reel that has not started yet can be told by its digit.
    for (Game777Reel* reel : reels) reel->SetDigit(0);
    TapTwice(Find("spin"));
    // Each reel takes its digit as it starts to roll, a tenth of a second after the one to its left.
    Wait(0.08f);
    // At this point the first two reels have their final digits and the third still shows 0, which
    // the comparison after the wait confirms.
    const std::array early{reels[0]->Digit(), reels[1]->Digit(), reels[2]->Digit()};
    Wait(3);
    EXPECT_EQ(early, (std::array{reels[0]->Digit(), reels[1]->Digit(), 0}));
    EXPECT_EQ(Coins() - before, Game777::GetWinMoney({reels[0]->Digit(), reels[1]->Digit(), reels[2]->Digit()}));

    // About 3 s have passed since the spin, so 3590 more stay short of the hour and the next 10 go
    // past it.
    SkipTime(3590);
    // The clock jumps without a frame, so one has to run before the text can follow.
    Step();
    EXPECT_NE(Find<Game777>()->progress->txtMessage->Text(), "Ready");
    SkipTime(10);
    Step();
    EXPECT_EQ(Find<Game777>()->progress->txtMessage->Text(), "Ready");
}

TEST_F(RewardScreensTest, ASlotVideoWatchedToItsEndGivesTheSpinAtOnce) {
    Open({"miniGamesTab", "slot"});
    TapTwice(Find("spin"));
    Wait(3);
    const qint64 afterFirstSpin = Coins();

    const MessageBox& box = MessageBox::Instance();
    // First a video broken off, then one watched through. The refused attempt has to leave the
    // offer open, or the second round would find no box.
    for (const bool watched : {false, true}) {
        Tap("spin");
        Wait(0.5f);
        ASSERT_TRUE(box.IsOpen());
        EXPECT_EQ(box.txtTitle->Text(), "Free Spin");
        EXPECT_EQ(box.txtContent->Text(), "Watch a short video get <color=yellow>FREE SPIN</color>");
        EXPECT_EQ(box.txtNo->Text(), "No");
        EXPECT_EQ(box.txtYes->Text(), "Watch");
        Answer(&MessageBox::btnRight);
        EndVideo(*this, watched);
        Step();
        // One comparison serves both rounds: ready after the full video, not ready after the
        // broken one.
        EXPECT_EQ(Find<Game777>()->progress->txtMessage->Text() == "Ready", watched);
    }
    Tap("spin");
    Wait(3);
    EXPECT_GT(Coins(), afterFirstSpin);
    // The spin that was earned starts at once, without offering another video.
    EXPECT_FALSE(box.IsOpen());
}

TEST_F(RewardScreensTest, FinishedChallengeGivesItsCue) {
    ChallengeData* challenge = ChallengeDatas::Instance().GetChallengeActive();
    // Reports each goal's full total in one call, which completes the challenge without playing a
    // match.
    for (const Challenge& goal : challenge->config.challenges) challenge->DoChallenge(goal.id, goal.total);
    Open({"challenge"});
    EXPECT_EQ(Find<IconChallenge>()->txtTimer->Text(), "Reward");
    TapEach({"claim"});
    EXPECT_TRUE(Find<OpenCueDialog>());
    EXPECT_GT(CueManager::Instance().GetDataById(challenge->config.reward.cues.id)->level, 0);
    // The icon's text passes from Reward to Rewarded, so it tells a prize that is waiting from one
    // already taken.
    EXPECT_EQ(Find<IconChallenge>()->txtTimer->Text(), "Rewarded");
}

TEST_F(RewardScreensTest, ChallengePrizeShowsTheLevelItGivesOfACueAlreadyRaised) {
    ChallengeData* challenge = ChallengeDatas::Instance().GetChallengeActive();
    const ChallengeReward::Cue& prize = challenge->config.reward.cues;
    CueData& held = *CueDatas::Instance().GetCue(prize.id);
    CueDatas::Instance().BuyCue(held.id, false);
    // Two levels above the prize make the two sets of figures differ. Each round adds the cards
    // the next upgrade asks for: with a prize of level 1 the cue ends at level 3.
    while (held.level < prize.level + 2) {
        held.cards += held.RequirementCard();
        CueDatas::Instance().UpgradeCue(held.id);
    }
    for (const Challenge& goal : challenge->config.challenges) challenge->DoChallenge(goal.id, goal.total);
    Open({"challenge", "claim"});

    const CueStatsPanel* bars = Find<OpenCueDialog>()->plate->cueStats;
    const auto shown = StatValues(held.config->GetLevelStats(prize.level));
    // If both levels had the same figures, the bars could not tell which of them is shown.
    ASSERT_NE(shown, StatValues(held.CurrentStats()));
    // A bar is full at 10, so a figure of 7 fills 0.7 of it.
    for (int stat = 0; stat < 4; ++stat) EXPECT_FLOAT_EQ(bars->front[stat]->FillAmount(), shown[stat] / 10) << stat;
    // Taking a prize of a lower level must leave the raised cue as it was.
    EXPECT_EQ(held.level, prize.level + 2);
}

}  // namespace

