/*
 * Fills the VIP board and plays the tier-up reveal, both from `UserVIPData` and the `VIPConfigs`
 * table. `VIPBoardDialog` pairs its rows with the table's tiers by position and lets each row fill
 * itself. `VIPTierUPDialog` clears the pending flag and shows the old badge in `OnShow`, then
 * swaps to the new one in a sequence that `OnCompleteShow` starts.
 */
#include "shop/vip/vip_dialogs.h"

#include <QtMath>
#include <cmath>

#include "platform/engine/random.h"
#include "platform/engine/text.h"
#include "platform/engine/tween.h"
#include "shell/core/game_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"
#include "shop/vip/user_vip_data.h"

namespace {

Sprite BadgeOf(VIPTier tier) {
    return VIPConfigs::Instance().LoadImageByTier(tier);
}

QString ConvertToPercent(float fraction) {
    return Format("{0}%", fraction * 100);
}

/// Shakes a node's size about its own in `swings` random jolts that die away, each turned from the way back by at most
/// `spreadDegrees`. A fixed seed keeps the game's own random draws out of it, so every tier-up shakes alike.
Tween ShakeScale(Node* node, float strength, float seconds, int swings, float spreadDegrees) {
    constexpr quint64 kSeed = 90;
    Random jolts(kSeed);
    // The path starts and ends at no offset, so the node finishes at a scale of 1.
    std::vector<QVector2D> points{{0, 0}};
    float heading = jolts.Range(0.0f, 360.0f);
    for (int swing = 0; swing < swings; ++swing) {
        // With a strength of 1 and 5 swings the jolts reach 1, 0.8, 0.6, 0.4 and 0.2.
        const float reach = strength * float(swings - swing) / float(swings);
        const float radians = qDegreesToRadians(heading);
        points.push_back(reach * QVector2D(std::cos(radians), std::sin(radians)));
        heading += 180 + jolts.Range(-spreadDegrees, spreadDegrees);
    }
    points.push_back({0, 0});
    const auto shake = [node, points](float t) {
        const float along = t * float(points.size() - 1);
        // Five swings make 7 points and 6 legs. Halfway, `along` is 3 and the third jolt is met;
        // at the end it is 6, and the cap keeps leg 5 with a fraction of 1, so `leg + 1` stays in
        // range.
        const size_t leg = std::min(size_t(along), points.size() - 2);
        const QVector2D offset = points[leg] + (points[leg + 1] - points[leg]) * (along - float(leg));
        node->SetLocalScale(QVector2D(1, 1) + offset);
    };
    return Tween::Value(node, 0, 1, seconds, shake).Ease(QEasingCurve::Linear);
}

}  // namespace

void VIPBoardItem::ParseData(const VIPConfig& config) {
    const bool own = config.tier == UserVIPData::Instance().currentTier;
    // These must follow the order of `columns`; a label beyond the six gets an empty value.
    const QStringList values{
        GameUtils::FormatMoneyDot(config.VPNeed),           ConvertToPercent(config.percentBonus_BuyCoin),
        ConvertToPercent(config.percentBonus_WinGame),      ConvertToPercent(config.percentBonus_DailyReward),
        ConvertToPercent(config.percentBonus_AdsCoinBonus), ConvertToPercent(config.percentBonus_LuckWheel)};
    for (int index = 0; index < columns.size(); ++index)
        columns[index]->SetText(GameUtils::WrapColor(values.value(index), own ? "#FFFFFF" : "#C3B070"));
    imgTier->SetSprite(BadgeOf(config.tier));
    panelShow->SetSprite(own ? VIPConfigs::Instance().LoadBackgroundImageByTier(config.tier) : Sprite());
}

void VIPBoardDialog::OnShow(Callback<> callback) {
    constexpr float kLeastFill = 0.1f;
    BaseDialog::OnShow(std::move(callback));
    const std::vector<VIPConfig>& tiers = VIPConfigs::Instance().GetAllConfig();
    const std::vector<VIPBoardItem*> rows = readyItems->Children<VIPBoardItem>();
    // The shorter list sets the count, so neither is read past its end.
    for (size_t index = 0; index < std::min(rows.size(), tiers.size()); ++index) rows[index]->ParseData(tiers[index]);

    UserVIPData& vip = UserVIPData::Instance();
    const VIPTier next = VIPConfigs::GetNextTier(vip.currentTier);
    imgCurTier->SetSprite(BadgeOf(vip.currentTier));
    imgNxtTier->SetSprite(BadgeOf(next));
    txtCurTier->SetText(NameOf(vip.currentTier));
    txtNxtTier->SetText(NameOf(next));
    // 20 of 400 points would fill 0.05, so the bar shows 0.1 instead.
    fillProgress->SetFillAmount(std::max(float(vip.CurrentVP()) / float(vip.NxtVPRequire()), kLeastFill));
    txtStatus->SetText(Format("{0} / {1}", vip.CurrentVP(), vip.NxtVPRequire()));
}

bool VIPTierUPDialog::ShowIfDue() {
    return UserVIPData::Instance().isNeedToShowTierUp && GameManager::Instance().OnShowDialog<VIPTierUPDialog>();
}

void VIPTierUPDialog::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    // Cleared and saved on opening, so leaving early does not bring the dialog back for the same
    // tier-up.
    UserVIPData::Instance().ClearNeedShow();
    // `TierUp` sets the flag as it moves up, so there is a tier below. After a climb of several
    // tiers only the last step is shown.
    imgTier->SetSprite(BadgeOf(VIPTier(int(UserVIPData::Instance().currentTier) - 1)));
    btnCloseDialog->SetInteractable(true);
}

void VIPTierUPDialog::OnCompleteShow() {
    // Ten jolts a second for the half second of the shake.
    constexpr int kShakeSwings = 5;
    constexpr float kShakeSpreadDegrees = 90;
    BaseDialog::OnCompleteShow();
    // The player may leave while the dialog opens, but not while the badge turns.
    btnCloseDialog->SetInteractable(false);
    const auto reveal = [this] {
        // Swapped while the badge is scaled to 0, so the change is not seen.
        imgTier->SetSprite(BadgeOf(UserVIPData::Instance().currentTier));
        gParticle->Play();
        SoundManager::Instance().Play("spin_reward");
    };
    // The tweens take 0.5, 0.2, 0.5 and 0.2 seconds, so closing is locked for 1.4 in all.
    Sequence(this)
        .Append(ShakeScale(imgTier, 1, 0.5f, kShakeSwings, kShakeSpreadDegrees))
        .AppendCallback([] { SoundManager::Instance().Play("find"); })
        .Append(Tween::Scale(imgTier, 0, 0.2f))
        .AppendCallback(reveal)
        .Append(Tween::Scale(imgTier, 1.5f, 0.5f))
        .Append(Tween::Scale(imgTier, 1, 0.2f))
        .AppendCallback([this] {
            btnCloseDialog->SetInteractable(true);
            gParticle->Stop();
        });
}
