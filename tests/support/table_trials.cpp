/*
 * Plays series of shots on a practice table, measures speeds, directions and resting places, and
 * reports each figure with its goal through one callback. Most trials lay the balls, strike, and
 * roll until some event such as contact, rolling or a rebound, then read the bodies at that very
 * step. A stroke empties the rule's records, so each result has to be read before the next one.
 * Random shots draw from the main generator, and settings changed for a trial are put back before
 * it reports.
 */
#include "support/table_trials.h"

#include <QtMath>

#include "platform/engine/clock.h"
#include "platform/engine/random.h"
#include "player_data/statistics/user_statistics.h"
#include "shell/utilities/math_tools.h"
#include "table/balls/physical_support_tools.h"
#include "table/cue/pool_cue.h"
#include "table/scene/constraint.h"

namespace {

constexpr QVector2D kMiddle{-7.595f, 0};
constexpr float kBallWidth = 2 * PoolBall::kRadius;
constexpr float kHalfBallCut = 30;
/// The speed that a full pull gives with the weakest cue.
constexpr float kWeakestCueSpeed = 1.2f * 60 / PoolBall::BALL_MASS;

RigidBody& BodyOf(int id) {
    return PracticeTable::Ball(id).Body();
}

QVector2D VelocityOf(int id) {
    return PracticeTable::Flat(BodyOf(id).Velocity());
}

// The remainder folds the difference into -180 to 180, so headings of 179 and -179 degrees are 2
// apart and not 358.
float DegreesApart(QVector2D first, QVector2D second) {
    return std::abs(std::remainder(PracticeTable::YawOf(first) - PracticeTable::YawOf(second), 360.0f));
}

// Compares the ball's spin with the spin that rolling at this velocity calls for. Times the
// radius, the difference becomes a speed, so less than 0.001 units per second of slip counts as
// rolling.
bool IsRolling(const RigidBody& body) {
    const QVector3D rolling = PhysicalSupportTools::CalculateAngularVelocity(body.Radius(), body.Velocity());
    return MathTools::DistanceBetween(rolling, body.AngularVelocity()) * body.Radius() < 1e-3f;
}

const PocketTrigger& NearestPocket(QVector3D point) {
    return **std::ranges::min_element(Pools::Instance().PocketTriggers(), {}, [point](const PocketTrigger* pocket) {
        return MathTools::DistanceBetween(point, pocket->GetRealPosition());
    });
}

float DistanceToHole(QVector3D point) {
    return MathTools::DistanceBetween(point, NearestPocket(point).GetRealPosition());
}

bool IsAtAHole(const PoolBall* ball) {
    constexpr float kFunnelReach = 0.34f;
    return DistanceToHole(ball->Position()) < kFunnelReach;
}

// Shrinking by a negative amount widens the table by 0.001, which forgives rounding at its edges.
// Outside that, a ball is still accounted for while it is within 0.6 of a pocket, on its way down.
bool IsOnTableOrInPocket(QVector3D point) {
    constexpr float kThroatLength = 0.6f;
    return Constraint::Instance().WholeTable().Shrunk(-1e-3f).Contains(point) || DistanceToHole(point) < kThroatLength;
}

/// Of travel and spin. Falling is left out: gravity is entitled to add that.
double EnergyOf(const std::vector<PoolBall*>& balls) {
    double energy = 0;
    for (const PoolBall* ball : balls) {
        const RigidBody& body = ball->Body();
        // Subtracts the share of the vertical velocity, so a ball that drops does not seem to gain
        // energy.
        energy += body.KineticEnergy() - body.Mass() * std::pow(body.Velocity().y(), 2) / 2;
    }
    return energy;
}

/// How far `point` lies beside the line from where the aimed ball was laid along `line`.
float SidewaysFrom(QVector2D point, QVector2D line) {
    const QVector2D way = line.normalized();
    const QVector2D offset = point - kMiddle;
    // Since `way` has unit length, the size of this cross product is the perpendicular distance
    // itself.
    return std::abs(offset.x() * way.y() - offset.y() * way.x());
}

// Moves the cue ball to a random spot first, because the yaw is worked out from its new position.
// The aim is a point 1.9 ball widths short of the black ball's origin, give or take 0.4 degrees.
Stroke BreakStroke(float speed) {
    Random& random = Random::Main();
    PoolBall& cueBall = PracticeTable::Ball(0);
    cueBall.SetPlanePosition({random.Range(-11.5f, -10.3f), 0, random.Range(-1.8f, 1.8f)});
    const QVector3D apex = Pools::Instance().black8Origin->Position() - Axis::kRight * 1.9f * kBallWidth;
    return {PracticeTable::YawOf(PracticeTable::Flat(apex - cueBall.Position())) + random.Range(-0.4f, 0.4f), speed};
}

Stroke WildStroke() {
    Random& random = Random::Main();
    const float masse = random.Range(0, 2) == 0 ? 0 : random.Range(0.0f, 90.0f);
    // A heading has length 1, so the spin is at full reach whatever its direction.
    return {random.Range(0.0f, 360.0f), Stroke::kTopSpeed, PracticeTable::Heading(random.Range(0.0f, 360.0f)), masse};
}

}  // namespace

