/*
 * Fills a read-only profile card from one of three sources: the player's own data, a bot's model
 * or a server response. Each `ParseData` overload sets name, avatar and level here and leaves the
 * record and VIP tier to the base class. Only the player's overload ends with a live coin balance;
 * the other two go through `ParseRecord`, which drops that callback.
 */
#include "player_data/cards/user_info_ingame_dialog.h"

#include "cues/collection/cue_manager.h"
#include "match/players/pool_player_model.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "player_data/record/user_datas.h"
#include "services/game_api/login_resquest_data.h"
#include "shop/vip/user_vip_data.h"

namespace {

/// Nearly always the tier below the player's.
VIPTier MakeUpBotTier() {
    // With an own tier of 3 the bounds are 2 and 3, or in about one case of ten 2 and 4, which
    // lets the bot reach the player's tier. The lower bound stops at 0, and `FAINT` never gets the
    // wider range.
    const int own = int(UserVIPData::Instance().currentTier);
    const bool mayEqual = VIPTier(own) != VIPTier::FAINT && Random::Main().Range(0, 100) < 10;
    return VIPTier(Random::Main().Range(std::max(own - 1, 0), mayEqual ? own + 1 : own));
}

}  // namespace

void UserInfoIngameDialog::ParseIdentity(const QString& nickname, const QString& avatar, int border) {
    playerName->SetPlainText(nickname);
    pAvatar->ParseAvatarImage(avatar);
    pAvatar->ParseBorderImage(border);
}

void UserInfoIngameDialog::ParseData(const UserDatas& user) {
    UserInfoDialog::ParseData(user);
    ParseIdentity(user.info.nickname, user.info.avatar, user.info.idBorder);
    lvl->ShowLevel(user.levelData.currentLevel, user.levelData.CurrentPercent());
}

void UserInfoIngameDialog::ParseData(const PoolPlayerModel& bot) {
    ParseIdentity(bot.nickname, bot.avatar, bot.idBorder);
    // A level 1 bot shows an empty bar, whatever its level data says.
    lvl->ShowLevel(bot.Level, bot.Level == 1 ? 0 : bot.levelData.CurrentPercent());
    ParseRecord(bot.money, bot.CountryCode(), bot.stats);
    // Without a bot cue the panel keeps what it showed.
    if (const CueData* cue = CueManager::Instance().GetBotCue()) cueStat->ParseData(*cue->config, cue->level);
    ParseVIPData(MakeUpBotTier());
}

void UserInfoIngameDialog::ParseData(const LoginResquestData& info) {
    ParseIdentity(info.nickname.isEmpty() ? "Player" : info.nickname, info.avatar, info.frame.current);
    lvl->ShowLevel(info.level.currentLevel,
                   UserLevelData(info.level.currentLevel, info.level.currentExp).CurrentPercent());
    ParseRecord(info.money, info.local, info.stats);
    ParseVIPData(VIPTier(info.vips.tier));

    // The response names the current cue by id and lists the owned cues with their levels, so the
    // level has to be looked up.
    const auto owned = std::ranges::find(info.cues.cues, info.cues.currentId, &CueRequestData::Cue::id);
    const bool listed = owned != info.cues.cues.end();
    if (!listed) Log::Error("RESPONSE GET CURRENT CUE KHÔNG CÓ TRONG LIST, LẤY TỪ DB LOCAL và PARSE FULL STAT");
    const CueData* cue = CueManager::Instance().GetDataById(info.cues.currentId);
    // Set both ways, so that a card reused after an unknown cue shows the panel again.
    cueStat->SetActive(cue != nullptr);
    if (!cue) return;
    // An unlisted cue has no known level, so its full stats are shown instead.
    if (!listed) return cueStat->ParseFullStatData(*cue->config);
    // Keeps a received level within the local config: with a maximum of 5, 0 becomes 1 and 9
    // becomes 5.
    cueStat->ParseData(*cue->config, std::clamp(owned->level, 1, cue->config->MaxLevel()));
}
