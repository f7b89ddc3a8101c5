/*
 * Draws a catalogue entry together with the player's record on a row, and passes taps on to the
 * page through callbacks. In the border, sticker and table rows a parse method keeps the entry and
 * draws its picture, then a status method chooses between buying, using and in use; the status
 * method can run again alone when the record changes. These rows keep a pointer to their config,
 * which must outlive them. The avatar row differs: it keeps a copy, applies its avatar itself and
 * listens to the profile while it is enabled.
 */
#include "shop/cosmetics/cosmetic_row.h"

#include "player_data/language/language_manager.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_info.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"
#include "shop/cosmetics/table_datas.h"
#include "shop/cosmetics/user_border_data.h"

namespace {

using InfoType = UserProfile::UserTypeInfo;

}  // namespace

void CosmeticRow::OnClickUse() {
    callbackUse();
    SoundManager::Instance().PlayButtonClick();
}

// Ownership is decided first: an entry that is not owned shows the buy button even if inUse is
// true. Owned and not in use shows only the use button. With no `using_` node, an entry in use
// shows none of the three. The price is written even while its button is hidden.
void ShowCosmeticStatus(Node* buy, Label* price, Node* use, Node* using_, bool owned, bool inUse, qint64 coins) {
    buy->SetActive(!owned);
    price->SetText(GameUtils::FormatMoneyDot(coins));
    use->SetActive(owned && !inUse);
    if (using_) using_->SetActive(owned && inUse);
}

void CosmeticRow::LoadStatus(bool owned, bool inUse, qint64 price) {
    ShowCosmeticStatus(tranBuy, txtValue, tranUse, tranUsing, owned, inUse, price);
}

void ChangeAvatarItem::ParseAvatar(const AvatarItem& avatar, bool owned, bool anim) {
    item = avatar;
    isOwn = owned;
    imgAvatar->ShowAvatar(avatar.avatarID);
    txtName->SetText(avatar.avatarName);
    // ParseData reads item and isOwn, so both are set above.
    ParseData();
    if (anim) OnAnim();
}

void ChangeAvatarItem::SetEvents(Callback<> reload, Callback<> buy, Callback<> preview) {
    callbackreLoadAvatar_ = std::move(reload);
    callbackBuy = std::move(buy);
    callbackPreAvatar_ = std::move(preview);
}

void ChangeAvatarItem::ParseData() {
    // The row listens from OnEnable on, so a profile change can reach it before ParseAvatar has
    // given it an avatar.
    if (item.avatarID.isEmpty()) return;
    if (isOwn) return DisplayOwn();
    tranUse->SetActive(false);
    tranBuy->SetActive(true);
    const bool forCoins = item.type == AvatarType::BUY;
    if (forCoins) txtValue->SetText(GameUtils::FormatMoneyDot(item.price));
    if (item.type == AvatarType::WATCHVIDEO)
        txtValue->SetText(LanguageManager::GetString("TITLE_WATCH", LanguageCategory::Commons));
    iconCoin->SetActive(forCoins);
    iconVid->SetActive(!forCoins);
}

void ChangeAvatarItem::DisplayOwn() {
    tranBuy->SetActive(false);
    tranUse->SetActive(true);
    // Compares with the player's record at this moment, so calling this again is enough to correct
    // the row after a change of avatar.
    SetWorn(item.avatarID == UserInfo::Instance().avatar);
    txtUseState->SetText(Worn() ? LanguageManager::GetString("TITLE_USING", LanguageCategory::Commons)
                                : LanguageManager::GetString("SHOP_TAB_USE", LanguageCategory::Feature));
}

void ChangeAvatarItem::OnClickPreviewAvatar() {
    callbackPreAvatar_();
    SoundManager::Instance().PlayButtonClick();
}

// A tap on the avatar already worn ends without a sound or a reload. Otherwise the change comes
// first, because DisplayOwn compares with the player's record, and the reload then lets the page
// correct its other rows.
void ChangeAvatarItem::ClickChangeAvatar() {
    if (item.avatarID == UserInfo::Instance().avatar) return;
    UserProfile::Instance().ChangeAvatar(item.avatarID);
    DisplayOwn();
    callbackreLoadAvatar_();
    SoundManager::Instance().PlayButtonClick();
}

void ChangeAvatarItem::OnEnable() {
    UserProfile::Instance().AddCallbackInfo(InfoType::AVATAR, {this, &ChangeAvatarItem::OnChangeAvatarValue});
}

void ChangeAvatarItem::OnDisable() {
    UserProfile::Instance().RemoveCallbackInfo(InfoType::AVATAR, this);
}

