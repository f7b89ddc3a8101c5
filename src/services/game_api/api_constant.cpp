/*
 * Resolves the game API's base address afresh on each call, caching nothing.
 */
#include "services/game_api/api_constant.h"

#include "platform/standins/local_game_api.h"

QString APIConstant::url() {
    const QString address = Http::BaseUrl("gameApi");
    return address.isEmpty() ? LocalGameApi::Address() : address;
}
