/*
 * Draws the packages as cards, both on the shop's page and in the dialog that opens from the gift
 * button. Both take their list from PackageBonusContent::Offers and hand each entry to a card's
 * ParseData, which must run before the card can sell or count down. A purchase goes from the card
 * to IAPManager, comes back as a yes or no, and on yes is handed out by UserPackageOffer before
 * the owner's onBought runs. That callback refills the shop page or closes the dialog.
 */
#include "shop/offers/package_screens.h"

#include "platform/engine/clock.h"
#include "platform/engine/text.h"
#include "platform/engine/tween.h"
#include "player_data/language/language_manager.h"
#include "shell/core/game_asset_configs.h"
#include "shell/home/home_bars.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"
#include "shop/offers/user_package_offer.h"
#include "shop/purchases/iap_manager.h"
#include "shop/vip/user_vip_data.h"

namespace {

constexpr auto kPackageCard = "GUI/Dialogs/PackageBonus/PackageCard";

/// Dearer packages show a larger pile.
int PileOf(const PackageBonusConfig& package) {
    if (package.iapId >= 104) return 100;
    // Regular packages count from 99 and the limited one from 98, so iapId 102 gives index 3, or 4
    // under the name PACKAGE_LIMITED. From 104 upwards the index is 100 whatever the name.
    return package.iapId - (package.packagename == "PACKAGE_LIMITED" ? 98 : 99);
}

}  // namespace

std::vector<PackageBonusContent::Offer> PackageBonusContent::Offers() {
    std::vector<Offer> offers;
    const std::optional<PackageBonusData> special = UserPackageOffer::Instance().CurrentLimitedConfig();
    // CurrentLimitedConfig returns an offer only with its config filled in, so the dereference
    // needs no check of its own.
    if (special) offers.push_back({*special->config, special->timeShow});
    for (const PackageBonusConfig& package : UserPackageOffer::Instance().getConfig()) {
        // A regular package with the special offer's iapId is left out, or the same product would
        // appear on two cards.
        if (!special || package.iapId != special->config->iapId) offers.push_back({package, std::nullopt});
    }
    return offers;
}

QString PackageBonusContent::GetBoxName(BoosterType type) {
    switch (type) {
        case BoosterType::BOX_NOMAL:
        case BoosterType::BOX_RARE:
        case BoosterType::BOX_LEGENDARY:
            // The number of the enum value is part of the text key, so renumbering these box types
            // would break the lookup.
            return LanguageManager::GetString(Format("PACKAGE_BOX_{0}", int(type)), LanguageCategory::Feature);
        default: return {};
    }
}

void PackageBonusContent::ParseData(const Offer& offer, const QString& where, Callback<> onBought) {
    offer_ = offer;
    // Fixed when the card is filled. Were it worked out afresh in Update, the countdown would jump
    // back to its full length at midnight.
    dayStart_ = Clock::Now().date().startOfDay(Clock::Now().timeZone());
    where_ = where;
    onBought_ = std::move(onBought);
    const PackageBonusConfig& package = offer.config;
    imgBg->SetSprite(GameAssetConfigs::Instance()
                         .GetPackageBonusSpriteConfig(package.money, package.savingPercent)
                         .moneySpriteConfig.sprBg);
    txtName->SetText(LanguageManager::GetString(package.packagename, LanguageCategory::Feature));
    txtMoney->SetPlainText(IAPManager::Instance().FormatMoneyLocal(package));
    offBadge->SetActive(package.savingPercent > 0);
    txtOff->SetText(Format("{0}%", package.savingPercent));
    salePanel->ParseSale(package.money, package.savingPercent, true);
    txtTimer->SetActive(offer.daySec.has_value());
    ShowGoods();
}

void PackageBonusContent::OnBuy() {
    ClickBuy();
    // The package and the callback are captured by copy, because the store answers later and the
    // card may have been filled with another offer by then. The buyer gets what was on the card
    // when the button was pressed.
    const auto deliver = [package = offer_.config, onBought = onBought_](bool paid) {
        if (!paid) return ShopV2Dialog::ShowErrorPurchare();
        // Has to come before onBought: Grant also replaces a special offer that was bought, and
        // the shop page reads the list again in its callback.
        UserPackageOffer::Instance().Grant(package);
        onBought();
    };
    IAPManager::Instance().BuyProduct(offer_.config.key_iap, where_, {this, deliver});
}

