/*
 * Builds the reward lines of the result dialog and animates them and the players' panels. A line
 * is filled with its content scaled to 0 and becomes visible only when its sequence runs. The
 * panel remembers its lines in the order they were added and chains their sequences into one, so a
 * line has to be added before the lines are played.
 */
#include "match/result/win_game_player_common.h"

#include "match/players/player_model.h"
#include "platform/engine/text.h"
#include "platform/engine/world.h"
#include "shell/core/game_asset_configs.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"

namespace {

constexpr float kTitleParkedY = 700;
constexpr float kTitleDropSeconds = 0.3f;
constexpr float kRingSeconds = 0.15f;

}  // namespace

void WinGameAddBooster::ParseData(const BoosterCommodity& reward, const QString& caption) {
    // The other overload sets the amount and the caption, and its empty name blanks the word that
    // could stand in the icon's place.
    ParseData(reward.value, {}, caption);
    if (reward.type == BoosterType::COIN) {
        imgIcon->SetSprite("Art/Icons/coin");
    } else if (reward.type == BoosterType::VIP_POINTS) {
        imgIcon->SetSprite("Art/Icons/vip_points");
    } else if (const BoosterConfig* row = GameAssetConfigs::Instance().GetBooster(reward.type)) {
        // A type without a row in the table keeps the sprite that the line already has.
        imgIcon->SetSprite(row->spr);
    }
}

void WinGameAddBooster::ParseData(qint64 amount, const QString& name, const QString& caption) {
    txtValue->SetText(Format("+ {0} <size=17>{1}</size>", GameUtils::FormatMoneyDot(amount), caption));
    gIconText->SetText(name.toUpper());
    tfContent->SetLocalScale(0);
}

Sequence WinGameAddBooster::OnShow() {
    Sequence line(this);
    // After a wait of 0.15 seconds the content pops up while the ring grows and fades. The sound
    // follows the longest of the three, at 0.35 seconds.
    line.AppendInterval(kRingSeconds)
        .Append(Tween::Scale(tfContent, 1, 0.2f).Ease(QEasingCurve::InOutBack))
        .Join(Tween::Scale(imgRing, 2, kRingSeconds))
        .Join(Tween::Fade(imgRing, 0, kRingSeconds))
        .AppendCallback([] { SoundManager::Instance().Play("sfx_victoryBoxes_statPellet"); });
    return line;
}

void WinGamePlayerCommon::ParseData(const PlayerModel& info) {
    PlayerCommon::ParseData(info);
    if (txtLevel) txtLevel->SetText(QString::number(info.Level));
}

void WinGamePlayerCommon::Clear() {
    SetWinner(false);
    // Win drops the title from this height to 0.
    winnerTitle->SetLocalY(kTitleParkedY);
}

void WinGamePlayerCommon::Win(Callback<> callback) {
    SetWinner(true);
    // The callback comes after 0.5 seconds: 0.3 for the drop and 0.2 for the particles to be seen.
    Sequence(this)
        .Append(Tween::LocalMoveY(winnerTitle, 0, kTitleDropSeconds))
        .AppendCallback([this] { particle->Play(); })
        .AppendInterval(0.2f)
        .OnComplete(std::move(callback));
}

WinGameAddBooster& WinGamePlayerCommon::AddLine(Node* parent) {
    // The line is placed under `parent` but also listed here, because the playback walks this
    // list.
    return *boosterAdds_.emplace_back(World::Instantiate<WinGameAddBooster>(WinGameAddBooster::kPath, parent));
}

void WinGamePlayerCommon::AddBoosterGet(const BoosterCommodity& reward, Node* parent, const QString& caption) {
    AddLine(parent).ParseData(reward, caption);
}

void WinGamePlayerCommon::AddBoosterGet(qint64 amount, const QString& name, Node* parent, const QString& caption) {
    AddLine(parent).ParseData(amount, name, caption);
}

void WinGamePlayerCommon::ShowAnniamtionGetBooster() {
    // Stops an earlier run, which would otherwise scale the same lines at the same time.
    lines_.Stop();
    Sequence all(this);
    // Each line takes 0.35 seconds and a gap of 0.1, so three lines take 1.35.
    for (WinGameAddBooster* line : boosterAdds_) all.Append(line->OnShow()).AppendInterval(0.1f);
    lines_ = all;
}
