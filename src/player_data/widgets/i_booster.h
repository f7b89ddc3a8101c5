#pragma once

#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "player_data/commodities/booster_commodity.h"

/// The base of every widget that shows an amount with its icon: a fixed one, or the player's balance as it changes.
class IBooster : public Node {
    Q_OBJECT
    QML_ELEMENT
    /// The kind of `booster`, for templates: `boosterType: Booster.COIN`.
    Q_PROPERTY(int boosterType READ BoosterTypeNumber WRITE SetBoosterTypeNumber)
    /// Another name for templates, which would take `onCallbackBooster` for a signal handler.
    Q_PROPERTY(bool followsProfile MEMBER onCallbackBooster)
public:
    WIRED_OPTIONAL(Picture, imgBooster)
    WIRED_OPTIONAL(Label, txtValue)

    /// Whether the amount follows the player's balance of that kind while the widget is shown.
    bool onCallbackBooster = false;
    BoosterCommodity booster;

    virtual void ParseBoostValue(qint64 value);
    virtual void ParseBoosterValue(qint64 value, const QString& prefix);
    virtual void ParseBoosterImage(BoosterType type);
    virtual void ParseBooster(const BoosterCommodity& shown);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int BoosterTypeNumber() const { return int(booster.type); }
    void SetBoosterTypeNumber(int type) { booster.type = BoosterType(type); }

    BoosterType followed_ = BoosterType::NONE;
};

/// Shows coins as a pile that grows with the amount.
class CoinSpriteBooster : public IBooster {
    Q_OBJECT
    QML_ELEMENT
public:
    void ParseBooster(const BoosterCommodity& shown) override;
};

/// One gift of a level: coins in their short form, boxes as a count.
class LevelUpGiftCommon : public IBooster {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, gCoinImage)

    void ParseBooster(const BoosterCommodity& shown) override;
};
