/*
 * Fills the shop's card tab, runs its purchases, and keeps the shop icons in step with the current
 * offer. `IeParseItems` makes or reuses one row per cue, and `Bind` fills the row and gives it the
 * entry to buy. A purchase goes through `callbackBuy` to `TakeCard`, after which the row is bound
 * again. When the timer runs out, `ResetData` throws the rows away and starts over.
 */
#include "shop/cards/card_screens.h"

#include "cues/collection/cue_manager.h"
#include "platform/engine/text.h"
#include "player_data/language/language_manager.h"
#include "shell/core/game_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"
#include "shop/ads/ads_manager.h"
#include "shop/ads/ads_placements.h"

void ShopCardV2Item::ParseData(const ShopCardData& entry) {
    const std::optional<qint64> price = entry.GetCoinCard();
    txtCoin->SetText(GameUtils::FormatMoneyDot(price.value_or(0)));
    // A `BUY` entry without a price shows `tranMax` in place of `tranBuy`; the other types show
    // neither.
    tranBuy->SetActive(entry.type == ShopCardType::BUY && price);
    tranMax->SetActive(entry.type == ShopCardType::BUY && !price);
    // Undoes the lock set by a press, since rows are reused.
    for (Button* button : {btFree, btWatch}) button->SetInteractable(true);
    btFree->SetActive(entry.type == ShopCardType::FREE);
    btWatch->SetActive(entry.type == ShopCardType::ADS);

    const CueData* cue = CueManager::Instance().GetDataById(entry.cueId);
    if (!cue) return;
    const qint64 required = cue->RequirementCard();
    card->ShowCue(*cue->config);
    txtCueName->SetText(cue->config->DisplayName());
    const auto feature = [](const char* key) { return LanguageManager::GetString(key, LanguageCategory::Feature); };
    txtLevel->SetText(cue->level > 0 ? Format(feature("CUE_LEVEL"), cue->level)
                      : required     ? QString()
                                     : feature("CUE_NOT_UNLOCKED"));
    cueStats->ParseStats(cue->NextStats(), cue->FullStats());
    goLock->SetActive(cue->level == 0);
    imgArrow->SetActive(cue->level > 0);
    if (cue->level > 0 && cue->cards >= required && sprArrow.size() > 1)
        imgArrow->SetSprite(sprArrow[required > 0 ? 1 : 0]);
    // With 5 of 20 cards this shows `5/20` and a quarter of the bar; with none required, the bare
    // count and an empty bar, which avoids a division by zero.
    txtCardCount->SetText(required ? Format("{0}/{1}", cue->cards, required) : ToText(cue->cards));
    imgCardFill->SetFillAmount(required ? float(cue->cards) / float(required) : 0);
}

void ShopCardV2Item::OnClickFree() {
    // Locked before the callback, so that a second tap cannot buy again while the first is under
    // way.
    btFree->SetInteractable(false);
    callbackBuy();
    SoundManager::Instance().PlayButtonClick();
}

void ShopCardV2Item::OnClickWatch() {
    const auto take = [this](bool watched) {
        if (!watched) return;
        // Locked only once the reward is earned: a video closed early answers nothing and leaves
        // the button ready for another try.
        btWatch->SetInteractable(false);
        callbackBuy();
    };
    AdsManager::Instance().ShowVideoReward(AdsVideoLocal::SHOP_FREE_CARD, {this, take});
    SoundManager::Instance().PlayButtonClick();
}

// Each cue comes with its sound, also when its row is only bound again; only a new row pops in.
Routine ShopV2CardTabContent::IeParseItems() {
    const RecordList<ShopCardData> entries = ShopCardDatas::Instance().GetShopDatas();
    for (const std::shared_ptr<ShopCardData>& entry : entries) {
        // A `QPointer` reads null once its row is destroyed, so a lost row is made anew. The
        // reference must not be used after the pause, when `ResetData` may have cleared the map.
        QPointer<ShopCardV2Item>& row = dicItems_[entry->cueId];
        const bool created = !row;
        if (created) row = World::Instantiate<ShopCardV2Item>("GUI/Dialogs/ShopV2/CueCardOffer", tranItems);
        row->SetActive(true);
        Bind(*row, entry);
        if (created) row->OnAnim();
        co_await PauseForNextCard();
    }
}

void ShopV2CardTabContent::Bind(ShopCardV2Item& row, const std::shared_ptr<ShopCardData>& entry) {
    row.ParseData(*entry);
    row.callbackBuy = {this, [this, entry] { OnBuy(entry); }};
}

void ShopV2CardTabContent::Update() {
    const float secondsLeft = ShopCardDatas::Instance().GetTimeRemain();
    txtTimer->SetText(GameUtils::ConvertFloatToTime(secondsLeft, GameUtils::kClock));
    if (secondsLeft <= 0) ResetData();
}

void ShopV2CardTabContent::ResetData() {
    for (const QPointer<ShopCardV2Item>& row : std::as_const(dicItems_)) {
        if (row) row->Destroy();
    }
    dicItems_.clear();
    ParseData();
}

// `entry` is taken by value because binding the row replaces the callback that holds it. The price
// is read before the wait and passed to `TakeCard` with the entry.
void ShopV2CardTabContent::OnBuy(std::shared_ptr<ShopCardData> entry) {
    OnShowMyTab();
    const std::optional<qint64> offered = ShopCardDatas::PriceNow(*entry);
    if (!offered) return;
    AfterPleaseWait({this, [this, entry, offered] {
                         if (ShopCardDatas::Instance().TakeCard(*entry, *offered) ==
                             ShopCardDatas::Sale::NotEnoughCoins)
                             OnNotEnought();
                         ShopCardV2Item* row = dicItems_.value(entry->cueId);
                         // The shop may have been refilled during the wait; the row is bound only
                         // if its cue still has this very entry.
                         if (row && ShopCardDatas::Instance().GetShopData(entry->cueId) == entry.get())
                             Bind(*row, entry);
                     }});
}

void IconFreeCard::OnClickIcon() {
    NotiIcon::OnClickIcon();
    ShopV2Dialog::Open(ShopV2TabId::CARD);
}

void IconShopV2::OnClickIcon() {
    // A lesson that opens the shop at the press lets the same tap through to this icon, beneath the shop by then.
    if (!GameManager::Instance().IsDialog<ShopV2Dialog>()) ShopV2Dialog::Open();
    SoundManager::Instance().PlayButtonClick();
}

void IconFreeCard::Init() {
    ShopCardDatas::Instance().AddCallback({this, &IconFreeCard::OnChangeValue});
}
void IconFreeCard::Clear() {
    ShopCardDatas::Instance().RemoveCallback(this);
}

void IconFreeCard::OnChangeValue(ShopCardType type) {
    // `FREE` lights one sign, `ADS` the other, and `BUY` neither.
    notiFree->SetActive(type == ShopCardType::FREE);
    OnNoti(type == ShopCardType::ADS);
}
