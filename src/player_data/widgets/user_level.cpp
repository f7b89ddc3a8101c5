#include "player_data/widgets/user_level.h"

#include "platform/engine/terms.h"
#include "platform/engine/tween.h"
#include "platform/ui/reading.h"
#include "player_data/level/user_level_data.h"
#include "player_data/profile/user_profile.h"

namespace {

/// An empty bar still shows its rounded start.
constexpr float kLeastFill = 0.08f;
constexpr float kFillSeconds = 0.5f;

}  // namespace

void UserLevel::ShowLevel(int level, float progress) {
    levelText->SetText(QString::number(level).rightJustified(2, '0'));
    Tween::Kill(this);
    const float target = std::clamp(progress, kLeastFill, 1.0f);
    // A card that code fills shows its player's level as it opens; the player's own bar moves to each change.
    if (!followsProfile) return SetFill(target);
    Tween::Value(this, imgLevelBar->FillAmount(), target, kFillSeconds, [this](float fill) { SetFill(fill); });
}

void UserLevel::Clear() {
    Tween::Kill(this);
    SetFill(kLeastFill);
}

void UserLevel::OnSelect() {
    if (!levelInfo || levelInfo->IsShowing()) return;
    if (levelInfo->IsShow())
        levelInfo->OnHide();
    else
        levelInfo->OnShow();
}

void UserLevel::OnDeselect() {
    if (levelInfo) levelInfo->OnHide();
}

void UserLevel::TestAddExp() {
    UserLevelData& level = UserLevelData::Instance();
    level.AddExp(level.NxtLevelConfig().amountExp - level.currentExp);
    level.CallShowLevelUp();
}

void UserLevel::OnEnable() {
    // The bar fills from the reading side, and its marker has to follow it there.
    Terms::Instance().onLanguageChanged.Add(this, [this] { SetFill(imgLevelBar->FillAmount()); });
    if (!followsProfile) return;
    const auto show = [this](const QVariant&) { ShowPlayerLevel(); };
    UserProfile::Instance().AddCallbackInfo(UserProfile::UserTypeInfo::LEVEL, {this, show});
}

void UserLevel::OnDisable() {
    Terms::Instance().onLanguageChanged.Remove(this);
    UserProfile::Instance().RemoveCallbackInfo(UserProfile::UserTypeInfo::LEVEL, this);
    Clear();
}

void UserLevel::ShowPlayerLevel() {
    const UserLevelData& level = UserLevelData::Instance();
    ShowLevel(level.currentLevel, level.CurrentPercent());
}

void UserLevel::SetFill(float fill) {
    imgLevelBar->SetFillAmount(fill);
    particle->SetLocalPosition({Reading::Forward(bg->Size().x() * (fill - 0.5f)), 0});
}
