#include "shop/cosmetics/cosmetic_pages.h"

#include "shell/core/game_manager.h"
#include "shop/video_bonus/video_bonus_dialog_v2.h"

namespace {

constexpr float kRowPause = 0.1f;

void OpenVideoBonus() {
    GameManager::Instance().OnShowDialog<VideoBonusDialogV2>();
}

}  // namespace

void ShopV2CustomizeChildTab::OnInit() {
    if (CosmeticShelf* shelf = Shelf()) {
        shelf->Attach(panel, userAvatar, previewBubble);
        shelf->family = {.waitsBeforeSelling = true,
                         .confirmsEveryPrice = false,
                         .onSelling = {this, [this] { ShowMyTab(); }},
                         .onNotEnough = {this, [this] { callbackBuyCoin(); }}};
    }
    ChildTabContent::OnInit();
}

void ShopV2CustomizeChildTab::OnShowMore() {
    byMore_ = true;
    ChildTabContent::OnShowMore();
}

Routine ShopV2CustomizeChildTab::IeParseItems() {
    CosmeticShelf* shelf = Shelf();
    if (!shelf) co_return;
    const int length = shelf->Take();
    countShow = std::min(countShow, length);
    co_await shelf->Fill(countShow, {.pause = kRowPause, .sound = std::exchange(byMore_, false)});
    co_await Seconds(kRowPause);
    btMore->SetActive(countShow < length);
    LoadBtMore();
}

void ShopV2CustomizeTabContent::OnInit() {
    ShopV2ScrollTabContent::OnInit();
    for (ShopV2CustomizeChildTab* child : childTabs) {
        child->SetEventMore({this, [this] { scrollTab->ChangeTab(tabIndex); }});
        child->SetEventNotEnougt({this, [this] { OnNotEnought(); }});
        child->SetEventShowMyTab({this, [this] { OnShowMyTab(); }});
        child->OnInit();
    }
}

void ShopV2CustomizeTabContent::OnHide(int index) {
    ShopV2ScrollTabContent::OnHide(index);
    OnDisable();
}

void ShopV2CustomizeTabContent::OnEnable() {
    ShopV2ScrollTabContent::OnEnable();
    for (ShopV2CustomizeChildTab* child : childTabs) {
        if (child->OnInited()) child->ParseData();
    }
}

void ShopV2CustomizeTabContent::OnDisable() {
    previewTable->HideBubble();
    previewSticker->HideBubble();
}

void SocialShopTabContent::OnShow(int index, std::any showData) {
    TabContent::OnShow(index, std::move(showData));
    ParseData();
}

void SocialShopTabContent::OnHide(int index) {
    TabContent::OnHide(index);
    if (previewBubble) previewBubble->HideBubble();
}

void SocialShopTabContent::ParseData() {
    StartRoutine(IeParseItems());
}

Routine SocialShopTabContent::IeParseItems() {
    CosmeticShelf* shelf = Shelf();
    if (!shelf) {
        co_await EndOfFrame();
        co_return;
    }
    shelf->Attach(tranItems, nullptr, previewBubble);
    shelf->family = {
        .foldsBubbleOnUse = false, .rebindsAvatars = true, .scroll = scroll, .onNotEnough = {this, OpenVideoBonus}};
    co_await Seconds(kRowPause);
    co_await shelf->Fill(std::numeric_limits<int>::max(), {.pause = kRowPause});
}

Routine ShopAvatarTabContent::IeParseItems() {
    if (onParseData_) co_return;
    onParseData_ = true;
    co_await SocialShopTabContent::IeParseItems();
    onParseData_ = false;
}

void ShopV2MoreTabContent::ParseItems() {
    CosmeticShelf* shelf = Shelf();
    if (!shelf) return;
    shelf->Attach(tranItems, userAvatar, previewBubble);
    shelf->family = {.onNotEnough = {this, OpenVideoBonus}};
    shelf->FillNow();
}

void SocialShop::OpenAvatars() {
    if (auto* shop = GameManager::Instance().OnShowDialog<SocialShop>()) shop->OnShowTab(0);
}
