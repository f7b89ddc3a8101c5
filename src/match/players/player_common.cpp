/*
 * Keeps a panel's own copy of a player and passes its fields through virtual setters to the
 * widgets. Money changes end in SetMoney, so a panel that displays the amount needs to override
 * only that one.
 */
#include "match/players/player_common.h"

#include "shop/cosmetics/border_configs.h"

bool PlayerCommon::IsMine() const {
    return info_ && info_->id == UserInfo::Instance().id;
}

void PlayerCommon::ParseData(const PlayerModel& info) {
    // Copied before the setters run, since SetMoney writes to the copy. They read info_ rather
    // than the argument, which may be the old copy that this assignment frees.
    info_ = info.Clone();
    SetNickName(info_->nickname);
    SetAvatar(info_->avatar);
    SetMoney(info_->money);
    SetBorder(info_->idBorder);
}

void PlayerCommon::SetBorder(int id) {
    const Sprite border = BorderConfigs::Instance().GetBorderSpr(id);
    // An unknown border leaves the present picture in place.
    if (imgBorder && !border.isEmpty()) imgBorder->SetSprite(border);
}

void PlayerCommon::SetNickName(const QString& nickname) {
    txtNickName->SetPlainText(nickname);
}

void PlayerCommon::SetAvatar(const QString& avatar) {
    imgAvatar->ShowAvatar(avatar);
}

void PlayerCommon::SetMoney(qint64 money) {
    if (info_) info_->SetMoney(money);
}

void PlayerCommon::AddMoney(qint64 money) {
    if (info_) SetMoney(info_->money + money);
}

bool PlayerCommon::SubMoney(qint64 money) {
    if (!info_) return false;
    const bool paid = info_->SubMoney(money);
    // Runs after a refused payment too, with the amount unchanged, so a display is refreshed
    // either way.
    SetMoney(info_->money);
    return paid;
}
