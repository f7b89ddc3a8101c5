#pragma once

#include <QImage>
#include <QMap>

#include "player_data/record/user_info.h"
#include "shell/core/mono_singleton.h"

/// The game's side of the Facebook features: the login, and the Graph requests for profile, picture and friends.
class FBManager : public MonoSingleton<FBManager> {
public:
    void RegisterCallback();
    void UnRegisterCallback();

    bool IsLoginFacebook() const;
    /// `callback` receives the player's identity once a login has completed.
    void LoginFacebook(Callback<UserFacebookData> callback);
    void Logout();
    QImage GetAvatarFacebook() const;
    QMap<QString, QString> GetFacebookUserDatails() const;

    /// Each of these answers with the empty text on failure.
    void GetUserInfo(const QString& token, Callback<QString> callback);
    /// Answers with the picture's address.
    void GetAvatar(const QString& id, const QString& token, Callback<QString> callback);
    void GetFriend(const QString& token, Callback<QString> callback);

private:
    void OnUserInfo();
    Callback<QString> AnswerEmpty(Callback<QString> callback);

    Callback<UserFacebookData> callback_;
};
