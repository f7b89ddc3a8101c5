/*
 * Plays the shop, its offers, the video rewards, the VIP dialogs and the cosmetics through the
 * screens, mostly by tapping buttons found by their object names. The fixture starts a player with
 * a chosen balance, goes home and opens a page; the tests then compare balances, dialogs and saved
 * choices with what was tapped. Pages and dialogs come in with animations, so the waits between
 * the taps matter: a tap that comes too early can miss a button or leave a page half filled. Where
 * that is the very point, a test steps frame by frame instead.
 */
#include "cues/collection/cue_manager.h"
#include "match/entry/join_game_helper.h"
#include "match/tutorial/tutorial_datas.h"
#include "platform/engine/terms.h"
#include "platform/engine/text.h"
#include "player_data/record/user_datas.h"
#include "player_data/record/user_info.h"
#include "player_data/record/user_settings.h"
#include "progression/missions/mission_configs.h"
#include "progression/missions/mission_datas.h"
#include "progression/missions/mission_id.h"
#include "shell/core/game_manager.h"
#include "shell/utilities/game_utils.h"
#include "shop/cards/card_screens.h"
#include "shop/cards/shop_card_datas.h"
#include "shop/cosmetics/cosmetic_pages.h"
#include "shop/cosmetics/preview_bubble.h"
#include "shop/cosmetics/sticker_configs.h"
#include "shop/cosmetics/table_configs.h"
#include "shop/cosmetics/table_datas.h"
#include "shop/offers/package_screens.h"
#include "shop/offers/user_package_offer.h"
#include "shop/screens/box_shop.h"
#include "shop/screens/money_pages.h"
#include "shop/screens/shop_v2_dialog.h"
#include "shop/video_bonus/video_bonus_data.h"
#include "shop/video_bonus/video_bonus_dialog_v2.h"
#include "shop/video_bonus/video_front_ends.h"
#include "shop/vip/user_vip_data.h"
#include "shop/vip/vip_dialogs.h"
#include "support/game_test.h"
#include "support/match_driver.h"
#include "support/stand_in_play.h"

namespace {

class ShopScreensTest : public GameTest {
protected:
    // The player must exist before the home page is built from it. The wait at the end gives the
    // page opened last time to fill with its cards.
    void Open(const TestPlayer& player, const QStringList& buttons) {
        StartPlayer(player);
        GoHome();
        TapEach(buttons);
        Wait(3);
    }

    /// Taps the leftmost of the buttons of that name, and waits for what follows.
    void TapFirst(const QString& name) {
        const std::vector<QQuickItem*> all = FindAll<QQuickItem>(World::Current().Canvas());
        // Pages out of sight hold buttons of the same name, so the hidden ones have to be passed
        // over.
        const auto first = std::ranges::find_if(
            all, [&name](const QQuickItem* item) { return item->objectName() == name && item->isVisible(); });
        // A failed assertion leaves this helper but not the test that called it, which goes on
        // with its next line.
        ASSERT_NE(first, all.end()) << name.toStdString();
        Tap(*first);
        Wait(2);
    }

