#pragma once

#include <memory>

#include "match/players/player_model.h"
#include "platform/ui/label.h"
#include "player_data/widgets/user_avatar.h"

/// The base of every panel that shows a player: match seats, result and search cards, leaderboard rows.
class PlayerCommon : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, txtNickName)
    WIRED(AvatarPicture, imgAvatar)
    WIRED_OPTIONAL(Picture, imgBorder)

    /// The panel's own copy of the player that it shows; null when it shows nobody.
    PlayerModel* Info() const { return info_.get(); }
    bool IsMine() const;

    virtual void ParseData(const PlayerModel& info);
    virtual void SetBorder(int id);
    virtual void SetNickName(const QString& nickname);
    /// A built-in avatar's id or a picture's web address. Anything else leaves the picture as it is.
    virtual void SetAvatar(const QString& avatar);
    /// A panel that shows the amount overrides this.
    virtual void SetMoney(qint64 money);
    virtual void AddMoney(qint64 money);
    virtual bool SubMoney(qint64 money);
    virtual void Clear() {}
    Q_INVOKABLE virtual void ClickPlayer() {}

protected:
    void ForgetPlayer() { info_.reset(); }

private:
    std::unique_ptr<PlayerModel> info_;
};
