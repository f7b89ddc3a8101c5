#pragma once

#include <vector>

#include "cues/collection/cue_stats.h"
#include "match/players/player_model.h"
#include "player_data/level/user_level_data.h"
#include "player_data/statistics/user_statistics.h"

/// A participant as a match needs it: with a cue, and with the record that its profile card shows.
struct PoolPlayerModel : PlayerModel {
    /// A person brings the user's cue and record. A bot's are made up once and kept in the match setup for rematches.
    explicit PoolPlayerModel(const PlayerModel& participant);

    std::unique_ptr<PlayerModel> Clone() const override { return std::make_unique<PoolPlayerModel>(*this); }
    void SetCueData(const CueStats& stats) { cue = stats; }

    /// In shot units.
    CueStats cue;
    UserStatistics stats;
    std::vector<int> borders;
    /// A bot's only.
    UserLevelData levelData;

private:
    void TakeUserProfile();
    void TakeBotProfile(const PoolPlayerModel& kept);
    void MakeUpBotProfile();
};
