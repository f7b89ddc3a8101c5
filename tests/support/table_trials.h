#pragma once

#include <functional>

#include "support/practice_table.h"

/// Measures the real table against what the textbooks say of billiard balls. The workbench runs the trials in full,
/// the tests with fewer shots.
class TableTrials {
public:
    using Report = std::function<void(const QString& name, double value, const QString& goal, bool met)>;

    TableTrials(Harness& game, Report report) : game_(game), table_(game), report_(std::move(report)) {}

    /// Cuts of 0 to 75 degrees at every speed, against the guide line, with no friction between the balls.
    void Cuts(int count);
    /// Cuts of 0 to 80 degrees at every power, with friction, that the aim assist turns onto the guide line: how far
    /// the aimed ball strays from the line over its first unit of travel.
    void AssistedCuts(int count);
    void RollAndDeflection();
    void Spin();
    void Cushions();
    /// Breaks, and as many shots again at full power with extreme spin and masse.
    void HardShots(int breaks);
    /// Shots into every pocket, at its aiming point and at its decoys.
    void Pockets();
    void TutorialShot();

    /// Where the balls lie after a break and the shot that follows it, in a new world with this seed.
    static std::vector<QVector3D> FinalPositions(quint64 seed);

private:
    /// What went wrong over a run of shots.
    struct Faults {
        int escaped = 0;
        int overlaps = 0;
        int hanging = 0;
        int misreported = 0;
        double energyGain = 0;
        double longestRoll = 0;
    };

    void Between(const QString& name, double value, double least, double most);
    void None(const QString& name, int count);
    /// Lays the cue ball `distance` short of a cut on ball 1 to be played at `yaw`.
    void LayCut(float yaw, float cutDegrees, float distance);
    bool RollUntilStruck();
    /// Where along x the cue ball is a second after a full hit, from where it touched.
    float TravelAfterFullHit(QVector2D spin);
    float YawOffCushion(QVector2D spin);
    void PlayWatched(const Stroke& stroke, Faults& faults);
    void InspectTable(const std::vector<PoolBall*>& played, Faults& faults) const;
    bool Drops(QVector2D from, QVector3D target, float speed, PocketIndexes pocket);

    Harness& game_;
    PracticeTable table_;
    Report report_;
};
