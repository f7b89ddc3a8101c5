/*
 * Sells cash for real money and coins for cash, and runs the dialogs around those sales. Cash
 * packs go through IAPManager, which only reports the outcome, so Grant hands out the goods. Coin
 * packs from the shop page and from the deal dialog share BuyCoinPack, which may ask first, then
 * waits, spends and grants. Closing the success, deal or piggy bank dialog can lead on to another
 * dialog or an ad.
 */
#include "shop/screens/money_pages.h"

#include "platform/engine/text.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_datas.h"
#include "player_data/statistics/user_behavior_datas.h"
#include "services/logging/log_categories.h"
#include "shell/core/game_manager.h"
#include "shell/effects/fx_helper.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"
#include "shop/ads/ads_manager.h"
#include "shop/ads/ads_placements.h"
#include "shop/purchases/iap_manager.h"
#include "shop/video_bonus/video_bonus_dialog_v2.h"
#include "shop/vip/user_vip_data.h"
#include "shop/vip/vip_dialogs.h"

Routine ShopV2CashTabContent::IeParseItems() {
    return FillCards<ShopV2Item, ShopCashConfig>(
        tranItems, "GUI/Dialogs/ShopV2/CashCard", ShopConfigs::Instance().GetCashConfigs(),
        [this](ShopV2Item& card, const ShopCashConfig& pack) {
            card.ParsePack(pack, pack.booster.value, IAPManager::Instance().FormatMoneyLocal(pack));
            card.salePanel->ParseSale(pack.money, pack.more, true);
            // Real-money price bands: 4.99 gives 0, 5 up to just under 20 gives 1, and 20 or more
            // gives 2.
            card.SetRichness(pack.money < 5 ? 0 : pack.money < 20 ? 1 : 2);
            card.callbackBuy = {this, [this, pack] { ClickBuy(pack); }};
        },
        Refill::InTurn);
}

void ShopV2CashTabContent::ClickBuy(const ShopCashConfig& pack) {
    OnShowMyTab();
    // The answer comes later, so the pack is captured by value. The callback is bound to this
    // page: if the page is gone by then, the purchase stays unconsumed with the store and answers
    // the next request for the product.
    IAPManager::Instance().BuyProduct(pack.key_iap, "Shop",
                                      {this, [this, pack](bool paid) { paid ? Grant(pack) : OnNotEnought(); }});
}

void ShopV2CashTabContent::Grant(const ShopCashConfig& pack) {
    // Reached only when the store reports success. Every part of the reward is given here, because
    // IAPManager grants nothing itself.
    UserBehaviorDatas::Instance().Purchase(pack.money);
    UserVIPData::Instance().AddVP(pack.VP.value);
    UserProfile::Instance().AddBooster(LogSource::Shop, pack.booster);
    UserDatas::Instance().BuyIAP();
    GameManager::Instance().OnShowDialog<PurchaseSuccessDialog>(pack.booster);
    ParseData();
}

namespace {

// Takes the routine by value, so that the coroutine's own frame keeps it alive through the pause;
// a reference to the caller's temporary would dangle.
Routine AfterPause(float seconds, Routine then) {
    co_await Seconds(seconds);
    co_await std::move(then);
}

}  // namespace

Routine ShopV2DealTabContent::IeParseItems() {
    constexpr float kAfterFreeCoins = 0.2f;
    freeItem->ParseData();
    return AfterPause(kAfterFreeCoins,
                      FillCards<ShopV2Item, ShopCoinConfig>(
                          tranItems, "GUI/Dialogs/ShopV2/CoinCard", ShopConfigs::Instance().GetCoinConfigs(),
                          [this](ShopV2Item& card, const ShopCoinConfig& pack) {
                              const qint64 shown = GameUtils::RoundValue(
                                  qint64(float(pack.booster.value) * UserVIPData::Instance().Multiple_BuyCoin()), 2);
                              card.ParsePack(pack, shown, GameUtils::FormatMoneyDot(pack.cash));
                              card.salePanel->ParseSale(float(pack.cash), pack.more, true);
                              // The bands use the amount after the VIP multiplier, so a card can
                              // move up with the player's tier: 800'000 coins at a multiplier of
                              // 1.5 count as about 1'200'000 and get 1 instead of 0.
                              card.SetRichness(shown < 1'000'000 ? 0 : shown < 5'000'000 ? 1 : 2);
                              card.callbackBuy = {this, [this, pack, &card] { ClickBuy(pack, &card); }};
                          },
                          Refill::InTurn));
}

void ShopV2DealTabContent::ClickBuy(const ShopCoinConfig& pack, const Node* card) {
    OnShowMyTab();
    BuyCoinPack(*this, pack, card, OnNotEnought, {this, [this] { ParseData(); }});
}

