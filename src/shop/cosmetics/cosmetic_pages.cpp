/*
 * Fills the pages of cosmetics with cards and carries a tap on a card through preview, use or
 * purchase. A purchase runs from OnBuy to Offer, which asks for a video, reports missing coins or
 * puts a question, and ends in Sell, which takes payment and adds the item. These steps pass on
 * the id alone and look the cosmetic up afresh, as its state may change while the player waits or
 * answers. After a change, Refresh brings the existing cards up to date.
 */
#include "shop/cosmetics/cosmetic_pages.h"

#include "player_data/profile/user_profile.h"
#include "player_data/widgets/facebook_avatar_item.h"
#include "services/logging/log_categories.h"
#include "shell/core/game_manager.h"
#include "shop/ads/ads_manager.h"
#include "shop/video_bonus/video_bonus_dialog_v2.h"

using CosmeticKind::Kind;

namespace {

constexpr float kCardPause = 0.1f;

/// The question before a sale; empty when none is asked.
QString ConfirmationKey(Kind kind, bool inShop) {
    // Borders are asked about everywhere, avatars nowhere, and stickers and tables only outside
    // the shop.
    if (kind == Kind::Border) return "SHOP_CONFIRM_DES_FRAME";
    if (kind == Kind::Avatar || inShop) return {};
    return kind == Kind::Sticker ? "SHOP_CONFIRM_DES_STICKER" : "SHOP_CONFIRM_DES_TABLE";
}

}  // namespace

// Can run again with a larger count: cards already there are refreshed and just the missing ones
// are added. Since AddCard registers a card before the pause, a second run in the meantime does
// not double it.
Routine CosmeticCounter::Fill(int count) {
    Refresh();
    if (kind == Kind::Avatar && !socialAvatar_ && FacebookAvatarItem::IsOffered())
        socialAvatar_ = World::Instantiate<FacebookAvatarItem>(FacebookAvatarItem::kPath, panel);
    const std::vector<Cosmetic> list = Range().List();
    for (int index = 0; index < std::min(count, int(list.size())); ++index) {
        if (cards_.contains(list[index].id)) continue;
        AddCard(list[index]);
        co_await Seconds(kCardPause);
    }
}

void CosmeticCounter::AddCard(const Cosmetic& cosmetic) {
    // The callbacks outlive the list that `cosmetic` belongs to, so they capture a copy of the id.
    const QString id = cosmetic.id;
    CosmeticItem* card = cards_[id] = World::Instantiate<CosmeticItem>(CosmeticItem::kPath, panel);
    card->callbackBuy = {this, [this, id] { OnBuy(id); }};
    card->callbackUse = {this, [this, id] { Use(id); }};
    card->callbackPreview = {this, [this, id] { Preview(id); }};
    card->ParseData(cosmetic);
    card->OnAnim();
}

void CosmeticCounter::Refresh() {
    for (const Cosmetic& cosmetic : Range().List()) {
        // Items beyond the number shown so far have no card and are skipped.
        if (CosmeticItem* card = cards_.value(cosmetic.id)) card->ParseData(cosmetic);
    }
}

void CosmeticCounter::Preview(const QString& id) {
    if (kind == Kind::Sticker || kind == Kind::Table) {
        if (const auto cosmetic = Range().Find(id); cosmetic && previewBubble)
            previewBubble->OnShowBubble(kind, *cosmetic, *cards_[id]);
        return;
    }
    if (!userAvatar) return;
    // Marks the tapped card and clears the mark on the others.
    for (const auto& [cardId, card] : cards_.asKeyValueRange()) card->SetPreviewed(cardId == id);
    if (kind == Kind::Avatar)
        userAvatar->ParseAvatarImage(id);
    else
        userAvatar->ParseBorderImage(id.toInt());
}

void CosmeticCounter::Use(const QString& id) {
    Range().Use(id);
    Refresh();
    if (previewBubble) previewBubble->OnHideBubble();
    // Shows the chosen picture on the avatar and moves the preview mark to its card, even if
    // another one was being previewed.
    if (kind == Kind::Avatar || kind == Kind::Border) Preview(id);
}

void CosmeticCounter::OnBuy(const QString& id) {
    onBuying();
    if (inShop)
        AfterPleaseWait({this, [this, id] { Offer(id); }});
    else
        Offer(id);
}

void CosmeticCounter::Offer(const QString& id) {
    const std::optional<Cosmetic> cosmetic = Range().Find(id);
    if (!cosmetic || cosmetic->owned) return;
    if (cosmetic->costsVideo) {
        const auto onVideoEnded = [this, id](bool watched) {
            // A video broken off gives nothing, and the card keeps its button.
            if (watched) Sell(id);
        };
        return AdsManager::Instance().ShowVideoReward(AdsVideoLocal::SHOP_BUY_AVATAR, {this, onVideoEnded});
    }
    if (!UserProfile::Instance().IsHasBooster(BoosterType::COIN, cosmetic->price)) return onNotEnough();
    const QString question = ConfirmationKey(kind, inShop);
    if (question.isEmpty()) return Sell(id);
    ConfirmPrice(question, cosmetic->price, {this, [this, id] { Sell(id); }});
}

void CosmeticCounter::Sell(const QString& id) {
    const std::optional<Cosmetic> cosmetic = Range().Find(id);
    // A second answer for the same item finds it owned and ends here, before any coins are taken.
    if (!cosmetic || cosmetic->owned) return;
    // Payment comes before Range().Add, so a refused payment adds nothing.
    if (!cosmetic->costsVideo &&
        !UserProfile::Instance().UserBooster(LogSink::BuyCustom, BoosterType::COIN, cosmetic->price))
        return;
    Range().Add(id);
    Refresh();
    if (previewBubble) previewBubble->OnHideBubble();
}

Routine ShopV2CustomizeTab::IeParseItems() {
    const int stock = counter->Stock();
    // With 6 to show and a stock of 4, the row shows 4 and hides the button for more; with a stock
    // of 9 it shows 6 and keeps the button.
    countShow = std::min(countShow, stock);
    co_await counter->Fill(countShow);
    btMore->SetActive(countShow < stock);
    LoadBtMore();
}

void ShopV2CustomizeTabContent::OnInit() {
    ShopV2ScrollTabContent::OnInit();
    for (ShopV2CustomizeTab* row : childTabs) {
        row->counter->onBuying = OnShowMyTab;
        row->counter->onNotEnough = OnNotEnought;
        row->SetEventShowMyTab(OnShowMyTab);
        row->OnInit();
    }
}

void ShopV2CustomizeTabContent::OnHide(int index) {
    ShopV2ScrollTabContent::OnHide(index);
    // Leaving the page switches the bubble off at once, without the folding that OnHideBubble
    // plays.
    previewBubble->HideBubble();
}

void SocialShopTabContent::OnEnable() {
    counter->onNotEnough = {this, [] { GameManager::Instance().OnShowDialog<VideoBonusDialogV2>(); }};
    // Each time the page is enabled, cards from an earlier visit are brought up to date and
    // missing ones added.
    StartRoutine(counter->Fill(counter->Stock()));
}

void SocialShopTabContent::OnDisable() {
    if (counter->previewBubble) counter->previewBubble->HideBubble();
}

void SocialShop::OpenAvatars() {
    // The tab is chosen only if the dialog was obtained.
    if (auto* shop = GameManager::Instance().OnShowDialog<SocialShop>()) shop->OnShowTab(0);
}
