/*
 * Plays the result of a match as a chain in which each step starts the next. Once the opening has
 * finished, the winner's panel is looked up, the reward lines are built, and the winner's
 * animation leads on to the lines, the flying coins and last the buttons. ParseData has to be
 * called before the opening ends, because Show reads the id, the pot and the experience that it
 * stores. The reward lines only display amounts; the one payment made here is the double reward.
 */
#include "match/result/win_game_dialog.h"

#include "match/entry/join_game_helper.h"
#include "match/rules/pool_rule.h"
#include "platform/engine/log.h"
#include "platform/engine/text.h"
#include "player_data/language/language_manager.h"
#include "player_data/level/user_level_data.h"
#include "player_data/profile/user_profile.h"
#include "services/logging/log_behavior.h"
#include "services/logging/log_categories.h"
#include "shell/core/game_manager.h"
#include "shell/effects/fx_helper.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"
#include "shop/ads/ads_manager.h"
#include "shop/vip/user_vip_data.h"
#include "table/scene/pool_game.h"

namespace {

/// From the screen's lower edge.
constexpr float kButtonsY = 140;
constexpr int kFlyingCoins = 9;

}  // namespace

void WinGameDialog::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    Clear();
}

void WinGameDialog::Clear() {
    for (WinGamePlayerCommon* side : listCommon) side->Clear();
    IndexWinner = -1;
    // Parks the row as far below the edge as it will later stand above it.
    btnPanel->SetLocalY(-kButtonsY);
    StopAllRoutines();
}

void WinGameDialog::ParseData(const std::vector<PlayerModel>& players, const QString& winnerId, qint64 bet,
                              qint64 xpAdd, Callback<> callback) {
    // There must be at least as many panels as players, in the same seat order.
    for (int seat = 0; seat < std::ssize(players); ++seat) listCommon[seat]->ParseData(players[seat]);
    winnerID = winnerId;
    // `bet` is one player's stake and the pot holds two: a bet of 500 gives 1000. Only the label
    // is rounded; the later sums use the exact pot.
    betAmount = 2 * bet;
    betText->SetText(GameUtils::FormatMoneyDot(GameUtils::RoundUpValue(betAmount, 2)));
    XPGet = xpAdd;
    callbackDoneAnni = std::move(callback);
}

void WinGameDialog::SetScore(int score1, int score2) {
    if (txtScore) txtScore->SetText(Format("{0}     -    {1}", score1, score2));
}

void WinGameDialog::OnCompleteShow() {
    BaseDialog::OnCompleteShow();
    Show();
}

void WinGameDialog::Show() {
    SoundManager::Instance().Play("sfx_win");
    WinGamePlayerCommon* winner = FindWinner();
    if (!winner) return;
    // The callback comes at the end of the winner's animation, so the lines added below are in the
    // list by the time it plays them.
    winner->Win({this, &WinGameDialog::ShowCoinEffect});
    // Coins are listed only for a win in the user's seat, while experience is listed after a
    // defeat too.
    if (IndexWinner == 0) AddWinnings();
    AddExperience();
}

WinGamePlayerCommon* WinGameDialog::FindWinner() {
    // A panel may have no player info, so that is tested before the id is compared.
    const auto winner = std::ranges::find_if(
        listCommon, [this](const PlayerCommon* side) { return side->Info() && side->Info()->id == winnerID; });
    if (winner == listCommon.end()) {
        Log::Error("Invalid Index Winner");
        return nullptr;
    }
    IndexWinner = int(winner - listCommon.begin());
    if ((*winner)->Info()->isbot) doubleRewardPanel->SetActive(false);
    return *winner;
}

void WinGameDialog::AddWinnings() {
    WinGamePlayerCommon& user = *listCommon.first();
    user.AddBoosterGet({BoosterType::COIN, betAmount}, tfAddBoosterPanel);
    // The pot already has its own line, so this one holds just the part above it: a multiplier of
    // 1.5 on a pot of 1000 gives 500 before rounding. A multiplier of 1 gives 0 and no line.
    const qint64 bonus =
        GameUtils::RoundUpValue(qint64((UserVIPData::Instance().Multiple_WinGame() - 1) * float(betAmount)), 2);
    if (bonus > 0) user.AddBoosterGet({BoosterType::COIN, bonus}, tfAddBoosterPanel, "VIP BONUS");
    const GameRoomConfig* room = JoinGameHelper::Instance().GameConfig();
    if (room && room->box.type != BoosterType::NONE) user.AddBoosterGet(room->box, tfAddBoosterPanel);
}