// Both ends belong to the range. A value that is not a number fails, as it compares false with
// either end.
void TableTrials::Between(const QString& name, double value, double least, double most) {
    report_(name, value, QStringLiteral("%1 to %2").arg(least).arg(most), value >= least && value <= most);
}

void TableTrials::None(const QString& name, int count) {
    report_(name, count, "none", count == 0);
}

// Works back from ball 1, which stays at the middle. `ghost` is the cue ball's centre at contact,
// one ball width behind ball 1 on the line that it should leave by. With yaw 90 and a cut of 30,
// that line has yaw 120, and the cue ball starts `distance` behind the ghost along yaw 90.
void TableTrials::LayCut(float yaw, float cutDegrees, float distance) {
    const QVector2D ghost = kMiddle - PracticeTable::Heading(yaw + cutDegrees) * kBallWidth;
    table_.Lay({{0, ghost - PracticeTable::Heading(yaw) * distance}, {1, kMiddle}});
}

// Ball 1 is laid at rest, so any velocity at all means contact. False after 3 seconds without one.
bool TableTrials::RollUntilStruck() {
    return table_.RollUntil([] { return !VelocityOf(1).isNull(); }, 3);
}

void TableTrials::Cuts(int count) {
    Random& random = Random::Main();
    int missed = 0;
    float worstError = 0;
    for (int shot = 0; shot < count; ++shot) {
        const float yaw = random.Range(0.0f, 360.0f);
        LayCut(yaw, random.Range(-75.0f, 75.0f), random.Range(0.05f, 2.0f));
        BodyOf(1).material.friction = 0;  // friction throws a cut ball off the line, as it does on a real table
        table_.Strike({yaw, random.Range(2.0f, Stroke::kTopSpeed)});
        // Ball 1 still lies at the middle here, so the target minus the middle is the direction
        // that the guide line promises.
        const QVector2D guideLine = PracticeTable::Flat(PoolCue::Instance().TargetPosition()) - kMiddle;
        // A rail hit by the time of contact means that the cue ball did not come straight along
        // its yaw, so such a shot counts as missed too.
        if (RollUntilStruck() && table_.Rule().rails == 0) {
            worstError = std::max(worstError, DegreesApart(VelocityOf(1), guideLine));
        } else {
            ++missed;
        }
    }
    None("cutsPassedThrough", missed);
    Between("worstFrictionlessCutErrorDegrees", worstError, 0, 0.2);
}

