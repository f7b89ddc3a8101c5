/*
 * Reaches the box credits through the user data, whose `gift` must already be set.
 */
#include "cues/boxes/user_gift_data.h"

#include "player_data/record/user_datas.h"

UserGiftData& UserGiftData::Instance() {
    return *UserDatas::Instance().gift;
}
