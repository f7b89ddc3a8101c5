/*
 * Fills a page with rows and carries their taps through sale, use and preview. A fill takes the
 * list, places each entry and is framed by OnFilling and OnFilled, where the avatar and border
 * shelves restore the mark of what is tried on. A sale goes through Sell, which may wait, and for
 * coins through Purchase, which checks, asks, charges, grants and refreshes in that order. Time
 * can pass between these steps, so ownership is checked again and rows are looked up by id instead
 * of being held. The sticker and table shelves only supply their records to BubbleShelf.
 */
#include "shop/cosmetics/cosmetic_shelf.h"

#include "player_data/widgets/facebook_avatar_item.h"

#include "player_data/profile/user_profile.h"
#include "player_data/record/user_info.h"
#include "services/logging/log_categories.h"
#include "shell/sound/sound_manager.h"
#include "shop/ads/ads_manager.h"
#include "shop/cosmetics/table_datas.h"
#include "shop/cosmetics/user_avatar_data.h"
#include "shop/cosmetics/user_border_data.h"

Routine CosmeticShelf::Fill(int count, FillPace pace) {
    OnFilling();
    const int length = std::min(count, Take());
    for (int index = 0; index < length; ++index) {
        // Only newly built rows cost a pause: with six entries to place and four rows already
        // there, the loop waits twice.
        if (!Place(index, pace.animated)) continue;
        if (pace.sound) SoundManager::Instance().Play("snd_PanelIn");
        co_await Seconds(pace.pause);
    }
    OnFilled();
}

void CosmeticShelf::FillNow() {
    OnFilling();
    const int length = Take();
    for (int index = 0; index < length; ++index) Place(index, false);
    OnFilled();
}

void CosmeticShelf::Sell(std::function<void()> purchase) {
    if (!family.waitsBeforeSelling) return purchase();
    family.onSelling();
    AfterPleaseWait({&page, std::move(purchase)});
}

// What is owned by now costs nothing and only refreshes the row. The balance is checked before the
// question, so a player short of coins is not asked to confirm.
void CosmeticShelf::Purchase(qint64 price, const QString& confirmKey, Deal deal) {
    if (deal.owned()) return deal.refresh();
    if (!UserProfile::Instance().IsHasBooster(BoosterType::COIN, price)) return family.onNotEnough();
    const auto pay = [price, deal] {
        // The question may have stood open for a while, so ownership is checked once more before
        // coins are taken.
        if (deal.owned()) return deal.refresh();
        // Granting depends on this payment succeeding, and the refresh comes last because it reads
        // the new ownership.
        if (!UserProfile::Instance().UserBooster(LogSink::BuyCustom, BoosterType::COIN, price)) return;
        deal.grant();
        deal.refresh();
    };
    if (confirmKey.isEmpty()) return pay();
    ConfirmPrice(confirmKey, price, {&page, pay});
}

void AvatarShelf::PreviewAvatar(const QString& id) {
    // The order of the tests matters, since MovePreview already moves the mark: it must not run
    // before the first fill is done or on a page without an avatar widget. When the id has no row,
    // the old mark is cleared and the widget keeps its picture.
    if (filled_ && userAvatar && MovePreview(idPreAvatar, id)) userAvatar->ParseAvatarImage(id);
}

void AvatarShelf::ReloadAvatarPanel() {
    for (ChangeAvatarItem* row : std::as_const(rows_)) {
        // DisplayOwn hides the buy button, so rows of avatars not owned are left out.
        if (row->isOwn) row->DisplayOwn();
    }
    if (userAvatar) PreviewAvatar(userAvatar->idAvatar);
}

void AvatarShelf::OnBuy(const QString& id) {
    Sell([this, id] { Buy(id); });
}

bool AvatarShelf::isCanBuy(const AvatarItem& item) {
    if (item.type == AvatarType::WATCHVIDEO) return true;
    return item.type == AvatarType::BUY && UserProfile::Instance().IsHasBooster(BoosterType::COIN, item.price);
}

// Also serves an avatar that is already owned, when only its row is out of date. Ownership is
// recorded even if the avatar has no row here.
void AvatarShelf::AddBoughtAvatar(const AvatarItem& item) {
    if (!UserAvatarData::Instance().CheckIsOwn(item)) UserAvatarData::Instance().AddNewAvatar(item);
    if (ChangeAvatarItem* row = RowOf(item.avatarID)) row->ParseAvatar(item, true, false);
}

void AvatarShelf::Buy(const QString& id) {
    const AvatarItem item = CommonAvatar::Instance().GetAvatarItemById(id);
    if (UserAvatarData::Instance().CheckIsOwn(item)) return AddBoughtAvatar(item);
    if (!isCanBuy(item)) return family.onNotEnough();
    if (item.type == AvatarType::WATCHVIDEO) {
        // The item is captured by value because the video ends after Buy has returned. A video not
        // watched to the reward grants nothing.
        const auto onVideoEnded = [this, item](bool watched) {
            if (watched) AddBoughtAvatar(item);
        };
        return AdsManager::Instance().ShowVideoReward(AdsVideoLocal::SHOP_BUY_AVATAR, {&page, onVideoEnded});
    }
    // The empty key means no question is asked. The refresh does nothing because AddBoughtAvatar
    // already redraws the row.
    Purchase(item.price, {},
             {.owned = [item] { return UserAvatarData::Instance().CheckIsOwn(item); },
              .grant = [this, item] { AddBoughtAvatar(item); },
              .refresh = [] {}});
}

