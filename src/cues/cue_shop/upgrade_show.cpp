/*
 * Animates an upgrade: light on the card, the level text changing, and cells dropping into the
 * statistics bars. UpgradeShow keeps the timeline and starts each BatteryChanger, which then runs
 * its cells under its own id; killing the show's tweens therefore does not reach cells already
 * falling, which end through Init or OnDisable. Prepare must set the starting level and cells
 * before a celebration. Cells and bangs are pooled and grow in number when none is idle.
 */
#include "cues/cue_shop/upgrade_show.h"

#include "platform/engine/text.h"
#include "platform/engine/world.h"
#include "platform/ui/reading.h"
#include "player_data/language/language_manager.h"
#include "shell/sound/sound_manager.h"

namespace {

/// A falling cell's scale as it starts, and the seconds of its fall.
constexpr float kScaleCellBig = 5;
constexpr float kTimeCellFall = 0.3f;
/// Seconds between two cells of one growth, and how long a landed cell stays lit before it fades into the bar.
constexpr float kIntervalCellFall = 0.3f;
/// How long a bang's sparks live at most; it is free for another cell after that.
constexpr float kBangSeconds = 1.1f;

}  // namespace

// The wired cell and bang are the first members of their pools, and their parents also receive the
// ones created later.
void BatteryChanger::Awake() {
    cell->SetActive(false);
    cells_ = {cell};
    bangs_ = {bang};
}

// Killing comes first, since a pending landing would otherwise overwrite the fill set here.
void BatteryChanger::Init(int currentCells) {
    Tween::Kill(this);
    currentCell_ = currentCells;
    img->SetFillAmount(float(currentCells) / divide);
    for (Node* falling : cells_) falling->SetActive(false);
    for (Particles* burst : bangs_) burst->Stop();
}

void BatteryChanger::FillTo(int newSize, float delay) {
    newSize_ = newSize;
    if (delay <= 0) return Grow();
    Sequence(this).AppendInterval(delay).AppendCallback([this] { Grow(); });
}

// From 5 to 7, cells 5, 6 and 7 drop at 0, 0.3 and 0.6 seconds; from 5 to 6 only cell 6 drops. An
// equal or smaller size changes nothing, so bars never shrink here.
void BatteryChanger::Grow() {
    if (newSize_ <= currentCell_) return;
    if (newSize_ == currentCell_ + 1) return DropCell(newSize_, 0);
    // The cell already filled falls again first, so that the growth starts from the bar's present end.
    for (int index = currentCell_; index <= newSize_; ++index)
        DropCell(index, kIntervalCellFall * float(index - currentCell_));
}

void BatteryChanger::DropCell(int index, float delay) {
    // Taking the cell activates it at once, which reserves it through its delay so that the next
    // drop cannot pick it too. The zero alpha below keeps it unseen until its turn.
    Node* falling = TakeCell();
    // With a `divide` of 10, index 7 gives 0.7 - 0.05 = 0.65, the middle of the seventh cell. Less
    // the 0.5 below, that is 15% of the width from the bar's centre.
    const float along = std::clamp(float(index) / divide - 0.05f, 0.0f, 1.0f);
    falling->SetLocalPosition({Reading::Forward(float(img->width()) * (along - 0.5f)), 0});
    falling->SetLocalScale(kScaleCellBig);
    falling->SetAlpha(0);
    Sequence(this)
        .AppendInterval(delay)
        .AppendCallback([this] {
            if (!mute) SoundManager::Instance().Play("sfx_victoryBoxes_statPellet");
        })
        .Append(Tween::Scale(falling, 1, kTimeCellFall))
        .Join(Tween::Fade(falling, 1, kTimeCellFall))
        .AppendCallback([=, this] { Land(falling, index); })
        .AppendInterval(kIntervalCellFall)
        .Append(Tween::Fade(falling, 0, 2 * kTimeCellFall))
        .AppendCallback([falling] { falling->SetActive(false); });
}

void BatteryChanger::Land(Node* falling, int index) {
    Particles* burst = TakeBang();
    burst->SetLocalPosition(falling->LocalPosition());
    burst->Play();
    Sequence(this).AppendInterval(kBangSeconds).AppendCallback([burst] { burst->Stop(); });
    // The count and the fill move on only at the landing, so the bar never runs ahead of the
    // falling cell.
    currentCell_ = index;
    img->SetFillAmount(float(index) / divide);
}

