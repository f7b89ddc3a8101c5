#pragma once

#include "player_data/widgets/i_booster.h"
#include "progression/event_mode/event_mode_prize_configs.h"

/// One prize on the event's bar.
class EventRewardBooster : public CoinSpriteBooster {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "Kit/KitEventPrize";

    /// The tag behind the amount, as wide as the amount's characters need and no wider than the prize.
    WIRED(Node, rectValue)
    WIRED(Node, parCollect)
    WIRED(Node, tranTick)

    /// Canvas units that one character of the amount takes on its tag.
    static constexpr float sizeChar = 12;

    void ParseBooster(const BoosterCommodity& shown) override;
    void OnCollectReward();
};

/// The event's bar of fifteen balls with its prizes, as the HUD and the rules show it.
class EventPrizeBar : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Picture, imgFillBar)
    WIRED(Node, tranRewards)
    /// Rides behind the end of the fill.
    WIRED(Label, txtPoints)

    /// Empties the bar and stands each row's first prize at its count.
    void ParseData(const std::vector<RewardEventData>& rows);
    /// The fill and the count that rides behind it.
    void ShowPoints(float points);
    /// The fill alone, with the count's place; its text is left to the caller.
    void ShowFill(float points);
    void CollectReward(size_t row);

private:
    float PlaceOf(float points) const;

    std::vector<EventRewardBooster*> markers_;
};

