/*
 * Takes the shared instance from `World::Local`.
 */
#include "services/analytics/fire_base_manager.h"

#include "platform/engine/world.h"

FireBaseManager& FireBaseManager::Instance() {
    return World::Local<FireBaseManager>();
}
