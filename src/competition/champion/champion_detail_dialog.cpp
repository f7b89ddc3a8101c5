/*
 * Runs the champion dialog, which shows either the details of an event or the search for an
 * opponent and its result. Both ParseData() and ParseEndMatch() store the record in championData_,
 * and the clicks decide from it whether a match starts at once, after a question, or after a
 * payment. Each of these ways ends in FindMatch().
 */
#include "competition/champion/champion_detail_dialog.h"

#include "competition/champion/champion_manager.h"
#include "competition/leaderboard/board_texts.h"
#include "platform/engine/clock.h"
#include "platform/engine/tween.h"
#include "player_data/profile/user_profile.h"
#include "services/logging/log_categories.h"
#include "shell/core/game_manager.h"
#include "shell/dialogs/message_box.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"

namespace {

bool IsFirstEver(const UserEventData& record) {
    return record.IsFristMatch() && record.value == 0;
}

QString PlayCaption(const UserEventData& record) {
    if (IsFirstEver(record)) return BoardTexts::Get("CHAMPION_PLAY_FREE");
    // After a win the caption names the next match: with `match` at 2 it is given 3. After a loss
    // it offers to continue.
    if (record.lastWin) return BoardTexts::Get("CHAMPION_PLAY_MATCH", ChampionManager::FormatMatch(record.match + 1));
    return BoardTexts::Get("LEADERBOARD_CONTINUE");
}

// Takes the retry price in coins. The callers go on only when this returns true, so a failed
// payment changes nothing.
bool PayForRetry() {
    return UserProfile::Instance().UserBooster(LogSink::Champion, BoosterType::COIN, ChampionManager::kRetryPrice);
}

}  // namespace

void ChampionDetail::ParseData(const UserEventData& data) {
    SetActive(true);
    txtPoint->SetText(BoardTexts::Get("CHAMPION_NEXT_POINTS", data.GetNextPoint()));
    txtMatch->SetText(PlayCaption(data));
    // Stands until the first Update() with time left; for an event that is already over it simply
    // remains.
    txtTimeEnd->SetText(BoardTexts::Get("LEADERBOARD_END"));
    timeRemain_ = double(data.TimeRemain());
    leaderboard->ParseData(data.eventid);
}

void ChampionDetail::Update() {
    constexpr double kDay = 24 * 3600;
    if (timeRemain_ <= 0) return;
    timeRemain_ -= Clock::DeltaTime();
    // Rounded before the comparison, so that 86399.6 seconds counts as a full day and gets the
    // pattern with days.
    const auto pattern = std::round(timeRemain_) >= kDay ? BoardTexts::DaysAndClock() : QString(GameUtils::kClock);
    txtTimeEnd->SetText(
        BoardTexts::Get("CHAMPION_END_TIME", GameUtils::ConvertFloatToTime(float(timeRemain_), pattern)));
}

void ChampionDetailDialog::ParseData(const UserEventData& record) {
    championData_ = record;
    btnClose->SetActive(true);
    findPlayer->Clear();
    detail->ParseData(record);
}

void ChampionDetailDialog::ParseEndMatch(const UserEventData& champion, const PlayerModel& other, bool isWin) {
    championData_ = champion;
    btnClose->SetActive(true);
    detail->SetActive(false);
    findPlayer->EndMatch(champion, other, isWin);
}

void ChampionDetailDialog::ClickCloseDialog() {
    // After a match there is no screen to return to under the dialog, so closing loads the home
    // scene instead.
    if (GameManager::Instance().GetCurrentScene() != SceneName::SCENE_GAME) return BaseDialog::ClickCloseDialog();
    // Prevents further clicks while the scene loads.
    SetTakesInput(false);
    SoundManager::Instance().PlayButtonClick();
    GameManager::Instance().OnLoadScene(SceneName::SCENE_HOME);
}

void ChampionDetailDialog::ClickFindMatch() {
    // The first match and one after a win start at once. After a loss the player is asked first,
    // and FindMatch() runs from the message box.
    if (IsFirstEver(championData_) || championData_.lastWin) return FindMatch();
    MessageBox::Instance()
        .ShowMessageBox(BoardTexts::Get("CHAMPION_PLAY"), BoardTexts::Get("CHAMPION_PLAY_NEXT"))
        .SetEvent({this, &ChampionDetailDialog::FindMatch}, {});
}

void ChampionDetailDialog::ClickContinueStreak() {
    if (PayForRetry()) FindMatch();
}

// Costs the same as continuing, but starts the streak over. The streak is given up only once the
// payment has gone through.
void ChampionDetailDialog::ClickLoseStreak() {
    if (!PayForRetry()) return;
    UserEventDatas::Instance().LoseStreak(championData_.eventid);
    // FindMatch() passes on this record, so it has to show the reset too.
    championData_.match = 0;
    FindMatch();
}

void ChampionDetailDialog::FindMatch() {
    // The search may have been paid for, so there is no way out of it.
    btnClose->SetActive(false);
    detail->SetActive(false);
    findPlayer->FindMatch(championData_);
}

void ChampionDetailDialog::Awake() {
    for (Label* price : txtPrices) price->SetText(GameUtils::FormatMoneyDot(ChampionManager::kRetryPrice));
}

void ChampionDetailDialog::AnimationShow() {
    // Completion is what calls OnCompleteShow(), so the dialog counts as shown only after the
    // fade.
    Tween::Fade(this, 1, transitionTime).From(0).Id(panel).OnComplete(this, &ChampionDetailDialog::OnCompleteShow);
    SoundManager::Instance().Play("snd_PanelIn");
}

void ChampionDetailDialog::AnimationHide() {
    Tween::Fade(this, 0, transitionTime).Id(panel).OnComplete(this, &ChampionDetailDialog::OnCompleteHide);
}
