#pragma once

#include "match/players/player_model.h"
#include "platform/ui/label.h"
#include "player_data/widgets/user_avatar.h"

/// One seat of a match in the bracket.
class TournamentAvatarV2 : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(AvatarPicture, imgAva)
    /// The level shows with it.
    WIRED(Label, txtName)
    WIRED(Label, txtLvl)
    /// The frame that marks the user.
    WIRED(Node, imgBorder)

    /// A beaten player is dark.
    void Parse(const PlayerModel& model, bool isDark, bool isHaveBorder);
    void ParseEmpty(const Sprite& sprEmpty);
    /// Until the seat is next filled.
    void BlinkBorder(float cycle);

private:
    void ShowParts(bool isTaken, bool isDark, bool isHaveBorder);
};
