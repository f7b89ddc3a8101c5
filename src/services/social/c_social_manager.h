#pragma once

#include <QImage>
#include <QMap>

#include "shell/core/mono_singleton.h"

/// The wrapper of the Facebook login. It is switched off: it answers no, and asking it to act does nothing.
class CSocialManager : public MonoSingleton<CSocialManager> {
public:
    bool EnableFacebook() const { return false; }
    bool IsInitFacebook() const { return false; }
    bool IsLoginFacebook() const { return false; }
    bool HasFacebookAccessTokenString() const { return false; }
    QString GetFacebookAccessTokenString() const { return {}; }
    QImage GetAvatarFacebook() const { return {}; }
    void LoginFacebook() {}
    void LogoutFB() {}

    /// Freezes the game's time while a login page covers it.
    void HandleHideGame(bool isGameShown);

    /// The Graph path of a user's picture.
    static QString GetPictureQuery(const QString& facebookID, std::optional<int> width = {},
                                   std::optional<int> height = {}, const QString& type = {}, bool onlyURL = false);

    /// Filled before `OnGetInfoFacebookUserCompleted` is raised.
    QMap<QString, QString> facebookUserDetails;

    Event<> OnInitFacebookCompleted;
    Event<> OnLoginFacebookSuccessed;
    Event<> OnGetInfoFacebookUserCompleted;
};
