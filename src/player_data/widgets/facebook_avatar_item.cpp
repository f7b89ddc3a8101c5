#include "player_data/widgets/facebook_avatar_item.h"

#include "player_data/profile/facebook_login.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_info.h"
#include "services/social/fb_manager.h"
#include "shell/sound/sound_manager.h"

void FacebookAvatarItem::OnClickLogin() {
    if (!FBManager::Instance().IsLoginFacebook()) LogInToFacebook({this, &FacebookAvatarItem::LoadFacebookAvatar});
    SoundManager::Instance().PlayButtonClick();
}

void FacebookAvatarItem::OnClickUse() {
    if (const UserInfo& player = UserInfo::Instance(); player.IsLoginFacebook())
        UserProfile::Instance().ChangeAvatar(player.facebook.avatar);
    SoundManager::Instance().PlayButtonClick();
}

void FacebookAvatarItem::OnEnable() {
    UserProfile::Instance().AddCallbackInfo(UserProfile::UserTypeInfo::AVATAR,
                                            {this, [this](const QVariant&) { LoadFacebookAvatar(); }});
}

void FacebookAvatarItem::OnDisable() {
    UserProfile::Instance().RemoveCallbackInfo(UserProfile::UserTypeInfo::AVATAR, this);
}

void FacebookAvatarItem::LoadFacebookAvatar() {
    const UserInfo& player = UserInfo::Instance();
    const bool hasPicture = player.IsLoginFacebook() && !player.facebook.avatar.isEmpty();
    tranLogin->SetActive(!player.IsLoginFacebook());
    tranUse->SetActive(hasPicture && player.avatar != player.facebook.avatar);
    tranUsing->SetActive(hasPicture && player.avatar == player.facebook.avatar);
    if (hasPicture) imgAvatar->ShowAvatar(player.facebook.avatar);
}
