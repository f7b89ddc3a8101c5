/*
 * Answers questions about the legacy cue catalogue, which is kept as four lists, one for each
 * kind. Searches by id run over the lists joined together, while searches by kind pick one list
 * and leave out what the legacy records say is owned.
 */
#include "player_data/legacy/legacy_cue_configs.h"

#include "platform/engine/text.h"
#include "player_data/legacy/legacy_records.h"
#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"

namespace Quindle {

const CueConfigs& CueConfigs::Instance() {
    return LoaderUtility::GetConfig<CueConfigs>("Games/Configs/CueConfigs");
}

// The pointers lead into the catalogue's own vectors, so they hold only while those vectors are
// unchanged.
CueConfigs::Cues CueConfigs::GetAllCue() const {
    Cues all;
    for (const auto* list : Lists()) {
        for (const CueConfig& cue : *list) all.push_back(&cue);
    }
    return all;
}

const CueConfig* CueConfigs::GetCueConfig(int id) const {
    const Cues all = GetAllCue();
    // If an id occurs twice, the first in list order wins.
    const auto found = std::ranges::find(all, id, &CueConfig::id);
    return found == all.end() ? nullptr : *found;
}

Sprite CueConfigs::GetCueSprite(int id) const {
    const CueConfig* cue = GetCueConfig(id);
    return cue ? cue->sprCue : Sprite();
}

CueConfigs::Cues CueConfigs::GetCuesByDatas(const std::vector<CueData>& owned) const {
    Cues found;
    for (const CueData& data : owned) {
        // Keeps the order of `owned`; an id that the catalogue lacks is skipped.
        if (const CueConfig* cue = GetCueConfig(data.id)) found.push_back(cue);
    }
    Log::Info(Format("OWNED CUE: {0}", found.size()));
    return found;
}

int CueConfigs::GetRandomCueID() const {
    const CueConfig* cue = GameUtils::GetRandom(GetAllCue());
    return cue ? cue->id : GameDefine::ID_CUE_DEFAULT_OLD;
}

CueConfigs::Cues CueConfigs::GetCueByType(CueType type) const {
    Cues missing;
    // `NONE` is -1, which becomes a huge number as `size_t`, so this one comparison rejects it as
    // well as values past `IAP`.
    if (size_t(type) >= Lists().size()) return missing;
    for (const CueConfig& cue : *Lists()[size_t(type)]) {
        if (!CueDatas::Instance().IsHasCue(cue.id)) missing.push_back(&cue);
    }
    return missing;
}

const CueConfig* CueConfigs::GetRandomCueByType(CueType type) const {
    return GameUtils::GetRandom(GetCueByType(type));
}

}  // namespace Quindle