void TableTrials::AssistedCuts(int count) {
    // The slowest stroke is the least pull that strikes.
    constexpr float kLeastSpeedShare = 0.02f;
    constexpr float kWatchedTravel = 1;
    constexpr float kStoppedSquared = 0.05f * 0.05f;
    Random& random = Random::Main();
    RecordingRule& rule = table_.Rule();
    // Reports the shots as no longer a break, since the assist keeps out of one. Restored after
    // the loop, along with the statistics.
    rule.isBreak = false;
    // No pocket draws a seasoned player's ball off the line.
    UserStatistics& statistics = UserStatistics::Instance();
    const UserStatistics saved = std::exchange(statistics, UserStatistics(100, 0, 0, 0, 0, 0, 0, 0));

    int assisted = 0;
    float worstError = 0;
    float worstOffLine = 0;
    for (int shot = 0; shot < count; ++shot) {
        const float yaw = random.Range(0.0f, 360.0f);
        const float cut = random.Range(-80.0f, 80.0f);
        LayCut(yaw, cut, random.Range(0.1f, 2.0f));
        // Spreads the speeds evenly by ratio, so slow strokes get their share: a draw of 0 gives
        // 34.28, 0.5 about 4.85, and 1 about 0.69.
        const float speed = Stroke::kTopSpeed * std::pow(kLeastSpeedShare, random.Range(0.0f, 1.0f));
        table_.Strike({yaw, speed});
        const QVector2D drawnLine = PracticeTable::Flat(PoolCue::Instance().TargetPosition()) - kMiddle;
        // Shots that the assist leaves alone are skipped and not failed; the share reported below
        // keeps them from becoming too many.
        if (!RollUntilStruck() || !PracticeTable::Ball(1).IsControlBall()) continue;
        const QVector2D start = PracticeTable::Flat(PracticeTable::Ball(1).Position());
        // Lets the assist finish, for a second at most, before any error is measured. `start` was
        // taken at contact, so the steered stretch counts towards the watched travel.
        table_.RollUntil([] { return !PracticeTable::Ball(1).IsControlBall(); }, 1);
        ++assisted;
        table_.RollUntil([&] {
            const QVector2D velocity = VelocityOf(1);
            const QVector2D position = PracticeTable::Flat(PracticeTable::Ball(1).Position());
            worstOffLine = std::max(worstOffLine, SidewaysFrom(position, drawnLine));
            // Below 0.05 units per second the heading says little, so the watch ends before it
            // enters the worst error.
            if (velocity.lengthSquared() < kStoppedSquared) return true;
            worstError = std::max(worstError, DegreesApart(velocity, drawnLine));
            return (position - start).length() >= kWatchedTravel;
        });
    }
    statistics = saved;
    rule.isBreak = true;
    // Without this check, a run in which no shot was assisted would pass with errors of 0.
    Between("assistedCutShare", double(assisted) / count, 0.5, 1);
    Between("worstAssistedCutErrorDegrees", worstError, 0, 0.2);
    // Parallel to its line but beside it, a ball passes the pocket that the line ends in by as much.
    Between("worstAssistedCutOffLineRadii", worstOffLine / PoolBall::kRadius, 0, 0.03);
}

void TableTrials::RollAndDeflection() {
    constexpr float kSpeed = 6;
    constexpr float kDrag = 0.5f;
    table_.Lay({{0, {-12, 0}}});
    table_.Strike({90, kSpeed});
    const double struckAt = Clock::Time();
    table_.RollUntil([] { return IsRolling(BodyOf(0)); });
    // A ball struck without spin rolls at 5/7 of its speed once sliding ends. The drag is taken
    // off the starting speed first: after half a second, 6 becomes 5.75, and the ball should roll
    // at about 4.11.
    const double undragged = kSpeed - kDrag * (Clock::Time() - struckAt);
    Between("rollingShareOfSpeed", VelocityOf(0).length() / undragged, 5.0 / 7 * 0.98, 5.0 / 7 * 1.02);

    // So short a run gives the cue ball hardly any time to pick up roll, so it arrives sliding and
    // the balls part at nearly a right angle.
    LayCut(90, kHalfBallCut, 0.05f);
    table_.Strike({90, 10});
    RollUntilStruck();
    Between("stunSeparationDegrees", DegreesApart(VelocityOf(0), VelocityOf(1)), 83, 90);

    // The longer, slower run lets the cue ball roll before contact. Its heading is read only when
    // it rolls again, because the spin it kept bends its path until then.
    LayCut(90, kHalfBallCut, 3);
    table_.Strike({90, 5});
    RollUntilStruck();
    table_.RollUntil([] { return IsRolling(BodyOf(0)); });
    Between("rollingDeflectionDegrees", DegreesApart(VelocityOf(0), {1, 0}), 30, 37);
}

