/*
 * Starts both services by asking each for its Instance, Firebase first.
 */
#include "services/online_services.h"

#include "services/analytics/c_firebase_manager.h"
#include "services/socket/net_monobehavior.h"

void StartOnlineServices() {
    CFirebaseManager::Instance();
    VelNet::NetMonobehavior::Instance();
}
