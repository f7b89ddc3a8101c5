#pragma once

#include "match/rules/match_types.h"
#include "platform/ui/picture.h"
#include "shell/core/mono_singleton.h"

/// The pop-up that counts a run of pots.
class BallCombo : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, panel)
    WIRED(Picture, imgCombo)
    /// The picture at index n shows a combo of n.
    TUNED(QStringList, numbers, {})

    void ShowCombo(int combo);
};

/// The match scene's effects over the table: the combo pop-up and the banners that tell a player their group.
class FxManager : public MonoSingleton<FxManager, Lifetime::Scene> {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kTemplate = "UI/BattleScene/MatchEffects";

    WIRED(Node, imgStripes)
    WIRED(Node, imgSolids)
    WIRED_OPTIONAL(BallCombo, combo)

    void ShowBallTarget(BallType type);
    void ShowCombo(int count);

protected:
    void Init() override;
};
