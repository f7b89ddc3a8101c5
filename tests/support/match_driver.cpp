/*
 * Starts matches and plays them, either by turning the cue and firing through the rule, or by
 * tapping and dragging as a person would. Either way the physics then runs while the driver steps
 * frames and watches the rule for a new turn or the end. The table, cue and rule are fetched from
 * the game's own singletons, so the driver itself holds little more than the room and the toasts
 * seen. A match must have begun before shots are played or balls laid, since `Rule` dereferences
 * the current one.
 */
#include "support/match_driver.h"

#include "match/entry/join_game_helper.h"
#include "match/players/pool_player.h"
#include "platform/physics/camera.h"
#include "player_data/record/user_settings.h"
#include "shell/core/game_manager.h"
#include "shell/core/loading_manager.h"
#include "shell/dialogs/text_area.h"
#include "support/stand_in_play.h"
#include "table/bot/ai_decider.h"
#include "table/cue/pool_cue.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"

namespace {

// Drops the height: a ball at (-5.2, y, 1.7) is at (-5.2, 1.7) on the table.
QVector2D OnTable(QVector3D position) {
    return {position.x(), position.z()};
}

}  // namespace

void MatchDriver::Start(GameType type, CallPockets callPocket) {
    // A copy, so that the pocket rule set below leaves the shared configs alone. It is a member
    // because `JoinGame` is handed its address.
    room_ = GameRoomConfigs::Instance().configs.front();
    room_.callPocket = callPocket;
    JoinGameHelper::Instance().JoinGame(&room_, {{"ada", "Ada", "3", 0, false, 7}, {"ben", "Ben", "8", 0, false, 12}},
                                        type);
    WaitForMatch();
}

bool MatchDriver::WaitForMatch() {
    Label* toast = TextArea::Instance().m_Text;
    // Without this, a second match on the same driver would record each toast twice. The new watch
    // starts before the wait, so toasts shown during loading are kept too.
    disconnect(toastWatch_);
    toastWatch_ = connect(toast, &Label::textChanged, this, [this, toast] { toasts_ << toast->Text(); });
    const bool begun = game_.WaitUntil([] {
        return !GameManager::Instance().IsChangingScene() && PoolGame::Rule() &&
               !LoadingManager::Instance().imgLoadingScene->IsActive();
    });
    if (game_.Find("closeAd")) CloseAd(game_);
    return begun;
}

PoolRule& MatchDriver::Rule() const {
    return *PoolGame::Rule();
}

void MatchDriver::Lay(const std::map<int, QVector2D>& balls) {
    // Walks the table's balls and not the map, so a number with no ball on this table is ignored.
    for (PoolBall* ball : Pools::Instance().BallsArray()) {
        const auto place = balls.find(ball->GetBallID());
        if (place == balls.end()) {
            ball->Hide();
        } else {
            ball->Display();
            ball->ResetState({place->second.x(), PoolBall::MaxYAxis, place->second.y()}, ball->Orientation());
        }
    }
    game_.Step();
}

void MatchDriver::SetGroup(BallType group) {
    const BallType other = group == BallType::SOLID ? BallType::STRIPE : BallType::SOLID;
    // Goes by whose turn it is now, so call it once the turn has settled.
    for (PoolPlayer* seat : Rule().Players()) {
        seat->SetBallType(seat == Rule().CurrentPlayer() ? group : other, false);
        seat->UpdateBallTarget();
    }
}

void MatchDriver::Strike(QVector2D point, float power) {
    const QVector2D way = point - OnTable(Pools::Instance().CueBall()->Position());
    // The angle runs from +z towards +x: a point straight along +z gives 0 degrees, one along +x
    // gives 90. Only the direction of `way` counts, not its length.
    PoolCue::Instance().SetLocalCueAngle(qRadiansToDegrees(std::atan2(way.x(), way.y())));
    Rule().FireBall(Rule().TurnIndex(), power);
}

bool MatchDriver::WaitForVerdict(float seconds) {
    // Taken on entry, so this has to be called before any frame in which the turn could pass;
    // otherwise it waits for the turn after.
    const int turn = Rule().TurnIndex();
    return game_.WaitUntil([&] { return Rule().TurnIndex() != turn || Rule().State() == GlobalState::GAMEOVER; },
                           seconds);
}

bool MatchDriver::Shoot(QVector2D point, float power) {
    Strike(point, power);
    return WaitForVerdict();
}

QVector2D MatchDriver::AimFor(int ball, PocketIndexes pocket) {
    const Pools& table = Pools::Instance();
    // Dereferenced unchecked: the pocket must be one of the table's.
    const PocketTrigger* trigger = *std::ranges::find(table.PocketTriggers(), pocket, &PocketTrigger::PocketIndex);
    const QVector2D centre = OnTable(table.GetBall(ball)->Position());
    // Where the cue ball's centre must be when the two balls touch: two radii behind the target,
    // on the line from the pocket. With the ball at (0, 0) and the pocket at (3, 4), the direction
    // is (0.6, 0.8) and the point is (-1.2, -1.6) radii.
    return centre - (OnTable(trigger->pointerPosition()) - centre).normalized() * 2 * PoolBall::kRadius;
}

bool MatchDriver::SkipBreak() {
    constexpr float kNudge = 0.03f;
    return Shoot(OnTable(Pools::Instance().CueBall()->Position()) + QVector2D(0, 1), kNudge);
}

bool MatchDriver::IsUsersTurn() {
    const PoolRule* rule = PoolGame::Rule();
    return rule && rule->isPlaying() && rule->CurrentPlayer() && rule->CurrentPlayer()->IsTurn() &&
           !rule->CurrentPlayer()->isBot();
}

