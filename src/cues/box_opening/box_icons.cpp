/*
 * Shows how many boxes the user owns and leads to opening or buying them. A change of amount
 * reaches IconBoxBooster, whose callback makes BoxesUIPanel restart the animation of the whole
 * row. The two icons carry a mark instead, which IconBox works out in CustomUpdate and
 * IconShopBoxV2 on each booster callback.
 */
#include "cues/box_opening/box_icons.h"

#include <numeric>

#include "cues/box_opening/open_box_v2_dialog.h"
#include "platform/engine/text.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_datas.h"
#include "progression/missions/mission_id.h"
#include "services/logging/log_behavior.h"
#include "shell/core/game_manager.h"
#include "shop/screens/box_shop.h"

namespace {

constexpr std::array kWonBoxes{BoosterType::BOX_NOMAL, BoosterType::BOX_RARE, BoosterType::BOX_LEGENDARY};
constexpr std::array kShopBoxes{BoosterType::BOX_OTHER_1, BoosterType::BOX_OTHER_2, BoosterType::BOX_OTHER_3};

qint64 CountOwned(const std::array<BoosterType, 3>& types) {
    return std::transform_reduce(types.begin(), types.end(), qint64(0), std::plus(), [](BoosterType type) {
        // A negative balance counts as none, so that it cannot cancel boxes of another kind: 2, -1
        // and 3 make 5.
        return std::max<qint64>(0, UserDatas::Instance().Balance(type));
    });
}

}  // namespace

void IconBoxBooster::ParseBoostValue(qint64 value) {
    IBooster::ParseBoostValue(value);
    // The flag is set first, so the restart that follows finds the slot in its new state.
    SetHaveBoxes(value > 0);
    callbackHaveBox_();
}

void BoxesUIPanel::OnEnable() {
    for (IconBoxBooster* slot : iconBoxes) slot->SetCallbackWhenHaveBox({this, &BoxesUIPanel::UpdateAnim});
    UpdateAnim();
}

void BoxesUIPanel::UpdateAnim() {
    for (IconBoxBooster* slot : iconBoxes) slot->UpdateAnim();
}

void IconBoxBooster::OnClick() {
    // Unless a box is spent, there is neither mission progress nor a log entry.
    if (!OpenBoxV2Dialog::SpendAndOpen(booster.type)) return;
    if (booster.type == BoosterType::BOX_NOMAL) ReportProgress(MissionID::OPEN_NOR_BOX);
    if (booster.type == BoosterType::BOX_RARE) ReportProgress(MissionID::OPEN_RARE_BOX);
    if (booster.type == BoosterType::BOX_LEGENDARY) ReportProgress(MissionID::OPEN_LEGEND_BOX);
    LogBehavior::LogNoPush(Format("{0}-{1}", "OpenBox", NameOf(booster.type)));
}

void IconBox::OnClickIcon() {
    NotiIcon::OnClickIcon();
    // Ends a fade-out still running, which would otherwise pull the alpha the other way.
    Tween::Kill(canGroupPanel);
    Tween::Fade(canGroupPanel, 1, 0.3f);
}

void IconBox::OffPanel() {
    Tween::Kill(canGroupPanel);
    Tween::Fade(canGroupPanel, 0, 0.2f);
}

void IconBox::CustomUpdate() {
    OnNoti(CountOwned(kWonBoxes) > 0);
}

void IconShopBoxV2::OnClickShopBox() {
    GameManager::Instance().OnShowDialog<ShopBoxV2Dialog>();
    OnClickIcon();
}

void IconShopBoxV2::Init() {
    for (const BoosterType type : kShopBoxes)
        UserProfile::Instance().AddCallbackBooster(type, {this, &IconShopBoxV2::OnChangeValue});
}

void IconShopBoxV2::Clear() {
    // Takes back each callback that Init added, for the same three types.
    for (const BoosterType type : kShopBoxes) UserProfile::Instance().RemoveCallbackBooster(type, this);
}

// The amount passed in covers one kind only, so all three are counted again.
void IconShopBoxV2::OnChangeValue(qint64) {
    const qint64 owned = CountOwned(kShopBoxes);
    // With none left the mark goes away and its number stays as it was.
    if (owned > 0) txtNumBox->SetText(ToText(owned));
    txtBox->SetTerm(owned > 0 ? "Feature/SHOPBOX_OPEN" : "Feature/SHOPBOX_BUY");
    OnNoti(owned > 0);
}