void BuyCoinPack(Node& owner, const ShopCoinConfig& pack, const Node* card, Callback<> notEnough, Callback<> bought) {
    // The cash is checked and spent only here, after any question and the please-wait dialog. A
    // failed spend calls notEnough and leaves without granting, so exactly one of notEnough and
    // bought runs.
    const auto pay = [pack, card, notEnough, bought] {
        if (!UserProfile::Instance().UserBooster(LogSink::BuyCash, BoosterType::CASH, pack.cash)) return notEnough();
        // Read before AddVP below, so the points earned by this pack cannot change its own coins.
        // A pack of 1'000 at a multiplier of 1.5 scales to 1'500.
        const qint64 scaled = qint64(float(pack.booster.value) * UserVIPData::Instance().Multiple_BuyCoin());
        const BoosterCommodity coins{
            pack.booster.type, pack.booster.type == BoosterType::COIN ? GameUtils::RoundUpValue(scaled, 2) : scaled};
        UserVIPData::Instance().AddVP(pack.VP.value);
        UserProfile::Instance().AddBooster(LogSource::Shop, coins);
        // A caller without a card may pass null; the coins are then granted without the flying
        // effect.
        if (card) FxHelper::Instance().ShowBoosterEffectV2(coins, card, 0.1f);
        bought();
    };
    const Callback<> buy(&owner, [&owner, pay] { AfterPleaseWait({&owner, pay}); });
    // A pack the player cannot afford also skips the question and goes on to pay, which reports
    // the shortage.
    if (IsCheapInCash(pack.cash) || !UserProfile::Instance().IsHasBooster(BoosterType::CASH, pack.cash))
        buy();
    else
        ConfirmPrice("SHOP_CONFIRM_DES_COMMON_CASH", pack.cash, buy);
}

void PurchaseSuccessDialog::OnShow(Callback<> callback) {
    constexpr float kCountUpSeconds = 0.5f;
    BaseDialog::OnShow(std::move(callback));
    gParticle->Play();
    // Counts up to data.value, so data must be filled in before the dialog is shown.
    value->AddValueAnimtion(0, data.value, kCountUpSeconds);
    SoundManager::Instance().Play("purchase_success");
}

void PurchaseSuccessDialog::OnCompleteHide() {
    BaseDialog::OnCompleteHide();
    gParticle->Stop();
    // Grant adds the VIP points before this dialog opens, but a tier reached by them is announced
    // only once the thanks have left the screen.
    VIPTierUPDialog::ShowIfDue();
}

void DealShopItem::ParseData(const ShopCoinConfig& config, Callback<const ShopCoinConfig&> callback) {
    config_ = config;
    callback_ = std::move(callback);
    for (Picture* icon : imgIcons) icon->SetSprite(config.icon);
    txtValue->ParseData({config.booster.type, UserVIPData::Instance().BoughtCoins(config.booster.value)});
    txtMoney->SetPlainText(Format("${0}", config.cash));
    txtOldMoney->SetPlainText(Format("${0}", 2 * config.cash));
    txtVPValue->SetText(GameUtils::FormatMoneyDot(config.VP.value));
}

void DealShopItem::ClickBuy() {
    callback_(config_);
    SoundManager::Instance().PlayButtonClick();
}

void DealShopDialogs::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    isBuyIap = false;
    // Cards destroyed since the last showing leave null pointers here. Dropping them first lets
    // the loop below build replacements, and keeps the later loop from using a null card.
    std::erase_if(readyItems, [](const QPointer<DealShopItem>& card) { return card.isNull(); });
    for (int made = 0; std::ssize(readyItems) < kCards; ++made) {
        auto* card = World::Instantiate<DealShopItem>(kItemPath, panelShop);
        if (!card) return;
        // The height shrinks with the number built in this pass: on a first showing the three
        // cards lose 0, 20 and 40 units.
        card->setHeight(card->height() - kShorterBy * made);
        readyItems.emplace_back(card);
    }
    const std::vector<ShopCoinConfig> packs = ShopConfigs::Instance().GetCoinConfigs();
    // Stops at the shorter of the two lists, so packs beyond the three cards are not shown, and a
    // short catalogue is not read past its end.
    for (size_t index = 0; index < std::min(readyItems.size(), packs.size()); ++index) {
        DealShopItem* card = readyItems[index];
        card->ParseData(packs[index], {this, [this, card](const ShopCoinConfig& pack) { ClickBuy(pack, card); }});
    }
}

void DealShopDialogs::ClickBuy(const ShopCoinConfig& pack, const Node* card) {
    BuyCoinPack(*this, pack, card, {this, ShopV2Dialog::ShowMoreCash}, {this, [this] { isBuyIap = true; }});
}

void DealShopDialogs::OnCompleteHide() {
    BaseDialog::OnCompleteHide();
    // Reads and clears the flag in one step, so one purchase spares the player the follow-up for
    // this closing only.
    if (std::exchange(isBuyIap, false)) return;
    // Draws of 70 and above lead to the ad and lower ones to the video dialog, roughly 30 against
    // 70 in a hundred.
    if (Random::Main().Range(0, 100) >= 70)
        AdsManager::Instance().ShowInterstitial(AdsInterstitialLocal::DEAL_DIALOG);
    else
        GameManager::Instance().OnShowDialog<VideoBonusDialogV2>();
}

void PiggyBankDialogs::OnCompleteHide() {
    BaseDialog::OnCompleteHide();
    GameManager::Instance().OnShowDialog<VideoBonusDialogV2>();
}