Node* BatteryChanger::TakeCell() {
    const auto idle = std::ranges::find_if(cells_, [](const Node* falling) { return !falling->IsActiveSelf(); });
    if (idle != cells_.end()) {
        (*idle)->SetActive(true);
        return *idle;
    }
    return cells_.emplace_back(World::Instantiate(kCellPath, cell->parentItem()));
}

Particles* BatteryChanger::TakeBang() {
    // Idle means not playing, unlike for cells, because Stop leaves a burst active. OnDisable does
    // deactivate them, hence the SetActive on reuse.
    const auto idle = std::ranges::find_if(bangs_, [](const Particles* burst) { return !burst->Playing(); });
    if (idle != bangs_.end()) {
        (*idle)->SetActive(true);
        return *idle;
    }
    return bangs_.emplace_back(World::Instantiate<Particles>(kBangPath, bang->parentItem()));
}

// The tweens that would hide the cells and stop the bursts die here, so both are switched off by
// hand.
void BatteryChanger::OnDisable() {
    Tween::Kill(this);
    for (Node* falling : cells_) falling->SetActive(false);
    for (Particles* burst : bangs_) burst->SetActive(false);
}

void UpgradeShow::Prepare(int level, const Cells& cells) {
    // Comes first because it jumps running tweens to their end values, which the lines below then
    // replace with the starting ones.
    Settle();
    // A halted show may have left the card, its level and its bars in mid-move.
    cardCue->SetLocalScale(1);
    cardCue->SetLight(1);
    txtLevel->SetAlpha(1);
    txtLevel->SetLocalScale(1);
    pnStat->SetLocalScale(1);
    imgArrowUp->SetAlpha(1);
    txtLevel->SetText(Format(LanguageManager::GetString("CUE_LEVEL", LanguageCategory::Feature), level));
    // `cells` needs an entry for each battery, in the same order.
    for (int stat = 0; stat < batteries.size(); ++stat) batteries[stat]->Init(cells[stat]);
}

void UpgradeShow::Settle() {
    // The flag finishes the tweens instead of leaving them where they are, as Halt does. The fill
    // returns to 1 because Play drains it from there.
    Tween::Kill(this, true);
    imgFillUp->SetFillAmount(1);
}

void UpgradeShow::Halt() {
    Tween::Kill(this);
    for (Particles* light : {goLightFill, goLightLightCard, goHeavyLightCard, goLightText, goLightPanel}) light->Stop();
}

// Adds the draining fill and the fading arrow, which the help page leaves out because it animates
// those parts itself.
void UpgradeShow::Play(int newLevel, const Cells& cells) {
    Celebrate(newLevel, cells)
        .Insert(0, Tween::Fill(imgFillUp, 0, 1).Ease(QEasingCurve::Linear))
        .Insert(1, Tween::Fade(imgArrowUp, 0, 0.5f));
}

Sequence UpgradeShow::Celebrate(int newLevel, const Cells& cells) {
    goLightFill->Play();
    // The level text lands 2 seconds into its part, at 3 on this timeline, just as the bars begin.
    return Sequence(this).Insert(0.5, LightCard()).Insert(1, TurnLevel(newLevel)).Insert(3, GrowBars(cells));
}

// The light climbs to 2 within 0.7 seconds and sinks back to 1 between 0.9 and 1.9. The card
// swells and returns from 0.5 to 1.3.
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
        // The text changes at 1 second, after the fade has made it invisible at 0.8. It is blown
        // up tenfold unseen, then shrinks into place from 1.6 to 2.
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
    // Captures the cells by copy, because it runs long after the caller's array may be gone. The
    // first four bars start at 0.7, 1, 1.3 and 1.6 seconds, one after another.
    const auto fill = [=, this] {
        for (int stat = 0; stat < batteries.size(); ++stat)
            batteries[stat]->FillTo(cells[stat], 0.7f + 0.3f * float(stat));
    };
    // The panel grows slightly at once, swells from 2.5 to 2.8 seconds, and the appended shrink
    // ends at 3.3 with the panel's light.
    return Sequence(this)
        .AppendCallback(fill)
        .Append(Tween::Scale(pnStat, 1.1f, 0.5f).Ease(QEasingCurve::Linear))
        .Insert(2.5, Tween::Scale(pnStat, 1.3f, 0.3f))
        .Append(Tween::Scale(pnStat, 1, 0.5f).Ease(QEasingCurve::InQuad).OnComplete(goLightPanel, &Particles::Play));
}
