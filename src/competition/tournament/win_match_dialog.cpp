/*
 * Shows a tournament match's result in one of two ways, chosen by nxtFrac_. With a round still to
 * come, it announces the winner and calls back after 3 seconds to bring the bracket; with NONE,
 * the trophy drops first and CrownChampion then shows the pot and the gains. ParseData therefore
 * has to set nxtFrac_ before Show runs.
 */
#include "competition/tournament/win_match_dialog.h"

#include "player_data/language/language_manager.h"
#include "services/logging/log_categories.h"
#include "shell/core/invoker.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"
#include "shop/ads/ads_placements.h"

namespace {

constexpr float kSecondsBeforeBracket = 3;
constexpr float kTrophyStartScale = 5;
constexpr float kTrophyLandedScale = 1.2f;
constexpr float kTrophyDropSeconds = 0.2f;
constexpr float kPauseBeforeButtons = 0.2f;
constexpr float kButtonRowY = 130;
constexpr float kPotY = -161;
constexpr QColor kChampionColour(247, 206, 3);

}  // namespace

void WinMatchDialog::ParseData(TourPairFraction nxtFrac, const std::vector<PlayerModel>& players,
                               const QString& winnerId, qint64 prize, qint64 xpAdd, Callback<> callbackShowBracket) {
    WinGameDialog::ParseData(players, winnerId, prize, xpAdd, std::move(callbackShowBracket));
    // Set after the base class has taken the prize, so this rounded amount is the one that stands;
    // at 0 the offer to double it is hidden.
    betAmount = GameUtils::RoundUpValue(prize, 2);
    betText->SetText(GameUtils::FormatMoneyDot(betAmount));
    doubleRewardPanel->SetActive(betAmount > 0);
    nxtFrac_ = nxtFrac;
}

void WinMatchDialog::Clear() {
    WinGameDialog::Clear();
    // The dialog is reused within a scene: what the last won final moved and faded goes back.
    if (!laidOut_) laidOut_ = {winningTrophy->LocalPosition(), betPot->LocalPosition()};
    // These places were saved on the first Clear, before a won final had moved the nodes; reading
    // them afresh each time could save a shifted place.
    winningTrophy->SetLocalPosition(laidOut_->first);
    betPot->SetLocalPosition(laidOut_->second);
    vsImage->SetAlpha(1);
    winningTrophy->SetLocalScale(1);
    winningTitle->SetColor(Qt::white);
    winningTitle->SetText({});
    trophyAnni->SetActive(false);
    betPot->SetActive(false);
}

void WinMatchDialog::Show() {
    if (nxtFrac_ == TourPairFraction::NONE) return ShowEndTour();
    if (WinGamePlayerCommon* winner = FindWinner()) {
        SoundManager::Instance().Play(winner->Info()->isbot ? "sfx_loseTour" : "sfx_winTour");
        winner->Win({});
        ShowWinningTitle(winner->IsMine());
    }
    // Outside the test for a winner, so that the bracket still comes when none is found.
    Invoker::Invoke({this, [this] { callbackDoneAnni(); }}, kSecondsBeforeBracket);
}

void WinMatchDialog::ShowEndTour() {
    SoundManager::Instance().Play("t_champion");
    // InQuint starts slowly and speeds up, so the trophy seems to fall as it shrinks from 5 to
    // 1.2.
    Tween::Scale(winningTrophy, kTrophyLandedScale, kTrophyDropSeconds)
        .From(kTrophyStartScale)
        .Ease(QEasingCurve::InQuint)
        .OnComplete(this, &WinMatchDialog::CrownChampion);
}

void WinMatchDialog::CrownChampion() {
    WinGamePlayerCommon* winner = FindWinner();
    if (!winner) return;
    trophyAnni->SetActive(true);
    winner->Win({});
    ShowWinningTitle(winner->IsMine());
    betPot->SetActive(true);
    // Index 0 is the user, whom the manager puts first in the list.
    if (IndexWinner == 0) AddWinnings();
    AddExperience();
    ShowCoinEffect();
}

void WinMatchDialog::ShowWinningTitle(bool isWin) {
    const auto term = [](const char* key) { return LanguageManager::GetString(key, LanguageCategory::Games); };
    // Tested first, because after a loss nxtFrac_ still holds the round the user went out in,
    // which must not be announced as the next one.
    if (!isWin) {
        winningTitle->SetText(term("TOUR_END_LOSE"));
    } else if (nxtFrac_ == TourPairFraction::NONE) {
        winningTitle->SetColor(kChampionColour);
        winningTitle->SetText(term("TOUR_END_WIN"));
    } else {
        winningTitle->SetText(term("TOUR_END_MOVENEXT") + ' ' + TourRoundName(nxtFrac_));
    }
}

void WinMatchDialog::ShowButtonPanel(float timePer) {
    // The joined tweens run together with the panel's move, so the whole takes 0.2 seconds plus
    // timePer.
    Sequence(this)
        .AppendInterval(kPauseBeforeButtons)
        .Append(Tween::LocalMoveY(btnPanel, kButtonRowY, timePer).Ease(QEasingCurve::InOutBounce))
        .Join(Tween::LocalMoveY(winningTrophy, 0, timePer))
        .Join(Tween::LocalMoveY(betPot, kPotY, timePer))
        .Join(Tween::Fade(vsImage, 0, timePer));
}

void WinMatchDialog::ClickDoubleReward() {
    OfferDoubleReward(AdsVideoLocal::TOURNAMENT_DOUBLE_REWARD, LogSource::Tournament_Double);
}
