/*
 * Plays a new player's first run from the loading scene through the lessons and a guided match to
 * the first box, using taps and drags. The steps build on one another: each leaves the screen on
 * which the next looks for its button, so they are called in the order they stand here. A step
 * returns false when what it waits for does not appear. Shots in the match are aimed by the bot's
 * planner.
 */
#include "support/newcomer.h"

#include "cues/box_opening/open_box_v2_dialog.h"
#include "match/players/pool_player.h"
#include "match/tutorial/tutorial_dialogs.h"
#include "platform/physics/camera.h"
#include "shell/core/game_manager.h"
#include "shell/dialogs/message_box.h"
#include "table/balls/white_ball.h"
#include "table/bot/ai_decider.h"
#include "table/cue/pool_cue.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"

bool Newcomer::Launch() {
    World::Current().LoadScene("LoadingScene");
    const auto hasArrived = [] { return World::Current().SceneName() != "LoadingScene"; };
    game_.WaitUntil([&] { return hasArrived() || game_.Find("accept"); }, 20);
    if (!hasArrived() && onTerms) onTerms();
    // Checked again because `onTerms` may have accepted the terms itself. On a run that shows no
    // terms, both lines are skipped.
    if (!hasArrived()) game_.TapEach({"accept"});
    const bool arrived = game_.WaitUntil(hasArrived, 20);
    game_.Wait(2);
    return arrived;
}

bool Newcomer::TapWhenReady(const QString& name, float readingSeconds) {
    if (!game_.WaitUntil([&] { return game_.Find(name) != nullptr; })) return false;
    // Time for the text to be read before the tap; the second after it lets the next screen open.
    game_.Wait(readingSeconds);
    game_.Tap(name);
    game_.Wait(1);
    return true;
}

bool Newcomer::ReadWelcome() {
    return TapWhenReady("continueLesson", 4) && TapWhenReady("gotIt");
}

bool Newcomer::AimAtBlueBall() {
    const QVector2D start = Pools::Instance().CueBall()->GetScreenPosition() + QVector2D(200, -20);
    // Each stroke drags 120 pixels up over 30 frames, and the strokes stop as soon as the lesson's
    // next dialog is there.
    for (int stroke = 0; stroke < 30 && !game_.Find<TutorialActionDialog>(); ++stroke)
        game_.Drag(start, start + QVector2D(0, 120), 30);
    return game_.Find<TutorialActionDialog>();
}

// Takes pixels, where `MatchDriver::Pull` takes a share of the travel.
void Newcomer::Pull(float distance) {
    const QVector2D grip = Harness::CentreOf(PoolGame::Instance().fireSlider) + QVector2D(0, 120);
    game_.Drag(grip, grip - QVector2D(0, distance));
}

bool Newcomer::PotBlueBall() {
    if (!TapWhenReady("gotIt")) return false;
    Pull(220);
    return game_.WaitUntil([] { return MessageBox::Instance().IsOpen(); });
}

bool Newcomer::EnterGuidedMatch() {
    return TapWhenReady("messageOk") && TapWhenReady("gotIt", 3);
}

bool Newcomer::PlayUntilGroupLesson() {
    Pull(350);
    game_.Wait(1);
    // `PlayUntil` also returns true when the match ends, so the lesson is looked for once more.
    return PlayUntil([this] { return game_.Find("continueLesson") != nullptr; }) && game_.Find("continueLesson");
}

bool Newcomer::PlayUntil(const std::function<bool()>& done) {
    constexpr int kMostShots = 200;
    const PoolRule& rule = match_.Rule();
    const auto isOver = [&] { return done() || rule.GetGameState() == GameState::ENDING; };
    const auto mayShoot = [&] {
        return rule.isPlaying() && rule.CurrentPlayer()->IsTurn() && !rule.CurrentPlayer()->isBot();
    };
    for (int shot = 0; shot < kMostShots; ++shot) {
        if (!game_.WaitUntil([&] { return isOver() || mayShoot(); }, 300)) return false;
        game_.Wait(1);
        if (isOver()) return true;
        if (game_.Find("closeAd")) game_.TapEach({"closeAd"});
        const AI::DecidedMessage plan = AI::AIDecider::Decide(AI::AICollector(*rule.CurrentPlayer()).Collect());
        game_.Tap(Camera::Main().WorldToScreen(plan.hitPoint));
        // The plan gives only the aim; its power is not used.
        Pull(rule.firstRound() ? 350 : 150);
        game_.Wait(0.5f);
    }
    return false;
}

bool Newcomer::OpenFirstBox() {
    if (!TapWhenReady("highlight")) return false;
    for (int tap = 0; tap < 30 && game_.Find<OpenBoxV2Dialog>(); ++tap) {
        // One tap a round, on the first of these that shows, so a card on offer is refused before
        // anything is claimed.
        for (const char* button : {"refuseCard", "claim", "boxStep"}) {
            if (!game_.Find(button)) continue;
            game_.Tap(button);
            break;
        }
        game_.Wait(2);
    }
    // Success is the nickname field showing, not merely the box having closed.
    return game_.Find("nicknameField");
}
