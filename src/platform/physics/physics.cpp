/*
 * Runs the current world's simulation and answers queries in terms of nodes instead of colliders.
 * A ray is a sphere of radius 0, and the single cast takes the first of the sorted hits, so casts
 * of either kind end up in SphereCastAll. Overlap queries go straight to the simulation.
 */
#include "platform/physics/physics.h"

#include "platform/engine/clock.h"
#include "platform/engine/world.h"
#include "platform/physics/physics_world.h"

namespace Physics {
namespace {

struct SteppedWorld : QObject {
    SteppedWorld() {
        // The step's length is a constant, so the frame rate does not change what one step does.
        World::Current().onFixedStep.Add(this, [this] { world.Step(Clock::kFixedStep); });
    }

    PhysicsWorld world;
};

}  // namespace

PhysicsWorld& Simulation() {
    return World::Local<SteppedWorld>().world;
}

std::optional<CastHit> Raycast(QVector3D origin, QVector3D direction, float maxDistance, LayerMask layers) {
    return SphereCast(origin, 0, direction, maxDistance, layers);
}

std::optional<CastHit> SphereCast(QVector3D origin, float radius, QVector3D direction, float maxDistance,
                                  LayerMask layers) {
    const std::vector<CastHit> hits = SphereCastAll(origin, radius, direction, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<CastHit> SphereCastAll(QVector3D origin, float radius, QVector3D direction, float maxDistance,
                                   LayerMask layers) {
    std::vector<CastHit> hits;
    for (const ColliderHit& hit : Simulation().SphereCastAll(origin, radius, direction, maxDistance, layers)) {
        // Of casts the collider's listener to a node, so each collider in this simulation must
        // belong to a ColliderNode.
        hits.push_back({&ColliderNode::Of(*hit.collider), hit.point, hit.normal, hit.distance});
    }
    return hits;
}

std::vector<ColliderNode*> OverlapSphere(QVector3D centre, float radius, LayerMask layers) {
    std::vector<ColliderNode*> nodes;
    for (const Collider* collider : Simulation().OverlapSphere(centre, radius, layers)) {
        nodes.push_back(&ColliderNode::Of(*collider));
    }
    return nodes;
}

}  // namespace Physics
