/*
 * Presents the maker's other games and pays the player for installing them. The lists come ready
 * made from BrelinCrossAdManager: the game dialog takes its own copy when it opens, then asks the
 * manager for pictures by game id, while the home screen's button polls the manager until there is
 * a list. The congratulation dialog stands apart, as it needs its install count set before it is
 * shown and pays at that moment.
 */
#include "shop/cross_promotion/cross_ad_dialogs.h"

#include "platform/device/device.h"
#include "platform/engine/text.h"
#include "platform/engine/tween.h"
#include "platform/storage/settings.h"
#include "player_data/language/language_manager.h"
#include "player_data/profile/user_profile.h"
#include "services/logging/log_categories.h"
#include "shell/core/game_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"

namespace {

constexpr float kSlideSeconds = 0.2f;
/// Below the page's own place, out of sight.
constexpr float kSlideDown = -700;

void OpenMoreGames() {
    if (const QString page = Settings::Text("moreGames"); !page.isEmpty()) Device::Instance().OpenUrl(page);
}

}  // namespace

void CrossAdDialog::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    // A copy, so that selectedIndex_ keeps pointing at the same game even if the manager rebuilds
    // its list while the dialog is open.
    datas_ = BrelinCrossAdManager::Instance().ProcceededDatas();
    SetHasNews(!datas_.empty());
    btnMoreGames->SetActive(!Settings::Text("moreGames").isEmpty());
    // A step of 0 moves nothing but fills the page, and pulls an index left from an earlier
    // showing back into range: 4 with a list of three becomes 2.
    OnClickNavigate(0);
}

void CrossAdDialog::OnClickNavigate(int distance) {
    // Held at 0 for an empty list, because std::clamp needs an upper bound that is not below the
    // lower one. Both arrows are then off.
    const int last = std::max(0, int(datas_.size()) - 1);
    selectedIndex_ = std::clamp(selectedIndex_ + distance, 0, last);
    goLeft->SetInteractable(selectedIndex_ > 0);
    goRight->SetInteractable(selectedIndex_ < last);
    if (datas_.empty()) return;

    const BrelinCrossAdItem& game = datas_[selectedIndex_];
    txtName->SetPlainText(game.title);
    BrelinCrossAdManager& manager = BrelinCrossAdManager::Instance();
    if (manager.GetFeaturedSpriteId(game.id).isEmpty()) manager.RequestLoadFeaturedId(game.id);
}

void CrossAdDialog::Update() {
    // Asked on each update, since the picture may arrive long after OnClickNavigate requested it.
    if (!datas_.empty())
        imgFeature->SetSprite(BrelinCrossAdManager::Instance().GetFeaturedSpriteId(datas_[selectedIndex_].id));
}

void CrossAdDialog::OnClickGame() {
    if (!datas_.empty()) Device::Instance().OpenUrl(datas_[selectedIndex_].Url());
}

void CrossAdDialog::OnClickMoreGame() {
    OpenMoreGames();
}

void MoreGameTabContent::OnClickNews() {
    GameManager::Instance().OnShowDialog<CrossAdDialog>();
    SoundManager::Instance().PlayButtonClick();
}

void MoreGameTabContent::OnClickMoreGame() {
    OpenMoreGames();
    SoundManager::Instance().PlayButtonClick();
}

void MoreGameTabContent::OnShow(int index, std::any showData) {
    SetHasMoreGames(!Settings::Text("moreGames").isEmpty());
    TabContent::OnShow(index, std::move(showData));
}

void MoreGameTabContent::AnimationShow() {
    Tween::LocalMoveY(Panel(), 0, kSlideSeconds)
        .Ease(QEasingCurve::Linear)
        .OnComplete(this, &MoreGameTabContent::OnCompleteShow);
}

void MoreGameTabContent::AnimationHide() {
    Tween::LocalMoveY(Panel(), kSlideDown, kSlideSeconds)
        .Ease(QEasingCurve::Linear)
        .OnComplete(this, &MoreGameTabContent::OnCompleteHide);
}

void CongratsInstallGameDialog::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    txtContent->SetText(
        Format(LanguageManager::GetString(data == 1 ? "CROSSADS_DES_CONGRAT" : "CROSSADS_DES_CONGRATMANY",
                                          LanguageCategory::Feature),
               data));
    // Widened before the multiplication, so the product is not limited to the range of int. Three
    // installs at 1200 each give 3600.
    const qint64 prize = qint64(data) * prizeEachInstall;
    txtPrize->SetText(GameUtils::FormatMoneyDot(prize));
    // Paid as it is shown, so that it reaches the disk with the installs it counts, and a kill before the claim
    // cannot lose it.
    UserProfile::Instance().AddBooster(LogSource::Redeem, BoosterType::COIN, prize);
}

void CongratsInstallGameDialog::RedeemPrize() {
    // Only closes, as OnShow has already paid the prize.
    OnCloseDialog();
}

Routine MailButton::WaitForNews() {
    constexpr float kCheckSeconds = 2;
    while (!BrelinCrossAdManager::Instance().ProcessCompleted()) co_await Seconds(kCheckSeconds);
    // Reached once: the routine ends here and does not look at the list again.
    goNoti->SetActive(true);
}
