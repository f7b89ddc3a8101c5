/*
 * Fills the player's profile card and animates it out of and back into a source node. `Open` shows
 * the dialog and passes it the player's data; `ParseData` then distributes that to the record, cue
 * and VIP parts. While the card is enabled, a coin callback keeps the balance current, and a visit
 * to the cue shop adds a listener for the chosen cue. `AnimationShow` stores the start position
 * that `AnimationHide` returns to.
 */
#include "player_data/cards/user_info_dialog.h"

#include "cues/collection/cue_manager.h"
#include "cues/cue_shop/shop_cue_dialog.h"
#include "platform/engine/text.h"
#include "platform/engine/tween.h"
#include "player_data/profile/user_flag_configs.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_datas.h"
#include "services/logging/log_behavior.h"
#include "shell/core/game_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"
#include "shop/vip/user_vip_data.h"
#include "shop/vip/vip_dialogs.h"

void UserStatiticsUI::ParseData(const UserStatistics& stat) {
    // Expects a value that is already a percentage: 52.5 is shown with two decimals as 52.50.
    const auto rate = [](float percent) { return Format(" {0} %", QString::number(percent, 'f', 2)); };
    txtGameWon->SetText(Format("{0} / {1}", stat.TotalGameWon(), stat.TotalGamePlayed()));
    txtWinRate->SetText(rate(stat.WonPercentageReal()));
    txtTourWin->SetText(Format("{0} / {1}", stat.TournamentWon(), stat.TournamentPlayed()));
    txtTourWinRate->SetText(rate(stat.TournamentWonPercentage()));
    txtWinStreak->SetText(QString::number(stat.CurrentWonStreak()));
    txtMaxStreak->SetText(QString::number(stat.MaxWonStreak()));
    txtBallPottedCount->SetText(QString::number(stat.BallPottedCount()));
    txtMaxCombo->SetText(QString::number(stat.MaxCombo()));
}

// The dialog may not be available, in which case nothing is filled.
void UserInfoDialog::Open(const Node* from) {
    if (auto* card = GameManager::Instance().OnShowDialog<UserInfoDialog>(from)) card->ParseData(UserDatas::Instance());
}

void UserInfoDialog::ParseData(const UserDatas& user) {
    // Has to run before the callback is added below, since it removes the one registered for this
    // card. That also keeps a second fill from registering twice.
    ParseRecord(user.Balance(BoosterType::COIN), user.info.CountryCode(), user.statistics);
    // The player's own coins follow what is spent in the shops opened from the card.
    UserProfile::Instance().AddCallbackBooster(
        BoosterType::COIN, {this, [this](qint64 coins) { pMoney->SetText(GameUtils::FormatMoneyDot(coins)); }});
    const CueManager& cues = CueManager::Instance();
    ParseCueData(cues.GetDataById(cues.CurrentCueId()));

    UserVIPData& vip = UserVIPData::Instance();
    ParseVIPData(vip.currentTier);
    // Both progress widgets depend on this check, so a card that wires `fillVIP` must wire
    // `txtStatus` too.
    if (!fillVIP) return;
    // 150 points of 600 fill a quarter. The lower bound of 1 prevents division by zero when no
    // points are required, and `SetFillAmount` limits the result to 1.
    fillVIP->SetFillAmount(float(vip.CurrentVP()) / float(std::max<qint64>(vip.NxtVPRequire(), 1)));
    txtStatus->SetText(Format("{0} / {1}", vip.CurrentVP(), vip.NxtVPRequire()));
}

void UserInfoDialog::ParseRecord(qint64 coins, const QString& countryCode, const UserStatistics& stat) {
    // Without this, a card that showed the player before would have another's coins overwritten at
    // the player's next balance change.
    UserProfile::Instance().RemoveCallbackBooster(BoosterType::COIN, this);
    pMoney->SetText(GameUtils::FormatMoneyDot(coins));
    pCountry->SetSprite(UserFlagConfigs::Instance().GetFlagByCountryCode(countryCode));
    userStatitics->ParseData(stat);
}

void UserInfoDialog::ParseVIPData(VIPTier tier) {
    imgCurTier->SetSprite(VIPConfigs::Instance().LoadImageByTier(tier));
    txtCurTier->SetText(NameOf(tier));
}

void UserInfoDialog::ParseCueData(const CueData* cue) {
    cueStat->ParseData(cue);
}

void UserInfoDialog::OnClickVip() {
    GameManager::Instance().OnShowDialog<VIPBoardDialog>();
    SoundManager::Instance().PlayButtonClick();
    LogBehavior::LogPush("Vip");
}

void UserInfoDialog::ClickChangeCue() {
    GameManager::Instance().OnShowDialog<ShopCueDialog>(ShopCueDialog::Signal{ShopCueDialog::kOwnedTab});
    auto& cueChanged = CueManager::Instance().OnCueChanged;
    // Removing first leaves a single listener however often the button is tapped.
    cueChanged.Remove(this);
    cueChanged.Add(this, [this](const CueData& cue) { ParseCueData(&cue); });
    SoundManager::Instance().PlayButtonClick();
    LogBehavior::LogPush("ShopCue");
}

void UserInfoDialog::OnDisable() {
    BaseDialog::OnDisable();
    // Stops balance changes from reaching a card that is no longer enabled; `ParseData` registers
    // the callback again.
    UserProfile::Instance().RemoveCallbackBooster(BoosterType::COIN, this);
}

void UserInfoDialog::AnimationShow() {
    // Kept as a position, so hiding doesn't need the source node, which may have moved or gone by
    // then.
    pos0_ = data ? data->WorldPosition() : QVector2D();
    panel->SetWorldPosition(pos0_);
    Tween::LocalMove(panel, {}, transitionTime).Ease(QEasingCurve::Linear);
    Tween::Fade(this, 1, transitionTime).From(0).Ease(QEasingCurve::Linear).Id(panel);
    // Of the three tweens only this one reports completion, so `OnCompleteShow` runs once; all
    // three last equally long.
    Tween::Scale(panel, 1, transitionTime)
        .From(0)
        .Ease(QEasingCurve::Linear)
        .OnComplete(this, &UserInfoDialog::OnCompleteShow);
    SoundManager::Instance().Play("snd_PanelIn");
}

void UserInfoDialog::AnimationHide() {
    // The card shrinks back the way it grew: place, size and fade keep one pace.
    Tween::Move(panel, pos0_, transitionTime).Ease(QEasingCurve::Linear);
    Tween::Fade(this, 0, transitionTime).Ease(QEasingCurve::Linear).Id(panel);
    // Carries the completion for the whole hide animation, as the scale tween does when showing.
    Tween::Scale(panel, 0, transitionTime).Ease(QEasingCurve::Linear).OnComplete(this, &UserInfoDialog::OnCompleteHide);
}
