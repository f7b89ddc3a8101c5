/*
 * Turns an avatar string into a picture and draws it with a border. ShowAvatar tries the built-in
 * catalogue first, then the shared picture cache, and last a download whose result returns through
 * OnDownloaded. UserAvatar hands its strings to that picture and, when followsProfile is set,
 * receives them from profile callbacks between OnEnable and OnDisable.
 */
#include "player_data/widgets/user_avatar.h"

#include "platform/net/http.h"
#include "platform/net/picture_cache.h"
#include "player_data/cards/user_info_dialog.h"
#include "player_data/profile/common_avatar.h"
#include "player_data/profile/user_profile.h"
#include "services/logging/log_behavior.h"
#include "shop/cosmetics/border_configs.h"
#include "shop/cosmetics/cosmetic_pages.h"

Sprite AvatarPicture::SprAvatar(const QString& address) {
    return PictureCache::Instance().Find(address, kLargestDownload);
}

void AvatarPicture::ShowAvatar(const QString& avatar) {
    if (avatar.isEmpty()) return;
    // Recorded before any source is tried, so a download still running for an earlier avatar no
    // longer matches and is ignored when it arrives.
    wanted_ = avatar;
    if (const CommonAvatar& catalogue = CommonAvatar::Instance(); catalogue.isAvatarValid(avatar)) {
        SetSprite(catalogue.GetAvatarById(avatar));
    } else if (const Sprite downloaded = SprAvatar(avatar); !downloaded.isEmpty()) {
        SetSprite(downloaded);
    } else if (Http::IsWebAddress(avatar)) {
        const auto done = [this, avatar](const Sprite& picture) { OnDownloaded(avatar, picture); };
        PictureCache::Instance().Fetch(avatar, kLargestDownload, {this, done});
    }
}

void AvatarPicture::ReplaceAvatar(const QString& avatar) {
    // Clearing matters when the new avatar is empty: ShowAvatar then returns at once, and a
    // pending download for the previous player must not find its address still wanted.
    wanted_.clear();
    SetSprite(CommonAvatar::Instance().GetAvatarById(0));
    ShowAvatar(avatar);
}

void AvatarPicture::OnDownloaded(const QString& address, const Sprite& picture) {
    if (!picture.isEmpty() && address == wanted_) SetSprite(picture);
}

void UserAvatar::ParseAvatarImage(const QString& avatar) {
    if (avatar.isEmpty()) return;
    idAvatar = avatar;
    imgAvatar->ShowAvatar(avatar);
}

void UserAvatar::ParseBorderImage(int id) {
    idBorder = id;
    // An id without a sprite is still recorded in idBorder, but the border drawn before stays.
    if (const Sprite border = BorderConfigs::Instance().GetBorderSpr(id); !border.isEmpty())
        imgBorder->SetSprite(border);
}

void UserAvatar::ClickAvatar() {
    SocialShop::OpenAvatars();
    LogBehavior::LogPush("Social");
}

void UserAvatar::ClickAvatarShowDialog() {
    UserInfoDialog::Open(imgAvatar);
    LogBehavior::LogPush(LogBehavior::LogEvent::USERINFO);
}

void UserAvatar::OnEnable() {
    if (!followsProfile) return;
    using enum UserProfile::UserTypeInfo;
    UserProfile& profile = UserProfile::Instance();
    profile.AddCallbackInfo(AVATAR, {this, [this](const QVariant& avatar) { ParseAvatarImage(avatar.toString()); }});
    profile.AddCallbackInfo(BORDER, {this, [this](const QVariant& border) { ParseBorderImage(border.toInt()); }});
}

void UserAvatar::OnDisable() {
    using enum UserProfile::UserTypeInfo;
    // Both are removed without a look at followsProfile, so a flag changed while the widget was
    // shown leaves no callback behind.
    for (const auto type : {AVATAR, BORDER}) UserProfile::Instance().RemoveCallbackInfo(type, this);
}
