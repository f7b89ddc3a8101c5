/*
 * Sells boxes for cash from cards that stand on a shop page or in a dialog of their own, and opens
 * boxes already held. FillShelf fills either place with the same cards. A tap works out the cost,
 * may ask for confirmation, and ends in BuyBox, where cash is spent before anything is given.
 */
#include "shop/screens/box_shop.h"

#include "cues/box_opening/open_box_v2_dialog.h"
#include "platform/engine/text.h"
#include "player_data/profile/user_profile.h"
#include "services/logging/log_categories.h"
#include "shell/core/game_asset_configs.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"
#include "shop/vip/user_vip_data.h"

Routine ShopBoxV2Item::FillShelf(Node* panel, Callback<> onBuying) {
    return FillCards<ShopBoxV2Item, ShopBoxConfig>(panel, "GUI/Dialogs/ShopV2/BoxCard",
                                                   ShopBoxConfigs::Instance().boxConfigs,
                                                   [onBuying](ShopBoxV2Item& card, const ShopBoxConfig& config) {
                                                       card.callbackBuy = onBuying;
                                                       card.ParseData(config);
                                                   });
}

void ShopBoxV2Item::OnClickBuy(int count) {
    ClickBuy();
    // Only a count of exactly 3 gets the bundle price. With cashX1 at 100 and cashX3 at 250, two
    // boxes cost 200 and three cost 250.
    const qint64 cost = count == 3 ? config_.cashX3 : config_.cashX1 * count;
    const Callback<> buy(this, [=, this] { BuyBox(count, cost); });
    // A player who cannot pay is not asked either, since BuyBox will offer more cash instead. At a
    // cost of 100, holding 400 or 50 skips the question and holding 200 brings it up.
    if (IsCheapInCash(cost) || !UserProfile::Instance().IsHasBooster(BoosterType::CASH, cost))
        AfterPleaseWait(buy);
    else
        ConfirmPrice("SHOP_CONFIRM_DES_STICKER", cost, buy);
}

void ShopBoxV2Item::OnClickOpen() {
    OnAnimBuy();
    OpenBoxV2Dialog::SpendAndOpen(config_.box);
    SoundManager::Instance().PlayButtonClick();
}

void ShopBoxV2Item::ParseData(const ShopBoxConfig& config) {
    config_ = config;
    if (const BoosterConfig* box = GameAssetConfigs::Instance().GetBooster(config.box)) {
        imgCoin->SetSprite(box->spr);
        txtValue->SetText(box->DisplayName());
    }
    txtPrice->SetText(GameUtils::FormatMoneyDot(config.cashX1));
    txtCashX3->SetText(GameUtils::FormatMoneyDot(config.cashX3));
    ParseBadges(config.more, config.isBest, config.isMost, config.vipPoint);
    salePanel->ParseSale(float(config.cashX3), config.more, false);
    // The distance from BOX_OTHER_1 in the enum is the richness, so reordering BoosterType changes
    // the backgrounds.
    SetRichness(int(config.box) - int(BoosterType::BOX_OTHER_1));
    UserProfile::Instance().AddCallbackBooster(config.box, {this, &ShopBoxV2Item::ShowCount});
}

void ShopBoxV2Item::ShowCount(qint64 held) {
    txtNum->SetText(ToText(held));
    tranOpen->SetActive(held > 0);
}

void ShopBoxV2Item::BuyBox(int count, qint64 cost) {
    // The balance may have changed since the tap, so the spend itself decides: if it fails,
    // neither points nor boxes are given.
    if (!UserProfile::Instance().UserBooster(LogSink::BuyBox, BoosterType::CASH, cost))
        return ShopV2Dialog::ShowMoreCash();
    UserVIPData::Instance().AddVP(config_.vipPoint * count);
    UserProfile::Instance().AddBooster(LogSource::Shop, config_.box, count);
}

void ShopBoxV2Dialog::OnCompleteShow() {
    BaseDialog::OnCompleteShow();
    // Ends a fill left over from an earlier showing, as two running together could each build the
    // missing cards.
    StopAllRoutines();
    StartRoutine(ShopBoxV2Item::FillShelf(tranItems, {}));
}
