#pragma once

#include "player_data/commodities/booster_commodity.h"
#include "shell/widgets/text_currency.h"

/// The counter of one currency at the top of a screen; `KitWallet` draws it.
class UserBoosterTopUI : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(TextCurrency, txtCoin)
    /// A `BoosterType`, set once by the template.
    OBSERVED(int, type, Type, int(BoosterType::COIN))

    virtual void ParseValue(qint64 amount) { txtCoin->ParseData(amount); }
    /// Opens the shop.
    Q_INVOKABLE void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
