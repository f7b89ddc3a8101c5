#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/physics/collider_node.h"

class PhysicsWorld;

/// What a cast met.
struct CastHit {
    ColliderNode* node = nullptr;
    QVector3D point;  ///< on the surface that was met
    QVector3D normal;
    float distance = 0;  ///< how far the cast had travelled
};

/// The current world's physics, which advances with every fixed step, and the questions that can be put to it.
/// A cast does not meet a collider that it starts in the middle of, or one that it touches and moves away from.
namespace Physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::max();

PhysicsWorld& Simulation();

std::optional<CastHit> Raycast(QVector3D origin, QVector3D direction, float maxDistance, LayerMask layers);
std::optional<CastHit> SphereCast(QVector3D origin, float radius, QVector3D direction, float maxDistance,
                                  LayerMask layers);
/// Nearest first.
std::vector<CastHit> SphereCastAll(QVector3D origin, float radius, QVector3D direction, float maxDistance,
                                   LayerMask layers);
std::vector<ColliderNode*> OverlapSphere(QVector3D centre, float radius, LayerMask layers);

}  // namespace Physics
