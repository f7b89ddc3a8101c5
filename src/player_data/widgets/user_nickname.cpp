#include "player_data/widgets/user_nickname.h"

#include "player_data/profile/user_profile.h"

void UserNickname::ClickNickname() {
    // LINK(UserChangeNickname): opens "GUI/Dialogs/Users/UserChangeNicknames"
}

void UserNickname::OnEnable() {
    const auto show = [this](const QVariant& name) { nickName->SetPlainText(name.toString()); };
    UserProfile::Instance().AddCallbackInfo(UserProfile::UserTypeInfo::NICKNAME, {this, show});
}

void UserNickname::OnDisable() { UserProfile::Instance().RemoveCallbackInfo(UserProfile::UserTypeInfo::NICKNAME, this); }