void ChangeAvatarItem::OnChangeAvatarValue(const QVariant& value) {
    // The value only signals that something changed; the avatar itself is read from UserInfo. The
    // row that lost the mark and the one that gained it are both corrected this way.
    if (value.isValid()) ParseData();
}

void ShopBorderItem::ParseBorder(const BorderConfig* border, bool anim) {
    if (anim) OnAnim();
    config = border;
    if (!border || border->spr.isEmpty()) return;
    imgBorder->SetSprite(border->spr);
    LoadStatusBorder();
}

void ShopBorderItem::LoadStatusBorder() {
    if (!config) return;
    LoadStatus(UserBorderData::Instance().HasBorder(config->id), config->id == UserInfo::Instance().idBorder,
               config->value);
}

void ShopBorderItem::ParseEvent(Callback<> buy, Callback<> use, Callback<> preview) {
    callbackBuy = std::move(buy);
    callbackUse = std::move(use);
    callbackPreBorder_ = std::move(preview);
}

void ShopBorderItem::OnClickPreview() {
    callbackPreBorder_();
    SoundManager::Instance().PlayButtonClick();
}

void ChangeStickerItem::ParseSticker(const StickerConfig* sticker, bool anim) {
    if (anim) OnAnim();
    config = sticker;
    // Unlike a border or a table, an entry without a picture is complete: it shows tranNone and
    // still gets its status, so it can be chosen like the others.
    if (!sticker) return;
    const bool hasPicture = !sticker->spr.isEmpty();
    imgStiker->SetActive(hasPicture);
    if (hasPicture) imgStiker->SetSprite(sticker->spr);
    tranNone->SetActive(!hasPicture);
    LoadStatusSticker();
}

void ChangeStickerItem::LoadStatusSticker() {
    if (!config) return;
    StikerDatas& own = TableDatas::Instance().stikerDatas;
    LoadStatus(own.HasSticker(config->id), config->id == own.currentSticker, config->coin);
}

void ChangeStickerItem::ParseEvent(Callback<> buy, Callback<> use) {
    callbackBuy = std::move(buy);
    callbackUse = std::move(use);
}

void ChangeStickerItem::OnClickPreview() {
    callbackShowBubble();
    SoundManager::Instance().PlayButtonClick();
}

void ChangeTableItem::ParseTable(const TableConfig* table, bool anim) {
    if (anim) OnAnim();
    config = table;
    // Without a preview picture the row stops here, before its status is loaded.
    if (!table || table->sprPreview.isEmpty()) return;
    imgTable->SetSprite(table->sprPreview);
    LoadStatusTable();
}

void ChangeTableItem::LoadStatusTable() {
    if (!config) return;
    TableDatas& own = TableDatas::Instance();
    LoadStatus(own.HasTable(config->id), config->id == own.currentTableId, config->coin);
}

void ChangeTableItem::ParseEvent(Callback<> buy, Callback<> use) {
    callbackBuy = std::move(buy);
    callbackUse = std::move(use);
}

void ChangeTableItem::OnShowBubble() {
    callbackShowBubble();
    SoundManager::Instance().PlayButtonClick();
}

// A cell can be parsed again and again for different borders. The flag keeps it from subscribing
// twice, and the id is set before subscribing because OnChangeBorderValue compares with it.
void ChangeBorderItem::ParseBorder(int border, Callback<int> callback, bool addCallback) {
    SetActive(true);
    callbackSelect_ = std::move(callback);
    id = border;
    if (const Sprite picture = BorderConfigs::Instance().GetBorderSpr(border); !picture.isEmpty())
        imgBorder->SetSprite(picture);
    if (addCallback && !onAddCallbackInfo_) {
        onAddCallbackInfo_ = true;
        UserProfile::Instance().AddCallbackInfo(InfoType::BORDER, {this, &ChangeBorderItem::OnChangeBorderValue});
    }
}

void ChangeBorderItem::OnClickSelect() {
    // The toggle that is being switched off must not report its border as the choice.
    if (toggle->IsOn()) callbackSelect_(id);
}

void ChangeBorderItem::OnDisable() {
    if (!onAddCallbackInfo_) return;
    // Clearing the flag lets the next ParseBorder with addCallback subscribe again; enabling the
    // cell alone does not.
    onAddCallbackInfo_ = false;
    UserProfile::Instance().RemoveCallbackInfo(InfoType::BORDER, this);
}

void ChangeBorderItem::OnChangeBorderValue(const QVariant& value) {
    bool isNumber = false;
    const int border = value.toString().toInt(&isNumber);
    // With id 12, the value "12" shows the tick and "7" hides it, while text that is not a number
    // leaves it as it was.
    if (isNumber) tranTick->SetActive(border == id);
}
