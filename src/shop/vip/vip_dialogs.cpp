#include "shop/vip/vip_dialogs.h"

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

}  // namespace

void VIPBoardItem::ParseData(const VIPConfig& config) {
    const bool own = config.tier == UserVIPData::Instance().currentTier;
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
    for (size_t index = 0; index < std::min(rows.size(), tiers.size()); ++index) rows[index]->ParseData(tiers[index]);

    UserVIPData& vip = UserVIPData::Instance();
    const VIPTier next = VIPConfigs::GetNextTier(vip.currentTier);
    imgCurTier->SetSprite(BadgeOf(vip.currentTier));
    imgNxtTier->SetSprite(BadgeOf(next));
    txtCurTier->SetText(DisplayNameOf(vip.currentTier));
    txtNxtTier->SetText(DisplayNameOf(next));
    fillProgress->SetFillAmount(std::max(float(vip.CurrentVP()) / float(vip.NxtVPRequire()), kLeastFill));
    txtStatus->SetText(Format("{0} / {1}", vip.CurrentVP(), vip.NxtVPRequire()));
}

bool VIPTierUPDialog::ShowIfDue() {
    return UserVIPData::Instance().isNeedToShowTierUp && GameManager::Instance().OnShowDialog<VIPTierUPDialog>();
}

void VIPTierUPDialog::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    UserVIPData::Instance().ClearNeedShow();
    imgTier->SetSprite(BadgeOf(VIPTier(int(UserVIPData::Instance().currentTier) - 1)));
    btnCloseDialog->SetInteractable(false);
}

void VIPTierUPDialog::OnCompleteShow() {
    BaseDialog::OnCompleteShow();
    const auto reveal = [this] {
        imgTier->SetSprite(BadgeOf(UserVIPData::Instance().currentTier));
        gParticle->Play();
        SoundManager::Instance().Play("spin_reward");
    };
    Sequence(this)
        .Append(Tween::Scale(imgTier, 1, 0.5f).From(1.3f).Ease(QEasingCurve::OutElastic))
        .AppendCallback([] { SoundManager::Instance().Play("find"); })
        .Append(Tween::Scale(imgTier, 0, 0.2f))
        .AppendCallback(reveal)
        .Append(Tween::Scale(imgTier, 1.5f, 0.5f))
        .Append(Tween::Scale(imgTier, 1, 0.2f))
        .AppendCallback([this] { btnCloseDialog->SetInteractable(true); });
}