float TableTrials::TravelAfterFullHit(QVector2D spin) {
    LayCut(90, 0, 1);
    table_.Strike({90, 7, spin});
    RollUntilStruck();
    game_.Wait(1);
    // The full hit happens with the cue ball one ball width short of the middle. Positive is
    // follow, negative is draw.
    return BodyOf(0).Position().x() - (kMiddle.x() - kBallWidth);
}

float TableTrials::YawOffCushion(QVector2D spin) {
    table_.Lay({{0, {-5, 1}}});
    table_.Strike({0, 6, spin});
    // The shot runs along z, which is `y` in a flat vector, so a negative value marks the step of
    // the rebound.
    table_.RollUntil([] { return VelocityOf(0).y() < 0; });
    // Mirrors the rebound along z, so that coming straight back reads 0 and leaving towards x
    // reads positive. A velocity of (1, -2) gives about 26.6 degrees.
    return PracticeTable::YawOf(VelocityOf(0) * QVector2D(1, -1));
}

void TableTrials::Spin() {
    Between("drawTravel", TravelAfterFullHit({0, -1}), -3, -0.5);
    Between("followTravel", TravelAfterFullHit({0, 1}), 0.5, 4);
    Between("rightSideReboundDegrees", YawOffCushion({1, 0}), 10, 45);
    Between("leftSideReboundDegrees", YawOffCushion({-1, 0}), -45, -10);

    table_.Lay({{0, {-11, 1}}});
    table_.Strike({90, 8, {1, 0}, 60});
    // The path curves only while the ball slips, so the heading is final once it rolls.
    table_.RollUntil([] { return IsRolling(BodyOf(0)); });
    Between("masseCurveDegrees", PracticeTable::YawOf(VelocityOf(0)) - 90, 15, 90);
}

void TableTrials::Cushions() {
    // With a slick cloth, the step after the impact shows the cushion's own work.
    auto* cloth = game_.Find<ColliderNode>("Cloth");
    const float clothFriction = cloth->Friction();
    cloth->SetFriction(0);

    std::vector<float> kept;
    for (const float yaw : {0, 90, 180, 270}) {
        for (float speed = 2; speed < Stroke::kTopSpeed; speed += 2) {
            const QVector2D way = PracticeTable::Heading(yaw);
            // Starts nearer the cushion it is played at: 4 units along x for yaw 90, but 1.5 along
            // z for yaw 0, which is also shifted by 0.8 in x.
            table_.Lay({{0, kMiddle + way * QVector2D(4, 1.5f) + QVector2D(0.8f, 0) * way.y()}});
            table_.Strike({yaw, speed, {0, Random::Main().Range(-1.0f, 1.0f)}});
            float before = speed;
            // Follows the speed towards the cushion. The first negative value is the rebound,
            // divided by the speed one step earlier: 10 followed by -7.8 keeps 0.78. `before` must
            // therefore change only after the division.
            table_.RollUntil([&] {
                const float now = QVector2D::dotProduct(VelocityOf(0), way);
                if (now < 0) kept.push_back(-now / before);
                before = now;
                return now < 0;
            });
        }
    }
    cloth->SetFriction(clothFriction);
    Between("leastCushionRebound", std::ranges::min(kept), 0.75, 0.82);
    Between("mostCushionRebound", std::ranges::max(kept), 0.75, 0.82);
}

