/*
 * Works out the boxes that limit the cue ball's centre, using the first-round box only while a
 * rule exists and reports its first round.
 */
#include "table/scene/constraint.h"

#include "match/rules/pool_rule.h"
#include "shell/utilities/math_tools.h"
#include "table/scene/pool_game.h"

bool Bounds::Contains(QVector3D point) const {
    // Clamping leaves a point unchanged only inside the box, edges included.
    return MathTools::Clamp3(point, min, max) == point;
}

Bounds Bounds::Shrunk(float margin) const {
    const QVector3D inwards(margin, 0, margin);
    return {min + inwards, max - inwards};
}

Bounds Constraint::GetRect() const {
    constexpr float kMargin = 0.15f;
    return Bounds{tableMin, tableMax}.Shrunk(kMargin);
}

Bounds Constraint::Present() const {
    const PoolRule* rule = PoolGame::Rule();
    return rule && rule->firstRound() ? Bounds{firstRoundMin, firstRoundMax}.Shrunk(adjustment_) : WholeTable();
}