    static qint64 Held(BoosterType type) { return UserDatas::Instance().Balance(type); }
};

TEST_F(ShopScreensTest, CashArrivesOnlyWhenThePurchaseIsConfirmed) {
    Open({.cash = 0}, {"shop"});
    TapFirst("buyCash");
    CancelPurchase(*this);
    // The cancelled purchase leaves a message that has to be dismissed before the shop can be used
    // again.
    TapEach({"messageOk"});
    EXPECT_EQ(Held(BoosterType::CASH), 0);

    TapFirst("buyCash");
    ConfirmPurchase(*this);
    Wait(1);
    EXPECT_GT(Held(BoosterType::CASH), 0);
    EXPECT_TRUE(Find("thanks"));
}

TEST_F(ShopScreensTest, CoinsWithoutTheCashLeadToTheCashPage) {
    Open({.coins = 500, .cash = 0}, {"shop", "coinsTab"});
    TapFirst("buyCoins");
    TapEach({"messageYes"});
    Wait(1);
    // Agreeing to the question takes the player to the cash page and costs nothing yet.
    EXPECT_EQ(Held(BoosterType::COIN), 500);
    EXPECT_EQ(Find<ShopV2Dialog>()->tab->CurrentIndex(), int(ShopV2TabId::CASH));
}

TEST_F(ShopScreensTest, AShortageTurnsTheOpenShopToWhatItLacksAsSoonAsThePlayerAgrees) {
    Open({.coins = 0, .cash = 0}, {"shop", "cardsTab"});
    TapFirst("buyCard");
    // The question needs time to open before its button can be tapped.
    Wait(1.5f);
    Tap("messageYes");
    // A single frame has to be enough: the tab must turn with the answer, not after the question
    // has faded out. That is why the helpers that wait after a tap are not used here.
    Step();
    EXPECT_EQ(Find<ShopV2Dialog>()->tab->CurrentIndex(), int(ShopV2TabId::COIN));

    // The question has to be gone and the coin page ready before the same is tried from coins to
    // cash.
    Wait(1);
    TapFirst("buyCoins");
    Tap("messageYes");
    Step();
    EXPECT_EQ(Find<ShopV2Dialog>()->tab->CurrentIndex(), int(ShopV2TabId::CASH));
}

TEST_F(ShopScreensTest, CashBuysCoinsAndBoxesAndCoinsBuyCards) {
    Open({.coins = 0, .cash = 100'000}, {"shop", "coinsTab"});
    const auto buy = [this](const QString& button, BoosterType spent) {
        const qint64 before = Held(spent);
        TapFirst(button);
        // Some purchases ask first and some do not, so the question is answered if it is there.
        if (Find("messageYes")) TapFirst("messageYes");
        EXPECT_LT(Held(spent), before) << button.toStdString();
    };
    // The order matters: the player starts without coins, so the cards below are paid for with the
    // coins bought here.
    buy("buyCoins", BoosterType::CASH);
    EXPECT_GT(Held(BoosterType::COIN), 0);
    TapFirst("cardsTab");
    buy("buyCard", BoosterType::COIN);
    TapFirst("boxesTab");
    buy("buyBox", BoosterType::CASH);
    // The bought box waits behind a button of its own and is opened from there.
    TapFirst("openBox");
    EXPECT_TRUE(Find("boxStep"));
}

TEST_F(ShopScreensTest, TheHomeDealSellsItsCoinsAndAPurchaseSkipsWhatClosingOffers) {
    Open({.coins = 0, .cash = 100'000}, {"deals"});
    ASSERT_NE(Find<DealShopDialogs>(), nullptr);
    TapFirst("buyCoins");
    Wait(1);
    EXPECT_LT(Held(BoosterType::CASH), 100'000);
    EXPECT_GT(Held(BoosterType::COIN), 0);
    GameManager::Instance().CloseDialog<DealShopDialogs>();
    Wait(2);
    // The purchase is what keeps the video offer away when the dialog closes.
    EXPECT_FALSE(Find<VideoBonusDialogV2>());
}

TEST_F(ShopScreensTest, TheDealsCardsStepDownInHeightAndShowOnlyTheirCoinsPointsAndPrices) {
    Open({.coins = 0, .cash = 100'000}, {"deals"});
    const auto* dialog = Find<DealShopDialogs>();
    ASSERT_NE(dialog, nullptr);
    const std::vector<DealShopItem*> cards = dialog->panelShop->Children<DealShopItem>();
    const std::vector<ShopCoinConfig> packs = ShopConfigs::Instance().GetCoinConfigs();
    ASSERT_EQ(cards.size(), 3u);
    for (size_t index = 0; index < cards.size(); ++index) {
        SCOPED_TRACE(index);
        DealShopItem& card = *cards[index];
        const ShopCoinConfig& pack = packs[index];
        // Each card is 20 lower than the one before it, so the third is 40 lower than the first.
        EXPECT_EQ(card.height(), cards.front()->height() - 20 * qreal(index));
        QStringList texts;
        for (const Label* label : FindAll<Label>(&card)) {
            // Every visible text on the card is gathered, so a label too many fails the comparison
            // just like a wrong one.
            if (label->isVisible() && !label->Text().isEmpty()) texts << label->Text();
        }
        // The coins shown include the VIP multiplier and are rounded up, so the amount in the
        // pack's config is not what the card says.
        const qint64 coins =
            GameUtils::RoundUpValue(qint64(float(pack.booster.value) * UserVIPData::Instance().Multiple_BuyCoin()), 2);
        // The former price is twice the present one: a pack for 470 cash shows $940 beside $470.
        EXPECT_EQ(texts, QStringList({GameUtils::FormatMoneyDot(coins), GameUtils::FormatMoneyDot(pack.VP.value),
                                      Format("${0}", 2 * pack.cash), Format("${0}", pack.cash)}));
        for (const Picture* icon : card.imgIcons) EXPECT_EQ(icon->GetSprite(), pack.icon);
    }
}

TEST_F(ShopScreensTest, AnOfferBringsItsGoodsAndAVipTier) {
    Open({.coins = 0}, {"offers"});
    TapFirst("buyPackage");
    ConfirmPurchase(*this);
    Wait(2);
    EXPECT_GT(Held(BoosterType::COIN), 0);
    // DIAMOND is the tier a new player starts with, so anything else means that the purchase
    // raised it.
    EXPECT_NE(UserVIPData::Instance().currentTier, VIPTier::DIAMOND);
    EXPECT_TRUE(Find("useCue"));
}

TEST_F(ShopScreensTest, AnOfferOfACueAlreadyOwnedLeavesItAsItIsAndTellsTheCueShop) {
    StartPlayer({.coins = 0});
    const QString offered = UserPackageOffer::Instance().CurrentLimitedConfig()->config->cueid;
    CueManager& cues = CueManager::Instance();
    // The cue and its cards are given before the offer is opened, so the purchase meets a cue that
    // is already there.
    cues.WinCue(offered);
    cues.AddCard(offered, 7);
    QStringList sold;
    // Added after the cue was won, so the list holds what the purchase reports and nothing from
    // the preparation.
    cues.OnCueBought.Add(Owner(), [&sold](const QString& id) { sold << id; });
    GoHome();
    TapEach({"offers"});
    Wait(3);

    TapFirst("buyPackage");
    ConfirmPurchase(*this);
    Wait(2);
    // Giving the cue a second time logs an error, which the test has to expect. The rest of the
    // offer is still delivered and the listeners are still told.
    ExpectError("CueDatas:BuyCue failed");
    EXPECT_EQ(sold, QStringList{offered});
    EXPECT_EQ(cues.GetDataById(offered)->level, 1);
    EXPECT_EQ(cues.GetDataById(offered)->cards, 7);
    EXPECT_GT(Held(BoosterType::COIN), 0);
}

TEST_F(ShopScreensTest, ThePiggyBankOnTheTopBarLeadsToTheFreeCoins) {
    Open({.coins = 0}, {"piggyBank"});
    ASSERT_NE(Find<PiggyBankDialogs>(), nullptr);
    TapEach({"freeRewards"});
    Wait(2);
    // The piggy bank makes way for the video dialog and does not stay open beneath it.
    EXPECT_EQ(Find<PiggyBankDialogs>(), nullptr);
    EXPECT_NE(Find<VideoBonusDialogV2>(), nullptr);
}

TEST_F(ShopScreensTest, TheLadderPaysForAWholeVideoOnly) {
    Open({.coins = 0}, {"videoBonus"});
    TapEach({"watchStep"});
    CloseAd(*this);
    Wait(2);
    EXPECT_EQ(Held(BoosterType::COIN), 0);
    // A message may follow the video cut short and would cover the ladder, so it is dismissed if
    // it is there.
    if (Find("messageOk")) TapFirst("messageOk");

    // The same step can be tried again: a video cut short does not use it up.
    TapEach({"watchStep"});
    WatchVideo(*this);
    Wait(2);
    EXPECT_GT(Held(BoosterType::COIN), 0);
}

TEST_F(ShopScreensTest, TheWholeLadderPaysEachStepInTurnAndThenWaitsForTomorrow) {
    Open({.coins = 0, .cash = 0}, {"videoBonus"});
    const std::vector<VideoBonusRewardData> steps = VideoBonusData::Instance().GetRewards();
    qint64 coins = 0;
    qint64 cash = 0;
    for (size_t step = 0; step < steps.size(); ++step) {
        SCOPED_TRACE(step);
        // Each step has a waiting time of its own, which is skipped before its button is used.
        SkipTime(qint64(steps[step].timeWaitNext));
        Wait(1);
        TapFirst("watchStep");
        WatchVideo(*this);
        Wait(2);
        // A reward may be a box, whose opening screen covers the ladder until it is finished.
        HurryThroughBoxScreen(*this);
        for (const BoosterCommodity& reward : steps[step].rewards) {
            if (reward.type == BoosterType::COIN) coins += reward.value;
            if (reward.type == BoosterType::CASH) cash += reward.value;
        }
        EXPECT_EQ(VideoBonusData::Instance().currentIndex, int(step + 1));
        // The balance may be higher than the sum of the listed coins, because a box can hold some
        // too; the same goes for the cash.
        EXPECT_GE(Held(BoosterType::COIN), coins);
        EXPECT_GE(Held(BoosterType::CASH), cash);
    }
    EXPECT_TRUE(VideoBonusData::Instance().IsCompleted());
    EXPECT_FALSE(Find("watchStep"));
    const qint64 paid = Held(BoosterType::COIN);
    // Another hour on the same day must not bring back a step.
    SkipTime(3600);
    Wait(1);
    EXPECT_FALSE(Find("watchStep")) << "the day's ladder is over";
    EXPECT_EQ(Held(BoosterType::COIN), paid);
}

TEST_F(ShopScreensTest, TheOlderVideoDialogsPayOnceForAWholeVideo) {
    Open({.coins = 0}, {});
    int paid = 0;
    GameManager::Instance().OnShowDialog<FreeCoinDialog>()->FreeCoin("Free", "Watch one", "Well done",
                                                                     {Owner(), [&paid] { ++paid; }});
    Wait(1);
    TapFirst("watchVideo");
    CloseAd(*this);
    Wait(1);
    // A video cut short leaves the dialog without its claim button, and the video can be asked for
    // again.
    EXPECT_FALSE(Find("claimReward"));
    TapFirst("watchVideo");
    WatchVideo(*this);
    Wait(1);
    EXPECT_TRUE(Shows("Well done"));
    TapFirst("claimReward");
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(Find<FreeCoinDialog>());

    // Read before the claim, which raises the offer for the next time.
    const qint64 offer = UserBonusVideoData::Instance().GetBonusMoney();
    VideoBonusDialog* bonus = GameManager::Instance().OnShowDialog<VideoBonusDialog>();
    Wait(1);
    // The method is called directly, because the claim button is not on show before a video has
    // been watched.
    bonus->ClickClaimReward();
    EXPECT_EQ(Held(BoosterType::COIN), 0) << "nothing is claimed before a video";
    TapFirst("watchVideo");
    WatchVideo(*this);
    Wait(1);
    TapFirst("claimReward");
    // A second claim right after the tap must pay nothing; the balance checked below holds a
    // single offer.
    bonus->ClickClaimReward();
    // The pop is too short to be met by one wait, so the smallest scale over 180 frames is kept:
    // below 0.5 the panel must have started anew, and at the end it must be back at 1.
    double smallest = 1;
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        smallest = std::min(smallest, bonus->panel->scale());
    }
    EXPECT_LT(smallest, 0.5) << "the next offer pops up afresh once the coins have landed";
    EXPECT_EQ(bonus->panel->scale(), 1);
    EXPECT_EQ(Held(BoosterType::COIN), GameUtils::RoundUpValue(offer, 2));
    EXPECT_EQ(UserBonusVideoData::Instance().GetBonusMoney(), offer + UserBonusVideoData::NEXT_BONUS_MONEY);
    EXPECT_TRUE(Find("watchVideo")) << "the next video is offered";
}

TEST_F(ShopScreensTest, ARoomThatIsTooDearOpensTheCoinPage) {
    // One coin does not pay for the room, so the tap leads to the shop instead of a match.
    Open({.coins = 1}, {"room0"});
    ASSERT_TRUE(Find<ShopV2Dialog>());
    EXPECT_EQ(Find<ShopV2Dialog>()->tab->CurrentIndex(), int(ShopV2TabId::COIN));
}

TEST_F(ShopScreensTest, PagesOfPacksAndPackagesFillAgainCardByCardWhileBoxesFillAtOnce) {
    Open({}, {"shop", "offersTab", "boxesTab"});
    // The sounds of the page's cards: soon after it starts to fill again, and in all.
    const auto paced = [this]<class Page>(std::type_identity<Page>) {
        const std::vector<Page*> pages = FindAll<Page>(World::Current().Canvas());
        // A page that was not found gives -1 and -1, which no expectation below matches.
        if (pages.empty()) return std::pair(-1, -1);
        const int before = TimesPlayed("snd_PanelIn");
        // Filling the page again is what is measured, so the sounds heard until now are taken off.
        pages.front()->ParseData();
        Wait(0.1f);
        const int soon = TimesPlayed("snd_PanelIn") - before;
        Wait(2);
        return std::pair(soon, TimesPlayed("snd_PanelIn") - before);
    };
    const int cashPacks = int(ShopConfigs::Instance().cashConfigs.size());
    const int coinPacks = int(ShopConfigs::Instance().coinConfigs.size());
    const int offers = int(PackageBonusContent::Offers().size());
    // One sound in the first 0.1 s and all of them 2 s later mean that the cards come in one after
    // another.
    EXPECT_EQ(paced(std::type_identity<ShopV2CashTabContent>()), std::pair(1, cashPacks));
    // The free coins take the first place on this page, so no pack has sounded yet after 0.1 s.
    EXPECT_EQ(paced(std::type_identity<ShopV2DealTabContent>()), std::pair(0, coinPacks)) << "after the free coins";
    EXPECT_EQ(paced(std::type_identity<ShopV2PackageTabContent>()), std::pair(1, offers));
    // The boxes are simply there, without a sound.
    EXPECT_EQ(paced(std::type_identity<ShopV2BoxTabContent>()), std::pair(0, 0));
}

TEST_F(ShopScreensTest, ThePurchaseThanksCountUpInHalfASecondAmidSparks) {
    Open({}, {});
    auto* thanks =
        GameManager::Instance().OnShowDialog<PurchaseSuccessDialog>(BoosterCommodity{BoosterType::CASH, 1000});
    ASSERT_TRUE(thanks);
    EXPECT_TRUE(thanks->gParticle->Playing());
    Wait(0.25f);
    // A quarter of a second is half the way, so the number must still be climbing; at 0.55 s it
    // has arrived.
    EXPECT_NE(thanks->value->txtValue->Text(), "1.000");
    Wait(0.3f);
    EXPECT_EQ(thanks->value->txtValue->Text(), "1.000");
}

TEST_F(ShopScreensTest, ANewTierShakesTheOldBadgeAndSparksOnlyAsTheNewOneGrows) {
    Open({}, {});
    // Exactly the points the tier asks for, so reaching the limit is enough to rise.
    UserVIPData::Instance().AddVP(VIPConfigs::Instance().GetConfigByTier(VIPTier::ORANGE).VPNeed);
    auto* dialog = GameManager::Instance().OnShowDialog<VIPTierUPDialog>();
    ASSERT_TRUE(dialog);
    bool sparkedEarly = false;
    bool squashed = false;
    // Runs until the sound that marks the new badge, or gives up after 120 frames. The sparks are
    // looked at before each step, so those that start together with the sound do not count as
    // early.
    for (int frame = 0; frame < 120 && TimesPlayed("spin_reward") == 0; ++frame) {
        sparkedEarly |= dialog->gParticle->Playing();
        // A swell would scale both axes alike, so unequal scales give the shake away.
        squashed |= dialog->imgTier->LocalScale().x() != dialog->imgTier->LocalScale().y();
        Step();
    }
    EXPECT_FALSE(sparkedEarly);
    EXPECT_TRUE(squashed) << "a shake, not a swell";
    EXPECT_TRUE(dialog->gParticle->Playing());
    // The player is held until the badge has settled; a second later the button works and the
    // sparks have ended.
    EXPECT_FALSE(dialog->btnCloseDialog->Interactable());
    Wait(1);
    EXPECT_FALSE(dialog->gParticle->Playing());
    EXPECT_TRUE(dialog->btnCloseDialog->Interactable());
}

// The badge turns only once the dialog is open: until then its button lets the player go, and it waits while it turns.
TEST_F(ShopScreensTest, ANewTierLetsThePlayerGoWhileItOpensButNotWhileTheBadgeTurns) {
    Open({}, {});
    const auto announce = [](VIPTier tier) {
        UserVIPData::Instance().AddVP(VIPConfigs::Instance().GetConfigByTier(tier).VPNeed);
        return GameManager::Instance().OnShowDialog<VIPTierUPDialog>();
    };
    VIPTierUPDialog* dialog = announce(VIPTier::ORANGE);
    ASSERT_TRUE(dialog);
    // Six frames leave the dialog more than half faded in but not yet fully open, which the two
    // assertions confirm before the tap.
    Step(6);
    ASSERT_GT(dialog->Alpha(), 0.5f);
    ASSERT_LT(dialog->Alpha(), 1) << "still opening";
    Tap(dialog->btnCloseDialog);
    EXPECT_FALSE(dialog->IsOpen());
    Wait(2);
    // The turn must be dropped together with the dialog, or it would play on after the player has
    // left.
    EXPECT_EQ(TimesPlayed("find"), 0) << "a dialog left while opening turns no badge";

    dialog = announce(VIPTier::GREEN);
    Wait(0.5f);
    Tap(dialog->btnCloseDialog);
    // The same tap that closed the opening dialog is ignored now, and it works again once the turn
    // is over.
    EXPECT_TRUE(dialog->IsOpen()) << "the badge is turning";
    Wait(1.5f);
    Tap(dialog->btnCloseDialog);
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(ShopScreensTest, TheVipBoardNamesTheTiersAsTheyAreWrittenInEveryLanguage) {
    Open({}, {});
    // The language is changed before the board is opened, so its labels are filled under the new
    // one.
    Terms::Instance().SetLanguage("Arabic");
    TapEach({"vip"});
    Wait(1);
    auto* board = Find<VIPBoardDialog>();
    ASSERT_TRUE(board && board->IsActive());
    // The names stay as they are under a foreign language. A new player stands on the first tier
    // with the second one next.
    EXPECT_EQ(board->txtCurTier->Text(), "DIAMOND");
    EXPECT_EQ(board->txtNxtTier->Text(), "ORANGE");
}

TEST_F(ShopScreensTest, TheSpecialOfferCountsDownToMidnightAndRestsThereAndWithoutOneThePagesStillTurn) {
    Open({}, {"offers"});
    auto* packages = Find<PackageBonusDialog>();
    ASSERT_TRUE(packages);
    // Names the boxes that offers may hold; an offer with another box would make the lookup below
    // throw.
    const std::map<BoosterType, QString> boxNames = {{BoosterType::BOX_NOMAL, "Box Normal"},
                                                     {BoosterType::BOX_RARE, "Box Rare"},
                                                     {BoosterType::BOX_LEGENDARY, "Box Legendary"}};
    const auto cards = packages->pageView->scroll->content->Children<PackageBonusContent>();
    const std::vector<PackageBonusContent::Offer> offers = PackageBonusContent::Offers();
    for (size_t index = 0; index < offers.size(); ++index)
        EXPECT_EQ(cards[index]->txtBox->Text(), boxNames.at(offers[index].config.box.type)) << index;
    EXPECT_EQ(PackageBonusContent::GetBoxName(BoosterType::BOX_WATCH_1), "") << "nor any box that is not sold";
    PackageBonusContent* special = packages->pageView->scroll->content->Children<PackageBonusContent>().front();
    // A few seconds have passed by now, so the last digit is left open: 11:59:50 to 11:59:59 all
    // match.
    EXPECT_TRUE(special->txtTimer->Text().contains("11:59:5"));
    // Twelve hours and a minute go past the end of the offer, where the timer must rest at 0 and
    // not turn negative or start again.
    SkipTime(12 * 3600 + 60);
    Wait(0.1f);
    EXPECT_TRUE(special->txtTimer->Text().contains(">0s<")) << special->txtTimer->Text().toStdString();

    GameManager::Instance().CloseAllDialog();
    Wait(1);
    // An empty config marked as set up stands for a day without a special offer.
    UserPackageOffer::Instance().currentLimitedConfig =
        PackageBonusData{.config = PackageBonusConfig{}, .inited = true};
    TapEach({"offers"});
    ASSERT_GT(packages->pageView->PageCount(), 1);
    // The dialog opens on its first page, so there is nothing to go back to but something to go on
    // to.
    EXPECT_FALSE(packages->pageView->prevButton->Interactable());
    EXPECT_TRUE(packages->pageView->nextButton->Interactable());
}

/// The first row of the page on show that is for sale for coins.
template <class Row>
Row* FirstForCoins() {
    for (Row* row : FindAll<Row>(World::Current().Canvas())) {
        // Rows on other tabs and rows without a buy button are passed over; if none is left, the
        // result is null.
        if (!row->isVisible() || !row->tranBuy->isVisible()) continue;
        // Some avatars are not paid for with coins. The check is made at compile time, because the
        // other kinds of row have no such field.
        if constexpr (std::is_same_v<Row, ChangeAvatarItem>) {
            if (row->item.type != AvatarType::BUY) continue;
        }
        return row;
    }
    return nullptr;
}

TEST_F(ShopScreensTest, EachKindOfCosmeticIsPaidForOnceAndTheNextMatchShowsIt) {
    Open({.coins = 100'000'000}, {"profile", "changeAvatar"});
    // Buys the first row for sale on `tab`, saying no to the question first when there is one, and puts it on.
    const auto buyAndUse = [this]<class Row>(const QString& tab, bool asks, std::type_identity<Row>,
                                             const std::type_identity_t<std::function<bool(const Row&)>>& worn) {
        // The last parameter takes no part in the deduction, so a plain lambda can be passed for
        // it while the row's type comes from the tag alone.
        SCOPED_TRACE(tab.toStdString());
        TapFirst(tab);
        Row* row = FirstForCoins<Row>();
        if (!row) {
            ADD_FAILURE() << "nothing for sale";
            return;
        }
        const qint64 coins = Held(BoosterType::COIN);
        Tap(row->tranBuy);
        Wait(2);
        // Saying no must cost nothing and leave the row for sale, so that the second try can buy
        // it.
        if (asks) {
            TapFirst("messageNo");
            EXPECT_EQ(Held(BoosterType::COIN), coins);
            Tap(row->tranBuy);
            Wait(2);
            TapFirst("messageYes");
        }
        EXPECT_LT(Held(BoosterType::COIN), coins);
        ASSERT_TRUE(row->tranUse->isVisible());
        Tap(row->tranUse);
        Wait(1);
        EXPECT_TRUE(worn(*row));
        // What the purchase cost is noted once the item is in use, so the tap that follows shows
        // whether using it again costs more.
        const qint64 spent = coins - Held(BoosterType::COIN);
        Tap(row->tranUse);
        Wait(1);
        EXPECT_EQ(coins - Held(BoosterType::COIN), spent) << "a second tap pays again";
    };
    buyAndUse("avatarsTab", false, std::type_identity<ChangeAvatarItem>(),
              [](const ChangeAvatarItem& row) { return UserInfo::Instance().avatar == row.item.avatarID; });
    // The social shop has no avatar to try things on, so a row's picture is no button there.
    const int clicks = TimesPlayed("button_click");
    Tap(FirstForCoins<ChangeAvatarItem>()->imgAvatar);
    // No further click sounds, so the tap on the picture was not taken by a button.
    EXPECT_EQ(TimesPlayed("button_click"), clicks);
    buyAndUse("bordersTab", true, std::type_identity<ShopBorderItem>(),
              [](const ShopBorderItem& row) { return UserInfo::Instance().idBorder == row.config->id; });
    buyAndUse("stickersTab", true, std::type_identity<ChangeStickerItem>(), [](const ChangeStickerItem& row) {
        return TableDatas::Instance().stikerDatas.currentSticker == row.config->id;
    });
    buyAndUse("tablesTab", true, std::type_identity<ChangeTableItem>(),
              [](const ChangeTableItem& row) { return TableDatas::Instance().currentTableId == row.config->id; });
    // Both are copies, because the restart replaces the objects behind the singletons and the old
    // values are needed for comparison.
    const UserInfo worn = UserInfo::Instance();
    const TableDatas laid = TableDatas::Instance();

    Restart();
    LoadGame();
    EXPECT_EQ(UserInfo::Instance().avatar, worn.avatar);
    EXPECT_EQ(UserInfo::Instance().idBorder, worn.idBorder);
    EXPECT_EQ(TableDatas::Instance().currentTableId, laid.currentTableId);
    EXPECT_EQ(TableDatas::Instance().stikerDatas.currentSticker, laid.stikerDatas.currentSticker);
    JoinGameHelper::Instance().VsFriend();
    ASSERT_TRUE(MatchDriver(*this).WaitForMatch());
    // Looks for the sprite anywhere on the screen, so the test does not depend on where the match
    // draws its table and sticker.
    const auto isDrawn = [](const Sprite& sprite) {
        return std::ranges::count(FindAll<Picture>(World::Current().Canvas()), sprite, &Picture::GetSprite) > 0;
    };
    EXPECT_TRUE(isDrawn(TableConfigs::Instance().GetTableById(laid.currentTableId)->sprtable));
    EXPECT_TRUE(isDrawn(StickerConfigs::Instance().GetStickerConfigById(laid.stikerDatas.currentSticker)->spr));
}

TEST_F(ShopScreensTest, TheLooksTabPutsOnWhatItSellsAndCountsTheNewAvatar) {
    StartPlayer({.coins = 100'000'000});
    // Today's missions are the one that asks for a new avatar.
    MissionLevelConfig& band = MissionConfigs::Instance().allConfig.front();
    // Missions of other kinds are removed from the first band of the config, and then the packs
    // this leaves empty, so the day's draw cannot come up with anything else.
    for (MissionDataPack& pack : band.configData) {
        std::erase_if(pack.curConfigMission,
                      [](const MissionConfig& row) { return row.id != MissionID::CHANGE_AVATAR; });
    }
    std::erase_if(band.configData, [](const MissionDataPack& pack) { return pack.curConfigMission.empty(); });
    // Draws the day's missions again. It has to come after the config is trimmed, or the earlier
    // draw would stand.
    MissionDatas::Instance().ClearNewDay();
    GoHome();
    TapEach({"shop", "looksTab"});
    Wait(3);
    const ScrollView& pages = *Find<ShopV2Dialog>()->tab->scroll;
    // Drags the shop's pages slowly until the item stands inside them.
    const auto reveal = [&, this](const QQuickItem* item) {
        // A margin of 60 at both ends keeps the item from being tapped at the very edge of the
        // pages.
        const float top = float(pages.mapToScene({0, 0}).y()) + 60;
        const float bottom = top + float(pages.height()) - 120;
        for (int turn = 0; turn < 10; ++turn) {
            const float y = CentreOf(item).y();
            if (y > top && y < bottom) break;
            // A drag is at most 250 long and centred on 360. An item 300 beyond the lower limit
            // gives -300, cut to -250, and so a drag from 485 to 235. The place is measured again
            // after each drag, for ten turns at most.
            const float move = std::clamp(y < top ? top - y : bottom - y, -250.0f, 250.0f);
            Drag({640, 360 - move / 2}, {640, 360 + move / 2}, 60);
            Wait(1);
        }
    };
    // Buys the first row of `Row` for sale, for coins or a video, and taps its use button.
    const auto buyAndUse = [&, this]<class Row>(std::type_identity<Row>, bool asks) -> Row* {
        const std::vector<Row*> rows = FindAll<Row>(World::Current().Canvas());
        const auto onSale =
            std::ranges::find_if(rows, [](const Row* row) { return row->isVisible() && row->tranBuy->isVisible(); });
        // Nothing for sale gives null, which the caller checks. Rows paid for with a video count
        // here, unlike in the search for coin rows above.
        if (onSale == rows.end()) return nullptr;
        Row* row = *onSale;
        reveal(row->tranBuy);
        Tap(row->tranBuy);
        Wait(1.5f);
        if constexpr (std::is_same_v<Row, ChangeAvatarItem>) {
            // Such an avatar costs a video watched to the end instead of coins.
            if (row->item.type == AvatarType::WATCHVIDEO) EndVideo(*this, true);
        }
        if (asks) TapFirst("messageYes");
        EXPECT_TRUE(row->tranUse->isVisible()) << "bought";
        Tap(row->tranUse);
        Wait(1);
        return row;
    };
    const MissionData* mission = MissionDatas::Instance().GetMission(MissionID::CHANGE_AVATAR);
    ASSERT_TRUE(mission);
    // The mission is read through a pointer, so its later steps show up there, while this number
    // keeps the starting point.
    const qint64 counted = mission->step;

    ChangeAvatarItem* avatar = buyAndUse(std::type_identity<ChangeAvatarItem>(), false);
    ASSERT_TRUE(avatar);
    EXPECT_EQ(UserInfo::Instance().avatar, avatar->item.avatarID);
    EXPECT_TRUE(avatar->Worn());
    EXPECT_EQ(mission->step, counted + 1);
    // The shop's own avatar has to show the purchase as well, not just the player's record.
    EXPECT_EQ(Find<ShopV2CustomizeAvatarTab>()->userAvatar->idAvatar, avatar->item.avatarID) << "tried on";
    const int clicks = TimesPlayed("button_click");
    // Tapping use for what is already worn must neither sound nor count, or the mission could be
    // filled by tapping.
    Tap(avatar->tranUse);
    Wait(1);
    EXPECT_EQ(mission->step, counted + 1) << "the avatar worn is not put on again";
    EXPECT_EQ(TimesPlayed("button_click"), clicks);

    // The border asks before it is bought, while the sticker and the table below are sold without
    // a question.
    ShopBorderItem* border = buyAndUse(std::type_identity<ShopBorderItem>(), true);
    ASSERT_TRUE(border);
    EXPECT_EQ(UserInfo::Instance().idBorder, border->config->id);
    EXPECT_TRUE(border->tranUsing->isVisible());
    EXPECT_EQ(Find<ShopV2CustomizeBorderTab>()->userAvatar->idBorder, border->config->id) << "tried on";

    ChangeStickerItem* sticker = buyAndUse(std::type_identity<ChangeStickerItem>(), false);
    ASSERT_TRUE(sticker);
    EXPECT_EQ(TableDatas::Instance().stikerDatas.currentSticker, sticker->config->id);
    EXPECT_TRUE(sticker->tranUsing->isVisible());

    ChangeTableItem* table = buyAndUse(std::type_identity<ChangeTableItem>(), false);
    ASSERT_TRUE(table);
    EXPECT_EQ(TableDatas::Instance().currentTableId, table->config->id);
    EXPECT_TRUE(table->tranUsing->isVisible());
}

TEST_F(ShopScreensTest, APageOfLooksLeftWhileItFillsIsWholeWhenItReturns) {
    const auto shown = [] {
        return std::ranges::count_if(FindAll<ChangeStickerItem>(World::Current().Canvas()),
                                     [](const ChangeStickerItem* row) { return row->isVisible(); });
    };
    StartPlayer({});
    GoHome();
    TapEach({"shop"});
    Tap("looksTab");
    // The shop is closed right after the tab was tapped, with no wait between, so the page is left
    // before its rows have all come in.
    Tap("close");
    Wait(1);
    TapEach({"shop"});
    Wait(3);
    const auto* row = Find<ShopV2CustomizeStickerTab>();
    ASSERT_TRUE(row);
    // The row shows up to `countShow` stickers, or all of them if there are fewer.
    EXPECT_EQ(shown(), std::min<qint64>(row->countShow, StickerConfigs::Instance().stickers.size()))
        << "the shop's row of stickers";

    TapEach({"close", "profile", "changeAvatar"});
    // Changing tabs leaves the avatars early and comes back to them. All of them must be there in
    // the end, neither missing nor doubled.
    TapFirst("bordersTab");
    TapFirst("avatarsTab");
    Wait(5);
    EXPECT_EQ(std::ranges::count_if(FindAll<ChangeAvatarItem>(World::Current().Canvas()),
                                    [](const ChangeAvatarItem* row) { return row->isVisible(); }),
              std::ssize(CommonAvatar::Instance().avatars));
}

TEST_F(ShopScreensTest, TheShopSellsStickersWithoutAQuestionAndNeverTwice) {
    Open({.coins = 100'000'000}, {"shop", "looksTab"});
    ChangeStickerItem* row = FirstForCoins<ChangeStickerItem>();
    ASSERT_TRUE(row);
    const qint64 coins = Held(BoosterType::COIN);
    row->ClickBuy();
    // The second call comes in the same frame, before any button could have changed, so the
    // purchase itself has to refuse it.
    row->ClickBuy();
    Wait(3);
    EXPECT_FALSE(Find("messageYes"));
    EXPECT_TRUE(TableDatas::Instance().stikerDatas.HasSticker(row->config->id));
    // The difference is exactly one price.
    EXPECT_EQ(Held(BoosterType::COIN), coins - row->config->coin);
    EXPECT_TRUE(row->tranUse->isVisible());

    // The border goes through the same call but stops at a question.
    ShopBorderItem* border = FirstForCoins<ShopBorderItem>();
    ASSERT_TRUE(border);
    border->ClickBuy();
    Wait(2);
    EXPECT_TRUE(Find("messageYes")) << "a border is always confirmed";
}

TEST_F(ShopScreensTest, APlayerShortOfCoinsForLooksIsSentToTheirSource) {
    Open({.coins = 0}, {"profile", "changeAvatar", "tablesTab"});
    Tap(FirstForCoins<ChangeTableItem>()->tranBuy);
    // No question comes first here, while the shop below asks before it turns its page.
    Wait(2);
    EXPECT_TRUE(Find<VideoBonusDialogV2>()) << "the social shop offers the video ladder";

    GameManager::Instance().CloseAllDialog();
    Wait(1);
    TapEach({"shop", "looksTab"});
    Wait(2);
    // Called directly, so the row does not have to be scrolled into view first.
    FirstForCoins<ChangeTableItem>()->ClickBuy();
    Wait(2);
    TapFirst("messageYes");
    EXPECT_EQ(Find<ShopV2Dialog>()->tab->CurrentIndex(), int(ShopV2TabId::COIN)) << "the shop offers its coins";
}

TEST_F(ShopScreensTest, ABubbleLeftOpenByItsUseTellsThatItsTableIsNowInUse) {
    StartPlayer({});
    // The table must be a different one from that in use and have a picture, so that there is
    // something to change to and to show.
    const TableConfig& table = *std::ranges::find_if(TableConfigs::Instance().tables, [](const TableConfig& entry) {
        return entry.id != TableDatas::Instance().currentTableId && !entry.sprtable.isEmpty();
    });
    // Owned before the page is built, so that its bubble offers to use the table and not to buy
    // it.
    TableDatas::Instance().BuyTable(table.id);
    GoHome();
    TapEach({"profile", "changeAvatar", "tablesTab"});
    Wait(5);
    const auto rows = FindAll<ChangeTableItem>(World::Current().Canvas());
    const auto row = std::ranges::find_if(rows, [&](const ChangeTableItem* item) {
        // A row may not have been given its table yet, so its config is checked before it is read.
        return item->isVisible() && item->config && item->config->id == table.id;
    });
    ASSERT_NE(row, rows.end());
    (*row)->OnShowBubble();
    Wait(1);
    auto* bubble = Find<PreviewTableBubble>();
    ASSERT_TRUE(bubble && bubble->IsActive());
    ASSERT_TRUE(bubble->tranUse->isVisible());
    Tap(bubble->tranUse);
    Wait(1);
    EXPECT_EQ(TableDatas::Instance().currentTableId, table.id);
    EXPECT_TRUE(bubble->IsActive()) << "the social shop leaves its bubble open";
    EXPECT_FALSE(bubble->tranUse->isVisible()) << "no use for what is in use";
    EXPECT_TRUE(bubble->tranUsing->isVisible());
    // Using the table from the bubble has to reach the row behind it as well.
    EXPECT_TRUE((*row)->tranUsing->isVisible());
}

TEST_F(ShopScreensTest, TheWheelAndAFingerScrollThePagesAndAFingerTheirShelves) {
    Open({}, {"shop"});
    const ScrollView& pages = *Find<ShopV2Dialog>()->tab->scroll;
    const QQuickItem* card = Find("buyCash");
    const float cardX = CentreOf(card).x();
    Drag({900, 450}, {600, 450});
    Wait(1);
    // A drag sideways moves the shelf under the finger, and the pages must not move along with it.
    EXPECT_LT(CentreOf(card).x(), cardX - 100);
    EXPECT_EQ(pages.Offset(), 0);

    Drag({700, 300}, {700, 500});
    Wait(1);
    const float dragged = pages.Offset();
    EXPECT_GT(dragged, 100);
    Wheel({700, 400}, -3);
    Wait(1);
    // The wheel scrolls on from where the finger left the pages and does not start over.
    EXPECT_GT(pages.Offset(), dragged);
}

TEST_F(ShopScreensTest, TheCardTabBringsEachCueInWithItsSoundAndANewRotationAfresh) {
    Open({.coins = 100'000}, {"shop", "cardsTab"});
    // Collects the rows on show as pointers, so that a row used again can be told from a new one
    // with the same content.
    const auto rows = [] {
        std::vector<ShopCardV2Item*> shown;
        for (ShopCardV2Item* row : FindAll<ShopCardV2Item>(World::Current().Canvas()))
            if (row->isVisible()) shown.push_back(row);
        return shown;
    };
    const int offered = int(ShopCardDatas::Instance().GetShopDatas().size());
    ASSERT_GT(offered, 1);
    const std::vector<ShopCardV2Item*> first = rows();

    TapFirst("coinsTab");
    int sounds = TimesPlayed("snd_PanelIn");
    TapFirst("cardsTab");
    Wait(2);
    EXPECT_EQ(TimesPlayed("snd_PanelIn") - sounds, offered) << "every cue comes with its sound, also a row bound again";
    // Coming back to the tab binds the same rows again, and yet each of them sounds as if it were
    // new.
    EXPECT_EQ(rows(), first);

    sounds = TimesPlayed("snd_PanelIn");
    // The second row is used because the first one holds the free card, which has no price in
    // coins.
    const QString price = first[1]->txtCoin->Text();
    const qint64 coins = Held(BoosterType::COIN);
    Tap(first[1]->findChild<QQuickItem*>("buyCard"));
    Wait(2);
    EXPECT_LT(Held(BoosterType::COIN), coins);
    EXPECT_NE(first[1]->txtCoin->Text(), price) << "the row shows the next card's price";
    EXPECT_EQ(TimesPlayed("snd_PanelIn") - sounds, 1)
        << "the please-wait box's, as a purchase refreshes its own row only";

    sounds = TimesPlayed("snd_PanelIn");
    SkipTime(qint64(ShopCardDatas::TIME_RESET) + 1);
    Step(3);
    const std::vector<ShopCardV2Item*> fresh = rows();
    ASSERT_FALSE(fresh.empty());
    // None of the old rows may be used for the new rotation.
    EXPECT_TRUE(std::ranges::none_of(fresh, [&first](auto* row) { return std::ranges::count(first, row) > 0; }));
    // Three frames after the change the pop is still under way, so the scale must lie below 1; two
    // seconds later it is exactly 1.
    EXPECT_LT(fresh.front()->scale(), 1) << "a new rotation's rows pop in";
    Wait(2);
    EXPECT_EQ(TimesPlayed("snd_PanelIn") - sounds, int(ShopCardDatas::Instance().GetShopDatas().size()));
    EXPECT_EQ(fresh.front()->scale(), 1);
}

// A bought card presses in under the finger; the free and the video card only grey their button until they are taken.
TEST_F(ShopScreensTest, TheFreeAndTheVideoCardTakeOneTapWithoutThePressOfAPurchase) {
    Open({.coins = 100'000}, {"shop", "cardsTab"});
    const auto rowOf = [](const QQuickItem* button) {
        ShopCardV2Item* row = nullptr;
        // Climbs from the button through its parents to the row that holds it; without such a row
        // the result is null.
        for (QQuickItem* item = const_cast<QQuickItem*>(button); item && !row; item = item->parentItem())
            row = qobject_cast<ShopCardV2Item*>(item);
        return row;
    };
    // The least size of the row over the frames after a tap on `button`.
    const auto tapAndWatchSize = [this, &rowOf](QQuickItem* button) {
        const ShopCardV2Item* row = rowOf(button);
        Tap(button);
        double least = row->scale();
        // The press lasts a few frames, so the smallest scale over 15 of them is kept instead of
        // one reading.
        for (int frame = 0; frame < 15; ++frame, Step()) least = std::min(least, row->scale());
        return least;
    };
    const std::vector<QQuickItem*> all = FindAll<QQuickItem>(World::Current().Canvas());
    const auto buy = std::ranges::find_if(
        all, [](const QQuickItem* item) { return item->objectName() == "buyCard" && item->isVisible(); });
    ASSERT_NE(buy, all.end());
    EXPECT_LT(tapAndWatchSize(*buy), 0.99) << "a purchase presses its card in";
    Wait(2);

    QQuickItem* free = Find("freeCard");
    ASSERT_TRUE(free);
    ShopCardV2Item* row = rowOf(free);
    const std::shared_ptr<ShopCardData> offer = ShopCardDatas::Instance().GetShopDatas().front();
    // Counted before the tap, so the free card shows up as exactly one more.
    const qint64 cards = CueManager::Instance().GetDataById(offer->cueId)->cards;
    const int clicks = TimesPlayed("button_click");
    // The scale stayed at 1 in all frames, so the card was not pressed in, although the tap made
    // its click.
    EXPECT_EQ(tapAndWatchSize(free), 1);
    EXPECT_EQ(TimesPlayed("button_click") - clicks, 1);
    // The greyed button is what keeps a second tap from taking the card again before the row has
    // changed.
    EXPECT_FALSE(row->btFree->Interactable());
    Wait(2);
    EXPECT_EQ(CueManager::Instance().GetDataById(offer->cueId)->cards, cards + 1);
    EXPECT_EQ(ShopCardDatas::Instance().typeCard, ShopCardType::BUY);
    EXPECT_TRUE(row->tranBuy->isVisible()) << "the next card of that cue is for sale";

    // A rotation later on the same day, the first card costs a video.
    SkipTime(qint64(ShopCardDatas::TIME_RESET) + 1);
    Wait(3);
    QQuickItem* watch = Find("watchCard");
    ASSERT_TRUE(watch);
    // The new rotation may have brought other rows, so the row is looked up again from its button.
    row = rowOf(watch);
    Tap(watch);
    WatchVideo(*this);
    // After the video the button is grey until the card has been handed over.
    EXPECT_FALSE(row->btWatch->Interactable());
    Wait(2);
    EXPECT_EQ(ShopCardDatas::Instance().typeCard, ShopCardType::BUY);
}

TEST_F(ShopScreensTest, AnUnlockedCueOnTheCardTabShowsWhetherItCanLevelUp) {
    StartPlayer({});
    const std::shared_ptr<ShopCardData> entry = ShopCardDatas::Instance().GetShopDatas().front();
    CueData& cue = *CueManager::Instance().GetDataById(entry->cueId);
    // At level 1 and without cards the cue counts as unlocked but cannot rise yet. The data is
    // changed in place, and again further down, so the page has to read this very object.
    cue.level = 1;
    cue.cards = 0;
    Open({}, {"shop", "cardsTab"});
    ShopCardV2Item* row = nullptr;
    for (ShopCardV2Item* shown : FindAll<ShopCardV2Item>(World::Current().Canvas()))
        if (shown->isVisible() && shown->txtCueName->Text() == cue.config->DisplayName()) row = shown;
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->imgArrow->isVisible());
    EXPECT_FALSE(row->goLock->isVisible());
    EXPECT_EQ(row->imgArrow->GetSprite(), row->sprArrow[0]);

    cue.cards = cue.RequirementCard();
    // A change in the data does not redraw the row; leaving the tab and returning binds it again.
    TapFirst("coinsTab");
    TapFirst("cardsTab");
    Wait(2);
    EXPECT_EQ(row->imgArrow->GetSprite(), row->sprArrow[1]) << "enough cards for the next level";
}

// The last frame stands on the whole card, and a press anywhere in it ends the steps; only the card's own button
// takes the card, then or later.
TEST_F(ShopScreensTest, ALaterRunLeadsToTheFreeCardAndEndsAtAPressOnIt) {
    StartPlayer({});
    // The restart makes this a later run of the game, in which the steps to the free card are due.
    Restart();
    LoadGame();
    World::Current().LoadScene(SceneName::SCENE_HOME);
    // Each highlight needs time to appear before it is pressed. The third press falls on the card
    // itself.
    for (int step = 0; step < 3; ++step) {
        Wait(2);
        Tap("highlight");
    }
    Wait(2);
    EXPECT_FALSE(TutorialDatas::CheckNeedShowTutorialFreeCard());
    EXPECT_FALSE(Find("highlight"));
    EXPECT_EQ(ShopCardDatas::Instance().typeCard, ShopCardType::FREE) << "the card's picture takes nothing";
    // With the steps over, the card's own button still has the free card to give.
    Tap("freeCard");
    Wait(2);
    EXPECT_NE(ShopCardDatas::Instance().typeCard, ShopCardType::FREE);
}

}  // namespace

using SalePanelTest = GameTest;

TEST_F(SalePanelTest, ShowsTheFormerPriceOnlyAboveADoubledPackAndShinesFromADoubledOne) {
    LoadEmptyScene();
    auto* panel = World::Instantiate<SalePanel>("GUI/Dialogs/ShopV2/SaleTag", World::Current().Scene());
    ASSERT_TRUE(panel);

    panel->ParseSale(4.99f, 200, true);
    EXPECT_TRUE(panel->IsActiveSelf());
    EXPECT_TRUE(panel->effect->IsActiveSelf());
    // 200 percent more makes the former price 4.99 * 3 = 14.97, shown as 15. The saving is taken
    // from that rounded price: 15 - 4.99 = 10.01, shown as 10.
    EXPECT_EQ(panel->txtOldMoney->Text(), "15 $") << "14.97, rounded";
    EXPECT_EQ(panel->txtDiscardMoney->Text(), "- 10 $") << "10.01, rounded";

    panel->ParseSale(20, 100, false);
    // At 100 percent the former price is no longer shown, while the effect keeps its own active
    // flag inside the hidden panel.
    EXPECT_FALSE(panel->IsActiveSelf());
    EXPECT_TRUE(panel->effect->IsActiveSelf()) << "the shine waits for the panel";

    panel->ParseSale(20, 50, false);
    // Below 100 percent the effect is switched off as well.
    EXPECT_FALSE(panel->effect->IsActiveSelf());
}
