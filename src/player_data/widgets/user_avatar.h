#pragma once

#include "platform/ui/picture.h"

/// A picture that shows anyone's avatar, built in or downloaded.
class AvatarPicture : public Picture {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The most pixels that a downloaded avatar keeps: no avatar is drawn larger.
    static constexpr QSize kLargestDownload{256, 256};

    /// The downloaded picture of an address, from the pictures that all screens share; empty until it has arrived.
    static Sprite SprAvatar(const QString& address);

    /// `avatar` is a built-in id or a web address. The picture stays as it is until a download has succeeded, and for
    /// any other text.
    void ShowAvatar(const QString& avatar);
    /// The same for a picture that passes from one player to another: the last one's face never stays.
    void ReplaceAvatar(const QString& avatar);

private:
    void OnDownloaded(const QString& address, const Sprite& picture);

    QString wanted_;
};

/// An avatar in its border; `KitAvatar` draws it.
class UserAvatar : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(AvatarPicture, imgAvatar)
    WIRED(Picture, imgBorder)
    /// Whether it is the player's own and follows the profile. Otherwise code fills it.
    TUNED(bool, followsProfile, true)

    /// What was last asked for.
    QString idAvatar;
    int idBorder = 0;

    static Sprite SprAvatar(const QString& address) { return AvatarPicture::SprAvatar(address); }

    void ParseAvatarImage(const QString& avatar);
    void ParseBorderImage(int id);

    /// Opens the choice of avatars.
    Q_INVOKABLE void ClickAvatar();
    /// Opens the player's profile card.
    Q_INVOKABLE void ClickAvatarShowDialog();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
