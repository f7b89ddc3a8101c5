/*
 * Supplies what the shop's cards have in common: their animations, badges and sale prices, the
 * pacing of a page that fills, and the steps before a purchase in cash. Pages fill a card through
 * ParsePack or ParseBadges and set its callbackBuy, which ClickBuy runs on a tap. Purchase code
 * combines IsCheapInCash, ConfirmPrice and AfterPleaseWait, none of which spends anything.
 */
#include "shop/screens/shop_v2_item.h"

#include <cmath>

#include "platform/engine/text.h"
#include "platform/engine/tween.h"
#include "player_data/language/language_manager.h"
#include "player_data/profile/user_profile.h"
#include "shell/core/game_manager.h"
#include "shell/dialogs/message_box.h"
#include "shell/dialogs/please_wait_dialog.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"
#include "shop/catalogue/shop_configs.h"

void ShopV2AnimItem::OnAnim() {
    Tween::Scale(this, 1, 0.25f).From(0.5f).Ease(QEasingCurve::OutBack);
}

void ShopV2AnimItem::OnAnimBuy() {
    // Ends a scale animation that is still running, so that quick taps do not leave two of them
    // driving the same scale.
    Tween::Kill(this, true);
    Tween::Scale(this, 1, 0.25f).From(0.94f).Ease(QEasingCurve::OutBack);
}

void ShopV2AnimItem::ClickBuy() {
    OnAnimBuy();
    callbackBuy();
    SoundManager::Instance().PlayButtonClick();
}

void SalePanel::ParseSale(float money, float more, bool usdIcon) {
    effect->SetActive(more >= 100);
    SetActive(more > 100);
    // The bonus is added to the price to get the crossed-out one. A price of 20 with a bonus of
    // 150 gives 250 * 20 / 100 = 50 and a discount of 30; at 4.99 it gives 12.475, shown as 12,
    // and a discount of 7.
    const double old = std::nearbyint((more + 100) * money / 100);
    const QString unit = usdIcon ? " $" : "";
    txtOldMoney->SetText(ToText(qint64(old)) + unit);
    txtDiscardMoney->SetText("- " + ToText(qint64(std::nearbyint(old - money))) + unit);
}

void ShopV2Item::ParseBadges(float more, bool isBest, bool isMost, qint64 vipPoints) {
    txtMore->SetActive(more > 0);
    txtMore->SetText(Format(LanguageManager::GetString("TITLE_VALUEMORE", LanguageCategory::Commons), more));
    panelBestValue->SetActive(isBest);
    panelMostValue->SetActive(isMost);
    txtVPValue->SetText(GameUtils::FormatMoneyDot(vipPoints));
}

void ShopV2Item::ParsePack(const ShopPack& pack, qint64 shownAmount, const QString& price) {
    imgCoin->SetSprite(pack.icon);
    txtValue->SetText(GameUtils::FormatMoneyDot(shownAmount));
    txtPrice->SetPlainText(price);
    ParseBadges(pack.more, pack.isBest, pack.isMost, pack.VP.value);
}

Routine PauseForNextCard() {
    // The sound belongs to the card just placed, so it comes before the pause. Five cards in turn
    // take about a second.
    SoundManager::Instance().Play("snd_PanelIn");
    co_await Seconds(0.2f);
}

void AfterPleaseWait(Callback<> then) {
    GameManager::Instance().OnShowDialog<PleaseWaitDialog>({}, std::move(then));
}

bool IsCheapInCash(qint64 price) {
    // A price of 100 counts as cheap when the player holds 300 cash. False can also mean that the
    // price is out of reach, so callers test for that separately.
    return UserProfile::Instance().IsHasBooster(BoosterType::CASH, 3 * price);
}

void ConfirmPrice(const QString& key, qint64 price, Callback<> yes) {
    // Refusing has an empty callback: nothing has been spent yet, so there is nothing to undo.
    MessageBox::Instance()
        .ShowMessageBox(
            LanguageManager::GetString("SHOP_COFIRM_TITLE", LanguageCategory::Feature),
            Format(LanguageManager::GetString(key, LanguageCategory::Feature), GameUtils::FormatMoneyDot(price)))
        .SetEvent(std::move(yes), {});
}
