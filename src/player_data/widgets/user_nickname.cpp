/*
 * Shows the profile's nickname in a label from OnEnable to OnDisable, and opens the dialog for
 * changing it on a click.
 */
#include "player_data/widgets/user_nickname.h"

#include "player_data/cards/user_change_nickname.h"
#include "player_data/profile/user_profile.h"
#include "shell/core/game_manager.h"

void UserNickname::ClickNickname() {
    GameManager::Instance().OnShowDialog<UserChangeNickname>();
}

void UserNickname::OnEnable() {
    const auto show = [this](const QVariant& name) { nickName->SetPlainText(name.toString()); };
    UserProfile::Instance().AddCallbackInfo(UserProfile::UserTypeInfo::NICKNAME, {this, show});
}

void UserNickname::OnDisable() {
    // The callback captures this, so it is taken off under the same type and owner as it was added
    // with.
    UserProfile::Instance().RemoveCallbackInfo(UserProfile::UserTypeInfo::NICKNAME, this);
}
