#pragma once

#include "player_data/widgets/user_avatar.h"

/// The entry among the avatars that offers the player's Facebook picture, or the login that would bring it.
class FacebookAvatarItem : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, tranLogin)
    WIRED(Node, tranUse)
    WIRED(Node, tranUsing)
    /// Shows a stand-in face until the picture has arrived.
    WIRED(AvatarPicture, imgAvatar)

    Q_INVOKABLE void OnClickLogin();
    Q_INVOKABLE void OnClickUse();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadFacebookAvatar();
};
