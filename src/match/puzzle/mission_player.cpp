/*
 * Keeps the figures of a puzzle run in one PlayerData and writes shots and score to their labels
 * as they change. AddCues and AddScore go through the setters, which hold both at 0 or above and
 * keep the highest score and combo.
 */
#include "match/puzzle/mission_player.h"

#include "platform/engine/text.h"

namespace {

constexpr int kComboBase = 4;
constexpr float kComboShare = 0.2f;

}  // namespace

QString MissionPlayer::PlayerData::ToString() const {
    return Format(
        "FireCount : {0}\nPotted count : {1}\nHit rate : {2}\nLink : {3}\nMax link : {4}\nShot remain : {5}\nHight "
        "score : {6}\nScore : {7}\nStar : {8}",
        ShotCount, PottedCount, HitRate, Combo, MaxCombo, ShotsRemain, HighScore, Score, Star);
}

void MissionPlayer::SetShotsRemain(int shots) {
    data_.ShotsRemain = std::max(shots, 0);
    m_ShotsRemain->SetText(ToText(data_.ShotsRemain));
}

void MissionPlayer::SetScore(int score) {
    data_.Score = std::max(score, 0);
    data_.HighScore = std::max(data_.HighScore, data_.Score);
    m_Score->SetText(ToText(data_.Score));
}

void MissionPlayer::SetCombo(int combo) {
    PoolPlayer::SetCombo(combo);
    data_.Combo = combo;
    data_.MaxCombo = std::max(data_.MaxCombo, combo);
}

void MissionPlayer::Pot() {
    // The exchange sets the flag and returns its old value, so the count rises once.
    if (!std::exchange(hasPotted_, true)) ++data_.PottedCount;
}

void MissionPlayer::AddCues(int shots) {
    if (shots == 0) return;
    SetShotsRemain(data_.ShotsRemain + shots);
    if (shots < 0) SetCombo(0);
}

void MissionPlayer::AddScore(int score) {
    // With a score of 100, no combo gives 80, a combo of 1 gives 100 and one of 3 gives 140;
    // fractions are dropped.
    SetScore(data_.Score + int(float(score * (data_.Combo + kComboBase)) * kComboShare));
}
