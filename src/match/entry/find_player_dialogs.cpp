/*
 * Plays the show before a match as steps that hand on to each other when they complete: the cards
 * slide in while the reel spins, the opponent is revealed, the stakes slide into place, and their
 * coins fill the pot. After that `callbackJoinGame` runs. A rematch goes to the reveal without the
 * reel. The dialog's own steps share the id `potManager`, through which a cancel stops them, and
 * `isCancel_` covers what that id does not reach.
 */
#include "match/entry/find_player_dialogs.h"

#include "match/tutorial/tutorial_datas.h"
#include "platform/engine/random.h"
#include "shell/effects/fx_helper.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"

namespace {

// Distances from the centre line: out of sight, face to face, and apart with the pot between.
constexpr float kParkedX = 1200;
constexpr float kFacingX = 130;
constexpr float kApartX = 230;
constexpr float kStakeY = -134;
/// One whole turn of the reel.
constexpr float kReelTurn = -647.5f;
constexpr auto kSearchSound = "sfx_matching";

}  // namespace

void FindPDialogCommon::ParseData(const PlayerModel& info) {
    PlayerCommon::ParseData(info);
    hightlightImg->SetAlpha(0);
    txtNickName->SetActive(!info.isbot);
    levelBadge->SetActive(!info.isbot);
    // Filled in even while the badge is hidden, so `ShowHightlight` has only to switch the badge
    // on.
    txtLevel->SetText(QString::number(info.Level));
    ShowBorder(false);
}

void FindPDialogCommon::ShowHightlight(float timePer, Callback<> callback) {
    levelBadge->SetActive(true);
    // The callback runs after both fades: 0.6 seconds for a `timePer` of 0.3.
    Sequence(this)
        .Append(Tween::Fade(hightlightImg, 0.8f, timePer))
        .Append(Tween::Fade(hightlightImg, 0, timePer))
        .OnComplete(std::move(callback));
}

void FindPlayerPot::ParseData(qint64 bet) {
    // A fade or count-down still running would write over the values set below. When the dialog
    // opens, this also ends the fade-in that `Clear` has just begun, hence the alpha of 1.
    Tween::Kill(this);
    SetAlpha(1);
    ShowStake();
    betAmount_ = bet;
    ShowAmount(bet);
}

void FindPlayerPot::ShowAmount(qint64 amount) {
    txtBet->SetText(GameUtils::FormatMoneyDot(amount));
}

void FindPlayerPot::ShowStake() {
    txtBet->SetAlpha(1);
    imgChip->SetAlpha(1);
}

void FindPlayerPot::Clear(QVector2D position) {
    Tween::Kill(this);
    ShowStake();
    SetLocalPosition(position);
    Tween::Fade(this, 1, 0.1f);
    txtBet->SetText(" ");
    betAmount_ = 0;
}

Tween FindPlayerPot::MovePlayerPot(float endValue, float timePer, Callback<> callback) {
    return Tween::LocalMoveX(this, endValue, timePer).Ease(QEasingCurve::Linear).OnComplete(std::move(callback));
}

void FindPlayerPot::ShowTextEff(float totalTime) {
    const auto show = [this](qint64 amount) { ShowAmount(amount); };
    const float half = totalTime / 2;
    // For a total of 1 and a stake of 500: after 0.1 seconds the amount falls to 250 in half a
    // second, then to 0 in another, and the two fades run beside that last count. `betAmount_`
    // itself is not changed.
    Sequence(this)
        .AppendInterval(0.1f)
        .Append(Tween::Count(this, betAmount_, betAmount_ / 2, half, show))
        .Append(Tween::Count(this, betAmount_ / 2, 0, half, show))
        .Join(Tween::Fade(txtBet, 0, half))
        .Join(Tween::Fade(imgChip, 0, half));
}

void FindPlayerPotManager::ParseData(qint64 bet) {
    mainPot->ParseData(bet);
    otherPot->ParseData(bet);
    // The sum that `ShowCoinEffect` counts up to: a bet of 500 makes a pot of 1000.
    totalBet_ = 2 * bet;
}

void FindPlayerPotManager::Clear() {
    // `ShowBetPot` later brings the pot from here to -50.
    betPot->SetLocalPosition({0, -450});
    mainPot->Clear({-kParkedX, kStakeY});
    otherPot->Clear({kParkedX, kStakeY});
    totalBet_ = 0;
    betText->SetText(" ");
}

Tween FindPlayerPotManager::MoveBetPot(float endValue, float timePer) {
    return Tween::LocalMoveY(betPot, endValue, timePer).Ease(QEasingCurve::OutBounce);
}

void FindPlayerPotManager::MovePlayerPot(Callback<> callback, float endValue, float timePer) {
    // The two slides are mirrored and take the same time; only this one carries the callback, so
    // that it runs once.
    mainPot->MovePlayerPot(-endValue, timePer, std::move(callback));
    otherPot->MovePlayerPot(endValue, timePer);
}

void FindPlayerPotManager::ShowCoinEffect(Callback<> done) {
    // `done` is moved on into the inner sequence, which is why the lambda is mutable and can serve
    // only one run.
    Sequence(this).AppendInterval(0.2f).AppendCallback([this, done = std::move(done)]() mutable {
        SoundManager::Instance().Play("sfx_coins");
        for (FindPlayerPot* stake : {mainPot, otherPot}) {
            FxHelper::Instance().ShowCoinEffectWithOffset(stake, betPot, 1.5f, 1.5f, 9, 0.13f);
            stake->ShowTextEff(1);
        }
        // Ends 1.8 seconds after the coins start, 2 after the call. Both sequences belong to this
        // node, so killing its tweens at any point drops `done`.
        Sequence(this)
            .AppendInterval(0.1f)
            .Append(Tween::Count(this, 0, totalBet_, 1, [this](qint64 pot) { ShowTotal(pot); }))
            .AppendInterval(0.7f)
            .OnComplete(std::move(done));
    });
}

