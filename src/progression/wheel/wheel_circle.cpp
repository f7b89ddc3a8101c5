/*
 * Draws a wheel of slots and turns it to a slot chosen beforehand. ParseWheelData() fills the
 * items, OnSpin() turns the wheel until the wanted item is at the zero angle, and Winner() reads
 * that item back from the rotation alone. The two angle formulas must therefore stay each other's
 * inverse, and the items must be in the order they stand around the wheel.
 */
#include "progression/wheel/wheel_circle.h"

#include "platform/engine/text.h"
#include "progression/common/reward_widgets.h"
#include "shell/core/game_asset_configs.h"
#include "shell/sound/sound_manager.h"

namespace {

constexpr int kFullTurn = 360;
// Whole degrees: the number of slots must divide 360, or the stops would drift from the picture.
constexpr int kSlotDegrees = kFullTurn / WheelConfigs::kSlots;

// Goes from 0 to 1 with no speed at either end, passing 0.5 halfway, so the wheel starts and stops
// gently.
float SmootherStep(float t) {
    return t * t * t * (10 + t * (6 * t - 15));
}

// The wheel's own words for its slots, the same in every language.
constexpr auto kMiss = "M\nI\nS\nS";

QString BoxCaption(const BoosterCommodity& box) {
    const char* name = box.type == BoosterType::BOX_RARE        ? "RARE BOX"
                       : box.type == BoosterType::BOX_LEGENDARY ? "LEGEND BOX"
                                                                : "NORMAL BOX";
    return Format("<size=24>{0}\nX{1}</size>", name, box.value);
}

}  // namespace

void WheelItem::ParseData(const WheelItemData& slot) {
    slot_ = slot;
    tranBlack->SetActive(false);
    Tween::Kill(booster, true);
    if (slot.type == WheelType::MULTILIER) {
        booster->imgIcon->SetSprite(GameAssetConfigs::Instance().GetNumberSpr(slot.amountPack));
        booster->txtValue->SetText("x");
    } else if (slot.type == WheelType::NONE || slot.booster.type == BoosterType::NONE) {
        booster->imgIcon->SetSprite({});
        booster->txtValue->SetText(kMiss);
    } else {
        // The jackpot is worth what its slot holds for this kind of spin, counted as it stands.
        ShowPrize(type_ == WheelType::JACKPOT_SLOT ? slot.booster : slot.Prize());
    }
}

void WheelItem::ShowPrize(const BoosterCommodity& prize) {
    const GameAssetConfigs& pictures = GameAssetConfigs::Instance();
    booster->imgIcon->SetSprite(prize.type == BoosterType::COIN ? pictures.GetCoinSprite(prize.value)
                                                                : pictures.GetBoosterSprite(prize.type));
    if (IsBox(prize.type))
        booster->txtValue->SetText(BoxCaption(prize));
    else
        booster->AddValueAnimtion(booster->Value(), prize.value, 0.5f);
}

void WheelItem::UpgradeData(const WheelItemData& slot) {
    constexpr float kBeat = 0.1f;
    tranBlack->SetActive(false);
    // The data is swapped while the item is stretched, so the change happens within the beat.
    Sequence(this)
        .Append(Tween::ScaleY(booster, 0.9f, kBeat))
        .Append(Tween::ScaleY(booster, 1.3f, kBeat).Ease(QEasingCurve::Linear))
        .AppendCallback([this, slot] { ParseData(slot); })
        .Append(Tween::ScaleY(booster, 1, kBeat))
        .AppendCallback([] { SoundManager::Instance().Play("find"); });
}

void WheelItem::AnimReward() {
    tranBlack->SetActive(false);
    PunchScale(booster, 0.5f, 0.4f, 3);
}

const WheelItemData* WheelCircle::SlotFor(const WheelItem& item, size_t index, const UserWheelLucky::Slots& shown) {
    // An item without a type takes the slot at its own position; a typed one takes the first slot
    // of that type, wherever it is. On null the callers leave the item as it was.
    if (item.Type() == WheelType::NONE) return index < shown.size() ? &shown[index] : nullptr;
    const auto slot = std::ranges::find(shown, item.Type(), &WheelItemData::type);
    return slot == shown.end() ? nullptr : &*slot;
}

void WheelCircle::ParseWheelData(const UserWheelLucky::Slots& shown) {
    for (size_t index = 0; index < wheelItems_.size(); ++index) {
        if (const WheelItemData* slot = SlotFor(*wheelItems_[index], index, shown))
            wheelItems_[index]->ParseData(*slot);
    }
}

// `shown` is taken by value because the routine goes on after its caller returns, and a reference
// could dangle after the first wait.
Routine WheelCircle::UpgradeData(UserWheelLucky::Slots shown) {
    for (size_t index = wheelItems_.size(); index-- > 0;) {
        const WheelItemData* slot = SlotFor(*wheelItems_[index], index, shown);
        if (!slot) continue;
        wheelItems_[index]->UpgradeData(*slot);
        co_await Seconds(0.1f);
    }
}

void WheelCircle::OnSpin(const std::function<bool(const WheelItemData&)>& wanted, int turns) {
    // If nothing matches, the position is the number of items, which on a full wheel lands on the
    // first one.
    const auto position = std::ranges::find_if(wheelItems_, wanted, &WheelItem::Slot) - wheelItems_.begin();
    // Drops the full turns of earlier spins: from 1665 degrees the wheel starts again at 225.
    const float startAngle = std::fmod(Rotation(), float(kFullTurn));
    // With eight slots, 5 turns to position 3 end at 1800 - 135 = 1665 degrees.
    const auto finalAngle = float(turns * kFullTurn - position * kSlotDegrees);
    const auto turn = [=, this](float t) { SetRotation(std::lerp(startAngle, finalAngle, SmootherStep(t))); };
    Tween::Kill(this);
    // Linear, because SmootherStep() already shapes the motion.
    Tween::Value(this, 0, 1, kTurnSeconds, turn).Ease(QEasingCurve::Linear);
}

// Call it once the wheel is at rest, since the winner follows the present rotation.
void WheelCircle::DarkenLosers() {
    for (WheelItem* item : wheelItems_) item->tranBlack->SetActive(item != &Winner());
}

WheelItem& WheelCircle::Winner() const {
    const int count = int(wheelItems_.size());
    // 1665 degrees over 45 gives -37, whose remainder by 8 is -5; adding 8 makes it 3. Rounding
    // absorbs small float errors. The wheel must have items, or the remainder divides by zero.
    return *wheelItems_[(qRound(-Rotation() / kSlotDegrees) % count + count) % count];
}
