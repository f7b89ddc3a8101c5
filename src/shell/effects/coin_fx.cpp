/*
 * Floats a coloured amount upwards for one second, then hides it and runs the callback.
 */
#include "shell/effects/coin_fx.h"

#include "platform/engine/text.h"
#include "platform/engine/tween.h"
#include "shell/utilities/game_utils.h"

void CoinFX::CoinFx(qint64 money, Callback<> callback) {
    constexpr float kRise = 100;
    // The format supplies the sign, so the one in the number goes: -500 shows as `-500`, not
    // `--500`.
    const QString digits = GameUtils::FormatMoneyDot(money).remove('-');
    txtMoney->SetText(Format(money > 0 ? "<color=yellow>+{0}</color>" : "<color=gray>-{0}</color>", digits));

    Tween::Kill(panel);
    panel->SetLocalPosition({});
    panel->SetActive(true);
    Tween::LocalMoveY(panel, kRise, 1).OnComplete(this, [this, callback] {
        panel->SetActive(false);
        callback();
    });
}