void FindPlayerDialogs::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    // Must come before `ParseData`, as it sets the stakes and the total to 0. It also undoes what
    // an earlier show moved, hid or faded.
    Clear();
    ParseData();
}

void FindPlayerDialogs::Clear() {
    isCancel_ = false;
    btnCancel->SetInteractable(true);
    btnCancel->SetAlpha(1);
    listAvatarImg->SetActive(true);
    listAvatarImg->SetLocalY(0);
    panel->SetLocalPosition({});
    main->SetLocalPosition({-kParkedX, 0});
    other->SetLocalPosition({kParkedX, 0});
    vsImg->SetLocalPosition({0, -9});
    potManager->Clear();
    potManager->SetActive(false);
}

void FindPlayerDialogs::ParseData() {
    potManager->ParseData(data.bet);
    main->ParseData(data.main);
    other->ParseData(data.other);
    main->ShowBorder(true);
    const bool inTutorial = data.source == FindJoinSource::HOME_NEW_GAME && !TutorialDatas::IsTutorialCompleted();
    // No way out is offered in a rematch, or in a new game from home before the tutorial is
    // completed.
    btnCancel->SetActive(data.source != FindJoinSource::GAME_REMATCH && !inTutorial);
}

Sequence FindPlayerDialogs::Step() {
    // The tweens act on the dialog but go by the pot manager's id, so one
    // `Tween::Kill(potManager)` in `ClickCancel` ends whichever step is running.
    Sequence step(this);
    step.Id(potManager);
    return step;
}

void FindPlayerDialogs::MoveCards(Sequence& step, float distance) {
    // Both moves start at 0 and so run together: a distance of 130 puts the user's card at -130
    // and the opponent's at 130.
    step.Insert(0, Tween::LocalMoveX(main, -distance, 1).Ease(QEasingCurve::OutBounce))
        .Insert(0, Tween::LocalMoveX(other, distance, 1).Ease(QEasingCurve::OutBounce));
}

void FindPlayerDialogs::OnCompleteShow() {
    BaseDialog::OnCompleteShow();
    SoundManager::Instance().PlayLoop(kSearchSound);
    Sequence slideIn = Step();
    MoveCards(slideIn, kFacingX);
    // The reveal starts at once here, while the cards are still sliding, and silences the search
    // sound.
    if (data.source == FindJoinSource::GAME_REMATCH) return Reveal();
    SpinSlotOther(Random::Main().Range(2.5f, 4.0f));
}

void FindPlayerDialogs::SpinSlotOther(float timeSpin) {
    const float turnSeconds = Random::Main().Range(0.2f, 0.4f);
    // Whole turns first, then the remainder: 3 seconds at 0.4 a turn give 7 loops, or 2.8 seconds,
    // and a `rest` of 0.2.
    const int loops = int(timeSpin / turnSeconds);
    const float rest = timeSpin - turnSeconds * float(loops);
    Step()
        .Append(
            Tween::LocalMoveY(listAvatarImg, kReelTurn, turnSeconds).From(0).Ease(QEasingCurve::Linear).Loops(loops))
        .AppendCallback([this] { btnCancel->SetInteractable(false); })
        .Append(Tween::Fade(btnCancel, 0, rest))
        .Join(Tween::LocalMoveY(listAvatarImg, rest * kReelTurn, rest).From(0).Ease(QEasingCurve::Linear))
        .OnComplete(this, &FindPlayerDialogs::Reveal);
}

void FindPlayerDialogs::Reveal() {
    SoundManager::Instance().StopSoundLoop(kSearchSound);
    SoundManager::Instance().Play("sfx_matchFound");
    other->ShowName();
    other->ShowBorder(true);
    listAvatarImg->SetActive(false);
    other->ShowHightlight(0.3f, {this, &FindPlayerDialogs::ShowBetPot});
}

void FindPlayerDialogs::ShowBetPot() {
    constexpr float kSeconds = 0.5f;
    potManager->SetActive(true);
    Sequence step = Step();
    // The cards take a second to move apart, the pot and stakes half of one, so the coins set off
    // while the cards still settle.
    MoveCards(step, kApartX);
    step.Insert(0, Tween::LocalMoveY(vsImg, 72, kSeconds)).Insert(0, potManager->MoveBetPot(-50, kSeconds));
    potManager->MovePlayerPot({this,
                               [this] {
                                   // The stakes' slide is not made by `Step`, so killing the steps
                                   // does not stop it; the flag keeps a cancelled show from going
                                   // on to the match.
                                   if (!isCancel_) potManager->ShowCoinEffect(data.callbackJoinGame);
                               }},
                              kApartX, kSeconds);
}

void FindPlayerDialogs::ClickCancel() {
    // Sets the flag and reads its old value in one go, so a second click does nothing and
    // `callbackCancel` is run once a show.
    if (std::exchange(isCancel_, true)) return;
    Tween::Kill(potManager);
    // `Reveal`, which otherwise stops the loop, no longer comes once the steps are killed.
    SoundManager::Instance().StopSoundLoop(kSearchSound);
    OnCloseDialog();
    data.callbackCancel.RunOnce();
}

void FindPlayerDialogs::AnimationHide() {
    // The slide outlasts the fade, 0.4 seconds against 0.2, so it is the one that reports the end
    // of hiding.
    Tween::LocalMoveY(panel, -1000, 0.4f).OnComplete(this, &FindPlayerDialogs::OnCompleteHide);
    Tween::Fade(this, 0, 0.2f).Id(panel);
}