void TableTrials::HardShots(int breaks) {
    Faults faults;
    int weakBreaks = 0;
    int potted = 0;
    for (int shot = 0; shot < breaks; ++shot) {
        table_.Rack();
        PlayWatched(BreakStroke(Random::Main().Range(kWeakestCueSpeed, Stroke::kTopSpeed)), faults);
        // Has to be read before the wild stroke below, which clears the pots. A break is weak when
        // fewer than four balls reached a cushion and none was potted.
        const auto toCushions = std::ranges::count_if(Pools::Instance().BallsArray(), &PoolBall::hitWall);
        weakBreaks += toCushions < 4 && table_.Rule().pots.empty();
        potted += int(table_.Rule().pots.size());

        // A potted cue ball has to return, or the second stroke would have nothing to strike.
        if (PracticeTable::Ball(0).IsBallDisable()) PracticeTable::Ball(0).Reset();
        PlayWatched(WildStroke(), faults);
    }
    None("ballsOffTheTable", faults.escaped);
    None("overlapsAtRest", faults.overlaps);
    None("ballsHanging", faults.hanging);
    None("potsMisreported", faults.misreported);
    Between("worstEnergyGainShare", faults.energyGain, 0, 1e-4);
    Between("longestRollSeconds", faults.longestRoll, 0, 15);
    Between("weakBreakShare", double(weakBreaks) / breaks, 0, 0.1);
    Between("ballsPottedPerBreak", double(potted) / breaks, 0.2, 3);
}

void TableTrials::PlayWatched(const Stroke& stroke, Faults& faults) {
    // `played` keeps the balls as they were before the stroke, for the inspection afterwards,
    // while `inPlay` loses them as they go down.
    const std::vector<PoolBall*> played = Pools::Instance().GetBalls(0, 15);
    std::vector<PoolBall*> inPlay = played;
    table_.Strike(stroke);
    const double struckAt = Clock::Time();
    // The cue ball's energy right after the stroke is the measure for gains: with 10 given, a rise
    // of 0.002 in one step is a share of 0.0002.
    const double given = BodyOf(0).KineticEnergy();
    double energy = given;
    bool escaped = false;

    table_.RollUntil([&] {
        std::erase_if(inPlay, [](const PoolBall* ball) { return ball->IsBallDisable(); });
        // Runs on every step, even with a ball at a hole, so the next comparison starts from the
        // latest energy. Balls taken out just before can only lower the sum.
        const double before = std::exchange(energy, EnergyOf(inPlay));
        // A pocket's funnel speeds slow balls up on purpose.
        if (std::ranges::none_of(inPlay, IsAtAHole))
            faults.energyGain = std::max(faults.energyGain, (energy - before) / given);
        // Stays set once a ball has left, so a shot adds at most one to the count.
        escaped |= !std::ranges::all_of(inPlay, IsOnTableOrInPocket, &PoolBall::Position);
        return PracticeTable::IsAtRest();
    });
    faults.escaped += escaped;
    faults.longestRoll = std::max(faults.longestRoll, Clock::Time() - struckAt);
    InspectTable(played, faults);
}

