#pragma once

#include "match/players/player_common.h"
#include "platform/engine/tween.h"
#include "platform/ui/particles.h"
#include "player_data/commodities/booster_commodity.h"

/// One line of what a match has brought. It stays unseen until it is played.
class WinGameAddBooster : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto kPath = "GUI/Dialogs/WinnerDialog/RewardLine";

    WIRED(Picture, imgIcon)
    /// A word in the icon's place.
    WIRED(Label, gIconText)
    WIRED(Label, txtValue)
    WIRED(Node, imgRing)
    WIRED(Node, tfContent)

    void ParseData(const BoosterCommodity& reward, const QString& caption);
    void ParseData(qint64 amount, const QString& name, const QString& caption);
    Sequence OnShow();
};

/// A player's side of the result dialog.
class WinGamePlayerCommon : public PlayerCommon {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Drops in from above for the winner.
    WIRED(Node, winnerTitle)
    WIRED(Particles, particle)
    WIRED_OPTIONAL(Label, txtLevel)
    /// The template frames and lights the winner.
    OBSERVED(bool, winner, Winner, false)

    void ParseData(const PlayerModel& info) override;
    void Clear() override;
    void Win(Callback<> callback);

    void AddBoosterGet(const BoosterCommodity& reward, Node* parent, const QString& caption = {});
    void AddBoosterGet(qint64 amount, const QString& name, Node* parent, const QString& caption = {});
    /// Plays the lines one after another.
    void ShowAnniamtionGetBooster();

private:
    WinGameAddBooster& AddLine(Node* parent);

    std::vector<WinGameAddBooster*> boosterAdds_;
    Tween lines_;
};