void PackageBonusContent::Update() {
    // Regular packages have no countdown. For the special offer, a daySec of 86400 at 18:00 leaves
    // 86400 - 64800 = 21600 seconds, or six hours.
    if (!offer_.daySec) return;
    // Past midnight the countdown rests at nought until the next day's offer replaces this one.
    const float left = std::max(0.0f, *offer_.daySec - float(dayStart_.msecsTo(Clock::Now())) / 1000);
    txtTimer->SetText(Format("{0} <color=yellow>{1}</color>",
                             LanguageManager::GetString("PACKAGE_Limited", LanguageCategory::Feature),
                             GameUtils::ConvertFloatToTime(left, GameUtils::kClock)));
}

void PackageBonusContent::ShowGoods() {
    const PackageBonusConfig& package = offer_.config;
    // The panel is given one level above the player's record, so a cue recorded at level 0 is
    // passed as 1.
    if (const CueData* cue = package.CueData()) cueStat->ParseData(*cue->config, cue->level + 1);
    imgCoins->SetSprite(GameAssetConfigs::Instance().GetCoinSpriteWithIndex(PileOf(package)));
    // The table's coin value is before the VIP multiplier, so the card goes through BoughtCoins,
    // as Grant does when it pays.
    txtCoinValue->SetText(GameUtils::FormatMoneyDot(UserVIPData::Instance().BoughtCoins(package.coin.value)));
    imgBox->SetSprite(GameAssetConfigs::Instance().GetBoosterSprite(package.box.type));
    txtBox->SetText(GetBoxName(package.box.type));
    txtBoxValue->SetText(Format("x{0}", package.box.value));
    txtVIPValue->SetText(GameUtils::FormatMoneyDot(package.vipPoint));
}

Routine ShopV2PackageTabContent::IeParseItems() {
    using Offer = PackageBonusContent::Offer;
    return FillCards<PackageBonusContent, Offer>(
        tranItems, kPackageCard, PackageBonusContent::Offers(),
        [this](PackageBonusContent& card, const Offer& offer) {
            card.callbackBuy = OnShowMyTab;
            // The tab's own ParseData serves as onBought, so the cards are rebuilt after a sale.
            card.ParseData(offer, "Shop_Package", {this, &ShopV2PackageTabContent::ParseData});
        },
        Refill::InTurn);
}

void PackageBonusDialog::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    pageView->Init({this, &PackageBonusDialog::OnShowTab});
    ParseData();
}

void PackageBonusDialog::AnimationShow() {
    // Set before the sequence is built, as the move to the centre starts from wherever the panel
    // stands. The scale and the fade are joined to it and run over the same time.
    panel->SetLocalPosition(GiftButtonPosition());
    Sequence(panel)
        .Append(Tween::LocalMove(panel, {}, transitionTime).Ease(QEasingCurve::Linear))
        .Join(Tween::Scale(panel, 1, transitionTime).From(0).Ease(QEasingCurve::Linear))
        .Join(Tween::Fade(this, 1, transitionTime).From(0).Ease(QEasingCurve::Linear))
        .OnComplete(this, &PackageBonusDialog::OnCompleteShow);
    SoundManager::Instance().Play("snd_PanelIn");
}

void PackageBonusDialog::AnimationHide() {
    BaseDialog::AnimationHide();
    Tween::LocalMove(panel, GiftButtonPosition(), transitionTime);
}

void PackageBonusDialog::ParseData() {
    Node* pages = pageView->scroll->content;
    const std::vector<PackageBonusContent::Offer> offers = PackageBonusContent::Offers();
    std::vector<PackageBonusContent*> cards = pages->Children<PackageBonusContent>();
    while (cards.size() < offers.size()) cards.push_back(World::Instantiate<PackageBonusContent>(kPackageCard, pages));
    // Cards from earlier fillings are used again and only missing ones are created. With five
    // cards and three offers, the first three are filled and the last two are switched off.
    for (size_t index = 0; index < cards.size(); ++index) {
        cards[index]->SetActive(index < offers.size());
        if (index < offers.size())
            cards[index]->ParseData(offers[index], "Package", {this, &BaseDialog::OnCloseDialog});
    }
    SetOfferCount(int(offers.size()));
    pageView->SetPagePositions();
    pageView->SetPage(0);
    // Called directly so that the arrows match the first page and the new number of pages.
    OnShowTab(0);
}

void PackageBonusDialog::OnShowTab(int index) {
    // With a single page both arrows are off.
    pageView->prevButton->SetInteractable(index > 0);
    pageView->nextButton->SetInteractable(index < pageView->PageCount() - 1);
}

QVector2D PackageBonusDialog::GiftButtonPosition() const {
    // Without the top menu this is the origin, so the dialog grows and fades in place instead of
    // travelling.
    return TopMenuUI::Find() ? ScreenToLocal(TopMenuUI::Find()->tranGift->ScreenPosition()) : QVector2D();
}
