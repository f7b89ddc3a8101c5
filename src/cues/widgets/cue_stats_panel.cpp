/*
 * Draws a cue's statistics as pairs of bars and dresses the plate around them. A cue record is
 * checked first, then reduced to its config and level, which give the look and both sets of
 * statistics. Each way to the bars ends in `CueStatsPanel::ParseStats`, where a statistic becomes
 * a fraction of `CueStats::kFullScale`.
 */
#include "cues/widgets/cue_stats_panel.h"

#include "platform/engine/log.h"
#include "platform/engine/text.h"
#include "shell/core/game_asset_configs.h"

namespace {

QString NameOf(CueKind kind) {
    switch (kind) {
        case CueKind::None: return "None";
        case CueKind::NotUnlocked: return "NotUnlocked";
        case CueKind::UnlockedNonMaxed: return "UnlockedNonMaxed";
        case CueKind::NonMaxed: return "NonMaxed";
        case CueKind::Maxed: return "Maxed";
        case CueKind::Unlocked: return "Unlocked";
        case CueKind::All: return "All";
    }
    return QString::number(int(kind));
}

}  // namespace

std::array<float, 4> StatValues(const CueStats& stats) {
    return {stats.powerStrength, stats.aimLength, stats.spin, stats.time};
}

void CueStatsPanel::ParseStats(const CueStats& statsFront, const std::optional<CueStats>& statsBack) {
    // The length of `front` rules the loop: `back` needs a bar for each of its bars, and four is
    // the most, as `StatValues` holds four.
    for (int stat = 0; stat < front.size(); ++stat) {
        front[stat]->SetFillAmount(StatValues(statsFront)[stat] / CueStats::kFullScale);
        // Without a second set the paler bar is emptied, or it would keep the length of the cue
        // shown before.
        back[stat]->SetFillAmount(statsBack ? StatValues(*statsBack)[stat] / CueStats::kFullScale : 0);
    }
}

void CueStatsPanel::ParseProgress(const CueData& cue) {
    // At the top level nothing is left to gain, so the paler bars stay empty. At level 0 the front
    // bars take the next level's statistics instead of the current ones.
    if (cue.IsMaxLevel())
        ParseStats(cue.CurrentStats());
    else
        ParseStats(cue.level > 0 ? cue.CurrentStats() : cue.NextStats(), cue.FullStats());
}

void CueStatUI::ParseLook(const ShopCueConfig& config) {
    txtCueName->SetText(config.DisplayName());
    imgCue->SetSprite(config.sprCue);
    // A tier without an asset keeps the backgrounds of the cue before, though the name and picture
    // have changed.
    if (const CueTierAsset* plate = GameAssetConfigs::Instance().GetCueAsset(config.tier)) {
        imgBgCue->SetSprite(plate->sprBgCue);
        imgBgName->SetSprite(plate->sprBgName);
    }
}

void CueStatUI::ParseData(const ShopCueConfig& config, int level) {
    ParseLook(config);
    cueStats->ParseStats(config.GetLevelStats(level), config.GetFullStat());
}

void CueStatUI::ParseData(const CueData* data) {
    if (!data) return Log::Error("CueStatUIUserInfo ParseData cueData NULL!");
    if (data->kind == CueKind::None || data->kind == CueKind::NotUnlocked) {
        return Log::Error(
            Format("CueStatUIUserInfo ParseData cueData CHEAT? -id {0} -unlocked: {1}", data->id, NameOf(data->kind)));
    }
    ParseData(*data->config, data->level);
}
