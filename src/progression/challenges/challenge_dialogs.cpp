/*
 * Shows the running challenge, as a home icon with a countdown and as a dialog with goals and
 * prize. The icon follows one challenge by id and listens for the event of its claim; a click
 * opens the dialog on a copy of the record. Since that copy does not change, the dialog asks
 * ChallengeDatas whether the prize waits and claims it there. The claim's event then brings the
 * icon to rest.
 */
#include "progression/challenges/challenge_dialogs.h"

#include <chrono>

#include "competition/leaderboard/event_manager.h"
#include "cues/collection/cue_manager.h"
#include "cues/collection/shop_cue_configs.h"
#include "cues/widgets/open_cue_dialog.h"
#include "platform/engine/tween.h"
#include "progression/common/feature_text.h"
#include "shell/core/game_manager.h"

namespace {

std::chrono::hh_mm_ss<std::chrono::seconds> TimeLeft(const ChallengeData& challenge) {
    // Time past the end is held at 0, since hh_mm_ss drops the sign from its fields and -5 would
    // read as five seconds left. Hours are not cut at a day: 90000 seconds give 25.
    return std::chrono::hh_mm_ss(std::chrono::seconds(std::max<qint64>(0, qint64(challenge.GetTimeRemain()))));
}

QString InHours(const ChallengeData& challenge) {
    const auto left = TimeLeft(challenge);
    return FeatureText("CHALLENGE_TIME_HOURS", left.hours().count(), left.minutes().count(), left.seconds().count());
}

QString InDaysOrHours(const ChallengeData& challenge) {
    constexpr int kHoursInDay = 24;
    const auto hours = TimeLeft(challenge).hours().count();
    // 86399 seconds are still shown as 23 hours, 59 minutes and 59 seconds; 90000 become 1 day and
    // 1 hour.
    return hours < kHoursInDay ? InHours(challenge)
                               : FeatureText("CHALLENGE_TIME_DAYS", hours / kHoursInDay, hours % kHoursInDay);
}

}  // namespace

void ChallengeItem::ParseData(int challengeId, const Challenge& goal) {
    txtName->SetText(goal.GetName());
    txtChallenge->SetText(goal.GetChallenge());
    progress->ParseData(
        float(goal.current), float(goal.total),
        goal.IsComplte() ? FeatureText("CHALLENGE_COMPLETE") : Format("{0}/{1}", goal.current, goal.total));

    // The pictures come from the schedule, not from the player's copy. If the challenge or the
    // goal is no longer listed there, they are left as they are.
    const ChallengeConfig* row = ChallengeConfigs::Instance().GetChallengeConfig(challengeId);
    if (const Challenge* listed = row ? row->GetChallenge(goal.id) : nullptr) {
        imgBg->SetSprite(listed->sprBg);
        imgIcon->SetSprite(listed->sprIcon);
    }
}

void ChallengeDialogs::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    const bool prizeWaits = ChallengeDatas::Instance().IsComplete(data);
    panelReward->SetActive(prizeWaits);
    txtTimer->SetActive(!prizeWaits);

    // Rows from an earlier showing must go first, or the goals would be listed twice.
    panelChallenge->DestroyChildren();
    for (const Challenge& goal : data.config.challenges) {
        if (auto* row = World::Instantiate<ChallengeItem>("GUI/Dialogs/Challenge/ChallengeItem", panelChallenge))
            row->ParseData(data.config.id, goal);
    }
    const ChallengeReward::Cue& prize = data.config.reward.cues;
    if (const ShopCueConfig* cue = ShopCueConfigs::Instance().GetConfig(prize.id))
        cueStats->ParseData(*cue, prize.level);
}

void ChallengeDialogs::Update() {
    txtTimer->SetText(FeatureText("CHALLENGE_END_IN", InHours(data)));
}

void ChallengeDialogs::ClickReward() {
    // A second click ends here, because the saved record is already marked as claimed.
    if (!ChallengeDatas::Instance().RewardChallenge(data)) return;
    const ChallengeReward::Cue& prize = data.config.reward.cues;
    // The cue is looked up after the claim, as the claim may be what brings it into the
    // collection.
    GameManager::Instance().OnShowDialog<OpenCueDialog>({CueManager::Instance().GetDataById(prize.id), prize.level});
    OnCloseDialog();
}

void ChallengeManager::ShowChallengeDialog() {
    if (const ChallengeData* running = ChallengeDatas::Instance().GetChallengeActive())
        GameManager::Instance().OnShowDialog<ChallengeDialogs>(*running);
}

void IconChallenge::OnClickIcon() {
    BaseIcon::OnClickIcon();
    ChallengeManager::Instance().ShowChallengeDialog();
}

void IconChallenge::Init() {
    const ChallengeData* running = ChallengeDatas::Instance().GetChallengeActive();
    // With nothing running the panel hides and no id is set, which also keeps Update idle.
    panel->SetActive(running);
    if (!running) return;

    challengeId_ = running->config.id;
    EventManager::Instance().AddCallbackEvent(QString::number(*challengeId_), {this, &IconChallenge::OnCallbackData});
    if (running->IsComplete())
        Tween::Scale(panel, 1.1f, 0.5f).Ease(QEasingCurve::Linear).Loops(Tween::kForever, Tween::Loop::Yoyo);
}

void IconChallenge::Clear() {
    // The pulse never ends by itself and may be caught at any size up to 1.1, so it is stopped
    // before the scale is put back.
    Tween::Kill(panel);
    panel->SetLocalScale(1);
    // The id is needed to unsubscribe, so it is reset last; a second Clear then finds nothing to
    // remove.
    if (challengeId_) EventManager::Instance().RemoveCallbackEvent(QString::number(*challengeId_), this);
    challengeId_.reset();
}

void IconChallenge::Update() {
    if (!challengeId_) return;
    const ChallengeData* challenge = ChallengeDatas::Instance().GetChallenge(*challengeId_);
    if (challenge && challenge->IsRunning()) {
        txtTimer->SetText(challenge->IsComplete() ? FeatureText("CHALLENGE_REWARD") : InDaysOrHours(*challenge));
    } else {
        // The followed challenge is over, so the next running one is sought. Clear must come
        // first, because Init overwrites the id under which the old subscription stands.
        Clear();
        Init();
    }
}

void IconChallenge::OnCallbackData(std::any record) {
    // The pointer form of any_cast gives null for another type, where the plain form would throw.
    const auto* challenge = std::any_cast<ChallengeData*>(&record);
    if (!challenge || !(*challenge)->isReward) return;
    // Dropping the id makes Update return early, so the text set next stays instead of giving way
    // to another challenge at once.
    Clear();
    txtTimer->SetText(FeatureText("CHALLENGE_REWARDED"));
}
