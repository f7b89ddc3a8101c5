#include "table/bot/ai_decider.h"

#include <ranges>

#include "match/entry/join_game_helper.h"
#include "match/rules/pool_rule.h"
#include "platform/engine/random.h"
#include "platform/physics/physics.h"
#include "player_data/statistics/user_statistics.h"
#include "shell/utilities/math_tools.h"
#include "table/cue/aiming_geometry.h"
#include "table/scene/constant_data.h"
#include "table/scene/constraint.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"

namespace AI {
namespace {

/// Degrees. A thinner cut than the first is tried only when there is no other pot.
constexpr float kEasyCut = 70;
constexpr float kThinnestCut = 90;
/// The power of a pot whose whole way is as long as the table.
constexpr float kFullPotPower = 1.5f;
/// Radii: the least and the most that a cue ball put down by hand stands behind its object ball.
constexpr float kLeastRoom = 2;
constexpr float kMostRoom = 5;
/// Table units. A ball this close to its pocket is never missed on purpose: nobody would believe it.
constexpr float kSureDistance = 1;
constexpr float kDefaultRatio = 100;

/// The last of several is never drawn; the bot's habits include that.
template <class T>
const T& DrawExceptLast(const std::vector<T>& list) {
    return list[Random::Main().Range(0, int(list.size()) - 1)];
}

bool IsAtRest(const PoolBall* ball) {
    return ball && ball->BallState() == PoolBall::State::IDLE;
}

/// Whether a ball rolling from `from` to `to` meets a cushion, or any ball but `ignored`.
bool IsBlocked(QVector3D from, QVector3D to, const PoolBall& ignored) {
    const auto hits = Physics::SphereCastAll(from, ignored.GetRadius(), to - from, (to - from).length(),
                                             ConstantData::OulineAndBallLayer);
    return std::ranges::any_of(hits, [&ignored](const CastHit& hit) { return hit.node != &ignored; });
}

/// Half the way from `ball` to the next thing in that direction.
float GetPlacedSpace(const PoolBall& ball, QVector3D direction) {
    const auto hit = Physics::SphereCast(ball.Position(), ball.GetRadius(), direction, Physics::kUnlimited,
                                         ConstantData::OulineAndBallLayer);
    return hit ? ball.Position().distanceToPoint(hit->node->Position()) / 2 : 0;
}

float ConsiderPowerScale(const PoolBall& ball, const PocketTrigger& pocket, QVector3D cueBall) {
    const QVector3D centre = ball.Position();
    const float way = centre.distanceToPoint(cueBall) + centre.distanceToPoint(pocket.GetBestPoint(centre));
    return std::min(1.0f, way / Pools::Instance().GetTableSize().x());
}

QVector3D ConsiderCueballPositionAtFirstRound() {
    const Constraint& area = Constraint::Instance();
    const float x = Random::Main().Range(area.min().x(), area.max().x());
    return {x, PoolBall::MaxYAxis, Random::Main().Range(area.min().z(), area.max().z())};
}

bool MayPutCueBallAt(QVector3D spot) {
    const Pools& table = Pools::Instance();
    return Constraint::Instance().GetRect().Contains({spot.x(), PoolBall::MaxYAxis, spot.z()}) &&
           !table.RayCastSnookerBall(spot, table.CueBall());
}

}  // namespace

AIDecider::AIDecider(const CollectedMessage& candidates)
    : candidates_(candidates.ballList), cueBall_(Pools::Instance().CueBall()->GetPosition()) {}

DecidedMessage AIDecider::Decide(const CollectedMessage& candidates) {
    const AIDecider decider(candidates);
    const PoolRule& rule = *PoolGame::Rule();
    const bool inHand = rule.State() == GlobalState::DRAG_WHITEBALL;

    std::optional<DecidedMessage> pot;
    if (!inHand)
        pot = decider.PlanPot();
    else if (!rule.firstRound())
        pot = decider.ConsiderHitPointWithDrag();

    DecidedMessage shot = pot ? *pot : decider.PlanFallback();
    shot.drag = inHand;
    if (shot.targetBall) ConsiderPlannedMiss(shot);
    return shot;
}

PoolBall* AIDecider::GetTarget(const CollectedMessage& candidates) {
    const AIDecider decider(candidates);
    const std::optional<Pot> pot = decider.ChoosePot();
    return pot ? pot->ball : decider.ChooseAnyHit().ball;
}

QVector3D AIDecider::ConsiderHitPoint(const PoolBall& ball, QVector3D target) {
    return ball.Position() + (ball.Position() - target).normalized() * 2 * ball.GetRadius();
}

float AIDecider::CutAngle(QVector3D cueBall, const PoolBall& ball, const PocketTrigger& pocket) {
    return MathTools::AngleBetween(ball.Position() - cueBall, pocket.pointerPosition() - ball.Position());
}

float AIDecider::GetRaitoWinBot() {
    const JoinGameData* match = JoinGameHelper::Instance().GameData();
    return match && match->config ? match->config->GetDifficulty() : kDefaultRatio;
}

/// The candidates that have a clear way to some pocket.
std::vector<AIDecider::ConsiderBall> AIDecider::GetConsiderBalls() const {
    std::vector<ConsiderBall> balls;
    for (PoolBall* ball : candidates_ | std::views::filter(IsAtRest)) {
        std::vector<PocketTrigger*> pockets = Pools::Instance().PocketTriggers();
        std::erase_if(pockets, [ball](const PocketTrigger* pocket) {
            return IsBlocked(ball->Position(), pocket->pointerPosition(), *ball);
        });
        if (!pockets.empty()) balls.push_back({ball, std::move(pockets)});
    }
    return balls;
}

/// The candidates that the cue ball can reach, full or on either edge.
std::vector<AIDecider::Hit> AIDecider::GetShootableBalls() const {
    std::vector<Hit> hits;
    for (PoolBall* ball : candidates_ | std::views::filter(IsAtRest)) {
        const QVector3D way = ball->Position() - cueBall_;
        const auto [oneSide, otherSide] = MathTools::PerpendicularVector2D({way.x(), way.z()});
        for (const QVector2D side : {QVector2D(), oneSide, otherSide}) {
            const QVector3D point = ball->Position() + QVector3D(side.x(), 0, side.y()) * ball->GetRadius();
            if (IsBlocked(cueBall_, point, *ball)) continue;
            hits.push_back({ball, point});
            break;
        }
    }
    return hits;
}

/// The bound tightens as it goes: a later ball counts only if it is at least as straight as those before it.
std::vector<AIDecider::Pot> AIDecider::FilterTheBestPocketForEachBallWithCueBall(const std::vector<ConsiderBall>& balls,
                                                                                 float bestAngle) const {
    std::vector<Pot> pots;
    for (const auto& [ball, pockets] : balls) {
        PocketTrigger* best = nullptr;
        for (PocketTrigger* pocket : pockets) {
            const float cut = CutAngle(cueBall_, *ball, *pocket);
            if (cut > bestAngle || IsBlocked(cueBall_, ConsiderHitPoint(*ball, pocket->pointerPosition()), *ball))
                continue;
            bestAngle = cut;
            best = pocket;
        }
        if (best) pots.push_back({ball, best});
    }
    return pots;
}

/// Each ball with its nearest pocket that leaves room for the cue ball behind it; no pocket when none does.
std::vector<AIDecider::Pot> AIDecider::FilterTheBestPocketForEachBall(const std::vector<ConsiderBall>& balls) {
    std::vector<Pot> pots;
    for (const auto& [ball, pockets] : balls) {
        Pot& best = pots.emplace_back(Pot{ball});
        float nearest = Physics::kUnlimited;
        for (PocketTrigger* pocket : pockets) {
            const QVector3D behind = ball->Position() - pocket->pointerPosition();
            if (behind.length() >= nearest || GetPlacedSpace(*ball, behind) < kLeastRoom * ball->GetRadius()) continue;
            nearest = behind.length();
            best.pocket = pocket;
        }
    }
    return pots;
}

/// Draws one pot; the straighter, the likelier.
std::optional<AIDecider::Pot> AIDecider::BestConsiderHitPoint(const std::vector<Pot>& pots) const {
    std::vector<float> runningWeights;
    float total = 0;
    for (const Pot& pot : pots)
        runningWeights.push_back(total += kThinnestCut - CutAngle(cueBall_, *pot.ball, *pot.pocket));
    const auto drawn = std::ranges::upper_bound(runningWeights, Random::Main().Range(0.0f, total));
    if (drawn == runningWeights.end()) return std::nullopt;
    return pots[drawn - runningWeights.begin()];
}

std::optional<AIDecider::Pot> AIDecider::ChoosePot() const {
    const std::vector<ConsiderBall> balls = GetConsiderBalls();
    for (const float bound : {kEasyCut, kThinnestCut}) {
        if (const auto pot = BestConsiderHitPoint(FilterTheBestPocketForEachBallWithCueBall(balls, bound))) return pot;
    }
    return std::nullopt;
}

AIDecider::Hit AIDecider::ChooseAnyHit() const {
    if (const std::vector<Hit> hits = GetShootableBalls(); !hits.empty()) return DrawExceptLast(hits);
    PoolBall* ball = candidates_.empty() ? nullptr : DrawExceptLast(candidates_);
    return {ball, ball ? ball->Position() : QVector3D()};
}

std::optional<DecidedMessage> AIDecider::PlanPot() const {
    const std::optional<Pot> pot = ChoosePot();
    if (!pot) return std::nullopt;
    return Shot(*pot, ConsiderHitPoint(*pot->ball, pot->pocket->pointerPosition()), cueBall_);
}

/// Puts the cue ball straight behind a ball that can be potted.
std::optional<DecidedMessage> AIDecider::ConsiderHitPointWithDrag() const {
    const std::vector<Pot> pots = FilterTheBestPocketForEachBall(GetConsiderBalls());
    if (pots.empty()) Log::Warning("DRAG BALL: DIC = 0");

    std::optional<DecidedMessage> shot;
    for (const Pot& pot : pots) {
        if (!pot.pocket) continue;
        const QVector3D centre = pot.ball->Position();
        const QVector3D behind = (centre - pot.pocket->GetBestPoint(centre)).normalized();
        const QVector3D spot =
            centre + behind * std::min(GetPlacedSpace(*pot.ball, behind), kMostRoom * pot.ball->GetRadius());
        if (!MayPutCueBallAt(spot)) continue;
        shot = Shot(pot, SupportTools::GetHitPoint(*pot.ball, *pot.pocket), spot);
        if (Random::Main().Range(1, int(pots.size())) == 1) break;
    }
    return shot;
}

DecidedMessage AIDecider::PlanFallback() const {
    const Hit hit = ChooseAnyHit();
    PocketTrigger* pocket = DrawExceptLast(Pools::Instance().PocketTriggers());
    const QVector3D spot = PoolGame::Rule()->firstRound() ? ConsiderCueballPositionAtFirstRound() : cueBall_;
    return {.hitPoint = hit.point,
            .cueballPosition = spot,
            .powerScale = 1,
            .targetBall = hit.ball,
            .targetPocket = pocket};
}

DecidedMessage AIDecider::Shot(Pot pot, QVector3D hitPoint, QVector3D cueBall) {
    return {.hitPoint = hitPoint,
            .cueballPosition = cueBall,
            .powerScale = ConsiderPowerScale(*pot.ball, *pot.pocket, cueBall) * kFullPotPower,
            .targetBall = pot.ball,
            .targetPocket = pot.pocket,
            .isPot = true};
}

/// The better the user's record, the less the bot gives away. It still calls the real pocket.
void AIDecider::ConsiderPlannedMiss(DecidedMessage& shot) {
    const bool generous =
        Random::Main().Range(0.0f, GetRaitoWinBot()) >= UserStatistics::Instance().WonPercentageForGame();
    if (!generous || shot.targetBall->Position().distanceToPoint(shot.targetPocket->pointerPosition()) <= kSureDistance)
        return;
    shot.hitPoint = ConsiderHitPoint(*shot.targetBall, shot.targetPocket->FakePositionTrigger());
    shot.isPlannedMiss = true;
}

}  // namespace AI