std::vector<AvatarItem> AvatarShelf::List() const {
    // Nothing is filtered, so a row may show an avatar that is not for sale; Buy answers a tap on
    // it with onNotEnough.
    return CommonAvatar::Instance().GetAvatars();
}

void AvatarShelf::Bind(ChangeAvatarItem& row, const AvatarItem& item, bool animated) {
    row.ParseAvatar(item, UserAvatarData::Instance().CheckIsOwn(item), animated);
}

void AvatarShelf::Rebind(ChangeAvatarItem& row, const AvatarItem& item) {
    if (family.rebindsAvatars) Bind(row, item, false);
}

void AvatarShelf::Wire(ChangeAvatarItem& row, const AvatarItem& item) {
    const QString id = item.avatarID;
    row.SetEvents({&page, [this] { ReloadAvatarPanel(); }}, {&page, [this, id] { OnBuy(id); }},
                  {&page, [this, id] { PreviewAvatar(id); }});
    row.SetPreviewable(userAvatar != nullptr);
}

void AvatarShelf::OnFilling() {
    // Built before the first avatar row, and only once as long as the earlier one still exists.
    if (!socialAvatar_ && panel && FacebookAvatarItem::IsOffered())
        socialAvatar_ = World::Instantiate<FacebookAvatarItem>(FacebookAvatarItem::kPath, panel);
}

void AvatarShelf::OnFilled() {
    // Must be set before the call below, because PreviewAvatar does nothing until then.
    filled_ = true;
    if (userAvatar) PreviewAvatar(userAvatar->idAvatar);
}

void BorderShelf::OnPreviewBorder(int id) {
    if (userAvatar && MovePreview(idBorderPreview, id)) userAvatar->ParseBorderImage(id);
}

void BorderShelf::OnBuyBorder(int id) {
    if (!RowOf(id)) return;
    Sell([this, id] {
        const BorderConfig* border = BorderConfigs::Instance().GetBorder(id);
        if (!border) return;
        // The question is asked whatever confirmsEveryPrice says.
        Purchase(border->value, "SHOP_CONFIRM_DES_FRAME",
                 {.owned = [id] { return UserBorderData::Instance().HasBorder(id); },
                  .grant = [id] { UserBorderData::Instance().AddBorder(id); },
                  .refresh =
                      [this, id] {
                          if (ShopBorderItem* row = RowOf(id)) row->ParseBorder(row->config, false);
                      }});
    });
}

void BorderShelf::OnUseBorder(int id) {
    ShopBorderItem* row = RowOf(id);
    if (!row) return;
    UserProfile::Instance().ChangeBorder(id);
    row->ParseBorder(row->config, false);
    // idBorderUsing still names the former border here. Going from 3 to 5, row 5 is redrawn, row 3
    // loses its mark, and only then does the id become 5.
    if (ShopBorderItem* before = RowOf(idBorderUsing); before && before != row) before->LoadStatusBorder();
    idBorderUsing = id;
    OnPreviewBorder(id);
}

std::vector<const BorderConfig*> BorderShelf::List() const {
    return BorderConfigs::Instance().GetBordersBuyAndAchiementCollected();
}

void BorderShelf::Wire(ShopBorderItem& row, const BorderConfig* const& border) {
    const int id = border->id;
    row.ParseEvent({&page, [this, id] { OnBuyBorder(id); }}, {&page, [this, id] { OnUseBorder(id); }},
                   {&page, [this, id] { OnPreviewBorder(id); }});
    row.SetPreviewable(userAvatar != nullptr);
}

void BorderShelf::OnFilling() {
    idBorderUsing = UserInfo::Instance().idBorder;
    // Remembers what the widget shows now, so that OnFilled can mark its row once the rows exist.
    if (userAvatar) idBorderPreview = userAvatar->idBorder;
}

void BorderShelf::OnFilled() {
    if (userAvatar) OnPreviewBorder(idBorderPreview);
}

namespace {

StikerDatas& OwnStickers() {
    return TableDatas::Instance().stikerDatas;
}

}  // namespace

std::vector<const StickerConfig*> StickerShelf::List() const {
    return StickerConfigs::Instance().GetStickerBuyAndOwn();
}
bool StickerShelf::Owned(int id) const {
    return OwnStickers().HasSticker(id);
}
// Runs as the grant of a deal, after Purchase has taken the coins.
void StickerShelf::Buy(int id) const {
    OwnStickers().BuySticker(id);
}
void StickerShelf::SetCurrent(int id) const {
    OwnStickers().SetCurrentSticker(id);
}
int StickerShelf::CurrentId() const {
    return OwnStickers().currentSticker;
}

std::vector<const TableConfig*> TableShelf::List() const {
    return TableConfigs::Instance().GetTablesBuyAndOwn();
}
bool TableShelf::Owned(int id) const {
    return TableDatas::Instance().HasTable(id);
}
void TableShelf::Buy(int id) const {
    TableDatas::Instance().BuyTable(id);
}
// BubbleShelf::OnUse calls this before it redraws the row, whose status is read from the same
// record.
void TableShelf::SetCurrent(int id) const {
    TableDatas::Instance().SetCurrentTable(id);
}
// Read at the start of each fill, so that OnUse later knows which row has to lose its mark.
int TableShelf::CurrentId() const {
    return TableDatas::Instance().currentTableId;
}