void TableTrials::InspectTable(const std::vector<PoolBall*>& played, Faults& faults) const {
    constexpr float kTolerance = 1e-3f;
    const std::vector<RecordingRule::Pot>& pots = table_.Rule().pots;
    for (const RecordingRule::Pot& pot : pots)
        faults.misreported += NearestPocket(pot.position).PocketIndex() != pot.pocket;

    for (const PoolBall* ball : played) {
        const int reports = int(std::ranges::count(pots, ball->GetBallID(), &RecordingRule::Pot::ball));
        // A potted ball must have exactly one report and a ball still on the table none, so both a
        // lost and a doubled report count.
        faults.misreported += reports != int(ball->IsBallDisable());
        if (ball->IsBallDisable()) continue;
        // A ball also hangs when it rests more than 0.001 above or below the cloth's usual height.
        faults.hanging += ball->hitPotter || std::abs(ball->Position().y() - PoolBall::MaxYAxis) > kTolerance;
        // An overlapping pair counts twice, once from each ball.
        faults.overlaps += std::ranges::any_of(played, [ball](const PoolBall* other) {
            return other != ball && ball->Position().distanceToPoint(other->Position()) < kBallWidth - kTolerance;
        });
    }
}

bool TableTrials::Drops(QVector2D from, QVector3D target, float speed, PocketIndexes pocket) {
    table_.Lay({{0, from}});
    table_.Strike({PracticeTable::YawOf(PracticeTable::Flat(target) - from), speed});
    // A ball that has been round the table may still fall by luck.
    const RecordingRule& rule = table_.Rule();
    // The time limit shrinks with speed: about 1.93 seconds at speed 3, where the 2 units to the
    // target take some 0.67 without drag.
    table_.RollUntil([&] { return PracticeTable::IsAtRest() || rule.rails > 3; }, 4 / speed + 0.6f);
    return !rule.pots.empty() && rule.pots.front().pocket == pocket;
}

void TableTrials::Pockets() {
    constexpr float kDistance = 2;
    int refused = 0;
    int decoysPotted = 0;
    for (const PocketTrigger* pocket : Pools::Instance().PocketTriggers()) {
        for (const float angle : {-24, -12, 0, 12, 24}) {
            // Sets the ball 2 units back from the aiming point, fanned up to 24 degrees to either
            // side of the pocket's own yaw.
            const QVector2D from = PracticeTable::Flat(pocket->pointerPosition()) -
                                   PracticeTable::Heading(pocket->Yaw() + angle) * kDistance;
            for (const float speed : {3.0f, 12.0f, Stroke::kTopSpeed}) {
                refused += !Drops(from, pocket->pointerPosition(), speed, pocket->PocketIndex());
            }
            for (const WorldNode* decoy : pocket->fakePointers) {
                // Counts only balls that fall into this same pocket; one that drops into another
                // is no fault here.
                decoysPotted += Drops(from, decoy->Position(), 6, pocket->PocketIndex());
            }
        }
    }
    None("trueShotsRefused", refused);
    None("decoysPotted", decoysPotted);
}

void TableTrials::TutorialShot() {
    int missed = 0;
    for (int percent = 50; percent <= 100; percent += 2) {
        // The line between these two balls has a yaw of about 65.9 degrees, so the stroke at 66.85
        // meets ball 1 slightly off centre.
        table_.Lay({{0, {-7.7f, 0}}, {1, {-3.07f, 2.07f}}});
        table_.Play({66.85f, kWeakestCueSpeed * float(percent) / 100});
        const std::vector<RecordingRule::Pot>& pots = table_.Rule().pots;
        missed += pots.empty() || pots.front().ball != 1 || pots.front().pocket != PocketIndexes::TopRight;
    }
    None("tutorialShotsMissed", missed);
}

// Builds its own game, so the seed settles the random draws. Their order is part of the result:
// one more draw in either stroke would change the positions.
std::vector<QVector3D> TableTrials::FinalPositions(quint64 seed) {
    WorldOptions options;
    options.seed = seed;
    Harness game(options);
    PracticeTable table(game);
    table.Rack();
    table.Play(BreakStroke(Stroke::kTopSpeed));
    PracticeTable::Ball(0).Reset();
    table.Play(WildStroke());

    std::vector<QVector3D> positions;
    for (const PoolBall* ball : Pools::Instance().BallsArray()) positions.push_back(ball->Position());
    return positions;
}