void WinGameDialog::AddExperience() {
    WinGamePlayerCommon& user = *listCommon.first();
    user.AddBoosterGet(XPGet, "EXP", tfAddBoosterPanel);

    UserLevelData& level = UserLevelData::Instance();
    // The counter raised at the end keeps the level-up lines from being added again for as long as
    // it isn't put back to 0.
    if (!level.notGetLVUpGift || level.popUpShowTime != 0) return;
    user.AddBoosterGet(1, "LV", tfAddBoosterPanel);
    for (const BoosterCommodity& gift : CommonLevel::Instance().getLevelConfigByLevel(level.currentLevel).listGift) {
        user.AddBoosterGet(gift, tfAddBoosterPanel, "LV UP BONUS");
    }
    user.AddBoosterGet({BoosterType::VIP_POINTS, VIPConfigs::VPAddWhenTierUp}, tfAddBoosterPanel);
    ++level.popUpShowTime;
}

void WinGameDialog::ShowCoinEffect() {
    // The lines and the coins start together, but only the end of the coins brings in the buttons.
    listCommon.first()->ShowAnniamtionGetBooster();
    FlyCoinsToWinner({this, [this] { ShowButtonPanel(0.5f); }});
}

void WinGameDialog::FlyCoinsToWinner(Callback<> callback) {
    // IndexWinner is used as a list index here, so FindWinner must have succeeded first; until
    // then it is -1.
    FxHelper::Instance().ShowCoinEffectWithOffset(this, listCommon[IndexWinner], 2, 2, kFlyingCoins, 0.1f,
                                                  std::move(callback));
}

void WinGameDialog::ShowButtonPanel(float timePer) {
    // With 0.5 for `timePer`, the final callback comes after 0.2 + 0.5 + 0.5 = 1.2 seconds.
    Sequence(this)
        .AppendInterval(0.2f)
        .Append(Tween::LocalMoveY(btnPanel, kButtonsY, timePer).Ease(QEasingCurve::InOutBounce))
        .AppendInterval(0.5f)
        .OnComplete(callbackDoneAnni);
}

void WinGameDialog::LoadHomeScene() {
    if (PoolRule* rule = PoolGame::Rule()) rule->ClearScore();
    LogBehavior::LogPop();
    LogBehavior::LogPop();
    GameManager::Instance().OnLoadScene(SceneName::SCENE_HOME);
}

void WinGameDialog::LoadNewGame() {
    // The dialog closes only when the call reports success; otherwise its buttons stay available.
    if (JoinGameHelper::Instance().NewGame()) OnCloseDialog();
}

void WinGameDialog::ClickRematch() {
    // The argument is true when the winner is not the user, whose index is 0.
    if (JoinGameHelper::Instance().Rematch(IndexWinner != 0)) OnCloseDialog();
}

void WinGameDialog::ClickDoubleReward() {
    OfferDoubleReward(AdsVideoLocal::GAME_DOUBLE_REWARD, LogSource::Game_Double);
}

void WinGameDialog::OfferDoubleReward(const QString& placement, const QString& source) {
    const auto onVideoEnded = [this, source](bool watched) {
        // A video that wasn't watched pays nothing and leaves the offer in place, since the panel
        // is hidden only on payment.
        if (watched) PayDoubleReward(source);
    };
    AdsManager::Instance().ShowVideoReward(placement, {this, onVideoEnded});
}

void WinGameDialog::PayDoubleReward(const QString& source) {
    // Taking the offer away before paying leaves no button for a second claim.
    doubleRewardPanel->SetActive(false);
    // Half of the pot is one stake: a pot of 1000 pays 500 more.
    UserProfile::Instance().AddBooster(source, BoosterType::COIN, betAmount / 2);
    FlyCoinsToWinner();
    LogBehavior::LogPush("DoubleReward");
}
