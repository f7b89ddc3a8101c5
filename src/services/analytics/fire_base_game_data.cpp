/*
 * Looks up a room by its ID in the saved configuration, giving null when there is no configuration
 * or no match.
 */
#include "services/analytics/fire_base_game_data.h"

namespace {

const GameRoomData* FindRoom(const GameRoomDatas& rooms, int id) {
    const auto found = std::ranges::find(rooms.data, id, &GameRoomData::id);
    // Points to the first match in the list itself, not to a copy.
    return found == rooms.data.end() ? nullptr : &*found;
}

}  // namespace

const GameRoomData* FireBaseGameData::LoadRoomDataByID(int id) const {
    return currents ? FindRoom(currents->roomDatas, id) : nullptr;
}

const GameRoomData* FireBaseGameData::LoadTourRoomDataByID(int id) const {
    return currents ? FindRoom(currents->tourRoomDatas, id) : nullptr;
}
