/*
 * Takes a snapshot of the player for the login upload, gathered from the player's record, the cue
 * manager and the screen-flow log. OfPlayer fills the profile and leaves its cue part to
 * CuesOfPlayer.
 */
#include "services/game_api/login_resquest_data.h"

#include "cues/collection/cue_manager.h"
#include "player_data/record/user_datas.h"
#include "shop/cosmetics/user_border_data.h"
#include "shop/vip/user_vip_data.h"

namespace {

CueRequestData CuesOfPlayer() {
    const CueManager& manager = CueManager::Instance();
    CueRequestData request;
    // The request's own level and cards stay 0; the real figures travel with each cue in the list.
    request.currentId = manager.CurrentCueId();
    for (const CueData* cue : manager.GetDatasByKindExtend(CueKind::Unlocked)) {
        request.cues.push_back({cue->id, cue->level, cue->cards, int(cue->kind)});
    }
    return request;
}

}  // namespace

LoginResquestData LoginResquestData::OfPlayer() {
    UserDatas& player = UserDatas::Instance();
    // The member id is left out and so stays 0. Designated initializers must keep the order in
    // which the fields are declared.
    return {.nickname = player.info.nickname,
            .avatar = player.info.avatar,
            .money = player.Balance(BoosterType::COIN),
            .deviceID = player.info.id,
            .local = player.info.CountryCode(),
            .cues = CuesOfPlayer(),
            .level = {player.levelData.currentLevel, player.levelData.currentExp},
            .vips = {int(player.vipData->currentTier), player.vipData->CurrentVP()},
            .stats = player.statistics,
            .frame = {player.info.idBorder, player.borderData->idBorders},
            .logs = LogBehaviors::Instance().logs};
}
