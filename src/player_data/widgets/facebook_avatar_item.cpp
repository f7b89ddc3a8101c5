#include "player_data/widgets/facebook_avatar_item.h"

#include "platform/net/picture_cache.h"
#include "player_data/profile/common_avatar.h"
#include "player_data/profile/facebook_login.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_info.h"
#include "services/social/c_social_manager.h"
#include "services/social/fb_manager.h"
#include "shell/sound/sound_manager.h"

bool FacebookAvatarItem::IsOffered() {
    // A player who is already logged in keeps the entry even when the social manager has Facebook
    // turned off.
    return CSocialManager::Instance().EnableFacebook() || UserInfo::Instance().IsLoginFacebook();
}

void FacebookAvatarItem::OnClickLogin() {
    if (!FBManager::Instance().IsLoginFacebook()) LogInToFacebook({this, &FacebookAvatarItem::LoadFacebookAvatar});
    SoundManager::Instance().PlayButtonClick();
}

void FacebookAvatarItem::OnClickUse() {
    if (const UserInfo& player = UserInfo::Instance(); player.IsLoginFacebook()) {
        UserProfile::Instance().ChangeAvatar(player.facebook.avatar);
        LoadFacebookAvatar();
    }
    SoundManager::Instance().PlayButtonClick();
}

void FacebookAvatarItem::OnEnable() {
    UserProfile::Instance().AddCallbackInfo(UserProfile::UserTypeInfo::AVATAR, {this, [this](const QVariant& avatar) {
                                                                                    if (!avatar.isNull())
                                                                                        LoadFacebookAvatar();
                                                                                }});
}

void FacebookAvatarItem::OnDisable() {
    UserProfile::Instance().RemoveCallbackInfo(UserProfile::UserTypeInfo::AVATAR, this);
}

void FacebookAvatarItem::LoadFacebookAvatar() {
    const UserInfo& player = UserInfo::Instance();
    if (!player.IsLoginFacebook()) return ShowLoginFacebook();
    tranFace->SetActive(true);
    tranLogin->SetActive(false);
    imgAvatar->SetActive(false);
    // Avatar 0 replaces whatever was worn before, so an old face is not left in the hidden picture
    // while a new one is awaited.
    imgAvatar->SetSprite(CommonAvatar::Instance().GetAvatarById(0));
    tranUse->SetActive(false);
    tranUsing->SetActive(false);
    const QString address = player.facebook.avatar;
    if (address.isEmpty()) return;
    if (const Sprite kept = AvatarPicture::SprAvatar(address); !kept.isEmpty()) return ParseAvatarSpr(kept);
    // The face waits in its place until there is a picture to wear: a download that fails offers nothing.
    const auto arrived = [this, address](const Sprite& picture) {
        // The address is compared again because the account may have changed during the download;
        // a late picture for the former address is dropped.
        if (!picture.isEmpty() && address == UserInfo::Instance().facebook.avatar) ParseAvatarSpr(picture);
    };
    PictureCache::Instance().Fetch(address, AvatarPicture::kLargestDownload, {this, arrived});
}

void FacebookAvatarItem::ShowLoginFacebook() {
    tranFace->SetActive(true);
    tranLogin->SetActive(true);
    imgAvatar->SetActive(false);
    tranUse->SetActive(false);
    tranUsing->SetActive(false);
}

void FacebookAvatarItem::ParseAvatarSpr(const Sprite& picture) {
    const UserInfo& player = UserInfo::Instance();
    // In use means that the player's avatar string equals the Facebook address, so exactly one of
    // tranUsing and tranUse is active.
    const bool inUse = player.avatar == player.facebook.avatar;
    tranFace->SetActive(false);
    tranLogin->SetActive(false);
    imgAvatar->SetSprite(picture);
    imgAvatar->SetActive(true);
    tranUsing->SetActive(inUse);
    tranUse->SetActive(!inUse);
}
