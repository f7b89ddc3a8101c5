/*
 * The log's records belong to the save data, whereas the reporting object comes from the world.
 */
#include "services/logging/log_behavior.h"

#include "platform/engine/world.h"
#include "player_data/save/game_datas.h"

LogBehaviors& LogBehaviors::Instance() {
    return *GameDatas::Instance().logBehaviors;
}

LogBehavior& LogBehavior::Instance() {
    return World::Local<LogBehavior>();
}
