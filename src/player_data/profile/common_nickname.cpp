/*
 * Draws a random name for a made-up opponent from the nickname config; an absent list and an empty
 * one are logged with different messages, and both yield an empty string.
 */
#include "player_data/profile/common_nickname.h"

#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"

const CommonNickname& CommonNickname::Instance() {
    return LoaderUtility::GetConfig<CommonNickname>("Games/Configs/Nicknames");
}

QString CommonNickname::GetRandomNickname() const {
    if (nickname && !nickname->names.empty()) return GameUtils::GetRandom(nickname->names);
    Log::Error(nickname ? "KHONG CO NICKNAME NAO" : "KHONG TIM THAY NICKNAME");
    return {};
}
