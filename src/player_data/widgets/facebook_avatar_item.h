#pragma once

#include "player_data/widgets/user_avatar.h"

/// The entry among the avatars that offers the player's Facebook picture, or the login that would bring it.
class FacebookAvatarItem : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/Users/FacebookAvatarItem";

    /// A stand-in face, shown until the picture has arrived.
    WIRED(Node, tranFace)
    WIRED(Node, tranLogin)
    WIRED(Node, tranUse)
    WIRED(Node, tranUsing)
    WIRED(AvatarPicture, imgAvatar)

    /// Whether the avatars offer the entry: only while the login can be made, or has been.
    static bool IsOffered();

    Q_INVOKABLE void OnClickLogin();
    Q_INVOKABLE void OnClickUse();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadFacebookAvatar();
    void ShowLoginFacebook();
    /// Shows the picture once it is there, with the button to use it or the mark that it is in use.
    void ParseAvatarSpr(const Sprite& picture);
};
