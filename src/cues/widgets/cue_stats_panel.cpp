#include "cues/widgets/cue_stats_panel.h"

#include "shell/core/game_asset_configs.h"

std::array<float, 4> StatValues(const CueStats& stats) {
    return {stats.powerStrength, stats.aimLength, stats.spin, stats.time};
}

void CueStatsPanel::ParseStats(const CueStats& statsFront, const std::optional<CueStats>& statsBack) {
    for (int stat = 0; stat < front.size(); ++stat) {
        front[stat]->SetFillAmount(StatValues(statsFront)[stat] / CueStats::kFullScale);
        back[stat]->SetFillAmount(statsBack ? StatValues(*statsBack)[stat] / CueStats::kFullScale : 0);
    }
}

void CueStatsPanel::ParseProgress(const CueData& cue) {
    if (cue.IsMaxLevel())
        ParseStats(cue.CurrentStats());
    else
        ParseStats(cue.level > 0 ? cue.CurrentStats() : cue.NextStats(), cue.FullStats());
}

void CueStatUI::ParseLook(const ShopCueConfig& config) {
    txtCueName->SetText(config.DisplayName());
    imgCue->SetSprite(config.sprCue);
    if (const CueTierAsset* plate = GameAssetConfigs::Instance().GetCueAsset(config.tier)) {
        imgBgCue->SetSprite(plate->sprBgCue);
        imgBgName->SetSprite(plate->sprBgName);
    }
}

void CueStatUI::ParseData(const ShopCueConfig& config, int level) {
    ParseLook(config);
    cueStats->ParseStats(config.GetLevelStats(level), config.GetFullStat());
}
