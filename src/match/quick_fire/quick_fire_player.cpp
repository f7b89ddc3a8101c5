/*
 * Keeps the figures of one run and turns them into what the player sees. Each turn clears the
 * potted flag, pots then fill the strip of icons, and a full strip raises the multiplier that
 * scales the scores added after it. The clock has two values, the one last set and the one shown,
 * and every update moves the second towards the first.
 */
#include "match/quick_fire/quick_fire_player.h"

#include "match/quick_fire/game_result_quick_fire.h"
#include "platform/engine/clock.h"
#include "platform/engine/text.h"
#include "platform/engine/tween.h"
#include "progression/missions/mission_datas.h"
#include "progression/missions/mission_id.h"
#include "shell/core/game_manager.h"
#include "table/scene/constant_data.h"
#include "table/scene/pools.h"

namespace {

constexpr float kIconFade = 0.5f;
/// Seconds of shown clock in one second.
constexpr float kTimeTurningSpeed = 60;

}  // namespace

void QuickFirePlayer::StartGame() {
    SoloPlayer::StartGame();
    // The fresh struct also puts MaxRank back to 1. The multiplier lives outside it and needs its
    // own reset.
    data_ = {};
    m_Score->SetText("0");
    SetMultiplier(1);
}

void QuickFirePlayer::BeginTurn(int turnIndex, float time, float totalTime) {
    SoloPlayer::BeginTurn(turnIndex, time, totalTime);
    shotHasPotted_ = false;
}

void QuickFirePlayer::FireBall() {
    SoloPlayer::FireBall();
    ++data_.ShotCount;
}

void QuickFirePlayer::SetTime(float time, bool immediate) {
    // A cost larger than the time left stops at 0. Without `immediate` only the target changes,
    // and CustomUpdate runs the shown clock to it.
    time_ = std::max(time, 0.0f);
    if (immediate) SetTimeShowing(time_);
}

void QuickFirePlayer::CustomUpdate() {
    const float reach = Clock::DeltaTime() * kTimeTurningSpeed;
    // At 60 shown seconds per second, a gain of 30 takes half a second to run in. The clamp lands
    // exactly on the target instead of overshooting.
    SetTimeShowing(std::clamp(time_, TimeShowing() - reach, TimeShowing() + reach));
    const int seconds = int(TimeShowing());
    m_Time->SetText(Format("{0}:{1}", seconds / 60, seconds % 60));
}

std::vector<Picture*> QuickFirePlayer::Icons() const {
    std::vector<Picture*> icons;
    for (const IBallSlot* slot : FindAll<IBallSlot>(m_BallIcons)) icons.push_back(slot->imgBall);
    return icons;
}

void QuickFirePlayer::AddBall(int ballID) {
    // The exchange returns the old flag, so three balls in one shot add 1 to PottedCount but 3 to
    // combo.
    if (!std::exchange(shotHasPotted_, true)) ++data_.PottedCount;
    ++data_.combo;

    const std::vector<Picture*> icons = Icons();
    const auto vacant = std::ranges::find_if_not(icons, &Node::IsActiveSelf);
    // With every slot taken, the ball has already been counted and only its icon is dropped.
    if (vacant == icons.end()) return;
    Picture* icon = *vacant;
    icon->SetSprite(Pools::BallIcon(ballID));
    icon->SetActive(true);
    Tween fade = Tween::Fade(icon, 1, kIconFade).From(0);
    // The raise waits for the last icon's fade, so scores added in that half second still use the
    // old multiplier.
    if (icon == icons.back()) fade.OnComplete(this, &QuickFirePlayer::Combo);
}

void QuickFirePlayer::AddScore(int score) {
    // Cut to a whole number: 25 points at 1.5x give 37.
    const int gain = int(multiplier_ * float(score));
    data_.Score += gain;
    m_Score->SetText(QString::number(data_.Score));
    ReportProgress(MissionID::SCORE_POINT_FANCY, gain);
    MissionDatas::Instance().CheckShowNotify();
}

void QuickFirePlayer::Combo() {
    SetMultiplier(multiplier_ + ConstantData::QuickFireComboRewards);
    BallIconFadeoff();
}

void QuickFirePlayer::ComboBreak() {
    SetMultiplier(std::max(multiplier_ - ConstantData::QuickFireComboRewards, 1.0f));
    BallIconFadeoff();
}

void QuickFirePlayer::SetMultiplier(float value) {
    multiplier_ = value;
    m_Multiplier->SetText(Format("{0}x", value));
}

void QuickFirePlayer::BallIconFadeoff() {
    Sequence fade(this);
    // Inserting every fade at 0 runs them together; the strip is cleared after them.
    for (Picture* icon : Icons()) fade.Insert(0, Tween::Fade(icon, 0, kIconFade));
    fade.OnComplete(this, &QuickFirePlayer::ClearBallIcons);
}

void QuickFirePlayer::ClearBallIcons() {
    m_BallIcons->Clear();
}

void QuickFirePlayer::GameOver() {
    data_.HighScore = std::max(data_.HighScore, data_.Score);
    if (auto* result = GameManager::Instance().OnShowDialog<GameResultQuickFire>()) result->SetData(data_);
}