void MatchDriver::Pull(float share) {
    constexpr float kSliderTravel = 310;
    // The tap that aimed may have pressed a button of a dialog over the table, and left it.
    const PoolGame* table = PoolGame::Find();
    if (!table || !table->fireSlider) return;
    // Screen y grows upwards here, so taking away from it pulls down. A share of 0.5 drags 155
    // pixels.
    const QVector2D grip = Harness::CentreOf(table->fireSlider) + QVector2D(0, 120);
    game_.Drag(grip, grip - QVector2D(0, share * kSliderTravel));
}

void MatchDriver::PlayPlannedShot(AI::DecidedMessage plan, bool mayMiss) {
    // Drags 350 pixels, beyond the slider's travel of 310.
    constexpr float kBreakPull = 350.0f / 310;
    if (plan.isPlannedMiss && !mayMiss) {
        // A pot is aimed afresh at its pocket; any other shot goes straight at the target ball's
        // centre.
        plan.hitPoint = plan.isPot
                            ? AI::AIDecider::ConsiderHitPoint(*plan.targetBall, plan.targetPocket->pointerPosition())
                            : plan.targetBall->Position();
    }
    // A plan of 0.02 is raised to 0.1, a pull of 31 pixels, so that the drag still counts as a
    // shot.
    const float share = Rule().firstRound() ? kBreakPull : std::clamp(plan.powerScale, 0.1f, 1.0f);
    // The player aims by tapping, as the settings allow.
    UserSettingData::Instance().isTapToBall = true;
    game_.Tap(Camera::Main().WorldToScreen(plan.hitPoint));
    Pull(share);
}

void MatchDriver::PlayPlannedShot() {
    PlayPlannedShot(AI::AIDecider::Decide(AI::AICollector(*Rule().CurrentPlayer()).Collect()), true);
}

bool MatchDriver::PlayOutByPointer(bool toWin) {
    constexpr int kMostShots = 120;
    constexpr int kShotsBeforeTheFinish = 3;
    constexpr float kFeeblePull = 12.0f / 310;
    const PoolRule& rule = Rule();
    const auto isOver = [&] { return rule.GetGameState() == GameState::ENDING; };
    for (int shot = 0; shot < kMostShots; ++shot) {
        // A bot's turns pass within this wait, which is why it is so long.
        if (!game_.WaitUntil([&] { return isOver() || IsUsersTurn(); }, 300)) return false;
        game_.Wait(1);
        // Asked again, as the wait may have ended because the match did, and there is then no shot
        // to play.
        if (isOver()) return true;
        if (toWin) {
            // Whether the rest of a match falls to the user turns on every ball's path, and so on any change to the
            // physics: past its first shots the user's group is cleared for them, and the black left near a pocket.
            if (shot >= kShotsBeforeTheFinish && !rule.firstRound()) LeaveTheBlack();
            PlayPlannedShot(AI::AIDecider::Decide(AI::AICollector(*rule.CurrentPlayer()).Collect()), false);
        } else if (const AI::DecidedMessage black = AI::AIDecider::Decide({{Pools::Instance().GetBall(kBlackBall)}});
                   !rule.firstRound() && black.isPot) {
            // Sinking the black before the group loses the match.
            PlayPlannedShot(black, false);
        } else {
            // No tap comes first, so the cue stays where it pointed. The pull is 12 pixels.
            Pull(kFeeblePull);
        }
        game_.Wait(0.5f);
    }
    return false;
}

QStringList MatchDriver::TakeToasts() {
    constexpr float kLongerThanAToast = 2.5f;
    // Starting at -1 makes at least one pass. Each pass waits for one more toast, and the loop
    // ends after a pass that brings none: with two seen and a third due, it passes at 2, then at
    // 3, and stops.
    for (qsizetype seen = -1; seen != toasts_.size();) {
        seen = toasts_.size();
        game_.WaitUntil([&] { return toasts_.size() != seen; }, kLongerThanAToast);
    }
    return std::exchange(toasts_, {});
}

void MatchDriver::LeaveTheBlack() {
    Lay({{0, {-5.2f, 1.7f}}, {kBlackBall, {-3.2f, 1.86f}}, {9, {-7, -1}}});
    // Comes after `Lay`, so that the targets are updated for the balls now on the table.
    SetGroup(BallType::SOLID);
}

bool MatchDriver::SinkBlack(bool toWin) {
    const auto pot = [this](int ball, std::map<int, QVector2D> others) {
        // `insert` keeps entries already in `others`, so a caller's own place for one of these
        // balls wins.
        others.insert({{0, {-5.2f, 1.7f}}, {ball, {-3.2f, 1.86f}}, {9, {-7, -1}}});
        Lay(others);
        if (ball == kBlackBall) SetGroup(BallType::SOLID);
        const auto distance = [ball](const PocketTrigger* pocket) {
            return Pools::PocketDistane(*Pools::Instance().GetBall(ball), *pocket);
        };
        return Shoot(AimFor(ball, std::ranges::min(Pools::Instance().PocketTriggers(), {}, distance)->PocketIndex()),
                     0.15f);
    };
    // A black that drops on the break is put back, so the break is spent on an easy pot.
    if (Rule().firstRound() && !pot(1, {{kBlackBall, {-6, -1}}, {2, {-8, -1}}})) return false;
    // To lose, ball 2 stays on the table: the shooter has solids, so the black falls before the
    // group is cleared. The result is not needed, as the game state is read next.
    pot(kBlackBall, toWin ? std::map<int, QVector2D>{} : std::map<int, QVector2D>{{2, {-8, -1}}});
    return Rule().GetGameState() == GameState::ENDING;
}
