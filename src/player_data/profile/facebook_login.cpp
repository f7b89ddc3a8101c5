/*
 * Starts a Facebook login and hands over a callback that stores the identity, copies its avatar
 * and nickname into the profile, pays the first-login coins and then calls `done`. The callback
 * holds its own copy of `done`, so it does not depend on this function still running.
 */
#include "player_data/profile/facebook_login.h"

#include "platform/engine/text.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_info.h"
#include "services/logging/log_categories.h"
#include "services/social/fb_manager.h"
#include "shell/dialogs/message_box.h"

void LogInToFacebook(Callback<> done) {
    constexpr qint64 kFirstLoginReward = 1000;
    const auto takeIdentity = [=](const UserFacebookData& identity) {
        // Asked before LoginFacebook stores the identity, so that the answer describes the player
        // as they were before this login.
        const bool first = !UserInfo::Instance().IsLoginFacebook();
        UserInfo::Instance().LoginFacebook(identity);
        UserProfile::Instance().ChangeAvatar(identity.avatar);
        UserProfile::Instance().ChangeNickname(identity.nickname);
        if (first) {
            UserProfile::Instance().AddBooster(LogSource::Facebook, BoosterType::COIN, kFirstLoginReward);
            MessageBox::Instance().ShowMessageBox(
                "Congratulation!", Format("You got reward <color=yellow>{0}</color> coins!", kFirstLoginReward));
        }
        done();
    };
    FBManager::Instance().LoginFacebook({&World::Current(), takeIdentity});
}
