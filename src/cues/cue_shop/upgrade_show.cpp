#include "cues/cue_shop/upgrade_show.h"

#include "platform/engine/text.h"
#include "platform/ui/reading.h"
#include "player_data/language/language_manager.h"
#include "shell/sound/sound_manager.h"

void BatteryChanger::Init(int cells) {
    Tween::Kill(this);
    currentCell_ = cells;
    img->SetFillAmount(float(cells) / divide);
    cell->SetAlpha(0);
}

namespace {

/// A falling cell's scale as it starts, and the seconds of its fall.
constexpr float kScaleCellBig = 5;
constexpr float kTimeCellFall = 0.3f;
/// How long the last cell to land stays lit before it fades into the bar.
constexpr float kIntervalCellFall = 0.3f;

}  // namespace

void BatteryChanger::FillTo(int newSize, float delay) {
    Sequence growth(this);
    growth.AppendInterval(delay);
    for (int index = currentCell_ + 1; index <= newSize; ++index) growth.Append(DropCell(index));
    growth.AppendInterval(kIntervalCellFall).Append(Tween::Fade(cell, 0, 2 * kTimeCellFall));
}

Tween BatteryChanger::DropCell(int index) {
    const auto lift = [=, this] {
        cell->SetLocalPosition({Reading::Forward(float(img->width()) * ((float(index) - 0.5f) / divide - 0.5f)), 0});
        if (!mute) SoundManager::Instance().Play("sfx_victoryBoxes_statPellet");
    };
    const auto fall = [this](float progress) {
        cell->SetLocalScale(std::lerp(kScaleCellBig, 1.0f, progress));
        cell->SetAlpha(progress);
    };
    const auto land = [=, this] {
        currentCell_ = index;
        img->SetFillAmount(float(index) / divide);
        bang->Play();
    };
    return Sequence(this)
        .AppendCallback(lift)
        .Append(Tween::Value(this, 0, 1, kTimeCellFall, fall))
        .AppendCallback(land);
}

void UpgradeShow::Prepare(int level, const Cells& cells) {
    Tween::Kill(this, true);
    imgFillUp->SetFillAmount(1);
    imgArrowUp->SetAlpha(1);
    txtLevel->SetText(Format(LanguageManager::GetString("CUE_LEVEL", LanguageCategory::Feature), level));
    for (int stat = 0; stat < batteries.size(); ++stat) batteries[stat]->Init(cells[stat]);
}

void UpgradeShow::Play(int newLevel, const Cells& cells) {
    Celebrate(newLevel, cells)
        .Insert(0, Tween::Fill(imgFillUp, 0, 1).Ease(QEasingCurve::Linear))
        .Insert(1, Tween::Fade(imgArrowUp, 0, 0.5f));
}

Sequence UpgradeShow::Celebrate(int newLevel, const Cells& cells) {
    goLightFill->Play();
    return Sequence(this).Insert(0.5, LightCard()).Insert(1, TurnLevel(newLevel)).Insert(3, GrowBars(cells));
}

Tween UpgradeShow::LightCard() {
    return Sequence(this)
        .AppendCallback([this] { goLightLightCard->Play(); })
        .Append(cardCue->DoLightTo(1, 1.5f, 0.5f))
        .AppendCallback([this] { goHeavyLightCard->Play(); })
        .Append(cardCue->DoLightTo(1.5f, 2, 0.2f))
        .Join(Tween::Scale(cardCue, 1.2f, 0.4f).Loops(2, Tween::Loop::Yoyo))
        .Insert(0.9, cardCue->DoLightTo(2, 1, 1));
}

Tween UpgradeShow::TurnLevel(int newLevel) {
    const auto rewrite = [=, this] {
        txtLevel->SetText(Format(LanguageManager::GetString("CUE_LEVEL", LanguageCategory::Feature), newLevel));
        txtLevel->SetLocalScale(10);
    };
    return Sequence(this)
        .Append(Tween::Fade(txtLevel, 0, 0.8f))
        .InsertCallback(1, rewrite)
        .Insert(1.6, Tween::Scale(txtLevel, 1, 0.4f).OnComplete(goLightText, &Particles::Play))
        .Insert(1.6, Tween::Fade(txtLevel, 1, 0.4f));
}

Tween UpgradeShow::GrowBars(const Cells& cells) {
    const auto fill = [=, this] {
        for (int stat = 0; stat < batteries.size(); ++stat)
            batteries[stat]->FillTo(cells[stat], 0.7f + 0.3f * float(stat));
    };
    return Sequence(this)
        .AppendCallback(fill)
        .Append(Tween::Scale(pnStat, 1.1f, 0.5f).Ease(QEasingCurve::Linear))
        .Insert(2.5, Tween::Scale(pnStat, 1.3f, 0.3f))
        .Append(Tween::Scale(pnStat, 1, 0.5f).Ease(QEasingCurve::InQuad).OnComplete(goLightPanel, &Particles::Play));
}
